#include "ui/ContextMenu.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <optional>

#include "ui/Cp1252.h"

namespace rivalkit::ui {

void ShowContextMenu(window::TfrmMain& behaviour, QWidget* owner, const QPoint& at) {
  QMenu menu(owner);
  menu.setFont(owner->font());
  menu.setPalette(owner->palette());
  menu.setStyle(owner->style());
  std::optional<window::MenuCommand> chosen;
  for (const window::TfrmMain::MenuEntry& entry : behaviour.ContextMenu()) {
    if (entry.startsAGroup) menu.addSeparator();
    QString text = FromCp1252(entry.text);
    if (!entry.folder.empty()) {
      // A "&" in the folder's name is shown as it is.
      text += QLatin1Char(' ') +
              QDir::toNativeSeparators(QFile::decodeName(entry.folder.native().c_str()))
                  .replace(QLatin1Char('&'), QStringLiteral("&&"));
    }
    QAction* action = menu.addAction(text);
    action->setEnabled(entry.enabled);
    const window::MenuCommand command = entry.command;
    QObject::connect(action, &QAction::triggered, &menu, [&chosen, command] { chosen = command; });
  }
  menu.exec(at);
  // After the menu has closed, so that a box the command shows is not inside it.
  if (chosen) behaviour.ContextMenuChoice(*chosen);
}

}  // namespace rivalkit::ui
