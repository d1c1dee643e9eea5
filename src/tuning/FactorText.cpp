#include "tuning/FactorText.h"

#include "platform/AsciiCase.h"
#include "platform/IntegerText.h"

namespace rivalkit {

int32_t ParseFactorText(std::string_view text, bool padShort) {
  std::string padded(text);
  if (padShort && padded.size() == 3) padded += '0';
  std::string digits;
  digits.reserve(padded.size());
  for (char c : padded) {
    if (c != '.') digits += c;
  }
  return ParseIntegerText(digits);
}

std::optional<int64_t> FactorTextMeaning(std::string_view text) {
  text = TrimmedOf(text, " \t");
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if (whole.empty() && fraction.empty()) return std::nullopt;
  // Far beyond any factor: a longer number means nothing the sliders hold.
  if (whole.size() > 12) return std::nullopt;
  int64_t hundredths = 0;
  for (char c : whole) {
    if (c < '0' || c > '9') return std::nullopt;
    hundredths = hundredths * 10 + (c - '0');
  }
  for (size_t i = 0; i < fraction.size(); ++i) {
    const char c = fraction[i];
    if (c < '0' || c > '9') return std::nullopt;
    if (i < 2) {
      hundredths = hundredths * 10 + (c - '0');
    } else if (c != '0') {
      return std::nullopt;
    }
  }
  for (size_t i = fraction.size(); i < 2; ++i) hundredths *= 10;
  return negative ? -hundredths : hundredths;
}

std::string FormatHundredths(int32_t hundredths) {
  // Work in 64 bits so that the magnitude of INT32_MIN fits.
  int64_t value = hundredths;
  std::string sign = value < 0 ? "-" : "";
  if (value < 0) value = -value;
  std::string digits = std::to_string(value);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return sign + digits.substr(0, digits.size() - 2) + "." + digits.substr(digits.size() - 2);
}

int32_t ParseHelicopterSpeedText(std::string_view text) {
  if (text.size() >= 3) text.remove_suffix(3);
  return ParseIntegerText(text);
}

std::string FormatHelicopterSpeed(int32_t speed) {
  return std::to_string(speed) + ".0f";
}

}  // namespace rivalkit
