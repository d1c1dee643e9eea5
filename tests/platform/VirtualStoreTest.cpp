#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/VirtualStore.h"

namespace rivalkit {
namespace {

const std::wstring kGame = L"C:\\Program Files (x86)\\EA GAMES\\Need For Speed Hot Pursuit 2";
const std::wstring kStore = L"C:\\Users\\Jo\\AppData\\Local\\VirtualStore";

VirtualStoreRule Rule(bool active = true) {
  return {active,
          {L"C:\\Program Files", L"C:\\Program Files (x86)", L"C:\\Windows", L"C:\\ProgramData\\"},
          kStore};
}

struct PlaceCase {
  const char* name;
  std::wstring path;
  VirtualStoreRule rule;
  std::optional<std::wstring> place;
};

void PrintTo(const PlaceCase& row, std::ostream* out) {
  *out << row.name;
}

class VirtualStorePlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(VirtualStorePlaceTest, MapsWhatWindowsVirtualizes) {
  EXPECT_EQ(VirtualStorePlace(GetParam().path, GetParam().rule), GetParam().place);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, VirtualStorePlaceTest,
    ::testing::Values(
        PlaceCase{"GameUnderProgramFilesX86", kGame + L"\\AI\\AIRacers.ini", Rule(),
                  kStore + L"\\Program Files (x86)\\EA GAMES\\Need For Speed Hot Pursuit 2\\AI\\"
                           L"AIRacers.ini"},
        PlaceCase{"OtherCaseAndSlashes", L"c:/PROGRAM FILES (X86)/EA GAMES/AI/racetune.ini", Rule(),
                  kStore + L"\\PROGRAM FILES (X86)\\EA GAMES\\AI\\racetune.ini"},
        PlaceCase{"ProgramFiles", L"C:\\Program Files\\Game\\rivalkit.ini", Rule(),
                  kStore + L"\\Program Files\\Game\\rivalkit.ini"},
        PlaceCase{"ProtectedFolderWithTrailingSeparator", L"C:\\ProgramData\\Game\\a.ini", Rule(),
                  kStore + L"\\ProgramData\\Game\\a.ini"},
        PlaceCase{"LongPathPrefix", L"\\\\?\\C:\\Windows\\Game\\a.ini", Rule(),
                  kStore + L"\\Windows\\Game\\a.ini"},
        PlaceCase{"FolderThatOnlyStartsAlike", L"C:\\Program Files Extra\\Game\\a.ini", Rule(),
                  std::nullopt},
        PlaceCase{"UnprotectedFolder", L"D:\\Games\\NFS\\AI\\AIRacers.ini", Rule(), std::nullopt},
        PlaceCase{"OtherDrive", L"D:\\Program Files\\NFS\\AI\\AIRacers.ini", Rule(), std::nullopt},
        PlaceCase{"NetworkPath", L"\\\\server\\Program Files\\NFS\\a.ini", Rule(), std::nullopt},
        PlaceCase{"TheProtectedFolderItself", L"C:\\Program Files", Rule(), std::nullopt},
        PlaceCase{"RuleOff", kGame + L"\\AI\\AIRacers.ini", Rule(false), std::nullopt}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct DecisionCase {
  const char* name;
  FilePlaceFacts facts;
  FilePlace read;
  FilePlace write;
};

void PrintTo(const DecisionCase& row, std::ostream* out) {
  *out << row.name;
}

class FilePlaceTest : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(FilePlaceTest, ReadsAndWritesWhereTheGameDoes) {
  EXPECT_EQ(PlaceToRead(GetParam().facts), GetParam().read);
  EXPECT_EQ(PlaceToWrite(GetParam().facts), GetParam().write);
}

constexpr auto kGameFolder = FilePlace::GameFolder;
constexpr auto kStorePlace = FilePlace::Store;

INSTANTIATE_TEST_SUITE_P(
    Facts, FilePlaceTest,
    ::testing::Values(
        // Elevated, virtualization off, Wine, or a folder below no protected one.
        DecisionCase{"NotVirtualized", {false, false, std::nullopt}, kGameFolder, kGameFolder},
        DecisionCase{"NotVirtualizedDenied",
                     {false, false, WriteRefusal::NoRight},
                     kGameFolder,
                     kGameFolder},
        DecisionCase{"CopyInStore", {true, true, std::nullopt}, kStorePlace, kStorePlace},
        DecisionCase{"CopyInStoreGameFolderReadOnly",
                     {true, true, WriteRefusal::ReadOnlyFile},
                     kStorePlace,
                     kStorePlace},
        DecisionCase{"NoCopyWritable", {true, false, std::nullopt}, kGameFolder, kGameFolder},
        DecisionCase{
            "NoCopyDenied", {true, false, WriteRefusal::NoRight}, kGameFolder, kStorePlace},
        DecisionCase{"NoCopyReadOnlyFile",
                     {true, false, WriteRefusal::ReadOnlyFile},
                     kGameFolder,
                     kGameFolder},
        DecisionCase{
            "NoCopyDiskFull", {true, false, WriteRefusal::DiskFull}, kGameFolder, kGameFolder}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Windows virtualizes only with the filter driver luafv running: a stopped or missing one
// leaves every write to the game folder, whatever the token says; Wine never virtualizes.
TEST(VirtualStoreTest, OnlyWhileTheFilterDriverRuns) {
  EXPECT_TRUE(WindowsVirtualizes({false, true, true}));
  EXPECT_TRUE(WindowsVirtualizes({false, true, std::nullopt}));
  EXPECT_FALSE(WindowsVirtualizes({false, true, false}));
  EXPECT_FALSE(WindowsVirtualizes({false, false, true}));
  EXPECT_FALSE(WindowsVirtualizes({true, true, true}));
}

}  // namespace
}  // namespace rivalkit
