/*
 * Builds compact JSON by appending to one string, escaping texts down to ASCII. Scalars, keys and
 * opening brackets go through `Token`, which first writes the comma that an earlier write left due
 * in `_needsComma`. The caller must pair the brackets and put a key before each member's value.
 */
#include "engine/serial/json_writer.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/serial/number_text.h"
#include "engine/serial/text.h"

namespace drav {
namespace {

std::string Escaped(char32_t character) {
    switch (const uint32_t code = character) {
        case '"': return "\\\"";
        case '\\': return "\\\\";
        case '\b': return "\\b";
        case '\t': return "\\t";
        case '\n': return "\\n";
        case '\f': return "\\f";
        case '\r': return "\\r";
        default:
            if (code >= 0x20 && code <= 0x7E) return {static_cast<char>(code)};
            if (code <= 0xFFFF) return fmt::format("\\u{:04X}", code);
            // Characters above 0xFFFF need a surrogate pair: 0x1F600 becomes D83D and DE00.
            return fmt::format("\\u{:04X}\\u{:04X}", 0xD800 + ((code - 0x10000) >> 10), 0xDC00 + (code & 0x3FF));
    }
}

}  // namespace

JsonWriter& JsonWriter::Key(std::string_view name) {
    Value(name);
    _text += ':';
    // The member's value comes next, and a comma between it and the colon would break the JSON.
    _needsComma = false;
    return *this;
}

JsonWriter& JsonWriter::Value(float number) {
    return std::isfinite(number) ? Real(NumberText(number)) : Null();
}

JsonWriter& JsonWriter::Value(double number) {
    return std::isfinite(number) ? Real(NumberText(number)) : Null();
}

JsonWriter& JsonWriter::Value(std::string_view text) {
    Token("\"");
    while (!text.empty()) _text += Escaped(TakeCharacter(text));
    _text += '"';
    return *this;
}

JsonWriter& JsonWriter::Open(char bracket) {
    Token({&bracket, 1});
    _needsComma = false;
    return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
    // Skips `Token`, since a comma left due by the last element must not precede the bracket.
    _text += bracket;
    _needsComma = true;
    return *this;
}

JsonWriter& JsonWriter::Token(std::string_view token) {
    if (_needsComma) _text += ',';
    _text += token;
    _needsComma = true;
    return *this;
}

JsonWriter& JsonWriter::Real(std::string digits) {
    // A whole number such as "3" becomes "3.0", while "0.5" and "1E-05" stay as they are.
    if (digits.find_first_of(".E") == digits.npos) digits += ".0";
    return Token(digits);
}

}  // namespace drav
