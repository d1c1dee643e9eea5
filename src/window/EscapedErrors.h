#pragma once

#include <string>

#include "platform/Failure.h"
#include "window/WindowLanguage.h"

namespace rivalkit::window {

// What a failure that ended a pass tells the player, in the language: a file too large to
// read named with its size, a link the rule refuses named with where it leads, a file that
// cannot be read named with why, each by its full path and with what to do; memory that ran
// out in words; anything else its own text. Windows-1252.
std::string EscapedErrorText(const Failure& failure, WindowLanguage language);

}  // namespace rivalkit::window
