#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace drav {

class JsonValue;

/// Integers and texts by key, kept in one file. Changes reach the disk at `Save` and when the store ends.
class Preferences {
public:
    /// A damaged file is set aside with a warning, and the store starts empty; a value of another kind loses only its
    /// key. A file that is there but cannot be read, or is damaged and cannot be set aside, is logged and left alone,
    /// and nothing is saved over it. An empty path keeps no file.
    explicit Preferences(std::filesystem::path file);
    ~Preferences() { Save(); }
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool Has(std::string_view key) const { return _values.contains(key); }

    /// A key that is missing, or that holds the other kind of value, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void Delete(std::string_view key);
    void DeleteAll();

    /// False when there were changes and they could not be written; they are tried again at the next save.
    bool Save();

private:
    using Value = std::variant<int, std::string>;

    void Read(const std::string& key, const JsonValue& value);
    void Set(std::string_view key, Value value);

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;
};

/// The running game's store, in its data folder. It is also saved when the application pauses.
Preferences& Prefs();

}  // namespace drav
