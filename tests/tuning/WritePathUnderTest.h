#pragma once

// One write path of the game files at a time, laid out in a scratch folder as it starts,
// and what each file may hold whole afterwards: for the tests that end or disturb each
// path at every one of its steps.
#ifdef _WIN32
#include "support/VirtualStoreFolder.h"
#endif

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/GameFileWriter.h"
#include "platform/GamePath.h"
#include "platform/ReplaceFile.h"
#include "platform/SaveTempName.h"
#include "platform/UserDataFolder.h"
#include "support/GameFolder.h"
#include "support/RecordingNotices.h"
#include "support/SaveLoopSettings.h"
#include "tuning/GameFiles.h"
#include "tuning/KeptSet.h"
#include "tuning/SettingValues.h"
#include "tuning/TuningPasses.h"

namespace rivalkit::testing {

namespace fs = std::filesystem;

enum class WritePath {
  LaterSave,            // both files replaced beside a kept set
  FirstSave,            // the set made, then both files replaced
  InPlaceRecordBeside,  // over the files, recorded first in the set's folder
  InPlaceRecordAtHome,  // over the files, recorded first in the player's data folder
  FirstSaveInPlace,     // the set made in the player's data folder, then in place
  Restore,              // the game's own files back from the set
};

inline bool InPlace(WritePath path) {
  return path == WritePath::InPlaceRecordBeside || path == WritePath::InPlaceRecordAtHome ||
         path == WritePath::FirstSaveInPlace;
}

inline void Save(bool second) {
  SettingValues settings;
  ApplySaveLoopSettings(settings, second);
  RecordingNotices notices;
  SaveSettings(WorkingFolder(), settings, notices);
}

// The next start: the window loads the game files, which finishes a write in place.
inline void Start() {
  SettingValues settings;
  RecordingNotices notices;
  LoadSettings(WorkingFolder(), settings, notices);
}

// The files under folder and their bytes, and the folders, as the test left them.
using Tree = std::map<std::string, std::optional<std::string>>;

inline Tree TreeOf(const fs::path& folder) {
  Tree tree;
  std::error_code ec;
  if (!fs::exists(folder, ec)) return tree;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(entry.path(), folder).generic_string();
    if (entry.is_directory()) {
      tree[name] = std::nullopt;
    } else {
      tree[name] = ReadBytes(entry.path());
    }
  }
  return tree;
}

// The AI folder, and for the set's folder too, taking no new file, as a player meets a
// game folder copied as administrator; or taking them again.
inline void Shut(const fs::path& folder, bool shut) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return;
#ifdef _WIN32
  // Wine keeps access lists without applying them; the program reads them as Windows does.
  SetAccess(folder, shut ? kReadOnlyFolder : kOpenFolder);
#else
  const fs::perms write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  fs::permissions(folder, write, shut ? fs::perm_options::remove : fs::perm_options::add, ec);
#endif
}

// The entries of the player's data folder that are this folder's: the records of a write
// in place of its game files, its set, and their save files. Other tests share the data
// folder under Wine, whose prefix is the same for all of them. Found once: each lookup
// resolves the game's paths.
class OwnDataEntries {
 public:
  // The names of now, and every one seen before: the set's name follows the identity of
  // the AI folder, which each laying out of the folder makes anew.
  bool Holds(const fs::path& entry) const {
    const fs::path game = WorkingFolder();
    const fs::path ours[] = {
        UnfinishedWritePlacesOf(ResolveGamePath(game, kAiRacersPath)).atHome,
        UnfinishedWritePlacesOf(ResolveGamePath(game, kRacetunePath)).atHome,
        KeptSetInDataFolder(ResolveGamePath(game, ".\\AI")),
    };
    for (const fs::path& own : ours) {
      if (!own.empty() && std::find(names_.begin(), names_.end(), own.filename()) == names_.end()) {
        names_.push_back(own.filename());
      }
    }
    return std::any_of(names_.begin(), names_.end(), [&](const fs::path& own) {
      return entry.filename() == own || IsSaveTempName(own, entry.filename());
    });
  }

 private:
  mutable std::vector<fs::path> names_;
};

// Makes the entry at path look written long enough ago for the clean-up to take it.
inline void MakeOld(const fs::path& path) {
#ifdef _WIN32
  // std::filesystem cannot open a folder to set its time; the system can, with backup
  // semantics.
  const WindowsHandle entry(::CreateFileW(
      path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  FILETIME now{};
  ::GetSystemTimeAsFileTime(&now);
  ULARGE_INTEGER time{};
  time.LowPart = now.dwLowDateTime;
  time.HighPart = now.dwHighDateTime;
  time.QuadPart -=
      static_cast<ULONGLONG>((kLeftoverAge + std::chrono::seconds(5)).count()) * 10'000'000;
  const FILETIME old{time.LowPart, time.HighPart};
  ::SetFileTime(entry.get(), nullptr, nullptr, &old);
#else
  std::error_code ec;
  fs::last_write_time(
      path, fs::file_time_type::clock::now() - kLeftoverAge - std::chrono::seconds(5), ec);
#endif
}

// One write path, its folder as it stands before the write, and the texts each file may
// hold whole afterwards.
class PathUnderTest {
 public:
  explicit PathUnderTest(WritePath path) : path_(path) {}
  PathUnderTest(const PathUnderTest&) = delete;
  PathUnderTest& operator=(const PathUnderTest&) = delete;
  // What the test made in the shared data folder goes with it.
  ~PathUnderTest() { ClearDataFolder(); }

  // Lays the folder out as the path starts from it; false, with the failure, when the
  // saves that make the states fail.
  // example: the game folder to start from, by default the demo under examples/.
  std::string Prepare(const fs::path& example = RIVALKIT_EXAMPLES_DIR "/demo-game") {
    GameFolder::CopyExample(example);
    const std::string gameAiRacers = ReadBytes(kAiRacersFile);
    const std::string gameRacetune = ReadBytes(kRacetuneFile);
    // The two saves' texts, from a scratch run of each.
    Save(false);
    const std::string firstAiRacers = ReadBytes(kAiRacersFile);
    const std::string firstRacetune = ReadBytes(kRacetuneFile);
    Save(true);
    const std::string secondAiRacers = ReadBytes(kAiRacersFile);
    const std::string secondRacetune = ReadBytes(kRacetuneFile);
    if (firstAiRacers == secondAiRacers || firstRacetune == secondRacetune) {
      return "the two saves are alike";
    }
    secondAiRacers_ = secondAiRacers;
    keptAiRacers_ = gameAiRacers;
    keptRacetune_ = gameRacetune;
    // Before: the game's own (a first save), else the first save over a kept set.
    const bool first = path_ == WritePath::FirstSave || path_ == WritePath::FirstSaveInPlace;
    fs::remove_all(kAiRacersFile.parent_path() / kKeptSetFolderName);
    if (first) {
      WriteBytes(kAiRacersFile, gameAiRacers);
      WriteBytes(kRacetuneFile, gameRacetune);
      after_ = {firstAiRacers, firstRacetune};
    } else {
      WriteBytes(kAiRacersFile, gameAiRacers);
      WriteBytes(kRacetuneFile, gameRacetune);
      Save(false);
      after_ = path_ == WritePath::Restore ? Files{gameAiRacers, gameRacetune}
                                           : Files{secondAiRacers, secondRacetune};
    }
    before_ = {ReadBytes(kAiRacersFile), ReadBytes(kRacetuneFile)};
    prepared_ = TreeOf("AI");
    ClearDataFolder();
    return {};
  }

  // Back to the prepared folder, shut as the path needs it.
  void Reset() const {
    // First, while the AI folder the write saw stands: its set is named after it.
    ClearDataFolder();
    Shut("AI/" + std::string(kKeptSetFolderName), false);
    Shut("AI", false);
    fs::remove_all("AI");
    fs::create_directory("AI");
    for (const auto& [name, bytes] : prepared_) {
      if (bytes) {
        WriteBytes(fs::path("AI") / name, *bytes);
      } else {
        fs::create_directories(fs::path("AI") / name);
      }
    }
    ClearDataFolder();
#ifndef _WIN32
    // In the test's own home (PlayerHome.h), the data folder and the folders above it are
    // made by the write, as by a player's first save.
    const fs::path local = DefaultUserDataFolder().parent_path().parent_path();
    const fs::path home = local.parent_path();
    if (!home.lexically_relative(WorkingFolder()).empty() &&
        *home.lexically_relative(WorkingFolder()).begin() != "..") {
      std::error_code ec;
      fs::remove_all(local, ec);
    }
#endif
    ShutAsPrepared();
  }

  // The folders shut as the path needs them, after they were laid out anew.
  void ShutAsPrepared() const {
    if (InPlace(path_)) Shut("AI", true);
    if (path_ == WritePath::InPlaceRecordAtHome) {
      Shut("AI/" + std::string(kKeptSetFolderName), true);
    }
  }

  void Write() const {
    if (path_ == WritePath::Restore) {
      RestoreGameFiles(WorkingFolder());
    } else {
      Save(!(path_ == WritePath::FirstSave || path_ == WritePath::FirstSaveInPlace));
    }
  }

  // After the next start: what is wrong, or nothing.
  std::string Check(uint64_t step) const {
    const std::string at = " after the end at step " + std::to_string(step);
    const KeptSet kept = CheckKeptSet(WorkingFolder());
    if (kept.state != KeptSet::State::Checked && kept.state != KeptSet::State::None) {
      return "the set is " + std::to_string(static_cast<int>(kept.state)) + at;
    }
    const bool setInAi = fs::exists(fs::path("AI") / kKeptSetFolderName);
    if (kept.state == KeptSet::State::Checked && setInAi) {
      const fs::path folder = fs::path("AI") / kKeptSetFolderName;
      if (ReadBytes(folder / "AIRacers.ini") != keptAiRacers_ ||
          ReadBytes(folder / "racetune.ini") != keptRacetune_) {
        return "the set holds other files than the game's own" + at;
      }
    }
    try {
      Start();
    } catch (const std::exception& error) {
      return std::string("the next start failed: ") + error.what() + at;
    }
    const std::string aiRacers = ReadBytes(kAiRacersFile);
    const std::string racetune = ReadBytes(kRacetuneFile);
    if (aiRacers != before_.aiRacers && aiRacers != after_.aiRacers) {
      return "AIRacers.ini is torn" + at;
    }
    if (racetune != before_.racetune && racetune != after_.racetune) {
      return "racetune.ini is torn" + at;
    }
    // The game's files are kept before the first of them changes.
    const bool changed = aiRacers != before_.aiRacers || racetune != before_.racetune;
    if (changed && path_ != WritePath::Restore && kept.state != KeptSet::State::Checked) {
      return "a game file changed before the set was whole" + at;
    }
    return {};
  }

  // The next save, once what the ended write left has grown old: what it leaves but the
  // game files and the set, or nothing.
  std::string CheckNoLeftover(uint64_t step) const {
    const std::string at = " after the end at step " + std::to_string(step);
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator("AI", ec)) MakeOld(entry.path());
    for (const auto& entry : fs::directory_iterator(UserDataFolder(), ec)) {
      if (!own_.Holds(entry.path())) continue;
      MakeOld(entry.path());
      for (const auto& inside : fs::recursive_directory_iterator(entry.path(), ec)) {
        MakeOld(inside.path());
      }
    }
    try {
      // A save that changes the files, so that a set the end cut short is made.
      Save(ReadBytes(kAiRacersFile) != secondAiRacers_);
    } catch (const std::exception& error) {
      return std::string("the next save failed: ") + error.what() + at;
    }
    std::vector<std::string> expected = {"AIRacers.ini", "racetune.ini"};
    if (path_ != WritePath::FirstSaveInPlace) expected.push_back(std::string(kKeptSetFolderName));
    std::sort(expected.begin(), expected.end());
    if (FolderEntries("AI") != expected) return "a leftover in AI" + at;
    const fs::path set = path_ == WritePath::FirstSaveInPlace ? CheckKeptSet(WorkingFolder()).keptAt
                                                              : fs::path("AI") / kKeptSetFolderName;
    // A set in the data folder also names its game folder.
    std::vector<std::string> whole = {"AIRacers.ini", "Rivalkit-copies.txt", "racetune.ini"};
    if (path_ == WritePath::FirstSaveInPlace) whole.insert(whole.begin() + 1, "Game folder.txt");
    if (set.empty() || FolderEntries(set) != whole) return "the set is not whole" + at;
    for (const auto& entry : fs::directory_iterator(UserDataFolder(), ec)) {
      if (own_.Holds(entry.path()) && entry.path().filename() != set.filename()) {
        return "a leftover in the data folder: " + entry.path().filename().string() + at;
      }
    }
    return {};
  }

  bool EndsWithTheNewFiles() const {
    return ReadBytes(kAiRacersFile) == after_.aiRacers &&
           ReadBytes(kRacetuneFile) == after_.racetune;
  }

 private:
  struct Files {
    std::string aiRacers;
    std::string racetune;
  };

  void ClearDataFolder() const {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(UserDataFolder(), ec)) {
      if (own_.Holds(entry.path())) fs::remove_all(entry.path(), ec);
    }
  }

  WritePath path_;
  OwnDataEntries own_;
  Files before_;
  Files after_;
  std::string secondAiRacers_;
  std::string keptAiRacers_;
  std::string keptRacetune_;
  Tree prepared_;
};

}  // namespace rivalkit::testing
