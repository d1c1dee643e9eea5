#include "window/GoingBack.h"

#include "window/ErrorBoxText.h"
#include "window/WindowTexts.h"

namespace rivalkit::window {

std::string_view GoingBackText(GoingBack command, WindowLanguage language) {
  const bool german = language == WindowLanguage::German;
  switch (command) {
    case GoingBack::ValuesAtOpening:
      return german ? "Werte beim \xD6"
                      "ffnen des Fensters"
                    : "Values as when the window opened";
    case GoingBack::StandardValues:
      return german ? "Standardwerte des Spiels" : "The game's standard values";
    case GoingBack::GameOriginals:
      return german ? "Spieldateien vor der ersten \xC4nderung durch Rivalkit..."
                    : "Game files as before Rivalkit's first change...";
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
      return {
          "Es gibt keine Kopie der Spieldateien (AI\\Before Rivalkit): Rivalkit hat hier "
          "noch nichts ge\xE4ndert. / No copy of the game files is kept (AI\\Before "
          "Rivalkit): Rivalkit has changed nothing here yet.",
          kStartErrorCaption};
    case RestoreOutcome::Failed:
      break;
  }
  return {ErrorBoxText(result.error), kStartErrorCaption};
}

}  // namespace rivalkit::window
