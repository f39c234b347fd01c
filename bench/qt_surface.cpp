// Drawing and presenting on the real Qt surface: a full DrawMap of a new game
// against one alpha-blended full-surface drawImage measured in the same run,
// the cost of a QPainter per draw against the persistent one, and presenting
// a maximised window's view. Runs offscreen unless a platform is chosen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>

#include "HexMap.h"
#include "Main.h"
#include "MapView.h"
#include "OverviewWidget.h"
#include "TForm1.h"

namespace {

std::unique_ptr<TForm1> gForm;

// A maximised main window with a new game and its timers stopped.
TForm1& Form() {
  if (!gForm) {
    gForm = std::make_unique<TForm1>();
    gForm->StartUp();
    gForm->Timer1->stop();
    gForm->Timer2->stop();
    gForm->show();
    gForm->setWindowState(Qt::WindowNoState);
    gForm->resize(1600, 1200);  // a maximised 1600 x 1200 screen
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }
  return *gForm;
}

// A picture of the surface's size with varying per-pixel alpha.
QImage TranslucentPicture(QSize size) {
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < size.width(); ++x)
      line[x] = qPremultiply(qRgba(x & 0xFF, y & 0xFF, 90, (x + y) & 0xFF));
  }
  return img;
}

using Clock = std::chrono::steady_clock;
double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void BM_DrawMap(benchmark::State& state) {
  Form();
  for (auto _ : state) DrawMap();
}
BENCHMARK(BM_DrawMap)->Unit(benchmark::kMillisecond);

void BM_FullSurfaceBlend(benchmark::State& state) {
  const QImage& surface = Form().Platform().Surface();
  QImage target(surface.size(), QImage::Format_ARGB32_Premultiplied);
  target.fill(Qt::darkGreen);
  const QImage picture = TranslucentPicture(surface.size());
  QPainter p(&target);
  for (auto _ : state) p.drawImage(0, 0, picture);
}
BENCHMARK(BM_FullSurfaceBlend)->Unit(benchmark::kMillisecond);

// Both in turn in every iteration, so that the ratio sees the same machine
// load; the iteration time is that of DrawMap.
void BM_DrawMapOverFullBlend(benchmark::State& state) {
  const QImage& surface = Form().Platform().Surface();
  QImage target(surface.size(), QImage::Format_ARGB32_Premultiplied);
  target.fill(Qt::darkGreen);
  const QImage picture = TranslucentPicture(surface.size());
  QPainter p(&target);
  double map = 0, blend = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    DrawMap();
    const auto t1 = Clock::now();
    p.drawImage(0, 0, picture);
    const auto t2 = Clock::now();
    map += Micros(t1 - t0);
    blend += Micros(t2 - t1);
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  state.counters["drawmap_us"] = map / static_cast<double>(state.iterations());
  state.counters["blend_us"] = blend / static_cast<double>(state.iterations());
  state.counters["ratio"] = map / blend;
}
BENCHMARK(BM_DrawMapOverFullBlend)->UseManualTime()->Unit(benchmark::kMillisecond);

// 684 hex pictures drawn with one painter for all, or a painter per picture:
// why the platform keeps its painter open.
void BM_HexDraws(benchmark::State& state) {
  const bool painterPerDraw = state.range(0) != 0;
  QImage target(2149, 1354, QImage::Format_ARGB32_Premultiplied);
  target.fill(Qt::black);
  const QImage hex = TranslucentPicture(QSize(72, 72));
  for (auto _ : state) {
    QPainter shared;
    if (!painterPerDraw) shared.begin(&target);
    for (int x = 1; x <= 38; ++x)
      for (int y = 1; y <= 18; ++y) {
        const QPoint at((x - 1) * 56, (y - 1) * 73 + (x % 2 == 0 ? 36 : 0));
        if (painterPerDraw) {
          QPainter own(&target);
          own.drawImage(at, hex);
        } else {
          shared.drawImage(at, hex);
        }
      }
  }
}
BENCHMARK(BM_HexDraws)->Arg(0)->Arg(1)->ArgName("painter_per_draw")->Unit(benchmark::kMicrosecond);

// Presenting the whole visible view of a maximised window, and one hex, at
// each zoom (below 100 percent the map is scaled as it is painted).
void BM_UpdateDisplay(benchmark::State& state) {
  TForm1& form = Form();
  QtPlatform& plat = form.Platform();
  const bool wholeView = state.range(0) != 0;
  plat.SetZoom(static_cast<int>(state.range(1)));
  QCoreApplication::processEvents();
  const TRect shown = plat.ShownMap();  // it may reach past the map's edges
  const TRect seen{std::max(shown.left, 0), std::max(shown.top, 0),
                   std::min(shown.right, plat.SurfaceWidth()),
                   std::min(shown.bottom, plat.SurfaceHeight())};
  for (auto _ : state) {
    state.PauseTiming();
    if (wholeView) {  // two one-pixel fills damage the whole visible part
      plat.FillRect({seen.left, seen.top, seen.left + 1, seen.top + 1}, 0x143C14);
      plat.FillRect({seen.right - 1, seen.bottom - 1, seen.right, seen.bottom}, 0x143C14);
    } else {
      RenderHex(5, 5);
    }
    state.ResumeTiming();
    plat.UpdateDisplay();
  }
  state.counters["view_w"] = form.ScrollBox1->width();
  state.counters["view_h"] = form.ScrollBox1->height();
  plat.SetZoom(100);
}
BENCHMARK(BM_UpdateDisplay)
    ->ArgsProduct({{1, 0}, {100, 75, 50}})
    ->ArgNames({"whole_view", "zoom"})
    ->Unit(benchmark::kMicrosecond);

// The longest scroll the game makes: ScrollTo a corner hex with the view
// already at that corner runs all 501 passes, each presenting and pumping
// events. From the far corner it first travels there 5 pixels a pass.
void BM_ScrollTo501Passes(benchmark::State& state) {
  TForm1& form = Form();
  const bool travel = state.range(0) != 0;
  int passes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    form.ScrollBox1->horizontalScrollBar()->setValue(travel ? 100000 : 0);
    form.ScrollBox1->verticalScrollBar()->setValue(travel ? 100000 : 0);
    QCoreApplication::processEvents();
    state.ResumeTiming();
    passes = ScrollTo(1, 1);
  }
  state.counters["passes"] = passes;
}
BENCHMARK(BM_ScrollTo501Passes)->Arg(0)->Arg(1)->ArgName("travel")->Unit(benchmark::kMillisecond);

// CPU time of the process: on a shared machine the wall clock charges a step
// with the time others took the core, mostly the step after the long DrawMap.
double CpuMicros() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The overview's redraw beside a full DrawMap on the real surface, in the
// same iterations: its picture made anew and the event pass that paints it
// (the game pumps events after its presents). changed:1 takes the hero off
// its hex and back in turn, so that every redraw has a square to paint;
// changed:0 is the common present that changes none. ratio = DrawMap /
// overview.
void BM_OverviewBesideDrawMap(benchmark::State& state) {
  OverviewWidget& overview = *Form().Overview;
  const bool changed = state.range(0) != 0;
  const int hx = Troops[MyHero.UN].x, hy = Troops[MyHero.UN].y;
  double map = 0, redraw = 0;
  for (auto _ : state) {
    if (changed) UMAP[hx][hy] = UMAP[hx][hy] == 0 ? MyHero.UN : 0;
    const double t0 = CpuMicros();
    DrawMap();
    const double t1 = CpuMicros();
    overview.Refresh();
    QCoreApplication::processEvents();
    const double t2 = CpuMicros();
    map += t1 - t0;
    redraw += t2 - t1;
  }
  UMAP[hx][hy] = MyHero.UN;
  const double n = static_cast<double>(state.iterations());
  state.counters["drawmap_cpu_us"] = map / n;
  state.counters["overview_cpu_us"] = redraw / n;
  state.counters["ratio"] = redraw > 0 ? map / redraw : 0;
}
BENCHMARK(BM_OverviewBesideDrawMap)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("changed")
    ->Unit(benchmark::kMillisecond);

// What the overview adds to the game's most frequent present, one hex that
// changed (a step: the hero leaves its hex, and comes back at the next
// iteration), presented with the overview shown and hidden in turn, each
// followed by an event pass as the game's pumps do.
void BM_PresentHexWithOverview(benchmark::State& state) {
  TForm1& form = Form();
  QtPlatform& plat = form.Platform();
  const int hx = Troops[MyHero.UN].x, hy = Troops[MyHero.UN].y;
  const TPoint o = HexOrigin(hx, hy);
  form.ScrollBox1->horizontalScrollBar()->setValue(o.x - 200);
  form.ScrollBox1->verticalScrollBar()->setValue(o.y - 200);
  double with = 0, without = 0;
  for (auto _ : state) {
    UMAP[hx][hy] = UMAP[hx][hy] == 0 ? MyHero.UN : 0;
    for (const bool shown : {true, false}) {
      form.Overview->setVisible(shown);
      QCoreApplication::processEvents();
      RenderHex(hx, hy);
      const double t0 = CpuMicros();
      plat.UpdateDisplay();
      QCoreApplication::processEvents();
      (shown ? with : without) += CpuMicros() - t0;
    }
  }
  UMAP[hx][hy] = MyHero.UN;
  form.Overview->setVisible(true);
  const double n = static_cast<double>(state.iterations());
  state.counters["with_cpu_us"] = with / n;
  state.counters["without_cpu_us"] = without / n;
  state.counters["overview_cpu_us"] = (with - without) / n;
}
BENCHMARK(BM_PresentHexWithOverview)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle("Fusion");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  gForm.reset();
  return 0;
}
