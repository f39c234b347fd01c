// The game's sound player, a program of its own (oryn-sound): the game starts
// it after its first frame, so that its start loads no sound libraries, and
// sends it one command a line on standard input: "play NAME" or "stop".
// It ends as soon as its input closes, when the game ends or dies. Quiet
// unless ORYN_DEBUG=1, but for one line when there is no audio device.
//   oryn-sound           plays what the game asks
//   oryn-sound --check   loads every sound, prints how many loaded, ends
#include <unistd.h>

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QSocketNotifier>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Every sound of the resources, by lower-case name.
QHash<QString, QSoundEffect*> LoadAll() {
  QHash<QString, QSoundEffect*> sounds;
  for (const QString& f : QDir(":/sounds").entryList({"*.wav"}, QDir::Files)) {
    auto* effect = new QSoundEffect;
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect, f] {
      if (effect->status() == QSoundEffect::Error)
        std::fprintf(stderr, "oryn-sound: cannot load %s\n", qPrintable(f));
    });
    effect->setSource(QUrl("qrc:/sounds/" + f));
    sounds.insert(QFileInfo(f).completeBaseName().toLower(), effect);
  }
  return sounds;
}

// Ends without running the exit handlers: Qt's sample cache can deadlock in
// its own when it is still loading a sound at exit.
[[noreturn]] void End(int code) {
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(code);
}

// Waits, letting the loader report, until no sound is still loading.
int CheckLoaded(const QHash<QString, QSoundEffect*>& sounds) {
  const QDeadlineTimer deadline(10000);
  int ready = 0;
  for (;;) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ready = 0;
    bool loading = false;
    for (const QSoundEffect* s : sounds) {
      ready += s->status() == QSoundEffect::Ready;
      loading |= s->status() == QSoundEffect::Loading || s->status() == QSoundEffect::Null;
    }
    if (!loading || deadline.hasExpired()) break;
    QThread::msleep(5);
  }
  std::printf("%d of %d sounds ready\n", ready, int(sounds.size()));
  return ready == sounds.size() && ready > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  // The multimedia libraries warn once per sound, and on every play, when
  // there is no audio device: the game's terminal gets those only in the
  // developer's runs.
  const bool debug = qEnvironmentVariable("ORYN_DEBUG") == "1";
  if (!debug) QLoggingCategory::setFilterRules("*.debug=false\n*.info=false\n*.warning=false");
  QCoreApplication app(argc, argv);
  if (QMediaDevices::audioOutputs().isEmpty())
    std::fprintf(stderr, "oryn-sound: No audio device detected; the game plays silent\n");
  const QHash<QString, QSoundEffect*> sounds = LoadAll();
  if (QCoreApplication::arguments().contains("--check")) End(CheckLoaded(sounds));

  QSoundEffect* playing = nullptr;
  QByteArray pending;
  // A play before its sound has loaded is kept by the effect and starts once
  // it has; a new sound cuts the one playing, as "stop" does.
  const auto run = [&](const QByteArray& line) {
    if (line == "stop") {
      if (playing) playing->stop();
      playing = nullptr;
    } else if (line.startsWith("play ")) {
      QSoundEffect* s = sounds.value(QString::fromUtf8(line.mid(5)).toLower());
      if (!s) return;
      if (playing) playing->stop();
      playing = s;
      playing->play();
    }
  };
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    char buf[4096];
    const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
    if (n < 0 && errno == EINTR) return;
    if (n <= 0) End(0);  // the game has gone
    pending.append(buf, n);
    for (qsizetype nl; (nl = pending.indexOf('\n')) >= 0; pending.remove(0, nl + 1))
      run(pending.left(nl).trimmed());
  });
  return QCoreApplication::exec();
}
