#pragma once

#include <string>
#include <string_view>

#include "tuning/GameOriginals.h"
#include "window/CloseWithoutSaving.h"

namespace rivalkit::window {

// The commands of the window's context menu: ways back to earlier values.
enum class GoingBack {
  ValuesAtOpening,  // the values the window opened with
  StandardValues,   // the game's standard values, as the Info tab lists them
  GameOriginals,    // the game's files as they were before Rivalkit first changed them
};

inline constexpr GoingBack kGoingBackCommands[] = {
    GoingBack::ValuesAtOpening, GoingBack::StandardValues, GoingBack::GameOriginals};

// The menu's texts and the confirmation before the game's files are put back, in the
// window's language. Windows-1252.
std::string_view GoingBackText(GoingBack command, WindowLanguage language);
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

}  // namespace rivalkit::window
