#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "win32/AccessibleNames.h"
#include "win32/LinkLabel.h"
#include "win32/WindowFonts.h"
#include "window/Desktop.h"
#include "window/MainWin.h"
#include "window/WindowView.h"

namespace rivalkit::win32 {

// The window in plain Win32 with the common controls, drawn without visual styles: the
// controls of the control table, and their messages handed to the window's behaviour.
class MainWindow : public window::WindowView {
 public:
  // gameFolder: the folder the window edits (see window::TfrmMain).
  MainWindow(window::Desktop& desktop, std::filesystem::path gameFolder);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Makes the window, owned by `owner` (the application window, or none), and its
  // controls; nothing is shown or loaded yet.
  bool Make(HINSTANCE instance, HWND owner = nullptr);
  // Runs the creation event, which may show boxes, owned by the window: the game files
  // are checked and loaded before this returns. The window is not shown yet.
  void Create();

  HWND Handle() const { return Hwnd(window::Control::frmMain); }
  HWND Hwnd(window::Control control) const { return hwnds_[static_cast<size_t>(control)]; }
  window::TfrmMain& Behaviour() { return behaviour_; }
  // The height of "0" in the window font: 16 at the design density.
  int FontHeight() const { return fonts_->Scale().LineHeight(); }
  int Scale(int designPixels) const { return fonts_->Scale().Scale(designPixels); }
  // The name a screen reader reads for a control.
  const std::wstring& AccessibleName(window::Control control) const {
    return accessibleNames_[static_cast<size_t>(control)];
  }
  const std::wstring& FontFace() const { return fonts_->Face(); }

  // Keyboard handling of the message loop: Tab and Shift+Tab move through the tab
  // stops of the page shown, Ctrl+Tab turns the pages, the rest goes through
  // IsDialogMessage. True when the message was used.
  bool PreTranslate(MSG& message);

  // The view.
  std::string Text(window::Control control) const override;
  void SetText(window::Control control, std::string_view text) override;
  void SetTabText(window::Control page, std::string_view text) override;
  void SetTextColour(window::Control control, window::TextColour colour) override;
  void SetAccessibleName(window::Control control, std::string_view name) override;
  int32_t SliderPosition(window::Control slider) const override;
  void SetSliderPosition(window::Control slider, int32_t position) override;
  std::string ListText(window::Control list) const override;
  void SetListText(window::Control list, std::string_view text) override;

 private:
  // Making the controls (MainWindowControls.cpp).
  HWND MakeControl(const window::ControlDefinition& row);
  HWND ParentHwnd(const window::ControlDefinition& row) const;
  void StackControls();
  // The font a control of the table takes.
  HFONT FontFor(const window::ControlDefinition& row) const;
  // Moved to a monitor of another density: fonts and places made again at dpi, by the
  // rule of the start, and the window put where the system suggests.
  void OnDpiChanged(int dpi, const RECT& suggested);

  // Messages (MainWindow.cpp).
  template <class Owner>
  friend LRESULT CALLBACK RouteToOwner(HWND, UINT, WPARAM, LPARAM);
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void OnCommand(HWND control, UINT code);
  void OnContextMenu(LPARAM where);
  // A tuning file dropped on the window.
  void OnDropFiles(WPARAM drop);
  LRESULT OnControlColour(HDC dc, HWND control);
  void OnActivate(bool active);
  void PaintPanel(HWND panel);
  size_t ShownPage() const;
  void ShowPage(size_t index);
  // Shows a page; a focus on the page turned away goes along to it.
  void TurnPage(size_t index);
  window::Control ControlOf(HWND hwnd) const;

  HINSTANCE instance_ = nullptr;
  HWND owner_ = nullptr;
  std::unique_ptr<WindowFonts> fonts_;
  std::array<HWND, window::kControlCount> hwnds_{};
  std::array<window::TextColour, window::kControlCount> colours_{};
  std::array<std::wstring, window::kControlCount> accessibleNames_;
  std::unique_ptr<AccessibleNames> accessibility_;
  std::vector<std::unique_ptr<LinkLabel>> links_;
  // The control that held the focus when the window was last left.
  HWND lastFocus_ = nullptr;
  window::TfrmMain behaviour_;
};

}  // namespace rivalkit::win32
