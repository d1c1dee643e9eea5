// The window as its behaviour sees it: texts, colours, names, positions and lists.
#include <QTabWidget>

#include "ui/CaptionLabel.h"
#include "ui/CompletingComboBox.h"
#include "ui/Cp1252.h"
#include "ui/MainWindow.h"
#include "ui/TextColour.h"
#include "ui/TrackBar.h"

namespace rivalkit::ui {

using window::Control;

std::string MainWindow::Text(Control control) const {
  if (control == Control::frmMain) return ToCp1252(windowTitle());
  return ToCp1252(Get<CaptionLabel>(control)->text());
}

void MainWindow::SetText(Control control, std::string_view text) {
  if (control == Control::frmMain) {
    setWindowTitle(FromCp1252(text));
    return;
  }
  Get<CaptionLabel>(control)->setText(FromCp1252(text));
}

void MainWindow::SetTabText(Control page, std::string_view text) {
  auto* pages = Get<QTabWidget>(Control::tabSpeedDiff);
  pages->setTabText(pages->indexOf(Widget(page)), FromCp1252(text));
}

void MainWindow::SetTextColour(Control control, window::TextColour colour) {
  SetTextColourOf(Widget(control), colour);
}

void MainWindow::SetAccessibleName(Control control, std::string_view name) {
  Widget(control)->setAccessibleName(FromCp1252(name));
}

int32_t MainWindow::SliderPosition(Control slider) const {
  return Get<TrackBar>(slider)->value();
}

void MainWindow::SetSliderPosition(Control slider, int32_t position) {
  Get<TrackBar>(slider)->SetPosition(position);
}

std::string MainWindow::ListText(Control list) const {
  return ToCp1252(Get<CompletingComboBox>(list)->currentText());
}

void MainWindow::SetListText(Control list, std::string_view text) {
  Get<CompletingComboBox>(list)->SetListText(FromCp1252(text));
}

}  // namespace rivalkit::ui
