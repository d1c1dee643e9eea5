// A write in place is recorded before the file is touched, and the next reader finishes
// what a kill interrupted: nobody reads a mix of the old and the new text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "platform/GameFileWriter.h"
#include "platform/ProfileFile.h"
#include "platform/UnfinishedWrite.h"
#include "support/RemovedAtEnd.h"
#include "support/ScratchFolder.h"
#ifndef _WIN32
#include "support/PlayerHome.h"
#endif

namespace rivalkit {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

using testing::RemovedAtEnd;

const std::string kOld = "[entity2]\r\nattitude=neutral\r\n[entity13]\r\nspeed=35\r\n";
const std::string kNew = "[entity2]\r\nattitude=timid\r\n[entity13]\r\nspeed=40\r\n";

TEST(UnfinishedWriteTest, ARecordReadsBackAndADamagedOneIsNone) {
  const UnfinishedWrite write{"AIRacers.ini", kOld, kNew};
  const std::string stored = write.Encode();
  const std::optional<UnfinishedWrite> read = UnfinishedWrite::Decode(stored);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->name, "AIRacers.ini");
  EXPECT_EQ(read->oldBytes, kOld);
  EXPECT_EQ(read->newBytes, kNew);

  std::string flipped = stored;
  flipped[flipped.size() - 3] ^= 1;
  const std::string damaged[] = {stored.substr(0, stored.size() - 1),
                                 stored + "x",
                                 flipped,
                                 "Rivalkit unfinished write 2" + stored.substr(27),
                                 "",
                                 "name x\n"};
  for (const std::string& bytes : damaged) {
    EXPECT_FALSE(UnfinishedWrite::Decode(bytes)) << bytes;
  }
}

// What a file may hold while a write in place is under way, and what it may not.
TEST(UnfinishedWriteTest, KnowsWhatTheWriteMayHaveLeft) {
  const UnfinishedWrite shorter{"f", "0123456789", "abcdef"};
  const UnfinishedWrite longer{"f", "0123", "abcdefgh"};
  const std::pair<const UnfinishedWrite*, std::pair<const char*, bool>> rows[] = {
      {&shorter, {"0123456789", true}},  // not begun
      {&shorter, {"abc3456789", true}},  // part written
      {&shorter, {"abcdef6789", true}},  // written, not yet cut to length
      {&shorter, {"abcdef", true}},      // done
      {&shorter, {"abcXef6789", false}}, {&shorter, {"0123456788", false}},
      {&shorter, {"abc", false}},        {&longer, {"0123", true}},
      {&longer, {"ab23", true}},         {&longer, {"abcdef", true}},
      {&longer, {"abcdefgh", true}},     {&longer, {"abcdeX", false}},
      {&longer, {"01234", false}},
  };
  for (const auto& [write, row] : rows) {
    EXPECT_EQ(write->MayHaveLeft(row.first), row.second) << row.first;
  }
}

// A torn file and its record, as a kill leaves them: the next read finishes the write,
// but leaves a file someone else changed since, and the record goes either way.
struct FinishCase {
  const char* name;
  bool atHome;  // the record in the player's data folder, else in the copy folder
  std::string holds;
  bool damagedRecord;
  std::string afterwards;
  bool kept = true;  // the game's files kept beside: a save keeps them before it writes in place
};

void PrintTo(const FinishCase& row, std::ostream* out) {
  *out << row.name;
}

const std::string kTorn = kNew.substr(0, 20) + kOld.substr(20);
const std::string kOther = "[entity2]\r\nattitude=angry\r\n";

class FinishTest : public ::testing::TestWithParam<FinishCase> {};

TEST_P(FinishTest, TheNextReaderFinishesOnlyWhatIsOurs) {
  const FinishCase& row = GetParam();
  testing::ScratchFolder folder;
#ifndef _WIN32
  const testing::PlayerHome home(folder.Path() / "state");
#endif
  WriteBytes("AI/AIRacers.ini", row.holds);
  fs::create_directories("AI/Before Rivalkit");
  if (row.kept) WriteBytes("AI/Before Rivalkit/AIRacers.ini", kOld);
  const UnfinishedWritePlaces places = UnfinishedWritePlacesOf("AI/AIRacers.ini");
  const fs::path record = row.atHome ? places.atHome : places.besideFile;
  const RemovedAtEnd recordAtHome(places.atHome);
  std::string stored = UnfinishedWrite{"AIRacers.ini", kOld, kNew}.Encode();
  if (row.damagedRecord) stored.pop_back();
  WriteBytes(record, stored);
  // Only a whole record of ours beside a kept set stands to be finished; looking changes
  // nothing.
  EXPECT_EQ(InterruptedWriteStands("AI/AIRacers.ini"), row.kept && !row.damagedRecord);
  EXPECT_EQ(ReadBytes("AI/AIRacers.ini"), row.holds);
  EXPECT_EQ(ReadBytes(record), stored);

  // What the window reads at its start is what the file holds afterwards.
  ProfileFile file{WorkingFolder(), ".\\AI\\AIRacers.ini"};
  const std::string attitude = file.ReadString("entity2", "attitude", "");
  EXPECT_EQ(ReadBytes("AI/AIRacers.ini"), row.afterwards);
  if (row.afterwards == kNew) {
    EXPECT_EQ(attitude, "timid");
  }
  // A record beside no kept set is none of Rivalkit's saves, nor is one that does not
  // decode as one: left as it is.
  EXPECT_EQ(fs::exists(record), !row.kept || row.damagedRecord);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FinishTest,
    ::testing::Values(FinishCase{"TornBeside", false, kTorn, false, kNew},
                      FinishCase{"TornAtHome", true, kTorn, false, kNew},
                      FinishCase{"NotBegun", false, kOld, false, kNew},
                      FinishCase{"Done", true, kNew, false, kNew},
                      FinishCase{"ChangedSinceBySomeoneElse", false, kOther, false, kOther},
                      FinishCase{"DamagedRecord", false, kTorn, true, kTorn},
                      FinishCase{"NoKeptSetBeside", false, kTorn, false, kTorn, false},
                      FinishCase{"NoKeptSetAtHome", true, kTorn, false, kTorn, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

#ifndef _WIN32
// A start with another data folder in force (a sandbox, another session) finds a record
// of a write in place: written to the default data folder, which every start looks in,
// and looked for in the one in force too.
TEST(UnfinishedWriteTest, EveryStartFindsARecordAtHome) {
  testing::ScratchFolder folder;
  const testing::PlayerHome home(folder.Path() / "home");
  for (const bool inForce : {false, true}) {
    ::setenv("XDG_STATE_HOME", (folder.Path() / (inForce ? "writer" : "sandbox")).c_str(), 1);
    WriteBytes("AI/AIRacers.ini", kTorn);
    WriteBytes("AI/Before Rivalkit/AIRacers.ini", kOld);
    const UnfinishedWritePlaces places =
        UnfinishedWritePlacesOf(WorkingFolder() / "AI" / "AIRacers.ini");
    EXPECT_EQ(places.atHome.parent_path(),
              folder.Path() / "home" / ".local" / "state" / "rivalkit");
    // Recorded where the writer's start put it: at home, or in the data folder it had in
    // force (as earlier versions did), which is the one in force for this start too.
    const fs::path inForceFolder = folder.Path() / "writer" / "rivalkit";
    fs::path record = places.atHome;
    if (inForce) {
      for (const fs::path& elsewhere : places.elsewhere) {
        if (elsewhere.parent_path() == inForceFolder) record = elsewhere;
      }
    }
    ASSERT_FALSE(record.empty());
    WriteBytes(record, UnfinishedWrite{"AIRacers.ini", kOld, kNew}.Encode());
    ProfileFile file{WorkingFolder(), ".\\AI\\AIRacers.ini"};
    EXPECT_EQ(file.ReadString("entity2", "attitude", ""), "timid") << inForce;
    EXPECT_EQ(ReadBytes("AI/AIRacers.ini"), kNew);
    EXPECT_FALSE(fs::exists(record));
  }
}
// A game folder moved or renamed after a kill finds the record at home by its AI folder's
// identity, and the next read finishes the write.
TEST(UnfinishedWriteTest, AMovedGameFolderFindsItsRecordAtHome) {
  testing::ScratchFolder folder;
  const testing::PlayerHome home(folder.Path() / "home");
  WriteBytes("before/AI/AIRacers.ini", kTorn);
  WriteBytes("before/AI/Before Rivalkit/AIRacers.ini", kOld);
  const fs::path record =
      UnfinishedWritePlacesOf(folder.Path() / "before" / "AI" / "AIRacers.ini").atHome;
  WriteBytes(record, UnfinishedWrite{"AIRacers.ini", kOld, kNew}.Encode());
  fs::rename("before", "after");
  ProfileFile file{folder.Path() / "after", ".\\AI\\AIRacers.ini"};
  EXPECT_EQ(file.ReadString("entity2", "attitude", ""), "timid");
  EXPECT_EQ(ReadBytes("after/AI/AIRacers.ini"), kNew);
  EXPECT_FALSE(fs::exists(record));
}
#endif

// A record too large to be one of ours is neither read nor finished: it stays, and the
// game file reads as it is.
TEST(UnfinishedWriteTest, ARecordTooLargeStaysUnread) {
  testing::ScratchFolder folder;
#ifndef _WIN32
  const testing::PlayerHome home(folder.Path() / "state");
#endif
  WriteBytes("AI/AIRacers.ini", kTorn);
  WriteBytes("AI/Before Rivalkit/AIRacers.ini", kOld);
  const UnfinishedWritePlaces places =
      UnfinishedWritePlacesOf(WorkingFolder() / "AI" / "AIRacers.ini");
  const RemovedAtEnd recordAtHome(places.atHome);
  for (const fs::path& record : {places.besideFile, places.atHome}) {
    if (record.empty()) continue;
    WriteBytes(record, UnfinishedWrite{"AIRacers.ini", kOld, kNew}.Encode());
    fs::resize_file(record, UnfinishedWrite::kMaxRecordBytes + 1);
  }
  ProfileFile file{WorkingFolder(), ".\\AI\\AIRacers.ini"};
  file.ReadString("entity2", "attitude", "");
  EXPECT_EQ(ReadBytes("AI/AIRacers.ini"), kTorn);
  EXPECT_EQ(fs::file_size(places.besideFile), UnfinishedWrite::kMaxRecordBytes + 1);
}

}  // namespace
}  // namespace rivalkit
