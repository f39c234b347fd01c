// The chart is redrawn whole from the story: a long game has a few hundred
// turns, far below what a redraw can feel.
#include "StoryChart.h"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

#include "Main.h"
#include "QtFonts.h"

namespace {

QLineSeries* MakeLine(QChart* chart, const char* name, const QColor& colour) {
  auto* line = new QLineSeries(chart);
  line->setName(name);
  line->setPen(QPen(colour, 2));
  line->setPointsVisible(true);  // a story of one turn is a point, not yet a line
  chart->addSeries(line);
  return line;
}

QValueAxis* MakeAxis(QChart* chart, const char* title, Qt::Alignment side) {
  auto* axis = new QValueAxis(chart);
  axis->setTitleText(title);
  axis->setTitleFont(UiFont(11));
  axis->setLabelsFont(UiFont(11));
  axis->setLabelFormat("%d");
  chart->addAxis(axis, side);
  return axis;
}

// Whole-number ticks, about six of them, on a range from 0 (or below) up.
void FitScale(QValueAxis* axis, int low, int high) {
  axis->setRange(std::min(0, low), std::max(high, 5));
  axis->applyNiceNumbers();
}

// Turns between ticks: 1, 2, 5, 10, 20, 50 ... so that about six show.
int TurnStep(int span) {
  for (int step = 1;; step *= 10)
    for (const int m : {1, 2, 5})
      if (step * m * 6 >= span) return step * m;
}

}  // namespace

StoryChart::StoryChart(QWidget* parent) : QChartView(parent) {
  setObjectName("StoryChart");
  setRenderHint(QPainter::Antialiasing);
  setFrameShape(QFrame::NoFrame);
  // Nothing to press: the dialogs' keys and tab order stay theirs.
  setFocusPolicy(Qt::NoFocus);
  viewport()->setFocusPolicy(Qt::NoFocus);
}

// Made when first shown: the chart's lines, axes and legend cost a few
// milliseconds each dialog, which the window's start need not pay.
void StoryChart::MakeChart() {
  auto* c = new QChart;
  c->setMargins(QMargins(2, 2, 2, 2));
  c->setBackgroundRoundness(0);
  c->setBackgroundBrush(parentWidget()->palette().window());
  c->legend()->setAlignment(Qt::AlignBottom);
  c->legend()->setFont(UiFont(12));
  vp_ = MakeLine(c, "Victory points", QColor(40, 70, 170));
  gold_ = MakeLine(c, "Gold", QColor(200, 150, 0));
  units_ = MakeLine(c, "Your units", QColor(30, 140, 50));
  undead_ = MakeLine(c, "Undead", QColor(150, 30, 40));
  turns_ = MakeAxis(c, "Turn", Qt::AlignBottom);
  points_ = MakeAxis(c, "Points, gold", Qt::AlignLeft);
  counts_ = MakeAxis(c, "Units", Qt::AlignRight);
  for (QLineSeries* line : Lines()) line->attachAxis(turns_);
  for (QLineSeries* line : {vp_, gold_}) line->attachAxis(points_);
  for (QLineSeries* line : {units_, undead_}) line->attachAxis(counts_);
  setChart(c);
}

void StoryChart::Refresh() {
  if (!isVisible()) return;
  if (!vp_) MakeChart();
  QList<QPointF> vp, gold, units, undead;
  int lowPoints = 0, highPoints = 0, highCount = 0;
  for (const TStoryTurn& t : GameStory) {
    vp << QPointF(t.Turn, t.VP);
    gold << QPointF(t.Turn, t.Gold);
    units << QPointF(t.Turn, t.PlayerUnits);
    undead << QPointF(t.Turn, t.Undead);
    lowPoints = std::min({lowPoints, t.VP, t.Gold});
    highPoints = std::max({highPoints, t.VP, t.Gold});
    highCount = std::max({highCount, t.PlayerUnits, t.Undead});
  }
  vp_->replace(vp);
  gold_->replace(gold);
  units_->replace(units);
  undead_->replace(undead);
  // A game of one turn still has a turn axis to stand on.
  const int first = GameStory.empty() ? 1 : GameStory.front().Turn;
  const int last = GameStory.empty() ? 1 : GameStory.back().Turn;
  const int span = std::max(last - first, 1);
  turns_->setRange(first, first + span);
  turns_->setTickType(QValueAxis::TicksDynamic);
  turns_->setTickAnchor(first);
  turns_->setTickInterval(TurnStep(span));
  FitScale(points_, lowPoints, highPoints);
  FitScale(counts_, 0, highCount);
}

void StoryChart::showEvent(QShowEvent* event) {
  QChartView::showEvent(event);
  Refresh();
}
