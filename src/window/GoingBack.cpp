#include "window/GoingBack.h"

#include "window/ErrorBoxText.h"
#include "window/KeptCopiesTexts.h"
#include "window/WindowTexts.h"

namespace rivalkit::window {

std::string_view MenuText(MenuCommand command, WindowLanguage language) {
  const bool german = language == WindowLanguage::German;
  switch (command) {
    case MenuCommand::ValuesAtOpening:
      return german ? "Werte beim \xD6"
                      "ffnen des Fensters"
                    : "Values as when the window opened";
    case MenuCommand::StandardValues:
      return german ? "Standardwerte des Spiels" : "The game's standard values";
    case MenuCommand::GameOriginals:
      return german ? "Spieldateien vor der ersten \xC4nderung durch Rivalkit..."
                    : "Game files as before Rivalkit's first change...";
    case MenuCommand::OpenGameFolder:
      return german ? "Spielordner \xF6"
                      "ffnen:"
                    : "Open the game folder:";
  }
  return {};
}

std::string_view RestoreQuestion(WindowLanguage language) {
  return language == WindowLanguage::German
             ? "AIRacers.ini und racetune.ini werden auf den Stand vor der ersten \xC4nderung "
               "durch Rivalkit zur\xFC"
               "ckgesetzt. Fortfahren?"
             : "AIRacers.ini and racetune.ini are put back as they were before Rivalkit first "
               "changed them. Go on?";
}

std::string_view RestoreCaption(WindowLanguage language) {
  return language == WindowLanguage::German ? "Zur\xFC"
                                              "ck zu den Spieldateien"
                                            : "Back to the game files";
}

std::string RestoreProblemText(const RestoreResult& result, WindowLanguage language) {
  const bool german = language == WindowLanguage::German;
  switch (result.outcome) {
    case RestoreOutcome::Restored:
      return {};
    case RestoreOutcome::NotAGameFolder:
      return german ? "In diesem Ordner sind weder die Spieldateien noch eine Kopie von ihnen."
                    : "This folder holds neither the game files nor a copy of them.";
    case RestoreOutcome::NothingKept:
      return german ? "Es gibt keine Kopie der Spieldateien (" + ShownCopyPath() +
                          "): Rivalkit hat hier noch nichts ge\xE4ndert."
                    : "No copy of the game files is kept (" + ShownCopyPath() +
                          "): Rivalkit has changed nothing here yet.";
    case RestoreOutcome::CopyFolderTaken:
      return CopyFolderTakenText(language);
    case RestoreOutcome::Damaged:
      return DamagedSetText(result.file, result.problem, language);
    case RestoreOutcome::Failed:
      break;
  }
  std::string text = ErrorBoxText(result.error);
  const std::string cause = WriteRefusalText(result.refusal, language);
  if (!cause.empty()) text += " " + cause;
  return text;
}

RestoreBox RestoreResultBox(const RestoreResult& result) {
  switch (result.outcome) {
    case RestoreOutcome::Restored:
      return {
          "Die Spieldateien sind wieder wie vor der ersten \xC4nderung durch Rivalkit. / "
          "The game files are back as they were before Rivalkit first changed them.",
          "Rivalkit"};
    case RestoreOutcome::NotAGameFolder:
      return {std::string(kNotInGameFolder), kStartErrorCaption};
    case RestoreOutcome::NothingKept:
      return {RestoreProblemText(result, WindowLanguage::German) + " / " +
                  RestoreProblemText(result, WindowLanguage::English),
              kStartErrorCaption};
    case RestoreOutcome::CopyFolderTaken:
    case RestoreOutcome::Damaged:
      return {RestoreProblemText(result, WindowLanguage::German) + "\n\n" +
                  RestoreProblemText(result, WindowLanguage::English),
              kStartErrorCaption};
    case RestoreOutcome::Failed:
      break;
  }
  return {ErrorBoxText(result.error), kStartErrorCaption};
}

}  // namespace rivalkit::window
