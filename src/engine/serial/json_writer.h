#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drav {

/// Writes compact JSON in the order of the calls. Its exact output is part of the wire format: ASCII only, and reals
/// in the general number format with at least one decimal.
class JsonWriter {
public:
    JsonWriter& BeginObject() { return Open('{'); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Open('['); }
    JsonWriter& EndArray() { return Close(']'); }

    JsonWriter& Key(std::string_view name);

    JsonWriter& Null() { return Token("null"); }
    JsonWriter& Value(bool flag) { return Token(flag ? "true" : "false"); }
    JsonWriter& Value(int number) { return Token(std::to_string(number)); }
    JsonWriter& Value(int64_t number) { return Token(std::to_string(number)); }
    JsonWriter& Value(float number);
    JsonWriter& Value(double number);
    JsonWriter& Value(std::string_view text);
    JsonWriter& Value(const char* text) { return Value(std::string_view(text)); }

    template <class T>
    JsonWriter& Value(const std::optional<T>& value) {
        return value ? Value(*value) : Null();
    }

    template <class T>
    JsonWriter& Value(const std::vector<T>& values) {
        BeginArray();
        for (const T& value : values) Value(value);
        return EndArray();
    }

    template <class T>
    JsonWriter& Member(std::string_view name, const T& value) {
        return Key(name).Value(value);
    }

    const std::string& Text() const { return _text; }

private:
    JsonWriter& Open(char bracket);
    JsonWriter& Close(char bracket);
    JsonWriter& Token(std::string_view token);
    JsonWriter& Real(std::string digits);

    std::string _text;
    bool _needsComma = false;
};

}  // namespace drav
