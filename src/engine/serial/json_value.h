#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace drav {

/// Text that is not JSON, or a value of the wrong kind. The message names the field but never quotes the text, which
/// may hold a secret.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A read-only view of one value of a parsed document, which it keeps alive. Asking a value for a kind that it is not
/// throws `JsonError`.
class JsonValue {
public:
    /// Throws `JsonError` for malformed or absurdly deep text, and for text of more than `mostValues` values, which is
    /// refused before any of it is parsed. Values are counted as commas and opening brackets, so an empty object in an
    /// array counts twice.
    static JsonValue Parse(std::string_view text, size_t mostValues = SIZE_MAX);

    bool IsNull() const;
    bool IsText() const;

    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsText() const;

    std::vector<JsonValue> Elements() const;
    std::vector<std::pair<std::string, JsonValue>> Members() const;
    std::optional<JsonValue> Find(std::string_view key) const;
    /// A member that must be there.
    JsonValue At(std::string_view key) const;

    /// The value as compact text.
    std::string Json() const;

private:
    explicit JsonValue(std::shared_ptr<const nlohmann::json> value) : _value(std::move(value)) {}

    JsonValue Child(const nlohmann::json& child) const { return JsonValue({_value, &child}); }

    std::shared_ptr<const nlohmann::json> _value;
};

}  // namespace drav
