// The map view's scroll bars, drawn without handing work to threads.
#pragma once

#include <QProxyStyle>

// The style's scroll bar look, with its groove and slider drawn here. The
// style paints them with gradients, and Qt's raster engine splits a fill of
// more than 96 rows into 64-row pieces for its thread pool: a long vertical
// bar cost about 1 ms a paint, nearly all of it waking threads, at every
// scroll and in the first frame. Those gradients run across the bar only, so
// they are drawn as one solid line per pixel across, each filled in one go.
// The arrow buttons and every size stay the style's own.
class ScrollBarStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;
};
