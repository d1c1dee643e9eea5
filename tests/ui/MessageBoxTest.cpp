#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ApplicationMain.h"
#include "WindowTestSupport.h"
#include "ui/QtDesktop.h"
#include "ui/ToolkitTranslations.h"

using namespace rivalkit;
using namespace rivalkit::testing;
using rivalkit::ui::MainWindow;

namespace {

// What a box looked like while it was open.
struct SeenBox {
  QString caption;
  QString text;
  QFont font;
  QFont textFont;
  QPalette colours;
  QStyle* buttonStyle = nullptr;
  QWidget* owner = nullptr;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Closes the next modal box as soon as it is open, noting its look.
void CloseNextBox(SeenBox& seen) {
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    seen.caption = box->windowTitle();
    seen.text = box->text();
    seen.font = box->font();
    seen.colours = box->palette();
    seen.icon = box->icon();
    seen.owner = box->parentWidget();
    for (QLabel* label : box->findChildren<QLabel*>()) {
      if (label->text() == box->text()) seen.textFont = label->font();
    }
    seen.buttonStyle = box->button(QMessageBox::Ok)->style();
    box->button(QMessageBox::Ok)->click();
  });
}

}  // namespace

// The desktop's boxes take the window's classic look.
class MessageBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void boxes_data() {
    QTest::addColumn<bool>("error");
    QTest::addColumn<int>("icon");
    QTest::newRow("message") << false << int(QMessageBox::NoIcon);
    QTest::newRow("error") << true << int(QMessageBox::Critical);
  }
  void boxes() {
    QFETCH(bool, error);
    QFETCH(int, icon);
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    RecordingDesktop quiet;
    MainWindow window(quiet, WorkingFolder());
    ui::QtDesktop desktop;
    desktop.SetOwner(&window);
    SeenBox seen;
    CloseNextBox(seen);
    // While the window is made, before it is shown, as the start-up check's box is.
    if (error) {
      desktop.ShowError("Unable to write to .\\AI\\racetune.ini.", "Fehler");
    } else {
      desktop.ShowMessage("Gegnerverhalten konnte nicht ge\xE4ndert werden!", "Fehler");
    }
    QCOMPARE(seen.caption, QStringLiteral("Fehler"));
    QVERIFY(!seen.text.isEmpty());
    QCOMPARE(seen.owner, &window);
    QCOMPARE(int(seen.icon), icon);
    QCOMPARE(seen.font, window.font());
    QCOMPARE(seen.textFont, window.font());
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Button,
                                     QPalette::ButtonText, QPalette::Light, QPalette::Dark}) {
      QCOMPARE(seen.colours.color(role), window.palette().color(role));
    }
    QCOMPARE(seen.buttonStyle, window.style());
  }

  // The question after a failed save: warning icon, Yes and No with No the default, and
  // the answer as the player gives it.
  void question_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
  }
  void question() {
    QFETCH(bool, yes);
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    RecordingDesktop quiet;
    MainWindow window(quiet, WorkingFolder());
    window.Create();
    window.show();
    ui::QtDesktop desktop;
    QString caption;
    QString text;
    int icon = -1;
    bool noIsDefault = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      caption = box->windowTitle();
      text = box->text();
      icon = box->icon();
      noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
      box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    const bool answer = desktop.AskYesNo("The disk is full.\n\nClose without saving?", "Error");
    QCOMPARE(answer, yes);
    QCOMPARE(caption, QStringLiteral("Error"));
    QCOMPARE(text, QStringLiteral("The disk is full.\n\nClose without saving?"));
    QCOMPARE(icon, int(QMessageBox::Warning));
    QVERIFY(noIsDefault);
  }

  // The toolkit's own texts follow the desktop's language, as Windows gives the classic
  // program's boxes theirs: on a German desktop Yes and No read Ja and Nein.
  void toolkitTextsFollowTheDesktop() {
    QVERIFY(ui::InstallToolkitTranslations(QLocale(QLocale::German, QLocale::Germany)));
    ui::QtDesktop desktop;
    QStringList buttons;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      buttons << box->button(QMessageBox::Yes)->text() << box->button(QMessageBox::No)->text();
      box->button(QMessageBox::No)->click();
    });
    desktop.AskYesNo(
        "Ohne Speichern schlie\xDF"
        "en?",
        "Fehler");
    QCOMPARE(buttons, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
  }
};

RIVALKIT_QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
