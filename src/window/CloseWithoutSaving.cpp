#include "window/CloseWithoutSaving.h"

#include "window/KeptCopiesTexts.h"

namespace rivalkit::window {

std::string WriteRefusalText(WriteRefusal refusal, WindowLanguage language) {
  const bool german = language == WindowLanguage::German;
  switch (refusal) {
    case WriteRefusal::NoRight:
#ifdef _WIN32
      return german ? "Windows erlaubt Rivalkit nicht, dort zu schreiben."
                    : "Windows does not allow Rivalkit to write there.";
#else
      return german ? "Sie haben nicht das Recht, dort zu schreiben."
                    : "You have no right to write there.";
#endif
    case WriteRefusal::ReadOnlyFile:
      return german ? "Die Datei ist schreibgesch\xFCtzt." : "The file is read-only.";
    case WriteRefusal::ReadOnlyVolume:
      return german ? "Das Laufwerk, auf dem die Datei liegt, ist nur lesbar eingebunden."
                    : "The drive the file is on is mounted read-only.";
    case WriteRefusal::DiskFull:
      return german ? "Der Datentr\xE4ger ist voll." : "The disk is full.";
    case WriteRefusal::HeldByAnotherProgram:
      return german ? "Ein anderes Programm h\xE4lt die Datei ge\xF6"
                      "ffnet, vielleicht das Spiel: Schlie\xDF"
                      "en Sie es."
                    : "Another program holds the file open, perhaps the game: close it.";
    case WriteRefusal::CopyFolderTaken:
      return CopyFolderTakenText(language);
    case WriteRefusal::Unknown:
      break;
  }
  return {};
}

std::string CloseWithoutSavingText(WriteRefusal refusal, WindowLanguage language) {
  std::string text = WriteRefusalText(refusal, language);
  if (!text.empty()) text += "\n\n";
  if (language == WindowLanguage::German) {
    text +=
        "Ohne Speichern schlie\xDF"
        "en? Die \xC4nderungen gehen dann verloren.\n\n"
        "Nein: Das Fenster bleibt offen, beim n\xE4"
        "chsten Schlie\xDF"
        "en wird wieder gespeichert.";
  } else {
    text +=
        "Close without saving? The changes will then be lost.\n\n"
        "No: the window stays open, and the next close saves again.";
  }
  return text;
}

std::string_view CloseWithoutSavingCaption(WindowLanguage language) {
  return language == WindowLanguage::German ? "Fehler" : "Error";
}

}  // namespace rivalkit::window
