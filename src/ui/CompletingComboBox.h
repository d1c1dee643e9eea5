#pragma once

#include <QComboBox>

namespace rivalkit::ui {

// An editable list that completes each typed character from its items by the window's
// completion rule; a character that completes nothing goes into the edit field as
// usual. Qt's own completer is off. changed() fires for every change of the text,
// however it came about (typing, pasting, undo, an input method, accessibility tools,
// the program's own SetListText), and for every item picked, also the one shown. The
// window's behaviour tells its own assignments apart.
class CompletingComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit CompletingComboBox(QWidget* parent = nullptr);

  // The text without touching the items: the matching item becomes current, if any.
  void SetListText(const QString& text);

 signals:
  void changed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool Complete(const QString& typed);
};

}  // namespace rivalkit::ui
