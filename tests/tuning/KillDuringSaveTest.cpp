// Kills a process in the middle of saving, a few dozen times a case at random moments, as
// a check that KillAtEveryStepTest, which ends every path at each of its steps, counts
// every step a real kill can fall between: after
// the next start each game file must hold exactly the bytes of one whole save (or, where
// the loop also goes back, the game's own), and the next save must leave nothing of the
// killed one behind. Every other kill hits the first save, which also keeps the game's
// files: the set of copies is then whole and checked, or not there. Some cases save in
// place, in a folder that takes no new file, and some go back to the set between saves.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/ReplaceFile.h"
#include "support/GameFolder.h"
#include "support/PlayerAccount.h"
#include "support/PlayerHome.h"
#include "support/RecordingNotices.h"
#include "support/SaveLoopSettings.h"
#include "tuning/KeptSet.h"
#include "tuning/SettingValues.h"
#include "tuning/TuningPasses.h"

namespace rivalkit {
namespace {

namespace fs = std::filesystem;
using testing::GameFolder;
using testing::ReadBytes;
using testing::RecordingNotices;

// Where a save writes and how it commits.
enum class Writing {
  Replace,              // a new file renamed into place
  InPlaceRecordBeside,  // over the file, recorded first in the copy folder
  InPlaceRecordAtHome,  // over the file, recorded first in the player's data folder
};

// Where and what is saved, how often it is killed, and how late after a save starts.
struct KillCase {
  const char* name;
  bool onDisk;        // the machine's disk, else in memory where there is such a folder
  size_t extraBytes;  // sections the program does not manage, added to racetune.ini
  Writing writing;
  bool withRestores;  // each save followed by going back to the set
  int kills;
  int latestKillMicroseconds;
};

void PrintTo(const KillCase& row, std::ostream* out) {
  *out << row.name;
}

void Save(bool second) {
  SettingValues settings;
  testing::ApplySaveLoopSettings(settings, second);
  RecordingNotices notices;
  SaveSettings(WorkingFolder(), settings, notices);
}

// The next start: the window loads the game files.
void Start() {
  SettingValues settings;
  RecordingNotices notices;
  LoadSettings(WorkingFolder(), settings, notices);
}

// Runs step as the player when saves go in place, so that the AI folder's permissions
// hold for it, and in this process otherwise.
void AsThePlayer(bool inPlace, const std::function<void()>& step) {
  if (!inPlace || !testing::RunsAsRoot()) return step();
  const pid_t child = ::fork();
  if (child == 0) {
    if (!testing::BecomePlayer()) ::_exit(3);
    try {
      step();
    } catch (const std::exception& error) {
      std::fprintf(stderr, "as the player: %s\n", error.what());
      ::_exit(1);
    }
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// A kill is no power cut: what the disk has flushed plays no part, so the folder mostly
// goes into memory where there is such a file system, and the many flushes cost nothing;
// one case saves a larger file on the disk, where a save takes its real time.
fs::path FolderBase(bool onDisk) {
  std::error_code ec;
  if (onDisk) return fs::temp_directory_path();
  if (fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return fs::temp_directory_path();
}

// The helper that starts save loops on request; see SaveLoop.cpp.
class SaveLoops {
 public:
  explicit SaveLoops(std::vector<std::string> options) {
    int requests[2];
    int answers[2];
    if (::pipe(requests) != 0) return;
    if (::pipe(answers) != 0) return;
    helper_ = ::fork();
    if (helper_ == 0) {
      ::dup2(requests[0], STDIN_FILENO);
      ::dup2(answers[1], STDOUT_FILENO);
      for (int fd : {requests[0], requests[1], answers[0], answers[1]}) ::close(fd);
      std::vector<char*> arguments{const_cast<char*>(RIVALKIT_SAVE_LOOP)};
      for (std::string& option : options) arguments.push_back(option.data());
      arguments.push_back(const_cast<char*>("."));
      arguments.push_back(nullptr);
      ::execv(RIVALKIT_SAVE_LOOP, arguments.data());
      ::_exit(127);
    }
    ::close(requests[0]);
    ::close(answers[1]);
    requests_ = requests[1];
    answers_ = ::fdopen(answers[0], "r");
  }
  ~SaveLoops() {
    if (requests_ >= 0) ::close(requests_);
    if (answers_) std::fclose(answers_);
    if (helper_ > 0) {
      int status = 0;
      ::waitpid(helper_, &status, 0);
    }
  }
  SaveLoops(const SaveLoops&) = delete;
  SaveLoops& operator=(const SaveLoops&) = delete;

  // Starts a save loop and returns its process id once it is about to save.
  std::optional<pid_t> Start() {
    if (helper_ <= 0 || !answers_ || ::write(requests_, "s", 1) != 1) return std::nullopt;
    long id = 0;
    if (std::fscanf(answers_, "%ld", &id) != 1) return std::nullopt;
    return static_cast<pid_t>(id);
  }

  // Waits until the helper has reaped the loop; its wait status.
  std::optional<int> Ended() {
    int status = 0;
    if (std::fscanf(answers_, " ended %d", &status) != 1) return std::nullopt;
    return status;
  }

 private:
  pid_t helper_ = -1;
  int requests_ = -1;
  std::FILE* answers_ = nullptr;
};

// Gives the game folder to the player and takes away the right to add files to AI, and
// for one case to the copy folder too, as a player meets a game folder that was copied
// as administrator.
void ShutTheFolders(bool copyFolderToo) {
  if (testing::RunsAsRoot()) {
    for (const auto& entry : fs::recursive_directory_iterator(".")) {
      ASSERT_EQ(::lchown(entry.path().c_str(), testing::kPlayerUser, testing::kPlayerGroup), 0);
    }
    ASSERT_EQ(::chown("AI", 0, 0), 0);
  }
  fs::permissions("AI", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  if (copyFolderToo) {
    fs::permissions("AI/Before Rivalkit",
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  }
}

class KillDuringSaveTest : public ::testing::TestWithParam<KillCase> {};

TEST_P(KillDuringSaveTest, EveryFileIsWholeAfterTheNextStartAndNoLeftoverOutlivesTheNextSave) {
  const KillCase& row = GetParam();
  const bool inPlace = row.writing != Writing::Replace;
  testing::ScratchFolder folder(FolderBase(row.onDisk));
  GameFolder::CopyExample(RIVALKIT_EXAMPLES_DIR "/demo-game");
  if (row.extraBytes > 0) {
    std::string tracks = ReadBytes(testing::kRacetuneFile);
    for (int track = 0; tracks.size() < row.extraBytes; ++track) {
      tracks += "[Track" + std::to_string(track) + "]\r\nRacer.CatchUp.rate=0.25\r\n";
    }
    testing::WriteBytes(testing::kRacetuneFile, tracks);
  }
  const std::string gameAiRacers = ReadBytes(testing::kAiRacersFile);
  const std::string gameRacetune = ReadBytes(testing::kRacetuneFile);
  const testing::PlayerHome home("state");
  Save(true);
  const std::string secondAiRacers = ReadBytes(testing::kAiRacersFile);
  const std::string secondRacetune = ReadBytes(testing::kRacetuneFile);
  Save(false);
  const std::string firstAiRacers = ReadBytes(testing::kAiRacersFile);
  const std::string firstRacetune = ReadBytes(testing::kRacetuneFile);
  ASSERT_NE(firstAiRacers, secondAiRacers);
  ASSERT_NE(firstRacetune, secondRacetune);
  const std::vector<std::string> gameFiles = testing::FolderEntries("AI");
  // The texts a file may hold whole: one of the two saves; where the loop also goes back,
  // the game's own too, and what each save makes of every one of these, since a save
  // keeps the form of a text that already means its value.
  std::set<std::string> wholeAiRacers{firstAiRacers, secondAiRacers};
  std::set<std::string> wholeRacetune{firstRacetune, secondRacetune};
  if (row.withRestores) {
    std::set<std::pair<std::string, std::string>> reached;
    std::vector<std::pair<std::string, std::string>> next{{gameAiRacers, gameRacetune}};
    while (!next.empty() && reached.size() < 20) {
      const auto files = next.back();
      next.pop_back();
      if (!reached.insert(files).second) continue;
      for (bool second : {false, true}) {
        testing::WriteBytes(testing::kAiRacersFile, files.first);
        testing::WriteBytes(testing::kRacetuneFile, files.second);
        Save(second);
        next.emplace_back(ReadBytes(testing::kAiRacersFile), ReadBytes(testing::kRacetuneFile));
      }
    }
    for (const auto& [aiRacers, racetune] : reached) {
      wholeAiRacers.insert(aiRacers);
      wholeRacetune.insert(racetune);
    }
    testing::WriteBytes(testing::kAiRacersFile, firstAiRacers);
    testing::WriteBytes(testing::kRacetuneFile, firstRacetune);
  }
  if (inPlace) ShutTheFolders(row.writing == Writing::InPlaceRecordAtHome);
  // A save in place keeps the file itself; a replacement puts another in its place.
  auto fileId = [] {
    struct stat info {};
    ::stat(testing::kRacetuneFile.c_str(), &info);
    return info.st_ino;
  };
  const ino_t racetuneId = fileId();

  const unsigned seed = std::random_device()();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delay(0, row.latestKillMicroseconds);
  std::vector<std::string> options;
  if (inPlace) options.push_back("--as-player");
  if (row.withRestores) options.push_back("--with-restores");
  SaveLoops loops(options);
  int leftovers = 0;
  const fs::path kept = "AI/Before Rivalkit";
  auto whole = [](const fs::path& file, const std::set<std::string>& texts) {
    return texts.count(ReadBytes(file)) == 1;
  };
  const std::vector<std::string> set = {"AIRacers.ini", "Rivalkit-copies.txt", "racetune.ini"};
  for (int kill = 0; kill < row.kills; ++kill) {
    // The killed loop's first save then makes the set anew; where the AI folder takes
    // no new file there can be no new set.
    if (kill % 2 == 0 && !inPlace && !row.withRestores) fs::remove_all(kept);
    const std::optional<pid_t> loop = loops.Start();
    ASSERT_TRUE(loop) << "no save loop started";
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ASSERT_EQ(::kill(*loop, SIGKILL), 0);
    const std::optional<int> status = loops.Ended();
    ASSERT_TRUE(status) << "no save loop was reaped";
    ASSERT_TRUE(WIFSIGNALED(*status)) << "the save loop ended by itself, status " << *status;

    // The set is whole and checked, or not there.
    const KeptSet::State state = CheckKeptSet(WorkingFolder()).state;
    ASSERT_TRUE(state == KeptSet::State::Checked || state == KeptSet::State::None)
        << "the set after kill " << kill << " is " << static_cast<int>(state);
    if (state == KeptSet::State::Checked) {
      ASSERT_TRUE(whole(kept / "AIRacers.ini", wholeAiRacers) ||
                  ReadBytes(kept / "AIRacers.ini") == gameAiRacers);
      ASSERT_TRUE(whole(kept / "racetune.ini", wholeRacetune) ||
                  ReadBytes(kept / "racetune.ini") == gameRacetune);
    }
    AsThePlayer(inPlace, Start);
    ASSERT_TRUE(whole(testing::kAiRacersFile, wholeAiRacers))
        << "AIRacers.ini torn by kill " << kill;
    ASSERT_TRUE(whole(testing::kRacetuneFile, wholeRacetune))
        << "racetune.ini torn by kill " << kill;
    if (testing::FolderEntries("AI") != gameFiles) ++leftovers;
    // A young file may be a live saver's that has not locked it yet: the next save must
    // leave it; once old, it goes.
    const std::vector<std::string> afterKill = testing::FolderEntries("AI");
    if (afterKill != gameFiles) {
      AsThePlayer(inPlace, [&] { Save(ReadBytes(testing::kAiRacersFile) == firstAiRacers); });
      for (const std::string& name : afterKill) {
        ASSERT_TRUE(fs::exists(fs::path("AI") / name)) << name << " removed young, kill " << kill;
      }
    }
    // The clean-up takes a file for abandoned only after a few minutes; let them pass.
    for (const auto& entry : fs::recursive_directory_iterator(".")) {
      fs::last_write_time(
          entry.path(), fs::file_time_type::clock::now() - kLeftoverAge - std::chrono::seconds(1));
    }

    // A save that changes the files, so that a set the kill cut short is made.
    AsThePlayer(inPlace, [&] { Save(ReadBytes(testing::kAiRacersFile) == firstAiRacers); });
    ASSERT_EQ(testing::FolderEntries("AI"), gameFiles)
        << "a leftover outlived the save after kill " << kill;
    ASSERT_EQ(testing::FolderEntries(kept), set) << "the set after kill " << kill;
    ASSERT_TRUE(!fs::exists("state/rivalkit") || testing::FolderEntries("state/rivalkit").empty())
        << "a leftover in the player's data folder after kill " << kill;
    if (inPlace) {
      ASSERT_EQ(fileId(), racetuneId) << "not saved in place";
    }
  }
  RecordProperty("KillsThatLeftAFile", leftovers);
}

// One save of both demo files takes about a millisecond in memory; one of a 3 MB file on
// the disk some tens of milliseconds. The kills spread over that.
INSTANTIATE_TEST_SUITE_P(
    Folders, KillDuringSaveTest,
    ::testing::Values(
        KillCase{"DemoInMemory", false, 0, Writing::Replace, false, 40, 3000},
        KillCase{"ThreeMegabytesOnDisk", true, 3'000'000, Writing::Replace, false, 10, 60000},
        KillCase{"GoingBackInMemory", false, 0, Writing::Replace, true, 30, 4000},
        KillCase{"InPlaceRecordedBeside", false, 0, Writing::InPlaceRecordBeside, false, 30, 3000},
        KillCase{"InPlaceRecordedAtHome", false, 0, Writing::InPlaceRecordAtHome, false, 30, 3000},
        KillCase{"InPlaceGoingBack", false, 0, Writing::InPlaceRecordBeside, true, 30, 4000},
        KillCase{"InPlaceThreeMegabytesOnDisk", true, 3'000'000, Writing::InPlaceRecordBeside,
                 false, 5, 60000}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace rivalkit
