#pragma once

#include <algorithm>
#include <string_view>

namespace rivalkit {

// Whether two names are the same but for the case of ASCII letters, as Windows matches
// the game's file names.
inline bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace rivalkit
