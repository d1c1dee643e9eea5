#include <filesystem>

#ifdef _WIN32
#include "platform/UnderWine.h"
#else
#include <unistd.h>

#include "support/PlayerAccount.h"
#endif

#include "WindowFixture.h"
#include "platform/SystemFile.h"
#include "platform/Windows1252.h"
#include "support/TestDisk.h"
#include "window/texts/KeptSetTexts.h"

using namespace rivalkit;
using namespace rivalkit::testing;
using rivalkit::window::Control;

namespace {

const std::string kNotInGameFolder =
    "message Fehler / Error: Kopieren Sie dieses Tool in Ihr NfS HP2 Verzeichnis / Please copy "
    "this tool into your NfS HP2 directory!";

struct FolderCheckCase {
  const char* name;
  bool aiRacers;
  bool racetune;
  std::vector<std::string> calls;
};

void PrintTo(const FolderCheckCase& row, std::ostream* out) {
  *out << row.name;
}

class GameFolderCheck : public ::testing::TestWithParam<FolderCheckCase> {};

// A failed check shows its box and asks to quit; nothing in the folder is created or
// changed, since the window then ends without a close.
TEST_P(GameFolderCheck, ShowsBoxAndQuitsOnlyWhenAFileIsMissing) {
  const FolderCheckCase& check = GetParam();
  ScratchFolder folder;
  if (check.aiRacers) WriteBytes("AI/AIRacers.ini", kGoodAiRacers);
  if (check.racetune) WriteBytes("AI/racetune.ini", kGoodRacetune);
  const auto before = FolderSnapshot();
  OpenWindow window;
  window.Show();
  EXPECT_EQ(window.view.calls, check.calls);
  EXPECT_EQ(FolderSnapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, GameFolderCheck,
    ::testing::Values(FolderCheckCase{"NoGameFiles", false, false, {kNotInGameFolder, "quit"}},
                      FolderCheckCase{"OnlyAIRacers", true, false, {kNotInGameFolder, "quit"}},
                      FolderCheckCase{"OnlyRacetune", false, true, {kNotInGameFolder, "quit"}},
                      FolderCheckCase{"BothPresent", true, true, {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Creation: the caption goes to the heading, the check runs, then loading, whose
// conversion error comes after the quit request and carries the box's final ".".
TEST(WindowCreation, HeadingThenCheckThenLoading) {
  ScratchFolder folder;
  WriteBytes("AI/racetune.ini", "[Advanced]\r\nRacer.OverallSpeedFactor=abc\r\n");
  OpenWindow window;
  EXPECT_EQ(window.view.calls,
            (std::vector<std::string>{kNotInGameFolder, "quit",
                                      ErrorBox("'abc' is not a valid integer value.")}));
  EXPECT_EQ(window.view.texts.at(Control::txtProgInfo), "Rivalkit 1.20");
  // Loading went on past the missing file and the bad value.
  EXPECT_EQ(window.behaviour.Position(Slider::Heli), 230);
  EXPECT_EQ(window.behaviour.Position(Slider::Racer), 70);
  EXPECT_EQ(window.behaviour.Position(Slider::Cop), 93);
}

// The heading copies whatever the window's caption is.
TEST(WindowCreation, HeadingCopiesTheWindowCaption) {
  ScratchFolder folder;
  WriteGameFiles(kGoodAiRacers, kGoodRacetune);
  RecordingView view;
  view.texts[Control::frmMain] = "Other caption";
  window::TfrmMain behaviour(view, view, WorkingFolder());
  behaviour.FormCreate();
  EXPECT_EQ(view.texts.at(Control::txtProgInfo), "Other caption");
}

TEST_F(WindowTest, LoadsIntoTheControls) {
  OpenWindow window;
  EXPECT_EQ(window.view.lists.at(Control::cbxRacer), "neutral");
  EXPECT_EQ(window.view.lists.at(Control::cbxPerp), "angry");
  EXPECT_EQ(window.view.lists.at(Control::cbxTraffic), "neutralneutral");
  EXPECT_EQ(window.view.positions.at(Control::trbTraffic), 35);
  EXPECT_EQ(window.view.positions.at(Control::trbRacer), 97);
  EXPECT_EQ(window.view.positions.at(Control::trbDiffBeginner), 17);
  EXPECT_EQ(window.view.positions.at(Control::trbDiffIntermediate), 7);
  EXPECT_TRUE(window.view.calls.empty());
}

struct CloseCase {
  const char* name;
  Slider slider;
  int32_t position;
  const char* path;
  const char* section;
  const char* key;
  const char* written;
};

void PrintTo(const CloseCase& row, std::ostream* out) {
  *out << row.name;
}

class CloseWrites : public WindowTest, public ::testing::WithParamInterface<CloseCase> {};

// Closing runs the saving pass: the window's values land in the game files.
TEST_P(CloseWrites, SavesTheControls) {
  const CloseCase& close = GetParam();
  OpenWindow window;
  window.Show();
  window.view.UserSets(window.behaviour, close.slider, close.position);
  window.view.UserSets(window.behaviour, AttitudeList::Traffic, "timid");
  EXPECT_TRUE(window.behaviour.FormClose());
  EXPECT_TRUE(window.view.calls.empty());
  EXPECT_EQ(ReadKey(close.path, close.section, close.key), close.written);
  EXPECT_EQ(ReadKey(".\\AI\\AIRacers.ini", "entity13", "attitude"), "timid");
}

INSTANTIATE_TEST_SUITE_P(
    Settings, CloseWrites,
    ::testing::Values(CloseCase{"RaceFactor", Slider::Racer, 105, ".\\AI\\racetune.ini", "Advanced",
                                "Racer.OverallSpeedFactor", "1.05"},
                      CloseCase{"CopBeginnerFollowsCopFactor", Slider::Cop, 93,
                                ".\\AI\\racetune.ini", "Beginner_CopMode",
                                "Racer.OverallSpeedFactor", "0.76"},
                      CloseCase{"Helicopter", Slider::Heli, 250, ".\\AI\\AIRacers.ini", "entity35",
                                "maxspeed", "250.0f"},
                      CloseCase{"TrafficSpeedClamped", Slider::Traffic, 900, ".\\AI\\AIRacers.ini",
                                "entity13", "speed", "200"},
                      CloseCase{"SpreadIntoBothKeys", Slider::SpreadFactor, 45,
                                ".\\AI\\racetune.ini", "Intermediate_CopMode",
                                "Racer.Glue.spread_behind", "0.45"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The window holds the game folder it opened as a value: whatever moves the working
// folder afterwards (a file dialog on Windows, another thread), the close saves that folder,
// keeps its files, and writes nothing where the working folder went.
TEST(WorkingFolderMoved, TheCloseSavesTheGameFolderOnly) {
  namespace fs = std::filesystem;
  ScratchFolder root;
  for (const char* game : {"mine", "other"}) {
    WriteBytes(root.Path() / game / "AI/AIRacers.ini", kGoodAiRacers);
    WriteBytes(root.Path() / game / "AI/racetune.ini", kGoodRacetune);
  }
  fs::current_path(root.Path() / "mine");
  OpenWindow window;
  window.Show();
  window.view.UserSets(window.behaviour, Slider::Racer, 105);
  fs::current_path(root.Path() / "other");
  const auto otherBefore = FolderSnapshot();

  EXPECT_EQ(window.behaviour.ContextMenu().back().folder, root.Path() / "mine");
  EXPECT_TRUE(window.behaviour.FormClose());
  EXPECT_TRUE(window.view.calls.empty());
  EXPECT_EQ(FolderSnapshot(), otherBefore);
  ProfileFile saved(root.Path() / "mine", ".\\AI\\racetune.ini");
  EXPECT_EQ(saved.ReadString("Advanced", "Racer.OverallSpeedFactor", ""), "1.05");
  EXPECT_EQ(ReadBytes(root.Path() / "mine/AI/Before Rivalkit/racetune.ini"), kGoodRacetune);
}

// A desktop with no file manager to start (xdg-open missing): the folder is named in a box,
// so that the player can open it by hand.
TEST_F(WindowTest, AGameFolderThatDoesNotOpenIsNamed) {
  OpenWindow window;
  window.Show();
  window.view.folderOpens = false;
  window.behaviour.ContextMenuChoice(window::MenuCommand::OpenGameFolder);
#ifdef _WIN32
  const std::string why =
      "Der Explorer lie\xDF sich nicht \xF6"
      "ffnen. ";
#else
  const std::string why =
      "Kein Dateimanager lie\xDF sich \xF6"
      "ffnen (es fehlt xdg-open aus dem Paket xdg-utils). ";
#endif
  EXPECT_EQ(window.view.calls,
            (std::vector<std::string>{"open folder " + folder_.Path().string(),
                                      "message Rivalkit for Need for Speed(TM) Hot Pursuit 2: " +
                                          why + "Der Spielordner ist " + PathText(folder_.Path()) +
                                          "; \xF6"
                                          "ffnen Sie ihn von Hand."}));
}

// A factor that does not convert leaves the race factor at its initial 70 in the window,
// as designed, but that is no value of the game's: copied values leave it out, and a pasted
// difference is not computed from it. Moved by hand, the design's saving holds.
TEST(ValuesThatDidNotLoad, StayOutOfTuningsAndWhatTheyCompute) {
  ScratchFolder folder;
  WriteBytes("AI/AIRacers.ini", kGoodAiRacers);
  WriteBytes("AI/racetune.ini",
             "[Beginner]\r\nRacer.OverallSpeedFactor=0.80\r\n"
             "[Advanced]\r\nRacer.OverallSpeedFactor=abc\r\n");
  {
    OpenWindow window;
    window.Show();
    EXPECT_EQ(window.behaviour.Position(Slider::Racer), 70);
    window.behaviour.ContextMenuChoice(window::MenuCommand::CopyValues);
    ASSERT_TRUE(window.view.clipboard);
    EXPECT_EQ(window.view.clipboard->find("\nrace_speed_factor = "), std::string::npos);
    EXPECT_EQ(window.view.clipboard->find("\nbeginner_difference = "), std::string::npos);
    EXPECT_NE(window.view.clipboard->find("# race_speed_factor is left out"), std::string::npos);
    window.view.clipboard = "beginner_difference = 10\n";
    window.behaviour.ContextMenuChoice(window::MenuCommand::PasteValues);
    EXPECT_TRUE(window.behaviour.FormClose());
    EXPECT_EQ(ReadKey(".\\AI\\racetune.ini", "Beginner", "Racer.OverallSpeedFactor"), "0.80");
  }
  OpenWindow window;
  window.Show();
  window.view.UserSets(window.behaviour, Slider::DiffBeginner, 10);
  EXPECT_TRUE(window.behaviour.FormClose());
  EXPECT_EQ(ReadKey(".\\AI\\racetune.ini", "Beginner", "Racer.OverallSpeedFactor"), "0.60");
}

// A game file too large to be one (sparse here, so it costs no disk) is named with its size
// and what to do, in the window's language; the window then ends without a close, so
// nothing is read into memory, kept or written.
TEST(GameFileTooLarge, NamedAndTheWindowEndsWithoutSaving) {
  namespace fs = std::filesystem;
  ScratchFolder folder;
  WriteGameFiles(kGoodAiRacers, kGoodRacetune);
  fs::resize_file("AI/AIRacers.ini", uintmax_t{300} << 20);
  OpenWindow window;
  EXPECT_EQ(window.view.calls,
            (std::vector<std::string>{
                ErrorBox(PathText(folder.Path() / "AI" / "AIRacers.ini") +
                         " ist 300 MB gro\xDF, gr\xF6\xDF"
                         "er, als eine Spieldatei sein kann (h\xF6"
                         "chstens 256 MB). Rivalkit liest und \xE4ndert sie nicht; legen Sie die "
                         "Datei des Spiels wieder an ihren Platz."),
                "quit"}));
  EXPECT_EQ(fs::file_size("AI/AIRacers.ini"), uintmax_t{300} << 20);
  EXPECT_EQ(ReadBytes("AI/racetune.ini"), kGoodRacetune);
  EXPECT_FALSE(fs::exists("AI/Before Rivalkit"));
}

// A game file linked to a file of another name (a folder handed to the player may link it to
// any file of theirs) is named with where it leads, and the window ends without a close:
// that file is neither read nor written, and nothing is kept.
TEST(GameFileLinkRefused, NamedAndTheWindowEndsWithoutSaving) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows makes links only with a privilege";
#endif
  namespace fs = std::filesystem;
  ScratchFolder folder;
  WriteGameFiles(kGoodAiRacers, kGoodRacetune);
  WriteBytes("home/.bashrc", "alias ll='ls -l'\n");
  fs::remove("AI/AIRacers.ini");
  fs::create_symlink(folder.Path() / "home/.bashrc", "AI/AIRacers.ini");
  OpenWindow window;
  EXPECT_EQ(window.view.calls,
            (std::vector<std::string>{
                ErrorBox((folder.Path() / "AI/AIRacers.ini").string() + " ist ein Verweis auf " +
                         (folder.Path() / "home/.bashrc").string() +
                         ". Rivalkit liest und schreibt eine Spieldatei nur \xFC"
                         "ber einen Verweis auf eine Datei ihres eigenen Namens und \xE4ndert "
                         "nichts; legen Sie die Datei des Spiels an die Stelle des Verweises."),
                "quit"}));
  EXPECT_EQ(ReadBytes("home/.bashrc"), "alias ll='ls -l'\n");
  EXPECT_FALSE(fs::exists("AI/Before Rivalkit"));
}

// A racetune.ini that cannot be written. AIRacers.ini is written, the error box names
// racetune.ini, then a box in the window's language names the cause and asks whether to
// close without saving. No keeps the window, and a close after the file is freed saves;
// Yes closes and writes nothing more.
struct WriteErrorCase {
  const char* name;
  bool folderInPlace;  // a folder where racetune.ini should be, else a read-only file
  bool english;
  bool closeWithoutSaving;
  std::string question;
};

void PrintTo(const WriteErrorCase& row, std::ostream* out) {
  *out << row.name;
}

class WriteError : public WindowTest, public ::testing::WithParamInterface<WriteErrorCase> {
 protected:
  // A text with "<file>" standing for racetune.ini's full path.
  std::string Placed(std::string text) const {
    const size_t at = text.find("<file>");
    if (at != std::string::npos) {
      text.replace(at, 6, PathText((folder_.Path() / "AI" / "racetune.ini").lexically_normal()));
    }
    return text;
  }
};

TEST_P(WriteError, ErrorBoxThenTheChoiceToCloseWithoutSaving) {
  namespace fs = std::filesystem;
  const WriteErrorCase& row = GetParam();
  const fs::perms writeBits =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  if (row.folderInPlace) {
    fs::rename("AI/racetune.ini", "racetune.ini");
    fs::create_directory("AI/racetune.ini");
  } else {
    fs::permissions("AI/racetune.ini", writeBits, fs::perm_options::remove);
  }
  WriteBytes("rivalkit.ini", ReadBytes(fs::path(RIVALKIT_SOURCE_DIR) / "resources/rivalkit.ini"));
  OpenWindow window;
  window.Show();
  if (row.english) window.behaviour.SpeedButton1Click(Control::SpeedButton2);
  window.view.UserSets(window.behaviour, Slider::Heli, 111);
  window.view.UserSets(window.behaviour, Slider::Racer, 101);
  window.view.answerYes = row.closeWithoutSaving;

  EXPECT_EQ(window.behaviour.FormClose(), row.closeWithoutSaving);
  EXPECT_EQ(window.view.calls,
            (std::vector<std::string>{FailedSaveBox(".\\AI\\racetune.ini"), Placed(row.question)}));
  EXPECT_EQ(ReadKey(".\\AI\\AIRacers.ini", "entity35", "maxspeed"), "111.0f");
  if (row.closeWithoutSaving) return;

  if (row.folderInPlace) {
    fs::remove("AI/racetune.ini");
    fs::rename("racetune.ini", "AI/racetune.ini");
  } else {
    EXPECT_EQ(ReadBytes("AI/racetune.ini"), std::string(kGoodRacetune));
    fs::permissions("AI/racetune.ini", fs::perms::owner_write, fs::perm_options::add);
  }
  window.view.calls.clear();
  EXPECT_TRUE(window.behaviour.FormClose());
  EXPECT_TRUE(window.view.calls.empty());
  EXPECT_EQ(ReadKey(".\\AI\\racetune.ini", "Advanced", "Racer.OverallSpeedFactor"), "1.01");
}

const std::string kGermanQuestion =
    "Ohne Speichern schlie\xDF"
    "en? Die \xC4nderungen gehen dann verloren.\n\nNein: Das Fenster bleibt offen, beim "
    "n\xE4"
    "chsten Schlie\xDF"
    "en wird wieder gespeichert.";
const std::string kEnglishQuestion =
    "Close without saving? The changes will then be lost.\n\nNo: the window stays open, and "
    "the next close saves again.";

// The cause names the file, and what to do about it on this system.
#ifdef _WIN32
const std::string kReadOnlyGerman =
    "Die Datei <file> ist schreibgesch\xFCtzt. Nehmen Sie in ihren Eigenschaften den Haken bei "
    "\"Schreibgesch\xFCtzt\" weg.";
const std::string kReadOnlyEnglish =
    "The file <file> is read-only. Untick \"Read-only\" in its properties.";
#else
const std::string kReadOnlyGerman =
    "Die Datei <file> ist schreibgesch\xFCtzt. Geben Sie ihr das Schreibrecht zur\xFC"
    "ck (chmod u+w).";
const std::string kReadOnlyEnglish =
    "The file <file> is read-only. Give it back the right to write (chmod u+w).";
#endif

INSTANTIATE_TEST_SUITE_P(
    Cases, WriteError,
    ::testing::Values(WriteErrorCase{"ReadOnlyStaysGerman", false, false, false,
                                     "ask Fehler: " + kReadOnlyGerman + "\n\n" + kGermanQuestion},
                      WriteErrorCase{"ReadOnlyClosesEnglish", false, true, true,
                                     "ask Error: " + kReadOnlyEnglish + "\n\n" + kEnglishQuestion},
                      WriteErrorCase{"FolderInPlaceNamesNoCause", true, false, false,
                                     "ask Fehler: " + kGermanQuestion},
                      WriteErrorCase{"FolderInPlaceClosesEnglish", true, true, true,
                                     "ask Error: " + kEnglishQuestion}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Where the file is known, the cause names it (its folder, for a right to write there, with
// the folder's owner) and one thing the player can do.
TEST(CloseWithoutSaving, NamesWhereAndWhatToDo) {
  using window::WindowLanguage;
  using window::WriteRefusalText;
  ScratchFolder folder;
  const std::filesystem::path file = folder.Path() / "AI" / "racetune.ini";
  WriteBytes(file, "");
  const std::string at = PathText(file);
  const std::string in = PathText(file.parent_path());
  // A folder of the account Rivalkit runs as: never "start Rivalkit as" that account.
  const std::string own = WriteRefusalText(WriteRefusal::NoRight, WindowLanguage::English, file);
  EXPECT_NE(own.find(" in " + in), std::string::npos) << own;
  EXPECT_EQ(own.find("belongs to"), std::string::npos) << own;
  EXPECT_EQ(own.find("start Rivalkit as " + OwnerNameOf(file.parent_path())), std::string::npos)
      << own;
#ifdef _WIN32
  // Under Wine the Linux side decides: no Security page, no administrator.
  if (UnderWine()) {
    EXPECT_EQ(own.find("Security"), std::string::npos) << own;
    EXPECT_EQ(own.find("administrator"), std::string::npos) << own;
  }
#else
  // A folder of another account names that account.
  if (rivalkit::testing::RunsAsRoot()) {
    ASSERT_EQ(::chown(file.parent_path().c_str(), rivalkit::testing::kPlayerUser,
                      rivalkit::testing::kPlayerGroup),
              0);
    const std::string owner = OwnerNameOf(file.parent_path());
    EXPECT_NE(WriteRefusalText(WriteRefusal::NoRight, WindowLanguage::English, file)
                  .find(" in " + in + "; the folder belongs to " + owner +
                        ". Give your account the right to write there, or start Rivalkit as " +
                        owner + "."),
              std::string::npos);
    EXPECT_NE(WriteRefusalText(WriteRefusal::NoRight, WindowLanguage::German, file)
                  .find(" in " + in + " zu schreiben; der Ordner geh\xF6rt " + owner + "."),
              std::string::npos);
  }
#endif
  EXPECT_EQ(WriteRefusalText(WriteRefusal::DiskFull, WindowLanguage::English, file),
            "The disk that holds " + at + " is full. Make room on it.");
  EXPECT_EQ(WriteRefusalText(WriteRefusal::HeldByAnotherProgram, WindowLanguage::German, file),
            "Ein anderes Programm h\xE4lt " + at +
                " ge\xF6"
                "ffnet, vielleicht das Spiel: Schlie\xDF"
                "en Sie es.");
  EXPECT_EQ(WriteRefusalText(WriteRefusal::ReadOnlyVolume, WindowLanguage::English, file),
            "The drive that holds " + at +
                " is mounted read-only. Mount it for writing, or put the game on a drive that "
                "takes writes.");
  EXPECT_EQ(WriteRefusalText(WriteRefusal::TooLarge, WindowLanguage::English, file),
            "Saved, " + at +
                " would be larger than a game file can be (256 MB at most), so Rivalkit wrote "
                "nothing. Put the game's own file back in its place.");
  EXPECT_EQ(WriteRefusalText(WriteRefusal::Unknown, WindowLanguage::English, file), "");
}

// Without a change of the player's the question speaks of none, in either language.
TEST(CloseWithoutSaving, SpeaksOfChangesOnlyWhenThePlayerMadeSome) {
  using window::CloseWithoutSavingText;
  using window::WindowLanguage;
  EXPECT_EQ(CloseWithoutSavingText(WriteRefusal::DiskFull, WindowLanguage::English, {}, false),
            "The disk is full.\n\nClose anyway? You changed nothing; the game files stay as they "
            "are.\n\nNo: the window stays open, and the next close saves again.");
  const std::string german =
      CloseWithoutSavingText(WriteRefusal::Unknown, WindowLanguage::German, {}, false);
  EXPECT_EQ(german.find("\xC4nderungen"), std::string::npos) << german;
  EXPECT_EQ(german.rfind("Trotzdem schlie\xDF"
                         "en? Sie haben nichts ge\xE4ndert",
                         0),
            0u)
      << german;
  EXPECT_NE(
      CloseWithoutSavingText(WriteRefusal::Unknown, WindowLanguage::German).find("\xC4nderungen"),
      std::string::npos);
}

#ifdef _WIN32
// Windows' Controlled folder access (on by default for Documents and Desktop) refuses the
// writes of programs it does not know, whatever the rights say: the refusal names the
// feature and the way to allow Rivalkit, not the Security page. Wine has no such guard; the
// system's rule stands in.
TEST(CloseWithoutSaving, NamesControlledFolderAccess) {
  using window::WindowLanguage;
  using window::WriteRefusalText;
  const std::filesystem::path file = "C:\\Users\\jo\\Documents\\NFS\\AI\\racetune.ini";
  rivalkit::testing::TestDisk().controlledFolders = [](const std::filesystem::path& folder) {
    return folder.native().find(L"Documents") != std::wstring::npos;
  };
  const std::string english =
      WriteRefusalText(WriteRefusal::NoRight, WindowLanguage::English, file);
  const std::string german = WriteRefusalText(WriteRefusal::NoRight, WindowLanguage::German, file);
  rivalkit::testing::TestDisk().controlledFolders = nullptr;
  EXPECT_EQ(english,
            "Windows' Controlled folder access protects C:\\Users\\jo\\Documents\\NFS\\AI and "
            "keeps Rivalkit from writing there. Allow Rivalkit: Windows Security, Virus & threat "
            "protection, Ransomware protection, \"Allow an app through Controlled folder "
            "access\".");
  EXPECT_NE(german.find("Ransomware-Schutz"), std::string::npos) << german;
  EXPECT_EQ(WriteRefusalText(WriteRefusal::NoRight, WindowLanguage::English, file)
                .find("Controlled folder access"),
            std::string::npos);
}
#endif

// The causes the system can tell, in both languages; the Linux program never speaks of
// Windows.
TEST(CloseWithoutSaving, NamesTheCause) {
  using window::CloseWithoutSavingText;
  using window::WindowLanguage;
  const std::vector<std::tuple<WriteRefusal, WindowLanguage, std::string>> rows = {
#ifdef _WIN32
      {WriteRefusal::NoRight, WindowLanguage::German,
       "Windows erlaubt Rivalkit nicht, dort zu schreiben.\n\n"},
      {WriteRefusal::NoRight, WindowLanguage::English,
       "Windows does not allow Rivalkit to write there.\n\n"},
#else
      {WriteRefusal::NoRight, WindowLanguage::German,
       "Sie haben nicht das Recht, dort zu schreiben.\n\n"},
      {WriteRefusal::NoRight, WindowLanguage::English, "You have no right to write there.\n\n"},
#endif
      {WriteRefusal::ReadOnlyVolume, WindowLanguage::German,
       "Das Laufwerk, auf dem die Datei liegt, ist nur lesbar eingebunden.\n\n"},
      {WriteRefusal::ReadOnlyVolume, WindowLanguage::English,
       "The drive the file is on is mounted read-only.\n\n"},
      {WriteRefusal::HeldByAnotherProgram, WindowLanguage::English,
       "Another program holds the file open, perhaps the game: close it.\n\n"},
      {WriteRefusal::DiskFull, WindowLanguage::German, "Der Datentr\xE4ger ist voll.\n\n"},
      {WriteRefusal::DiskFull, WindowLanguage::English, "The disk is full.\n\n"},
      {WriteRefusal::Unknown, WindowLanguage::English, ""},
  };
  for (const auto& [refusal, language, cause] : rows) {
    const std::string question =
        language == WindowLanguage::German ? kGermanQuestion : kEnglishQuestion;
    EXPECT_EQ(CloseWithoutSavingText(refusal, language), cause + question);
#ifndef _WIN32
    EXPECT_EQ(CloseWithoutSavingText(refusal, language).find("Windows"), std::string::npos);
#endif
  }
}

// Something else where the kept copies go: the save's second box says where, and what
// to do, in the window's language.
TEST_F(WindowTest, AFileWhereTheCopiesGoIsNamedWithWhatToDo) {
  WriteBytes("AI/Before Rivalkit", "not a folder");
  OpenWindow window;
  window.Show();
  window.view.UserSets(window.behaviour, Slider::Heli, 111);
  window.view.answerYes = false;
  EXPECT_FALSE(window.behaviour.FormClose());
  // In full, so that the player sees which game.
  const std::string where = PathText(WorkingFolder() / "AI" / "Before Rivalkit");
  EXPECT_EQ(window.view.calls,
            (std::vector<std::string>{
                FailedSaveBox(".\\AI\\Before Rivalkit\\AIRacers.ini"),
                "ask Fehler: Wo Rivalkit die Spieldateien aufbewahrt, in " + where +
                    ", steht eine Datei oder etwas anderes als ein Ordner. Verschieben oder "
                    "benennen Sie es um, dann kann Rivalkit die Spieldateien dort "
                    "aufbewahren.\n\n" +
                    kGermanQuestion}));
  EXPECT_EQ(ReadBytes("AI/AIRacers.ini"), kGoodAiRacers);
}

// Before the window is shown, a group that loading did not change keeps its built-in
// captions; showing builds the factor captions, the first activation the speeds, and
// a later activation nothing.
TEST(WindowShow, ShowBuildsFactorsFirstActivationSpeeds) {
  ScratchFolder folder;
  WriteGameFiles(kInitialAiRacers, kInitialRacetune);
  OpenWindow window;
  EXPECT_EQ(window.Caption(Slider::Traffic), "Geschwindigkeit des Gegenverkehrs");
  EXPECT_EQ(window.Caption(Slider::Racer), "Geschwindigkeitsfaktor f\xFCr normale Rennen ");
  EXPECT_EQ(window.Caption(Slider::LapFactor), "Lap Faktor");

  window.behaviour.FormShow();
  EXPECT_EQ(window.Caption(Slider::Racer), "Geschwindigkeitsfaktor f\xFCr normale Rennen :  70");
  EXPECT_EQ(window.Caption(Slider::LapFactor), "Close Lap Factor :  70");
  EXPECT_EQ(window.Caption(Slider::Traffic), "Geschwindigkeit des Gegenverkehrs");

  window.behaviour.FormActivate();
  EXPECT_EQ(window.Caption(Slider::Traffic), "Geschwindigkeit des Gegenverkehrs  10 mp/h");
  EXPECT_EQ(window.Caption(Slider::Heli),
            "Maximalgeschwindigkeit des Polizeihubschraubers  50 mp/h");

  window.view.texts[Control::lblTraffic] = "marker";
  window.behaviour.FormActivate();
  EXPECT_EQ(window.Caption(Slider::Traffic), "marker");
}

// A stored value that does not convert stays in the file through an unchanged close,
// and the keys computed from it too; the others are written.
TEST(WindowClose, KeepsWhatDidNotConvertUntilChanged) {
  ScratchFolder folder;
  WriteGameFiles("[entity35]\r\nmaxspeed=230\r\n[entity13]\r\nspeed=35\r\n",
                 "[Advanced]\r\nRacer.OverallSpeedFactor=0.97 ; normal\r\n"
                 "[Beginner]\r\nRacer.OverallSpeedFactor=0.80\r\n"
                 "[Intermediate]\r\nRacer.OverallSpeedFactor=0.90\r\n");
  {
    OpenWindow window;
    window.Show();
    EXPECT_TRUE(window.behaviour.FormClose());
  }
  EXPECT_EQ(ReadKey(".\\AI\\AIRacers.ini", "entity35", "maxspeed"), "230");
  EXPECT_EQ(ReadKey(".\\AI\\racetune.ini", "Advanced", "Racer.OverallSpeedFactor"),
            "0.97 ; normal");
  EXPECT_EQ(ReadKey(".\\AI\\racetune.ini", "Beginner", "Racer.OverallSpeedFactor"), "0.80");
  EXPECT_EQ(ReadKey(".\\AI\\racetune.ini", "Intermediate", "Racer.OverallSpeedFactor"), "0.90");
  EXPECT_EQ(ReadKey(".\\AI\\AIRacers.ini", "entity13", "speed"), "35");

  // Once the player moves the helicopter's slider, its key is written.
  OpenWindow again;
  again.Show();
  again.view.UserMoves(again.behaviour, Control::trbHeli, 120);
  EXPECT_TRUE(again.behaviour.FormClose());
  EXPECT_EQ(ReadKey(".\\AI\\AIRacers.ini", "entity35", "maxspeed"), "120.0f");
  EXPECT_EQ(ReadKey(".\\AI\\racetune.ini", "Beginner", "Racer.OverallSpeedFactor"), "0.80");
}

}  // namespace

namespace rivalkit::testing {
namespace {

// An attitude that is no attitude word shows as the list's initial text. Closing says
// nothing about a list the player did not set and leaves its text in the file; once the
// player sets it to something that is no word either, the box tells so.
TEST_F(WindowTest, OnlyAListThePlayerSetIsChecked) {
  WriteGameFiles(
      "[entity2]\r\nattitude=zz\r\n[entity9]\r\nattitude=angry\r\n"
      "[entity13]\r\nattitude=neutralneutral\r\nspeed=35\r\n"
      "[entity35]\r\nmaxspeed=230.0f\r\n",
      kGoodRacetune);
  auto racersAsBefore = [] {
    ProfileFile file{WorkingFolder(), ".\\AI\\AIRacers.ini"};
    return file.Find("entity2", "attitude") == "zz" && !file.Find("entity3", "attitude");
  };
  {
    OpenWindow window;
    window.Show();
    EXPECT_EQ(window.view.lists.at(window::Control::cbxRacer), "cbxRacer");
    EXPECT_TRUE(window.behaviour.FormClose());
    EXPECT_TRUE(window.view.calls.empty());
    EXPECT_TRUE(racersAsBefore());
  }
  OpenWindow window;
  window.Show();
  window.view.UserSets(window.behaviour, AttitudeList::Racer, "Timid");
  EXPECT_TRUE(window.behaviour.FormClose());
  EXPECT_EQ(window.view.calls,
            (std::vector<std::string>{
                "message Fehler: Gegnerverhalten konnte nicht ge\xE4ndert werden!"}));
  EXPECT_TRUE(racersAsBefore());
}

}  // namespace
}  // namespace rivalkit::testing
