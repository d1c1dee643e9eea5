// windows.h comes first: the other system headers build on it.
#include <windows.h>
//
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/DeepFolder.h"
#include "support/GameFolder.h"
#include "support/RemovedAtEnd.h"
#include "win32/GameSources.h"
#include "win32/WideText.h"
#include "window/StartFolder.h"
#include "window/Version.h"
#include "window/texts/AddedTexts.h"
#include "window/texts/WindowTexts.h"

using namespace rivalkit;
using namespace rivalkit::testing;

namespace {

std::wstring ExePath() {
  std::wstring path = win32::Wide(RIVALKIT_EXE);
  std::replace(path.begin(), path.end(), L'/', L'\\');
  return path;
}

struct TopLevelWindow {
  HWND hwnd;
  std::string title;
  bool visible;
  HWND owner;
  LONG_PTR exStyle;
};

std::vector<TopLevelWindow> WindowsOf(DWORD process) {
  struct Search {
    DWORD process;
    std::vector<TopLevelWindow> found;
  } search{process, {}};
  EnumWindows(
      [](HWND hwnd, LPARAM parameter) -> BOOL {
        auto& into = *reinterpret_cast<Search*>(parameter);
        DWORD owner = 0;
        GetWindowThreadProcessId(hwnd, &owner);
        if (owner != into.process) return TRUE;
        wchar_t title[512] = {};
        GetWindowTextW(hwnd, title, 512);
        into.found.push_back({hwnd, win32::Narrow(title), IsWindowVisible(hwnd) != FALSE,
                              GetWindow(hwnd, GW_OWNER), GetWindowLongPtrW(hwnd, GWL_EXSTYLE)});
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The windows that get a task-bar button: shown, and owned by none unless marked as an
// application's window, and no tool window.
std::vector<std::string> TaskBarButtons(const std::vector<TopLevelWindow>& windows) {
  std::vector<std::string> buttons;
  for (const TopLevelWindow& window : windows) {
    if (!window.visible || (window.exStyle & WS_EX_TOOLWINDOW)) continue;
    if (window.owner && !(window.exStyle & WS_EX_APPWINDOW)) continue;
    buttons.push_back(window.title);
  }
  return buttons;
}

// Rivalkit.exe started in a game folder, until its window is shown.
class RunningExe {
 public:
  // exe: another copy of the program than the one built, where given.
  explicit RunningExe(const std::filesystem::path& folder, std::wstring_view options = {},
                      const std::filesystem::path& exe = {}) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    const std::wstring program = exe.empty() ? ExePath() : exe.wstring();
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!options.empty()) commandLine += L" " + std::wstring(options);
    started_ = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                              nullptr, folder.wstring().c_str(), &startup, &process_) != FALSE;
    if (!started_) return;
    WaitForInputIdle(process_.hProcess, 20000);
  }
  ~RunningExe() {
    if (!started_) return;
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
      TerminateProcess(process_.hProcess, 1);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  RunningExe(const RunningExe&) = delete;
  RunningExe& operator=(const RunningExe&) = delete;

  bool Started() const { return started_; }
  std::vector<TopLevelWindow> Windows() const { return WindowsOf(process_.dwProcessId); }
  // The shown window of that title, once it is there (within 20 seconds, or as many
  // tenths of a second as given).
  HWND WaitForWindow(std::string_view title, int tenths = 200) const {
    for (int i = 0; i <= tenths; ++i) {
      for (const TopLevelWindow& window : Windows()) {
        if (window.visible && window.title == title) return window.hwnd;
      }
      Sleep(100);
    }
    return nullptr;
  }
  // The exit code once the program ended within the time, else -1.
  int WaitForEnd(DWORD milliseconds) const {
    if (WaitForSingleObject(process_.hProcess, milliseconds) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return static_cast<int>(code);
  }

 private:
  bool started_ = false;
  PROCESS_INFORMATION process_{};
};

// The task-bar button is the application's, titled with the application title; the
// window keeps its caption, owned by the application's window, and has no button.
// Closing the button closes the window, which saves what the player set: nothing here.
TEST(RivalkitExeTest, TaskBarButtonCarriesTheApplicationTitle) {
  ScratchFolder folder;
  GameFolder::CopyExample(RIVALKIT_EXAMPLES_DIR "/demo-game");
  const auto before = FolderSnapshot();
  RunningExe exe(folder.Path());
  ASSERT_TRUE(exe.Started());
  const HWND main = exe.WaitForWindow(window::kWindowCaption);
  ASSERT_NE(main, nullptr);
  const std::vector<TopLevelWindow> windows = exe.Windows();
  EXPECT_EQ(TaskBarButtons(windows),
            std::vector<std::string>{std::string(window::kApplicationTitle)});
  const HWND owner = GetWindow(main, GW_OWNER);
  ASSERT_NE(owner, nullptr);
  wchar_t title[512] = {};
  GetWindowTextW(owner, title, 512);
  EXPECT_EQ(win32::Narrow(title), window::kApplicationTitle);
  RECT place{};
  GetWindowRect(owner, &place);
  EXPECT_TRUE(IsRectEmpty(&place)) << "the application's window is seen";

  PostMessageW(owner, WM_CLOSE, 0, 0);
  EXPECT_EQ(exe.WaitForEnd(20000), 0);
  EXPECT_EQ(FolderSnapshot(), before);
}

// The text of a message box: its static text.
std::string BoxText(HWND box) {
  std::string text;
  EnumChildWindows(
      box,
      [](HWND child, LPARAM found) -> BOOL {
        wchar_t name[32] = {};
        GetClassNameW(child, name, 32);
        if (std::wstring_view(name) != L"Static") return TRUE;
        wchar_t shown[2048] = {};
        GetWindowTextW(child, shown, 2048);
        *reinterpret_cast<std::string*>(found) += win32::Narrow(shown);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&text));
  return text;
}

// "Rivalkit.exe --restore" goes back also when a game file is gone, and refuses a set
// that fails its check, naming the copy, with nothing changed.
TEST(RivalkitExeTest, RestoreFromTheSetOnly) {
  ScratchFolder folder;
  WriteBytes("AI/Before Rivalkit/AIRacers.ini", kGoodAiRacers);
  WriteBytes("AI/Before Rivalkit/racetune.ini", kGoodRacetune);
  WriteBytes("AI/racetune.ini", "[Advanced]\r\nRacer.OverallSpeedFactor=1.10\r\n");
  {
    RunningExe exe(folder.Path(), L"--restore");
    ASSERT_TRUE(exe.Started());
    const HWND box = exe.WaitForWindow("Rivalkit");
    ASSERT_NE(box, nullptr);
    EXPECT_NE(BoxText(box).find("The game files are back as they were"), std::string::npos);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(exe.WaitForEnd(20000), 0);
  }
  EXPECT_EQ(ReadBytes("AI/AIRacers.ini"), kGoodAiRacers);
  EXPECT_EQ(ReadBytes("AI/racetune.ini"), kGoodRacetune);
  // The set got its record, as it came from an earlier version.
  EXPECT_TRUE(std::filesystem::exists("AI/Before Rivalkit/Rivalkit-copies.txt"));

  WriteBytes("AI/Before Rivalkit/racetune.ini", "");
  WriteBytes("AI/racetune.ini", "changed");
  {
    RunningExe exe(folder.Path(), L"--restore");
    ASSERT_TRUE(exe.Started());
    const HWND box = exe.WaitForWindow(window::kStartErrorCaption);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(BoxText(box).find("AI\\Before Rivalkit\\racetune.ini is empty"), std::string::npos)
        << BoxText(box);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(exe.WaitForEnd(20000), 2);
  }
  EXPECT_EQ(ReadBytes("AI/racetune.ini"), "changed");

  // A game file that cannot be written: the cause in both languages, and status 1, as the
  // Linux program ends.
  WriteBytes("AI/Before Rivalkit/racetune.ini", kGoodRacetune);
  std::filesystem::remove("AI/Before Rivalkit/Rivalkit-copies.txt");
  ASSERT_TRUE(SetFileAttributesW(L"AI\\racetune.ini", FILE_ATTRIBUTE_READONLY));
  {
    RunningExe exe(folder.Path(), L"--restore");
    ASSERT_TRUE(exe.Started());
    const HWND box = exe.WaitForWindow(window::kStartErrorCaption);
    ASSERT_NE(box, nullptr);
    const std::string text = BoxText(box);
    EXPECT_NE(text.find("Unable to write to .\\AI\\racetune.ini."), std::string::npos) << text;
    EXPECT_NE(text.find("ist schreibgesch\xFCtzt"), std::string::npos) << text;
    EXPECT_NE(text.find("is read-only. Untick \"Read-only\" in its properties."), std::string::npos)
        << text;
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(exe.WaitForEnd(20000), 1);
  }
  SetFileAttributesW(L"AI\\racetune.ini", FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(ReadBytes("AI/racetune.ini"), "changed");
}

// "Rivalkit.exe --apply TUNING_FILE": the values set and saved, the game's files kept
// first, and the result told in a box; a refused tuning changes no byte.
TEST(RivalkitExeTest, AppliesATuning) {
  ScratchFolder folder;
  GameFolder::CopyExample(RIVALKIT_EXAMPLES_DIR "/demo-game");
  const std::string aiRacers = ReadBytes("AI/AIRacers.ini");
  WriteBytes("calm.tuning", "traffic_speed = 25\ntraffic_attitude = timid\nwind = 2\n");
  {
    RunningExe exe(folder.Path(), L"--apply calm.tuning");
    ASSERT_TRUE(exe.Started());
    const HWND box = exe.WaitForWindow("Werte");
    ASSERT_NE(box, nullptr);
    EXPECT_NE(BoxText(box).find("The values are written into the game files"), std::string::npos)
        << BoxText(box);
    EXPECT_NE(BoxText(box).find("Passed over what Rivalkit does not know: wind"),
              std::string::npos);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(exe.WaitForEnd(20000), 0);
  }
  EXPECT_EQ(ReadKey(".\\AI\\AIRacers.ini", "entity13", "speed"), "25");
  EXPECT_EQ(ReadKey(".\\AI\\AIRacers.ini", "entity13", "attitude"), "timid");
  EXPECT_EQ(ReadBytes("AI/Before Rivalkit/AIRacers.ini"), aiRacers);

  WriteBytes("wild.tuning", "# wild\ntraffic_speed = 999\n");
  const auto before = FolderSnapshot();
  {
    RunningExe exe(folder.Path(), L"--apply wild.tuning");
    ASSERT_TRUE(exe.Started());
    const HWND box = exe.WaitForWindow(window::kStartErrorCaption);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(BoxText(box).find("Line 2: traffic_speed takes a whole number from 10 to 200"),
              std::string::npos)
        << BoxText(box);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(exe.WaitForEnd(20000), 2);
  }
  EXPECT_EQ(FolderSnapshot(), before);
}

// The window shows without a start box, and a close as the player's ends the program.
void OpensWithoutABoxAndCloses(const RunningExe& exe) {
  ASSERT_TRUE(exe.Started());
  const HWND main = exe.WaitForWindow(window::kWindowCaption);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(exe.WaitForWindow(window::kStartErrorCaption, 0), nullptr);
  PostMessageW(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(exe.WaitForEnd(20000), 0);
}

// A key of the installed programs' list for the test's life.
class UninstallEntry {
 public:
  UninstallEntry(const std::wstring& displayName, const std::filesystem::path& location) {
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
    const auto put = [key](const wchar_t* name, const std::wstring& value) {
      RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                     static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    };
    put(L"DisplayName", displayName);
    put(L"InstallLocation", location.wstring());
    RegCloseKey(key);
  }
  ~UninstallEntry() { RegDeleteTreeW(HKEY_CURRENT_USER, kKey); }
  UninstallEntry(const UninstallEntry&) = delete;
  UninstallEntry& operator=(const UninstallEntry&) = delete;

 private:
  static constexpr const wchar_t* kKey =
      L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\RivalkitTestNFSHP2";
};

// The demo game copied to folder, with a tuning's mark readable afterwards.
void LayOutGame(const std::filesystem::path& folder) {
  for (const char* file : {"AIRacers.ini", "racetune.ini"}) {
    std::filesystem::create_directories(folder / "AI");
    std::filesystem::copy_file(std::filesystem::path(RIVALKIT_EXAMPLES_DIR "/demo-game/AI") / file,
                               folder / "AI" / file);
  }
}

bool HoldsTheTuning(const std::filesystem::path& game) {
  return ReadBytes(game / "AI/AIRacers.ini").find("maxspeed=199.0f") != std::string::npos;
}

// Unpacked anywhere (Downloads), Rivalkit.exe finds the game as Windows knows it: none
// found is told, then the folder dialog opens; one in the usual folder opens at once and is
// remembered; the one remembered, or known only through the installed programs' list on
// another drive, takes a tuning; two are offered in the list. One test, as every step
// changes what the prefix holds.
TEST(RivalkitExeTest, FindsTheGameWhereverItIsUnpacked) {
  namespace fs = std::filesystem;
  const fs::path settings = win32::SettingsFileOfThePlayer();
  ASSERT_FALSE(settings.empty());
  fs::remove(settings);
  const fs::path downloads = L"C:\\users\\Public\\Downloads\\Rivalkit";
  const fs::path usual = L"C:\\Program Files (x86)\\EA GAMES\\Need For Speed Hot Pursuit 2";
  const RemovedAtEnd removedDownloads(downloads);
  const RemovedAtEnd removedUsual(usual);
  const RemovedAtEnd removedSettings(settings.parent_path());  // only the file is ours there
  fs::create_directories(downloads);
  fs::copy_file(ExePath(), downloads / "Rivalkit.exe", fs::copy_options::overwrite_existing);
  const fs::path exe = downloads / "Rivalkit.exe";

  {  // Nothing anywhere: told so, then the folder dialog, which the player cancels.
    RunningExe started(downloads, {}, exe);
    ASSERT_TRUE(started.Started());
    const HWND told = started.WaitForWindow(window::kApplicationTitle);
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(BoxText(told), window::NoGameFoundText());
    PostMessageW(told, WM_COMMAND, IDOK, 0);
    const HWND dialog = started.WaitForWindow(
        window::Said(window::AddedText::FolderDialogTitle, window::kStartLanguage));
    ASSERT_NE(dialog, nullptr);
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(started.WaitForEnd(20000), 0);
    EXPECT_FALSE(fs::exists(settings));
  }
  LayOutGame(usual);
  {  // One game in the usual folder: the window opens on it, and it is remembered.
    RunningExe started(downloads, {}, exe);
    OpensWithoutABoxAndCloses(started);
    EXPECT_NE(ReadBytes(settings).find("Need For Speed Hot Pursuit 2"), std::string::npos);
  }
  ScratchFolder scratch;
  WriteBytes(scratch.Path() / "heli.tuning", "helicopter_top_speed = 199\n");
  const std::wstring apply = L"--apply \"" + (scratch.Path() / "heli.tuning").wstring() + L"\"";
  // The tuning given without a folder, applied where the exe finds the game, its box closed.
  auto applyTakes = [&](const fs::path& game) {
    RunningExe started(downloads, apply, exe);
    ASSERT_TRUE(started.Started());
    const HWND box = started.WaitForWindow(
        window::Said(window::AddedText::TuningCaption, window::kStartLanguage));
    ASSERT_NE(box, nullptr);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(started.WaitForEnd(20000), 0);
    EXPECT_TRUE(HoldsTheTuning(game));
  };
  // The folder remembered takes it.
  applyTakes(usual);
  // Known only through the installed programs' list, on another drive.
  ScratchFolder elsewhere(L"Z:\\tmp");
  const fs::path listed = elsewhere.Path() / "NFS HP2";
  LayOutGame(listed);
  const UninstallEntry entry(L"Need for Speed(TM) Hot Pursuit 2", listed);
  {  // Two games: the list, which the player closes.
    fs::remove(settings);
    RunningExe started(downloads, {}, exe);
    ASSERT_TRUE(started.Started());
    const HWND list = started.WaitForWindow(
        window::Said(window::AddedText::ChooserTitle, window::kStartLanguage));
    ASSERT_NE(list, nullptr);
    PostMessageW(list, WM_CLOSE, 0, 0);
    EXPECT_EQ(started.WaitForEnd(20000), 0);
  }
  fs::remove_all(usual);
  applyTakes(listed);
}

// The window's menu, opened from the keyboard, and the entry at index chosen (counted
// among the entries, lines left out). False when no menu showed.
bool ChooseInTheMenu(const RunningExe& exe, HWND main, int index) {
  // A menu opens over the window in the foreground.
  SetForegroundWindow(main);
  PostMessageW(main, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(main), -1);
  for (int tries = 0; tries < 500; ++tries) {
    for (const TopLevelWindow& shown : exe.Windows()) {
      wchar_t kind[16] = {};
      GetClassNameW(shown.hwnd, kind, 16);
      if (!shown.visible || std::wstring_view(kind) != L"#32768") continue;
      for (int i = 0; i <= index; ++i) PostMessageW(shown.hwnd, WM_KEYDOWN, VK_DOWN, 0);
      PostMessageW(shown.hwnd, WM_KEYDOWN, VK_RETURN, 0);
      return true;
    }
    Sleep(10);
  }
  return false;
}

// Whether a text of the window (a caption among its controls) holds part.
bool ShowsText(HWND window, const std::string& part) {
  struct Search {
    std::string part;
    bool found = false;
  } search{part};
  EnumChildWindows(
      window,
      [](HWND child, LPARAM parameter) -> BOOL {
        auto& into = *reinterpret_cast<Search*>(parameter);
        wchar_t text[1024] = {};
        GetWindowTextW(child, text, 1024);
        if (win32::Narrow(text).find(into.part) != std::string::npos) into.found = true;
        return !into.found;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// "Open another game folder…" in Rivalkit.exe: the same process opens the window on the
// folder chosen (its helicopter at its own speed), which is then remembered.
TEST(RivalkitExeTest, AnotherGameFolderOpensInTheSameProcess) {
  namespace fs = std::filesystem;
  const fs::path settings = win32::SettingsFileOfThePlayer();
  const RemovedAtEnd removedSettings(settings.parent_path());  // %APPDATA%\Rivalkit holds it alone
  ScratchFolder folder;
  LayOutGame(folder.Path() / "first");
  ScratchFolder elsewhere(L"Z:\\tmp");
  const fs::path second = elsewhere.Path() / "second";
  LayOutGame(second);
  std::string aiRacers = ReadBytes(second / "AI/AIRacers.ini");
  const size_t speed = aiRacers.find("maxspeed=230.0f");
  ASSERT_NE(speed, std::string::npos);
  aiRacers.replace(speed, 15, "maxspeed=123.0f");
  WriteBytes(second / "AI/AIRacers.ini", aiRacers);
  const UninstallEntry entry(L"Need for Speed(TM) Hot Pursuit 2", second);
  RunningExe exe(folder.Path() / "first");
  ASSERT_TRUE(exe.Started());
  const HWND first = exe.WaitForWindow(window::kWindowCaption);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(ShowsText(first, "230 mp/h"));
  ASSERT_TRUE(ChooseInTheMenu(exe, first, 7));
  const HWND list =
      exe.WaitForWindow(window::Said(window::AddedText::ChooserTitle, window::kStartLanguage));
  ASSERT_NE(list, nullptr);
  PostMessageW(list, WM_COMMAND, IDOK, 0);
  HWND next = nullptr;
  for (int tries = 0; tries < 200 && !next; ++tries) {
    const HWND shown = exe.WaitForWindow(window::kWindowCaption, 1);
    if (shown && shown != first && ShowsText(shown, "123 mp/h")) next = shown;
  }
  ASSERT_NE(next, nullptr) << "no window on the second folder";
  EXPECT_NE(ReadBytes(settings).find("second"), std::string::npos);
  PostMessageW(next, WM_CLOSE, 0, 0);
  EXPECT_EQ(exe.WaitForEnd(20000), 0);
}

// A game folder named in the "\\?\" form (what the final-path calls give, and some launchers
// pass on) opens the window on that folder: Windows and Wine both take the prefix.
TEST(RivalkitExeTest, OpensAGameFolderNamedWithTheLongPrefix) {
  ScratchFolder folder;
  LayOutGame(folder.Path() / "game");
  const std::wstring named =
      L"\"\\\\?\\" + std::filesystem::absolute(folder.Path() / "game").wstring() + L"\"";
  RunningExe exe(folder.Path(), named);
  OpensWithoutABoxAndCloses(exe);
}

// A game folder deeper than MAX_PATH (the manifest is longPathAware, every call takes the
// long prefix) opens, takes a tuning with its files kept first, and goes back.
TEST(RivalkitExeTest, WorksOnAGameFolderDeeperThanMaxPath) {
  ScratchFolder folder;
  const DeepFolder game(folder.Path());
  game.MakeFolder(L"AI");
  const std::string aiRacers = ReadBytes(RIVALKIT_EXAMPLES_DIR "/demo-game/AI/AIRacers.ini");
  game.Write(L"AI\\AIRacers.ini", aiRacers);
  game.Write(L"AI\\racetune.ini", ReadBytes(RIVALKIT_EXAMPLES_DIR "/demo-game/AI/racetune.ini"));
  const std::wstring named = L"\"" + game.path() + L"\"";
  {
    RunningExe exe(folder.Path(), named);
    OpensWithoutABoxAndCloses(exe);
  }
  WriteBytes("heli.tuning", "helicopter_top_speed = 199\n");
  {
    RunningExe exe(folder.Path(), named + L" --apply heli.tuning");
    ASSERT_TRUE(exe.Started());
    const HWND box =
        exe.WaitForWindow(window::Said(window::AddedText::TuningCaption, window::kStartLanguage));
    ASSERT_NE(box, nullptr);
    EXPECT_NE(BoxText(box).find("The values are written into the game files"), std::string::npos)
        << BoxText(box);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(exe.WaitForEnd(20000), 0);
  }
  EXPECT_NE(game.Read(L"AI\\AIRacers.ini").find("maxspeed=199.0f"), std::string::npos);
  EXPECT_EQ(game.Read(L"AI\\Before Rivalkit\\AIRacers.ini"), aiRacers);
  {
    RunningExe exe(folder.Path(), named + L" --restore");
    ASSERT_TRUE(exe.Started());
    const HWND box = exe.WaitForWindow("Rivalkit");
    ASSERT_NE(box, nullptr);
    EXPECT_NE(BoxText(box).find("The game files are back as they were"), std::string::npos)
        << BoxText(box);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(exe.WaitForEnd(20000), 0);
  }
  EXPECT_EQ(game.Read(L"AI\\AIRacers.ini"), aiRacers);
}

// Started through a shortcut whose "Start in" is another folder, Rivalkit.exe in the
// game folder works on its own folder.
TEST(RivalkitExeTest, StartedElsewhereItWorksOnItsOwnFolder) {
  ScratchFolder folder;
  GameFolder::CopyExample(RIVALKIT_EXAMPLES_DIR "/demo-game");
  std::filesystem::copy_file(ExePath(), folder.Path() / "Rivalkit.exe");
  std::filesystem::create_directory(folder.Path() / "elsewhere");
  const auto before = FolderSnapshot();
  {
    RunningExe exe(folder.Path() / "elsewhere", {}, folder.Path() / "Rivalkit.exe");
    OpensWithoutABoxAndCloses(exe);
  }
  EXPECT_EQ(FolderSnapshot(), before);
}

// Rivalkit.exe reads its command line as the Linux program does: a game folder named on
// it is the one opened, whatever folder it was started in; what it does not understand is
// told in a box, changing nothing; "--version" names the version.
TEST(RivalkitExeTest, ReadsItsCommandLineAsTheLinuxProgramDoes) {
  ScratchFolder folder;
  std::filesystem::copy(RIVALKIT_EXAMPLES_DIR "/demo-game", folder.Path() / "NFS HP2",
                        std::filesystem::copy_options::recursive);
  std::filesystem::create_directory(folder.Path() / "elsewhere");
  const auto before = FolderSnapshot();
  {
    RunningExe exe(folder.Path() / "elsewhere",
                   L"\"" + (folder.Path() / "NFS HP2").wstring() + L"\"");
    OpensWithoutABoxAndCloses(exe);
  }
  EXPECT_EQ(FolderSnapshot(), before);
  {
    RunningExe exe(folder.Path() / "NFS HP2", L"--export");
    ASSERT_TRUE(exe.Started());
    const HWND box = exe.WaitForWindow(window::kStartErrorCaption);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(BoxText(box).find("Rivalkit.exe versteht \"--export\" nicht."), std::string::npos)
        << BoxText(box);
    EXPECT_NE(BoxText(box).find("Rivalkit.exe does not understand \"--export\"."),
              std::string::npos)
        << BoxText(box);
    EXPECT_NE(BoxText(box).find("Rivalkit.exe --help"), std::string::npos) << BoxText(box);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(exe.WaitForEnd(20000), 2);
  }
  {
    RunningExe exe(folder.Path() / "elsewhere",
                   L"\"" + (folder.Path() / "missing").wstring() + L"\"");
    ASSERT_TRUE(exe.Started());
    const HWND box = exe.WaitForWindow(window::kStartErrorCaption);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(BoxText(box).find("missing l\xE4sst sich nicht \xF6"
                                "ffnen"),
              std::string::npos)
        << BoxText(box);
    EXPECT_NE(BoxText(box).find("Name a folder that holds the game."), std::string::npos)
        << BoxText(box);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(exe.WaitForEnd(20000), 2);
  }
  {
    RunningExe exe(folder.Path() / "NFS HP2", L"--version");
    ASSERT_TRUE(exe.Started());
    const HWND box = exe.WaitForWindow(window::kApplicationTitle);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(BoxText(box).find("Rivalkit " RIVALKIT_CAPTION_VERSION), 0u) << BoxText(box);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(exe.WaitForEnd(20000), 0);
  }
  EXPECT_EQ(FolderSnapshot(), before);
}

// Every resource the program carries (icon, manifest, version record, description) is
// filed under German, as its version record says it is.
TEST(RivalkitExeTest, ResourcesAreGerman) {
  const HMODULE exe = LoadLibraryExW(ExePath().c_str(), nullptr,
                                     LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(exe, nullptr);
  std::vector<WORD> languages;
  EnumResourceTypesW(
      exe,
      [](HMODULE module, LPWSTR type, LONG_PTR found) -> BOOL {
        EnumResourceNamesW(
            module, type,
            [](HMODULE inModule, LPCWSTR ofType, LPWSTR name, LONG_PTR into) -> BOOL {
              EnumResourceLanguagesW(
                  inModule, ofType, name,
                  [](HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR list) -> BOOL {
                    reinterpret_cast<std::vector<WORD>*>(list)->push_back(language);
                    return TRUE;
                  },
                  into);
              return TRUE;
            },
            found);
        return TRUE;
      },
      reinterpret_cast<LONG_PTR>(&languages));
  FreeLibrary(exe);
  ASSERT_GE(languages.size(), 4u);  // the icon's group and images, manifest, version, text
  for (WORD language : languages) {
    EXPECT_EQ(language, MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN)) << std::hex << language;
  }
}

// The manifest: Windows starts the program as the user did, never asking to elevate it and
// never guessing from its name that it installs something; and it runs it as a program of
// Windows 7 to 11, not in the compatibility mode Windows gives programs that name no
// version. Wine reads neither.
TEST(RivalkitExeTest, ManifestAsksForNoElevationAndNamesTheWindowsVersions) {
  const HMODULE exe = LoadLibraryExW(ExePath().c_str(), nullptr,
                                     LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(exe, nullptr);
  const HRSRC found = FindResourceExW(exe, RT_MANIFEST, MAKEINTRESOURCEW(1),
                                      MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN));
  ASSERT_NE(found, nullptr);
  const auto* bytes = static_cast<const char*>(LockResource(LoadResource(exe, found)));
  const std::string manifest(bytes, SizeofResource(exe, found));
  FreeLibrary(exe);
  EXPECT_NE(manifest.find(R"(<requestedExecutionLevel level="asInvoker" uiAccess="false"/>)"),
            std::string::npos);
  for (const char* windows :
       {"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
        "{1f676c76-80e1-4239-95bb-83d0f6d0da78}", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}) {
    EXPECT_NE(manifest.find(std::string("<supportedOS Id=\"") + windows + "\"/>"),
              std::string::npos)
        << windows;
  }
  EXPECT_NE(manifest.find(
                "<dpiAware "
                "xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true</dpiAware>"),
            std::string::npos);
  EXPECT_NE(manifest.find("<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/"
                          "WindowsSettings\">PerMonitorV2, system</dpiAwareness>"),
            std::string::npos);
  EXPECT_NE(manifest.find("<longPathAware "
                          "xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true<"
                          "/longPathAware>"),
            std::string::npos);
}

std::string VersionText(const std::vector<BYTE>& record, const wchar_t* name) {
  void* value = nullptr;
  UINT length = 0;
  const std::wstring key = std::wstring(L"\\StringFileInfo\\040704E4\\") + name;
  if (!VerQueryValueW(record.data(), key.c_str(), &value, &length)) return "<missing>";
  return win32::Narrow(static_cast<const wchar_t*>(value));
}

TEST(RivalkitExeTest, VersionRecordAsDesigned) {
  const std::wstring exe = ExePath();
  const DWORD size = GetFileVersionInfoSizeW(exe.c_str(), nullptr);
  ASSERT_GT(size, 0u);
  std::vector<BYTE> record(size);
  ASSERT_TRUE(GetFileVersionInfoW(exe.c_str(), 0, size, record.data()));
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(record.data(), L"\\VarFileInfo\\Translation", &value, &length));
  ASSERT_EQ(length, 4u);
  EXPECT_EQ(static_cast<const WORD*>(value)[0], 0x0407);
  EXPECT_EQ(static_cast<const WORD*>(value)[1], 1252);
  ASSERT_TRUE(VerQueryValueW(record.data(), L"\\", &value, &length));
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010001u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0x00020016u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010001u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0x00020016u);
  EXPECT_EQ(VersionText(record, L"FileVersion"), "1.1.2.22");
  EXPECT_EQ(VersionText(record, L"ProductVersion"), "1.0.2.0");
  EXPECT_EQ(VersionText(record, L"FileDescription"), "Rivalkit");
  EXPECT_EQ(VersionText(record, L"InternalName"), "Rivalkit");
  EXPECT_EQ(VersionText(record, L"ProductName"), "Rivalkit");
  EXPECT_EQ(VersionText(record, L"OriginalFilename"), "Rivalkit.exe");
  EXPECT_EQ(VersionText(record, L"CompanyName"), "");
  EXPECT_EQ(VersionText(record, L"Comments"), "");
}

}  // namespace
