#pragma once

#include <array>
#include <string_view>

namespace rivalkit {

// The driving attitudes the game knows, in the order the lists offer them.
inline constexpr std::array<std::string_view, 5> kAttitudeWords = {"aggressive", "angry", "neutral",
                                                                   "neutralneutral", "timid"};

// True only for one of the five words exactly, compared with case.
constexpr bool IsAttitudeWord(std::string_view text) {
  for (std::string_view word : kAttitudeWords) {
    if (text == word) return true;
  }
  return false;
}

}  // namespace rivalkit
