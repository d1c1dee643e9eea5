#include <QTest>

#include "ApplicationMain.h"
#include "ui/Cp1252.h"

using rivalkit::ui::FromCp1252;
using rivalkit::ui::ToCp1252;

// The window's wrapper over the code page for QString; the code page itself is the
// core's.
class Cp1252Test : public QObject {
  Q_OBJECT

 private slots:
  void germanSentence() {
    const std::string bytes = "Gegnerverhalten konnte nicht ge\xE4ndert werden! \x80";
    const QString text = QStringLiteral("Gegnerverhalten konnte nicht geändert werden! €");
    QCOMPARE(FromCp1252(bytes), text);
    QCOMPARE(ToCp1252(text), bytes);
  }

  void outsideTheBasicPlaneIsOneMark() {
    QCOMPARE(QByteArray::fromStdString(ToCp1252(QString::fromUcs4(U"x\U0001F600y"))),
             QByteArray("x?y"));
  }
};

RIVALKIT_QTEST_MAIN(Cp1252Test)
#include "Cp1252Test.moc"
