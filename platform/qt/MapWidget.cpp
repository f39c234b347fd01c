// The map widget: paints only the damaged part of the surface (it is opaque,
// so Qt clears nothing behind it) and turns Qt's double-click into the
// double-click order followed by the second press.
#include "MapWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <optional>

namespace {

std::optional<MouseButton> ToButton(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton:
      return MouseButton::Left;
    case Qt::RightButton:
      return MouseButton::Right;
    case Qt::MiddleButton:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

}  // namespace

MapWidget::MapWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
}

void MapWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!onHover) return;
  const QPoint pos = event->position().toPoint();
  onHover(pos.x(), pos.y());
}

void MapWidget::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QRect r = event->rect();
  if (surface_ && !surface_->isNull()) {
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(r.topLeft(), *surface_, r);
    // Outside a smaller surface (while a new one is being sized) show black.
    const QRegion rest = QRegion(r) - QRegion(surface_->rect());
    for (const QRect& x : rest) p.fillRect(x, Qt::black);
  } else {
    p.fillRect(r, Qt::black);
  }
}

void MapWidget::mousePressEvent(QMouseEvent* event) {
  const auto b = ToButton(event->button());
  if (!b || !onPress) return;
  const QPoint pos = event->position().toPoint();
  onPress(*b, pos.x(), pos.y());
}

// Qt sends press, release, double-click, release; the game expects press,
// double-click, press, so the double-click event stands for the second press.
void MapWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onDoubleClick) onDoubleClick();
  mousePressEvent(event);
}
