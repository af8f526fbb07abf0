/*
 * Converts languages to and from their enumerator names by reflection, and finds the language of a
 * locale by its position in a table of codes.
 */
#include "engine/device/system_language.h"

#include <algorithm>

#include "engine/serial/fields.h"
#include "engine/serial/text.h"

namespace drav {

BOOST_DESCRIBE_ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish,
                    Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
                    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
                    Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
                    ChineseSimplified, ChineseTraditional, Unknown)

std::string LanguageName(SystemLanguage language) {
    return EnumName(language);
}

std::optional<SystemLanguage> ParseLanguage(std::string_view name, bool ignoreCase) {
    return ignoreCase ? ParseEnum<SystemLanguage>(name, EqualsIgnoreCase) : ParseEnum<SystemLanguage>(name);
}

// The position of a code is cast straight to the enumerator, so the table and the enum must keep
// the same order. "ko_KR.UTF-8" is cut to "ko", found at index 23, which is Korean. A code that is
// not in the table gives Unknown.
SystemLanguage LanguageOfLocale(std::string_view locale) {
    // In the order of the enumerators.
    static constexpr std::string_view CODES[] = {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl",
                                                 "en", "et", "fo", "fi", "fr", "de", "el", "he", "hu", "is",
                                                 "id", "it", "ja", "ko", "lv", "lt", "nb", "pl", "pt", "ro",
                                                 "ru", "hr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};

    // Without a separator the search gives npos, and substr then keeps the whole name.
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    if (code.empty() || code == "C" || code == "POSIX") return SystemLanguage::English;
    // The region has to be looked at before the table, which knows only "zh". So "zh_TW" is
    // Traditional, while a bare "zh" falls through to plain Chinese.
    if (locale.starts_with("zh_CN") || locale.starts_with("zh_SG")) return SystemLanguage::ChineseSimplified;
    if (locale.starts_with("zh_")) return SystemLanguage::ChineseTraditional;
    const auto found = std::ranges::find(CODES, code);
    return found == std::end(CODES) ? SystemLanguage::Unknown : static_cast<SystemLanguage>(found - CODES);
}

}  // namespace drav
