#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drav {

bool IsBlank(char c);
std::string_view Trim(std::string_view text);

/// Compares ASCII letters without regard to case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

/// Takes the first character off a non-empty UTF-8 text. A malformed byte reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

/// Escapes everything but letters, digits and "-._~", for a query or a form.
std::string PercentEncode(std::string_view text);

std::string ToBase64(std::string_view bytes);

/// None unless the text is padded standard Base64.
std::optional<std::string> FromBase64(std::string_view text);

/// Unguessable lower-case hexadecimal digits, two for each byte. Not drawn from the game's seeded generator.
std::string RandomHex(int bytes);

}  // namespace drav
