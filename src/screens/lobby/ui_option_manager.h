#pragma once

#include "engine/ui/widgets_fwd.h"
#include "foundation/singleton.h"

namespace drav {

/// The options panel: sound, music, language and the policy pages.
class UIOptionManager : public MonoSingleton<UIOptionManager> {
public:
    /// Takes the name of the language that was chosen.
    Event<const std::string&> OnChangeLanguageTextHandler;

    void OnClickSound();
    void OnClickBGM();
    void OnClickService();
    void OnClickPrivacy();
    void OnClickPopupLanguage() { _popupLanguage->SetActive(true); }

    // Set by the scene.
    Ref<Object> _soundOn, _soundOff, _bgmOn, _bgmOff;
    Ref<Text> _uid, _version, _txtLanguage;
    Ref<Object> _popupLanguage;

private:
    void OnStart() override;

    void UpdateSoundBtn();
    void UpdateBGMBtn();
    void ChangeLanguage(const std::string& name);
};

}  // namespace drav
