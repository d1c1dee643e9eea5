#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameFinder.h"
#include "app/TerminalCommands.h"
#include "platform/UnfinishedWrite.h"
#include "support/GameFolder.h"
#include "support/PlayerAccount.h"
#include "support/PlayerHome.h"
#include "support/ScratchFolder.h"
#include "tuning/GameFiles.h"
#include "tuning/KeptSet.h"
#include "tuning/Tuning.h"

using namespace rivalkit;
using namespace rivalkit::testing;

namespace {

TEST(RestoreFromTerminal, PutsBackWhatIsKept) {
  ScratchFolder folder;
  const app::RestoreReport outside = app::RestoreFromTerminal(folder.Path(), "elsewhere");
  EXPECT_EQ(outside.status, 2);
  EXPECT_EQ(outside.text,
            "'elsewhere' is no game folder: it lacks AI/AIRacers.ini or AI/racetune.ini.");

  WriteBytes("AI/AIRacers.ini", kGoodAiRacers);
  WriteBytes("AI/racetune.ini", kGoodRacetune);
  const app::RestoreReport nothing = app::RestoreFromTerminal(folder.Path(), "");
  EXPECT_EQ(nothing.status, 2);
  EXPECT_NE(nothing.text.find("No copy of the game files is kept in the current folder"),
            std::string::npos)
      << nothing.text;
  EXPECT_EQ(ReadBytes("AI/AIRacers.ini"), kGoodAiRacers);

  // One copy without its partner is no set to trust.
  WriteBytes("AI/Before Rivalkit/AIRacers.ini", "[entity2]\r\nattitude=timid\r\n");
  const app::RestoreReport half = app::RestoreFromTerminal(folder.Path(), "hp2");
  EXPECT_EQ(half.status, 2);
  EXPECT_EQ(half.text,
            "The kept game files are not whole: AI/Before Rivalkit/racetune.ini is missing. "
            "Rivalkit puts the game files back only from a whole, checked set; nothing was "
            "changed.");
  EXPECT_EQ(ReadBytes("AI/AIRacers.ini"), kGoodAiRacers);

  WriteBytes("AI/Before Rivalkit/racetune.ini", kGoodRacetune);
  const app::RestoreReport restored = app::RestoreFromTerminal(folder.Path(), "hp2");
  EXPECT_EQ(restored.status, 0);
  EXPECT_EQ(restored.text,
            "The game files in 'hp2' are back as they were before Rivalkit first changed them.");
  EXPECT_EQ(ReadBytes("AI/AIRacers.ini"), "[entity2]\r\nattitude=timid\r\n");
  EXPECT_EQ(ReadBytes("AI/racetune.ini"), kGoodRacetune);
}

// Values that did not load (a "maxspeed" without ".0f", a factor "abc") keep the window's
// initial values, which are no values of the game's: --export leaves them out, and the
// differences computed from them, naming each with exit 1; --apply computes no key from
// them that the tuning does not set, names what it kept, with exit 1.
TEST(TerminalModes, LeaveOutWhatDidNotLoad) {
  ScratchFolder folder;
  WriteBytes("AI/AIRacers.ini", "[entity2]\r\nattitude=neutral\r\n[entity35]\r\nmaxspeed=230\r\n");
  const std::string racetune =
      "[Beginner]\r\nRacer.OverallSpeedFactor=0.80\r\n"
      "[Intermediate]\r\nRacer.OverallSpeedFactor=0.90\r\n"
      "[Advanced]\r\nRacer.OverallSpeedFactor=abc\r\n"
      "[Advanced_CopMode]\r\nRacer.OverallSpeedFactor=0.93\r\n";
  WriteBytes("AI/racetune.ini", racetune);

  const app::TerminalReport exported = app::ExportFromTerminal(folder.Path(), "");
  EXPECT_EQ(exported.status, 1);
  for (const char* name : {"helicopter_top_speed", "race_speed_factor", "beginner_difference",
                           "intermediate_difference"}) {
    EXPECT_EQ(exported.out.find(std::string("\n") + name + " = "), std::string::npos) << name;
    EXPECT_NE(exported.err.find(std::string("left out of the tuning: ") + name), std::string::npos)
        << exported.err;
  }
  EXPECT_NE(exported.out.find("# race_speed_factor is left out: .\\AI\\racetune.ini [Advanced] "
                              "Racer.OverallSpeedFactor holds \"abc\", which is no value\n"),
            std::string::npos)
      << exported.out;
  EXPECT_NE(exported.out.find("\ncop_mode_speed_factor = 93\n"), std::string::npos);
  // What is left out reads back as a tuning that sets nothing of it.
  EXPECT_TRUE(ReadTuning(exported.out).tuning);

  const app::TerminalReport applied =
      app::ApplyFromTerminal("beginner_difference = 10\n", folder.Path(), "");
  EXPECT_EQ(applied.status, 1) << applied.err;
  EXPECT_NE(applied.err.find("not written: [Beginner] Racer.OverallSpeedFactor"), std::string::npos)
      << applied.err;
  EXPECT_EQ(ReadKey(".\\AI\\racetune.ini", "Beginner", "Racer.OverallSpeedFactor"), "0.80");
  // Keys the file lacked are written, the computed one is not: applied in part.
  EXPECT_NE(applied.out.find("The tuning is applied in part"), std::string::npos) << applied.out;

  // A tuning that sets the value that did not load and a difference: both keys written; the
  // other level's difference, computed from the invented factor, still keeps its key.
  const app::TerminalReport mended = app::ApplyFromTerminal(
      "race_speed_factor = 100\nbeginner_difference = 10\n", folder.Path(), "");
  EXPECT_EQ(mended.status, 1) << mended.err;
  EXPECT_EQ(ReadKey(".\\AI\\racetune.ini", "Beginner", "Racer.OverallSpeedFactor"), "0.90");
  EXPECT_EQ(ReadKey(".\\AI\\racetune.ini", "Advanced", "Racer.OverallSpeedFactor"), "1.00");
  EXPECT_EQ(ReadKey(".\\AI\\racetune.ini", "Intermediate", "Racer.OverallSpeedFactor"), "0.90");
  EXPECT_NE(mended.err.find("not written: [Intermediate] Racer.OverallSpeedFactor"),
            std::string::npos)
      << mended.err;
  // Never asked for what the tuning sets already.
  EXPECT_EQ(mended.err.find("did not load: race_speed_factor"), std::string::npos) << mended.err;
  EXPECT_NE(mended.out.find("applied in part"), std::string::npos) << mended.out;
}

// Tuning lines as players write them: a name in another letter case is the name, a comment
// may follow the value, and a tuning that sets nothing Rivalkit knows ends with status 2,
// saying so, and changes nothing.
TEST(TerminalModes, TakesTheTuningLinesPlayersWrite) {
  struct Row {
    const char* tuning;
    int status;
    const char* said;       // in standard output or error
    const char* exported;   // what --export then shows, or nothing
  };
  const Row rows[] = {
      {"Traffic_Speed = 60\n", 0, "The tuning is applied", "\ntraffic_speed = 60\n"},
      {"traffic_speed = 60 # fast\n", 0, "The tuning is applied", "\ntraffic_speed = 60\n"},
      {"TRAFFIC_ATTITUDE = timid ; calmer\n", 0, "The tuning is applied",
       "\ntraffic_attitude = timid\n"},
      {"wind_strength = 3\n", 2, "the tuning sets nothing Rivalkit knows", nullptr},
      {"# nothing but a comment\n", 2, "the tuning sets nothing Rivalkit knows", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.tuning);
    ScratchFolder folder;
    WriteBytes("AI/AIRacers.ini", kGoodAiRacers);
    WriteBytes("AI/racetune.ini", kGoodRacetune);
    const app::TerminalReport applied = app::ApplyFromTerminal(row.tuning, folder.Path(), "");
    EXPECT_EQ(applied.status, row.status) << applied.err;
    EXPECT_NE((applied.out + applied.err).find(row.said), std::string::npos)
        << applied.out << applied.err;
    if (row.exported) {
      EXPECT_NE(app::ExportFromTerminal(folder.Path(), "").out.find(row.exported),
                std::string::npos);
    } else {
      EXPECT_EQ(ReadBytes("AI/AIRacers.ini"), kGoodAiRacers);
      EXPECT_FALSE(std::filesystem::exists("AI/Before Rivalkit"));
    }
  }
  // The same tuning again writes nothing, and says so rather than "applied".
  ScratchFolder folder;
  WriteBytes("AI/AIRacers.ini", kGoodAiRacers);
  WriteBytes("AI/racetune.ini", kGoodRacetune);
  ASSERT_EQ(app::ApplyFromTerminal("traffic_speed = 60\n", folder.Path(), "").status, 0);
  const std::string before = ReadBytes("AI/AIRacers.ini");
  const app::TerminalReport again = app::ApplyFromTerminal("traffic_speed = 60\n", folder.Path(), "");
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.out,
            "The game files in the current folder already hold the tuning's values; nothing was "
            "written.\n");
  EXPECT_EQ(ReadBytes("AI/AIRacers.ini"), before);
}

// What stops a start in the game folder: each refusal names the file or folder in full, with
// why and one thing to do, as one text that ends in a sentence; --export and --apply end
// with their status, and nothing in the game folder changes.
struct StartRefusalCase {
  const char* name;
  void (*layOut)(const std::filesystem::path& game);
  bool asPlayer;  // the refusal is one of rights: seen by a player's account, not root
  int exportStatus;
  int applyStatus;
  std::string (*text)(const std::filesystem::path& game);
};

void PrintTo(const StartRefusalCase& c, std::ostream* os) {
  *os << c.name;
}

class StartRefusalTest : public ::testing::TestWithParam<StartRefusalCase> {};

// Every entry below the folder, with its bytes.
std::string Everything(const std::filesystem::path& folder) {
  std::string all;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    all += entry.path().string() + "\n";
    if (entry.is_regular_file() && !entry.is_symlink()) {
      all += std::to_string(entry.file_size()) + "\n";
      if (entry.file_size() < 4096) all += ReadBytes(entry.path()) + "\n";
    }
  }
  return all;
}

// The reports that run gives, made as the player when asPlayer and running as root, so that
// folder permissions apply; the child tells them through files in folder, which the player
// may write.
std::vector<app::TerminalReport> ReportsOf(const std::function<std::vector<app::TerminalReport>()>& run,
                                           const std::filesystem::path& folder, bool asPlayer) {
  if (!asPlayer || !RunsAsRoot()) return run();
  std::filesystem::permissions(folder, std::filesystem::perms::all);
  const pid_t child = ::fork();
  if (child == 0) {
    if (!BecomePlayer()) ::_exit(3);
    const std::vector<app::TerminalReport> reports = run();
    for (size_t i = 0; i < reports.size(); ++i) {
      WriteBytes(folder / ("report" + std::to_string(i)),
                 std::to_string(reports[i].status) + "\n" + reports[i].err);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  std::vector<app::TerminalReport> reports;
  for (size_t i = 0; std::filesystem::exists(folder / ("report" + std::to_string(i))); ++i) {
    const std::filesystem::path file = folder / ("report" + std::to_string(i));
    const std::string text = ReadBytes(file);
    std::filesystem::remove(file);
    const size_t line = text.find('\n');
    reports.push_back({std::stoi(text.substr(0, line)), {}, text.substr(line + 1)});
  }
  return reports;
}

// The reports of --export and --apply.
std::pair<app::TerminalReport, app::TerminalReport> Reports(const std::filesystem::path& game,
                                                            bool asPlayer) {
  const std::vector<app::TerminalReport> reports = ReportsOf(
      [&] {
        return std::vector<app::TerminalReport>{
            app::ExportFromTerminal(game, ""),
            app::ApplyFromTerminal("helicopter_top_speed = 99\n", game, "")};
      },
      game, asPlayer);
  if (reports.size() != 2) return {};
  return {reports[0], reports[1]};
}

TEST_P(StartRefusalTest, NamesTheFileInFullAndChangesNothing) {
  const StartRefusalCase& row = GetParam();
  ScratchFolder folder;
  const PlayerHome home(folder.Path() / "home");
  const std::filesystem::path game = folder.Path() / "game";
  WriteBytes(game / "AI/AIRacers.ini", kGoodAiRacers);
  WriteBytes(game / "AI/racetune.ini", kGoodRacetune);
  row.layOut(game);
  const std::string before = Everything(game);
  const auto [exported, applied] = Reports(game, row.asPlayer);
  const std::string text = row.text(game);
  EXPECT_EQ(exported.status, row.exportStatus) << exported.err;
  if (row.exportStatus != 0) {
    EXPECT_EQ(exported.err, text + "\n");
  }
  EXPECT_EQ(applied.status, row.applyStatus) << applied.err;
  EXPECT_NE(applied.err.find(text), std::string::npos) << applied.err;
  EXPECT_EQ(applied.err.find(";\n"), std::string::npos) << applied.err;
  EXPECT_EQ(applied.err.find(".;"), std::string::npos) << applied.err;
  EXPECT_EQ(Everything(game), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartRefusalTest,
    ::testing::Values(
        StartRefusalCase{
            "TooLarge",
            [](const std::filesystem::path& game) {
              std::filesystem::resize_file(game / "AI/racetune.ini", uintmax_t{300} << 20);
            },
            false, 2, 2,
            [](const std::filesystem::path& game) {
              return (game / "AI/racetune.ini").string() +
                     " is 300 MB, larger than a game file can be (256 MB at most). Rivalkit "
                     "neither reads nor changes it; put the game's own file back in its place.";
            }},
        StartRefusalCase{
            "Link",
            [](const std::filesystem::path& game) {
              WriteBytes(game.parent_path() / "notes.txt", "mine\n");
              std::filesystem::remove(game / "AI/racetune.ini");
              std::filesystem::create_symlink(game.parent_path() / "notes.txt",
                                              game / "AI/racetune.ini");
            },
            false, 2, 2,
            [](const std::filesystem::path& game) {
              return (game / "AI/racetune.ini").string() + " is a link to " +
                     (game.parent_path() / "notes.txt").string() +
                     ". Rivalkit reads and writes a game file only through a link to a file of "
                     "its own name, and changes nothing; put the game's own file in the link's "
                     "place.";
            }},
        StartRefusalCase{
            "NoRightToRead",
            [](const std::filesystem::path& game) {
              std::filesystem::permissions(game / "AI", std::filesystem::perms::all);
              std::filesystem::permissions(game / "AI/racetune.ini",
                                           std::filesystem::perms::none);
            },
            true, 2, 2,
            [](const std::filesystem::path& game) {
              return (game / "AI/racetune.ini").string() +
                     " cannot be read: your account has no right to read it. Rivalkit changes "
                     "nothing; give your account the right to read the file.";
            }},
        StartRefusalCase{
            "FileWhereTheSetGoes",
            [](const std::filesystem::path& game) {
              WriteBytes(game / "AI/Before Rivalkit", "not a folder");
            },
            false, 0, 1,
            [](const std::filesystem::path& game) {
              return "Where Rivalkit keeps the game files, at " +
                     (game / "AI/Before Rivalkit").string() +
                     ", there is a file or something else than a folder. Move it away or rename "
                     "it, so that Rivalkit can keep the game files there.";
            }}),
    [](const ::testing::TestParamInfo<StartRefusalCase>& testCase) {
      return std::string(testCase.param.name);
    });

// Where the AI folder takes no new file, the first save keeps the game's own files in the
// player's data folder, with a text naming the game folder, and says where, once.
TEST(TerminalModes, TellsOnceWhereTheGamesOwnFilesAreKept) {
  ScratchFolder folder;
  const PlayerHome home(folder.Path() / "home");
  const std::filesystem::path game = folder.Path() / "game";
  WriteBytes(game / "AI/AIRacers.ini", kGoodAiRacers);
  WriteBytes(game / "AI/racetune.ini", kGoodRacetune);
  namespace fs = std::filesystem;
  for (const fs::path& file : {game / "AI/AIRacers.ini", game / "AI/racetune.ini"}) {
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read |
                              fs::perms::others_write);
  }
  fs::permissions(folder.Path() / "home", fs::perms::all);
  fs::permissions(game / "AI", fs::perms::owner_read | fs::perms::owner_exec |
                                   fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
  const std::vector<app::TerminalReport> reports = ReportsOf(
      [&] {
        return std::vector<app::TerminalReport>{
            app::ApplyFromTerminal("helicopter_top_speed = 99\n", game, ""),
            app::ApplyFromTerminal("helicopter_top_speed = 98\n", game, "")};
      },
      game, true);
  ASSERT_EQ(reports.size(), 2u);
  const fs::path kept = KeptSetInDataFolder(game / "AI");
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(reports[0].status, 0) << reports[0].err;
  EXPECT_EQ(reports[0].err,
            "The game's AI folder takes no new file, so Rivalkit kept the game's own files, as "
            "they were before its first change, in " +
                kept.string() +
                ". That is your way back: keep that folder as long as you may need it.\n");
  EXPECT_EQ(reports[1].status, 0) << reports[1].err;
  EXPECT_EQ(reports[1].err, "");
  EXPECT_EQ(ReadBytes(kept / "Game folder.txt"), game.string() + "\n");
  EXPECT_EQ(ReadBytes(kept / "AIRacers.ini"), kGoodAiRacers);
  EXPECT_EQ(CheckKeptSet(game).state, KeptSet::State::Checked);
}

// A folder above the game named for --apply (a prefix, a Steam library): the one game below
// it is taken; with two, they are named and nothing changes.
TEST(TerminalModes, ApplyBelowAFolderAboveTheGame) {
  ScratchFolder folder;
  const PlayerHome home(folder.Path() / "home");
  const std::filesystem::path game =
      folder.Path() / "library/steamapps/compatdata/1/pfx/drive_c/EA GAMES/NFS";
  WriteBytes(game / "AI/AIRacers.ini", kGoodAiRacers);
  WriteBytes(game / "AI/racetune.ini", kGoodRacetune);
  window::CommandLine line;
  line.action = window::CommandLine::Action::Apply;
  line.gameFolder = (folder.Path() / "library").string();
  const auto findBelow = [](const std::filesystem::path& at) { return app::FindGamesBelow(at); };
  const app::TerminalStart start{folder.Path() / "library", folder.Path() / "library", {},
                                 [] { return std::vector<window::FoundGame>{}; }, "", findBelow};
  const app::TerminalReport applied =
      app::RunTerminalCommand(line, start, "helicopter_top_speed = 99\n");
  EXPECT_EQ(applied.status, 0) << applied.err;
  EXPECT_NE(ReadBytes(game / "AI/AIRacers.ini").find("maxspeed=99.0f"), std::string::npos);

  const std::filesystem::path second =
      folder.Path() / "library/steamapps/compatdata/2/pfx/drive_c/NFS";
  WriteBytes(second / "AI/AIRacers.ini", kGoodAiRacers);
  WriteBytes(second / "AI/racetune.ini", kGoodRacetune);
  const app::TerminalReport two =
      app::RunTerminalCommand(line, start, "helicopter_top_speed = 98\n");
  EXPECT_EQ(two.status, 2);
  EXPECT_NE(two.err.find("several game folders found below"), std::string::npos) << two.err;
  EXPECT_NE(two.err.find(second.string()), std::string::npos) << two.err;
  EXPECT_EQ(ReadBytes(second / "AI/AIRacers.ini"), kGoodAiRacers);
}

// A save in place cut short is finished by the next start or --apply, never by an
// export: --export says so, with status 1 and no values, and changes no byte.
TEST(TerminalModes, ExportLeavesAnUnfinishedSaveAsItIs) {
  ScratchFolder folder;
  const PlayerHome home(folder.Path() / "state");
  // Killed right after its record: the file still holds the old text.
  const std::string newBytes = std::string(kGoodAiRacers) + "\r\n";
  WriteBytes("AI/AIRacers.ini", kGoodAiRacers);
  WriteBytes("AI/racetune.ini", kGoodRacetune);
  WriteBytes("AI/Before Rivalkit/AIRacers.ini", kGoodAiRacers);
  const std::string record =
      UnfinishedWrite{"AIRacers.ini", std::string(kGoodAiRacers), newBytes}.Encode();
  WriteBytes("AI/Before Rivalkit/AIRacers.ini.unfinished", record);
  const std::string before = ReadBytes("AI/AIRacers.ini");

  const app::TerminalReport exported = app::ExportFromTerminal(folder.Path(), "hp2");
  EXPECT_EQ(exported.status, 1);
  EXPECT_EQ(exported.out, "");
  EXPECT_EQ(exported.err,
            "A save of the game files in 'hp2' was cut short and is not finished yet, so "
            "Rivalkit exports nothing: start Rivalkit on that folder, or use --apply, and it "
            "finishes the save.\n");
  EXPECT_EQ(ReadBytes("AI/AIRacers.ini"), before);
  EXPECT_EQ(ReadBytes("AI/Before Rivalkit/AIRacers.ini.unfinished"), record);

  // A file of a record's name that is none of Rivalkit's records stands in no export's way
  // and is not removed.
  std::filesystem::remove("AI/Before Rivalkit/AIRacers.ini.unfinished");
  WriteBytes("AI/AIRacers.ini", kGoodAiRacers);
  WriteBytes("AI/Before Rivalkit/AIRacers.ini.unfinished", "another program's notes");
  const app::TerminalReport plain = app::ExportFromTerminal(folder.Path(), "hp2");
  EXPECT_EQ(plain.status, 0) << plain.err;
  EXPECT_NE(plain.out.find("traffic_speed"), std::string::npos) << plain.out;
  EXPECT_EQ(ReadBytes("AI/Before Rivalkit/AIRacers.ini.unfinished"), "another program's notes");
  EXPECT_EQ(ReadBytes("AI/AIRacers.ini"), kGoodAiRacers);
}

// The folder is resolved to a full path free of links, taken from the working folder at
// that moment, which it never changes; a folder that is not there is named.

struct DamagedCase {
  const char* name;
  std::string text;
  TuningProblem::Kind kind;
  size_t line;
  std::string problem;
};

// A damaged tuning is refused whole, and the terminal names the line and what it allows.
class DamagedTuningTest : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedTuningTest, IsRefusedWholeNamingTheLine) {
  const DamagedCase& c = GetParam();
  const TuningRead read = ReadTuning(c.text);
  EXPECT_FALSE(read.tuning);
  EXPECT_EQ(read.problem.kind, c.kind);
  EXPECT_EQ(read.problem.line, c.line);
  EXPECT_EQ(app::TuningProblemText(read.problem), c.problem);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedTuningTest,
    ::testing::Values(
        DamagedCase{"TooLarge", std::string(kMaxTuningBytes + 1, '#'),
                    TuningProblem::Kind::TooLarge, 0, "the tuning is larger than 64 KB"},
        DamagedCase{"NoEquals", "# x\ntraffic_speed 20\n", TuningProblem::Kind::Malformed, 2,
                    "line 2 is no 'name = value' of plain ASCII"},
        DamagedCase{"NoValue", "traffic_speed =\n", TuningProblem::Kind::Malformed, 1,
                    "line 1 is no 'name = value' of plain ASCII"},
        DamagedCase{"NotAscii", "traffic_attitude = t\xC3\xAFmid\n", TuningProblem::Kind::Malformed,
                    1, "line 1 is no 'name = value' of plain ASCII"},
        DamagedCase{"ControlCharacter", "traffic_speed = 2\x01\n", TuningProblem::Kind::Malformed,
                    1, "line 1 is no 'name = value' of plain ASCII"},
        DamagedCase{"NameWithBlank", "traffic speed = 20\n", TuningProblem::Kind::Malformed, 1,
                    "line 1 is no 'name = value' of plain ASCII"},
        DamagedCase{"NamedTwice", "traffic_speed = 20\ntraffic_speed = 30\n",
                    TuningProblem::Kind::NamedTwice, 2, "line 2 gives traffic_speed a second time"},
        DamagedCase{"NamedTwiceInAnotherCase", "traffic_speed = 20\nTraffic_Speed = 30\n",
                    TuningProblem::Kind::NamedTwice, 2, "line 2 gives Traffic_Speed a second time"},
        DamagedCase{"OnlyACommentAsValue", "traffic_speed = # fast\n",
                    TuningProblem::Kind::Malformed, 1, "line 1 is no 'name = value' of plain ASCII"},
        DamagedCase{"UnknownAttitude", "\n\nopponents_attitude = Aggressive\n",
                    TuningProblem::Kind::UnknownAttitude, 3,
                    "line 3: opponents_attitude takes one of aggressive, angry, neutral, "
                    "neutralneutral, timid"},
        DamagedCase{"Fraction", "race_speed_factor = 0.97\n", TuningProblem::Kind::NotANumber, 1,
                    "line 1: race_speed_factor takes a whole number from 70 to 120"},
        DamagedCase{"TwoSigns", "class_factor = +-5\n", TuningProblem::Kind::NotANumber, 1,
                    "line 1: class_factor takes a whole number from 0 to 20"},
        DamagedCase{"BelowRange", "helicopter_top_speed = 49\n", TuningProblem::Kind::OutOfRange, 1,
                    "line 1: helicopter_top_speed takes a whole number from 50 to 250"},
        DamagedCase{"AboveRange", "spread_factor = 101\n", TuningProblem::Kind::OutOfRange, 1,
                    "line 1: spread_factor takes a whole number from 0 to 100"},
        DamagedCase{"Huge", "traffic_speed = 99999999999999999999999\n",
                    TuningProblem::Kind::OutOfRange, 1,
                    "line 1: traffic_speed takes a whole number from 10 to 200"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
