#include "platform/Windows1252.h"

#include <algorithm>
#include <array>

namespace rivalkit {

namespace {

// 0x80 to 0x9F; every other byte is the Latin-1 character of the same value.
constexpr std::array<char16_t, 32> kHighRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit < 0xDC00;
}
bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit < 0xE000;
}

}  // namespace

char16_t Windows1252ToUnicode(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kHighRange[byte - 0x80] : char16_t{byte};
}

char UnicodeToWindows1252(char16_t unit) {
  if (unit < 0x80 || (unit >= 0xA0 && unit < 0x100)) return static_cast<char>(unit);
  const auto* high = std::find(kHighRange.begin(), kHighRange.end(), unit);
  if (high != kHighRange.end()) return static_cast<char>(0x80 + (high - kHighRange.begin()));
  return '?';
}

std::u16string Windows1252ToUtf16(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  for (char byte : bytes) text += Windows1252ToUnicode(static_cast<unsigned char>(byte));
  return text;
}

std::string Utf16ToWindows1252(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      ++i;
      bytes += '?';
      continue;
    }
    bytes += UnicodeToWindows1252(text[i]);
  }
  return bytes;
}

std::string PathText(const std::filesystem::path& path) {
#ifdef _WIN32
  return Utf16ToWindows1252(path.u16string());
#else
  return path.string();
#endif
}

}  // namespace rivalkit
