/*
 * Formats reals to a fixed number of significant digits, and parses numbers through one template
 * that accepts a text only as a whole.
 */
#include "engine/serial/number_text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "engine/serial/text.h"

namespace drav {
namespace {

std::string General(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero compares equal too, and so loses its sign.
    if (value == 0) return "0";
    return fmt::format("{:.{}G}", value, digits);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` refuses a plus sign, so one is dropped; "+-5" keeps its plus and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12px" stops before the end, and "inf" parses but is not finite.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string NumberText(float value) {
    return General(value, 7);
}

std::string NumberText(double value) {
    return General(value, 15);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

}  // namespace drav
