#include "ui/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>
#include <algorithm>

#include "ui/ClassicStyle.h"
#include "ui/CompletingComboBox.h"
#include "ui/ContextMenu.h"
#include "ui/WindowFontFace.h"
#include "window/ControlLooks.h"
#include "window/Focus.h"
#include "window/Stacking.h"

namespace rivalkit::ui {

namespace {

int ScreenDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? static_cast<int>(screen->logicalDotsPerInchY()) : 96;
}

}  // namespace

using window::Control;
using window::ControlDefinition;

MainWindow::MainWindow(window::Desktop& desktop, std::filesystem::path gameFolder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      windowFont_(MakeWindowFont(ScreenDpi())),
      scale_(window::ClassicLineHeight(ScreenDpi())),
      behaviour_(*this, desktop, std::move(gameFolder)) {
  auto* style = new ClassicStyle(window::kSliderThumbLength);
  style->setParent(this);
  setStyle(style);
  setPalette(style->standardPalette());
  setFont(windowFont_);

  for (const ControlDefinition& row : window::ControlTable()) {
    widgets_[static_cast<size_t>(row.id)] = Make(row);
  }
  for (const ControlDefinition& row : window::ControlTable()) {
    Wire(row);
    // A screen reader finds the label of a list or slider through its buddy.
    if (row.names) {
      if (auto* label = qobject_cast<QLabel*>(Widget(row.id))) label->setBuddy(Widget(*row.names));
    }
  }
  // Siblings lie over one another as in Rivalkit.exe: each raised above the ones below.
  for (const std::vector<Control>& stack : window::StacksFromTop()) {
    for (auto control = stack.rbegin(); control != stack.rend(); ++control) {
      Widget(*control)->raise();
    }
  }

  // A widget's style does not pass to its children, so every control takes it here;
  // the lists' drop-downs are made now so that they take it too.
  for (auto* list : findChildren<CompletingComboBox*>()) list->view();
  for (QWidget* child : findChildren<QWidget*>()) child->setStyle(style);
  for (auto* list : findChildren<CompletingComboBox*>()) {
    list->resize(list->width(), window::ListHeight(QFontMetrics(windowFont_).height()));
  }
  auto* pages = Get<QTabWidget>(Control::tabSpeedDiff);
  pages->setCurrentIndex(0);
  SetTabOrder();
  // Files dropped on the window open as tunings, also where a control would take the
  // text of a drop (the lists' edit fields, the memo).
  setAcceptDrops(true);
  for (QWidget* child : findChildren<QWidget*>()) {
    if (child->acceptDrops()) child->installEventFilter(this);
  }
  // Ctrl+Tab reaches the page control from the control holding the focus.
  pages->installEventFilter(this);
  // The menu key and Shift+F10 open the context menu at the control holding the focus.
  for (const QKeySequence& keys :
       {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
    connect(new QShortcut(keys, this), &QShortcut::activated, this, [this] {
      QWidget* focus = QApplication::focusWidget();
      QWidget* at = focus && isAncestorOf(focus) ? focus : this;
      ShowContextMenu(behaviour_, this, at->mapToGlobal(at->rect().center()));
    });
  }
}

bool MainWindow::TakeFileDrop(QEvent* event) {
  const bool entering = event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove;
  if (!entering && event->type() != QEvent::Drop) return false;
  auto* drop = static_cast<QDropEvent*>(event);
  const QList<QUrl> urls = drop->mimeData()->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return false;
  drop->acceptProposedAction();
  if (!entering) {
    behaviour_.OpenTuningFile(
        std::filesystem::path(QFile::encodeName(urls.front().toLocalFile()).toStdString()));
  }
  return true;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!TakeFileDrop(event)) QWidget::dragEnterEvent(event);
}

void MainWindow::dropEvent(QDropEvent* event) {
  if (!TakeFileDrop(event)) QWidget::dropEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != this && TakeFileDrop(event)) return true;
  auto* pages = Get<QTabWidget>(Control::tabSpeedDiff);
  if (watched == pages && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
        (key->modifiers() & Qt::ControlModifier)) {
      const bool backwards =
          key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
      TurnPage(window::NextPage(static_cast<size_t>(pages->currentIndex()), backwards));
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void MainWindow::TurnPage(size_t index) {
  const Control focused = ControlOf(QApplication::focusWidget());
  Get<QTabWidget>(Control::tabSpeedDiff)->setCurrentIndex(static_cast<int>(index));
  const Control next = window::FocusAfterPageTurn(focused, window::PageAt(index));
  if (next != Control::frmMain) FocusWidget(next)->setFocus(Qt::TabFocusReason);
}

MainWindow::~MainWindow() = default;

void MainWindow::Create() {
  behaviour_.FormCreate();
  FocusWidget(window::FirstFocus())->setFocus(Qt::OtherFocusReason);
}

QWidget* MainWindow::FocusWidget(Control control) const {
  // The page control takes the focus on its tabs.
  if (control == Control::tabSpeedDiff) return Get<QTabWidget>(control)->tabBar();
  return Widget(control);
}

Control MainWindow::ControlOf(const QWidget* widget) const {
  for (; widget; widget = widget->parentWidget()) {
    if (widget == FocusWidget(Control::tabSpeedDiff)) return Control::tabSpeedDiff;
    const auto at = std::find(widgets_.begin(), widgets_.end(), widget);
    if (at != widgets_.end()) return static_cast<Control>(at - widgets_.begin());
  }
  return Control::frmMain;
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) behaviour_.FormShow();
}

void MainWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) behaviour_.FormActivate();
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
  ShowContextMenu(behaviour_, this, event->globalPos());
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (behaviour_.FormClose()) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace rivalkit::ui
