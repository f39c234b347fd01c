// The widget that shows the map surface inside the scrolling view and hands
// presses on it to the window in map pixels. It shows the surface at a zoom:
// the game draws and hit-tests in map pixels whatever the zoom.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "Platform.h"

class MapWidget : public QWidget {
 public:
  explicit MapWidget(QWidget* parent = nullptr);

  // Sizes the widget to the surface at the zoom.
  void SetSurface(const QImage* surface);
  // Percent of the surface's size the map is shown at (100, 75 or 50).
  void SetZoom(int percent);
  int Zoom() const { return zoom_; }

  // A point of the widget in map pixels, and back; a rectangle of the map
  // in the widget's pixels, covering every pixel it touches.
  QPoint ToMap(const QPointF& widget) const;
  QPoint ToWidget(const QPoint& map) const;
  QRect ToWidget(const QRect& map) const;

  // A press with its position in map pixels.
  std::function<void(MouseButton, int, int)> onPress;
  // The double-click order; the second press follows it through onPress.
  std::function<void()> onDoubleClick;
  // The pointer moved over the map, in map pixels (mouse tracking is on).
  std::function<void(int, int)> onHover;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QSize ShownSize() const;
  void FitSurface();

  const QImage* surface_ = nullptr;
  int zoom_ = 100;
};
