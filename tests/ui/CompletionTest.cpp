#include <QLineEdit>
#include <QTest>

#include "ApplicationMain.h"
#include "ui/CompletingComboBox.h"

using rivalkit::ui::CompletingComboBox;

namespace {

// Keys as typed: a printable character stands for itself; "\b" is Backspace, "\x1b"
// Escape, "\t" Tab, "<" Home.
void Type(QWidget* widget, const QString& keys) {
  for (QChar key : keys) {
    if (key == u'\b') {
      QTest::keyClick(widget, Qt::Key_Backspace);
    } else if (key == u'\x1b') {
      QTest::keyClick(widget, Qt::Key_Escape);
    } else if (key == u'\t') {
      QTest::keyClick(widget, Qt::Key_Tab);
    } else if (key == u'<') {
      QTest::keyClick(widget, Qt::Key_Home);
    } else {
      QTest::keyClicks(widget, QString(key));
    }
  }
}

}  // namespace

class CompletionTest : public QObject {
  Q_OBJECT

 private slots:
  void completes_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");
    QTest::newRow("capital replaces everything, stays capital") << "cbxRacer" << true << "T"
                                                                << "Timid"
                                                                << "imid";

    QTest::newRow("typing through the completion") << "" << true << "neut"
                                                   << "neutral"
                                                   << "ral";

    QTest::newRow("no match is plain typing") << "" << true << "x"
                                              << "x"
                                              << "";

    QTest::newRow("whole text plus the character without selection") << "ne" << false << "<u"
                                                                     << "neutral"
                                                                     << "tral";
    QTest::newRow("backspace removes the completion") << "" << true << "ag\b"
                                                      << "ag"
                                                      << "";
    QTest::newRow("escape does not complete") << "" << true << "a\x1b"
                                              << "aggressive"
                                              << "ggressive";
  }
  void completes() {
    QFETCH(QString, start);
    QFETCH(bool, selectAll);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QString, selected);
    QWidget window;
    auto* list = new CompletingComboBox(&window);
    list->addItems({"aggressive", "angry", "neutral", "neutralneutral", "timid"});
    list->setEditText(start);
    window.show();
    list->setFocus();
    if (selectAll) {
      list->lineEdit()->selectAll();
    } else {
      list->lineEdit()->deselect();
      list->lineEdit()->setCursorPosition(static_cast<int>(start.size()));
    }
    Type(list, keys);
    QCOMPARE(list->currentText(), text);
    QCOMPARE(list->lineEdit()->selectedText(), selected);
  }

  void completionSelectsItem() {
    QWidget window;
    auto* list = new CompletingComboBox(&window);
    list->addItems({"aggressive", "angry", "neutral", "neutralneutral", "timid"});
    window.show();
    list->lineEdit()->selectAll();
    QTest::keyClicks(list, QStringLiteral("ang"));
    QCOMPARE(list->currentIndex(), 1);
    QVERIFY(list->completer() == nullptr);
    QCOMPARE(list->maxVisibleItems(), 8);
  }
};

RIVALKIT_QTEST_MAIN(CompletionTest)
#include "CompletionTest.moc"
