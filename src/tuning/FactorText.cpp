#include "tuning/FactorText.h"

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
