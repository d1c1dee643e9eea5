#pragma once

#include <filesystem>
#include <string>

#include "app/GameFinder.h"
#include "app/TerminalCommands.h"
#include "window/CommandLine.h"

namespace rivalkit::app {

// The Linux program's start before its window: its command line, the places it reads,
// and what it prints in a terminal.

// The program's own options, with those Qt itself takes out of the command line left
// out, so that they are checked before Qt needs a display. A Qt option may start with "-"
// or "--"; one with a value takes the next argument or one after "=".
window::CommandLine ParseProgramArguments(int argc, const char* const argv[]);

// Where the player's prefixes are looked for: $HOME and $WINEPREFIX.
SearchRoots SearchRootsOfThePlayer();

// The player's settings file, below $XDG_CONFIG_HOME or ~/.config.
std::filesystem::path SettingsFileOfThePlayer();

// Whether Qt will find somewhere to show the window: a platform chosen by name that
// needs no server (offscreen, vnc, ...), or an X or Wayland display.
bool HasDisplay();

// The language file an installation puts beside the program: for <prefix>/bin/rivalkit,
// <prefix>/share/rivalkit/rivalkit.ini.
std::filesystem::path InstalledLanguageFile(const std::filesystem::path& programFolder);

// Prints a report: its output as it is, each line of its errors after the program's name.
// Returns its status.
int Print(const TerminalReport& report);

// Prints one error line after the program's name; returns the status 2 of a start refused.
int PrintError(const std::string& line);

}  // namespace rivalkit::app
