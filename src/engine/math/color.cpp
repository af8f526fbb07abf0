/*
 * Reads hexadecimal colours, checking the length first so that the digits fit into 32 bits.
 */
#include "engine/math/color.h"

#include <charconv>

namespace drav {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, short of the end.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    return text.size() == 7 ? Hex(value) : Hex(value >> 8, (value & 0xFF) / 255.0f);
}

}  // namespace drav
