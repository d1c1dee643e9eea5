// The file handling of Rivalkit.exe: Windows attributes, access lists, FindFirstFile
// and the program's Windows-1252 paths.
// sddl.h needs windows.h first.
// clang-format off
#include <windows.h>
#include <sddl.h>
// clang-format on
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/GameFileWriter.h"
#include "platform/GamePath.h"
#include "platform/ProfileFile.h"
#include "platform/ReplaceFile.h"
#include "platform/SystemFile.h"
#include "platform/UnderWine.h"
#include "platform/UnreadableGameFile.h"
#include "platform/WindowsHandles.h"
#include "support/DeepFolder.h"
#include "support/GameFolder.h"
#include "support/ScratchFolder.h"
#include "support/TestDisk.h"
#include "support/VirtualStoreFolder.h"

namespace rivalkit {
namespace {

namespace fs = std::filesystem;
using testing::kOpenFolder;
using testing::kOriginal;
using testing::kReadOnlyFolder;
using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

const std::string kChanged = "[entity2]\r\nattitude=timid\r\n\r\n[entity13]\r\nspeed=35\r\n";
constexpr const char* kGamePath = ".\\AI\\AIRacers.ini";

DWORD AttributesOf(const fs::path& path) {
  return ::GetFileAttributesW(path.c_str());
}

void SetAttributes(const fs::path& path, DWORD attributes) {
  ASSERT_TRUE(::SetFileAttributesW(path.c_str(), attributes)) << path << " " << ::GetLastError();
}

// Sets attributes and skips the test when the file system does not keep them all
// (Wine keeps no "not content indexed"); Wine adds "archive" to every file.
#define SET_KEPT_ATTRIBUTES(path, attributes)                                           \
  do {                                                                                  \
    SetAttributes(path, attributes);                                                    \
    if (HasFatalFailure()) return;                                                      \
    if ((AttributesOf(path) & (attributes)) != (attributes)) {                          \
      GTEST_SKIP() << "the file system here does not keep attributes " << (attributes); \
    }                                                                                   \
  } while (false)

void SetAccess(const fs::path& path, const wchar_t* descriptor) {
  ASSERT_TRUE(testing::SetAccess(path, descriptor)) << path << " " << ::GetLastError();
}

struct PathCase {
  const char* name;
  std::string windowsPath;  // Windows-1252 bytes, as the program holds it
  std::wstring expected;
};

void PrintTo(const PathCase& c, std::ostream* os) {
  *os << c.name;
}

class WindowsGamePathTest : public ::testing::TestWithParam<PathCase> {};

// Below the game folder, whatever the working folder is.
TEST_P(WindowsGamePathTest, UsesThePathAsWrittenInItsCodePage) {
  EXPECT_EQ(ResolveGamePath(L"C:\\Games\\HP2", GetParam().windowsPath).native(),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowsGamePathTest,
    ::testing::Values(
        PathCase{"GameFile", ".\\AI\\AIRacers.ini", L"C:\\Games\\HP2\\AI\\AIRacers.ini"},
        PathCase{"OtherCaseAndSlashes", "./ai/RACETUNE.INI", L"C:\\Games\\HP2\\ai\\RACETUNE.INI"},
        PathCase{"Umlaut", ".\\Gegnerst\xE4rke.ini", L"C:\\Games\\HP2\\Gegnerst\u00E4rke.ini"},
        PathCase{"HighRange", "\x80\x8A\x9F\x81.ini",
                 L"C:\\Games\\HP2\\\u20AC\u0160\u0178\u0081.ini"}),
    [](const ::testing::TestParamInfo<PathCase>& testCase) {
      return std::string(testCase.param.name);
    });

// The game folder in full, as the system names the open folder (GetFinalPathNameByHandleW
// without its "\\?\"); a missing folder or a file is refused with the system's reason.
TEST(WindowsGameFolder, ResolvedToTheFinalPath) {
  ScratchFolder scratch;
  fs::create_directories("Game\\AI");
  WriteBytes("file", "");
  std::string error;
  const std::optional<fs::path> game = ResolveGameFolder(L"game\\AI\\..\\", error);
  ASSERT_TRUE(game) << error;
  EXPECT_EQ(game->native(), (scratch.Path() / L"Game").native());
  EXPECT_FALSE(ResolveGameFolder(L"missing", error));
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_FALSE(ResolveGameFolder(L"file", error));
  EXPECT_FALSE(error.empty());
}

// FindFirstFile finds an entry whatever its attributes, file or folder.
struct ExistsCase {
  const char* name;
  bool folder;
  DWORD attributes;
  const char* windowsPath;
};

void PrintTo(const ExistsCase& c, std::ostream* os) {
  *os << c.name;
}

class WindowsExistsTest : public ::testing::TestWithParam<ExistsCase> {};

TEST_P(WindowsExistsTest, FindsEveryAttribute) {
  const ExistsCase& c = GetParam();
  ScratchFolder scratch;
  const fs::path entry = fs::path(L"ai") / L"AIRacers.ini";
  fs::create_directory("ai");
  if (c.folder) {
    fs::create_directory(entry);
  } else {
    WriteBytes(entry, kOriginal);
  }
  SET_KEPT_ATTRIBUTES(entry, c.attributes | (c.folder ? FILE_ATTRIBUTE_DIRECTORY : 0));
  EXPECT_TRUE(GameFileExists(WorkingFolder(), c.windowsPath));
  EXPECT_FALSE(GameFileExists(WorkingFolder(), ".\\AI\\AIRacers.in"));
  SetAttributes(entry, c.folder ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, WindowsExistsTest,
    ::testing::Values(
        ExistsCase{"ReadOnlyFile", false, FILE_ATTRIBUTE_READONLY, kGamePath},
        ExistsCase{"HiddenFile", false, FILE_ATTRIBUTE_HIDDEN, kGamePath},
        ExistsCase{"SystemFileOtherCase", false, FILE_ATTRIBUTE_SYSTEM, ".\\ai\\AIRACERS.INI"},
        ExistsCase{"HiddenSystemReadOnlyFile", false,
                   FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY,
                   kGamePath},
        ExistsCase{"Folder", true, 0, kGamePath},
        ExistsCase{"HiddenFolder", true, FILE_ATTRIBUTE_HIDDEN, kGamePath}),
    [](const ::testing::TestParamInfo<ExistsCase>& testCase) {
      return std::string(testCase.param.name);
    });

// A file Windows marks read-only is refused at the first write with the path as passed,
// and nothing on disk changes.
struct RefusedCase {
  const char* name;
  DWORD fileAttributes;
  const wchar_t* folderAccess;  // nullptr: as made
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
  *os << c.name;
}

class WindowsRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(WindowsRefusedTest, RaisesAtTheFirstWriteAndKeepsTheFile) {
  const RefusedCase& c = GetParam();
  ScratchFolder scratch;
  WriteBytes("AI/AIRacers.ini", kOriginal);
  SET_KEPT_ATTRIBUTES("AI/AIRacers.ini", c.fileAttributes);
  if (c.folderAccess) SetAccess("AI", c.folderAccess);
  if (HasFatalFailure()) return;
  const DWORD attributes = AttributesOf("AI/AIRacers.ini");
  const std::vector<std::wstring> entries = testing::FolderEntries<std::wstring>("AI");

  bool raised = false;
  try {
    ProfileFile file(WorkingFolder(), kGamePath);
    file.WriteString("entity2", "attitude", "timid");
  } catch (const ProfileWriteError& error) {
    raised = true;
    EXPECT_STREQ(error.what(), "Unable to write to .\\AI\\AIRacers.ini");
  }
  EXPECT_TRUE(raised);
  EXPECT_EQ(ReadBytes("AI/AIRacers.ini"), kOriginal);
  EXPECT_EQ(AttributesOf("AI/AIRacers.ini"), attributes);
  EXPECT_EQ(testing::FolderEntries<std::wstring>("AI"), entries);

  if (c.folderAccess) SetAccess("AI", kOpenFolder);
  SetAttributes("AI/AIRacers.ini", FILE_ATTRIBUTE_NORMAL);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowsRefusedTest,
    ::testing::Values(RefusedCase{"ReadOnly", FILE_ATTRIBUTE_READONLY, nullptr},
                      RefusedCase{
                          "ReadOnlyHiddenSystem",
                          FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM,
                          nullptr}),
    [](const ::testing::TestParamInfo<RefusedCase>& testCase) {
      return std::string(testCase.param.name);
    });

// The replacement keeps the attributes of the file it replaces.
class WindowsAttributesTest : public ::testing::TestWithParam<DWORD> {};

TEST_P(WindowsAttributesTest, KeepsTheAttributes) {
  ScratchFolder scratch;
  WriteBytes("AI/AIRacers.ini", kOriginal);
  SET_KEPT_ATTRIBUTES("AI/AIRacers.ini", GetParam());
  const DWORD attributes = AttributesOf("AI/AIRacers.ini");
  {
    ProfileFile file(WorkingFolder(), kGamePath);
    file.WriteString("entity2", "attitude", "timid");
    file.UpdateFile();
  }
  EXPECT_EQ(AttributesOf("AI/AIRacers.ini"), attributes);
  EXPECT_EQ(ReadBytes("AI/AIRacers.ini"), kChanged);
  EXPECT_EQ(testing::FolderEntries<std::wstring>("AI"), std::vector<std::wstring>{L"AIRacers.ini"});
}

INSTANTIATE_TEST_SUITE_P(Attributes, WindowsAttributesTest,
                         ::testing::Values(FILE_ATTRIBUTE_ARCHIVE, FILE_ATTRIBUTE_HIDDEN,
                                           FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                               FILE_ATTRIBUTE_ARCHIVE,
                                           FILE_ATTRIBUTE_NOT_CONTENT_INDEXED));

// A name with characters above 127 reaches the same file whether the program or the
// system names it.
TEST(WindowsFileTest, WritesAndReadsACodePageName) {
  ScratchFolder scratch;
  fs::create_directory("AI");
  {
    ProfileFile file(WorkingFolder(), ".\\AI\\Gegnerst\xE4rke \x80.ini");
    file.WriteString("s", "k", "v");
    file.UpdateFile();
  }
  EXPECT_EQ(testing::FolderEntries<std::wstring>("AI"),
            std::vector<std::wstring>{L"Gegnerst\u00E4rke \u20AC.ini"});
  EXPECT_EQ(ReadBytes(fs::path(L"AI/Gegnerst\u00E4rke \u20AC.ini")), "[s]\r\nk=v\r\n");
  EXPECT_TRUE(GameFileExists(WorkingFolder(), ".\\AI\\Gegnerst\xE4rke \x80.ini"));
  ProfileFile again(WorkingFolder(), ".\\AI\\Gegnerst\xE4rke \x80.ini");
  EXPECT_EQ(again.ReadString("s", "k", ""), "v");
}

// Other files beside the game's, whatever their names, neither stop a save nor are
// touched by its clean-up.
TEST(WindowsFileTest, SavesBesideNamesOfAnyScript) {
  ScratchFolder scratch;
  fs::create_directory("AI");
  const fs::path other = fs::path(L"AI") / L"\u4E2D\u6587 \u03A9.txt";
  WriteBytes(other, "keep");
  {
    ProfileFile file(WorkingFolder(), ".\\AI\\racetune.ini");
    file.WriteString("s", "k", "v");
    file.UpdateFile();
  }
  EXPECT_EQ(ReadBytes("AI/racetune.ini"), "[s]\r\nk=v\r\n");
  EXPECT_EQ(ReadBytes(other), "keep");
}

// Windows' own symbolic links are written through to their target, where the system
// lets this user make one.
TEST(WindowsFileTest, WritesThroughSymbolicLinks) {
  ScratchFolder scratch;
  WriteBytes("real/AIRacers.ini", kOriginal);
  fs::create_directory("AI");
  // Wine's CreateSymbolicLinkW reports success and makes nothing.
  if (!::CreateSymbolicLinkW(L"AI\\AIRacers.ini", L"..\\real\\AIRacers.ini",
                             SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) ||
      AttributesOf("AI/AIRacers.ini") == INVALID_FILE_ATTRIBUTES) {
    GTEST_SKIP() << "this system makes no symbolic link for this user";
  }
  ProfileFile file(WorkingFolder(), kGamePath);
  file.WriteString("entity2", "attitude", "timid");
  file.UpdateFile();
  EXPECT_NE(AttributesOf("AI/AIRacers.ini") & FILE_ATTRIBUTE_REPARSE_POINT, 0u);
  EXPECT_EQ(ReadBytes("real/AIRacers.ini"), kChanged);
  EXPECT_EQ(testing::FolderEntries<std::wstring>("real"),
            std::vector<std::wstring>{L"AIRacers.ini"});
}

// With Windows' file virtualization on, a game file is read and written where the game
// sees it: a copy in the store wins; without one a denied write makes one, whole, and
// leaves the game folder as it was; otherwise the game folder is used.
struct StoreCase {
  const char* name;
  bool copyInStore;
  bool denied;
  bool writesStore;
};

void PrintTo(const StoreCase& c, std::ostream* os) {
  *os << c.name;
}

class WindowsVirtualStoreTest : public ::testing::TestWithParam<StoreCase> {};

TEST_P(WindowsVirtualStoreTest, ReadsAndWritesWhereTheGameDoes) {
  const StoreCase& c = GetParam();
  testing::VirtualStoreFolder game;
  WriteBytes("AI/AIRacers.ini", kOriginal);
  const fs::path stored = game.InStore("AI/AIRacers.ini");
  const std::string keptAt = "[entity2]\r\nattitude=angry\r\n";
  if (c.copyInStore) WriteBytes(stored, keptAt);
  if (c.denied) {
    ASSERT_TRUE(game.DenyAiFolder());
  }
  const std::vector<std::wstring> entries = testing::FolderEntries<std::wstring>("AI");

  {
    ProfileFile file(WorkingFolder(), kGamePath);
    EXPECT_EQ(file.ReadString("entity2", "attitude", ""), c.copyInStore ? "angry" : "neutral");
    file.WriteString("entity2", "attitude", "timid");
    file.UpdateFile();
  }
  if (c.writesStore) {
    EXPECT_EQ(ReadBytes("AI/AIRacers.ini"), kOriginal);
    EXPECT_EQ(testing::FolderEntries<std::wstring>("AI"), entries);
    EXPECT_EQ(ReadBytes(stored), c.copyInStore ? "[entity2]\r\nattitude=timid\r\n" : kChanged);
    EXPECT_EQ(testing::FolderEntries<std::wstring>(stored.parent_path()),
              std::vector<std::wstring>{L"AIRacers.ini"});
  } else {
    EXPECT_EQ(ReadBytes("AI/AIRacers.ini"), kChanged);
    EXPECT_FALSE(fs::exists(stored));
  }
  // The next load reads what was saved, wherever it went.
  ProfileFile again(WorkingFolder(), kGamePath);
  EXPECT_EQ(again.ReadString("entity2", "attitude", ""), "timid");
  EXPECT_TRUE(GameFileExists(WorkingFolder(), kGamePath));
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowsVirtualStoreTest,
                         ::testing::Values(StoreCase{"GameFolderWritable", false, false, false},
                                           StoreCase{"GameFolderDenied", false, true, true},
                                           StoreCase{"CopyInStore", true, false, true},
                                           StoreCase{"CopyInStoreAndDenied", true, true, true}),
                         [](const ::testing::TestParamInfo<StoreCase>& testCase) {
                           return std::string(testCase.param.name);
                         });

// A read-only file is no denial of the right to write: it stays refused, with its cause.
TEST(WindowsVirtualStoreTest, ReadOnlyFileStaysRefused) {
  testing::VirtualStoreFolder game;
  WriteBytes("AI/AIRacers.ini", kOriginal);
  SetAttributes("AI/AIRacers.ini", FILE_ATTRIBUTE_READONLY);
  try {
    ProfileFile file(WorkingFolder(), kGamePath);
    file.WriteString("entity2", "attitude", "timid");
    ADD_FAILURE() << "no refusal";
  } catch (const ProfileWriteError& error) {
    EXPECT_EQ(error.Refusal(), WriteRefusal::ReadOnlyFile);
  }
  EXPECT_FALSE(fs::exists(game.InStore("AI/AIRacers.ini")));
  SetAttributes("AI/AIRacers.ini", FILE_ATTRIBUTE_NORMAL);
}

// Another program holding the game file open for a moment (a scanner, the game itself)
// delays the save instead of refusing it; one that keeps holding it is refused as before.
TEST(WindowsFileTest, WaitsForAFileHeldOpenForAMoment) {
  for (const int holdMilliseconds : {2000, 4500}) {
    SCOPED_TRACE(holdMilliseconds);
    ScratchFolder scratch;
    WriteBytes("AI/AIRacers.ini", kOriginal);
    HANDLE reader = ::CreateFileW(L"AI\\AIRacers.ini", GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    std::thread letGo([reader, holdMilliseconds] {
      ::Sleep(holdMilliseconds);
      ::CloseHandle(reader);
    });
    bool refused = false;
    try {
      ProfileFile file(WorkingFolder(), kGamePath);
      file.WriteString("entity2", "attitude", "timid");
      file.UpdateFile();
    } catch (const ProfileWriteError& error) {
      refused = true;
      EXPECT_STREQ(error.what(), "Unable to write to .\\AI\\AIRacers.ini");
    }
    letGo.join();
    const bool held = holdMilliseconds > 3000;
    EXPECT_EQ(refused, held);
    EXPECT_EQ(ReadBytes("AI/AIRacers.ini"), held ? kOriginal : kChanged);
    EXPECT_EQ(testing::FolderEntries<std::wstring>("AI"),
              std::vector<std::wstring>{L"AIRacers.ini"});
  }
}

// Under Program Files the game itself holds its file open now and then. Asking Windows
// whether the file may be written then meets a sharing violation, which is no refusal:
// the save waits for the file in the game folder and makes no copy in the store.
TEST(WindowsVirtualStoreTest, AFileHeldByTheGameIsNoRefusal) {
  testing::TestDisk().access = nullptr;  // the system's own answer, whatever a test before set
  testing::VirtualStoreFolder game;
  WriteBytes("AI/AIRacers.ini", kOriginal);
  HANDLE held = ::CreateFileW(L"AI\\AIRacers.ini", GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(ReplaceRefusal("AI/AIRacers.ini"), std::nullopt);
  std::thread letGo([held] {
    ::Sleep(1000);
    ::CloseHandle(held);
  });
  ProfileFile file(WorkingFolder(), kGamePath);
  file.WriteString("entity2", "attitude", "timid");
  file.UpdateFile();
  letGo.join();
  EXPECT_EQ(ReadBytes("AI/AIRacers.ini"), kChanged);
  EXPECT_FALSE(fs::exists(game.InStore("AI/AIRacers.ini")));
}

// A folder that takes no new file, with a file that may be written: the file is written
// over in place, the same file, and nothing else appears in the folder.
TEST(WindowsFileTest, AFolderThatTakesNoNewFileIsWrittenInPlace) {
  ScratchFolder scratch;
  WriteBytes("AI/AIRacers.ini", kOriginal);
  // A save keeps the game's files before it writes in place.
  WriteBytes("AI/Before Rivalkit/AIRacers.ini", kOriginal);
  SetAccess("AI", kReadOnlyFolder);
  if (HasFatalFailure()) return;
  auto fileIndex = [] {
    testing::WindowsHandle file(::CreateFileW(
        L"AI\\AIRacers.ini", 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    ::GetFileInformationByHandle(file.get(), &info);
    return (ULONGLONG{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
  };
  const ULONGLONG before = fileIndex();
  for (const char* attitude : {"timid", "neutralneutral", "angry"}) {
    ProfileFile file(WorkingFolder(), kGamePath);
    file.WriteString("entity2", "attitude", attitude);
    file.UpdateFile();
    ProfileFile again(WorkingFolder(), kGamePath);
    EXPECT_EQ(again.ReadString("entity2", "attitude", ""), attitude);
  }
  EXPECT_EQ(ReadBytes("AI/AIRacers.ini"),
            "[entity2]\r\nattitude=angry\r\n\r\n[entity13]\r\nspeed=35\r\n");
  EXPECT_EQ(fileIndex(), before);
  EXPECT_EQ(testing::FolderEntries<std::wstring>("AI"),
            (std::vector<std::wstring>{L"AIRacers.ini", L"Before Rivalkit"}));
  EXPECT_EQ(testing::FolderEntries<std::wstring>("AI\\Before Rivalkit"),
            std::vector<std::wstring>{L"AIRacers.ini"});
  SetAccess("AI", kOpenFolder);
}

// A folder where the player may add and write files but not delete them, as some shared
// folders are set up: a rename over the file needs DELETE on it or FILE_DELETE_CHILD on the
// folder, as Windows asks, so the check refuses the replacement and the file is written in
// place instead of failing with the wrong cause.
TEST(WindowsFileTest, WithoutTheRightToDeleteTheFileIsWrittenInPlace) {
  ScratchFolder scratch;
  WriteBytes("AI/AIRacers.ini", kOriginal);
  WriteBytes("AI/Before Rivalkit/AIRacers.ini", kOriginal);
  // Everything but deleting, as Windows decides it for such a folder and file; Wine applies
  // no access list, and its check of one grants DELETE here all the same.
  testing::TestDisk().access = [](const std::wstring&, unsigned long access) {
    return (access & (DELETE | FILE_DELETE_CHILD)) == 0;
  };
  EXPECT_EQ(ReplaceRefusal(fs::absolute("AI/AIRacers.ini")), WriteRefusal::NoRight);
  EXPECT_TRUE(MayWriteInPlace(fs::absolute("AI/AIRacers.ini")));
  ProfileFile file(WorkingFolder(), kGamePath);
  file.WriteString("entity2", "attitude", "timid");
  file.UpdateFile();
  testing::TestDisk().access = nullptr;
  EXPECT_EQ(ReadBytes("AI/AIRacers.ini"),
            "[entity2]\r\nattitude=timid\r\n\r\n[entity13]\r\nspeed=35\r\n");
  // Written over, not replaced: the folder holds no new file.
  EXPECT_EQ(testing::FolderEntries<std::wstring>("AI"),
            (std::vector<std::wstring>{L"AIRacers.ini", L"Before Rivalkit"}));
}

// Where the system has no POSIX rename (FAT, exFAT, Windows before 10 1607), replacing
// falls back to MoveFileExW and still replaces the file whole.
// A rename with POSIX semantics refused in any of the ways Windows documents (no such
// renames on FAT, exFAT or before Windows 10 1607; a file system that lacks them; a filter
// that denies that kind alone) is made the classic way, and the file is still replaced,
// nothing left beside it. Wine has POSIX renames: the system's rule gives each error here.
TEST(WindowsFileTest, WithoutPosixRenamesTheFileIsStillReplaced) {
  constexpr DWORD kFileSystemLimitation = 665;  // ERROR_FILE_SYSTEM_LIMITATION
  for (const DWORD error : {DWORD{ERROR_NOT_SUPPORTED}, DWORD{ERROR_INVALID_PARAMETER},
                            kFileSystemLimitation, DWORD{ERROR_ACCESS_DENIED}}) {
    SCOPED_TRACE(error);
    ScratchFolder scratch;
    WriteBytes("AI/AIRacers.ini", kOriginal);
    int asked = 0;
    testing::TestDisk().posixRenameRefusal = [&asked, error]() -> unsigned long {
      ++asked;
      return error;
    };
    bool replaced = false;
    try {
      ProfileFile file(WorkingFolder(), kGamePath);
      file.WriteString("entity2", "attitude", "timid");
      file.UpdateFile();
      replaced = true;
    } catch (const std::exception& failure) {
      ADD_FAILURE() << failure.what();
    }
    testing::TestDisk().posixRenameRefusal = nullptr;
    EXPECT_TRUE(replaced);
    EXPECT_GE(asked, 1);
    EXPECT_EQ(ReadBytes("AI/AIRacers.ini"),
              "[entity2]\r\nattitude=timid\r\n\r\n[entity13]\r\nspeed=35\r\n");
    EXPECT_EQ(testing::FolderEntries<std::wstring>("AI"),
              std::vector<std::wstring>{L"AIRacers.ini"});
  }
}

// Two savers in place of one file: the second is stopped right after its record, as a
// debugger or a slow disk may hold it, and the first reads meanwhile. The record's writer
// holds the file, so the reader neither finishes nor removes the record; the second saver
// is then killed between its write and its cut, and the next start finishes its write.
TEST(WindowsFileTest, ARecordIsNeverFinishedWhileItsWriterHoldsIt) {
  ScratchFolder scratch;
  WriteBytes("AI/AIRacers.ini", kOriginal);
  WriteBytes("AI/Before Rivalkit/AIRacers.ini", kOriginal);
  SetAccess("AI", kReadOnlyFolder);
  if (HasFatalFailure()) return;
  const std::string changed = "[entity2]\r\nattitude=timid\r\n\r\n[entity13]\r\nspeed=35\r\n";
  const UnfinishedWritePlaces places = UnfinishedWritePlacesOf(fs::absolute("AI/AIRacers.ini"));
  struct Killed {};
  bool recordStood = false;
  testing::TestDisk().beforeWritingInPlace = [&] {
    // What the second saver's write has put there when it stops: the new text's start.
    {
      std::fstream file("AI/AIRacers.ini", std::ios::in | std::ios::out | std::ios::binary);
      file.write(changed.data(), 22);
    }
    ProfileFile first(WorkingFolder(), kGamePath);
    first.ReadString("entity2", "attitude", "");
    recordStood = fs::exists(places.besideFile) || fs::exists(places.atHome);
    throw Killed{};
  };
  ProfileFile second(WorkingFolder(), kGamePath);
  second.WriteString("entity2", "attitude", "timid");
  EXPECT_THROW(second.UpdateFile(), Killed);
  testing::TestDisk().beforeWritingInPlace = nullptr;
  EXPECT_TRUE(recordStood);
  ProfileFile next(WorkingFolder(), kGamePath);
  EXPECT_EQ(next.ReadString("entity2", "attitude", ""), "timid");
  EXPECT_EQ(ReadBytes("AI/AIRacers.ini"), changed);
  EXPECT_FALSE(fs::exists(places.besideFile) || fs::exists(places.atHome));
  SetAccess("AI", kOpenFolder);
}

// Windows opens a reparse point itself with FILE_FLAG_OPEN_REPARSE_POINT and tells it by
// the handle's attribute tag; Wine makes none of a Unix link, so the system's rule marks
// one here. A read that follows no link judges the handle it reads, not the name before:
// a file marked so is not read, while a read that follows links still reads it.
TEST(WindowsFileTest, AReadJudgesTheHandleItReads) {
  ScratchFolder folder;
  WriteBytes("AI/racetune.ini", kOriginal);
  testing::TestDisk().reparseTags = [](const std::wstring& path) -> unsigned long {
    return fs::path(path).filename() == L"racetune.ini" ? IO_REPARSE_TAG_SYMLINK : 0;
  };
  std::string bytes;
  const ReadOutcome none = ReadFileBytes("AI/racetune.ini", bytes, 1024, Links::None);
  const ReadOutcome followed = ReadFileBytes("AI/racetune.ini", bytes, 1024, Links::Followed);
  testing::TestDisk().reparseTags = nullptr;
  EXPECT_EQ(none, ReadOutcome::Link);
  EXPECT_EQ(followed, ReadOutcome::Read);
  EXPECT_EQ(bytes, kOriginal);
  EXPECT_EQ(ReadFileBytes("AI/racetune.ini", bytes, 1024, Links::None), ReadOutcome::Read);
}

// While a save file is written its folder is held without delete sharing: Windows (and
// Wine, between Windows programs) lets no other program rename the folder meanwhile, so
// that what the rename lands in is the folder that was judged.
TEST(WindowsFileTest, ASaveFilesFolderCannotBeRenamedWhileItIsWritten) {
  ScratchFolder folder;
  fs::create_directory("AI");
  {
    system::PendingFile file;
    ASSERT_TRUE(file.Create(fs::absolute("AI/.racetune.ini.rivalkit-0000000000000001"), false));
    EXPECT_FALSE(::MoveFileExW(L"AI", L"AI-moved", 0));
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    EXPECT_TRUE(fs::is_directory("AI"));
  }
  EXPECT_TRUE(::MoveFileExW(L"AI", L"AI-moved", 0));
}

// A removal or a folder's rename opens the entry in its folder held as itself and works on
// that handle, as a read does: a folder on the way that is a link (marked here by the
// system's rule, as Windows marks one by its attribute tag) stops it, and nothing changes.
struct HeldStepCase {
  const char* name;
  bool (*step)();
};

void PrintTo(const HeldStepCase& c, std::ostream* os) {
  *os << c.name;
}

class WindowsHeldStepTest : public ::testing::TestWithParam<HeldStepCase> {};

TEST_P(WindowsHeldStepTest, WorksOnlyInAFolderThatIsItself) {
  for (const bool linked : {true, false}) {
    SCOPED_TRACE(linked ? "linked" : "itself");
    ScratchFolder folder;
    fs::create_directories("set/building");
    WriteBytes("set/racetune.ini", kOriginal);
    WriteBytes("set/.racetune.ini.rivalkit-0000000000000001", kOriginal);
    const fs::path old = "set/.racetune.ini.rivalkit-0000000000000001";
    fs::last_write_time(old, fs::last_write_time(old) - std::chrono::hours(2));
    if (linked) {
      testing::TestDisk().reparseTags = [](const std::wstring& path) -> unsigned long {
        return fs::path(path).filename() == L"set" ? IO_REPARSE_TAG_MOUNT_POINT : 0;
      };
    }
    const bool done = GetParam().step();
    testing::TestDisk().reparseTags = nullptr;
    EXPECT_EQ(done, !linked);
    const bool changed =
        !fs::exists("set/racetune.ini") || !fs::exists(old) || !fs::exists("set/building");
    EXPECT_EQ(changed, !linked);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, WindowsHeldStepTest,
    ::testing::Values(
        HeldStepCase{"RemoveEntry",
                     [] { return system::RemoveEntry(fs::absolute("set/racetune.ini")); }},
        HeldStepCase{"RemoveAbandonedPendingFile",
                     [] {
                       return system::RemoveAbandonedPendingFile(
                           fs::absolute("set/.racetune.ini.rivalkit-0000000000000001"),
                           std::chrono::seconds(60));
                     }},
        HeldStepCase{"RenameFolderAsNew",
                     [] {
                       return system::RenameFolderAsNew(fs::absolute("set/building"),
                                                        fs::absolute("set/built"))
                           .done;
                     }}),
    [](const ::testing::TestParamInfo<HeldStepCase>& testCase) {
      return std::string(testCase.param.name);
    });

// Removing a folder through its handle takes it only when empty, as RemoveDirectory does.
TEST(WindowsFileTest, RemovesAFolderOnlyWhenEmpty) {
  ScratchFolder folder;
  fs::create_directories("set/inside");
  EXPECT_FALSE(system::RemoveEntry(fs::absolute("set")));
  EXPECT_TRUE(system::RemoveEntry(fs::absolute("set/inside")));
  EXPECT_TRUE(system::RemoveEntry(fs::absolute("set")));
  EXPECT_FALSE(fs::exists("set"));
}

// A folder renamed as new never takes the place of one standing: the caller learns that
// the name is taken.
TEST(WindowsFileTest, RenamesAFolderOnlyToANewName) {
  ScratchFolder folder;
  fs::create_directories("building");
  fs::create_directories("built/inside");
  const WriteResult renamed =
      system::RenameFolderAsNew(fs::absolute("building"), fs::absolute("built"));
  EXPECT_FALSE(renamed);
  EXPECT_TRUE(renamed.nameTaken);
  EXPECT_TRUE(fs::exists("built/inside"));
  EXPECT_TRUE(fs::exists("building"));
}

// The game may open its file sharing no reading (CreateFileW's dwShareMode 0); a read then
// fails with a sharing violation, which Wine applies too. The file is named as held, not
// read as empty, and nothing stands in for its values.
TEST(WindowsFileTest, AFileHeldUnsharedIsNamedNotRead) {
  ScratchFolder folder;
  WriteBytes("AI/AIRacers.ini", kOriginal);
  const KernelHandle held(
      ::CreateFileW(L"AI\\AIRacers.ini", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(held.valid());
  std::string bytes;
  EXPECT_EQ(ReadFileBytes(fs::absolute("AI/AIRacers.ini"), bytes, 1024, Links::ToOwnName),
            ReadOutcome::Held);
  ProfileFile file(WorkingFolder(), kGamePath);
  try {
    file.ReadString("entity2", "attitude", "");
    ADD_FAILURE() << "read a held file";
  } catch (const UnreadableGameFile& unreadable) {
    EXPECT_EQ(unreadable.Read(), ReadOutcome::Held);
    EXPECT_EQ(unreadable.Place(), fs::absolute("AI/AIRacers.ini"));
  }
}

// Windows judges a folder's access list when it is opened for FILE_ADD_FILE; Wine grants the
// open and leaves the Unix permissions to the write, so under Wine the folder itself is
// asked whether it takes a new file. /sys takes none, not even from root; a folder that
// does take one stays no refusal, and nothing is left in either.
TEST(WindowsFileTest, UnderWineTheFolderItselfSaysWhetherItTakesANewFile) {
  if (!UnderWine()) GTEST_SKIP() << "Windows applies the folder's access list";
  const HANDLE probe = ::CreateFileW(L"Z:\\sys\\rivalkit-probe", GENERIC_WRITE, 0, nullptr,
                                     CREATE_NEW, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  const DWORD error = ::GetLastError();
  if (probe != INVALID_HANDLE_VALUE) ::CloseHandle(probe);
  if (probe != INVALID_HANDLE_VALUE || error != ERROR_ACCESS_DENIED) {
    GTEST_SKIP() << "/sys takes a new file here, or refuses it otherwise";
  }
  ScratchFolder folder;
  WriteBytes("AI/AIRacers.ini", kOriginal);
  EXPECT_EQ(ReplaceRefusal(L"Z:\\sys\\AIRacers.ini"), WriteRefusal::NoRight);
  EXPECT_EQ(ReplaceRefusal(fs::absolute("AI/AIRacers.ini")), std::nullopt);
  EXPECT_EQ(std::distance(fs::directory_iterator("AI"), fs::directory_iterator()), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

// Only reparse points whose tag names another entry (IsReparseTagNameSurrogate: symbolic
// links, junctions, mount points) are links. A file OneDrive keeps as a placeholder, or one
// deduplicated, is the file itself: read, replaced and written in place as any other. Windows
// tells the tag by the handle or the listing; Wine makes no reparse point, so the system's
// rule gives the tags here.
TEST(WindowsFileTest, OnlyTagsThatNameAnotherEntryAreLinks) {
  struct Row {
    const wchar_t* kind;
    unsigned long tag;
    bool link;
  };
  const Row rows[] = {{L"symbolic link", IO_REPARSE_TAG_SYMLINK, true},
                      {L"junction", IO_REPARSE_TAG_MOUNT_POINT, true},
                      {L"OneDrive placeholder", 0x9000601AUL, false},
                      {L"deduplicated", 0x80000013UL, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.tag);
    ScratchFolder folder;
    WriteBytes("AI/AIRacers.ini", kOriginal);
    WriteBytes("AI/racetune.ini", kOriginal);
    const unsigned long tag = row.tag;
    testing::TestDisk().reparseTags = [tag](const std::wstring& path) -> unsigned long {
      return fs::path(path).filename() == L"AIRacers.ini" ? tag : 0;
    };
    std::string bytes;
    const ReadOutcome read =
        ReadFileBytes(fs::absolute("AI/AIRacers.ini"), bytes, 1024, Links::None);
    const bool link = IsLink(fs::absolute("AI/AIRacers.ini"));
    bool written = false;
    try {
      ProfileFile file(WorkingFolder(), kGamePath);
      file.WriteString("entity2", "attitude", "timid");
      file.UpdateFile();
      written = true;
    } catch (const std::exception&) {
    }
    testing::TestDisk().reparseTags = nullptr;
    EXPECT_EQ(link, row.link);
    EXPECT_EQ(read, row.link ? ReadOutcome::Link : ReadOutcome::Read);
    if (!row.link) {
      EXPECT_EQ(bytes, kOriginal);
      EXPECT_TRUE(written);
      EXPECT_NE(ReadBytes("AI/AIRacers.ini").find("attitude=timid"), std::string::npos);
    } else {
      EXPECT_EQ(ReadBytes("AI/AIRacers.ini"), kOriginal);
    }
  }
}

// A game folder given as "\\?\C:\..." (the form the final-path calls give) is the folder
// itself, made full by GetFullPathNameW, which takes the prefix as it is: mingw's
// std::filesystem::absolute would make it a path below the current drive ("Z:\?\C:\..."
// under Wine), which names nothing. Windows and Wine agree here.
TEST(WindowsFileTest, APrefixedGameFolderIsTheFolder) {
  ScratchFolder folder;
  WriteBytes("game/AI/AIRacers.ini", kOriginal);
  WriteBytes("game/AI/racetune.ini", kOriginal);
  std::string error;
  const std::optional<fs::path> plain = ResolveGameFolder(fs::absolute("game"), error);
  ASSERT_TRUE(plain) << error;
  const std::optional<fs::path> prefixed =
      ResolveGameFolder(L"\\\\?\\" + fs::absolute("game").native(), error);
  ASSERT_TRUE(prefixed) << error;
  EXPECT_EQ(*prefixed, *plain);
  ProfileFile file(*prefixed, kGamePath);
  file.WriteString("entity2", "attitude", "timid");
  file.UpdateFile();
  EXPECT_NE(ReadBytes("game/AI/AIRacers.ini").find("attitude=timid"), std::string::npos);
}

// A game folder whose files lie deeper than MAX_PATH is read, judged and written as any
// other: every call takes the long prefix. Windows gives the final path of such a file;
// Wine's GetFinalPathNameByHandleW fails with ERROR_MORE_DATA there (it reads the name into
// a buffer of MAX_PATH), so its file was judged a link.
TEST(WindowsFileTest, AGameFolderDeeperThanMaxPathIsTheFolder) {
  ScratchFolder folder;
  const testing::DeepFolder deep(folder.Path());
  deep.MakeFolder(L"AI");
  deep.Write(L"AI\\AIRacers.ini", kOriginal);
  deep.Write(L"AI\\racetune.ini", kOriginal);
  ASSERT_GT(deep.path().size() + std::string_view("\\AI\\AIRacers.ini").size(), size_t{MAX_PATH});
  std::string error;
  const std::optional<fs::path> resolved = ResolveGameFolder(deep.path(), error);
  ASSERT_TRUE(resolved) << error;
  EXPECT_TRUE(std::equal(
      resolved->native().begin(), resolved->native().end(), deep.path().begin(), deep.path().end(),
      [](wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); }));
  std::string bytes;
  EXPECT_EQ(ReadFileBytes(*resolved / "AI" / "AIRacers.ini", bytes, 1024, Links::None),
            ReadOutcome::Read);
  EXPECT_EQ(bytes, kOriginal);
  EXPECT_EQ(KindOf(*resolved / "AI"), EntryKind::Folder);
  EXPECT_EQ(KindOf(*resolved / "AI" / "racetune.ini"), EntryKind::File);
  EXPECT_EQ(EntriesIn(*resolved / "AI").size(), 2U);
  ProfileFile file(*resolved, kGamePath);
  file.WriteString("entity2", "attitude", "timid");
  file.UpdateFile();
  EXPECT_NE(deep.Read(L"AI\\AIRacers.ini").find("attitude=timid"), std::string::npos);
}

}  // namespace
}  // namespace rivalkit
