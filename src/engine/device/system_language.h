#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace drav {

/// The text table and the preferences hold these by name.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown
};

std::string LanguageName(SystemLanguage language);
std::optional<SystemLanguage> ParseLanguage(std::string_view name, bool ignoreCase = false);

/// The language of a POSIX locale name such as "ko_KR.UTF-8". The plain "C" locale is English.
SystemLanguage LanguageOfLocale(std::string_view locale);

}  // namespace drav
