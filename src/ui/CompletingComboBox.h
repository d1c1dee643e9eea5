#pragma once

#include <QComboBox>

namespace rivalkit::ui {

// An editable list that completes each typed character from its items by the window's
// completion rule; a character that completes nothing goes into the edit field as
// usual. Qt's own completer is off. changedByUser() fires for every text the user
// types and every item the user picks, also the one shown; never for SetListText.
class CompletingComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit CompletingComboBox(QWidget* parent = nullptr);

  // The text without touching the items: the matching item becomes current, if any.
  void SetListText(const QString& text);

 signals:
  void changedByUser();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool Complete(const QString& typed);
};

}  // namespace rivalkit::ui
