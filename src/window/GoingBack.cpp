#include "window/GoingBack.h"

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

}  // namespace rivalkit::window
