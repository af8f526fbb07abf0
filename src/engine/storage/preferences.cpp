#include "engine/storage/preferences.h"

#include "engine/core/engine.h"
#include "engine/serial/json_value.h"
#include "engine/serial/json_writer.h"
#include "engine/storage/files.h"

namespace drav {

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    std::error_code ignored;
    if (!std::filesystem::exists(_file, ignored)) return;
    try {
        for (const auto& [key, value] : JsonValue::Parse(ReadFile(_file).value_or("")).Members()) {
            _values[key] = value.IsText() ? Value(value.AsText()) : Value(value.AsInt());
        }
    } catch (const JsonError& error) {
        _values.clear();
        const std::string aside = _file.string() + ".damaged";
        std::filesystem::rename(_file, aside, ignored);
        Log::Warning("The preferences are unreadable ({}) and were set aside as {}", error.what(), aside);
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto found = _values.find(key);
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
    _changed |= _values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    _values.clear();
    _changed = true;
}

void Preferences::Save() {
    if (!_changed || _file.empty()) return;
    JsonWriter writer;
    writer.BeginObject();
    for (const auto& [key, value] : _values) {
        writer.Key(key);
        std::visit([&](const auto& held) { writer.Value(held); }, value);
    }
    _changed = !ReplaceFile(_file, writer.EndObject().Text());
}

Preferences& Prefs() {
    struct GamePreferences : Tracked {
        GamePreferences() {
            Engine::Current().PauseChanged.Add(this, [this] { store.Save(); });
        }
        Preferences store{DataPath("preferences.json")};
    };
    return Engine::Local<GamePreferences>().store;
}

}  // namespace drav
