#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

// What both fuzz targets need to look at a profile file the way the engine reads it.
namespace rivalkit::fuzzing {

// Ends the run with the broken property's name, so the fuzzer keeps the input.
inline void Check(bool ok, const char* target, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "%s fuzz: %s\n", target, what);
    std::abort();
  }
}

// Whether the bytes start with the FF FE mark of a UTF-16 file.
inline bool HasUnicodeMark(const std::string& bytes) {
  return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
         static_cast<unsigned char>(bytes[1]) == 0xFE;
}

// The code units of a file: bytes, or UTF-16 units when unicode (an odd last byte left out).
inline std::u16string Units(const std::string& bytes, bool unicode) {
  std::u16string units;
  if (!unicode) {
    for (char c : bytes) units += static_cast<char16_t>(static_cast<unsigned char>(c));
    return units;
  }
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                   (static_cast<unsigned char>(bytes[i + 1]) << 8));
  }
  return units;
}

inline bool IsBreak(char16_t c) {
  return c == u'\r' || c == u'\n';
}

inline bool IsBlank(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\v';
}

// The lines of a text, each with its line break: CR LF, LF or CR.
inline std::vector<std::u16string_view> Lines(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start;
    while (end < text.size() && !IsBreak(text[end])) ++end;
    if (end < text.size()) {
      end += (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n') ? 2 : 1;
    }
    lines.push_back(text.substr(start, end - start));
    start = end;
  }
  return lines;
}

// A line without its line break.
inline std::u16string_view Content(std::u16string_view line) {
  while (!line.empty() && IsBreak(line.back())) line.remove_suffix(1);
  return line;
}

}  // namespace rivalkit::fuzzing
