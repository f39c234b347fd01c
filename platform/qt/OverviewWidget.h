// The overview beside the map: the whole map at a few pixels a hex and the
// frame of what the view shows; a press or drag there moves the view.
#pragma once

#include <QWidget>
#include <functional>

#include "Overview.h"

class OverviewWidget : public QWidget {
 public:
  explicit OverviewWidget(QWidget* parent = nullptr);

  // Makes the picture anew from the game, at the largest size the widget
  // holds; a changed picture is painted at the next repaint of the window.
  void Refresh();
  const TOverview& Picture() const { return picture_; }
  // A press, or a drag with the left button held, at a point of the picture.
  std::function<void(int, int)> onPress;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  TOverview picture_;
  TOverview next_;  // the one made at a refresh, kept for its memory
};
