#pragma once

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "window/Desktop.h"

namespace rivalkit::testing {

// Records what the window asks of the desktop instead of doing it, in order:
// "message <caption>: <text>", "error <caption>: <text>", "ask <caption>: <text>",
// "quit", "open <target>", "open folder <path>", "copy <text>", "paste", "save as <title>",
// "open file <title>". The clipboard, and the files the dialogs choose, are given. A question is
// answered with answerYes.
class RecordingDesktop : public window::Desktop {
 public:
  void ShowMessage(std::string_view text, std::string_view caption) override {
    calls.push_back("message " + std::string(caption) + ": " + std::string(text));
  }
  void ShowError(std::string_view text, std::string_view caption) override {
    calls.push_back("error " + std::string(caption) + ": " + std::string(text));
  }
  bool AskYesNo(std::string_view text, std::string_view caption,
                window::WindowLanguage) override {
    calls.push_back("ask " + std::string(caption) + ": " + std::string(text));
    return answerYes;
  }
  void RequestQuit() override { calls.push_back("quit"); }
  bool OpenFolder(const std::filesystem::path& folder) override {
    calls.push_back("open folder " + folder.string());
    return folderOpens;
  }
  std::optional<std::filesystem::path> ChooseAnotherGameFolder(
      window::WindowLanguage language) override {
    calls.push_back(language == window::WindowLanguage::English
                        ? "choose another game folder in English"
                        : "choose another game folder");
    return anotherGameFolder;
  }
  void OpenWindowOn(const std::filesystem::path& folder,
                    window::WindowLanguage language) override {
    calls.push_back("open window on " + folder.string() +
                    (language == window::WindowLanguage::English ? " in English" : ""));
  }
  bool CopyText(std::string_view utf8) override {
    calls.push_back("copy " + std::string(utf8));
    if (clipboardHeld) return false;
    clipboard = std::string(utf8);
    return true;
  }
  std::optional<std::string> PastedText() override {
    calls.push_back("paste");
    return clipboard;
  }
  std::optional<std::filesystem::path> ChooseFileToSave(std::string_view title,
                                                        std::string_view) override {
    calls.push_back("save as " + std::string(title));
    return chosenFile;
  }
  std::optional<std::filesystem::path> ChooseFileToOpen(std::string_view title,
                                                        std::string_view) override {
    calls.push_back("open file " + std::string(title));
    return chosenFile;
  }

  std::optional<std::string> clipboard;

  bool clipboardHeld = false;  // another program holds the clipboard
  bool folderOpens = true;     // the desktop has a file manager to show a folder in
  std::optional<std::filesystem::path> anotherGameFolder;  // what the player chooses
  std::optional<std::filesystem::path> chosenFile;
  void OpenLink(std::string_view target) override {
    calls.push_back("open " + std::string(target));
  }

  std::vector<std::string> calls;
  bool answerYes = false;
};

// The error box of the window's events, as the recording desktop writes it down.
inline std::string ErrorBox(std::string_view text) {
  return "error Rivalkit for Need for Speed(TM) Hot Pursuit 2: " + std::string(text);
}

// The error box of a failed save of the game file windowsPath (".\\AI\\racetune.ini") below
// the working folder: Windows' own path on Windows, the real path elsewhere.
inline std::string FailedSaveBox(std::string_view windowsPath) {
#ifdef _WIN32
  return ErrorBox("Unable to write to " + std::string(windowsPath) + ".");
#else
  std::string relative(windowsPath.substr(2));
  std::replace(relative.begin(), relative.end(), '\\', '/');
  return ErrorBox("Unable to write to " + (std::filesystem::current_path() / relative).string() + ".");
#endif
}

}  // namespace rivalkit::testing
