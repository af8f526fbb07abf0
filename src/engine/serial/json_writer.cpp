#include "engine/serial/json_writer.h"

#include <fmt/core.h>

#include <bit>
#include <cmath>

#include "engine/serial/number_text.h"

namespace drav {
namespace {

/// Takes one character off the front of UTF-8 text. A malformed one reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t REPLACEMENT = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT;
        code = code << 6 | (text.front() & 0x3F);
    }
    return code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ? REPLACEMENT : code;
}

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
            return fmt::format("\\u{:04X}\\u{:04X}", 0xD800 + ((code - 0x10000) >> 10), 0xDC00 + (code & 0x3FF));
    }
}

}  // namespace

JsonWriter& JsonWriter::Key(std::string_view name) {
    Value(name);
    _text += ':';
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
    if (digits.find_first_of(".E") == digits.npos) digits += ".0";
    return Token(digits);
}

}  // namespace drav
