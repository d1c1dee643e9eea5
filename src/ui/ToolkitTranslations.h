#pragma once

#include <QLocale>

namespace rivalkit::ui {

// The toolkit's own texts (Yes and No, the edit menus of the memo and the lists, the
// folder dialog) in the language of the system's locale, as Windows gives them to the
// classic program's boxes: Qt's translations, where they are installed. True when a
// translation was found; English stays otherwise. Call once, after the application.
bool InstallToolkitTranslations(const QLocale& locale = QLocale::system());

}  // namespace rivalkit::ui
