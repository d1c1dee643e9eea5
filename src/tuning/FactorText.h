#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rivalkit {

// The game stores its tuning factors as decimal texts with a point ("0.97", "0.1")
// and the sliders hold hundredths. Both directions work on the characters, never
// through floating point, so what the game wrote is read exactly.

// Drops every "." from text and converts the rest by the integer rules, so "0.97"
// gives 97. With padShort a text of exactly three characters first gets a "0"
// appended ("0.1" gives 10). A text that is no integer throws ConversionError naming
// the text without its points (and with the padding).
int32_t ParseFactorText(std::string_view text, bool padShort);

// The number a factor text means, as the game reads a decimal, in hundredths: "0.1" is
// 10, ".5" is 50, "1.050" is 105, "-0.05" is -5. Nothing for a text that is no plain
// decimal number (blanks around it aside) or that is no whole count of hundredths.
std::optional<int64_t> FactorTextMeaning(std::string_view text);

// The factor text of a count of hundredths: "0.05" for 5, "0.97" for 97, "1.20" for
// 120. A negative count gets a "-" in front.
std::string FormatHundredths(int32_t hundredths);

// The helicopter's top speed is stored as "230.0f": reading drops the last three
// characters (a shorter text stays as it is) and converts the rest, throwing
// ConversionError for a text that is no integer; writing appends ".0f".
int32_t ParseHelicopterSpeedText(std::string_view text);
std::string FormatHelicopterSpeed(int32_t speed);

}  // namespace rivalkit
