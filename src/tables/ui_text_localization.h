#pragma once

#include "engine/core/component.h"

namespace drav {

class Text;

/// Keeps the interface text on its object in the current language.
class UITextLocalization : public Component {
public:
    void SetText();

    /// The text's key; when empty, `Index` is used unless it is 0.
    std::string Name;
    int Index = 0;
    /// Fills the placeholders "{0}", "{1}" and so on.
    std::vector<std::string> Param;
    std::string Prefix;
    std::string Subfix;

private:
    void OnAwake() override;
    void OnStart() override;
};

namespace TextLocalizationUtil {

/// Shows the text of that key now, and again whenever the language changes.
void SetLocalizeText(Text& text, std::string key, std::string prefix = {}, std::string subfix = {},
                     std::vector<std::string> parameters = {});

/// Replaces each "{n}" with that parameter; "{{" and "}}" stand for braces. A text with a broken placeholder comes
/// back unfilled.
std::string Fill(std::string_view format, const std::vector<std::string>& parameters);

}  // namespace TextLocalizationUtil
}  // namespace drav
