// The sound player process: spawned with its standard input on one end of a
// socket pair, so that a command is written at once, needs no event loop,
// and a player that has died cannot end the game with SIGPIPE.
#include "SoundPlayer.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(lcCore)

extern char** environ;

SoundPlayer::SoundPlayer(QString program, QStringList arguments, int endWaitMs)
    : program_(std::move(program)), arguments_(std::move(arguments)), endWaitMs_(endWaitMs) {}

// The player ends when its input closes; one that does not is killed after
// a short wait, so that quitting the game never hangs on it.
SoundPlayer::~SoundPlayer() {
  if (fd_ >= 0) ::close(fd_);
  if (pid_ <= 0) return;
  const QDeadlineTimer deadline(endWaitMs_);
  while (::waitpid(pid_, nullptr, WNOHANG) == 0) {
    if (deadline.hasExpired()) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
      break;
    }
    QThread::msleep(2);
  }
}

QString SoundPlayer::DefaultProgram() {
  const QString dir = QCoreApplication::applicationDirPath();
  const QString beside = dir + "/oryn-sound";
  if (QFileInfo(beside).isExecutable()) return beside;
  return QFileInfo(dir + "/" ORYN_SOUND_FROM_BIN "/oryn-sound").absoluteFilePath();
}

void SoundPlayer::Start() {
  if (started_) return;
  started_ = true;
  int pair[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
    qCWarning(lcCore) << "cannot start the sound player:" << strerror(errno);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pair[1], STDIN_FILENO);  // dup2 clears CLOEXEC
  const QByteArray path = QFile::encodeName(program_);
  QList<QByteArray> args{path};
  for (const QString& a : arguments_) args << a.toLocal8Bit();
  std::vector<char*> argv;
  for (QByteArray& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int err = posix_spawn(&pid_, path.constData(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pair[1]);
  if (err != 0) {
    pid_ = -1;
    ::close(pair[0]);
    qCWarning(lcCore) << "cannot start the sound player" << program_ << ":" << strerror(err);
    return;
  }
  fd_ = pair[0];
}

void SoundPlayer::Send(const QByteArray& line) {
  if (fd_ < 0) return;
  const QByteArray out = line + '\n';
  // Never waits: a player that has stopped reading misses the command, and
  // one that has gone leaves the game silent.
  ssize_t n;
  do n = ::send(fd_, out.constData(), size_t(out.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
  while (n < 0 && errno == EINTR);
  if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
    qCWarning(lcCore) << "the sound player is not reading; dropped" << line;
  } else if (n != out.size()) {
    qCWarning(lcCore) << "the sound player has stopped";
    ::close(fd_);
    fd_ = -1;
  }
}

void SoundPlayer::Play(const QString& name) {
  qCDebug(lcCore).noquote() << "sound: play" << name;
  Start();
  playing_ = name;
  Send("play " + name.toUtf8());
}

void SoundPlayer::Stop() {
  qCDebug(lcCore).noquote() << "sound: stop";
  playing_.clear();
  if (started_) Send("stop");
}
