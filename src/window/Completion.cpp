#include "window/Completion.h"

#include <algorithm>

namespace rivalkit::window {

namespace {

char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
  if (start.size() > text.size()) return false;
  for (size_t i = 0; i < start.size(); ++i) {
    if (AsciiLower(text[i]) != AsciiLower(start[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<Completion> CompleteTyped(const ListEdit& now, char typed,
                                        std::span<const std::string_view> items) {
  const size_t front =
      now.selectionLength > 0 ? std::min(now.selectionStart, now.text.size()) : now.text.size();
  const std::string search = now.text.substr(0, front) + typed;
  for (size_t index = 0; index < items.size(); ++index) {
    const std::string_view item = items[index];
    if (!StartsWithIgnoringCase(item, search)) continue;
    Completion completion;
    completion.edit.text = search + std::string(item.substr(search.size()));
    completion.edit.selectionStart = search.size();
    completion.edit.selectionLength = item.size() - search.size();
    completion.item = index;
    return completion;
  }
  return std::nullopt;
}

}  // namespace rivalkit::window
