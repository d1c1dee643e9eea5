#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rivalkit {

// Raised for a text that is no integer: "'<text>' is not a valid integer value".
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(std::string_view text);
};

// The integer conversion of the game files' numbers. Spaces (0x20 only) before the
// number are skipped. Then comes either an optional "+" or "-" and at least one
// decimal digit, or one of "$", "x", "X", "0x", "0X" and at least one hexadecimal
// digit, without a sign. Leading zeros are allowed. A decimal number must lie in the
// signed 32-bit range; a hexadecimal one may have up to eight significant digits and
// is taken as the 32-bit pattern ("$FFFFFFFF" is -1). Nothing may follow the digits.
//
// TryParseIntegerText returns nothing for a text that is no integer, the empty text
// included; ParseIntegerText throws ConversionError with that text instead.
std::optional<int32_t> TryParseIntegerText(std::string_view text);
int32_t ParseIntegerText(std::string_view text);

// How a profile file's integer value is read: a text of more than two characters that
// starts "0x" or "0X" is hexadecimal from its third character on; any other goes
// through TryParseIntegerText.
std::optional<int32_t> TryParseProfileInteger(std::string_view text);

// The number Windows' GetPrivateProfileInt makes of a stored value, as the game reads
// it: blanks and control characters skipped, an optional sign, then digits in base 16
// after "0x", 8 after "0o", 2 after "0b", else 10, up to the first other character, in
// 32 bits as Windows counts ("80 ; km/h" is 80, "fast" is 0). Nothing for an empty text,
// for which Windows gives the caller's default.
std::optional<int32_t> WindowsProfileInteger(std::string_view text);

}  // namespace rivalkit
