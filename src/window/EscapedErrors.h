#pragma once

#include <exception>
#include <string>

#include "window/WindowLanguage.h"

namespace rivalkit::window {

// What an error that escaped a pass tells the player, in the language: a file too large
// to read named with its size, a link the rule refuses named with where it leads, a file
// that cannot be read named with why, each by its full path and with what to do; memory that ran
// out in words; anything else its own text. Windows-1252.
std::string EscapedErrorText(const std::exception_ptr& error, WindowLanguage language);

// Whether the error leaves the game folder unusable for the window: a game file too large
// to read, one behind a link the rule refuses, or one that cannot be read. The window then shows it
// and ends without saving.
bool RefusesTheGameFolder(const std::exception_ptr& error);

}  // namespace rivalkit::window
