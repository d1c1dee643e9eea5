// The saves a player makes, each beside its floor, the durable copy of what it writes that
// no save can beat: the files read, written as new files, flushed, renamed into place, the
// folder flushed. The later save of a change to both files, the first save (which also
// keeps both files in a new set), going back to the kept set, and the save in place of an
// AI folder that takes no new file. Folders: the demo game folder and synthetic ones whose
// two files are about 1, 10 and 100 MB each. At the end the run prints each save's time as
// a multiple of its floor's.
//
// Run as root, the program becomes the player's account ("nobody") first: root writes into
// any folder, so only a player meets a folder that takes no new file.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <grp.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/GameFolder.h"
#include "support/ScratchFolder.h"
#include "tuning/KeptSet.h"
#include "tuning/SettingValues.h"
#include "tuning/TuningPasses.h"
#include "tuning/UserNotices.h"

namespace {

using rivalkit::testing::kAiRacersFile;
using rivalkit::testing::kRacetuneFile;
using rivalkit::testing::ReadBytes;
using rivalkit::testing::WriteBytes;

class SilentNotices : public rivalkit::UserNotices {
 public:
  void ShowMessage(std::string_view, std::string_view) override {}
  void ShowError(std::string_view) override {}
  void ShowListNotSaved(rivalkit::AttitudeList) override {}
  void ShowSetKeptAt(const std::filesystem::path&) override {}
};

// An AIRacers.ini of many entities and a racetune.ini of many sections, the difficulty
// sections last, so that every look-up has the whole file before it.
void WriteSyntheticFolder(size_t bytesPerFile) {
  std::string aiRacers = "; synthetic AI settings\r\n";
  for (int entity = 0; aiRacers.size() < bytesPerFile; ++entity) {
    aiRacers += "[entity" + std::to_string(entity) + "]\r\ntype=racer\r\nattitude=neutral\r\n";
    aiRacers += "skill=" + std::to_string(entity % 11) + "\r\nlookahead=25.0f\r\n";
    if (entity == 13) aiRacers += "speed=35\r\n";
    if (entity == 35) aiRacers += "maxspeed=230.0f\r\n";
    aiRacers += "\r\n";
  }
  std::string racetune = "; synthetic race tuning\r\n";
  for (int track = 0; racetune.size() < bytesPerFile; ++track) {
    racetune += "[Track" + std::to_string(track) + "]\r\nRacer.CatchUp.rate=0.25\r\n";
    racetune += "Racer.Brake.lookahead=1.5\r\nRacer.Glue.enabled=1\r\n\r\n";
  }
  for (const char* section : {"Beginner", "Intermediate", "Advanced", "Beginner_CopMode",
                              "Intermediate_CopMode", "Advanced_CopMode"}) {
    racetune += std::string("[") + section + "]\r\nRacer.OverallSpeedFactor=0.90\r\n";
    racetune += "Racer.SkillSpeedRange=0.1\r\nRacer.ClassFactor=0.05\r\n";
    racetune += "Racer.Glue.spread_ahead=1.0\r\nRacer.Glue.spread_behind=1.0\r\n";
    racetune += "Racer.Glue.close_lap_factor=0.00\r\n\r\n";
  }
  WriteBytes(kAiRacersFile, aiRacers);
  WriteBytes(kRacetuneFile, racetune);
}

void PrepareFolder(int64_t bytesPerFile) {
  if (bytesPerFile == 0) {
    rivalkit::testing::GameFolder::CopyExample(RIVALKIT_EXAMPLES_DIR "/demo-game");
  } else {
    WriteSyntheticFolder(static_cast<size_t>(bytesPerFile));
  }
}

void SetFolderCounters(benchmark::State& state) {
  const auto bytes =
      std::filesystem::file_size(kAiRacersFile) + std::filesystem::file_size(kRacetuneFile);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
  state.counters["folder_bytes"] = static_cast<double>(bytes);
}

void BM_LoadAndSave(benchmark::State& state) {
  rivalkit::testing::ScratchFolder folder;
  PrepareFolder(state.range(0));
  SilentNotices notices;
  for (auto _ : state) {
    rivalkit::SettingValues settings;
    rivalkit::LoadSettings(rivalkit::WorkingFolder(), settings, notices);
    // Closing the window after a change, so that the file is replaced every time.
    settings.SetPosition(rivalkit::Slider::Racer,
                         settings.Position(rivalkit::Slider::Racer) == 100 ? 101 : 100);
    rivalkit::SaveSettings(rivalkit::WorkingFolder(), settings, notices);
  }
  SetFolderCounters(state);
}

// The window's start and close after a change to both files, as the window does them: the
// save at the close takes over what the start read.
void StartAndCloseAfterAChange(bool second) {
  SilentNotices notices;
  rivalkit::SettingValues settings;
  rivalkit::LoadedGameFiles loaded;
  rivalkit::LoadSettings(rivalkit::WorkingFolder(), settings, notices, nullptr, &loaded);
  settings.SetPosition(rivalkit::Slider::Racer, second ? 101 : 100);
  settings.SetPosition(rivalkit::Slider::Heli, second ? 201 : 200);
  rivalkit::SaveSettings(rivalkit::WorkingFolder(), settings, notices,
                         rivalkit::PlayerChoices::All(), {}, nullptr, &loaded);
}

// The window opened and closed after a change to both files: both replaced.
void BM_LaterSave(benchmark::State& state) {
  rivalkit::testing::ScratchFolder folder;
  PrepareFolder(state.range(0));
  bool second = false;
  for (auto _ : state) {
    StartAndCloseAfterAChange(second);
    second = !second;
  }
  SetFolderCounters(state);
}

// The same where the AI folder takes no new file: both written over in place, each
// recorded first beside the kept set.
void BM_SaveInPlace(benchmark::State& state) {
  rivalkit::testing::ScratchFolder folder;
  PrepareFolder(state.range(0));
  SilentNotices notices;
  {
    rivalkit::SettingValues settings;
    rivalkit::LoadSettings(rivalkit::WorkingFolder(), settings, notices);
    settings.SetPosition(rivalkit::Slider::Racer, 99);
    rivalkit::SaveSettings(rivalkit::WorkingFolder(), settings, notices);
  }
  std::filesystem::permissions("AI", std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  bool second = false;
  for (auto _ : state) {
    StartAndCloseAfterAChange(second);
    second = !second;
  }
  std::filesystem::permissions("AI", std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  SetFolderCounters(state);
}

// The first save of a game: both files kept in a new set, then both replaced.
void BM_FirstSave(benchmark::State& state) {
  rivalkit::testing::ScratchFolder folder;
  PrepareFolder(state.range(0));
  const std::string aiRacers = ReadBytes(kAiRacersFile);
  const std::string racetune = ReadBytes(kRacetuneFile);
  SilentNotices notices;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all("AI/Before Rivalkit");
    WriteBytes(kAiRacersFile, aiRacers);
    WriteBytes(kRacetuneFile, racetune);
    state.ResumeTiming();
    rivalkit::SettingValues settings;
    rivalkit::LoadedGameFiles loaded;
    rivalkit::LoadSettings(rivalkit::WorkingFolder(), settings, notices, nullptr, &loaded);
    settings.SetPosition(rivalkit::Slider::Racer, 100);
    settings.SetPosition(rivalkit::Slider::Heli, 200);
    rivalkit::SaveSettings(rivalkit::WorkingFolder(), settings, notices,
                           rivalkit::PlayerChoices::All(), {}, nullptr, &loaded);
  }
  if (!std::filesystem::exists("AI/Before Rivalkit/racetune.ini")) {
    state.SkipWithError("the game's files were not kept");
  }
  SetFolderCounters(state);
}

// Going back: the kept set checked against its record (both copies read and their
// SHA-256 digests taken), then both game files replaced. The save before each round
// changes them, so that each round writes both.
void BM_RestoreFromTheCheckedSet(benchmark::State& state) {
  rivalkit::testing::ScratchFolder folder;
  PrepareFolder(state.range(0));
  SilentNotices notices;
  for (auto _ : state) {
    state.PauseTiming();
    rivalkit::SettingValues settings;
    rivalkit::LoadSettings(rivalkit::WorkingFolder(), settings, notices);
    settings.SetPosition(rivalkit::Slider::Racer, 101);
    settings.SetPosition(rivalkit::Slider::Heli, 101);
    rivalkit::SaveSettings(rivalkit::WorkingFolder(), settings, notices);
    state.ResumeTiming();
    if (rivalkit::RestoreGameFiles(rivalkit::WorkingFolder()).outcome !=
        rivalkit::RestoreOutcome::Restored) {
      state.SkipWithError("not restored");
      break;
    }
  }
  SetFolderCounters(state);
}

// Loading when the game's sections come after 200,000 others.
void BM_LoadBehindManySections(benchmark::State& state) {
  rivalkit::testing::ScratchFolder folder;
  std::string racetune;
  for (int track = 0; track < 200000; ++track) {
    racetune += "[Track" + std::to_string(track) + "]\r\nRacer.CatchUp.rate=0.25\r\n";
  }
  racetune +=
      "[Beginner]\r\nRacer.ClassFactor=0.05\r\n[Advanced]\r\nRacer.OverallSpeedFactor=0.97\r\n";
  WriteBytes(kAiRacersFile, "[entity13]\r\nspeed=35\r\n");
  WriteBytes(kRacetuneFile, racetune);
  SilentNotices notices;
  for (auto _ : state) {
    rivalkit::SettingValues settings;
    rivalkit::LoadSettings(rivalkit::WorkingFolder(), settings, notices);
    if (settings.Position(rivalkit::Slider::Racer) != 97) state.SkipWithError("not loaded");
  }
  SetFolderCounters(state);
}

void CopyFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  const std::string bytes = ReadBytes(from);
  std::ofstream out(to, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The plain copy made safe against a crash the way saving is: a new file beside the old
// one, flushed to disk, renamed over it, and the folder flushed.
void DurableCopyFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  const std::string bytes = ReadBytes(from);
  const std::string temp = to.string() + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote <= 0) break;
    done += static_cast<size_t>(wrote);
  }
  ::fsync(fd);
  ::close(fd);
  ::rename(temp.c_str(), to.c_str());
  const int folder = ::open(to.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
}

// Copies both game files with copyFile on every iteration.
void CopyBothFiles(benchmark::State& state,
                   void (*copyFile)(const std::filesystem::path&, const std::filesystem::path&)) {
  rivalkit::testing::ScratchFolder folder;
  PrepareFolder(state.range(0));
  for (auto _ : state) {
    copyFile(kAiRacersFile, "AI/AIRacers.copy");
    copyFile(kRacetuneFile, "AI/racetune.copy");
  }
  SetFolderCounters(state);
}

void BM_PlainCopy(benchmark::State& state) {
  CopyBothFiles(state, CopyFile);
}
void BM_DurableCopy(benchmark::State& state) {
  CopyBothFiles(state, DurableCopyFile);
}

void SyncFolder(const std::filesystem::path& path) {
  const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
}

// What the save of a change writes: racetune.ini, durably.
void BM_DurableCopyOfTheReplacedFile(benchmark::State& state) {
  rivalkit::testing::ScratchFolder folder;
  PrepareFolder(state.range(0));
  for (auto _ : state) DurableCopyFile(kRacetuneFile, "AI/racetune.copy");
  SetFolderCounters(state);
}

// What the first save writes: both files into a new folder, and both files, durably.
void BM_DurableCopyWithBothKept(benchmark::State& state) {
  rivalkit::testing::ScratchFolder folder;
  PrepareFolder(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all("AI/copies");
    state.ResumeTiming();
    std::filesystem::create_directory("AI/copies");
    DurableCopyFile(kAiRacersFile, "AI/copies/AIRacers.ini");
    DurableCopyFile(kRacetuneFile, "AI/copies/racetune.ini");
    SyncFolder("AI");
    DurableCopyFile(kAiRacersFile, "AI/AIRacers.copy");
    DurableCopyFile(kRacetuneFile, "AI/racetune.copy");
  }
  SetFolderCounters(state);
}

// 0 stands for the demo game folder.
void Folders(benchmark::internal::Benchmark* bench) {
  for (int64_t bytes : {int64_t{0}, int64_t{1} << 20, int64_t{10} << 20, int64_t{100} << 20}) {
    bench->Arg(bytes);
  }
  // The disk's flushes vary most: the median of three.
  bench->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_LoadAndSave)->Apply(Folders);
BENCHMARK(BM_PlainCopy)->Apply(Folders);
BENCHMARK(BM_DurableCopy)->Apply(Folders);
BENCHMARK(BM_DurableCopyOfTheReplacedFile)->Apply(Folders);
BENCHMARK(BM_LaterSave)->Apply(Folders);
BENCHMARK(BM_FirstSave)->Apply(Folders);
BENCHMARK(BM_DurableCopyWithBothKept)->Apply(Folders);
BENCHMARK(BM_RestoreFromTheCheckedSet)->Apply(Folders);
BENCHMARK(BM_SaveInPlace)->Apply(Folders);
BENCHMARK(BM_LoadBehindManySections)->Unit(benchmark::kMillisecond);

// Keeps each run's time beside the report it is shown by (the console's, or Google
// Benchmark's JSON when --benchmark_format asks for it), for the table of ratios.
template <class Shown>
class RatioReporter : public Shown {
 public:
  using Run = benchmark::BenchmarkReporter::Run;
  void ReportRuns(const std::vector<Run>& runs) override {
    Shown::ReportRuns(runs);
    for (const Run& run : runs) {
      // The median of repetitions where there are any, else the one run.
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if ((run.run_type == Run::RT_Iteration || median) && !run.error_occurred) {
        times_[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
      }
    }
  }

  // Each save as a multiple of its floor, per folder, to out.
  void PrintRatios(std::FILE* out) const {
    struct Pair {
      const char* save;
      const char* floor;
      const char* what;
    };
    const Pair pairs[] = {
        {"BM_LaterSave", "BM_DurableCopy", "later save"},
        {"BM_FirstSave", "BM_DurableCopyWithBothKept", "first save"},
        {"BM_RestoreFromTheCheckedSet", "BM_DurableCopy", "restore"},
        {"BM_SaveInPlace", "BM_DurableCopy", "save in place"},
    };
    std::fprintf(out, "\n%-14s %12s %12s %12s %12s\n", "save / floor", "demo", "1 MB", "10 MB", "100 MB");
    for (const Pair& pair : pairs) {
      std::fprintf(out, "%-14s", pair.what);
      for (const char* folder : {"0", "1048576", "10485760", "104857600"}) {
        const auto save = times_.find(std::string(pair.save) + "/" + folder);
        const auto floor = times_.find(std::string(pair.floor) + "/" + folder);
        if (save == times_.end() || floor == times_.end() || floor->second <= 0) {
          std::fprintf(out, " %12s", "-");
        } else {
          std::fprintf(out, " %11.2fx", save->second / floor->second);
        }
      }
      std::fprintf(out, "\n");
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  if (::geteuid() == 0 &&
      (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
    std::fprintf(stderr, "cannot become the player's account\n");
    return 1;
  }
  // The format asked for on standard output; with JSON the table of ratios goes to standard
  // error, so that the JSON stays whole. --benchmark_out writes a file beside either.
  std::string format = "console";
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with("--benchmark_format=")) format = argument.substr(19);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (format == "json") {
    RatioReporter<benchmark::JSONReporter> reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(stderr);
  } else {
    RatioReporter<benchmark::ConsoleReporter> reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(stdout);
  }
  benchmark::Shutdown();
  return 0;
}
