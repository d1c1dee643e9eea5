// Kills a process in the middle of saving, hundreds of times at random moments: each
// game file must then hold exactly the bytes of one whole save, and the next save must
// leave nothing of the killed one behind. Every other kill hits the first save, which
// also keeps the game's files: a kept copy is then whole or not there.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/ReplaceFile.h"
#include "support/GameFolder.h"
#include "support/RecordingNotices.h"
#include "support/SaveLoopSettings.h"
#include "support/SettingsModel.h"
#include "tuning/TuningPasses.h"

namespace rivalkit {
namespace {

namespace fs = std::filesystem;
using testing::GameFolder;
using testing::ReadBytes;
using testing::RecordingNotices;

// Where and what is saved, how often it is killed, and how late after a save starts.
struct KillCase {
  const char* name;
  bool onDisk;        // the machine's disk, else in memory where there is such a folder
  size_t extraBytes;  // sections the program does not manage, added to racetune.ini
  int kills;
  int latestKillMicroseconds;
};

void PrintTo(const KillCase& row, std::ostream* out) {
  *out << row.name;
}

void Save(bool second) {
  SettingsModel settings;
  testing::ApplySaveLoopSettings(settings, second);
  RecordingNotices notices;
  SaveSettings(settings, notices);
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
  SaveLoops() {
    int requests[2];
    int answers[2];
    if (::pipe(requests) != 0) return;
    if (::pipe(answers) != 0) return;
    helper_ = ::fork();
    if (helper_ == 0) {
      ::dup2(requests[0], STDIN_FILENO);
      ::dup2(answers[1], STDOUT_FILENO);
      for (int fd : {requests[0], requests[1], answers[0], answers[1]}) ::close(fd);
      ::execl(RIVALKIT_SAVE_LOOP, RIVALKIT_SAVE_LOOP, ".", static_cast<char*>(nullptr));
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

class KillDuringSaveTest : public ::testing::TestWithParam<KillCase> {};

TEST_P(KillDuringSaveTest, EveryFileIsOneWholeSaveAndNoLeftoverOutlivesTheNextSave) {
  const KillCase& row = GetParam();
  testing::ScratchFolder folder(FolderBase(row.onDisk));
  GameFolder::CopyExample(RIVALKIT_EXAMPLES_DIR "/demo-game");
  if (row.extraBytes > 0) {
    std::string tracks = ReadBytes(testing::kRacetuneFile);
    for (int track = 0; tracks.size() < row.extraBytes; ++track) {
      tracks += "[Track" + std::to_string(track) + "]\r\nRacer.CatchUp.rate=0.25\r\n";
    }
    testing::WriteBytes(testing::kRacetuneFile, tracks);
  }
  Save(true);
  const std::string secondAiRacers = ReadBytes(testing::kAiRacersFile);
  const std::string secondRacetune = ReadBytes(testing::kRacetuneFile);
  Save(false);
  const std::string firstAiRacers = ReadBytes(testing::kAiRacersFile);
  const std::string firstRacetune = ReadBytes(testing::kRacetuneFile);
  ASSERT_NE(firstAiRacers, secondAiRacers);
  ASSERT_NE(firstRacetune, secondRacetune);
  const std::vector<std::string> gameFiles = testing::FolderEntries("AI");

  const unsigned seed = std::random_device()();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delay(0, row.latestKillMicroseconds);
  SaveLoops loops;
  int leftovers = 0;
  const fs::path kept = "AI/Before Rivalkit";
  auto whole = [&](const fs::path& file, const std::string& first, const std::string& second) {
    const std::string bytes = ReadBytes(file);
    return bytes == first || bytes == second;
  };
  for (int kill = 0; kill < row.kills; ++kill) {
    // The killed loop's first save then makes the kept copy anew.
    if (kill % 2 == 0) fs::remove_all(kept);
    const std::optional<pid_t> loop = loops.Start();
    ASSERT_TRUE(loop) << "no save loop started";
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ASSERT_EQ(::kill(*loop, SIGKILL), 0);
    const std::optional<int> status = loops.Ended();
    ASSERT_TRUE(status) << "no save loop was reaped";
    ASSERT_TRUE(WIFSIGNALED(*status)) << "the save loop ended by itself, status " << *status;

    ASSERT_TRUE(whole(testing::kAiRacersFile, firstAiRacers, secondAiRacers))
        << "AIRacers.ini torn by kill " << kill;
    ASSERT_TRUE(whole(testing::kRacetuneFile, firstRacetune, secondRacetune))
        << "racetune.ini torn by kill " << kill;
    for (const auto& [name, first, second] :
         {std::tuple{"AIRacers.ini", firstAiRacers, secondAiRacers},
          std::tuple{"racetune.ini", firstRacetune, secondRacetune}}) {
      if (fs::exists(kept / name)) {
        ASSERT_TRUE(whole(kept / name, first, second)) << name << " kept torn by kill " << kill;
      }
    }
    if (testing::FolderEntries("AI") != gameFiles) ++leftovers;
    // A young file may be a live saver's that has not locked it yet: the next save must
    // leave it; once old, it goes.
    const std::vector<std::string> afterKill = testing::FolderEntries("AI");
    if (afterKill != gameFiles) {
      Save(ReadBytes(testing::kAiRacersFile) == firstAiRacers);
      for (const std::string& name : afterKill) {
        ASSERT_TRUE(fs::exists(fs::path("AI") / name)) << name << " removed young, kill " << kill;
      }
    }
    // The clean-up takes a file for abandoned only after a few minutes; let them pass.
    for (const auto& entry : fs::recursive_directory_iterator("AI")) {
      fs::last_write_time(
          entry.path(), fs::file_time_type::clock::now() - kLeftoverAge - std::chrono::seconds(1));
    }

    // A save that changes the files, so that a copy the kill cut short is made.
    Save(ReadBytes(testing::kAiRacersFile) == firstAiRacers);
    ASSERT_EQ(testing::FolderEntries("AI"), gameFiles)
        << "a leftover outlived the save after kill " << kill;
    ASSERT_EQ(testing::FolderEntries(kept),
              (std::vector<std::string>{"AIRacers.ini", "racetune.ini"}))
        << "the kept copy after kill " << kill;
  }
  RecordProperty("KillsThatLeftAFile", leftovers);
}

// One save of both demo files takes about a millisecond in memory; one of a 3 MB file on
// the disk some tens of milliseconds. The kills spread over that.
INSTANTIATE_TEST_SUITE_P(Folders, KillDuringSaveTest,
                         ::testing::Values(KillCase{"DemoInMemory", false, 0, 300, 3000},
                                           KillCase{"ThreeMegabytesOnDisk", true, 3'000'000, 40,
                                                    60000}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rivalkit
