// The game's side of its sound player, the program oryn-sound: started after
// the first frame (or at the first sound, whichever comes first), then sent
// one command a line. The game's own start thus loads no sound libraries.
#pragma once

#include <sys/types.h>

#include <QString>
#include <QStringList>

class SoundPlayer {
 public:
  // `program` and `arguments` name the player; by default oryn-sound, found
  // beside the game or where an install puts it. `endWaitMs` is how long it
  // may take to end once its input closes before it is killed.
  explicit SoundPlayer(QString program = DefaultProgram(), QStringList arguments = {},
                       int endWaitMs = 1000);
  ~SoundPlayer();  // closes the player's input, which ends it
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Starts the player once; later calls do nothing. A player that cannot be
  // started is reported in the developer log, and the game goes on silent.
  void Start();
  bool Started() const { return started_; }
  // Plays a sound, cutting the one playing; starts the player first when
  // needed. The command waits in the player's input until it has loaded.
  void Play(const QString& name);
  void Stop();
  // The sound asked for last and not stopped since; empty when none.
  const QString& Playing() const { return playing_; }

  static QString DefaultProgram();

 private:
  void Send(const QByteArray& line);

  QString program_;
  QStringList arguments_;
  int endWaitMs_;
  bool started_ = false;
  int fd_ = -1;  // our end of the player's standard input
  pid_t pid_ = -1;
  QString playing_;
};
