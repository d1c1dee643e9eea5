#include "ui/CaptionLabelAccessible.h"

#include <QAccessible>

#include "ui/CaptionLabel.h"

namespace rivalkit::ui {

namespace {

QAccessibleInterface* MakeForCaptionLabel(const QString&, QObject* object) {
  auto* label = qobject_cast<CaptionLabel*>(object);
  return label ? new CaptionLabelAccessible(label) : nullptr;
}

}  // namespace

CaptionLabelAccessible::CaptionLabelAccessible(CaptionLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

QAccessible::Role CaptionLabelAccessible::role() const {
  // A label that opens something when clicked shows the hand: it is a link.
  return widget()->cursor().shape() == Qt::PointingHandCursor ? QAccessible::Link
                                                              : QAccessible::StaticText;
}

QString CaptionLabelAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Name) {
    const QString name = widget()->accessibleName();
    if (!name.isEmpty()) return name;
    return static_cast<const CaptionLabel*>(widget())->text();
  }
  return QAccessibleWidget::text(kind);
}

void InstallCaptionLabelAccessible() {
  static const bool installed = [] {
    QAccessible::installFactory(MakeForCaptionLabel);
    return true;
  }();
  (void)installed;
}

}  // namespace rivalkit::ui
