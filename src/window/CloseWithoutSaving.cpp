#include "window/CloseWithoutSaving.h"

namespace rivalkit::window {

namespace {

std::string_view CauseText(WriteRefusal refusal, WindowLanguage language) {
  const bool german = language == WindowLanguage::German;
  switch (refusal) {
    case WriteRefusal::NoRight:
      return german ? "Windows erlaubt Rivalkit nicht, dort zu schreiben."
                    : "Windows does not allow Rivalkit to write there.";
    case WriteRefusal::ReadOnlyFile:
      return german ? "Die Datei ist schreibgesch\xFCtzt." : "The file is read-only.";
    case WriteRefusal::DiskFull:
      return german ? "Der Datentr\xE4ger ist voll." : "The disk is full.";
    case WriteRefusal::Unknown:
      break;
  }
  return {};
}

}  // namespace

std::string CloseWithoutSavingText(WriteRefusal refusal, WindowLanguage language) {
  std::string text(CauseText(refusal, language));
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
