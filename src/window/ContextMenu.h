#pragma once

namespace rivalkit::window {

// The commands of the window's context menu, in its order: the ways back to earlier
// values; the values as a tuning to share; the game folder the window edits, named and
// opened in the file manager.
enum class MenuCommand {
  ValuesAtOpening,  // the values the window opened with
  StandardValues,   // the game's standard values, as the Info tab lists them
  KeptSet,          // the game's files as they were before Rivalkit first changed them
  CopyValues,       // the tuning of the values shown, onto the clipboard
  PasteValues,      // a tuning from the clipboard, set as the player would
  SaveValuesAs,     // the tuning into a file the player chooses
  OpenValues,       // a tuning from a file the player chooses
  OpenGameFolder,   // the game folder, shown in the file manager
  // Another game folder, chosen among those found or in the folder dialog: the window saves
  // as its close does, then opens that one. The Linux program only: Rivalkit.exe works on
  // the folder it sits in.
  OpenAnotherGameFolder,
};

inline constexpr MenuCommand kMenuCommands[] = {
    MenuCommand::ValuesAtOpening, MenuCommand::StandardValues,        MenuCommand::KeptSet,
    MenuCommand::CopyValues,      MenuCommand::PasteValues,           MenuCommand::SaveValuesAs,
    MenuCommand::OpenValues,      MenuCommand::OpenAnotherGameFolder, MenuCommand::OpenGameFolder};

}  // namespace rivalkit::window
