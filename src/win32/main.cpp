#include <windows.h>
//
#include <shellapi.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/GamePath.h"
#include "tuning/GameFiles.h"
#include "tuning/KeptSet.h"
#include "tuning/Tuning.h"
#include "tuning/TuningFile.h"
#include "tuning/TuningToGameFiles.h"
#include "win32/ApplicationWindow.h"
#include "win32/GameSources.h"
#include "win32/MainWindow.h"
#include "win32/StartDialogs.h"
#include "win32/WideText.h"
#include "win32/Win32Desktop.h"
#include "window/AddedTexts.h"
#include "window/CommandLine.h"
#include "window/EscapedErrors.h"
#include "window/GoingBack.h"
#include "window/LastGameFolder.h"
#include "window/SharingTexts.h"
#include "window/StartFolder.h"
#include "window/WindowTexts.h"
#include "window/WindowsGames.h"

namespace {

namespace window = rivalkit::window;
using window::CommandLine;

// The command line as the Linux program reads it, each argument in UTF-8.
CommandLine ReadCommandLine() {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> utf8;
  for (int i = 1; arguments && i < count; ++i) {
    utf8.push_back(rivalkit::win32::Utf8FromWide(arguments[i]));
  }
  LocalFree(arguments);
  const std::vector<std::string_view> views(utf8.begin(), utf8.end());
  return window::ParseCommandLine(views, window::Program::Exe);
}

std::filesystem::path PathOf(const std::string& utf8) {
  return std::filesystem::path(rivalkit::win32::WideFromUtf8(utf8));
}

// A box in both languages, as the start's boxes are before the window has one.
void ShowInBoth(rivalkit::win32::Win32Desktop& desktop, window::AddedText text,
                std::initializer_list<std::string_view> parts) {
  desktop.ShowMessage(window::Said(text, window::WindowLanguage::German, parts) + "\n\n" +
                          window::Said(text, window::WindowLanguage::English, parts),
                      window::kStartErrorCaption);
}

// The folder Rivalkit.exe sits in.
std::filesystem::path ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return std::filesystem::path(path).parent_path();
    }
    path.resize(path.size() * 2);
  }
}

// The game folder, resolved once: the folder it was started in, or, started through a
// shortcut whose "Start in" is elsewhere, its own folder (see GameFolderToOpen). Nothing
// after this reads the working folder.
std::filesystem::path GameFolder(bool forRestore) {
  std::string unknown;
  std::error_code ec;
  const std::filesystem::path workingFolder = std::filesystem::current_path(ec);
  const std::filesystem::path startedIn =
      rivalkit::ResolveGameFolder(workingFolder, unknown).value_or(workingFolder);
  const std::filesystem::path programFolder =
      rivalkit::ResolveGameFolder(ProgramFolder(), unknown).value_or(std::filesystem::path());
  return window::GameFolderToOpen(startedIn, programFolder, forRestore);
}

// One window on shown's folder in shown's language, until its message loop ends; its status.
int RunWindow(HINSTANCE instance, rivalkit::win32::ApplicationWindow& application,
              rivalkit::win32::Win32Desktop& desktop, const window::NextWindow& shown) {
  rivalkit::win32::MainWindow frmMain(desktop, shown.folder);
  if (!frmMain.Make(instance, application.Handle())) return 1;
  // The button is there, and the boxes are the window's, from the first box on.
  application.Show(frmMain.Handle());
  desktop.SetOwner(frmMain.Handle());
  frmMain.Create();
  if (shown.language == window::WindowLanguage::English) {
    frmMain.Behaviour().SpeedButton1Click(window::Control::SpeedButton2);
  }
  ShowWindow(frmMain.Handle(), SW_SHOWNORMAL);
  UpdateWindow(frmMain.Handle());
#ifdef RIVALKIT_TEST_DRIVEN
  // Only in the test build, which is never shipped: for the kill test of a real close,
  // closed as the player would, once shown, so it saves.
  if (GetEnvironmentVariableW(L"RIVALKIT_CLOSE_AFTER_SHOW", nullptr, 0) > 0) {
    PostMessageW(frmMain.Handle(), WM_CLOSE, 0, 0);
  }
#endif
  // A quit request made during creation is already waiting: the loop ends at once,
  // without a close, so nothing is saved.
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (frmMain.PreTranslate(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  desktop.SetOwner(nullptr);
  return static_cast<int>(message.wParam);
}

int Run(HINSTANCE instance) {
  rivalkit::win32::Win32Desktop desktop;
  const CommandLine commandLine = ReadCommandLine();
  switch (commandLine.action) {
    case CommandLine::Action::Help:
      desktop.ShowMessage(window::HelpText(window::Program::Exe), window::kApplicationTitle);
      return 0;
    case CommandLine::Action::Version:
      desktop.ShowMessage(window::VersionText(), window::kApplicationTitle);
      return 0;
    case CommandLine::Action::Error:
      // The argument as given, in the box's Windows-1252.
      ShowInBoth(desktop, window::AddedText::CommandLineRefused,
                 {rivalkit::win32::Narrow(rivalkit::win32::WideFromUtf8(commandLine.refused))});
      return 2;
    default:
      break;
  }
  const bool restore = commandLine.action == CommandLine::Action::Restore;
  // The tuning is read where it was named, before the game folder is entered.
  std::optional<std::string> tuning;
  if (commandLine.action == CommandLine::Action::Apply) {
    const std::filesystem::path file = PathOf(commandLine.tuningFile);
    const rivalkit::TuningFileRead read = rivalkit::ReadTuningFile(file);
    if (!read.bytes) {
      const window::RestoreBox box =
          window::TuningFileBox(rivalkit::win32::Narrow(file.wstring()),
                                read.problem == rivalkit::TuningFileRead::Problem::Unreadable);
      desktop.ShowMessage(box.text, box.caption);
      return 2;
    }
    tuning = read.bytes;
  }
  // Where the game is, when neither the folder given nor the one started in (or its own)
  // holds it: the last game folder used, what Windows knows of installed games, the player.
  const std::filesystem::path settings = rivalkit::win32::SettingsFileOfThePlayer();
  const std::optional<std::filesystem::path> lastFolder =
      settings.empty() ? std::nullopt : window::LastGameFolder(settings);
  const auto findGames = [] {
    return window::FindWindowsGames(rivalkit::win32::GameSourcesOfThisSystem());
  };
  const window::StartDialogs dialogs =
      rivalkit::win32::StartDialogsIn(window::kStartLanguage, lastFolder);
  const bool terminal = tuning || restore;
  std::filesystem::path gameFolder;
  std::filesystem::path startedAt;  // the folder before any search: given, or started in
  if (commandLine.gameFolder.empty()) {
    gameFolder = GameFolder(restore);
    startedAt = gameFolder;
    if (terminal) {
      std::string several;
      const std::optional<std::filesystem::path> folder = window::FolderToRestore(
          gameFolder, lastFolder, findGames, several, restore ? "restore" : "apply the tuning to");
      if (!folder) {
        desktop.ShowMessage(several, window::kStartErrorCaption);
        return 2;
      }
      gameFolder = *folder;
    } else if (window::HoldsPartOfTheGame(gameFolder)) {
      // Part of the game here: named with what it lacks, never left for another folder.
      const std::optional<std::filesystem::path> chosen = window::ChooseInsteadOf(
          gameFolder, rivalkit::win32::Narrow(gameFolder.wstring()), dialogs);
      if (!chosen) return 0;
      gameFolder = *chosen;
    } else if (!rivalkit::HoldsGameFiles(gameFolder)) {
      const std::optional<std::filesystem::path> chosen =
          window::ChooseStartFolder(lastFolder, findGames, dialogs);
      if (!chosen) return 0;
      gameFolder = *chosen;
    }
  } else {
    std::string why;
    const std::filesystem::path given = PathOf(commandLine.gameFolder);
    const std::optional<std::filesystem::path> named = rivalkit::ResolveGameFolder(given, why);
    if (!named) {
      ShowInBoth(desktop, window::AddedText::GameFolderUnopened,
                 {rivalkit::win32::Narrow(given.wstring()), why});
      return 2;
    }
    gameFolder = *named;
    startedAt = gameFolder;
    if (!rivalkit::HoldsGameFiles(gameFolder) && !(restore && rivalkit::KeptSetStands(gameFolder))) {
      // A folder above the game (the drive, "EA GAMES"): the game below it.
      if (terminal) {
        std::string several;
        const std::optional<std::filesystem::path> below = window::GameBelow(
            gameFolder, dialogs.findBelow, several, restore ? "restore" : "apply the tuning to");
        if (!below) {
          desktop.ShowMessage(several, window::kStartErrorCaption);
          return 2;
        }
        gameFolder = *below;
      } else {
        const std::optional<std::filesystem::path> chosen = window::ChooseGameBelow(
            gameFolder, rivalkit::win32::Narrow(given.wstring()), dialogs);
        if (!chosen) return 0;
        gameFolder = *chosen;
      }
    }
  }
  if (tuning) {
    const rivalkit::TuningApplied applied = rivalkit::ApplyTuningToGameFiles(gameFolder, *tuning);
    const window::RestoreBox box = window::TuningAppliedBox(applied);
    desktop.ShowMessage(box.text, box.caption);
    switch (applied.outcome) {
      case rivalkit::TuningApplied::Outcome::Applied:
        // As the Linux program: a key that kept its text is a part not applied.
        return applied.notWritten.empty() ? 0 : 1;
      case rivalkit::TuningApplied::Outcome::SaveRefused:
        return 1;
      case rivalkit::TuningApplied::Outcome::Escaped:
      case rivalkit::TuningApplied::Outcome::BadTuning:
      case rivalkit::TuningApplied::Outcome::NothingKnown:
      case rivalkit::TuningApplied::Outcome::NotAGameFolder:
        break;
    }
    return 2;
  }
  if (restore) {
    const rivalkit::RestoreResult result = rivalkit::RestoreGameFiles(gameFolder);
    const window::RestoreBox box = window::RestoreResultBox(result);
    desktop.ShowMessage(box.text, box.caption);
    return window::RestoreExitStatus(result.outcome);
  }
  // Remembered when the start had to look for it: a game folder started in, or named, is
  // found there again.
  if (gameFolder != startedAt && rivalkit::HoldsGameFiles(gameFolder) && !settings.empty()) {
    window::RememberGameFolder(settings, gameFolder);
  }
  rivalkit::win32::ApplicationWindow application;
  if (!application.Create(instance)) return 1;
  // The window open now; "Open another game folder" makes it another, in this process.
  window::NextWindow shown{gameFolder, window::kStartLanguage};
  desktop.SetGameFolderChooser([&findGames, &shown](window::WindowLanguage language) {
    return window::ChooseAnotherGameFolder(
        findGames, rivalkit::win32::StartDialogsIn(language, shown.folder));
  });
  for (;;) {
    const int code = RunWindow(instance, application, desktop, shown);
    std::optional<window::NextWindow> next = desktop.TakeNextWindow();
    if (!next) return code;
    // The window's end posted a quit of its own: not the next window's.
    MSG quit;
    while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    shown = std::move(*next);
    if (!settings.empty()) window::RememberGameFolder(settings, shown.folder);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  // What escapes is told in a box, in both languages, never an exit without a word.
  try {
    return Run(instance);
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    rivalkit::win32::Win32Desktop desktop;
    desktop.ShowMessage(window::EscapedErrorText(error, window::WindowLanguage::German) + "\n\n" +
                            window::EscapedErrorText(error, window::WindowLanguage::English),
                        window::kStartErrorCaption);
    return 1;
  }
}
