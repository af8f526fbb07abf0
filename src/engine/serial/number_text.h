#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace drav {

/// The general number format of texts and requests: 7 significant digits for a float and 15 for a double, no trailing
/// zeros, and an exponent ("1E-05") only where plain digits cannot serve.
std::string NumberText(float value);
std::string NumberText(double value);

/// An optional sign and decimal digits, with white space allowed around them. None for any other text.
std::optional<int> ParseInt(std::string_view text);

/// As `ParseInt`, and also a decimal point and an exponent. Infinities and NaN give none.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace drav
