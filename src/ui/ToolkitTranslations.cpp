#include "ui/ToolkitTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace rivalkit::ui {

bool InstallToolkitTranslations(const QLocale& locale) {
  // Lives as long as the program, as the application keeps only a pointer.
  static QTranslator translator;
  if (!translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return false;
  }
  return QCoreApplication::installTranslator(&translator);
}

}  // namespace rivalkit::ui
