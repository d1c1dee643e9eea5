// The Linux program's list of games found, as a player and a screen reader meet it: in the
// window's language, the open game marked, every button named in that language.
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ApplicationMain.h"
#include "app/GameChooser.h"
#include "ui/ToolkitTranslations.h"

using namespace rivalkit;

class GameChooserTest : public QObject {
  Q_OBJECT

 private slots:
  void speaksTheWindowLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QLocale>("desktop");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("German window, English desktop")
        << int(window::WindowLanguage::German) << QLocale(QLocale::English)
        << QStringList{QStringLiteral("Spielordner w\u00e4hlen"),
                       QStringLiteral("\u00d6ffnen"), QStringLiteral("Anderer Ordner\u2026"),
                       QStringLiteral("Abbrechen"),
                       QStringLiteral("Wine, Standard-Prefix (jetzt ge\u00f6ffnet)"),
                       QStringLiteral("Steam (Proton), Bibliothek /games")};
    QTest::newRow("English window, German desktop")
        << int(window::WindowLanguage::English) << QLocale(QLocale::German)
        << QStringList{QStringLiteral("Choose the game folder"), QStringLiteral("Open"),
                       QStringLiteral("Another folder\u2026"), QStringLiteral("Cancel"),
                       QStringLiteral("Wine, default prefix (open now)"),
                       QStringLiteral("Steam (Proton), library /games")};
  }
  void speaksTheWindowLanguage() {
    QFETCH(int, language);
    QFETCH(QLocale, desktop);
    QFETCH(QStringList, expected);
    ui::InstallToolkitTranslations(desktop);
    const std::vector<app::FoundGame> found = {
        {"/home/p/.wine/drive_c/NFS", "Wine, default prefix"},
        {"/games/steamapps/compatdata/1/pfx/drive_c/NFS", "Steam (Proton), library /games"}};
    QStringList shown;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      shown << dialog->windowTitle();
      const auto* buttons = dialog->findChild<QDialogButtonBox*>();
      for (QAbstractButton* button : buttons->buttons()) {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(button);
        shown << (read ? read->text(QAccessible::Name) : QString());
      }
      const auto* list = dialog->findChild<QListWidget*>();
      for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text().section('\n', 0, 0);
      dialog->reject();
    });
    const window::GameChoice choice = app::ChooseFoundGame(
        found, static_cast<window::WindowLanguage>(language), found.front().folder);
    QCOMPARE(choice.kind, window::GameChoice::Kind::Cancel);
    QCOMPARE(shown.size(), 6);
    // The buttons in the order the box lays them out; compared as a set.
    QStringList buttonsShown = shown.mid(1, 3);
    QStringList buttonsExpected = expected.mid(1, 3);
    buttonsShown.sort();
    buttonsExpected.sort();
    QCOMPARE(shown.front(), expected.front());
    QCOMPARE(buttonsShown, buttonsExpected);
    QCOMPARE(shown.mid(4), expected.mid(4));
  }

  // One game found ("Open another game folder…" from the only other): not "more than once".
  void oneGameIsNoMoreThanOnce() {
    QString label;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      label = dialog->findChild<QLabel*>()->text();
      dialog->reject();
    });
    app::ChooseFoundGame({{"/games/NFS", "Games folder"}}, window::WindowLanguage::English);
    QCOMPARE(label, QStringLiteral("Rivalkit found this game folder."));
  }
};

RIVALKIT_QTEST_MAIN(GameChooserTest)
#include "GameChooserTest.moc"
