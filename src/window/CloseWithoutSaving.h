#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/WriteRefusal.h"
#include "window/WindowLanguage.h"

namespace rivalkit::window {

// The cause of a refused write as a player can act on it, or nothing when the system
// told none. Given where (the file's full path), it names the file or its folder, and
// one thing the player can do there. Windows-1252.
std::string WriteRefusalText(WriteRefusal refusal, WindowLanguage language,
                             const std::filesystem::path& where = {});

// A write that was refused: the error's text as its box shows it, then the cause in
// the language, when the system told one. Windows-1252.
std::string RefusedWriteText(std::string_view error, WriteRefusal refusal, WindowLanguage language,
                             const std::filesystem::path& where = {});

// After a save failed and its error box was shown: the box that names the likely cause,
// when the system told one, and asks whether to close without saving, so that a file
// that can never be written does not keep the player in the window. Of changes it speaks
// only when the player made some. Windows-1252.
std::string CloseWithoutSavingText(WriteRefusal refusal, WindowLanguage language,
                                   const std::filesystem::path& where = {}, bool changed = true);

// The error box of a failed save in gameFolder: on Windows the error's own text, which names
// the file as the game does (".\AI\AIRacers.ini"); elsewhere the file by its real path.
// Windows-1252.
std::string FailedSaveText(const std::string& error, const std::filesystem::path& gameFolder);
std::string_view CloseWithoutSavingCaption(WindowLanguage language);

}  // namespace rivalkit::window
