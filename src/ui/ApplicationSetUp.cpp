#include "ui/ApplicationSetUp.h"

#include <QApplication>
#include <QByteArray>
#include <QStyleFactory>
#include <QtGlobal>

namespace rivalkit::ui {

void BeforeTheApplication() {
  if (qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING") ||
      qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
    return;
  }
  qputenv("QT_ENABLE_HIGHDPI_SCALING", QByteArrayLiteral("0"));
}

void AfterTheApplication() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
}

}  // namespace rivalkit::ui
