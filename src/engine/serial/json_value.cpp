#include "engine/serial/json_value.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace drav {
namespace {

using nlohmann::json;

constexpr int MAX_DEPTH = 64;

void Expect(bool holds, const char* kind) {
    if (!holds) throw JsonError(std::string("expected ") + kind);
}

/// Refuses nesting deeper than MAX_DEPTH, and more than `mostValues` elements and members, in one pass over the bytes.
/// The parser's own per-event callback would do the first, but with a callback every closing brace walks the members
/// before it, so a body of many empty objects would cost time in the square of its length. The second spares a caller
/// the cost of a document far larger than any that it takes: each value costs the parsed document tens of bytes.
void CheckShape(std::string_view text, size_t mostValues) {
    int depth = 0;
    size_t values = 0;
    bool inText = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            Expect(++depth <= MAX_DEPTH, "less nesting");
            ++values;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (c == ',') {
            ++values;
        }
    }
    Expect(values <= mostValues, "fewer values");
}

}  // namespace

JsonValue JsonValue::Parse(std::string_view text, size_t mostValues) {
    CheckShape(text, mostValues);
    try {
        return JsonValue(std::make_shared<const json>(json::parse(text)));
    } catch (const json::parse_error& error) {
        throw JsonError("malformed JSON at byte " + std::to_string(error.byte));
    } catch (const json::exception&) {
        throw JsonError("a number is out of range");
    }
}

bool JsonValue::IsNull() const {
    return _value->is_null();
}

bool JsonValue::IsText() const {
    return _value->is_string();
}

bool JsonValue::AsBool() const {
    Expect(_value->is_boolean(), "true or false");
    return _value->get<bool>();
}

int JsonValue::AsInt() const {
    const int64_t number = AsInt64();
    Expect(std::in_range<int>(number), "a 32-bit integer");
    return static_cast<int>(number);
}

int64_t JsonValue::AsInt64() const {
    Expect(_value->is_number_integer(), "an integer");
    Expect(!_value->is_number_unsigned() || std::in_range<int64_t>(_value->get<uint64_t>()), "a 64-bit integer");
    return _value->get<int64_t>();
}

double JsonValue::AsDouble() const {
    Expect(_value->is_number(), "a number");
    return _value->get<double>();
}

float JsonValue::AsFloat() const {
    const double number = AsDouble();
    Expect(std::abs(number) <= std::numeric_limits<float>::max(), "a smaller number");
    return static_cast<float>(number);
}

const std::string& JsonValue::AsText() const {
    Expect(IsText(), "a string");
    return _value->get_ref<const std::string&>();
}

std::vector<JsonValue> JsonValue::Elements() const {
    Expect(_value->is_array(), "an array");
    std::vector<JsonValue> elements;
    for (const json& element : *_value) elements.push_back(Child(element));
    return elements;
}

std::vector<std::pair<std::string, JsonValue>> JsonValue::Members() const {
    Expect(_value->is_object(), "an object");
    std::vector<std::pair<std::string, JsonValue>> members;
    for (const auto& [key, value] : _value->items()) members.emplace_back(key, Child(value));
    return members;
}

std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
    Expect(_value->is_object(), "an object");
    const auto found = _value->find(key);
    if (found == _value->end()) return std::nullopt;
    return Child(*found);
}

JsonValue JsonValue::At(std::string_view key) const {
    if (auto member = Find(key)) return *std::move(member);
    throw JsonError(std::string(key) + " is missing");
}

std::string JsonValue::Json() const {
    return _value->dump();
}

}  // namespace drav
