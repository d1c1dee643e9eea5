#include "ui/GoingBackMenu.h"

#include <QAction>
#include <QMenu>
#include <optional>

#include "ui/Cp1252.h"

namespace rivalkit::ui {

void ShowGoingBackMenu(window::TfrmMain& behaviour, QWidget* owner, const QPoint& at) {
  QMenu menu(owner);
  menu.setFont(owner->font());
  menu.setPalette(owner->palette());
  menu.setStyle(owner->style());
  std::optional<window::GoingBack> chosen;
  for (const window::TfrmMain::MenuEntry& entry : behaviour.ContextMenu()) {
    QAction* action = menu.addAction(FromCp1252(entry.text));
    action->setEnabled(entry.enabled);
    const window::GoingBack command = entry.command;
    QObject::connect(action, &QAction::triggered, &menu, [&chosen, command] { chosen = command; });
  }
  menu.exec(at);
  // After the menu has closed, so that a box the command shows is not inside it.
  if (chosen) behaviour.ContextMenuChoice(*chosen);
}

}  // namespace rivalkit::ui
