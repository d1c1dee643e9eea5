// windows.h comes first: the other system headers build on it.
#include <windows.h>
//
#include <commctrl.h>
#include <gtest/gtest.h>
#include <shlobj.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/ProfileFile.h"
#include "support/DesignedPlaces.h"
#include "support/GameFolder.h"
#include "support/RecordingDesktop.h"
#include "support/ScratchFolder.h"
#include "support/SliderKeyPositions.h"
#include "support/VirtualStoreFolder.h"
#include "tuning/Tuning.h"
#include "win32/DropsFromLowerPrograms.h"
#include "win32/HighContrast.h"
#include "win32/MainWindow.h"
#include "win32/WideText.h"
#include "win32/Win32Desktop.h"
#include "window/ControlLooks.h"
#include "window/Desktop.h"
#include "window/SliderKeys.h"
#include "window/Stacking.h"

using namespace rivalkit;
using namespace rivalkit::testing;
using rivalkit::win32::Narrow;
using rivalkit::window::Control;

namespace {

const std::filesystem::path kGoldenDir = RIVALKIT_TEST_DATA_DIR "/tuning/golden";

std::string TextOf(HWND hwnd) {
  wchar_t text[4096] = {};
  GetWindowTextW(hwnd, text, 4096);
  return Narrow(text);
}

// Drains the messages the window posted to itself.
void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// The window made in a scratch game folder, driven by messages as a player's input
// arrives.
Control ControlNamed(std::string_view name) {
  for (const window::ControlDefinition& row : window::ControlTable()) {
    if (row.name == name) return row.id;
  }
  ADD_FAILURE() << "no control " << name;
  return Control::frmMain;
}

// The line height of the font a control draws in.
int LineHeightOfFont(HWND control) {
  HDC dc = GetDC(control);
  const auto old =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return metrics.tmHeight;
}

class Win32WindowTest : public ::testing::Test {
 protected:
  void Open() {
    ASSERT_TRUE(Window().Make(GetModuleHandleW(nullptr)));
    Window().Create();
    ShowWindow(Window().Handle(), SW_SHOWNORMAL);
    Pump();
  }
  HWND Hwnd(Control control) const { return Window().Hwnd(control); }
  // A move by the player: the slider takes the position and notifies its parent.
  void Slide(Control slider, int position) {
    SendMessageW(Hwnd(slider), TBM_SETPOS, TRUE, position);
    SendMessageW(GetParent(Hwnd(slider)), WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, position),
                 reinterpret_cast<LPARAM>(Hwnd(slider)));
  }
  HWND ListEdit(Control list) const {
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    GetComboBoxInfo(Hwnd(list), &info);
    return info.hwndItem;
  }
  void Type(Control list, const std::string& characters) {
    for (char c : characters) {
      SendMessageW(ListEdit(list), WM_CHAR, static_cast<unsigned char>(c), 0);
    }
  }
  std::string Selected(Control list) const {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(ListEdit(list), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return TextOf(Hwnd(list)).substr(start, end - start);
  }

  // The window, made on first use in the game folder the test laid out by then.
  win32::MainWindow& Window() const {
    if (!window_) window_ = std::make_unique<win32::MainWindow>(desktop_, WorkingFolder());
    return *window_;
  }

  ScratchFolder folder_;
  mutable RecordingDesktop desktop_;
  mutable std::unique_ptr<win32::MainWindow> window_;
};

// The tests that need the window to stay in the foreground: a menu, an open list and the
// keyboard focus go when another program's window takes it. Under Wine every program
// shares one desktop, so the test command runs these while no other shows a window.
// Windows lets no other process take the foreground while a menu is open; Wine does.
class Win32ForegroundTest : public Win32WindowTest {};

TEST_F(Win32WindowTest, LoadsIntoTheControlsAndShowsCaptions) {
  WriteGameFiles(kGoodAiRacers, kGoodRacetune);
  Open();
  EXPECT_TRUE(desktop_.calls.empty());
  EXPECT_EQ(TextOf(Window().Handle()), "Rivalkit 1.20");
  EXPECT_EQ(TextOf(Hwnd(Control::txtProgInfo)), "Rivalkit 1.20");
  EXPECT_EQ(TextOf(Hwnd(Control::cbxPerp)), "angry");
  EXPECT_EQ(SendMessageW(Hwnd(Control::cbxPerp), CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(SendMessageW(Hwnd(Control::trbDiffBeginner), TBM_GETPOS, 0, 0), 17);
  EXPECT_EQ(TextOf(Hwnd(Control::lblRacer)), "Geschwindigkeitsfaktor f\xFCr normale Rennen :  97");
  EXPECT_EQ(TextOf(Hwnd(Control::lblTraffic)), "Geschwindigkeit des Gegenverkehrs  35 mp/h");
  EXPECT_EQ(SendMessageW(Hwnd(Control::cbxRacer), CB_GETCOUNT, 0, 0), 5);
}

TEST_F(Win32WindowTest, FailedGameFolderCheckAsksToQuit) {
  Open();
  ASSERT_EQ(desktop_.calls.size(), 2u);
  EXPECT_EQ(desktop_.calls[0],
            "message Fehler / Error: Kopieren Sie dieses Tool in Ihr NfS HP2 Verzeichnis / "
            "Please copy this tool into your NfS HP2 directory!");
  EXPECT_EQ(desktop_.calls[1], "quit");
  EXPECT_FALSE(std::filesystem::exists("AI"));
}

// Every notification of a move rebuilds the captions, also at the end stop.
TEST_F(Win32WindowTest, SliderNotificationsRebuildCaptions) {
  WriteGameFiles(kGoodAiRacers, kGoodRacetune);
  Open();
  Slide(Control::trbHeli, 250);
  EXPECT_EQ(TextOf(Hwnd(Control::lblHeli)),
            "Maximalgeschwindigkeit des Polizeihubschraubers  250 mp/h");
  SetWindowTextW(Hwnd(Control::lblTraffic), L"marker");
  Slide(Control::trbHeli, 250);
  EXPECT_EQ(TextOf(Hwnd(Control::lblTraffic)), "Geschwindigkeit des Gegenverkehrs  35 mp/h");
  Slide(Control::trbSkillDiff, 3);
  EXPECT_EQ(TextOf(Hwnd(Control::lblSkillDiff)),
            "Geschwindigkeitsunterschied zwischen KI-Fahrern :  3 %");
}

// The track bar's own keys take it where the shared table says, as in the Linux build.
TEST_F(Win32WindowTest, SliderKeysMoveAsTheSharedTable) {
  WriteGameFiles(kGoodAiRacers, kGoodRacetune);
  Open();
  using window::SliderKey;
  const std::pair<SliderKey, WPARAM> keys[] = {
      {SliderKey::Left, VK_LEFT}, {SliderKey::Right, VK_RIGHT},  {SliderKey::Up, VK_UP},
      {SliderKey::Down, VK_DOWN}, {SliderKey::PageUp, VK_PRIOR}, {SliderKey::PageDown, VK_NEXT},
      {SliderKey::Home, VK_HOME}, {SliderKey::End, VK_END},
  };
  const HWND slider = Hwnd(Control::trbSkillDiff);
  ASSERT_EQ(SendMessageW(slider, TBM_GETRANGEMIN, 0, 0), 0);
  ASSERT_EQ(SendMessageW(slider, TBM_GETRANGEMAX, 0, 0), 20);
  for (const auto& [key, virtualKey] : keys) {
    Slide(Control::trbSkillDiff, 10);
    SendMessageW(slider, WM_KEYDOWN, virtualKey, 0);
    SendMessageW(slider, WM_KEYUP, virtualKey, 0);
    int expected = -1;
    for (const SliderKeyPosition& row : kPositionsFromTen) {
      if (row.key == key) expected = row.position;
    }
    EXPECT_EQ(SendMessageW(slider, TBM_GETPOS, 0, 0), expected) << "key " << int(key);
    EXPECT_EQ(
        TextOf(Hwnd(Control::lblSkillDiff)),
        "Geschwindigkeitsunterschied zwischen KI-Fahrern :  " + std::to_string(expected) + " %");
  }
}

// Siblings lie over one another in the one order both builds take.
TEST_F(Win32WindowTest, ControlsStackAsTheSharedOrder) {
  WriteGameFiles(kGoodAiRacers, kGoodRacetune);
  Open();
  for (const std::vector<Control>& stack : window::StacksFromTop()) {
    for (size_t i = 1; i < stack.size(); ++i) {
      // Each lies somewhere below the one before it.
      HWND below = Hwnd(stack[i - 1]);
      while (below && below != Hwnd(stack[i])) below = GetWindow(below, GW_HWNDNEXT);
      EXPECT_NE(below, nullptr) << int(stack[i - 1]) << " over " << int(stack[i]);
    }
  }
}

// Characters typed into a list complete to the first matching word; the typed case stays.
TEST_F(Win32WindowTest, TypedCharactersComplete) {
  WriteGameFiles(kGoodAiRacers, kGoodRacetune);
  Open();
  SendMessageW(ListEdit(Control::cbxRacer), EM_SETSEL, 0, -1);
  Type(Control::cbxRacer, "T");
  EXPECT_EQ(TextOf(Hwnd(Control::cbxRacer)), "Timid");
  EXPECT_EQ(Selected(Control::cbxRacer), "imid");
  SendMessageW(ListEdit(Control::cbxTraffic), EM_SETSEL, 0, -1);
  Type(Control::cbxTraffic, "neutraln");
  EXPECT_EQ(TextOf(Hwnd(Control::cbxTraffic)), "neutralneutral");
  EXPECT_EQ(Selected(Control::cbxTraffic), "eutral");
  SendMessageW(ListEdit(Control::cbxPerp), EM_SETSEL, 0, -1);
  Type(Control::cbxPerp, "x");
  EXPECT_EQ(TextOf(Hwnd(Control::cbxPerp)), "x");
}

// The same player's changes as the saving tests make give the same bytes.
TEST_F(Win32WindowTest, CloseWritesWhatTheLinuxBuildWrites) {
  GameFolder::CopyExample(RIVALKIT_EXAMPLES_DIR "/demo-game");
  Open();
  Slide(Control::trbRacer, 105);
  Slide(Control::trbHeli, 180);
  Slide(Control::trbSpreadFactor, 85);
  SendMessageW(ListEdit(Control::cbxTraffic), EM_SETSEL, 0, -1);
  Type(Control::cbxTraffic, "t");
  SendMessageW(Window().Handle(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(Window().Handle()));
  EXPECT_TRUE(desktop_.calls.empty());
  EXPECT_EQ(ReadBytes("AI/AIRacers.ini"), ReadBytes(kGoldenDir / "demo/AIRacers.ini"));
  EXPECT_EQ(ReadBytes("AI/racetune.ini"), ReadBytes(kGoldenDir / "demo/racetune.ini"));
}

// The working folder moved under the open window, as another thread may, or Windows' open
// dialog (which moves it even with OFN_NOCHANGEDIR): the close saves the game folder the
// window opened, and writes nothing where the working folder went.
TEST_F(Win32WindowTest, TheCloseSavesTheGameFolderWhereverTheWorkingFolderWent) {
  WriteGameFiles(kGoodAiRacers, kGoodRacetune);
  const std::filesystem::path other = folder_.Path() / "other";
  WriteBytes(other / "AI/AIRacers.ini", kGoodAiRacers);
  WriteBytes(other / "AI/racetune.ini", kGoodRacetune);
  Open();
  Slide(Control::trbRacer, 105);
  std::thread([&other] { SetCurrentDirectoryW(other.c_str()); }).join();
  const auto otherBefore = FolderSnapshot();
  SendMessageW(Window().Handle(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(Window().Handle()));
  EXPECT_TRUE(desktop_.calls.empty());
  EXPECT_EQ(FolderSnapshot(), otherBefore);
  EXPECT_NE(ReadBytes(folder_.Path() / "AI/racetune.ini").find("Racer.OverallSpeedFactor=1.05"),
            std::string::npos);
  EXPECT_EQ(ReadBytes(folder_.Path() / "AI/Before Rivalkit/racetune.ini"), kGoodRacetune);
}

// A read-only racetune.ini: the error box, then the question; No keeps the window for
// another close, Yes closes it with nothing more written.
TEST_F(Win32WindowTest, WriteErrorAsksToCloseWithoutSaving) {
  WriteGameFiles(kGoodAiRacers, kGoodRacetune);
  SetFileAttributesW(L"AI\\racetune.ini", FILE_ATTRIBUTE_READONLY);
  Open();
  SendMessageW(Window().Handle(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(Window().Handle()));
  ASSERT_EQ(desktop_.calls.size(), 2u);
  EXPECT_EQ(desktop_.calls[0], ErrorBox("Unable to write to .\\AI\\racetune.ini."));
  EXPECT_EQ(desktop_.calls[1].rfind("ask Fehler: Die Datei " +
                                        Narrow((folder_.Path() / L"AI\\racetune.ini").wstring()) +
                                        " ist schreibgesch\xFCtzt.",
                                    0),
            0u)
      << desktop_.calls[1];
  EXPECT_EQ(ReadBytes("AI/racetune.ini"), std::string(kGoodRacetune));

  desktop_.answerYes = true;
  SendMessageW(Window().Handle(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(Window().Handle()));
  EXPECT_EQ(desktop_.calls.size(), 4u);
  EXPECT_EQ(ReadBytes("AI/racetune.ini"), std::string(kGoodRacetune));
  SetFileAttributesW(L"AI\\racetune.ini", FILE_ATTRIBUTE_NORMAL);
}

// A game under Program Files, with Windows' file virtualization on: the save the game
// folder denies lands in the user's store, the game folder stays as it was, and the
// next start reads the stored values.
TEST_F(Win32WindowTest, SaveDeniedInTheGameFolderGoesToTheStore) {
  VirtualStoreFolder game;
  WriteGameFiles(kGoodAiRacers, kGoodRacetune);
  ASSERT_TRUE(game.DenyAiFolder());
  const auto before = FolderSnapshot();
  Open();
  Slide(Control::trbHeli, 180);
  Slide(Control::trbRacer, 105);
  SendMessageW(Window().Handle(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(Window().Handle()));
  EXPECT_TRUE(desktop_.calls.empty());
  EXPECT_EQ(FolderSnapshot(), before);
  EXPECT_NE(ReadBytes(game.InStore("AI/AIRacers.ini")).find("maxspeed=180.0f"), std::string::npos);
  EXPECT_NE(ReadBytes(game.InStore("AI/racetune.ini")).find("Racer.OverallSpeedFactor=1.05"),
            std::string::npos);

  win32::MainWindow again{desktop_, WorkingFolder()};
  ASSERT_TRUE(again.Make(GetModuleHandleW(nullptr)));
  again.Create();
  EXPECT_EQ(SendMessageW(again.Hwnd(Control::trbHeli), TBM_GETPOS, 0, 0), 180);
  EXPECT_EQ(SendMessageW(again.Hwnd(Control::trbRacer), TBM_GETPOS, 0, 0), 105);
  // The menu names and opens the folder whose files the game now reads: the store's.
  const std::filesystem::path read = game.InStore("AI/AIRacers.ini").parent_path().parent_path();
  EXPECT_EQ(again.Behaviour().ContextMenu().back().folder, read);
  desktop_.calls.clear();
  again.Behaviour().ContextMenuChoice(window::MenuCommand::OpenGameFolder);
  EXPECT_EQ(desktop_.calls, std::vector<std::string>{"open folder " + read.string()});
  DestroyWindow(again.Handle());
}

// The kept set follows the game's files into the player's store: a damaged one is named
// with its full path there, since the game folder does not show it.
TEST_F(Win32WindowTest, AKeptSetInTheStoreIsNamedWhereItIs) {
  VirtualStoreFolder game;
  WriteGameFiles(kGoodAiRacers, kGoodRacetune);
  ASSERT_TRUE(game.DenyAiFolder());
  Open();
  Slide(Control::trbHeli, 180);
  SendMessageW(Window().Handle(), WM_CLOSE, 0, 0);
  const std::filesystem::path copy = game.InStore("AI/Before Rivalkit/racetune.ini");
  ASSERT_TRUE(std::filesystem::remove(copy));
  win32::MainWindow again{desktop_, WorkingFolder()};
  ASSERT_TRUE(again.Make(GetModuleHandleW(nullptr)));
  again.Create();
  desktop_.calls.clear();
  again.Behaviour().ContextMenuChoice(window::MenuCommand::KeptSet);
  ASSERT_EQ(desktop_.calls.size(), 1u);
  EXPECT_NE(desktop_.calls[0].find(Narrow(copy.lexically_normal().wstring()) + " fehlt"),
            std::string::npos)
      << desktop_.calls[0];
  DestroyWindow(again.Handle());
}

// A game below Program Files set to run as administrator (its Compatibility page, written
// to Wine's registry here): Windows does not virtualize it, so it reads the game folder
// while Rivalkit writes the player's copies. The player is told once, at the start.
TEST_F(Win32WindowTest, AGameSetToRunAsAdministratorIsTold) {
  VirtualStoreFolder game;
  WriteGameFiles(kGoodAiRacers, kGoodRacetune);
  const std::wstring exe = (std::filesystem::current_path() / L"NFSHP2.exe").native();
  HKEY layers = nullptr;
  ASSERT_EQ(
      ::RegCreateKeyExW(HKEY_CURRENT_USER,
                        L"Software\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Layers",
                        0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &layers, nullptr),
      ERROR_SUCCESS);
  const std::wstring data = L"~ RUNASADMIN";
  ::RegSetValueExW(layers, exe.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                   static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
  Open();
  ::RegDeleteValueW(layers, exe.c_str());
  ::RegCloseKey(layers);
  ASSERT_EQ(desktop_.calls.size(), 1u);
  EXPECT_EQ(desktop_.calls[0],
            "message Rivalkit for Need for Speed(TM) Hot Pursuit 2: Das Spiel ist "
            "so eingestellt, dass es als Administrator startet (" +
                Narrow(exe) +
                "). Dann liest es die Dateien im Spielordner, nicht Ihre "
                "eigenen Kopien, die Rivalkit \xE4ndert. Nehmen Sie in den "
                "Eigenschaften des Spiels unter \"Kompatibilit\xE4t\" den Haken "
                "bei \"Programm als Administrator ausf\xFChren\" weg, oder "
                "starten Sie auch Rivalkit als Administrator.");
}

// Under Program Files with virtualization the game reads its files from the VirtualStore:
// saving values is refused over those copies as over the game folder's.
TEST_F(Win32WindowTest, ValuesAreNeverSavedOverTheGamesFilesInTheStore) {
  VirtualStoreFolder game;
  WriteGameFiles(kGoodAiRacers, kGoodRacetune);
  ASSERT_TRUE(game.DenyAiFolder());
  Open();
  Slide(Control::trbHeli, 180);
  SendMessageW(Window().Handle(), WM_CLOSE, 0, 0);
  const std::string stored = ReadBytes(game.InStore("AI/AIRacers.ini"));
  ASSERT_NE(stored.find("maxspeed=180.0f"), std::string::npos);
  win32::MainWindow again{desktop_, WorkingFolder()};
  ASSERT_TRUE(again.Make(GetModuleHandleW(nullptr)));
  again.Create();
  desktop_.calls.clear();
  for (const std::filesystem::path& file :
       {game.InStore("AI/AIRacers.ini"), std::filesystem::absolute("AI/racetune.ini")}) {
    desktop_.chosenFile = file;
    again.Behaviour().ContextMenuChoice(window::MenuCommand::SaveValuesAs);
  }
  ASSERT_EQ(desktop_.calls.size(), 4u);
  EXPECT_EQ(desktop_.calls[1].rfind("message Werte: Die Werte lie\xDF"
                                    "en sich nicht in ",
                                    0),
            0u);
  EXPECT_EQ(desktop_.calls[3].rfind("message Werte: Die Werte lie\xDF"
                                    "en sich nicht in ",
                                    0),
            0u);
  EXPECT_EQ(ReadBytes(game.InStore("AI/AIRacers.ini")), stored);
  EXPECT_EQ(ReadBytes("AI/racetune.ini"), kGoodRacetune);
  DestroyWindow(again.Handle());
}

// Opening and closing changes no byte: loading's own list texts are no player's choice.
TEST_F(Win32WindowTest, OpeningAndClosingChangesNothing) {
  GameFolder::CopyExample(RIVALKIT_EXAMPLES_DIR "/demo-game");
  const auto before = FolderSnapshot();
  Open();
  SendMessageW(Window().Handle(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(Window().Handle()));
  EXPECT_EQ(FolderSnapshot(), before);
}

// The word a list shows, picked again from its drop-down, is the player's choice for
// the whole group.
TEST_F(Win32ForegroundTest, TheShownWordPickedAgainCounts) {
  GameFolder::CopyExample(RIVALKIT_EXAMPLES_DIR "/demo-game");
  {
    ProfileFile file{WorkingFolder(), ".\\AI\\AIRacers.ini"};
    file.WriteString("entity17", "attitude", "aggressive");
    file.UpdateFile();
  }
  Open();
  const std::string shown = TextOf(Hwnd(Control::cbxRacer));
  ASSERT_NE(shown, "aggressive");
  SetFocus(Hwnd(Control::cbxRacer));
  SendMessageW(Hwnd(Control::cbxRacer), CB_SHOWDROPDOWN, TRUE, 0);
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  GetComboBoxInfo(Hwnd(Control::cbxRacer), &info);
  const auto shownItem = SendMessageW(Hwnd(Control::cbxRacer), CB_GETCURSEL, 0, 0);
  RECT item{};
  SendMessageW(info.hwndList, LB_GETITEMRECT, shownItem, reinterpret_cast<LPARAM>(&item));
  const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
  SendMessageW(info.hwndList, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(info.hwndList, WM_LBUTTONUP, 0, at);
  Pump();
  SendMessageW(Window().Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(ReadKey(".\\AI\\AIRacers.ini", "entity17", "attitude"), shown);
}

// However the player, or a program acting for the player, changes a list's text or a
// slider's position, it is a choice and is written at close: typing, pasting, an input
// method's text, UI Automation's value patterns (WM_SETTEXT to the list's edit field,
// a position set without a notification).
enum class WayIn { Typing, Pasting, InputMethod, SetText, SliderPositionSet };

struct WayInCase {
  const char* name;
  WayIn way;
};

void PrintTo(const WayInCase& row, std::ostream* out) {
  *out << row.name;
}

class WayInTest : public Win32WindowTest, public ::testing::WithParamInterface<WayInCase> {};

TEST_P(WayInTest, IsAChoice) {
  GameFolder::CopyExample(RIVALKIT_EXAMPLES_DIR "/demo-game");
  Open();
  const HWND edit = ListEdit(Control::cbxTraffic);
  SendMessageW(edit, EM_SETSEL, 0, -1);
  switch (GetParam().way) {
    case WayIn::Typing:
      Type(Control::cbxTraffic, "timid");
      break;
    case WayIn::Pasting: {
      ASSERT_TRUE(OpenClipboard(Window().Handle()));
      EmptyClipboard();
      const wchar_t text[] = L"timid";
      HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof text);
      memcpy(GlobalLock(memory), text, sizeof text);
      GlobalUnlock(memory);
      SetClipboardData(CF_UNICODETEXT, memory);
      CloseClipboard();
      SendMessageW(edit, WM_PASTE, 0, 0);
      break;
    }
    case WayIn::InputMethod:
      SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"timid"));
      break;
    case WayIn::SetText:
      SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"timid"));
      break;
    case WayIn::SliderPositionSet:
      SendMessageW(Hwnd(Control::trbHeli), TBM_SETPOS, TRUE, 111);
      break;
  }
  Pump();
  SendMessageW(Window().Handle(), WM_CLOSE, 0, 0);
  if (GetParam().way == WayIn::SliderPositionSet) {
    EXPECT_EQ(ReadKey(".\\AI\\AIRacers.ini", "entity35", "maxspeed"), "111.0f");
  } else {
    EXPECT_EQ(ReadKey(".\\AI\\AIRacers.ini", "entity13", "attitude"), "timid");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WayInTest,
    ::testing::Values(WayInCase{"Typing", WayIn::Typing}, WayInCase{"Pasting", WayIn::Pasting},
                      WayInCase{"InputMethod", WayIn::InputMethod},
                      WayInCase{"SetTextAsUiAutomation", WayIn::SetText},
                      WayInCase{"SliderPositionSetFromOutside", WayIn::SliderPositionSet}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The context menu at the focus (the menu key, Shift+F10): the entries as the window
// gives them, and the one chosen with the keys carried out.
struct SeenMenu {
  std::vector<std::string> texts;
  std::vector<bool> enabled;
};

// The shown menu of this process: other test programs beside this one show theirs on the
// same desktop.
HWND OwnShownMenu() {
  struct Search {
    HWND found = nullptr;
  } search;
  EnumWindows(
      [](HWND hwnd, LPARAM parameter) -> BOOL {
        wchar_t name[16] = {};
        DWORD process = 0;
        GetWindowThreadProcessId(hwnd, &process);
        if (process != GetCurrentProcessId() || !IsWindowVisible(hwnd) ||
            !GetClassNameW(hwnd, name, 16) || std::wstring_view(name) != L"#32768") {
          return TRUE;
        }
        reinterpret_cast<Search*>(parameter)->found = hwnd;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void ChooseInMenu(SeenMenu& seen, int index) {
  for (int tries = 0; tries < 500; ++tries) {
    HWND popup = OwnShownMenu();
    if (popup && IsWindowVisible(popup)) {
      auto* menu = reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0));
      for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[256] = {};
        GetMenuStringW(menu, i, text, 256, MF_BYPOSITION);
        seen.texts.push_back(Narrow(text));
        seen.enabled.push_back(!(GetMenuState(menu, i, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)));
      }
      for (int i = 0; i <= index; ++i) PostMessageW(popup, WM_KEYDOWN, VK_DOWN, 0);
      PostMessageW(popup, WM_KEYDOWN, index < 0 ? VK_ESCAPE : VK_RETURN, 0);
      return;
    }
    Sleep(10);
  }
}

TEST_F(Win32ForegroundTest, ContextMenuLeadsBack) {
  GameFolder::CopyExample(RIVALKIT_EXAMPLES_DIR "/demo-game");
  const std::string aiRacers = ReadBytes("AI/AIRacers.ini");
  Open();
  // Back to the values the window opened with.
  const LRESULT heliAtOpening = SendMessageW(Hwnd(Control::trbHeli), TBM_GETPOS, 0, 0);
  Slide(Control::trbHeli, 120);
  SeenMenu first;
  std::thread undo([&] { ChooseInMenu(first, 0); });
  SendMessageW(Window().Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Window().Handle()), -1);
  undo.join();
  EXPECT_EQ(SendMessageW(Hwnd(Control::trbHeli), TBM_GETPOS, 0, 0), heliAtOpening);
  // The game's standard values, from the menu key at the focused slider.
  SetFocus(Hwnd(Control::trbHeli));
  SeenMenu seen;
  std::thread player([&] { ChooseInMenu(seen, 1); });
  SendMessageW(Hwnd(Control::trbHeli), WM_CONTEXTMENU,
               reinterpret_cast<WPARAM>(Hwnd(Control::trbHeli)), -1);
  player.join();
  // Then, after a line, the values to share, and after another the game folder the
  // window edits.
  EXPECT_EQ(seen.texts, (std::vector<std::string>{
                            "Werte beim \xD6"
                            "ffnen des Fensters",
                            "Standardwerte des Spiels",
                            "Spieldateien vor der ersten \xC4nderung durch Rivalkit\x85", "",
                            "Werte kopieren", "Werte einf\xFCgen", "Werte speichern unter\x85",
                            "Werte \xF6"
                            "ffnen\x85",
                            "",
                            "Anderen Spielordner \xF6"
                            "ffnen\x85",
                            "Spielordner \xF6"
                            "ffnen: " +
                                Narrow(std::filesystem::current_path().wstring())}));
  // A line is never chosen.
  EXPECT_EQ(seen.enabled, (std::vector<bool>{true, true, false, false, true, true, true, true,
                                             false, true, true}));
  EXPECT_EQ(SendMessageW(Hwnd(Control::trbHeli), TBM_GETPOS, 0, 0), 230);
  EXPECT_EQ(TextOf(Hwnd(Control::cbxPerp)), "neutral");
  SendMessageW(Window().Handle(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(Window().Handle()));
  EXPECT_NE(ReadBytes("AI/AIRacers.ini"), aiRacers);

  // Back to the game's files, after the question.
  win32::MainWindow again{desktop_, WorkingFolder()};
  ASSERT_TRUE(again.Make(GetModuleHandleW(nullptr)));
  again.Create();
  ShowWindow(again.Handle(), SW_SHOWNORMAL);
  Pump();
  desktop_.answerYes = true;
  SeenMenu second;
  std::thread chooser([&] { ChooseInMenu(second, 2); });
  SendMessageW(again.Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(again.Handle()), -1);
  chooser.join();
  EXPECT_EQ(second.enabled, (std::vector<bool>{true, true, true, false, true, true, true, true,
                                               false, true, true}));
  EXPECT_EQ(ReadBytes("AI/AIRacers.ini"), aiRacers);
  ASSERT_EQ(desktop_.calls.size(), 1u);
  EXPECT_EQ(desktop_.calls[0].rfind("ask Zur\xFC"
                                    "ck zu den Spieldateien: ",
                                    0),
            0u);
  DestroyWindow(again.Handle());
}

// The values through the menu: copied, pasted back as the player's choices, saved and
// opened through the desktop's dialogs, written at close.
TEST_F(Win32ForegroundTest, ContextMenuSharesTheValues) {
  GameFolder::CopyExample(RIVALKIT_EXAMPLES_DIR "/demo-game");
  Open();
  auto choose = [&](int index) {
    SeenMenu seen;
    std::thread player([&] { ChooseInMenu(seen, index); });
    SendMessageW(Window().Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Window().Handle()),
                 -1);
    player.join();
  };
  Slide(Control::trbHeli, 120);
  choose(3);
  ASSERT_TRUE(desktop_.clipboard);
  EXPECT_NE(desktop_.clipboard->find("\nhelicopter_top_speed = 120\n"), std::string::npos);
  desktop_.clipboard = "traffic_speed = 150\n";
  choose(4);
  EXPECT_EQ(SendMessageW(Hwnd(Control::trbTraffic), TBM_GETPOS, 0, 0), 150);
  desktop_.chosenFile = std::filesystem::current_path() / "shared.tuning";
  choose(5);
  EXPECT_NE(ReadBytes("shared.tuning").find("\ntraffic_speed = 150\n"), std::string::npos);
  Slide(Control::trbTraffic, 40);
  choose(6);
  EXPECT_EQ(SendMessageW(Hwnd(Control::trbTraffic), TBM_GETPOS, 0, 0), 150);
  EXPECT_EQ(ReadKey(".\\AI\\AIRacers.ini", "entity13", "speed"), "35");
  SendMessageW(Window().Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(ReadKey(".\\AI\\AIRacers.ini", "entity13", "speed"), "150");
  EXPECT_EQ(ReadKey(".\\AI\\AIRacers.ini", "entity35", "maxspeed"), "120.0f");
}

// A file dropped on the window, as Explorer drops one, opens as a tuning.
TEST_F(Win32WindowTest, ADroppedFileOpens) {
  GameFolder::CopyExample(RIVALKIT_EXAMPLES_DIR "/demo-game");
  WriteBytes("calm.tuning", "traffic_attitude = timid\n");
  Open();
  const std::wstring file = (std::filesystem::current_path() / "calm.tuning").wstring();
  const size_t bytes = sizeof(DROPFILES) + (file.size() + 2) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
  ASSERT_TRUE(memory);
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = TRUE;
  std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), file.c_str(),
              file.size() * sizeof(wchar_t));
  GlobalUnlock(memory);
  SendMessageW(Window().Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
  EXPECT_EQ(TextOf(Hwnd(Control::cbxTraffic)), "timid");
  SendMessageW(Window().Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(ReadKey(".\\AI\\AIRacers.ini", "entity13", "attitude"), "timid");
}

// The clipboard as Windows has it: a tuning copied reads back as the same text.
TEST(Win32DesktopTest, CopiesAndPastesText) {
  win32::Win32Desktop desktop;
  desktop.CopyText("# tuning\ntraffic_speed = 20\n");
  EXPECT_EQ(desktop.PastedText(), "# tuning\r\ntraffic_speed = 20\r\n");
  const TuningRead read = ReadTuning(*desktop.PastedText());
  ASSERT_TRUE(read.tuning);
  EXPECT_EQ(read.tuning->positions[static_cast<size_t>(Slider::Traffic)], 20);
}

// The desktop's question: Yes and No as the player answers, No the default button, so
// that a hasty Enter keeps the window and the changes.
// A clipboard another program holds for a moment, as a clipboard manager does after each
// change: Windows' OpenClipboard fails meanwhile (Wine's does not, for a thread of the same
// program), so the copy is tried again; one held for longer than half a second is refused.
TEST(Win32DesktopTest, CopiesOnceTheClipboardIsFree) {
  win32::Win32Desktop desktop;
  for (const int refusals : {3, 1000}) {
    int tries = 0;
    win32::SetClipboardOpener(
        [&](HWND owner) { return ++tries > refusals && OpenClipboard(owner) != 0; });
    EXPECT_EQ(desktop.CopyText("traffic_speed = 20\n"), refusals < 10) << refusals;
    EXPECT_EQ(tries, std::min(refusals + 1, 10));
  }
  win32::SetClipboardOpener({});
  EXPECT_EQ(desktop.PastedText(), "traffic_speed = 20\r\n");
}

// An elevated Rivalkit.exe takes tunings dropped from Explorer: the window lets the drop's
// messages through Windows' privilege isolation, which Wine lacks.
TEST_F(Win32WindowTest, LetsDropsThroughFromLowerPrograms) {
  std::vector<std::pair<HWND, UINT>> letThrough;
  win32::SetMessageFilterChange([&](HWND window, UINT message) {
    letThrough.emplace_back(window, message);
    return true;
  });
  WriteGameFiles(kGoodAiRacers, kGoodRacetune);
  Open();
  win32::SetMessageFilterChange({});
  EXPECT_EQ(letThrough, (std::vector<std::pair<HWND, UINT>>{{Window().Handle(), WM_DROPFILES},
                                                            {Window().Handle(), WM_COPYDATA},
                                                            {Window().Handle(), 0x0049}}));
}

// Under a high-contrast theme the window draws in the theme's own pairs only: the memo's
// text on the window's colour, the help texts as tooltips, the links in the colour for
// links; otherwise as designed. Windows says whether one is on (SPI_GETHIGHCONTRAST);
// Wine has none, so the rule is given.
TEST_F(Win32WindowTest, AHighContrastThemeGivesItsOwnColours) {
  WriteGameFiles(kGoodAiRacers, kGoodRacetune);
  Open();
  struct Drawn {
    COLORREF text;
    COLORREF background;
  };
  auto drawn = [&](Control control) {
    HDC dc = GetDC(Hwnd(control));
    SendMessageW(GetParent(Hwnd(control)), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(Hwnd(control)));
    const Drawn colours{GetTextColor(dc), GetBkColor(dc)};
    ReleaseDC(Hwnd(control), dc);
    return colours;
  };
  for (const bool highContrast : {false, true}) {
    SCOPED_TRACE(highContrast);
    win32::SetHighContrastRule([highContrast] { return highContrast; });
    const Drawn memo = drawn(Control::memCredits);
    const Drawn help = drawn(Control::StaticText5);
    const Drawn link = drawn(Control::lblMail);
    EXPECT_EQ(memo.text, GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(memo.background, GetSysColor(highContrast ? COLOR_WINDOW : COLOR_3DLIGHT));
    EXPECT_EQ(help.text, GetSysColor(COLOR_INFOTEXT));
    EXPECT_EQ(help.background, GetSysColor(COLOR_INFOBK));
    EXPECT_EQ(link.text, highContrast ? GetSysColor(COLOR_HOTLIGHT) : RGB(0, 0, 255));
  }
  win32::SetHighContrastRule({});
}

TEST(Win32DesktopTest, AsksYesOrNo) {
  for (const int answer : {IDYES, IDNO}) {
    // A quit message left by an earlier window would end the box at once.
    Pump();
    win32::Win32Desktop desktop;
    std::atomic<LRESULT> defaultButton{0};
    std::atomic<bool> seen{false};
    std::thread player([&] {
      for (int tries = 0; tries < 500; ++tries) {
        // Once shown, the box is complete.
        if (HWND box = FindWindowW(L"#32770", L"Fehler"); box && IsWindowVisible(box)) {
          defaultButton = GetWindowLongW(GetDlgItem(box, IDNO), GWL_STYLE) & BS_DEFPUSHBUTTON;
          wchar_t yesText[32] = {};
          wchar_t noText[32] = {};
          GetDlgItemTextW(box, IDYES, yesText, 32);
          GetDlgItemTextW(box, IDNO, noText, 32);
          // The box's language, not the system's (English in the test prefix).
          seen = std::wstring(yesText) == L"&Ja" && std::wstring(noText) == L"&Nein";
          PostMessageW(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED),
                       reinterpret_cast<LPARAM>(GetDlgItem(box, answer)));
          return;
        }
        Sleep(10);
      }
    });
    const bool yes = desktop.AskYesNo(
        "Ohne Speichern schlie\xDF"
        "en?",
        "Fehler", window::WindowLanguage::German);
    player.join();
    EXPECT_TRUE(seen);
    EXPECT_EQ(yes, answer == IDYES);
    EXPECT_EQ(defaultButton.load(), BS_DEFPUSHBUTTON);
  }
}

// Moved to a monitor of another density, the window is told WM_DPICHANGED (Windows does so
// for a per-monitor aware program; Wine has one density, so the test sends it): every control
// takes its place and font at the new density by the rule of the start, and the window the
// place Windows suggests.
TEST_F(Win32ForegroundTest, ADensityChangeLaysTheWindowOutAgain) {
  WriteGameFiles(kGoodAiRacers, kGoodRacetune);
  Open();
  const window::DesignScale doubled(window::ClassicLineHeight(192));
  RECT suggested{10, 20, 10 + 2000, 20 + 1500};
  SendMessageW(Window().Handle(), WM_DPICHANGED, MAKEWPARAM(192, 192),
               reinterpret_cast<LPARAM>(&suggested));
  for (const Control control : {Control::trbHeli, Control::lblHeli, Control::cbxRacer}) {
    const window::ScreenRect expected = doubled.Scale(window::DefinitionOf(control).place);
    RECT placed{};
    GetWindowRect(Hwnd(control), &placed);
    EXPECT_EQ(placed.right - placed.left, expected.width) << window::DefinitionOf(control).name;
  }
  EXPECT_EQ(Window().FontHeight(), doubled.LineHeight());
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Hwnd(Control::lblHeli), WM_GETFONT, 0, 0)),
             sizeof font, &font);
  EXPECT_GT(-font.lfHeight, 16);
  RECT frame{};
  GetWindowRect(Window().Handle(), &frame);
  EXPECT_EQ(frame.left, 10);
  EXPECT_EQ(frame.top, 20);
  RECT client{};
  GetClientRect(Window().Handle(), &client);
  EXPECT_EQ(client.right, doubled.Scale(window::DefinitionOf(Control::frmMain).place).width);
}

// A flag click switches the language; the tab captions follow.
TEST_F(Win32ForegroundTest, FlagClickSwitchesTheLanguage) {
  WriteGameFiles(kGoodAiRacers, kGoodRacetune);
  WriteBytes("rivalkit.ini", "[English]\r\nstr01=Opponents\r\nstr05=&Driving\r\n");
  Open();
  HWND flag = Hwnd(Control::SpeedButton2);
  SendMessageW(flag, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageW(flag, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  wchar_t caption[64] = {};
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = caption;
  item.cchTextMax = 64;
  SendMessageW(Hwnd(Control::tabSpeedDiff), TCM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
  EXPECT_EQ(Narrow(caption), "Opponents");
  EXPECT_EQ(TextOf(Hwnd(Control::Label1)), "&Driving");
  EXPECT_EQ(TextOf(Hwnd(Control::lblRacer)), " 97");
  EXPECT_NE(GetFocus(), flag);
}

// Lists and sliders carry their labels' texts as shown, also after a language switch.
TEST_F(Win32WindowTest, ControlsCarryTheirLabelsAsNames) {
  WriteGameFiles(kGoodAiRacers, kGoodRacetune);
  WriteBytes("rivalkit.ini", "[English]\r\nstr01=Opponents\r\nstr05=&Rivals && cops\r\n");
  Open();
  EXPECT_EQ(Narrow(Window().AccessibleName(Control::cbxPerp)),
            "Fahrverhalten der Computergegner im \"Sei ein Cop\"-Modus");
  EXPECT_EQ(Narrow(Window().AccessibleName(Control::trbHeli)),
            "Maximalgeschwindigkeit des Polizeihubschraubers  230 mp/h");
  EXPECT_EQ(Narrow(Window().AccessibleName(Control::memCredits)), "Info");
  Window().Behaviour().SpeedButton1Click(Control::SpeedButton2);
  EXPECT_EQ(Narrow(Window().AccessibleName(Control::cbxRacer)), "Rivals & cops");
  EXPECT_EQ(Narrow(Window().AccessibleName(Control::trbRacer)), " 97");
}

// Tab visits the page control, then the lists, sliders and memo of the page shown.
TEST_F(Win32ForegroundTest, TabVisitsTheStopsOfThePageShown) {
  WriteGameFiles(kGoodAiRacers, kGoodRacetune);
  Open();
  const std::vector<std::pair<int, std::vector<Control>>> pages = {
      {0,
       {Control::cbxRacer, Control::cbxPerp, Control::cbxTraffic, Control::trbTraffic,
        Control::trbHeli, Control::tabSpeedDiff}},
      {2,
       {Control::trbClassFactor, Control::trbLapFactor, Control::trbSpreadFactor,
        Control::tabSpeedDiff}},
      {3, {Control::memCredits, Control::tabSpeedDiff}}};
  for (const auto& [page, stops] : pages) {
    SendMessageW(Hwnd(Control::tabSpeedDiff), TCM_SETCURSEL, page, 0);
    NMHDR change{Hwnd(Control::tabSpeedDiff), 0, static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageW(Window().Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&change));
    SetFocus(Hwnd(Control::tabSpeedDiff));
    for (Control expected : stops) {
      MSG tab{GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
      EXPECT_TRUE(Window().PreTranslate(tab));
      HWND focus = GetFocus();
      const bool inList = GetParent(focus) == Hwnd(expected);
      EXPECT_TRUE(focus == Hwnd(expected) || inList) << window::DefinitionOf(expected).name;
    }
  }
}

// The places both builds take at this density, from the literal table, and the window's
// place on the screen, which is not scaled.
TEST_F(Win32WindowTest, PlacesAsTheTableAtThisDensity) {
  WriteGameFiles(kGoodAiRacers, kGoodRacetune);
  Open();
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  const std::vector<DesignedPlace> places = DesignedPlacesAt(dpi);
  ASSERT_FALSE(places.empty()) << "no places written for " << dpi << " dpi";
  RECT frame;
  GetWindowRect(Window().Handle(), &frame);
  EXPECT_EQ(frame.left, kDesignedScreenLeft);
  EXPECT_EQ(frame.top, kDesignedScreenTop);
  for (const DesignedPlace& place : places) {
    RECT at;
    int height = place.height;
    if (place.control == "frmMain") {
      GetClientRect(Window().Handle(), &at);
    } else {
      const Control control = ControlNamed(place.control);
      HWND hwnd = Hwnd(control);
      GetWindowRect(hwnd, &at);
      MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&at), 2);
      if (height == kFontsHeight) height = window::ListHeight(LineHeightOfFont(hwnd));
    }
    EXPECT_EQ(at.left, place.left) << place.control;
    EXPECT_EQ(at.top, place.top) << place.control;
    EXPECT_EQ(at.right - at.left, place.width) << place.control;
    EXPECT_EQ(at.bottom - at.top, height) << place.control;
  }
}

// The focus starts on the page control and goes along when Ctrl+Tab turns the pages,
// never staying on a control of a hidden page.
TEST_F(Win32ForegroundTest, FocusStartsOnThePagesAndFollowsCtrlTab) {
  WriteGameFiles(kGoodAiRacers, kGoodRacetune);
  Open();
  SetForegroundWindow(Window().Handle());
  SendMessageW(Window().Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_EQ(GetFocus(), Hwnd(Control::tabSpeedDiff));
  SetFocus(Hwnd(Control::trbHeli));
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[VK_CONTROL] = 0x80;
  SetKeyboardState(keys);
  const std::vector<Control> expected = {Control::trbRacer, Control::trbClassFactor,
                                         Control::memCredits, Control::cbxRacer};
  for (Control control : expected) {
    MSG turn{GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
    EXPECT_TRUE(Window().PreTranslate(turn));
    HWND focus = GetFocus();
    EXPECT_TRUE(focus == Hwnd(control) || GetParent(focus) == Hwnd(control))
        << window::DefinitionOf(control).name;
    EXPECT_TRUE(IsWindowVisible(focus)) << window::DefinitionOf(control).name;
  }
  keys[VK_CONTROL] = 0;
  SetKeyboardState(keys);
}

// The sliders' thumb keeps the design's 20 pixels at every density, and the links use
// the window's font, underlined.
TEST_F(Win32WindowTest, ThumbAndLinkFontAsDesigned) {
  WriteGameFiles(kGoodAiRacers, kGoodRacetune);
  Open();
  EXPECT_EQ(SendMessageW(Hwnd(Control::trbRacer), TBM_GETTHUMBLENGTH, 0, 0), 20);
  auto fontOf = [this](Control control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Hwnd(control), WM_GETFONT, 0, 0)), sizeof(font),
               &font);
    return font;
  };
  for (Control link : {Control::lblMail, Control::lblURL}) {
    const LOGFONTW window = fontOf(Control::Label1);
    const LOGFONTW own = fontOf(link);
    EXPECT_EQ(own.lfHeight, window.lfHeight) << window::DefinitionOf(link).name;
    EXPECT_EQ(own.lfWidth, window.lfWidth) << window::DefinitionOf(link).name;
    EXPECT_TRUE(own.lfUnderline);
  }
}

}  // namespace
