#include "window/texts/AddedTexts.h"

#include <array>
#include <cstddef>
#include <vector>

namespace rivalkit::window {

namespace {

struct Translation {
  AddedText text;
  std::string_view german;
  std::string_view english;
};

// In the order of AddedText.
constexpr Translation kAddedTexts[] = {
    {AddedText::NoRightToWrite, "Sie haben nicht das Recht, dort zu schreiben.",
     "You have no right to write there."},
    {AddedText::WindowsDeniesWriting, "Windows erlaubt Rivalkit nicht, dort zu schreiben.",
     "Windows does not allow Rivalkit to write there."},
    {AddedText::ReadOnlyFile, "Die Datei ist schreibgesch\xFCtzt.", "The file is read-only."},
    {AddedText::ReadOnlyVolume,
     "Das Laufwerk, auf dem die Datei liegt, ist nur lesbar eingebunden.",
     "The drive the file is on is mounted read-only."},
    {AddedText::DiskFull, "Der Datentr\xE4ger ist voll.", "The disk is full."},
    {AddedText::HeldByAnotherProgram,
     "Ein anderes Programm h\xE4lt die Datei ge\xF6"
     "ffnet, vielleicht das Spiel: Schlie\xDF"
     "en Sie es.",
     "Another program holds the file open, perhaps the game: close it."},
    {AddedText::CloseWithoutSaving,
     "Ohne Speichern schlie\xDF"
     "en? Die \xC4nderungen gehen dann verloren.\n\n"
     "Nein: Das Fenster bleibt offen, beim n\xE4"
     "chsten Schlie\xDF"
     "en wird wieder gespeichert.",
     "Close without saving? The changes will then be lost.\n\n"
     "No: the window stays open, and the next close saves again."},
    {AddedText::CloseWithoutSavingCaption, "Fehler", "Error"},
    {AddedText::MenuValuesAtOpening,
     "Werte beim \xD6"
     "ffnen des Fensters",
     "Values as when the window opened"},
    {AddedText::MenuStandardValues, "Standardwerte des Spiels", "The game's standard values"},
    {AddedText::MenuKeptSet, "Spieldateien vor der ersten \xC4nderung durch Rivalkit\x85",
     "Game files as before Rivalkit's first change\x85"},
    {AddedText::MenuOpenGameFolder,
     "Spielordner \xF6"
     "ffnen:",
     "Open the game folder:"},
    {AddedText::MenuCopyValues, "Werte kopieren", "Copy values"},
    {AddedText::MenuPasteValues, "Werte einf\xFCgen", "Paste values"},
    {AddedText::MenuSaveValuesAs, "Werte speichern unter\x85", "Save values as\x85"},
    {AddedText::MenuOpenValues,
     "Werte \xF6"
     "ffnen\x85",
     "Open values\x85"},
    {AddedText::MenuOpenAnotherGameFolder,
     "Anderen Spielordner \xF6"
     "ffnen\x85",
     "Open another game folder\x85"},
    {AddedText::RestoreQuestion,
     "AIRacers.ini und racetune.ini werden auf den Stand vor der ersten \xC4nderung durch "
     "Rivalkit zur\xFC"
     "ckgesetzt. Fortfahren?",
     "AIRacers.ini and racetune.ini are put back as they were before Rivalkit first changed "
     "them. Go on?"},
    {AddedText::RestoreCaption,
     "Zur\xFC"
     "ck zu den Spieldateien",
     "Back to the game files"},
    {AddedText::RestoreNotAGameFolder,
     "In diesem Ordner sind weder die Spieldateien noch eine Kopie von ihnen.",
     "This folder holds neither the game files nor a copy of them."},
    {AddedText::RestoreNothingKept,
     "Es gibt keine Kopie der Spieldateien (%1): Rivalkit hat hier noch nichts ge\xE4ndert.",
     "No copy of the game files is kept (%1): Rivalkit has changed nothing here yet."},
    {AddedText::KeptSetPlaceTaken,
     "Wo Rivalkit die Spieldateien aufbewahrt, in %1, steht eine Datei oder etwas anderes als "
     "ein Ordner. Verschieben oder benennen Sie es um, dann kann Rivalkit die Spieldateien dort "
     "aufbewahren.",
     "Where Rivalkit keeps the game files, at %1, there is a file or something else than a "
     "folder. Move it away or rename it, so that Rivalkit can keep the game files there."},
    {AddedText::DamagedSet,
     "Die aufbewahrten Spieldateien sind nicht vollst\xE4ndig: %1 %2. Rivalkit setzt die "
     "Spieldateien nur aus einem vollst\xE4ndigen, gepr\xFC"
     "ften Satz zur\xFC"
     "ck; es wurde nichts ge\xE4ndert.",
     "The kept game files are not whole: %1 %2. Rivalkit puts the game files back only from a "
     "whole, checked set; nothing was changed."},
    {AddedText::CopyMissing, "fehlt", "is missing"},
    {AddedText::CopyNotAFile, "ist keine Datei", "is no file"},
    {AddedText::CopyUnreadable, "l\xE4sst sich nicht lesen", "cannot be read"},
    {AddedText::CopyEmpty, "ist leer", "is empty"},
    {AddedText::CopyChanged,
     "passt nicht zu ihrer Aufzeichnung (Gr\xF6\xDF"
     "e oder Pr\xFC"
     "fsumme)",
     "does not match its record (size or checksum)"},
    {AddedText::CopyNotAProfile, "enth\xE4lt keinen Abschnitt einer Spieldatei",
     "holds no section of a game file"},
    {AddedText::CopyMalformed, "ist keine Aufzeichnung von Rivalkit",
     "is not a record Rivalkit wrote"},
    {AddedText::CopyTooLarge,
     "ist gr\xF6\xDF"
     "er, als sie sein kann",
     "is larger than it can be"},
    {AddedText::CopyLink, "ist ein Verweis, dem Rivalkit dort nicht folgt",
     "is a link, which Rivalkit does not follow there"},
    {AddedText::ChooserTitle, "Spielordner w\xE4hlen", "Choose the game folder"},
    {AddedText::ChooserSeveralGames, "Need for Speed: Hot Pursuit 2 ist mehrmals installiert.",
     "Need for Speed: Hot Pursuit 2 is installed more than once."},
    {AddedText::ChooserOpen,
     "\xD6"
     "ffnen",
     "Open"},
    {AddedText::ChooserAnotherFolder, "Anderer Ordner\x85", "Another folder\x85"},
    {AddedText::FolderDialogTitle, "Spielordner von NfS HP2 w\xE4hlen",
     "Choose the game folder of NfS HP2"},
    {AddedText::FolderLacksOneFile, "In diesem Ordner fehlt %1.", "This folder lacks %1."},
    {AddedText::FolderLacksBothFiles,
     "In diesem Ordner fehlen AI/AIRacers.ini und AI/racetune.ini.",
     "This folder lacks AI/AIRacers.ini and AI/racetune.ini."},
    {AddedText::FolderHoldsBothQuestion,
     "Der Spielordner von NfS HP2 enth\xE4lt beide Dateien.\nEinen anderen Ordner w\xE4hlen?",
     "The game folder of NfS HP2 holds both files.\nChoose another folder?"},
#ifdef _WIN32
    {AddedText::NoGameFound,
     "Rivalkit hat das Spiel weder in der Liste der installierten Programme noch in den \xFC"
     "blichen Ordnern (Program Files\\EA GAMES, Games) gefunden. W\xE4hlen Sie nun den "
     "Spielordner, den mit AI\\AIRacers.ini und AI\\racetune.ini; in einem Ordner dar\xFC"
     "ber sucht Rivalkit selbst.",
     "Rivalkit found the game neither in the list of installed programs nor in the usual "
     "folders (Program Files\\EA GAMES, Games). Choose the game folder now, the one that holds "
     "AI\\AIRacers.ini and AI\\racetune.ini; in a folder above it, Rivalkit looks itself."},
#else
    {AddedText::NoGameFound,
     "Rivalkit hat das Spiel in den \xFC"
     "blichen Ordnern von Wine, Proton, Lutris, Heroic und Bottles nicht gefunden. W\xE4hlen "
     "Sie nun den Spielordner, den mit AI/AIRacers.ini und AI/racetune.ini; in einem Ordner "
     "dar\xFC"
     "ber sucht Rivalkit selbst.",
     "Rivalkit did not find the game in the usual folders of Wine, Proton, Lutris, Heroic and "
     "Bottles. Choose the game folder now, the one that holds AI/AIRacers.ini and "
     "AI/racetune.ini; in a folder above it, Rivalkit looks itself."},
#endif
    {AddedText::TuningCaption, "Werte", "Values"},
    {AddedText::TuningSaveTitle, "Werte speichern unter", "Save values as"},
    {AddedText::TuningOpenTitle,
     "Werte \xF6"
     "ffnen",
     "Open values"},
    {AddedText::TuningFileKind, "Rivalkit-Werte", "Rivalkit values"},
    {AddedText::TuningTooLarge,
     "Die Werte sind gr\xF6\xDF"
     "er als 64 KB; es wurde nichts ge\xE4ndert.",
     "The values are larger than 64 KB; nothing was changed."},
    {AddedText::TuningMalformed,
     "Zeile %1 hat nicht die Form \"Name = Wert\" in ASCII-Zeichen; es wurde nichts "
     "ge\xE4ndert.",
     "Line %1 is no \"name = value\" of plain ASCII; nothing was changed."},
    {AddedText::TuningNamedTwice, "Zeile %1 nennt %2 ein zweites Mal; es wurde nichts ge\xE4ndert.",
     "Line %1 gives %2 a second time; nothing was changed."},
    {AddedText::TuningUnknownAttitude,
     "Zeile %1: %2 nimmt eines von aggressive, angry, neutral, neutralneutral, timid; es wurde "
     "nichts ge\xE4ndert.",
     "Line %1: %2 takes one of aggressive, angry, neutral, neutralneutral, timid; nothing was "
     "changed."},
    {AddedText::TuningOutOfRange,
     "Zeile %1: %2 nimmt eine ganze Zahl von %3 bis %4; es wurde nichts ge\xE4ndert.",
     "Line %1: %2 takes a whole number from %3 to %4; nothing was changed."},
    {AddedText::TuningUnknownNames,
     "\xDC"
     "bergangen, was Rivalkit nicht kennt: %1",
     "Passed over what Rivalkit does not know: %1"},
    {AddedText::TuningNotAFile, "%1 ist keine Datei, aus der sich Werte lesen lassen.",
     "%1 is no file to read values from."},
    {AddedText::TuningUnreadable, "%1 l\xE4sst sich nicht lesen.", "%1 cannot be read."},
    {AddedText::TuningNotWritten,
     "Die Werte lie\xDF"
     "en sich nicht in %1 speichern.",
     "The values could not be saved in %1."},
    {AddedText::TuningWrittenToTheGame,
     "Die Werte sind in die Spieldateien geschrieben, die Spieldateien vorher aufbewahrt.",
     "The values are written into the game files, the game files kept first."},
    {AddedText::ClipboardHeld,
     "Ein anderes Programm h\xE4lt die Zwischenablage; die Werte sind nicht kopiert. "
     "Versuchen Sie es gleich noch einmal.",
     "Another program holds the clipboard, so the values are not copied. Try again in a "
     "moment."},
    {AddedText::CommandLineRefused,
     "Rivalkit.exe versteht \"%1\" nicht. \"Rivalkit.exe --help\" nennt, was es versteht.",
     "Rivalkit.exe does not understand \"%1\". \"Rivalkit.exe --help\" names what it "
     "understands."},
    {AddedText::GameFolderUnopened,
     "Der Ordner %1 l\xE4sst sich nicht \xF6"
     "ffnen: %2 Nennen Sie einen Ordner, der das Spiel enth\xE4lt.",
     "The folder %1 cannot be opened: %2 Name a folder that holds the game."},
    {AddedText::GameFileTooLarge,
     "%1 ist %2 gro\xDF, gr\xF6\xDF"
     "er, als eine Spieldatei sein kann (h\xF6"
     "chstens %3). Rivalkit liest und \xE4ndert sie nicht; legen Sie die Datei des Spiels wieder "
     "an ihren Platz.",
     "%1 is %2, larger than a game file can be (%3 at most). Rivalkit neither reads nor changes "
     "it; put the game's own file back in its place."},
    {AddedText::GameFileLinkRefused,
     "%1 ist ein Verweis auf %2. Rivalkit liest und schreibt eine Spieldatei nur \xFC"
     "ber einen Verweis auf eine Datei ihres eigenen Namens und \xE4ndert nichts; legen Sie die "
     "Datei des Spiels an die Stelle des Verweises.",
     "%1 is a link to %2. Rivalkit reads and writes a game file only through a link to a file of "
     "its own name, and changes nothing; put the game's own file in the link's place."},
    {AddedText::NotEnoughMemory,
     "Es ist nicht genug Arbeitsspeicher frei. Schlie\xDF"
     "en Sie andere Programme und versuchen Sie es noch einmal.",
     "There is not enough memory free. Close other programs and try again."},
    {AddedText::GameRunsAsAdministrator,
     "Das Spiel ist so eingestellt, dass es als Administrator startet (%1). Dann liest es die "
     "Dateien im Spielordner, nicht Ihre eigenen Kopien, die Rivalkit \xE4ndert. Nehmen Sie in "
     "den Eigenschaften des Spiels unter \"Kompatibilit\xE4t\" den Haken bei \"Programm als "
     "Administrator ausf\xFChren\" weg, oder starten Sie auch Rivalkit als Administrator.",
     "The game is set to run as administrator (%1). It then reads the files in the game folder, "
     "not your own copies, which Rivalkit changes. Untick \"Run this program as an "
     "administrator\" on the Compatibility page of the game's properties, or start Rivalkit as "
     "administrator too."},
    {AddedText::ElevatedBesideStoreCopies,
     "Rivalkit l\xE4uft als Administrator und \xE4ndert die Dateien im Spielordner. Ein normal "
     "gestartetes Spiel liest aber Ihre eigenen Kopien in %1. Starten Sie Rivalkit ohne "
     "Administratorrechte, oder starten Sie auch das Spiel als Administrator.",
     "Rivalkit runs as administrator and changes the files in the game folder. A game started "
     "normally reads your own copies in %1, though. Start Rivalkit without administrator "
     "rights, or start the game as administrator too."},
#ifdef _WIN32
    {AddedText::FolderNotOpened,
     "Der Explorer lie\xDF sich nicht \xF6"
     "ffnen. Der Spielordner ist %1; \xF6"
     "ffnen Sie ihn von Hand.",
     "Explorer could not be opened. The game folder is %1; open it by hand."},
#else
    {AddedText::FolderNotOpened,
     "Kein Dateimanager lie\xDF sich \xF6"
     "ffnen (es fehlt xdg-open aus dem Paket xdg-utils). Der Spielordner ist %1; \xF6"
     "ffnen Sie ihn von Hand.",
     "No file manager could be opened (xdg-open, of the package xdg-utils, is missing). The game "
     "folder is %1; open it by hand."},
#endif
#ifdef _WIN32
    {AddedText::NoRightToWriteIn,
     "Windows erlaubt Rivalkit nicht, in %1 zu schreiben. Geben Sie Ihrem Benutzerkonto dort "
     "Schreibrechte (Eigenschaften, Sicherheit), oder starten Sie Rivalkit als Administrator.",
     "Windows does not allow Rivalkit to write in %1. Give your account the right to write there "
     "(Properties, Security), or start Rivalkit as administrator."},
    {AddedText::NoRightToWriteInOwned,
     "Windows erlaubt Rivalkit nicht, in %1 zu schreiben; der Ordner geh\xF6rt %2. Geben Sie "
     "Ihrem Benutzerkonto dort Schreibrechte (Eigenschaften, Sicherheit), oder starten Sie "
     "Rivalkit als %2 oder als Administrator.",
     "Windows does not allow Rivalkit to write in %1; the folder belongs to %2. Give your "
     "account the right to write there (Properties, Security), or start Rivalkit as %2 or as "
     "administrator."},
    {AddedText::ReadOnlyFileAt,
     "Die Datei %1 ist schreibgesch\xFCtzt. Nehmen Sie in ihren Eigenschaften den Haken bei "
     "\"Schreibgesch\xFCtzt\" weg.",
     "The file %1 is read-only. Untick \"Read-only\" in its properties."},
#else
    {AddedText::NoRightToWriteIn,
     "Sie haben nicht das Recht, in %1 zu schreiben. Geben Sie Ihrem Benutzerkonto dort "
     "Schreibrechte.",
     "You have no right to write in %1. Give your account the right to write there."},
    {AddedText::NoRightToWriteInOwned,
     "Sie haben nicht das Recht, in %1 zu schreiben; der Ordner geh\xF6rt %2. Geben Sie Ihrem "
     "Benutzerkonto dort Schreibrechte, oder starten Sie Rivalkit als %2.",
     "You have no right to write in %1; the folder belongs to %2. Give your account the right "
     "to write there, or start Rivalkit as %2."},
    {AddedText::ReadOnlyFileAt,
     "Die Datei %1 ist schreibgesch\xFCtzt. Geben Sie ihr das Schreibrecht zur\xFC"
     "ck (chmod u+w).",
     "The file %1 is read-only. Give it back the right to write (chmod u+w)."},
#endif
    {AddedText::ReadOnlyVolumeAt,
     "Das Laufwerk, auf dem %1 liegt, ist nur lesbar eingebunden. Binden Sie es beschreibbar "
     "ein, oder legen Sie das Spiel auf ein beschreibbares Laufwerk.",
     "The drive that holds %1 is mounted read-only. Mount it for writing, or put the game on a "
     "drive that takes writes."},
    {AddedText::DiskFullAt,
     "Der Datentr\xE4ger, auf dem %1 liegt, ist voll. Schaffen Sie dort Platz.",
     "The disk that holds %1 is full. Make room on it."},
    {AddedText::HeldByAnotherProgramAt,
     "Ein anderes Programm h\xE4lt %1 ge\xF6"
     "ffnet, vielleicht das Spiel: Schlie\xDF"
     "en Sie es.",
     "Another program holds %1 open, perhaps the game: close it."},
    {AddedText::SaveTooLargeAt,
     "Gespeichert w\xE4re %1 gr\xF6\xDF"
     "er, als eine Spieldatei sein kann (h\xF6"
     "chstens %2), und Rivalkit hat nichts geschrieben. Legen Sie die Datei des Spiels wieder an "
     "ihren Platz.",
     "Saved, %1 would be larger than a game file can be (%2 at most), so Rivalkit wrote "
     "nothing. Put the game's own file back in its place."},
    {AddedText::KeptSetOfAnotherGame,
     "Die in %1 aufbewahrten Spieldateien geh\xF6ren zu dem Spiel in %2, nicht zu diesem; "
     "Rivalkit setzt aus ihnen nichts zur\xFC"
     "ck, und es wurde nichts ge\xE4ndert. \xD6"
     "ffnen Sie jenes Spiel, um dort zur\xFC"
     "ckzugehen.",
     "The game files kept in %1 belong to the game in %2, not to this one; Rivalkit puts "
     "nothing back from them, and nothing was changed. Open that game to go back there."},
    {AddedText::GameFileNoRightToRead,
     "%1 l\xE4sst sich nicht lesen: Ihr Konto hat nicht das Recht dazu. Rivalkit \xE4ndert "
     "nichts; geben Sie Ihrem Konto das Recht, die Datei zu lesen.",
     "%1 cannot be read: your account has no right to read it. Rivalkit changes nothing; give "
     "your account the right to read the file."},
    {AddedText::GameFileHeldOpen,
     "%1 l\xE4sst sich nicht lesen: Ein anderes Programm h\xE4lt die Datei ge\xF6"
     "ffnet, vielleicht das Spiel. Rivalkit \xE4ndert nichts; schlie\xDF"
     "en Sie das Spiel und starten Sie Rivalkit noch einmal.",
     "%1 cannot be read: another program holds it open, perhaps the game. Rivalkit changes "
     "nothing; close the game and start Rivalkit again."},
    {AddedText::GameFileReadFailed,
     "%1 l\xE4sst sich nicht lesen: Das System meldet einen Fehler beim Lesen. Rivalkit "
     "\xE4ndert nichts; pr\xFC"
     "fen Sie das Laufwerk, oder legen Sie die Datei des Spiels wieder an ihren Platz.",
     "%1 cannot be read: the system reports an error while reading it. Rivalkit changes "
     "nothing; check the drive, or put the game's own file back in its place."},
    {AddedText::CloseWithoutSavingUnchanged,
     "Trotzdem schlie\xDF"
     "en? Sie haben nichts ge\xE4ndert; die Spieldateien bleiben, wie sie sind.\n\n"
     "Nein: Das Fenster bleibt offen, beim n\xE4"
     "chsten Schlie\xDF"
     "en wird wieder gespeichert.",
     "Close anyway? You changed nothing; the game files stay as they are.\n\n"
     "No: the window stays open, and the next close saves again."},
    {AddedText::SetKeptInDataFolder,
     "Der Ordner AI des Spiels nimmt keine neue Datei auf. Deshalb hat Rivalkit die Dateien des "
     "Spiels, wie sie vor seiner ersten \xC4nderung waren, in %1 aufbewahrt: Das ist Ihr Weg "
     "zur\xFC"
     "ck; behalten Sie diesen Ordner, solange Sie ihn brauchen k\xF6nnten.",
     "The game's AI folder takes no new file, so Rivalkit kept the game's own files, as they "
     "were before its first change, in %1. That is your way back: keep that folder as long as "
     "you may need it."},
    {AddedText::NoRightToWriteInUnderWine,
     "Rivalkit darf in %1 nicht schreiben: Das Linux-System unter Wine erlaubt es Ihrem Konto "
     "nicht. Geben Sie Ihrem Linux-Konto dort Schreibrechte (chmod u+w).",
     "Rivalkit may not write in %1: the Linux system beneath Wine does not allow your account "
     "to. Give your Linux account the right to write there (chmod u+w)."},
    {AddedText::ButtonYes, "&Ja", "&Yes"},
    {AddedText::ButtonNo, "&Nein", "&No"},
    {AddedText::ButtonRetry, "&Wiederholen", "&Retry"},
    {AddedText::ButtonCancel, "Abbrechen", "Cancel"},
    {AddedText::ChooserOpenNow,
     "(jetzt ge\xF6"
     "ffnet)",
     "(open now)"},
    {AddedText::TuningSetsNothing,
     "Die Werte nennen nichts, was Rivalkit kennt; nichts wurde ge\xE4ndert.",
     "The tuning sets nothing Rivalkit knows; nothing was changed."},
    {AddedText::TuningAlreadyHeld,
     "Die Spieldateien enthalten diese Werte schon; nichts wurde geschrieben.",
     "The game files already hold these values; nothing was written."},
    {AddedText::TuningKeysNotWritten,
     "Nicht geschrieben, da aus einem Wert berechnet, der sich nicht lesen lie\xDF: %1. Setzen "
     "Sie ihn in den Werten mit, oder stellen Sie die Spieldatei wieder her.",
     "Not written, as computed from a value that did not load: %1. Set it in the tuning too, or "
     "mend the game file."},
    {AddedText::ChooserLastUsed, "(zuletzt benutzt)", "(used last)"},
    {AddedText::ChooserOneGame, "Rivalkit hat diesen Spielordner gefunden.",
     "Rivalkit found this game folder."},
    {AddedText::ControlledFolderAccessRefuses,
     "Der \xFC"
     "berwachte Ordnerzugriff von Windows sch\xFCtzt %1 und l\xE4sst Rivalkit dort nicht "
     "schreiben. Lassen Sie Rivalkit zu: Windows-Sicherheit, Viren- & Bedrohungsschutz, "
     "Ransomware-Schutz, \"App durch \xFC"
     "berwachten Ordnerzugriff zulassen\".",
     "Windows' Controlled folder access protects %1 and keeps Rivalkit from writing there. "
     "Allow Rivalkit: Windows Security, Virus & threat protection, Ransomware protection, "
     "\"Allow an app through Controlled folder access\"."},
    {AddedText::RunsAsAnotherAccount,
     "Rivalkit l\xE4uft als %1, der Desktop geh\xF6rt %2. Ein Spiel, das Sie starten, liest "
     "die Dateien von %2; Rivalkit \xE4ndert die von %1. Schlie\xDF"
     "en Sie Rivalkit und starten Sie es ohne \"Als anderer Benutzer\" oder ein fremdes "
     "Administratorkennwort.",
     "Rivalkit runs as %1, the desktop is %2's. A game you start reads %2's files; Rivalkit "
     "changes %1's. Close Rivalkit and start it without \"Run as different user\" or another "
     "account's administrator password."},
    {AddedText::StoreCopiesEdited,
     "Rivalkit \xE4ndert Ihre eigenen Kopien der Spieldateien in %1, die ein normal gestartetes "
     "Spiel liest. Die Dateien im Spielordner sind andere: Ein Spiel, das als Administrator "
     "startet (etwa \xFC"
     "ber eine Verkn\xFCpfung mit \"Als Administrator ausf\xFChren\"), liest diese und sieht "
     "Rivalkits \xC4nderungen nicht. Starten Sie das Spiel ohne Administratorrechte.",
     "Rivalkit changes your own copies of the game files in %1, which a game started normally "
     "reads. The files in the game folder are others: a game that starts as administrator "
     "(for example through a shortcut set to \"Run as administrator\") reads those and does "
     "not see Rivalkit's changes. Start the game without administrator rights."},
    {AddedText::GameFilesBack,
     "Die Spieldateien sind wieder wie vor der ersten \xC4nderung durch Rivalkit.",
     "The game files are back as they were before Rivalkit first changed them."},
};

constexpr bool InTheOrderOfTheTexts() {
  for (size_t i = 0; i < std::size(kAddedTexts); ++i) {
    if (static_cast<size_t>(kAddedTexts[i].text) != i) return false;
  }
  return static_cast<size_t>(AddedText::GameFilesBack) + 1 == std::size(kAddedTexts);
}
static_assert(InTheOrderOfTheTexts(), "every added text has its row, in the enum's order");

}  // namespace

std::string_view Said(AddedText text, WindowLanguage language) {
  const Translation& row = kAddedTexts[static_cast<size_t>(text)];
  return language == WindowLanguage::German ? row.german : row.english;
}

std::string Said(AddedText text, WindowLanguage language,
                 std::initializer_list<std::string_view> parts) {
  const std::string_view pattern = Said(text, language);
  const std::vector<std::string_view> filled(parts);
  std::string result;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    if (pattern[i] == '%' && next >= '1' && next <= '9' &&
        static_cast<size_t>(next - '1') < filled.size()) {
      result += filled[static_cast<size_t>(next - '1')];
      ++i;
    } else {
      result += pattern[i];
    }
  }
  return result;
}

}  // namespace rivalkit::window
