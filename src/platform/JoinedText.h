#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace rivalkit {

// Texts joined at compile time, so that a name said once can stand in longer constants:
// Joined<kA, kB>::kText is kA followed by kB.
template <const std::string_view&... parts>
struct Joined {
  static constexpr std::array<char, (parts.size() + ... + 0) + 1> kCharacters = [] {
    std::array<char, (parts.size() + ... + 0) + 1> characters{};
    size_t at = 0;
    for (std::string_view part : {parts...}) {
      for (char c : part) characters[at++] = c;
    }
    return characters;
  }();
  static constexpr std::string_view kText{kCharacters.data(), kCharacters.size() - 1};
};

}  // namespace rivalkit
