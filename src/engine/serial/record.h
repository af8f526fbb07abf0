#pragma once

// Described records to and from JSON by field name. Slow to compile: see fields.h.

#include <algorithm>
#include <map>
#include <memory>

#include "engine/serial/fields.h"
#include "engine/serial/json_value.h"
#include "engine/serial/json_writer.h"
#include "engine/storage/assets.h"

namespace drav {
namespace detail {

template <class T, template <class...> class Template>
constexpr bool IS = false;
template <template <class...> class Template, class... Args>
constexpr bool IS<Template<Args...>, Template> = true;

}  // namespace detail

template <class T>
void WriteJson(JsonWriter& writer, const T& value) {
    if constexpr (detail::IS<T, std::vector>) {
        writer.BeginArray();
        for (const auto& element : value) WriteJson(writer, element);
        writer.EndArray();
    } else if constexpr (detail::IS<T, std::shared_ptr> || detail::IS<T, std::optional>) {
        value ? WriteJson(writer, *value) : void(writer.Null());
    } else if constexpr (detail::IS<T, std::map>) {
        writer.BeginObject();
        for (const auto& [key, element] : value) WriteJson(writer.Key(key), element);
        writer.EndObject();
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        writer.BeginObject();
        ForEachField(value, [&](std::string_view name, const auto& field) { WriteJson(writer.Key(name), field); });
        writer.EndObject();
    } else if constexpr (std::is_enum_v<T>) {
        writer.Value(static_cast<int>(value));
    } else {
        writer.Value(value);
    }
}

/// Unknown keys are ignored, and a missing or null one leaves its field as it is. A shared pointer is never left empty.
template <class T>
void ReadJson(const JsonValue& json, T& value) {
    if constexpr (detail::IS<T, std::shared_ptr>) {
        value = std::make_shared<typename T::element_type>();
        ReadJson(json, *value);
    } else if (json.IsNull()) {
        return;
    } else if constexpr (detail::IS<T, std::optional>) {
        ReadJson(json, value.emplace());
    } else if constexpr (detail::IS<T, std::vector>) {
        value.clear();
        for (const JsonValue& element : json.Elements()) ReadJson(element, value.emplace_back());
    } else if constexpr (detail::IS<T, std::map>) {
        for (const auto& [key, element] : json.Members()) ReadJson(element, value[key]);
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        ForEachField(value, [&](std::string_view name, auto& field) {
            const auto member = json.Find(name);
            try {
                if (member) ReadJson(*member, field);
            } catch (const JsonError& error) {
                throw JsonError(std::string(name) + ": " + error.what());
            }
        });
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        value = static_cast<T>(json.AsInt());
    } else if constexpr (std::is_same_v<T, int64_t>) {
        value = json.AsInt64();
    } else if constexpr (std::is_same_v<T, float>) {
        value = json.AsFloat();
    } else if constexpr (std::is_same_v<T, double>) {
        value = json.AsDouble();
    } else {
        value = json.AsText();
    }
}

namespace detail {

template <class T>
constexpr bool IS_NUMBER = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

/// Whether the record has a number of its own, and so cannot be missing from a reply that must bring it.
template <class Record>
bool HoldsNumbers() {
    bool holds = false;
    Record probe{};
    ForEachField(
        probe, [&](std::string_view, const auto& field) { holds |= IS_NUMBER<std::remove_cvref_t<decltype(field)>>; });
    return holds;
}

template <class T>
std::optional<std::string> LackedNumber(const std::optional<JsonValue>& json, const std::string& path) {
    const bool given = json && !json->IsNull();
    if constexpr (IS<T, std::shared_ptr>) {
        return LackedNumber<typename T::element_type>(json, path);
    } else if constexpr (IS<T, std::optional> || IS<T, std::map>) {
        return std::nullopt;
    } else if constexpr (IS<T, std::vector>) {
        if (!given) return std::nullopt;
        const std::vector<JsonValue> elements = json->Elements();
        for (size_t i = 0; i < elements.size(); ++i) {
            if (auto lacked = LackedNumber<typename T::value_type>(elements[i], path + "[" + std::to_string(i) + "]"))
                return lacked;
        }
        return std::nullopt;
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        if (!given) return HoldsNumbers<T>() ? std::optional(path) : std::nullopt;
        std::optional<std::string> lacked;
        T probe{};
        ForEachField(probe, [&](std::string_view name, const auto& field) {
            using Field = std::remove_cvref_t<decltype(field)>;
            if (!lacked) lacked = LackedNumber<Field>(json->Find(name), path + "." + std::string(name));
        });
        return lacked;
    } else if constexpr (IS_NUMBER<T>) {
        return given ? std::nullopt : std::optional(path);
    } else {
        return std::nullopt;
    }
}

}  // namespace detail

/// Throws `JsonError` unless each of the `needed` fields of the record is in the JSON with every number that it holds,
/// however deep: a number missing or null is a reply that lost what it must bring, not a zero. A nested record may
/// only be missing when it has no number of its own, and a list may be missing (it reads as empty); texts and flags
/// may always be missing. The error names the path of the first number missing, such as "user.coin".
template <class Record>
void RequireNumbers(const JsonValue& json, const std::vector<std::string_view>& needed) {
    Record probe{};
    ForEachField(probe, [&](std::string_view name, const auto& field) {
        if (std::ranges::find(needed, name) == needed.end()) return;
        using Field = std::remove_cvref_t<decltype(field)>;
        if (auto lacked = detail::LackedNumber<Field>(json.Find(name), std::string(name))) {
            throw JsonError("the reply lacks " + *lacked);
        }
    });
}

template <class Record>
std::string ToJson(const Record& record) {
    JsonWriter writer;
    WriteJson(writer, record);
    return writer.Text();
}

/// Throws `JsonError` unless the text is a JSON object whose values fit the record's fields, and holds at most
/// `mostValues` values (see `JsonValue::Parse`).
template <class Record>
Record FromJson(std::string_view text, size_t mostValues = SIZE_MAX) {
    const JsonValue json = JsonValue::Parse(text, mostValues);
    if (json.IsNull()) throw JsonError("expected an object");
    Record record{};
    ReadJson(json, record);
    return record;
}

/// Like `FromJson`, and also throws unless the text brings the `needed` fields whole (see `RequireNumbers`).
template <class Record>
Record FromJson(std::string_view text, const std::vector<std::string_view>& needed) {
    const JsonValue json = JsonValue::Parse(text);
    RequireNumbers<Record>(json, needed);
    Record record{};
    ReadJson(json, record);
    return record;
}

template <class Record>
std::optional<Record> TryFromJson(std::string_view text) {
    try {
        return FromJson<Record>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

inline std::string ConfigPath(std::string_view name) {
    return "config/" + std::string(name) + ".json";
}

/// Reads the config asset of that name into a record. Throws `AssetError` when it is missing or malformed.
template <class Record>
void ReadConfig(std::string_view name, Record& record) {
    const std::string path = ConfigPath(name);
    try {
        const JsonValue json = JsonValue::Parse(Assets::Read(path));
        if (json.IsNull()) throw JsonError("expected an object");
        ReadJson(json, record);
    } catch (const JsonError& error) {
        throw AssetError(path + ": " + error.what());
    }
}

template <class Record>
Record LoadConfig(std::string_view name) {
    Record record{};
    ReadConfig(name, record);
    return record;
}

}  // namespace drav
