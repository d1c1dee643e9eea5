#include "ui/CaptionLabelAccessible.h"

#include "ui/AccessibleFactory.h"
#include "ui/CaptionLabel.h"

namespace rivalkit::ui {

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
  InstallAccessibleInterface<CaptionLabel, CaptionLabelAccessible>();
}

}  // namespace rivalkit::ui
