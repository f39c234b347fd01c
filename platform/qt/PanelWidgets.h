// Small widgets of the window's panels: a button that is nothing but a
// picture (with its own face while held down) and the red selection marker
// that frames such a button.
#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QWidget>

// A flat button drawn as its icon, scaled to fill it; while the mouse holds
// it down it shows the pressed face instead.
class IconButton : public QAbstractButton {
 public:
  explicit IconButton(QWidget* parent = nullptr);

  void SetPressedFace(const QPixmap& face) { pressedFace_ = face; }
  const QPixmap& PressedFace() const { return pressedFace_; }
  QSize sizeHint() const override { return size(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap pressedFace_;
};

// A filled rectangle meant to lie behind a button and show as a frame around
// it. It paints nothing where the button is, so that bringing it to the
// front (showing a control raises it) cannot hide the button, and presses
// pass through it.
class MarkerRect : public QWidget {
 public:
  MarkerRect(QWidget* parent, const QColor& colour);
  // The sibling it frames, whose area stays unpainted.
  void SetFramed(const QWidget* w) { framed_ = w; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
  const QWidget* framed_ = nullptr;
};
