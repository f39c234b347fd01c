// The widget that shows the map surface inside the scrolling view and hands
// presses on it to the window in map pixels.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "Platform.h"

class MapWidget : public QWidget {
 public:
  explicit MapWidget(QWidget* parent = nullptr);

  void SetSurface(const QImage* surface) { surface_ = surface; }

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
  const QImage* surface_ = nullptr;
};
