// The picture button and the selection marker of the window's panels.
#include "PanelWidgets.h"

#include <QPainter>

IconButton::IconButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::ArrowCursor);
}

void IconButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The pressed face shows only while held and only if one was set; otherwise the icon is scaled
  // to fill the button.
  const QPixmap face =
      isDown() && !pressedFace_.isNull() ? pressedFace_ : icon().pixmap(iconSize());
  if (!face.isNull()) p.drawPixmap(rect(), face);
  // A half-transparent grey over the face marks a disabled button.
  if (!isEnabled()) p.fillRect(rect(), QColor(128, 128, 128, 128));
}

MarkerRect::MarkerRect(QWidget* parent, const QColor& colour) : QWidget(parent), colour_(colour) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MarkerRect::paintEvent(QPaintEvent*) {
  QRegion area(rect());
  // The sibling's geometry is in the shared parent's coordinates, so it is shifted by this
  // widget's position; a hidden sibling leaves the whole rectangle painted.
  if (framed_ && framed_->parentWidget() == parentWidget() && framed_->isVisible())
    area -= QRegion(framed_->geometry().translated(-pos()));
  QPainter p(this);
  p.setClipRegion(area);
  p.fillRect(rect(), colour_);
}
