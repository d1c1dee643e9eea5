#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace rivalkit::window {

// The edit field of a list: its text and the selected part of it.
struct ListEdit {
  std::string text;
  size_t selectionStart = 0;
  size_t selectionLength = 0;
};

// The completion of the editable lists, for one typed character: the search text is the
// part of the text in front of the selection followed by the character (the whole text
// followed by it when nothing is selected). When items begin with it, ignoring the case
// of ASCII letters, the first of them gives the new text, the search text followed by
// the rest of that item, with the rest selected, and its index. Otherwise nothing: the
// edit field takes the character as usual. Texts are Windows-1252.
struct Completion {
  ListEdit edit;
  size_t item = 0;
};
std::optional<Completion> CompleteTyped(const ListEdit& now, char typed,
                                        std::span<const std::string_view> items);

}  // namespace rivalkit::window
