#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <functional>

#include "ApplicationMain.h"
#include "WindowTestSupport.h"
#include "support/GameFolder.h"
#include "ui/CompletingComboBox.h"
#include "ui/QtDesktop.h"
#include "ui/TrackBar.h"

using namespace rivalkit;
using namespace rivalkit::testing;
using rivalkit::ui::MainWindow;

namespace {

// What the next menu showed; it is then closed by triggering the entry at index, or
// without a choice when index is negative.
struct SeenMenu {
  // The two lists run in parallel: enabled[i] belongs to texts[i].
  QStringList texts;
  QList<bool> enabled;
};

void ChooseInNextMenu(SeenMenu& seen, int index) {
  QTimer::singleShot(0, [&seen, index] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    QList<QAction*> entries;
    for (QAction* action : menu->actions()) {
      // A line shows as an empty entry.
      seen.texts << (action->isSeparator() ? QString() : action->text());
      seen.enabled << action->isEnabled();
      if (!action->isSeparator()) entries << action;
    }
    if (index < 0) {
      menu->close();
    } else {
      entries.at(index)->trigger();
      menu->close();
    }
  });
}

// A right click on the window, and the entry at index chosen in the menu it opens.
void ChooseFromMenuOn(MainWindow& window, int index) {
  SeenMenu seen;
  ChooseInNextMenu(seen, index);
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), window.mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(&window, &event);
}

// Then, after a line, another game folder, and the game folder the window edits, whose
// name may hold a "&".
QStringList GermanEntries() {
  return {QStringLiteral("Werte beim Öffnen des Fensters"),
          QStringLiteral("Standardwerte des Spiels"),
          QStringLiteral("Spieldateien vor der ersten Änderung durch Rivalkit…"),
          QString(),
          QStringLiteral("Werte kopieren"),
          QStringLiteral("Werte einfügen"),
          QStringLiteral("Werte speichern unter…"),
          QStringLiteral("Werte öffnen…"),
          QString(),
          QStringLiteral("Anderen Spielordner öffnen…"),
          QStringLiteral("Spielordner öffnen: ") +
              QDir::currentPath().replace(QLatin1Char('&'), QStringLiteral("&&"))};
}

}  // namespace

class ContextMenuTest : public QObject {
  Q_OBJECT

 private slots:
  // The menu comes with a right click on the window or a label, the menu key and
  // Shift+F10, in the window's language.
  void opens_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("right click on a label") << 0;
    QTest::newRow("right click on the page") << 1;
    QTest::newRow("menu key") << 2;
    QTest::newRow("shift F10") << 3;
  }
  void opens() {
    QFETCH(int, way);
    ScratchFolder folder;
    GameFolder::CopyExample(RIVALKIT_SOURCE_DIR "/examples/demo-game");
    StartedWindow started;
    auto& [desktop, window] = started;
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    SeenMenu seen;
    ChooseInNextMenu(seen, -1);
    QWidget* focus = window.Widget(Control::trbTraffic);
    focus->setFocus();
    if (way < 2) {
      QWidget* target = window.Widget(way == 0 ? Control::lblTraffic : Control::tabAttitude);
      QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                              target->mapToGlobal(QPoint(2, 2)));
      QApplication::sendEvent(target, &event);
    } else if (way == 2) {
      QTest::keyClick(focus, Qt::Key_Menu);
    } else {
      QTest::keyClick(focus, Qt::Key_F10, Qt::ShiftModifier);
    }
    QCOMPARE(seen.texts, GermanEntries());
    QCOMPARE(seen.enabled,
             (QList<bool>{true, true, false, true, true, true, true, true, true, true, true}));
  }

  // Each command from the menu: back to the values at opening, the standard values, and
  // after a save, the game's files as before Rivalkit.
  void commands() {
    ScratchFolder folder;
    GameFolder::CopyExample(RIVALKIT_SOURCE_DIR "/examples/demo-game");
    const std::string aiRacers = ReadBytes(kAiRacersFile);
    const std::string racetune = ReadBytes(kRacetuneFile);
    RecordingDesktop desktop;
    desktop.answerYes = true;
    auto menuOn = ChooseFromMenuOn;
    {
      MainWindow window(desktop, WorkingFolder());
      window.Create();
      window.show();
      const int heli = window.Behaviour().Position(Slider::Heli);
      UserSets(window, Slider::Heli, heli - 10);
      menuOn(window, 0);
      QCOMPARE(window.Get<ui::TrackBar>(Control::trbHeli)->value(), heli);
      menuOn(window, 1);
      QCOMPARE(window.Get<ui::TrackBar>(Control::trbHeli)->value(), 230);
      QCOMPARE(window.Get<ui::CompletingComboBox>(Control::cbxPerp)->currentText(),
               QStringLiteral("neutral"));
      QVERIFY(window.close());
    }
    QCOMPARE(ReadKey(".\\AI\\AIRacers.ini", "entity35", "maxspeed"), std::string("230.0f"));
    QVERIFY(ReadBytes(kAiRacersFile) != aiRacers);

    MainWindow window(desktop, WorkingFolder());
    window.Create();
    window.show();
    menuOn(window, 2);
    QCOMPARE(ReadBytes(kAiRacersFile), aiRacers);
    QCOMPARE(ReadBytes(kRacetuneFile), racetune);
    QCOMPARE(Calls(desktop).size(), 1);
    QVERIFY(Calls(desktop)[0].startsWith(QStringLiteral("ask Zurück zu den Spieldateien: ")));
    QVERIFY(window.close());
    QCOMPARE(ReadBytes(kAiRacersFile), aiRacers);
  }

  // The last entry shows the game folder in the file manager.
  void opensTheGameFolder() {
    ScratchFolder folder;
    GameFolder::CopyExample(RIVALKIT_SOURCE_DIR "/examples/demo-game");
    StartedWindow started;
    auto& [desktop, window] = started;
    SeenMenu seen;
    ChooseInNextMenu(seen, 8);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                            window.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&window, &event);
    QCOMPARE(Calls(desktop),
             QStringList{QStringLiteral("open folder ") +
                         QFile::decodeName(std::filesystem::current_path().c_str())});
    QVERIFY(window.close());
  }

  // The entry before asks for another game folder; given none, the window stays as it is.
  void asksForAnotherGameFolder() {
    ScratchFolder folder;
    GameFolder::CopyExample(RIVALKIT_SOURCE_DIR "/examples/demo-game");
    StartedWindow started;
    auto& [desktop, window] = started;
    SeenMenu seen;
    ChooseInNextMenu(seen, 7);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                            window.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&window, &event);
    QCOMPARE(Calls(desktop), QStringList{QStringLiteral("choose another game folder")});
    QVERIFY(window.isVisible());
    QVERIFY(window.close());
  }

  // The values through the clipboard, from the menu: copied as shown, pasted back as the
  // player's choices, written at close.
  void copyAndPasteThroughTheClipboard() {
    ScratchFolder folder;
    GameFolder::CopyExample(RIVALKIT_SOURCE_DIR "/examples/demo-game");
    ui::QtDesktop desktop;
    MainWindow window(desktop, WorkingFolder());
    desktop.SetOwner(&window);
    window.Create();
    window.show();
    auto menuOn = [&window](int index) { ChooseFromMenuOn(window, index); };
    UserSets(window, Slider::Heli, 120);
    menuOn(3);
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(copied.contains(QStringLiteral("\nhelicopter_top_speed = 120\n")), qPrintable(copied));
    QGuiApplication::clipboard()->setText(QStringLiteral("traffic_speed = 150\n"));
    menuOn(4);
    QCOMPARE(window.Get<ui::TrackBar>(Control::trbTraffic)->value(), 150);
    QCOMPARE(ReadKey(".\\AI\\AIRacers.ini", "entity13", "speed"), std::string("35"));
    QVERIFY(window.close());
    QCOMPARE(ReadKey(".\\AI\\AIRacers.ini", "entity13", "speed"), std::string("150"));
    QCOMPARE(ReadKey(".\\AI\\AIRacers.ini", "entity35", "maxspeed"), std::string("120.0f"));
  }

  // Saving and opening go through the desktop's dialogs, titled in the window's language.
  void saveAndOpenAsFiles() {
    ScratchFolder folder;
    GameFolder::CopyExample(RIVALKIT_SOURCE_DIR "/examples/demo-game");
    StartedWindow started;
    auto& [desktop, window] = started;
    desktop.chosenFile = std::filesystem::current_path() / "shared.tuning";
    auto menuOn = [&window](int index) { ChooseFromMenuOn(window, index); };
    UserSets(window, Slider::Racer, 111);
    menuOn(5);
    QVERIFY(QString::fromStdString(ReadBytes("shared.tuning"))
                .contains(QStringLiteral("\nrace_speed_factor = 111\n")));
    UserSets(window, Slider::Racer, 80);
    menuOn(6);
    QCOMPARE(window.Get<ui::TrackBar>(Control::trbRacer)->value(), 111);
    QCOMPARE(Calls(desktop), (QStringList{QStringLiteral("save as Werte speichern unter"),
                                          QStringLiteral("open file Werte öffnen")}));
    QVERIFY(window.close());
  }

  // A tuning file dropped on the window opens, also over a list's edit field.
  void aDroppedFileOpens() {
    ScratchFolder folder;
    GameFolder::CopyExample(RIVALKIT_SOURCE_DIR "/examples/demo-game");
    WriteBytes("calm.tuning", "traffic_attitude = timid\n");
    StartedWindow started;
    auto& [desktop, window] = started;
    QWidget* const targets[] = {&window, window.Get<QComboBox>(Control::cbxTraffic)->lineEdit()};
    for (QWidget* target : targets) {
      window.Get<ui::CompletingComboBox>(Control::cbxTraffic)->SetListText(QStringLiteral("angry"));
      QMimeData data;
      data.setUrls(
          {QUrl::fromLocalFile(QDir::current().absoluteFilePath(QStringLiteral("calm.tuning")))});
      QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(target, &enter);
      QVERIFY(enter.isAccepted());
      QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(target, &drop);
      QCOMPARE(window.Get<QComboBox>(Control::cbxTraffic)->currentText(), QStringLiteral("timid"));
    }
    QVERIFY(window.close());
    QCOMPARE(ReadKey(".\\AI\\AIRacers.ini", "entity13", "attitude"), std::string("timid"));
  }

  // A list's text picked or typed by the player counts, also the word it showed.
  void listChoiceCounts() {
    ScratchFolder folder;
    GameFolder::CopyExample(RIVALKIT_SOURCE_DIR "/examples/demo-game");
    {
      ProfileFile file{WorkingFolder(), ".\\AI\\AIRacers.ini"};
      file.WriteString("entity17", "attitude", "aggressive");
      file.UpdateFile();
    }
    StartedWindow started;
    auto& [desktop, window] = started;
    auto* list = window.Get<ui::CompletingComboBox>(Control::cbxRacer);
    const QString shown = list->currentText();
    QVERIFY(shown != QStringLiteral("aggressive"));
    emit list->activated(list->currentIndex());
    QVERIFY(window.close());
    QCOMPARE(ReadKey(".\\AI\\AIRacers.ini", "entity17", "attitude"), ui::ToCp1252(shown));
  }
};

RIVALKIT_QTEST_MAIN(ContextMenuTest)
#include "ContextMenuTest.moc"
