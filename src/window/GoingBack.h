#pragma once

#include <string>
#include <string_view>

#include "tuning/KeptSet.h"
#include "window/CloseWithoutSaving.h"
#include "window/ContextMenu.h"

namespace rivalkit::window {

// The menu's texts and the confirmation before the game's files are put back, in the
// window's language. Windows-1252. The game folder's entry is followed by the folder.
std::string_view MenuText(MenuCommand command, WindowLanguage language);
std::string_view RestoreQuestion(WindowLanguage language);
std::string_view RestoreCaption(WindowLanguage language);

// Why going back did not happen, in the window's language, for an error box: a set that
// failed its check, something in the set's place, no set, or a game file that could not
// be written with its cause. Windows-1252.
std::string RestoreProblemText(const RestoreResult& result, WindowLanguage language);

// The box that tells the result of "Rivalkit.exe --restore", German and English.
struct RestoreBox {
  std::string text;
  std::string_view caption;
};
RestoreBox RestoreResultBox(const RestoreResult& result);

// The exit status of going back from a command line, the same for both programs: 0 put
// back, 1 a game file that could not be written, 2 no game folder, no set or a set that
// cannot be trusted.
int RestoreExitStatus(RestoreOutcome outcome);

}  // namespace rivalkit::window
