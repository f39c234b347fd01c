#include "ScrollBarStyle.h"

#include <QPainter>
#include <QStyleOptionSlider>
#include <initializer_list>
#include <utility>

namespace {

using Stop = std::pair<qreal, QColor>;

// `top` laid over `base` with opacity `alpha` (0..255), as one solid colour.
QColor Over(const QColor& top, int alpha, const QColor& base) {
  const auto mix = [alpha](int t, int b) { return (t * alpha + b * (255 - alpha) + 127) / 255; };
  return QColor(mix(top.red(), base.red()), mix(top.green(), base.green()),
                mix(top.blue(), base.blue()));
}

// The colour at `t` (0..1) of a gradient through `stops`, given in order.
QColor At(std::initializer_list<Stop> stops, qreal t) {
  const Stop* prev = stops.begin();
  for (const Stop& s : stops) {
    if (t <= s.first) {
      const qreal span = s.first - prev->first;
      const qreal f = span > 0 ? (t - prev->first) / span : 1;
      const auto lerp = [f](int a, int b) { return qRound(a + (b - a) * f); };
      return QColor(lerp(prev->second.red(), s.second.red()),
                    lerp(prev->second.green(), s.second.green()),
                    lerp(prev->second.blue(), s.second.blue()));
    }
    prev = &s;
  }
  return prev->second;
}

// Fills `r` with a gradient that runs across the bar (left to right in a
// vertical bar, top to bottom in a horizontal one), a solid line at a time.
void FillAcross(QPainter* p, const QRect& r, bool horizontal, std::initializer_list<Stop> stops) {
  const int n = horizontal ? r.height() : r.width();
  for (int i = 0; i < n; ++i) {
    const QColor c = At(stops, (i + 0.5) / n);
    if (horizontal)
      p->fillRect(QRect(r.left(), r.top() + i, r.width(), 1), c);
    else
      p->fillRect(QRect(r.left() + i, r.top(), 1, r.height()), c);
  }
}

// A 1-pixel frame just inside `r`.
void Frame(QPainter* p, const QRect& r, const QColor& c) {
  p->fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
  p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
  p->fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
  p->fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
}

// The shade the Fusion style gives buttons and bars: the palette's button
// colour, a little lighter and less saturated.
QColor BarColour(const QPalette& palette) {
  QColor c = palette.button().color();
  c = c.lighter(100 + qMax(1, (180 - qGray(c.rgb())) / 6));
  c.setHsv(c.hue(), c.saturation() * 3 / 4, c.value());
  return c;
}

}  // namespace

void ScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const {
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (control != CC_ScrollBar || !bar) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  const bool horizontal = bar->orientation == Qt::Horizontal;
  const QColor colour = BarColour(bar->palette);
  const QColor outline = bar->palette.window().color().darker(140);
  const QColor grooveEdge = colour.darker(107);
  const QColor grooveMiddle = colour.darker(105);
  if (bar->subControls & SC_ScrollBarGroove) {
    const QRect r = bar->rect;
    FillAcross(painter, r, horizontal,
               {{0, grooveEdge}, {0.1, grooveMiddle}, {0.9, grooveMiddle}, {1, grooveEdge}});
    // A line along the side that meets the view.
    painter->fillRect(horizontal ? QRect(r.left(), r.top(), r.width(), 1)
                                 : QRect(r.left(), r.top(), 1, r.height()),
                      Over(outline, 180, grooveEdge));
  }
  const QRect slider = subControlRect(control, bar, SC_ScrollBarSlider, widget);
  if ((bar->subControls & SC_ScrollBarSlider) && slider.isValid()) {
    const bool active = bar->activeSubControls & SC_ScrollBarSlider;
    QColor from = colour.lighter(108);
    QColor to = colour;
    if (active && (bar->state & State_Sunken)) {  // held: darker, as a pressed button
      from = colour.darker(104);
      to = colour.darker(112);
    } else if (active && (bar->state & State_MouseOver)) {
      from = colour.lighter(118).darker(102);
      to = colour.lighter(102);
    }
    FillAcross(painter, slider.adjusted(1, 1, -1, -1), horizontal, {{0, from}, {1, to}});
    Frame(painter, slider, Over(outline, 180, grooveMiddle));
  }
  // The arrow buttons, as the style draws them.
  QStyleOptionSlider rest = *bar;
  rest.subControls &=
      ~(SC_ScrollBarGroove | SC_ScrollBarSlider | SC_ScrollBarAddPage | SC_ScrollBarSubPage);
  QProxyStyle::drawComplexControl(control, &rest, painter, widget);
}
