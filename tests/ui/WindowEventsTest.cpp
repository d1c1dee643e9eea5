#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QClipboard>
#include <QCloseEvent>
#include <QEnterEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "ApplicationMain.h"
#include "WindowTestSupport.h"
#include "support/SliderKeyPositions.h"
#include "ui/CaptionLabel.h"
#include "ui/CompletingComboBox.h"
#include "ui/QtDesktop.h"
#include "ui/TrackBar.h"
#include "window/SliderKeys.h"

using namespace rivalkit;
using namespace rivalkit::testing;
using rivalkit::ui::CaptionLabel;
using rivalkit::ui::MainWindow;

// The window's behaviour is tested without a toolkit; these check that Qt's events
// reach it and that what it sets reaches the widgets.
class WindowEventsTest : public QObject {
  Q_OBJECT

 private slots:
  // Creation runs the creation event: loaded values stand in the widgets.
  void creationLoads() {
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    RecordingDesktop desktop;
    MainWindow window(desktop, WorkingFolder());
    window.Create();
    QCOMPARE(window.Get<ui::CompletingComboBox>(Control::cbxPerp)->currentText(),
             QStringLiteral("angry"));
    QCOMPARE(window.Get<ui::CompletingComboBox>(Control::cbxPerp)->currentIndex(), 1);
    QCOMPARE(window.Get<ui::TrackBar>(Control::trbDiffBeginner)->value(), 17);
    QCOMPARE(window.Get<CaptionLabel>(Control::txtProgInfo)->text(),
             QStringLiteral("Rivalkit 1.20"));
    QCOMPARE(Calls(desktop), QStringList{});
  }

  // A failed check shows its box and asks to quit before the window is used.
  void failedCheckAsksToQuit() {
    ScratchFolder folder;
    RecordingDesktop desktop;
    MainWindow window(desktop, WorkingFolder());
    window.Create();
    QCOMPARE(Calls(desktop).size(), 2);
    QCOMPARE(Calls(desktop).last(), QStringLiteral("quit"));
  }

  // Showing builds the factor captions, the first activation the speeds.
  void showAndActivation() {
    ScratchFolder folder;
    // Values equal to the sliders' initial positions, so loading moves nothing.
    WriteGameFiles(kInitialAiRacers, kInitialRacetune);
    RecordingDesktop desktop;
    MainWindow window(desktop, WorkingFolder());
    window.Create();
    QCOMPARE(window.Get<CaptionLabel>(Control::lblLapFactor)->text(), QStringLiteral("Lap Faktor"));
    window.show();
    QCOMPARE(window.Get<CaptionLabel>(Control::lblLapFactor)->text(),
             QStringLiteral("Close Lap Factor :  70"));
    QCOMPARE(window.Get<CaptionLabel>(Control::lblTraffic)->text(),
             QStringLiteral("Geschwindigkeit des Gegenverkehrs"));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.Get<CaptionLabel>(Control::lblTraffic)->text(),
             QStringLiteral("Geschwindigkeit des Gegenverkehrs  10 mp/h"));
  }

  // Closing saves. A write error shows its box, then asks whether to close without
  // saving: No keeps the window open for another close, Yes closes it.
  void closeSavesOrStaysOpen() {
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    namespace fs = std::filesystem;
    fs::permissions("AI/racetune.ini",
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    StartedWindow started;
    auto& [desktop, window] = started;
    UserSets(window, Slider::Racer, 101);
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QCOMPARE(Calls(desktop).size(), 2);
    QCOMPARE(Calls(desktop)[0],
             ui::FromCp1252(FailedSaveBox(".\\AI\\racetune.ini")));
    QVERIFY(Calls(desktop)[1].startsWith(QStringLiteral("ask Fehler: Die Datei ")));
    QVERIFY(Calls(desktop)[1].contains(QStringLiteral("racetune.ini ist schreibgesch")));

    desktop.answerYes = true;
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
    QCOMPARE(ReadBytes("AI/racetune.ini"), std::string(kGoodRacetune));

    fs::permissions("AI/racetune.ini", fs::perms::owner_write, fs::perm_options::add);
    MainWindow again(desktop, WorkingFolder());
    again.Create();
    again.show();
    UserSets(again, Slider::Racer, 101);
    QVERIFY(again.close());
    QVERIFY(!again.isVisible());
    QCOMPARE(ReadKey(".\\AI\\racetune.ini", "Advanced", "Racer.OverallSpeedFactor"),
             std::string("1.01"));
  }

  // A screen reader reads every label and help text as static text by its text, and the
  // links as links; Qt would take them for frames without text.
  void labelsAndHelpTextsReadAsText() {
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    StartedWindow started;
    auto& window = started.window;
    for (const Control control :
         {Control::Label1, Control::StaticText5, Control::lblTraffic, Control::StaticText3}) {
      auto* label = window.Get<CaptionLabel>(control);
      QAccessibleInterface* read = QAccessible::queryAccessibleInterface(label);
      QVERIFY(read);
      QCOMPARE(read->role(), QAccessible::StaticText);
      QVERIFY(!read->text(QAccessible::Name).isEmpty());
      QCOMPARE(read->text(QAccessible::Name), label->accessibleName());
    }
    QAccessibleInterface* mail =
        QAccessible::queryAccessibleInterface(window.Get<CaptionLabel>(Control::lblMail));
    QCOMPARE(mail->role(), QAccessible::Link);
    QCOMPARE(mail->text(QAccessible::Name), QStringLiteral("rivalkit@example.org"));
    // Each list and slider is labelled by the label that names it: screen readers on Linux
    // take a list's label from this relation.
    int labelled = 0;
    for (const window::ControlDefinition& row : window::ControlTable()) {
      if (!row.names) continue;
      QAccessibleInterface* named =
          QAccessible::queryAccessibleInterface(window.Get<QWidget>(*row.names));
      QVERIFY(named);
      bool found = false;
      for (const auto& [other, relation] : named->relations(QAccessible::Label)) {
        found = found || other->object() == window.Get<QWidget>(row.id);
      }
      QVERIFY2(found, row.name.data());
      ++labelled;
    }
    QVERIFY(labelled >= 3);
    // A list is named by its label, its text is its value, and a value set there is chosen.
    auto* racer = window.Get<ui::CompletingComboBox>(Control::cbxRacer);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(racer);
    QCOMPARE(list->role(), QAccessible::ComboBox);
    QCOMPARE(list->text(QAccessible::Name),
             window.Get<CaptionLabel>(Control::Label1)->accessibleName());
    QCOMPARE(list->text(QAccessible::Value), QStringLiteral("neutral"));
    QCOMPARE(list->child(list->childCount() - 1)->object(), static_cast<QObject*>(racer->view()));
    QVERIFY(list->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::showMenuAction()));
    list->setText(QAccessible::Value, QStringLiteral("timid"));
    QCOMPARE(racer->currentText(), QStringLiteral("timid"));
    QVERIFY(window.close());
    QCOMPARE(ReadKey(".\\AI\\AIRacers.ini", "entity2", "attitude"), std::string("timid"));
  }

  // The working folder moved under the open window (a debugger, another thread): the close
  // saves the game folder the window opened, and nothing where the working folder went.
  void closeSavesTheGameFolderWhereverTheWorkingFolderWent() {
    namespace fs = std::filesystem;
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    WriteBytes("other/AI/AIRacers.ini", kGoodAiRacers);
    WriteBytes("other/AI/racetune.ini", kGoodRacetune);
    StartedWindow started;
    auto& [desktop, window] = started;
    UserSets(window, Slider::Racer, 105);
    fs::current_path(folder.Path() / "other");
    const auto otherBefore = FolderSnapshot();
    QVERIFY(window.close());
    QCOMPARE(Calls(desktop), QStringList{});
    QCOMPARE(FolderSnapshot(), otherBefore);
    QVERIFY(ReadBytes(folder.Path() / "AI/racetune.ini").find("Racer.OverallSpeedFactor=1.05") !=
            std::string::npos);
    QCOMPARE(ReadBytes(folder.Path() / "AI/Before Rivalkit/racetune.ini"),
             std::string(kGoodRacetune));
  }

  // The desktop's quit request ends the event loop without closing the window, so the
  // saving pass never runs.
  void quitRequestEndsWithoutSaving() {
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    const auto before = FolderSnapshot();
    ui::QtDesktop desktop;
    MainWindow window(desktop, WorkingFolder());
    window.Create();
    window.show();
    window.Behaviour().SetPosition(Slider::Racer, 120);
    // A request while the loop runs ends it; the request stands, so a loop started
    // after it, as after one made during creation, ends at once.
    QTimer::singleShot(0, &window, [&desktop] { desktop.RequestQuit(); });
    QCOMPARE(desktop.Exec(), 0);
    QCOMPARE(desktop.Exec(), 0);
    QVERIFY(window.isVisible());
    QCOMPARE(FolderSnapshot(), before);
  }

  void userMoves_data() {
    QTest::addColumn<int>("slider");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("caption");
    QTest::newRow("arrow moves by one")
        << int(Control::trbRacer) << 97 << int(Qt::Key_Right) << 98
        << QStringLiteral("Geschwindigkeitsfaktor für normale Rennen :  98");
    // PageDown raises the value, as on a Windows track bar: 97 becomes 99. PageUp goes towards the
    // minimum, which is why the last row uses it at 0.
    QTest::newRow("page key moves by two")
        << int(Control::trbRacer) << 97 << int(Qt::Key_PageDown) << 99
        << QStringLiteral("Geschwindigkeitsfaktor für normale Rennen :  99");
    QTest::newRow("at the top the arrow still fires")
        << int(Control::trbHeli) << 250 << int(Qt::Key_Right) << 250
        << QStringLiteral("Maximalgeschwindigkeit des Polizeihubschraubers  250 mp/h");
    QTest::newRow("at the bottom the page key still fires")
        << int(Control::trbLapFactor) << 0 << int(Qt::Key_PageUp) << 0
        << QStringLiteral("Close Lap Factor :  0");
  }
  // A move by the user fires the change on every notification, even at the end stop.
  void userMoves() {
    QFETCH(int, slider);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, position);
    QFETCH(QString, caption);
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    StartedWindow started;
    auto& [desktop, window] = started;
    const auto control = static_cast<Control>(slider);
    // The setting is dereferenced unchecked, so each row must name a control that has a slider.
    const Slider setting = *window::DefinitionOf(control).slider;
    window.Behaviour().SetPosition(setting, start);
    auto* label = window.Get<CaptionLabel>(window::ValueLabelOf(setting));
    // Placed after the assignment, which may build the caption itself. In the end stop rows the
    // position stays the same, so only the replaced marker proves that the key press was reported.
    label->setText(QStringLiteral("marker"));
    QTest::keyClick(window.Widget(control), static_cast<Qt::Key>(key));
    QCOMPARE(window.Behaviour().Position(setting), position);
    QCOMPARE(label->text(), caption);
  }

  void keysMoveAsWindowsTrackBars_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("qtKey");
    using window::SliderKey;
    const std::pair<SliderKey, Qt::Key> keys[] = {
        {SliderKey::Left, Qt::Key_Left},     {SliderKey::Right, Qt::Key_Right},
        {SliderKey::Up, Qt::Key_Up},         {SliderKey::Down, Qt::Key_Down},
        {SliderKey::PageUp, Qt::Key_PageUp}, {SliderKey::PageDown, Qt::Key_PageDown},
        {SliderKey::Home, Qt::Key_Home},     {SliderKey::End, Qt::Key_End},
    };
    for (const auto& [key, qtKey] : keys) {
      QTest::newRow(qPrintable(QKeySequence(qtKey).toString())) << int(key) << int(qtKey);
    }
  }
  // Every key takes the slider where the shared table says, as in Rivalkit.exe.
  void keysMoveAsWindowsTrackBars() {
    QFETCH(int, key);
    QFETCH(int, qtKey);
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    StartedWindow started;
    auto& [desktop, window] = started;
    window.Behaviour().SetPosition(Slider::SkillDiff, 10);
    auto* slider = window.Get<ui::TrackBar>(Control::trbSkillDiff);
    QTest::keyClick(slider, static_cast<Qt::Key>(qtKey));
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 20);
    int expected = -1;
    for (const SliderKeyPosition& row : kPositionsFromTen) {
      if (row.key == static_cast<window::SliderKey>(key)) expected = row.position;
    }
    QCOMPARE(window.Behaviour().Position(Slider::SkillDiff), expected);
  }

  // An assignment moves the widget and rebuilds its captions; the widget reports the
  // change as any other, and the behaviour knows it for its own: no choice.
  void assignmentReachesTheWidget() {
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    StartedWindow started;
    auto& [desktop, window] = started;
    auto* slider = window.Get<ui::TrackBar>(Control::trbSkillDiff);
    int changes = 0;
    connect(slider, &ui::TrackBar::changed, this, [&changes] { ++changes; });
    // 99 is cut to the maximum 20. The widget must report that as one change, not one for the
    // request and another for the cut.
    window.Behaviour().SetPosition(Slider::SkillDiff, 99);
    QCOMPARE(slider->value(), 20);
    QCOMPARE(changes, 1);
    QCOMPARE(window.Get<CaptionLabel>(Control::lblSkillDiff)->text(),
             QStringLiteral("Geschwindigkeitsunterschied zwischen KI-Fahrern :  20 %"));
    window.Behaviour().SetPosition(Slider::SkillDiff, 10);
    window.Behaviour().SetText(AttitudeList::Traffic, "timid");
    window.Behaviour().SetText(AttitudeList::Traffic, "neutralneutral");
    // The close must leave the file's own spelling "0.1" in place, since the slider was moved by
    // assignment and is back at 10.
    QVERIFY(window.close());
    // A factor the player set would be written "0.10".
    QCOMPARE(ReadKey(".\\AI\\racetune.ini", "Beginner", "Racer.SkillSpeedRange"),
             std::string("0.1"));
  }

  // However the player changes a list's text or a slider's position, it is a choice and
  // is written at close: typing, picking, pasting, an input method, the accessibility
  // interface (as screen readers and voice control set values).
  void everyWayInIsAChoice_data() {
    QTest::addColumn<QString>("way");
    for (const char* way :
         {"typing", "picking", "pasting", "input method", "accessible text",
          "accessible editable text", "slider: accessible value", "slider: mouse"}) {
      QTest::newRow(way) << QString::fromLatin1(way);
    }
  }
  void everyWayInIsAChoice() {
    QFETCH(QString, way);
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    StartedWindow started;
    auto& [desktop, window] = started;
    auto* list = window.Get<ui::CompletingComboBox>(Control::cbxTraffic);
    QLineEdit* edit = list->lineEdit();
    auto* slider = window.Get<ui::TrackBar>(Control::trbHeli);
    edit->selectAll();
    if (way == "typing") {
      QTest::keyClicks(edit, QStringLiteral("timid"));
    } else if (way == "picking") {
      list->setFocus();
      QTest::keyClick(list, Qt::Key_Down);
    } else if (way == "pasting") {
      QGuiApplication::clipboard()->setText(QStringLiteral("timid"));
      edit->paste();
    } else if (way == "input method") {
      QInputMethodEvent event;
      event.setCommitString(QStringLiteral("timid"));
      QCoreApplication::sendEvent(edit, &event);
    } else if (way == "accessible text") {
      QAccessible::queryAccessibleInterface(edit)->setText(QAccessible::Value,
                                                           QStringLiteral("timid"));
    } else if (way == "accessible editable text") {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
      QVERIFY(accessible->editableTextInterface());
      accessible->editableTextInterface()->replaceText(0, edit->text().size(),
                                                       QStringLiteral("timid"));
    } else if (way == "slider: accessible value") {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(slider);
      QVERIFY(accessible->valueInterface());
      accessible->valueInterface()->setCurrentValue(111);
    } else {
      UserSets(window, Slider::Heli, 111);
    }
    QVERIFY(window.close());
    if (way.startsWith(QStringLiteral("slider"))) {
      QCOMPARE(ReadKey(".\\AI\\AIRacers.ini", "entity35", "maxspeed"), std::string("111.0f"));
    } else {
      QCOMPARE(list->currentText(), QStringLiteral("timid"));
      QCOMPARE(ReadKey(".\\AI\\AIRacers.ini", "entity13", "attitude"), std::string("timid"));
    }
  }

  // The flags switch the language; the tab captions follow.
  void flagClickSwitches() {
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    // Only the first text is given, enough to see the tab caption change.
    WriteBytes("rivalkit.ini", "[English]\r\nstr01=Opponents\r\n");
    StartedWindow started;
    auto& [desktop, window] = started;
    QTest::mouseClick(window.Get<QToolButton>(Control::SpeedButton2), Qt::LeftButton);
    QCOMPARE(window.Get<QTabWidget>(Control::tabSpeedDiff)->tabText(0),
             QStringLiteral("Opponents"));
    QTest::mouseClick(window.Get<QToolButton>(Control::SpeedButton1), Qt::LeftButton);
    // Compared after both clicks, so the two together may raise exactly this one message.
    QCOMPARE(Calls(desktop), QStringList{QStringLiteral("message Error: Errors in rivalkit.ini")});
  }

  void linkClicks_data() {
    QTest::addColumn<int>("label");
    QTest::addColumn<QString>("opened");
    QTest::newRow("mail address opens the mail link")
        << int(Control::lblMail) << "open mailto:rivalkit@example.org";
    QTest::newRow("partner address opens itself")
        << int(Control::lblURL) << "open http://example.org";
  }
  void linkClicks() {
    QFETCH(int, label);
    QFETCH(QString, opened);
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    StartedWindow started;
    auto& [desktop, window] = started;
    // Index 3 is the page with the links; a change in the order of the tabs has to be followed
    // here.
    window.Get<QTabWidget>(Control::tabSpeedDiff)->setCurrentIndex(3);
    QTest::mouseClick(window.Widget(static_cast<Control>(label)), Qt::LeftButton);
    QCOMPARE(Calls(desktop), QStringList{opened});
  }

  // The partner address turns red under the mouse and blue again when it leaves.
  void partnerLinkColour() {
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    RecordingDesktop desktop;
    MainWindow window(desktop, WorkingFolder());
    window.Create();
    auto* link = window.Get<CaptionLabel>(Control::lblURL);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(link, &enter);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(link, &leave);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(link->font().underline());
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    auto* mail = window.Get<CaptionLabel>(Control::lblMail);
    QVERIFY(mail->font().underline());
    QCOMPARE(mail->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(!link->isVisibleTo(&window));
  }
};

RIVALKIT_QTEST_MAIN(WindowEventsTest)
#include "WindowEventsTest.moc"
