#include "win32/ExeStart.h"

#include <shellapi.h>

#include <initializer_list>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/GamePath.h"
#include "tuning/TuningFile.h"
#include "tuning/TuningToGameFiles.h"
#include "win32/GameSources.h"
#include "win32/MainWindow.h"
#include "win32/StartDialogs.h"
#include "win32/WideText.h"
#include "window/GoingBack.h"
#include "window/WindowsGames.h"
#include "window/texts/AddedTexts.h"
#include "window/texts/SharingTexts.h"
#include "window/texts/WindowTexts.h"

namespace rivalkit::win32 {

namespace fs = std::filesystem;
using window::CommandLine;

namespace {

// A box in both languages, as the start's boxes are before the window has one.
void ShowInBoth(Win32Desktop& desktop, window::AddedText text,
                std::initializer_list<std::string_view> parts) {
  desktop.ShowMessage(window::InBothLanguages(
                          [&](window::WindowLanguage in) { return window::Said(text, in, parts); }),
                      window::kStartErrorCaption);
}

// The folder Rivalkit.exe sits in.
fs::path ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return fs::path(path).parent_path();
    }
    path.resize(path.size() * 2);
  }
}

// The status of a tuning applied: 1 where a key kept its text, as for the Linux program.
int AppliedStatus(const TuningApplied& applied) {
  switch (applied.outcome) {
    case TuningApplied::Outcome::Applied:
      return applied.notWritten.empty() ? 0 : 1;
    case TuningApplied::Outcome::SaveRefused:
      return 1;
    default:
      return 2;
  }
}

}  // namespace

CommandLine ReadCommandLine() {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> utf8;
  for (int i = 1; arguments && i < count; ++i) utf8.push_back(Utf8FromWide(arguments[i]));
  LocalFree(arguments);
  const std::vector<std::string_view> views(utf8.begin(), utf8.end());
  return window::ParseCommandLine(views, window::Program::Exe);
}

int ExeStart::Tell(const CommandLine& commandLine) {
  switch (commandLine.action) {
    case CommandLine::Action::Help:
      desktop_.ShowMessage(window::HelpText(window::Program::Exe), window::kApplicationTitle);
      return 0;
    case CommandLine::Action::Version:
      desktop_.ShowMessage(window::VersionText(), window::kApplicationTitle);
      return 0;
    default:
      // The argument as given, in the box's Windows-1252.
      ShowInBoth(desktop_, window::AddedText::CommandLineRefused,
                 {Narrow(WideFromUtf8(commandLine.refused))});
      return 2;
  }
}

fs::path ExeStart::PathOf(const std::string& given) const {
  return fs::path(WideFromUtf8(given));
}

int ExeStart::RefuseFolder(const std::string& given, const std::string& why) {
  ShowInBoth(desktop_, window::AddedText::GameFolderUnopened,
             {Narrow(PathOf(given).wstring()), why});
  return 2;
}

fs::path ExeStart::StartedIn(bool forRestore) {
  // The folder it was started in, or, started through a shortcut whose "Start in" is
  // elsewhere, its own folder (see GameFolderToOpen).
  std::string unknown;
  std::error_code ec;
  const fs::path workingFolder = fs::current_path(ec);
  const fs::path startedIn = ResolveGameFolder(workingFolder, unknown).value_or(workingFolder);
  const fs::path programFolder = ResolveGameFolder(ProgramFolder(), unknown).value_or(fs::path());
  return window::GameFolderToOpen(startedIn, programFolder, forRestore);
}

fs::path ExeStart::SettingsFile() {
  return SettingsFileOfThePlayer();
}

std::vector<window::FoundGame> ExeStart::FindGames() {
  return window::FindWindowsGames(GameSourcesOfThisSystem());
}

std::vector<window::FoundGame> ExeStart::FindGamesBelow(const fs::path& folder) {
  return window::FindWindowsGamesBelow(folder);
}

int ExeStart::RunCommand(const CommandLine& commandLine, const Command& command) {
  // The tuning file is read where it was named.
  std::optional<std::string> tuning;
  if (commandLine.action == CommandLine::Action::Apply) {
    const fs::path file = PathOf(commandLine.tuningFile);
    const TuningFileRead read = ReadTuningFile(file);
    if (!read.bytes) {
      const window::RestoreBox box = window::TuningFileBox(
          Narrow(file.wstring()), read.problem == TuningFileRead::Problem::Unreadable);
      desktop_.ShowMessage(box.text, box.caption);
      return 2;
    }
    tuning = read.bytes;
  }
  std::string several;
  const std::optional<fs::path> folder = window::CommandFolder(
      commandLine, command, [this] { return FindGames(); },
      [this](const fs::path& below) { return FindGamesBelow(below); }, several);
  if (!folder) {
    desktop_.ShowMessage(several, window::kStartErrorCaption);
    return 2;
  }
  if (tuning) {
    const TuningApplied applied = ApplyTuningToGameFiles(*folder, *tuning);
    const window::RestoreBox box = window::TuningAppliedBox(applied);
    desktop_.ShowMessage(box.text, box.caption);
    return AppliedStatus(applied);
  }
  const RestoreResult result = RestoreGameFiles(*folder);
  const window::RestoreBox box = window::RestoreResultBox(result);
  desktop_.ShowMessage(box.text, box.caption);
  return window::RestoreExitStatus(result.outcome);
}

window::StartDialogs ExeStart::DialogsIn(window::WindowLanguage language, const fs::path& marked) {
  return StartDialogsIn(language, marked);
}

int ExeStart::RunWindow(const window::NextWindow& shown) {
  if (!application_) {
    application_ = std::make_unique<ApplicationWindow>();
    if (!application_->Create(instance_)) return 1;
  }
  MainWindow frmMain(desktop_, shown.folder);
  if (!frmMain.Make(instance_, application_->Handle())) return 1;
  // The button is there, and the boxes are the window's, from the first box on.
  application_->Show(frmMain.Handle());
  desktop_.SetOwner(frmMain.Handle());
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
  desktop_.SetOwner(nullptr);
  return static_cast<int>(message.wParam);
}

std::optional<window::NextWindow> ExeStart::TakeNextWindow() {
  std::optional<window::NextWindow> next = desktop_.TakeNextWindow();
  // The window's end posted a quit of its own: not the next window's.
  MSG quit;
  while (next && PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
  return next;
}

}  // namespace rivalkit::win32
