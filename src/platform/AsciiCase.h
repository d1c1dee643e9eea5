#pragma once

#include <string_view>

namespace rivalkit {

// A letter A to Z as its lower case; every other unit as it is.
template <class Unit>
constexpr Unit LowerAscii(Unit c) {
  return c >= Unit('A') && c <= Unit('Z') ? static_cast<Unit>(c - Unit('A') + Unit('a')) : c;
}

// Whether two texts are the same unit for unit once each unit is folded.
template <class Unit, class Fold>
constexpr bool EqualsFolded(std::basic_string_view<Unit> a, std::basic_string_view<Unit> b,
                            Fold fold) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

// Whether two names are the same but for the case of ASCII letters, as Windows matches
// the game's file names and the profile functions match sections and keys.
template <class Unit>
constexpr bool EqualsIgnoringAsciiCase(std::basic_string_view<Unit> a,
                                       std::basic_string_view<Unit> b) {
  return EqualsFolded(a, b, LowerAscii<Unit>);
}
inline bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return EqualsIgnoringAsciiCase<char>(a, b);
}

// Text without the given blanks at either end.
template <class Unit>
constexpr std::basic_string_view<Unit> TrimmedOf(std::basic_string_view<Unit> text,
                                                 std::basic_string_view<Unit> blanks) {
  const size_t begin = text.find_first_not_of(blanks);
  if (begin == std::basic_string_view<Unit>::npos) return {};
  return text.substr(begin, text.find_last_not_of(blanks) - begin + 1);
}
inline std::string_view TrimmedOf(std::string_view text, std::string_view blanks) {
  return TrimmedOf<char>(text, blanks);
}

}  // namespace rivalkit
