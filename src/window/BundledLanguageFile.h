#pragma once

#include <string_view>

namespace rivalkit::window {

// The language file Rivalkit comes with (rivalkit.ini), built into the program: the flags
// use it when neither the game folder nor the program's own place holds one, so that a
// program copied alone still speaks English. A file that is there rules.
std::string_view BundledLanguageFile();

}  // namespace rivalkit::window
