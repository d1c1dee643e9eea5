#include "platform/StoreNotice.h"
#include "platform/Windows1252.h"
#include "tuning/GameFiles.h"
#include "tuning/KeptSet.h"
#include "window/GoingBack.h"
#include "window/MainWin.h"
#include "window/texts/AddedTexts.h"
#include "window/texts/SharingTexts.h"

namespace rivalkit::window {

// The menu over the window, and what each entry does.

std::vector<TfrmMain::MenuEntry> TfrmMain::ContextMenu() const {
  std::vector<MenuEntry> entries;
  for (MenuCommand command : kMenuCommands) {
    MenuEntry entry{command, std::string(MenuText(command, language_)), true};
    switch (command) {
      case MenuCommand::KeptSet:
        entry.enabled = KeptSetStands(gameFolder_);
        break;
      case MenuCommand::OpenGameFolder:
        entry.folder = FolderTheGameReads(gameFolder_);
        // After a line, unless the command for another folder leads the group.
        entry.startsAGroup =
            entries.empty() || entries.back().command != MenuCommand::OpenAnotherGameFolder;
        break;
      case MenuCommand::OpenAnotherGameFolder:
        entry.startsAGroup = true;
        break;
      case MenuCommand::CopyValues:
        entry.startsAGroup = true;
        break;
      case MenuCommand::ValuesAtOpening:
      case MenuCommand::StandardValues:
      case MenuCommand::PasteValues:
      case MenuCommand::SaveValuesAs:
      case MenuCommand::OpenValues:
        break;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

void TfrmMain::ContextMenuChoice(MenuCommand command) {
  switch (command) {
    case MenuCommand::ValuesAtOpening:
      // As if the window had just opened: closing then writes what a plain open and close does.
      session_.SetValuesAtOpening();
      break;
    case MenuCommand::StandardValues:
      session_.SetStandardValues();
      break;
    case MenuCommand::KeptSet:
      RestoreGameFiles();
      break;
    case MenuCommand::OpenGameFolder:
      if (const std::filesystem::path folder = FolderTheGameReads(gameFolder_);
          !desktop_.OpenFolder(folder)) {
        // The player can still open it by hand.
        desktop_.ShowMessage(Said(AddedText::FolderNotOpened, language_, {PathText(folder)}),
                             kApplicationTitle);
      }
      break;
    case MenuCommand::CopyValues:
      CopyValues();
      break;
    case MenuCommand::PasteValues:
      PasteValues();
      break;
    case MenuCommand::SaveValuesAs:
      SaveValuesAs();
      break;
    case MenuCommand::OpenAnotherGameFolder:
      if (const std::optional<std::filesystem::path> folder =
              desktop_.ChooseAnotherGameFolder(language_)) {
        // This folder is saved as a close saves it; a refused save the player stays for
        // keeps the window on it.
        if (FormClose()) desktop_.OpenWindowOn(*folder, language_);
      }
      break;
    case MenuCommand::OpenValues:
      if (const auto file = desktop_.ChooseFileToOpen(Said(AddedText::TuningOpenTitle, language_),
                                                      Said(AddedText::TuningFileKind, language_))) {
        OpenTuningFile(*file);
      }
      break;
  }
}

}  // namespace rivalkit::window
