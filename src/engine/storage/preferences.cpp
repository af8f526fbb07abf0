/*
 * Loads integers and texts from one JSON file into a map, serves every lookup from that map, and
 * writes the whole map back when something has changed. The file path doubles as a switch:
 * clearing it while loading turns every later save into a no-op, which protects a file that could
 * not be read or moved. The change flag links the mutators to `Save`, which the destructor also
 * calls.
 */
#include "engine/storage/preferences.h"

#include <cstring>

#include "engine/core/engine.h"
#include "engine/serial/json_value.h"
#include "engine/serial/json_writer.h"
#include "engine/storage/files.h"

namespace drav {

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    if (_file.empty()) return;
    std::error_code error;
    const std::optional<std::string> text = ReadFile(_file, error);
    // A first run is no failure: the path stays set, so the first save creates the file.
    if (error == std::errc::no_such_file_or_directory) return;
    if (!text) {
        // It may be whole, and only out of reach for now: writing over it would lose it.
        Log::Error("Cannot read {}: {}. The game starts with its first settings, and saves none.", _file.string(),
                   error.message());
        _file.clear();
        return;
    }
    try {
        for (const auto& [key, value] : JsonValue::Parse(*text).Members()) Read(key, value);
    } catch (const JsonError& damage) {
        _values.clear();
        if (const std::optional<std::filesystem::path> aside = SetAside(_file)) {
            Log::Warning("The preferences are damaged ({}) and were set aside as {}", damage.what(), aside->string());
            // The path stays set, because the old name is now free for a fresh file.
            return;
        }
        // Saving over it would lose what may still be mended by hand.
        Log::Error(
            "{} is damaged ({}), and cannot be set aside: {}. The game starts with its first settings, and "
            "saves none.",
            _file.string(), damage.what(), std::strerror(errno));
        _file.clear();
    }
}

void Preferences::Read(const std::string& key, const JsonValue& value) {
    try {
        // The right side is evaluated before `_values[key]`, so a value that throws leaves no
        // empty entry behind.
        _values[key] = value.IsText() ? Value(value.AsText()) : Value(value.AsInt());
    } catch (const JsonError& error) {
        Log::Warning("The preference \"{}\" holds no integer and no text ({}), and is dropped", key, error.what());
        // Makes the next save write the file without the dropped key.
        _changed = true;
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto found = _values.find(key);
    // `get_if` gives null for the other kind: after `SetString("a", "5")`, `GetInt("a", 3)`
    // returns 3.
    const int* value = found == _values.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = _values.find(key);
    const std::string* value = found == _values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    _values.insert_or_assign(std::string(key), std::move(value));
    _changed = true;
}

void Preferences::Delete(std::string_view key) {
    // Deleting a missing key causes no write, while `|=` keeps an earlier unsaved change pending.
    _changed |= _values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    _values.clear();
    _changed = true;
}

bool Preferences::Save() {
    if (!_changed || _file.empty()) return true;
    JsonWriter writer;
    writer.BeginObject();
    for (const auto& [key, value] : _values) {
        writer.Key(key);
        std::visit([&](const auto& held) { writer.Value(held); }, value);
    }
    // A failed write leaves the flag set, so the next call tries again.
    _changed = !ReplaceFile(_file, writer.EndObject().Text());
    return !_changed;
}

Preferences& Prefs() {
    struct GamePreferences : Tracked {
        GamePreferences() {
            Engine::Current().PauseChanged.Add(this, [this] { store.Save(); });
        }
        // Built before the constructor body subscribes to the pause event. Without a data folder
        // the path is empty, and the values live in memory alone.
        Preferences store{DataPath("preferences.json")};
    };
    return Engine::Local<GamePreferences>().store;
}

}  // namespace drav
