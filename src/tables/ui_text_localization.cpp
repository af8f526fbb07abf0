/*
 * Shows table texts on interface objects and refreshes them when the language changes. `SetText`
 * looks the text up, lets `Fill` insert the parameters and adds the prefix and suffix last, so
 * braces in those two are shown unchanged. `SetLocalizeText` sets up the same component from code.
 */
#include "tables/ui_text_localization.h"

#include "engine/serial/number_text.h"
#include "engine/ui/text.h"
#include "tables/local_data_reader.h"
#include "tables/localization_manager.h"

namespace drav {

// Starting comes a frame late for a text that appears in the middle of one, which would show blank.
void UITextLocalization::OnAwake() {
    if (LocalDataReader::IsInitialized()) SetText();
}

void UITextLocalization::OnStart() {
    LocalizationManager::Instance()->ChangeLanguageHandler.Add(this, &UITextLocalization::SetText);
    // Needed even after `OnAwake`, which skips the text while the tables are not built.
    SetText();
}

void UITextLocalization::SetText() {
    std::string text;
    if (!Name.empty()) {
        text = LocalizationManager::Instance()->GetText(Name);
    } else if (Index != 0) {
        text = LocalizationManager::Instance()->GetText(Index);
    }
    // Without parameters the text is not parsed at all, so a doubled brace stays doubled.
    if (!Param.empty()) text = TextLocalizationUtil::Fill(text, Param);
    Ref(Self().Get<Text>())->SetText(Prefix + text + Subfix);
}

void TextLocalizationUtil::SetLocalizeText(Text& text, std::string key, std::string prefix, std::string subfix,
                                           std::vector<std::string> parameters) {
    UITextLocalization* localized = text.Self().Get<UITextLocalization>();
    // Reusing the component lets a later call replace the earlier key. `Index` is not reset, so an
    // empty key shows the text of an `Index` set before.
    if (!localized) localized = &text.Self().Add<UITextLocalization>();
    localized->Name = std::move(key);
    localized->Param = std::move(parameters);
    localized->Prefix = std::move(prefix);
    localized->Subfix = std::move(subfix);
    localized->SetText();
}

std::string TextLocalizationUtil::Fill(std::string_view format, const std::vector<std::string>& parameters) {
    std::string filled;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char letter = format[i];
        const bool brace = letter == '{' || letter == '}';
        if (!brace || (i + 1 < format.size() && format[i + 1] == letter)) {
            filled += letter;
            // Skips the second brace of a pair; for an ordinary letter `brace` is false and adds
            // 0.
            i += brace;
            continue;
        }
        const std::size_t close = format.find('}', i);
        if (letter == '}' || close == std::string_view::npos) return std::string(format);
        // In "Lv {0}" the brace is at 3 and `close` at 5, so "0" is parsed and the first parameter
        // is inserted. Text that is no number becomes -1 and fails the range check below.
        const int number = ParseInt(format.substr(i + 1, close - i - 1)).value_or(-1);
        if (number < 0 || number >= std::ssize(parameters)) return std::string(format);
        filled += parameters[number];
        i = close;
    }
    return filled;
}

}  // namespace drav
