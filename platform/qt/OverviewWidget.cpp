#include "OverviewWidget.h"

#include <QMouseEvent>
#include <QPainter>

OverviewWidget::OverviewWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::PointingHandCursor);
  setToolTip("Overview: press or drag to move the view");
}

void OverviewWidget::Refresh() {
  PaintOverview(picture_, OverviewHexPx(width(), height()));
  if (isVisible()) repaint();
}

void OverviewWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
  if (picture_.Width == 0 || picture_.Height == 0) return;
  const QImage image(reinterpret_cast<const uchar*>(picture_.Pixels.data()), picture_.Width,
                     picture_.Height, picture_.Width * 4, QImage::Format_ARGB32);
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
