// The map widget: paints only the damaged part of the surface (it is opaque,
// so Qt clears nothing behind it), scaled to the zoom, and turns Qt's
// double-click into the double-click order followed by the second press.
#include "MapWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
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

void MapWidget::SetSurface(const QImage* surface) {
  surface_ = surface;
  FitSurface();
}

void MapWidget::SetZoom(int percent) {
  zoom_ = percent;
  FitSurface();
  update();
}

// Rounded down, so that every pixel of the widget shows some of the surface.
QSize MapWidget::ShownSize() const {
  const QSize s = surface_ ? surface_->size() : QSize(0, 0);
  return QSize(s.width() * zoom_ / 100, s.height() * zoom_ / 100);
}

void MapWidget::FitSurface() { setFixedSize(ShownSize()); }

QPoint MapWidget::ToMap(const QPointF& widget) const {
  return QPoint(int(std::floor(widget.x() * 100 / zoom_)),
                int(std::floor(widget.y() * 100 / zoom_)));
}

QPoint MapWidget::ToWidget(const QPoint& map) const {
  return QPoint(int(std::floor(map.x() * zoom_ / 100.0)), int(std::floor(map.y() * zoom_ / 100.0)));
}

// Scaled smoothly, a map pixel colours the widget's pixels around its own
// too: one more on each side.
QRect MapWidget::ToWidget(const QRect& map) const {
  if (zoom_ == 100 || map.isEmpty()) return map;
  const QPoint tl = ToWidget(map.topLeft());
  const QPoint br(int(std::ceil((map.x() + map.width()) * zoom_ / 100.0)),
                  int(std::ceil((map.y() + map.height()) * zoom_ / 100.0)));
  return QRect(tl, br - QPoint(1, 1)).adjusted(-1, -1, 1, 1);
}

void MapWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!onHover) return;
  const QPoint pos = ToMap(event->position());
  onHover(pos.x(), pos.y());
}

void MapWidget::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QRect r = event->rect();
  if (!surface_ || surface_->isNull()) {
    p.fillRect(r, Qt::black);
    return;
  }
  p.setCompositionMode(QPainter::CompositionMode_Source);
  if (zoom_ == 100) {
    p.drawImage(r.topLeft(), *surface_, r);
  } else {
    // The whole surface under a scale, clipped to what is damaged: every
    // paint samples the surface the same way, so no seams show between them.
    p.save();
    p.setClipRect(r);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(zoom_ / 100.0, zoom_ / 100.0);
    p.drawImage(0, 0, *surface_);
    p.restore();
  }
  // Outside a smaller surface (while a new one is being sized) show black.
  for (const QRect& x : QRegion(r) - QRegion(QRect(QPoint(0, 0), ShownSize())))
    p.fillRect(x, Qt::black);
}

void MapWidget::mousePressEvent(QMouseEvent* event) {
  const auto b = ToButton(event->button());
  if (!b || !onPress) return;
  const QPoint pos = ToMap(event->position());
  onPress(*b, pos.x(), pos.y());
}

// Qt sends press, release, double-click, release; the game expects press,
// double-click, press, so the double-click event stands for the second press.
void MapWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onDoubleClick) onDoubleClick();
  mousePressEvent(event);
}
