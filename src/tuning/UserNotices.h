#pragma once

#include <filesystem>
#include <string_view>

#include "tuning/Settings.h"

namespace rivalkit {

// How the tuning passes reach the user. The window shows these as modal boxes; tests
// record them. Texts are 8-bit Windows-1252, as in the game files.
class UserNotices {
 public:
  virtual ~UserNotices() = default;

  // A modal message box with one OK button and no icon.
  virtual void ShowMessage(std::string_view text, std::string_view caption) = 0;

  // The box for an error that escaped an event: error icon, one OK button, the
  // application title as caption, and the text as ErrorBoxText() gives it.
  virtual void ShowError(std::string_view text) = 0;

  // Saving kept a list's text, since the player set the list to no attitude word: the
  // window shows its design's box for that list.
  virtual void ShowListNotSaved(AttitudeList list) = 0;

  // Saving kept the game's own files in the player's data folder, since the game's AI
  // folder takes no new file: the player is told where, as that folder is the way back.
  virtual void ShowSetKeptAt(const std::filesystem::path& folder) = 0;
};

}  // namespace rivalkit
