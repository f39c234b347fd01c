// Font lookup for the Qt layer: the game names fonts that many systems lack
// ("Ariel Narrow" is a misspelling no system has, Tahoma is a Windows face),
// so each name is mapped once to the nearest installed family.
#pragma once

#include <QFont>
#include <QString>

// The installed family to use for a requested one; empty means the default.
QString ResolveFontFamily(const QString& requested);

// A font of the windows' face (Tahoma or its stand-in) with the given
// character height in pixels.
QFont UiFont(int pixelHeight, bool bold = false);
