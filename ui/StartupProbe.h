// The start-up benchmark's probe (bench/startup.sh): with ORYN_STARTUP_PROBE
// set to the launch time (nanoseconds since the epoch), the first paint of a
// widget prints the milliseconds since launch and ends the program. Header
// only, so the bare baseline window of the benchmark uses the same probe.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

class StartupProbe : public QObject {
 public:
  // Watches `w` when the benchmark asked for it; otherwise does nothing.
  static void Watch(QWidget* w) {
    bool ok = false;
    const qint64 launch = qEnvironmentVariable("ORYN_STARTUP_PROBE").toLongLong(&ok);
    if (ok) w->installEventFilter(new StartupProbe(w, launch));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // Reported once this paint has been drawn and put on the screen.
      QTimer::singleShot(0, this, [this] {
        const qint64 now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
        std::printf("ORYN_STARTUP_MS %.1f\n", double(now - launch_) / 1e6);
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  StartupProbe(QObject* parent, qint64 launch) : QObject(parent), launch_(launch) {}
  qint64 launch_;
  bool seen_ = false;
};
