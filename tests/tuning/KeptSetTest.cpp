// The game's own files are kept once, as a checked set, before the first save that
// changes one, and put back on request from that set only.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/GameFileWriter.h"
#include "platform/ProfileFile.h"
#include "platform/ReplaceFile.h"
#include "platform/SaveTempName.h"
#include "platform/Sha256.h"
#include "support/FileAge.h"
#include "support/GameFolder.h"
#include "support/GrownFile.h"
#include "support/RecordingNotices.h"
#include "support/RemovedAtEnd.h"
#include "tuning/KeptSet.h"
#include "tuning/SettingValues.h"
#include "tuning/TuningPasses.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/UnderWine.h"
#include "support/VirtualStoreFolder.h"
#else
#include <dlfcn.h>

#include "support/PlayerHome.h"
#endif

namespace rivalkit {
namespace {

namespace fs = std::filesystem;
using testing::GameFolder;
using testing::ReadBytes;
using testing::RecordingNotices;
using testing::WriteBytes;

const char kAiRacers[] = "[entity2]\r\nattitude = neutral\r\n[entity35]\r\nmaxspeed=230.0f\r\n";
const char kRacetune[] = "[Advanced]\r\nRacer.OverallSpeedFactor=0.97\r\n";
const fs::path kKept = "AI/Before Rivalkit";
const fs::path kKeptAiRacers = kKept / "AIRacers.ini";
const fs::path kKeptRacetune = kKept / "racetune.ini";
const fs::path kRecord = kKept / "Rivalkit-copies.txt";

// A save of the window where the player set the helicopter's speed, by default to the
// speed it showed.
void SaveHelicopter(std::optional<int32_t> speed = std::nullopt) {
  SettingValues settings;
  RecordingNotices notices;
  LoadSettings(WorkingFolder(), settings, notices);
  settings.SetPosition(Slider::Heli, speed.value_or(settings.Position(Slider::Heli)));
  PlayerChoices choices = PlayerChoices::None();
  choices.Set(Slider::Heli);
  SaveSettings(WorkingFolder(), settings, notices, choices);
}

std::string RecordOf(const std::string& aiRacers, const std::string& racetune) {
  return "Rivalkit kept copies 1\n" + std::to_string(aiRacers.size()) + " " + Sha256Hex(aiRacers) +
         " AIRacers.ini\n" + std::to_string(racetune.size()) + " " + Sha256Hex(racetune) +
         " racetune.ini\n";
}

TEST(KeptSetTest, KeptOnceAsACheckedSetAndNeverOverwritten) {
  testing::ScratchFolder folder;
  GameFolder::CopyExample(RIVALKIT_EXAMPLES_DIR "/demo-game");
  const std::string aiRacers = ReadBytes(testing::kAiRacersFile);
  const std::string racetune = ReadBytes(testing::kRacetuneFile);
  SaveHelicopter();  // every key there already means its value: nothing changes
  EXPECT_FALSE(fs::exists(kKept));
  EXPECT_FALSE(KeptSetStands(WorkingFolder()));

  SaveHelicopter(180);
  EXPECT_EQ(CheckKeptSet(WorkingFolder()).state, KeptSet::State::Checked);
  EXPECT_EQ(testing::FolderEntries(kKept),
            (std::vector<std::string>{"AIRacers.ini", "Rivalkit-copies.txt", "racetune.ini"}));
  EXPECT_EQ(ReadBytes(kKeptAiRacers), aiRacers);
  EXPECT_EQ(ReadBytes(kKeptRacetune), racetune);
  EXPECT_EQ(ReadBytes(kRecord), RecordOf(aiRacers, racetune));
  EXPECT_NE(ReadBytes(testing::kAiRacersFile), aiRacers);
  // Nothing but the game files and the set in the AI folder.
  EXPECT_EQ(testing::FolderEntries("AI"),
            (std::vector<std::string>{"AIRacers.ini", "Before Rivalkit", "racetune.ini"}));

  SaveHelicopter(120);
  EXPECT_EQ(ReadBytes(kKeptAiRacers), aiRacers);
  EXPECT_EQ(ReadBytes(kRecord), RecordOf(aiRacers, racetune));
}

// Something else in the folder's place stops the save before any game file is
// replaced, with the copy's path in the error and the cause to tell the player.
TEST(KeptSetTest, AFileInTheFoldersPlaceRefusesTheSave) {
  GameFolder folder(kAiRacers, kRacetune);
  WriteBytes(kKept, "a file where the folder belongs");
  try {
    SaveHelicopter(180);
    ADD_FAILURE() << "saved without a kept copy";
  } catch (const ProfileWriteError& error) {
    EXPECT_STREQ(error.what(), "Unable to write to .\\AI\\Before Rivalkit\\AIRacers.ini");
    EXPECT_EQ(error.Refusal(), WriteRefusal::KeptSetPlaceTaken);
  }
  EXPECT_EQ(folder.AiRacers(), kAiRacers);
  EXPECT_EQ(folder.Racetune(), kRacetune);
  EXPECT_EQ(RestoreGameFiles(WorkingFolder()).outcome, RestoreOutcome::KeptSetPlaceTaken);
}

TEST(KeptSetTest, RestorePutsBackWhatWasKeptAndTheSetStays) {
  GameFolder folder(kAiRacers, kRacetune);
  EXPECT_EQ(RestoreGameFiles(WorkingFolder()).outcome, RestoreOutcome::NothingKept);
  EXPECT_EQ(folder.AiRacers(), kAiRacers);

  SaveHelicopter(180);
  const std::string changed = folder.AiRacers();
  EXPECT_EQ(RestoreGameFiles(WorkingFolder()).outcome, RestoreOutcome::Restored);
  EXPECT_EQ(folder.AiRacers(), kAiRacers);
  EXPECT_EQ(folder.Racetune(), kRacetune);
  SaveHelicopter(180);
  EXPECT_EQ(folder.AiRacers(), changed);
  EXPECT_EQ(RestoreGameFiles(WorkingFolder()).outcome, RestoreOutcome::Restored);
  EXPECT_EQ(folder.AiRacers(), kAiRacers);
}

// A game file grown past what Rivalkit reads is replaced from the set unread; the other
// file goes back first, so that a failure still leaves both as they were.
TEST(KeptSetTest, RestoreReplacesAGameFileTooLargeToRead) {
  GameFolder folder(kAiRacers, kRacetune);
  SaveHelicopter(180);
  ASSERT_EQ(CheckKeptSet(WorkingFolder()).state, KeptSet::State::Checked);
  WriteBytes(testing::kRacetuneFile, "[Advanced]\r\nRacer.OverallSpeedFactor=0.50\r\n");
  fs::resize_file(testing::kAiRacersFile, kMaxGameFileBytes + 1);
  EXPECT_EQ(RestoreGameFiles(WorkingFolder()).outcome, RestoreOutcome::Restored);
  EXPECT_EQ(folder.AiRacers(), kAiRacers);
  EXPECT_EQ(folder.Racetune(), kRacetune);
}

// A save that would make a game file larger than anything reads again is refused before
// a byte is written, naming why.
TEST(KeptSetTest, ASaveIsRefusedBeforeAGameFileGrowsTooLarge) {
  GameFolder folder(kAiRacers, kRacetune);
  const std::string half(kMaxGameFileBytes / 2, ';');
  const std::string_view pieces[] = {half, half, "x"};
  GameFileWriter writer(WorkingFolder(), ".\\AI\\AIRacers.ini");
  try {
    writer.Replace(pieces);
    ADD_FAILURE() << "wrote a file too large to read";
  } catch (const ProfileWriteError& error) {
    EXPECT_STREQ(error.what(), "Unable to write to .\\AI\\AIRacers.ini");
    EXPECT_EQ(error.Refusal(), WriteRefusal::TooLarge);
  }
  EXPECT_EQ(folder.AiRacers(), kAiRacers);
  EXPECT_EQ(testing::FolderEntries("AI"),
            (std::vector<std::string>{"AIRacers.ini", "racetune.ini"}));
}

// A set is never completed or made anew from files Rivalkit may have changed.
TEST(KeptSetTest, AnIncompleteSetIsNeverCompleted) {
  GameFolder folder(kAiRacers, kRacetune);
  SaveHelicopter(180);
  fs::remove(kKeptRacetune);
  SaveHelicopter(150);
  EXPECT_FALSE(fs::exists(kKeptRacetune));
  EXPECT_EQ(CheckKeptSet(WorkingFolder()).state, KeptSet::State::Damaged);
  fs::remove(kRecord);
  SaveHelicopter(140);
  EXPECT_FALSE(fs::exists(kKeptRacetune));
  EXPECT_FALSE(fs::exists(kRecord));
}

// A set of an earlier version, two whole copies without a record, is trusted and gets
// its record; an empty folder such a version left when killed holds no set.
TEST(KeptSetTest, SetsOfEarlierVersions) {
  GameFolder folder(kAiRacers, kRacetune);
  WriteBytes(kKeptAiRacers, kAiRacers);
  WriteBytes(kKeptRacetune, kRacetune);
  EXPECT_EQ(CheckKeptSet(WorkingFolder()).state, KeptSet::State::Unrecorded);
  SaveHelicopter(180);
  EXPECT_EQ(ReadBytes(kRecord), RecordOf(kAiRacers, kRacetune));
  EXPECT_EQ(CheckKeptSet(WorkingFolder()).state, KeptSet::State::Checked);

  fs::remove_all(kKept);
  fs::create_directory(kKept);
  const std::string racetune = folder.Racetune();
  SaveHelicopter(170);
  EXPECT_EQ(CheckKeptSet(WorkingFolder()).state, KeptSet::State::Checked);
  EXPECT_EQ(ReadBytes(kKeptRacetune), racetune);
}

// What killed saves left, in the AI folder and in the copy folder, goes with the next
// save, also one that changes nothing; what a live saver may still be writing stays.
TEST(KeptSetTest, LeftoversGoWhereverTheyLie) {
  GameFolder folder(kAiRacers, kRacetune);
  SaveHelicopter(180);
  const fs::path inCopies = kKept / SaveTempName("racetune.ini", 0x1234);
  const fs::path halfSet = fs::path("AI") / SaveTempName(kKept, 0x5678);
  const fs::path young = kKept / SaveTempName("AIRacers.ini", 0x9abc);
  WriteBytes(inCopies, "a copy cut short");
  WriteBytes(halfSet / "AIRacers.ini", kAiRacers);
  WriteBytes(young, "a live saver's");
  for (const fs::path& path : {inCopies, halfSet / "AIRacers.ini", halfSet}) {
    testing::MakeOld(path, std::chrono::minutes(10));
  }
  SaveHelicopter(180);  // changes nothing
  EXPECT_FALSE(fs::exists(inCopies));
  EXPECT_FALSE(fs::exists(halfSet));
  EXPECT_TRUE(fs::exists(young));
}

// Going back from whatever the player may find: a restore changes the game files only
// from a whole, checked set, and both or neither.
struct RestoreCase {
  const char* name;
  void (*fault)();
  RestoreOutcome outcome;
  const char* file;  // for Damaged
  CopyProblem problem;
  bool restored;  // both game files as kept, else both as the last save left them
  WriteRefusal refusal = WriteRefusal::Unknown;  // for Failed: the cause
};

void PrintTo(const RestoreCase& row, std::ostream* out) {
  *out << row.name;
}

class RestoreTest : public ::testing::TestWithParam<RestoreCase> {};

#ifdef _WIN32
HANDLE gHeld = INVALID_HANDLE_VALUE;  // the game's hold on a file, for one case
#endif

// The bytes with one changed and the size kept, which only the digest shows.
std::string ChangedInPlace(std::string bytes) {
  bytes[bytes.size() / 2] ^= 1;
  return bytes;
}

void MakeReadOnly(const fs::path& path) {
  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}

TEST_P(RestoreTest, OnlyFromAWholeCheckedSet) {
  const RestoreCase& row = GetParam();
  GameFolder folder(kAiRacers, kRacetune);
  SaveHelicopter(180);
  {
    // Both files changed, so that "neither" shows.
    ProfileFile racetune{WorkingFolder(), ".\\AI\\racetune.ini"};
    racetune.WriteString("Advanced", "Racer.OverallSpeedFactor", "1.10");
    racetune.UpdateFile();
  }
  row.fault();
  // What a refused restore must leave as it is.
  const std::string aiRacers = folder.AiRacers();
  const std::string racetune = folder.Racetune();
  const RestoreResult result = RestoreGameFiles(WorkingFolder());
  EXPECT_EQ(result.outcome, row.outcome) << result.failure.text;
  if (row.outcome == RestoreOutcome::Damaged) {
    EXPECT_EQ(result.file, row.file);
    EXPECT_EQ(result.problem, row.problem);
  }
  if (row.outcome == RestoreOutcome::Failed) {
    EXPECT_EQ(result.failure.refusal, row.refusal);
  }
  if (row.restored) {
    EXPECT_EQ(folder.AiRacers(), kAiRacers);
    EXPECT_EQ(folder.Racetune(), kRacetune);
    EXPECT_EQ(CheckKeptSet(WorkingFolder()).state, KeptSet::State::Checked);
  } else {
    EXPECT_EQ(folder.AiRacers(), aiRacers);
    EXPECT_EQ(folder.Racetune(), racetune);
  }
#ifdef _WIN32
  if (gHeld != INVALID_HANDLE_VALUE) ::CloseHandle(gHeld);
  gHeld = INVALID_HANDLE_VALUE;
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RestoreTest,
    ::testing::Values(
        RestoreCase{"WholeSet", [] {}, RestoreOutcome::Restored, "", {}, true},
        RestoreCase{"OneCopyMissing", [] { fs::remove(kKeptRacetune); }, RestoreOutcome::Damaged,
                    "racetune.ini", CopyProblem::Missing, false},
        RestoreCase{"ACopyChanged",
                    [] { WriteBytes(kKeptAiRacers, std::string(kAiRacers) + "[x]\r\n"); },
                    RestoreOutcome::Damaged, "AIRacers.ini", CopyProblem::Changed, false},
        RestoreCase{"ACopyEmptied", [] { WriteBytes(kKeptRacetune, ""); }, RestoreOutcome::Damaged,
                    "racetune.ini", CopyProblem::Empty, false},
        // A changed copy is told of before anything found later, in the record's order.
        RestoreCase{"ACopyChangedAndTheNextMissing",
                    [] {
                      WriteBytes(kKeptAiRacers, ChangedInPlace(kAiRacers));
                      fs::remove(kKeptRacetune);
                    },
                    RestoreOutcome::Damaged, "AIRacers.ini", CopyProblem::Changed, false},
        RestoreCase{"ACopyChangedAndAGameFileReadOnly",
                    [] {
                      WriteBytes(kKeptRacetune, ChangedInPlace(kRacetune));
                      MakeReadOnly(testing::kAiRacersFile);
                    },
                    RestoreOutcome::Damaged, "racetune.ini", CopyProblem::Changed, false},
        // Nothing to write for that file, and still no going back by a changed set.
        RestoreCase{"ACopyChangedAsTheGameFileIs",
                    [] {
                      WriteBytes(kKeptAiRacers, ChangedInPlace(kAiRacers));
                      WriteBytes(testing::kAiRacersFile, ChangedInPlace(kAiRacers));
                    },
                    RestoreOutcome::Damaged, "AIRacers.ini", CopyProblem::Changed, false},
        RestoreCase{"TheRecordDamaged", [] { WriteBytes(kRecord, "Rivalkit kept copies 1\nx\n"); },
                    RestoreOutcome::Damaged, "Rivalkit-copies.txt", CopyProblem::Malformed, false},
        // A record cut after its first copy: going back by it would leave the other file.
        RestoreCase{"TheRecordListsOneCopy",
                    [] {
                      const std::string record = ReadBytes(kRecord);
                      WriteBytes(kRecord, record.substr(0, record.find(" AIRacers.ini\n") + 14));
                    },
                    RestoreOutcome::Damaged, "Rivalkit-copies.txt", CopyProblem::Malformed, false},
        RestoreCase{"TheRecordListsOneCopyThatChanged",
                    [] {
                      const std::string record = ReadBytes(kRecord);
                      WriteBytes(kRecord, record.substr(0, record.find(" AIRacers.ini\n") + 14));
                      WriteBytes(kKeptAiRacers, ChangedInPlace(kAiRacers));
                    },
                    RestoreOutcome::Damaged, "AIRacers.ini", CopyProblem::Changed, false},
        RestoreCase{"TheRecordListsACopyTwice",
                    [] {
                      const std::string record = ReadBytes(kRecord);
                      const size_t first = record.find('\n') + 1;
                      const std::string line =
                          record.substr(first, record.find('\n', first) + 1 - first);
                      WriteBytes(kRecord, record.substr(0, first) + line + line);
                    },
                    RestoreOutcome::Damaged, "Rivalkit-copies.txt", CopyProblem::Malformed, false},
        // Sparse, so that the size costs nothing: found too large before it is read.
        RestoreCase{"ACopyTooLarge", [] { fs::resize_file(kKeptRacetune, kMaxGameFileBytes + 1); },
                    RestoreOutcome::Damaged, "racetune.ini", CopyProblem::TooLarge, false},
        RestoreCase{"TheRecordTooLarge", [] { testing::GrowFile(kRecord, uintmax_t{64} << 30); },
                    RestoreOutcome::Damaged, "Rivalkit-copies.txt", CopyProblem::TooLarge, false},
        RestoreCase{"NoRecordAndOneCopy",
                    [] {
                      fs::remove(kRecord);
                      fs::remove(kKeptAiRacers);
                    },
                    RestoreOutcome::Damaged, "AIRacers.ini", CopyProblem::Missing, false},
        RestoreCase{"NoRecordAndAnEmptiedCopy",
                    [] {
                      fs::remove(kRecord);
                      WriteBytes(kKeptAiRacers, "");
                    },
                    RestoreOutcome::Damaged, "AIRacers.ini", CopyProblem::Empty, false},
        RestoreCase{"NoRecordAndTwoWholeCopies",
                    [] { fs::remove(kRecord); },
                    RestoreOutcome::Restored,
                    "",
                    {},
                    true},
        RestoreCase{"AGameFileMissing",
                    [] { fs::remove(testing::kAiRacersFile); },
                    RestoreOutcome::Restored,
                    "",
                    {},
                    true},
        RestoreCase{"BothGameFilesMissing",
                    [] {
                      fs::remove(testing::kAiRacersFile);
                      fs::remove(testing::kRacetuneFile);
                    },
                    RestoreOutcome::Restored,
                    "",
                    {},
                    true},
        RestoreCase{"TheFirstGameFileReadOnly",
                    [] { MakeReadOnly(testing::kAiRacersFile); },
                    RestoreOutcome::Failed,
                    "",
                    {},
                    false,
                    WriteRefusal::ReadOnlyFile},
        RestoreCase{"TheSecondGameFileReadOnly",
                    [] { MakeReadOnly(testing::kRacetuneFile); },
                    RestoreOutcome::Failed,
                    "",
                    {},
                    false,
                    WriteRefusal::ReadOnlyFile},
#ifdef _WIN32
        // The game holds its file open and lets nobody else write or remove it.
        RestoreCase{"AGameFileHeldByTheGame",
                    [] {
                      gHeld =
                          ::CreateFileW(fs::absolute(testing::kRacetuneFile).c_str(), GENERIC_READ,
                                        FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
                    },
                    RestoreOutcome::Failed,
                    "",
                    {},
                    false,
                    WriteRefusal::HeldByAnotherProgram},
#endif
        RestoreCase{"AFileInTheFoldersPlace",
                    [] {
                      fs::remove_all(kKept);
                      WriteBytes(kKept, "x");
                    },
                    RestoreOutcome::KeptSetPlaceTaken,
                    "",
                    {},
                    false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A game folder without its game files is still one to go back in; without them and
// without a set it is none.
TEST(KeptSetTest, ASetIsEnoughForARestore) {
  testing::ScratchFolder folder;
  fs::create_directory("AI");
  EXPECT_EQ(RestoreGameFiles(WorkingFolder()).outcome, RestoreOutcome::NotAGameFolder);
  WriteBytes(kKeptAiRacers, kAiRacers);
  WriteBytes(kKeptRacetune, kRacetune);
  WriteBytes(kRecord, RecordOf(kAiRacers, kRacetune));
  EXPECT_EQ(RestoreGameFiles(WorkingFolder()).outcome, RestoreOutcome::Restored);
  EXPECT_EQ(ReadBytes(testing::kAiRacersFile), kAiRacers);
  EXPECT_EQ(ReadBytes(testing::kRacetuneFile), kRacetune);
}

// A set in the player's data folder, as a first save into an AI folder that takes no new
// file makes it: named after the AI folder's identity, its record naming the game.
void KeepInTheDataFolder(const fs::path& set, const std::string& gameLine) {
  WriteBytes(set / "AIRacers.ini", kAiRacers);
  WriteBytes(set / "racetune.ini", kRacetune);
  WriteBytes(set / "Rivalkit-copies.txt", RecordOf(kAiRacers, kRacetune) + gameLine);
}

#ifndef _WIN32
// A start where the player's data folder is not there loads the game files and takes no
// hash: libcrypto, which hashes, is loaded only when a hash is taken, and is not loaded
// before the window shows. (ctest runs each test in a process of its own.)
TEST(KeptSetTest, AStartWithoutADataFolderTakesNoHash) {
  testing::ScratchFolder folder;
  const testing::PlayerHome home(folder.Path() / "home");
  GameFolder game(kAiRacers, kRacetune);
  SettingValues settings;
  RecordingNotices notices;
  LoadSettings(WorkingFolder(), settings, notices);
  EXPECT_FALSE(KeptSetStands(WorkingFolder()));
  EXPECT_EQ(::dlopen("libcrypto.so.3", RTLD_NOW | RTLD_NOLOAD), nullptr);
  // A save takes its hash, and so loads it.
  SaveHelicopter(180);
  EXPECT_NE(::dlopen("libcrypto.so.3", RTLD_NOW | RTLD_NOLOAD), nullptr);
}
#endif

// The set of a game folder moved or renamed since is found by the AI folder's identity:
// going back works, and no second set is made from the changed files.
TEST(KeptSetTest, AMovedGameFolderFindsItsSetInTheDataFolder) {
#ifdef _WIN32
  // Windows tells a folder by its volume and file index; Wine's index is a Unix inode,
  // which comes again, so under Wine a set is named after its path alone.
  if (UnderWine()) GTEST_SKIP() << "Wine tells no folder apart from another once it is gone";
#endif
  testing::ScratchFolder folder;
#ifndef _WIN32
  const testing::PlayerHome home(folder.Path() / "home");
#endif
  WriteBytes("before/AI/AIRacers.ini", kAiRacers);
  WriteBytes("before/AI/racetune.ini", kRacetune);
  const fs::path set = KeptSetInDataFolder(folder.Path() / "before" / "AI");
  const testing::RemovedAtEnd removed(set);
  KeepInTheDataFolder(set, KeptSetGameLine(folder.Path() / "before" / "AI"));
  WriteBytes("before/AI/AIRacers.ini", "[entity2]\r\nattitude=timid\r\n");
  fs::rename("before", "after");
  const fs::path moved = folder.Path() / "after";
  EXPECT_EQ(CheckKeptSet(moved).state, KeptSet::State::Checked);
  EXPECT_EQ(CheckKeptSet(moved).keptAt, set);
  EXPECT_EQ(RestoreGameFiles(moved).outcome, RestoreOutcome::Restored);
  EXPECT_EQ(ReadBytes("after/AI/AIRacers.ini"), kAiRacers);
  fs::current_path(moved);
  SaveHelicopter(180);
  EXPECT_FALSE(fs::exists("AI/Before Rivalkit"));
  EXPECT_EQ(ReadBytes(set / "AIRacers.ini"), kAiRacers);
  fs::current_path(folder.Path());
}

// Another game installed since at the path of a game whose set is in the data folder (a
// reinstall, a mod) is told whose set it is, and nothing is put back or changed.
TEST(KeptSetTest, ASetOfAnotherGameAtThePathIsNeverPutBack) {
  testing::ScratchFolder folder;
#ifndef _WIN32
  const testing::PlayerHome home(folder.Path() / "home");
#endif
  GameFolder game(kAiRacers, kRacetune);
  const fs::path ai = WorkingFolder() / "AI";
  // Named after the path, as earlier versions named it, and naming another identity; the
  // data folder is there, as a set in it makes it.
  fs::create_directories(KeptSetInDataFolder(ai).parent_path());
  const std::vector<fs::path> places = KeptSetsInDataFolders(ai);
  ASSERT_FALSE(places.empty());
  const fs::path set = places.back();
  const testing::RemovedAtEnd removed(set);
  const std::string other = "game 0000-1 " + ai.string() + "\n";
  KeepInTheDataFolder(set, other);
  const std::string changed = "[entity2]\r\nattitude=timid\r\n";
  WriteBytes(testing::kAiRacersFile, changed);
  const KeptSet kept = CheckKeptSet(WorkingFolder());
  EXPECT_EQ(kept.state, KeptSet::State::OtherGame);
  EXPECT_EQ(kept.otherGame, ai.string());
  EXPECT_FALSE(KeptSetStands(WorkingFolder()));
  const RestoreResult result = RestoreGameFiles(WorkingFolder());
  EXPECT_EQ(result.outcome, RestoreOutcome::OtherGame);
  EXPECT_EQ(result.keptAt, set);
  EXPECT_EQ(game.AiRacers(), changed);
  // An earlier version's set names no game, and is taken as this one's.
  WriteBytes(set / "Rivalkit-copies.txt", RecordOf(kAiRacers, kRacetune));
  EXPECT_EQ(RestoreGameFiles(WorkingFolder()).outcome, RestoreOutcome::Restored);
  EXPECT_EQ(game.AiRacers(), kAiRacers);
}

#ifdef _WIN32
// An AI folder that takes no new file, whose files may be written (one of another account,
// or one made so): the first save keeps the game's files in the player's data folder, then
// writes them in place, and going back works from there. Wine applies no access list, so
// the program reads the folder's list as Windows applies it.
TEST(KeptSetTest, AnAiFolderThatTakesNoNewFileKeepsTheSetInTheDataFolder) {
  GameFolder folder(kAiRacers, kRacetune);
  ASSERT_TRUE(testing::SetAccess("AI", testing::kReadOnlyFolder));
  const fs::path kept = KeptSetInDataFolder(WorkingFolder() / "AI");
  ASSERT_FALSE(kept.empty());
  fs::remove_all(kept);
  SaveHelicopter(180);
  EXPECT_FALSE(fs::exists(kKept));
  EXPECT_EQ(ReadBytes(kept / "AIRacers.ini"), kAiRacers);
  EXPECT_EQ(ReadBytes(kept / "racetune.ini"), kRacetune);
  EXPECT_NE(folder.AiRacers().find("maxspeed=180.0f"), std::string::npos);
  const KeptSet set = CheckKeptSet(WorkingFolder());
  EXPECT_EQ(set.state, KeptSet::State::Checked);
  EXPECT_EQ(set.keptAt, kept);
  EXPECT_TRUE(KeptSetStands(WorkingFolder()));
  EXPECT_EQ(RestoreGameFiles(WorkingFolder()).outcome, RestoreOutcome::Restored);
  EXPECT_EQ(folder.AiRacers(), kAiRacers);
  testing::SetAccess("AI", testing::kOpenFolder);
  fs::remove_all(kept);
}
#endif

}  // namespace
}  // namespace rivalkit
