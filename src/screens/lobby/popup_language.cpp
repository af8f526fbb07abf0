/*
 * Applies the chosen language and marks its image; the popup's start takes the same path with the
 * current language, so the marks and the options' label agree from the beginning.
 */
#include "screens/lobby/popup_language.h"

#include "engine/ui/image.h"
#include "screens/lobby/ui_option_manager.h"
#include "tables/localization_manager.h"

namespace drav {

void Popup_Language::OnStart() {
    OnCliCkLanguage(LanguageName(LocalizationManager::Instance()->CurrentLanguage()));
}

void Popup_Language::OnCliCkLanguage(std::string_view name) {
    // Shares its index with _imgCountry, so both need the same order.
    constexpr SystemLanguage OFFERED[] = {SystemLanguage::Korean, SystemLanguage::English};
    for (std::size_t i = 0; i < _imgCountry.size(); ++i) {
        const bool chosen = name == LanguageName(OFFERED[i]);
        _imgCountry[i]->sprite = _sprOnOff[chosen ? 0 : 1];
        if (!chosen) continue;
        LocalizationManager& texts = *LocalizationManager::Instance();
        texts.SelectLanguage(OFFERED[i]);
        // Comes after the selection, because the name is read back from the manager.
        UIOptionManager::Instance()->OnChangeLanguageTextHandler(texts.CurrentLanguageName());
    }
}

}  // namespace drav
