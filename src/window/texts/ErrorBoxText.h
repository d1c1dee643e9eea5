#pragma once

#include <string>
#include <string_view>

namespace rivalkit::window {

// The text of the error box for an error that escaped an event: the error's text with
// a "." appended when its last character comes after "." in the character table, so
// a text ending in ".", "!" or ")" gets none.
std::string ErrorBoxText(std::string_view errorText);

}  // namespace rivalkit::window
