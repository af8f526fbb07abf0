#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/device/system_language.h"
#include "foundation/singleton.h"

namespace drav {

struct LocalizeText;

/// One text in one language.
struct TextData {
    std::string Data;
};

/// The text table and the chosen language.
class LocalizationManager : public Singleton<LocalizationManager> {
public:
    Event<SystemLanguage> ChangeLanguageHandler;

    /// Replaces the table with `rows`, whose first row names the languages, and selects the starting language. Of two
    /// rows with one key the first stays. No rows change nothing.
    void Build(const std::vector<LocalizeText>& rows);

    /// The text in the current language, or in English when the table lacks that language. A missing text is logged
    /// and gives its key.
    std::string GetText(std::string_view name) const;
    std::string GetText(int index) const;

    /// Saves a new choice and tells the listeners.
    void SelectLanguage(SystemLanguage language);
    /// The saved language, or else the device's if the table has it, or else English.
    void SelectDefaultLanguage();

    SystemLanguage CurrentLanguage() const { return _currentLang; }
    /// The current language's name, to be shown.
    std::string CurrentLanguageName() const { return GetText(LanguageName(_currentLang)); }

private:
    using Translations = std::map<SystemLanguage, TextData>;

    static constexpr SystemLanguage DEFAULT_LANGUAGE = SystemLanguage::English;

    std::string Translate(const Translations& translations, std::string_view key) const;

    SystemLanguage _currentLang = DEFAULT_LANGUAGE;
    std::map<int, Translations> _tableByKey;
    std::map<std::string, const Translations*, std::less<>> _tableByName;
    std::set<SystemLanguage> _supportedLang;
};

}  // namespace drav
