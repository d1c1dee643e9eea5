#pragma once

#include <QAccessible>
#include <QObject>

namespace rivalkit::ui {

// Makes every widget of class Widget answer screen readers through Interface, whose
// constructor takes the widget; installed once, however often this is called.
template <class Widget, class Interface>
void InstallAccessibleInterface() {
  static const bool installed = [] {
    QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
      auto* widget = qobject_cast<Widget*>(object);
      return widget ? new Interface(widget) : nullptr;
    });
    return true;
  }();
  (void)installed;
}

}  // namespace rivalkit::ui
