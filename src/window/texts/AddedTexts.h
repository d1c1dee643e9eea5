#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "window/WindowLanguage.h"

namespace rivalkit::window {

// The texts this program adds to the window it was designed as, each in German and in
// English, in one table (AddedTexts.cpp). Windows-1252. A "%1" or "%2" stands for a
// part the caller fills in: a folder, a file, what is wrong with it.
enum class AddedText : uint8_t {
  // Why a write was refused.
  NoRightToWrite,
  WindowsDeniesWriting,
  ReadOnlyFile,
  ReadOnlyVolume,
  DiskFull,
  HeldByAnotherProgram,
  // The box after a failed save.
  CloseWithoutSaving,
  CloseWithoutSavingCaption,
  // The context menu and going back.
  MenuValuesAtOpening,
  MenuStandardValues,
  MenuKeptSet,
  MenuOpenGameFolder,
  MenuCopyValues,
  MenuPasteValues,
  MenuSaveValuesAs,
  MenuOpenValues,
  MenuOpenAnotherGameFolder,
  RestoreQuestion,
  RestoreCaption,
  RestoreNotAGameFolder,
  RestoreNothingKept,
  // The kept set of the game's files.
  KeptSetPlaceTaken,
  DamagedSet,
  CopyMissing,
  CopyNotAFile,
  CopyUnreadable,
  CopyEmpty,
  CopyChanged,
  CopyNotAProfile,
  CopyMalformed,
  CopyTooLarge,
  CopyLink,
  // Finding the game folder on Linux.
  ChooserTitle,
  ChooserSeveralGames,
  ChooserOpen,
  ChooserAnotherFolder,
  FolderDialogTitle,
  FolderLacksOneFile,
  FolderLacksBothFiles,
  FolderHoldsBothQuestion,
  NoGameFound,
  // Tunings: the values shared as text.
  TuningCaption,
  TuningSaveTitle,
  TuningOpenTitle,
  TuningFileKind,
  TuningTooLarge,
  TuningMalformed,
  TuningNamedTwice,
  TuningUnknownAttitude,
  TuningOutOfRange,
  TuningUnknownNames,
  TuningNotAFile,
  TuningUnreadable,
  TuningNotWritten,
  TuningWrittenToTheGame,
  ClipboardHeld,
  // A command line Rivalkit.exe does not understand.
  CommandLineRefused,
  GameFolderUnopened,
  // What escaped a pass.
  GameFileTooLarge,
  GameFileLinkRefused,
  NotEnoughMemory,
  // Where the game and Rivalkit would see different files (Windows only).
  GameRunsAsAdministrator,
  ElevatedBesideStoreCopies,
  // The game folder could not be shown.
  FolderNotOpened,
  // Why a write was refused, where, and what to do.
  NoRightToWriteIn,
  NoRightToWriteInOwned,
  ReadOnlyFileAt,
  ReadOnlyVolumeAt,
  DiskFullAt,
  HeldByAnotherProgramAt,
  SaveTooLargeAt,
  KeptSetOfAnotherGame,
  // A game file that is there but cannot be read.
  GameFileNoRightToRead,
  GameFileHeldOpen,
  GameFileReadFailed,
  // The box after a failed save, when the player changed nothing.
  CloseWithoutSavingUnchanged,
  // Saving kept the game's own files in the player's data folder.
  SetKeptInDataFolder,
  // Why a write was refused under Wine, where the Linux side decides.
  NoRightToWriteInUnderWine,
  // The buttons of the boxes Rivalkit adds, in the box's language.
  ButtonYes,
  ButtonNo,
  ButtonRetry,
  ButtonCancel,
  // The mark of the game open now in the list of games.
  ChooserOpenNow,
  // A tuning applied without the window that changed nothing.
  TuningSetsNothing,
  TuningAlreadyHeld,
  TuningKeysNotWritten,
  // The mark of the game used last in the list of games at start.
  ChooserLastUsed,
  // The list of games when it holds one ("Open another game folder…").
  ChooserOneGame,
  // Windows' Controlled folder access refused a write.
  ControlledFolderAccessRefuses,
  // Rivalkit runs as another account than the desktop's (Windows only).
  RunsAsAnotherAccount,
  // Which copy Rivalkit edits where the game folder's files differ (Windows only).
  StoreCopiesEdited,
  // Going back without a window has put the game's files back.
  GameFilesBack,
};

// The text in a language.
std::string_view Said(AddedText text, WindowLanguage language);
// The text with "%1", "%2", ... replaced by the parts in order.
std::string Said(AddedText text, WindowLanguage language,
                 std::initializer_list<std::string_view> parts);

// How the two languages of a text are parted: by an empty line, or, for a line each, by
// " / " on one line, as the window's own two-language texts are.
enum class Parting : uint8_t { EmptyLine, Slash };

// A text in German, then in English, for a box of a start that has no window, and so no
// language, yet.
template <class Text>
std::string InBothLanguages(const Text& text, Parting parting = Parting::EmptyLine) {
  return std::string(text(WindowLanguage::German)) +
         (parting == Parting::EmptyLine ? "\n\n" : " / ") +
         std::string(text(WindowLanguage::English));
}

}  // namespace rivalkit::window
