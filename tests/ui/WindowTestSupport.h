#pragma once

#include <QApplication>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ProfileFile.h"
#include "support/GameFolders.h"
#include "support/ScratchFolder.h"
#include "ui/Cp1252.h"
#include "ui/MainWindow.h"
#include "window/Desktop.h"

namespace rivalkit::testing {

using window::Control;

// Records what the window asks of the desktop, in order: "message <caption>: <text>",
// "error: <text>", "quit", "open <target>".
class RecordingDesktop : public window::Desktop {
 public:
  void ShowMessage(std::string_view text, std::string_view caption) override {
    calls.push_back("message " + std::string(caption) + ": " + std::string(text));
  }
  void ShowError(std::string_view text, std::string_view) override {
    calls.push_back("error: " + std::string(text));
  }
  void RequestQuit() override { calls.push_back("quit"); }
  void OpenLink(std::string_view target) override {
    calls.push_back("open " + std::string(target));
  }

  std::vector<std::string> calls;
};

inline QStringList Calls(const RecordingDesktop& desktop) {
  QStringList calls;
  for (const std::string& call : desktop.calls) calls << ui::FromCp1252(call);
  return calls;
}

inline void WriteGameFiles(std::string_view aiRacers, std::string_view racetune) {
  WriteBytes("AI/AIRacers.ini", aiRacers);
  WriteBytes("AI/racetune.ini", racetune);
}

inline std::string ReadKey(const std::string& path, std::string_view section,
                           std::string_view key) {
  ProfileFile file(path);
  return file.ReadString(section, key, "<missing>");
}

// The name of the control that holds the focus; the page control's tab bar counts as
// the page control.
inline QString FocusName(const ui::MainWindow& window) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return QStringLiteral("<none>");
  auto* pages = window.Get<QTabWidget>(Control::tabSpeedDiff);
  if (focus == pages->tabBar()) return pages->objectName();
  return focus->objectName();
}

}  // namespace rivalkit::testing
