#pragma once

#include <QWidget>
#include <array>

#include "window/DesignScale.h"
#include "window/Desktop.h"
#include "window/MainWin.h"
#include "window/WindowView.h"

namespace rivalkit::ui {

// The window in Qt Widgets: the controls of the control table, drawn in the classic
// look, and their events handed to the window's behaviour.
class MainWindow : public QWidget, public window::WindowView {
  Q_OBJECT

 public:
  // Builds the controls; nothing is read yet.
  // gameFolder: the folder the window edits (see window::TfrmMain).
  MainWindow(window::Desktop& desktop, std::filesystem::path gameFolder, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Runs the creation event, which may show boxes: the game files are checked and
  // loaded before this returns. Then the window can be shown.
  void Create();

  QWidget* Widget(window::Control control) const { return widgets_[static_cast<size_t>(control)]; }
  template <class T>
  T* Get(window::Control control) const {
    return static_cast<T*>(Widget(control));
  }
  window::TfrmMain& Behaviour() { return behaviour_; }
  const window::DesignScale& Scale() const { return scale_; }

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

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // A right click anywhere on the window that no control takes.
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A tuning file dropped anywhere on the window opens.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Takes a drag or drop of files; true when it was one.
  bool TakeFileDrop(QEvent* event);
  QWidget* Make(const window::ControlDefinition& row);
  void Wire(const window::ControlDefinition& row);
  void SetTabOrder();
  // Shows a page; a focus on the page turned away goes along to it.
  void TurnPage(size_t index);
  // The widget that takes the focus for a control, and the control a widget belongs to.
  QWidget* FocusWidget(window::Control control) const;
  window::Control ControlOf(const QWidget* widget) const;

  QFont windowFont_;
  window::DesignScale scale_;
  std::array<QWidget*, window::kControlCount> widgets_{};
  window::TfrmMain behaviour_;
};

}  // namespace rivalkit::ui
