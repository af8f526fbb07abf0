/*
 * Text helpers that the JSON and number code builds on, along with encodings for bytes and random
 * digits. They keep no state of their own. `Trim` and `Split` return views, so the text they were
 * given must outlive the result.
 */
#include "engine/serial/text.h"

#include <fmt/core.h>
#include <sodium.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <stdexcept>

namespace drav {

bool IsBlank(char c) {
    // The range from '\t' to '\r' also takes in line feed, vertical tab and form feed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The bytes are compared as unsigned, because `std::tolower` is undefined for negative values
    // other than EOF.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size())) {
        pieces.push_back(text.substr(0, end));
    }
    // The rest after the last separator is a piece even when empty: "a,,b" gives three pieces, and
    // an empty text gives one.
    pieces.push_back(text);
    return pieces;
}

char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t REPLACEMENT = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits of a UTF-8 lead byte give the length of its sequence: 0xE2 is 1110
    // 0010, so 3 bytes. None means ASCII, and a single one marks a continuation byte, which cannot
    // start a character.
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The byte that breaks the sequence is not taken, so the next call reads it as the start
        // of a character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT;
        code = code << 6 | (text.front() & 0x3F);
    }
    // Surrogates and values past the end of Unicode are replaced, which lets the JSON writer count
    // on at most two UTF-16 units.
    return code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ? REPLACEMENT : code;
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        if ((c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += fmt::format("%{:02X}", c);
        }
    }
    return encoded;
}

std::string ToBase64(std::string_view bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    // The encoded length includes a terminating zero, which is not part of the text.
    text.pop_back();
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    // Decoding never yields more bytes than there are digits, so this is room enough until the
    // size is known.
    std::string bytes(text.size(), '\0');
    size_t size = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          " \t\r\n", &size, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

std::string RandomHex(int bytes) {
    // A positive result only means that the library was already initialized.
    if (sodium_init() < 0) throw std::runtime_error("the system has no source of random numbers");
    std::string digits;
    for (int i = 0; i < bytes; ++i) digits += fmt::format("{:02x}", randombytes_uniform(256));
    return digits;
}

}  // namespace drav
