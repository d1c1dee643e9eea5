#include "window/KeptCopiesTexts.h"

namespace rivalkit::window {

namespace {

std::string_view ProblemText(CopyProblem problem, bool german) {
  switch (problem) {
    case CopyProblem::Missing:
      return german ? "fehlt" : "is missing";
    case CopyProblem::NotAFile:
      return german ? "ist keine Datei" : "is no file";
    case CopyProblem::Unreadable:
      return german ? "l\xE4sst sich nicht lesen" : "cannot be read";
    case CopyProblem::Empty:
      return german ? "ist leer" : "is empty";
    case CopyProblem::Changed:
      return german ? "passt nicht zu ihrer Aufzeichnung (Gr\xF6\xDF"
                      "e oder Pr\xFC"
                      "fsumme)"
                    : "does not match its record (size or checksum)";
    case CopyProblem::NotAProfile:
      return german ? "enth\xE4lt keinen Abschnitt einer Spieldatei"
                    : "holds no section of a game file";
    case CopyProblem::Malformed:
      return german ? "ist keine Aufzeichnung von Rivalkit" : "is not a record Rivalkit wrote";
  }
  return {};
}

}  // namespace

std::string ShownCopyPath(std::string_view file) {
#ifdef _WIN32
  constexpr char kSeparator = '\\';
#else
  constexpr char kSeparator = '/';
#endif
  std::string path = std::string("AI") + kSeparator + "Before Rivalkit";
  if (!file.empty()) path += kSeparator + std::string(file);
  return path;
}

std::string CopyFolderTakenText(WindowLanguage language) {
  if (language == WindowLanguage::German) {
    return "Wo Rivalkit die Spieldateien aufbewahrt, in " + ShownCopyPath() +
           ", steht eine Datei oder etwas anderes als ein Ordner. Verschieben oder benennen "
           "Sie es um, dann kann Rivalkit die Spieldateien dort aufbewahren.";
  }
  return "Where Rivalkit keeps the game files, at " + ShownCopyPath() +
         ", there is a file or something else than a folder. Move it away or rename it, so "
         "that Rivalkit can keep the game files there.";
}

std::string DamagedSetText(std::string_view file, CopyProblem problem, WindowLanguage language) {
  const bool german = language == WindowLanguage::German;
  const std::string path = ShownCopyPath(file);
  if (german) {
    return "Die aufbewahrten Spieldateien sind nicht vollst\xE4ndig: " + path + " " +
           std::string(ProblemText(problem, true)) +
           ". Rivalkit setzt die Spieldateien nur aus einem vollst\xE4ndigen, gepr\xFC"
           "ften Satz zur\xFC"
           "ck; es wurde nichts ge\xE4ndert.";
  }
  return "The kept game files are not whole: " + path + " " +
         std::string(ProblemText(problem, false)) +
         ". Rivalkit puts the game files back only from a whole, checked set; nothing was "
         "changed.";
}

}  // namespace rivalkit::window
