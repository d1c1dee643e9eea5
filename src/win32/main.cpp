#include <windows.h>
//
#include <shellapi.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/GamePath.h"
#include "tuning/GameOriginals.h"
#include "tuning/Tuning.h"
#include "tuning/TuningFile.h"
#include "tuning/TuningToGameFiles.h"
#include "win32/ApplicationWindow.h"
#include "win32/MainWindow.h"
#include "win32/WideText.h"
#include "win32/Win32Desktop.h"
#include "window/EscapedErrors.h"
#include "window/GoingBack.h"
#include "window/SharingTexts.h"
#include "window/StartFolder.h"
#include "window/WindowTexts.h"

namespace {

// What Rivalkit.exe was asked on its command line: "--restore", or "--apply" and a tuning
// file, which is named as given, before the game folder is entered.
struct Asked {
  bool restore = false;
  std::optional<std::filesystem::path> tuning;
};

Asked AskedOnTheCommandLine() {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  Asked asked;
  for (int i = 1; arguments && i < count; ++i) {
    const std::wstring_view argument(arguments[i]);
    if (argument == L"--restore") asked.restore = true;
    if (argument == L"--apply" && i + 1 < count) {
      std::error_code unknown;
      asked.tuning = std::filesystem::absolute(arguments[++i], unknown);
    }
  }
  LocalFree(arguments);
  return asked;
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
  return rivalkit::window::GameFolderToOpen(startedIn, programFolder, forRestore);
}

int Run(HINSTANCE instance) {
  rivalkit::win32::Win32Desktop desktop;
  const Asked asked = AskedOnTheCommandLine();
  const bool restore = asked.restore;
  // The tuning is read where it was named, before the game folder is entered.
  std::optional<std::string> tuning;
  if (asked.tuning) {
    const rivalkit::TuningFileRead read = rivalkit::ReadTuningFile(*asked.tuning);
    if (!read.bytes) {
      const rivalkit::window::RestoreBox box = rivalkit::window::TuningFileBox(
          rivalkit::win32::Narrow(asked.tuning->wstring()),
          read.problem == rivalkit::TuningFileRead::Problem::Unreadable);
      desktop.ShowMessage(box.text, box.caption);
      return 2;
    }
    tuning = read.bytes;
  }
  const std::filesystem::path gameFolder = GameFolder(restore);
  if (tuning) {
    const rivalkit::TuningApplied applied = rivalkit::ApplyTuningToGameFiles(gameFolder, *tuning);
    const rivalkit::window::RestoreBox box = rivalkit::window::TuningAppliedBox(applied);
    desktop.ShowMessage(box.text, box.caption);
    switch (applied.outcome) {
      case rivalkit::TuningApplied::Outcome::Applied:
        return 0;
      case rivalkit::TuningApplied::Outcome::SaveRefused:
        return 1;
      case rivalkit::TuningApplied::Outcome::Escaped:
      case rivalkit::TuningApplied::Outcome::BadTuning:
      case rivalkit::TuningApplied::Outcome::NotAGameFolder:
        break;
    }
    return 2;
  }
  if (restore) {
    const rivalkit::RestoreResult result = rivalkit::RestoreGameFiles(gameFolder);
    const rivalkit::window::RestoreBox box = rivalkit::window::RestoreResultBox(result);
    desktop.ShowMessage(box.text, box.caption);
    return result.outcome == rivalkit::RestoreOutcome::Restored ? 0 : 2;
  }
  rivalkit::win32::ApplicationWindow application;
  if (!application.Create(instance)) return 1;
  rivalkit::win32::MainWindow frmMain(desktop, gameFolder);
  if (!frmMain.Make(instance, application.Handle())) return 1;
  // The button is there, and the boxes are the window's, from the first box on.
  application.Show(frmMain.Handle());
  desktop.SetOwner(frmMain.Handle());
  frmMain.Create();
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
  return static_cast<int>(message.wParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  // What escapes is told in a box, in both languages, never an exit without a word.
  try {
    return Run(instance);
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    rivalkit::win32::Win32Desktop desktop;
    desktop.ShowMessage(
        rivalkit::window::EscapedErrorText(error, rivalkit::window::WindowLanguage::German) +
            "\n\n" +
            rivalkit::window::EscapedErrorText(error, rivalkit::window::WindowLanguage::English),
        rivalkit::window::kStartErrorCaption);
    return 1;
  }
}
