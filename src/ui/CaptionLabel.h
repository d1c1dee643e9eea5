#pragma once

#include <QLabel>
#include <QString>

namespace rivalkit::ui {

// A label or static text: plain text only, never markup, since language files feed it.
// An "&" underlines the character after it and is not shown; "&&" shows one "&".
// Texts are drawn from the top edge and clipped to the fixed box. The window names it
// for screen readers by the text as shown. A label, so that the list or slider it names
// (its buddy) tells screen readers it is labelled by it; its own text is drawn here, never
// by QLabel, which holds none.
class CaptionLabel : public QLabel {
  Q_OBJECT

 public:
  explicit CaptionLabel(QWidget* parent = nullptr);

  QString text() const { return text_; }
  void setText(const QString& text);

  void setAlignment(Qt::Alignment alignment);
  void setWordWrap(bool wrap);

 signals:
  void clicked();
  void mouseEntered();
  void mouseLeft();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QString text_;
  Qt::Alignment alignment_ = Qt::AlignLeft;
  bool wordWrap_ = false;
};

// A help text: a fixed box with a single border on the tooltip colour, wrapped at words.
CaptionLabel* MakeHelpText(QWidget* parent);

}  // namespace rivalkit::ui
