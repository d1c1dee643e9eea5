#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <string>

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
    const bool answer = desktop.AskYesNo("The disk is full.\n\nClose without saving?", "Error",
                                         window::WindowLanguage::English);
    QCOMPARE(answer, yes);
    QCOMPARE(caption, QStringLiteral("Error"));
    QCOMPARE(text, QStringLiteral("The disk is full.\n\nClose without saving?"));
    QCOMPARE(icon, int(QMessageBox::Warning));
    QVERIFY(noIsDefault);
  }

  // The buttons speak the box's language, whatever the desktop's: a German question
  // answers Ja and Nein on an English desktop, an English one Yes and No on a German
  // desktop. Read as a screen reader reads them, by their accessible names.
  void buttonsSpeakTheBoxLanguage_data() {
    QTest::addColumn<QLocale>("desktop");
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("German box, English desktop")
        << QLocale(QLocale::English, QLocale::UnitedStates)
        << int(window::WindowLanguage::German)
        << QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")};
    QTest::newRow("English box, German desktop")
        << QLocale(QLocale::German, QLocale::Germany) << int(window::WindowLanguage::English)
        << QStringList{QStringLiteral("Yes"), QStringLiteral("No")};
  }
  void buttonsSpeakTheBoxLanguage() {
    QFETCH(QLocale, desktop);
    QFETCH(int, language);
    QFETCH(QStringList, buttons);
    ui::InstallToolkitTranslations(desktop);
    ui::QtDesktop boxes;
    QStringList shown;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      for (QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::No}) {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(box->button(button));
        shown << (read ? read->text(QAccessible::Name) : QString());
      }
      box->button(QMessageBox::No)->click();
    });
    boxes.AskYesNo("?", "Fehler", static_cast<window::WindowLanguage>(language));
    QCOMPARE(shown, buttons);
  }

  // Opening the game folder asks xdg-open and hears its answer: without a file manager it
  // fails (status 3), which the window then names in a box; the folder goes as a file
  // address.
  void openFolderHearsTheOpener_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("opened");
    QTest::newRow("no file manager") << 3 << false;
    QTest::newRow("opened") << 0 << true;
  }
  void openFolderHearsTheOpener() {
    QFETCH(int, status);
    QFETCH(bool, opened);
    ScratchFolder folder;
    const std::filesystem::path bin = folder.Path() / "bin";
    WriteBytes(bin / "xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > \"${0%/*}/asked\"\nexit " +
                                     std::to_string(status) + "\n");
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(bin.string()));
    ui::QtDesktop desktop;
    const bool answer = desktop.OpenFolder(folder.Path() / "game folder");
    qputenv("PATH", path);
    QCOMPARE(answer, opened);
    QCOMPARE(QString::fromStdString(ReadBytes(bin / "asked")),
             QUrl::fromLocalFile(QString::fromStdString((folder.Path() / "game folder").string()))
                 .toString());
  }

  // "Open another game folder…" ends this window's loop and leaves the next window, in the
  // window's language, for the same process; its quit is spent, so the next loop runs.
  void anotherWindowInTheSameProcess() {
    ui::QtDesktop desktop;
    QVERIFY(!desktop.TakeNextWindow());
    desktop.OpenWindowOn("/games/other", window::WindowLanguage::English);
    QCOMPARE(desktop.Exec(), 0);  // the request stands: this loop ends at once
    const std::optional<window::NextWindow> next = desktop.TakeNextWindow();
    QVERIFY(next);
    QCOMPARE(QString::fromStdString(next->folder.string()), QStringLiteral("/games/other"));
    QCOMPARE(int(next->language), int(window::WindowLanguage::English));
    QVERIFY(!desktop.TakeNextWindow());
    bool ran = false;
    QTimer::singleShot(0, [&] {
      ran = true;
      desktop.RequestQuit();
    });
    QCOMPARE(desktop.Exec(), 0);
    QVERIFY(ran);
  }

  // The question before the window: Retry and Cancel in the start's language.
  void retryOrCancelSpeaksTheStartLanguage() {
    ui::InstallToolkitTranslations(QLocale(QLocale::English, QLocale::UnitedStates));
    QStringList shown;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      shown << box->button(QMessageBox::Retry)->text() << box->button(QMessageBox::Cancel)->text();
      box->button(QMessageBox::Cancel)->click();
    });
    QVERIFY(!ui::AskRetryOrCancel("?", "Fehler", window::WindowLanguage::German));
    QCOMPARE(shown, (QStringList{QStringLiteral("&Wiederholen"), QStringLiteral("Abbrechen")}));
  }
};

RIVALKIT_QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
