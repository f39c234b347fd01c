// Font lookup for the Qt layer: maps the game's font names to installed
// families, remembering each answer.
#include "QtFonts.h"

#include <QFontDatabase>
#include <QHash>

namespace {

// Stand-ins, tried in order, for names that are usually missing.
QStringList Substitutes(const QString& key) {
  if (key == "ariel narrow" || key == "arial narrow")
    return {"Liberation Sans Narrow", "Nimbus Sans Narrow"};
  // DejaVu Sans Condensed comes closest to Tahoma's widths of the faces
  // Debian ships; the designed label and button sizes depend on them.
  if (key == "tahoma")
    return {"Wine Tahoma", "DejaVu Sans Condensed", "Liberation Sans", "DejaVu Sans"};
  return {};
}

}  // namespace

QString ResolveFontFamily(const QString& requested) {
  static QHash<QString, QString> cache;
  const QString key = requested.toLower();
  if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
  QString found;
  const QStringList families = QFontDatabase::families();
  auto installed = [&](const QString& f) { return families.contains(f, Qt::CaseInsensitive); };
  if (installed(requested)) {
    found = requested;
  } else {
    for (const QString& s : Substitutes(key))
      if (installed(s)) {
        found = s;
        break;
      }
  }
  cache.insert(key, found);
  return found;
}

QFont UiFont(int pixelHeight, bool bold) {
  QFont f;
  const QString family = ResolveFontFamily("Tahoma");
  if (!family.isEmpty()) f.setFamily(family);
  f.setPixelSize(pixelHeight);
  f.setBold(bold);
  return f;
}
