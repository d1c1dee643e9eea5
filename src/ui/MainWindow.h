#pragma once

#include <QWidget>
#include <array>

#include "ui/LayoutScale.h"
#include "window/Desktop.h"
#include "window/MainWin.h"
#include "window/WindowView.h"

namespace rivalkit::ui {

// The window in Qt Widgets: the controls of the control table, drawn in the classic
// look, and their events handed to the window's behaviour.
class MainWindow : public QWidget, public window::WindowView {
  Q_OBJECT

 public:
  // Builds the controls, then runs the creation event: the game files are checked and
  // loaded before this returns.
  explicit MainWindow(window::Desktop& desktop, QWidget* parent = nullptr);
  ~MainWindow() override;

  QWidget* Widget(window::Control control) const { return widgets_[static_cast<size_t>(control)]; }
  template <class T>
  T* Get(window::Control control) const {
    return static_cast<T*>(Widget(control));
  }
  window::TfrmMain& Behaviour() { return behaviour_; }
  const LayoutScale& Scale() const { return scale_; }

  // The view.
  std::string Text(window::Control control) const override;
  void SetText(window::Control control, std::string_view text) override;
  void SetTabText(window::Control page, std::string_view text) override;
  void SetTextColour(window::Control control, window::TextColour colour) override;
  int32_t SliderPosition(window::Control slider) const override;
  void SetSliderPosition(window::Control slider, int32_t position) override;
  std::string ListText(window::Control list) const override;
  void SetListText(window::Control list, std::string_view text) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* Make(const window::ControlDefinition& row);
  void Wire(const window::ControlDefinition& row);
  void SetTabOrder();

  QFont windowFont_;
  LayoutScale scale_;
  std::array<QWidget*, window::kControlCount> widgets_{};
  window::TfrmMain behaviour_;
};

}  // namespace rivalkit::ui
