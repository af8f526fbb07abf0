/*
 * Turns the text table into two lookups, by number and by name, and answers from them in the
 * chosen language. `Build` takes the order of the languages from the header row, stores the texts
 * in `_tableByKey`, points `_tableByName` at the same entries and then selects the starting
 * language. Both forms of `GetText` only find the row and leave the choice of language to
 * `Translate`. A newly selected language goes to the preferences by name, and a later start parses
 * it back.
 */
#include "tables/localization_manager.h"

#include <span>

#include "engine/device/device.h"
#include "engine/storage/preferences.h"
#include "tables/data/specs.h"

namespace drav {
namespace {

constexpr std::string_view LANGUAGE_KEY = "L_SelectLanguage";

constexpr std::string LocalizeText::*COLUMNS[] = {&LocalizeText::Lang1,  &LocalizeText::Lang2,  &LocalizeText::Lang3,
                                                  &LocalizeText::Lang4,  &LocalizeText::Lang5,  &LocalizeText::Lang6,
                                                  &LocalizeText::Lang7,  &LocalizeText::Lang8,  &LocalizeText::Lang9,
                                                  &LocalizeText::Lang10, &LocalizeText::Lang11, &LocalizeText::Lang12};

// Stops at the first empty or unknown name, so that `languages[k]` always belongs to `COLUMNS[k]`.
// A header of English, an empty cell and Korean gives one language, and the Korean column is left
// out.
std::vector<SystemLanguage> HeaderLanguages(const LocalizeText& header) {
    std::vector<SystemLanguage> languages;
    for (const auto column : COLUMNS) {
        const std::string& name = header.*column;
        const auto language = ParseLanguage(name, /*ignoreCase=*/true);
        if (!language) {
            if (!name.empty()) Log::Error("Unknown language. name : {}", name);
            break;
        }
        languages.push_back(*language);
    }
    return languages;
}

}  // namespace

void LocalizationManager::Build(const std::vector<LocalizeText>& rows) {
    if (rows.empty()) return;
    const auto languages = HeaderLanguages(rows.front());
    _supportedLang = {languages.begin(), languages.end()};
    _tableByKey.clear();
    _tableByName.clear();

    for (const LocalizeText& row : std::span(rows).subspan(1)) {
        const bool repeatsIndex = _tableByKey.contains(row.Index);
        const bool repeatsName = _tableByName.contains(row.Name);
        if (repeatsIndex) Log::Error("Already contains localize index. index : {}", row.Index);
        if (repeatsName) Log::Error("Already contains localize Name. Name : {}", row.Name);
        // A row that repeats either key enters neither map, even if its other key is new.
        if (repeatsIndex || repeatsName) continue;

        Translations& translations = _tableByKey[row.Index];
        for (size_t k = 0; k < languages.size(); ++k) translations.emplace(languages[k], TextData{row.*COLUMNS[k]});
        // The address stays valid because a `std::map` does not move its entries when others are
        // inserted. `Build` has to clear both maps together for the same reason.
        _tableByName[row.Name] = &translations;
    }
    SelectDefaultLanguage();
}

std::string LocalizationManager::GetText(std::string_view name) const {
    if (const auto row = _tableByName.find(name); row != _tableByName.end()) return Translate(*row->second, name);
    Log::Error("Can't find localized text. string key :{}", name);
    return std::string(name);
}

std::string LocalizationManager::GetText(int index) const {
    const std::string key = std::to_string(index);
    if (const auto row = _tableByKey.find(index); row != _tableByKey.end()) return Translate(row->second, key);
    Log::Error("Can't find localized text. key :{}", key);
    return key;
}

std::string LocalizationManager::Translate(const Translations& translations, std::string_view key) const {
    // Only a missing language leads to the fallback; an empty cell is found and returned as an
    // empty text.
    for (const SystemLanguage language : {_currentLang, DEFAULT_LANGUAGE}) {
        if (const auto text = translations.find(language); text != translations.end()) return text->second.Data;
    }
    Log::Error("Unsupported language : {}", LanguageName(_currentLang));
    return std::string(key);
}

void LocalizationManager::SelectLanguage(SystemLanguage language) {
    // Nothing is saved and no listener is told when the language stays the same, as on a first
    // start in English.
    if (language == _currentLang) return;
    _currentLang = language;
    Prefs().SetString(LANGUAGE_KEY, LanguageName(language));
    ChangeLanguageHandler(language);
}

void LocalizationManager::SelectDefaultLanguage() {
    const std::string saved = Prefs().GetString(LANGUAGE_KEY);
    if (saved.empty()) {
        SelectLanguage(_supportedLang.contains(Device::Language()) ? Device::Language() : DEFAULT_LANGUAGE);
    } else {
        // A saved language is not compared with the table's; for one that the table lacks,
        // `Translate` falls back to English.
        SelectLanguage(ParseLanguage(saved).value_or(DEFAULT_LANGUAGE));
    }
}

}  // namespace drav
