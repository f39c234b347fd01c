// Where the game's dialogs open: centred on the main window, but never above
// or left of the screen, so that a dialog larger than a small main window
// still shows its title bar to grab.
#pragma once

#include <QPoint>
#include <QScreen>
#include <QWidget>
#include <algorithm>

inline QPoint OnScreen(const QWidget& mainWindow, QPoint topLeft) {
  const QRect screen = mainWindow.screen()->availableGeometry();
  return {std::max(topLeft.x(), screen.left()), std::max(topLeft.y(), screen.top())};
}
