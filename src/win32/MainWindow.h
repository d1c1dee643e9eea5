#pragma once

#include <windows.h>
//
#include <oleacc.h>

#include <array>
#include <string>

#include "window/Desktop.h"
#include "window/MainWin.h"
#include "window/WindowView.h"

namespace rivalkit::win32 {

// The window in plain Win32 with the common controls, drawn without visual styles: the
// controls of the control table, and their messages handed to the window's behaviour.
class MainWindow : public window::WindowView {
 public:
  explicit MainWindow(window::Desktop& desktop);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Makes the window and its controls, then runs the creation event: the game files
  // are checked and loaded before this returns. The window is not shown yet.
  bool Create(HINSTANCE instance);

  HWND Handle() const { return Hwnd(window::Control::frmMain); }
  HWND Hwnd(window::Control control) const { return hwnds_[static_cast<size_t>(control)]; }
  window::TfrmMain& Behaviour() { return behaviour_; }
  // The height of "0" in the window font: 16 at the design density.
  int FontHeight() const { return fontHeight_; }
  int Scale(int designPixels) const { return MulDiv(designPixels, fontHeight_, 16); }
  // The name a screen reader reads for a control: its label's text as shown.
  const std::wstring& AccessibleName(window::Control control) const {
    return accessibleNames_[static_cast<size_t>(control)];
  }
  // The face the system gave for "MS Sans Serif", which may be a stand-in.
  const std::wstring& FontFace() const { return fontFace_; }

  // Keyboard handling of the message loop: Tab and Shift+Tab move through the tab
  // stops of the page shown, the rest goes through IsDialogMessage. True when the
  // message was used.
  bool PreTranslate(MSG& message);
  // The tab stop after (or before) the control holding the focus, on the page shown.
  window::Control NextTabStop(bool backwards) const;

  // The view.
  std::string Text(window::Control control) const override;
  void SetText(window::Control control, std::string_view text) override;
  void SetTabText(window::Control page, std::string_view text) override;
  void SetTextColour(window::Control control, window::TextColour colour) override;
  int32_t SliderPosition(window::Control slider) const override;
  void SetSliderPosition(window::Control slider, int32_t position) override;
  std::string ListText(window::Control list) const override;
  void SetListText(window::Control list, std::string_view text) override;

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK ListEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR id, DWORD_PTR data);
  static LRESULT CALLBACK LinkProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR id, DWORD_PTR data);
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void MakeFonts();
  HWND Make(const window::ControlDefinition& row);
  RECT Place(const window::ControlDefinition& row) const;
  void StackControls();
  void ShowPage(int index);
  bool CompleteListText(HWND edit, wchar_t typed);
  window::Control ControlOf(HWND hwnd) const;
  void NameControl(window::Control control, std::string_view caption);
  HWND ParentHwnd(const window::ControlDefinition& row) const;

  HINSTANCE instance_ = nullptr;
  std::array<HWND, window::kControlCount> hwnds_{};
  std::array<window::TextColour, window::kControlCount> colours_{};
  HFONT windowFont_ = nullptr;
  HFONT linkFont_ = nullptr;
  HFONT headingFont_ = nullptr;
  HBRUSH faceBrush_ = nullptr;
  HBRUSH infoBrush_ = nullptr;
  HBRUSH memoBrush_ = nullptr;
  int fontHeight_ = 16;
  std::wstring fontFace_;
  int narrowWidth_ = 0;  // the stand-in face's narrowed character width; 0 when not narrowed
  std::array<std::wstring, window::kControlCount> accessibleNames_;
  IAccPropServices* accessibility_ = nullptr;
  bool comReady_ = false;
  window::TfrmMain behaviour_;
};

}  // namespace rivalkit::win32
