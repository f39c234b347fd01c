#include "OverviewWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <utility>

OverviewWidget::OverviewWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::PointingHandCursor);
  setToolTip("Overview: press or drag to move the view");
}

// Most presents (a blink, a damage number, a marker) change no square: those
// paint nothing. A change is painted by update(), so the map's own repaint at
// the same present, or else the next event pass, paints both in one go.
void OverviewWidget::Refresh() {
  PaintOverview(next_, OverviewHexPx(width(), height()));
  if (next_.HexPx == picture_.HexPx && next_.Width == picture_.Width &&
      next_.Height == picture_.Height && next_.Pixels == picture_.Pixels)
    return;
  std::swap(picture_, next_);
  update();
}

void OverviewWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRegion rest = QRegion(rect()) - QRegion(0, 0, picture_.Width, picture_.Height);
  for (const QRect& r : rest) p.fillRect(r, palette().color(QPalette::Window));
  if (picture_.Width == 0 || picture_.Height == 0) return;
  // Every colour is opaque: as RGB32 the picture is copied, not blended.
  const QImage image(reinterpret_cast<const uchar*>(picture_.Pixels.data()), picture_.Width,
                     picture_.Height, picture_.Width * 4, QImage::Format_RGB32);
  p.drawImage(0, 0, image);
  // The view's frame, kept inside the picture so that all four sides show.
  const TRect v = OverviewViewRect(picture_);
  QRect frame = QRect(QPoint(v.left, v.top), QPoint(v.right - 1, v.bottom - 1))
                    .intersected(QRect(0, 0, picture_.Width, picture_.Height));
  p.setClipRect(0, 0, picture_.Width, picture_.Height);
  p.setPen(QPen(Qt::black, 3));
  p.drawRect(frame);
  p.setPen(QPen(Qt::white, 1));
  p.drawRect(frame);
}

void OverviewWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onPress)
    onPress(event->position().toPoint().x(), event->position().toPoint().y());
}

void OverviewWidget::mouseMoveEvent(QMouseEvent* event) {
  if ((event->buttons() & Qt::LeftButton) && onPress)
    onPress(event->position().toPoint().x(), event->position().toPoint().y());
}

void OverviewWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Refresh();
}
