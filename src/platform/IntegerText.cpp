/*
 * Turns text into 32-bit integers by two separate routes. The strict one strips leading spaces,
 * picks hexadecimal or decimal by prefix and passes the rest to a digit parser that refuses the
 * whole text at the first wrong character; the throwing and profile variants are built on it. The
 * lenient one has its own loop, stops at the first character that is no digit of its base, and
 * keeps what it has. No state is shared between calls.
 */
#include "platform/IntegerText.h"

namespace rivalkit {

namespace {

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<int32_t> ParseHexDigits(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  uint32_t value = 0;
  int significant = 0;
  for (char c : digits) {
    int digit = HexDigitValue(c);
    if (digit < 0) return std::nullopt;
    // Leading zeros do not count, so "$00000000FF" is 255, while "$100000000" has nine significant
    // digits and is refused before the shift could push its first one out.
    if (significant > 0 || digit != 0) ++significant;
    if (significant > 8) return std::nullopt;
    value = (value << 4) | static_cast<uint32_t>(digit);
  }
  return static_cast<int32_t>(value);
}

std::optional<int32_t> ParseDecimalDigits(std::string_view digits, bool negative) {
  if (digits.empty()) return std::nullopt;
  // The magnitude may reach 2^31 for the negative end of the range.
  const int64_t limit = negative ? INT64_C(2147483648) : INT64_C(2147483647);
  int64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Checked after each digit, so value stays far inside 64 bits however long the text is.
    if (value > limit) return std::nullopt;
  }
  return static_cast<int32_t>(negative ? -value : value);
}

}  // namespace

namespace {

std::string ConversionMessage(std::string_view text) {
  // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) about "'" + std::string.
  std::string message;
  message.reserve(text.size() + 32);
  message += '\'';
  message += text;
  message += "' is not a valid integer value";
  return message;
}

}  // namespace

ConversionError::ConversionError(std::string_view text)
    : std::runtime_error(ConversionMessage(text)) {}

std::optional<int32_t> TryParseIntegerText(std::string_view text) {
  size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  std::string_view rest = text.substr(start);

  // Tested before the decimal path, which would take the "0" and then fail at the "x".
  if (rest.starts_with("0x") || rest.starts_with("0X")) return ParseHexDigits(rest.substr(2));
  if (rest.front() == '$' || rest.front() == 'x' || rest.front() == 'X') {
    return ParseHexDigits(rest.substr(1));
  }
  bool negative = false;
  if (rest.front() == '+' || rest.front() == '-') {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  // Only decimal digits may follow a sign: "-$10" and a lone "-" both give nothing.
  return ParseDecimalDigits(rest, negative);
}

int32_t ParseIntegerText(std::string_view text) {
  if (auto value = TryParseIntegerText(text)) return *value;
  throw ConversionError(text);
}

std::optional<int32_t> WindowsProfileInteger(std::string_view text) {
  if (text.empty()) return std::nullopt;
  size_t at = 0;
  while (at < text.size() && static_cast<unsigned char>(text[at]) <= ' ') ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  uint32_t base = 10;
  if (at + 1 < text.size() && text[at] == '0') {
    switch (text[at + 1]) {
      case 'x':
      case 'X':
        base = 16;
        break;
      case 'o':
        base = 8;
        break;
      case 'b':
        base = 2;
        break;
      default:
        break;
    }
    if (base != 10) at += 2;
  }
  uint32_t value = 0;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    // The base itself marks a character that is no digit, so the check below ends the loop; "08"
    // gives 8, but "0o8" gives 0.
    uint32_t digit = base;
    if (c >= '0' && c <= '9') digit = static_cast<uint32_t>(c - '0');
    if (c >= 'a' && c <= 'f') digit = static_cast<uint32_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') digit = static_cast<uint32_t>(c - 'A' + 10);
    if (digit >= base) break;
    value = value * base + digit;  // wraps, as Windows' does
  }
  // Negated while unsigned, where wrapping is defined: "-1" becomes 0xFFFFFFFF, then -1.
  if (negative) value = 0u - value;
  return static_cast<int32_t>(value);
}

std::optional<int32_t> TryParseProfileInteger(std::string_view text) {
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    std::string hex = "$";
    hex += text.substr(2);
    return TryParseIntegerText(hex);
  }
  return TryParseIntegerText(text);
}

}  // namespace rivalkit
