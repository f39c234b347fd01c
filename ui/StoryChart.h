// The game's story as a chart: victory points and gold on the left scale, the
// player's units and the undead on the right one, turn by turn.
#pragma once

#include <QChartView>
#include <QList>

class QLineSeries;
class QValueAxis;

class StoryChart : public QChartView {
 public:
  explicit StoryChart(QWidget* parent);
  // Draws the story as it stands; while hidden it waits until shown.
  void Refresh();
  // Victory points, gold, the player's units and the undead, in that order;
  // none until first shown.
  QList<QLineSeries*> Lines() const {
    if (!vp_) return {};
    return {vp_, gold_, units_, undead_};
  }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void MakeChart();

  QLineSeries *vp_ = nullptr, *gold_ = nullptr, *units_ = nullptr, *undead_ = nullptr;
  QValueAxis *turns_ = nullptr, *points_ = nullptr, *counts_ = nullptr;
};
