#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/widgets_fwd.h"
#include "foundation/ui_popup.h"

#include <array>

namespace drav {

class Popup_Language : public UIPopup {
public:
    /// "Korean" or "English"; any other name only unmarks both.
    void OnCliCkLanguage(std::string_view name);
    void OnClickClose() { OnClose(); }

    // Set by the scene.
    /// Korean, then English.
    std::array<Ref<Image>, 2> _imgCountry;
    /// Chosen, then not chosen.
    std::array<Sprite, 2> _sprOnOff;

private:
    void OnStart() override;
};

}  // namespace drav
