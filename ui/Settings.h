// Where saved games are kept, and the settings a player expects back at the
// next start: the options dialog's speed, switches and choices, the main
// window's place, the map's zoom.
#pragma once

#include <QRect>
#include <QSettings>
#include <QString>

class TForm1;

namespace Settings {

// The folder that holds the Data folder of saved games: the one given
// (--data-dir), else the user's data folder (e.g. ~/.local/share/Oryn).
QString DataRoot(const QString& given);

// The settings file of the game itself (tests use one of their own).
QSettings& Store();

// The defaults, and what a value must be to be taken.
constexpr int kDefaultSpeed = 100;
constexpr int kMinSpeed = 0, kMaxSpeed = 200;

// Puts the remembered watch mode and difficulty of new games into the game,
// each on its own (a missing or unknown value leaves it as it is). Called
// before the first game starts, so that it is set up at that difficulty;
// --difficulty, applied after, still decides.
void RestoreChoices(QSettings& store);

// Puts the remembered display speed and switches into the options dialog
// (the hex switches redraw the map) and shows the map at its remembered
// zoom, each value on its own: one that is missing or not a sensible value
// leaves that control at its default.
void RestoreOptions(TForm1& form, QSettings& store);

// The window's remembered place when it is one to show: a sane size on some
// screen. Empty otherwise.
QRect RememberedPlace(QSettings& store);
// Whether the window was maximised (the default when nothing sane is kept).
bool RememberedMaximized(QSettings& store);

// Shows the main window where it was, or where it starts the first time.
void ShowWindow(TForm1& form, QSettings& store);

// From now on writes each of those settings as soon as it changes.
void KeepWritten(TForm1& form, QSettings& store);

}  // namespace Settings
