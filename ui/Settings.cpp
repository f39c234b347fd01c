// Remembered settings, read value by value: a settings file that is damaged,
// hand-edited or from another version only costs the values it spoils.
#include "Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSlider>
#include <QStandardPaths>
#include <algorithm>
#include <iterator>
#include <optional>

#include "Difficulty.h"
#include "Guard.h"
#include "Options.h"
#include "TForm1.h"
#include "TForm3.h"

namespace Settings {

namespace {

const char* const kSpeedKey = "options/displaySpeed";
const char* const kSoundKey = "options/sound";
const char* const kHexNumbersKey = "options/hexNumbers";
const char* const kHexOutlinesKey = "options/hexOutlines";
const char* const kWatchKey = "options/watchUndead";
const char* const kDifficultyKey = "options/newGameDifficulty";
const char* const kPlaceKey = "window/geometry";
const char* const kMaximizedKey = "window/maximized";
const char* const kZoomKey = "view/zoom";

// The smallest window the game allows, and a generous largest one.
constexpr QSize kSmallest(800, 600);
constexpr QSize kLargest(16384, 16384);

// "true" or "false" as written, else nothing.
std::optional<bool> Switch(QSettings& store, const char* key) {
  const QString v = store.value(key).toString();
  if (v == "true") return true;
  if (v == "false") return false;
  return std::nullopt;
}

std::optional<int> Speed(QSettings& store) {
  bool ok = false;
  const int v = store.value(kSpeedKey).toString().toInt(&ok);
  if (!ok || v < kMinSpeed || v > kMaxSpeed) return std::nullopt;
  return v;
}

// One of the zooms the window offers.
std::optional<int> Zoom(QSettings& store) {
  bool ok = false;
  const int v = store.value(kZoomKey).toString().toInt(&ok);
  const auto& zooms = QtPlatform::kZooms;
  if (!ok || std::find(zooms.begin(), zooms.end(), v) == zooms.end()) return std::nullopt;
  return v;
}

// The watch modes as the file spells them, in the order of Watch.
const char* const kWatchNames[] = {"everyStep", "attacksOnly", "none"};

std::optional<Watch> WatchMode(QSettings& store) {
  const QString v = store.value(kWatchKey).toString();
  for (int i = 0; i < static_cast<int>(std::size(kWatchNames)); ++i)
    if (v == kWatchNames[i]) return static_cast<Watch>(i);
  return std::nullopt;
}

// Written as the difficulty's name, which the command line takes too.
std::optional<Difficulty> NewGameLevel(QSettings& store) {
  const QString v = store.value(kDifficultyKey).toString();
  if (v.isEmpty()) return std::nullopt;
  return ParseDifficulty(v.toStdString());
}

// Writes what the main window's place is now: the normal place also while it
// is maximised, so that un-maximising next time goes back there.
class PlaceWriter : public QObject {
 public:
  PlaceWriter(TForm1& form, QSettings& store) : QObject(&form), form_(form), store_(store) {
    form.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type t = event->type();
    if (watched == &form_ && form_.isVisible() &&
        (t == QEvent::Move || t == QEvent::Resize || t == QEvent::WindowStateChange)) {
      const bool maximized = form_.isMaximized();
      const QRect place = form_.normalGeometry();
      if (maximized != store_.value(kMaximizedKey).toBool() ||
          place != store_.value(kPlaceKey).toRect()) {
        store_.setValue(kMaximizedKey, maximized);
        if (place.isValid()) store_.setValue(kPlaceKey, place);
        store_.sync();
      }
    }
    return false;
  }

 private:
  TForm1& form_;
  QSettings& store_;
};

void Write(QSettings& store, const char* key, const QVariant& value) {
  store.setValue(key, value);
  store.sync();
}

}  // namespace

QString DataRoot(const QString& given) {
  if (!given.isEmpty()) return QDir(given).absolutePath();
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QSettings& Store() {
  static QSettings store(QSettings::IniFormat, QSettings::UserScope, "Oryn", "Oryn");
  return store;
}

void RestoreChoices(QSettings& store) {
  if (const auto w = WatchMode(store)) WatchUndead = *w;
  if (const auto d = NewGameLevel(store)) NewGameDifficulty = *d;
}

void RestoreOptions(TForm1& form, QSettings& store) {
  TForm3& d = *form.Form3;
  if (const auto v = Speed(store)) d.TBDisplaySpeed->setValue(*v);
  if (const auto on = Switch(store, kSoundKey)) d.CBSound->setChecked(*on);
  if (const auto on = Switch(store, kHexNumbersKey); on && *on) {
    d.CBHexNums->setChecked(true);
    Guarded([] { Options::CBHexNumsClick(true); });
  }
  if (const auto on = Switch(store, kHexOutlinesKey); on && *on) {
    d.CBHexLines->setChecked(true);
    Guarded([] { Options::CBHexLinesClick(true); });
  }
  if (const auto z = Zoom(store)) form.Platform().SetZoom(*z);
}

QRect RememberedPlace(QSettings& store) {
  const QVariant v = store.value(kPlaceKey);
  if (v.typeId() != QMetaType::QRect) return {};
  const QRect r = v.toRect();
  if (!r.isValid() || r.width() < kSmallest.width() || r.height() < kSmallest.height() ||
      r.width() > kLargest.width() || r.height() > kLargest.height())
    return {};
  // Its title bar must be on a screen, or the player could not grab it.
  const QRect title(r.topLeft(), QSize(r.width(), 32));
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen->availableGeometry().intersected(title).width() >= 100) return r;
  return {};
}

bool RememberedMaximized(QSettings& store) {
  const QString v = store.value(kMaximizedKey).toString();
  return v != "false";
}

void ShowWindow(TForm1& form, QSettings& store) {
  // Maximised the way the start does it, which also copes without a window
  // manager; only a window left unmaximised goes back to its place.
  const QRect place = RememberedPlace(store);
  if (place.isEmpty() || RememberedMaximized(store)) {
    form.ShowAtStart();
    return;
  }
  form.setGeometry(place);
  form.setWindowState(form.windowState() & ~Qt::WindowMaximized);
  form.show();
}

void KeepWritten(TForm1& form, QSettings& store) {
  TForm3& d = *form.Form3;
  QObject::connect(d.TBDisplaySpeed, &QSlider::valueChanged, &form,
                   [&store](int v) { Write(store, kSpeedKey, v); });
  const struct {
    QCheckBox* box;
    const char* key;
  } boxes[] = {
      {d.CBSound, kSoundKey}, {d.CBHexNums, kHexNumbersKey}, {d.CBHexLines, kHexOutlinesKey}};
  for (const auto& b : boxes)
    QObject::connect(b.box, &QCheckBox::toggled, &form,
                     [&store, key = b.key](bool on) { Write(store, key, on); });
  // Only the player's own choice is written: a --difficulty of one run is not.
  QObject::connect(d.CBWatch, &QComboBox::activated, &form, [&store](int i) {
    if (i >= 0 && i < static_cast<int>(std::size(kWatchNames)))
      Write(store, kWatchKey, kWatchNames[i]);
  });
  QObject::connect(d.CBDifficulty, &QComboBox::activated, &form, [&store](int i) {
    if (i >= 0 && i < static_cast<int>(DifficultyPresets().size()))
      Write(store, kDifficultyKey, DifficultyPresets()[i].Name);
  });
  // After the window's own answer to a zoom (the zoom line, the overview).
  QtPlatform& plat = form.Platform();
  plat.onZoomed = [&store, &plat, shown = plat.onZoomed] {
    if (shown) shown();
    Write(store, kZoomKey, plat.ZoomNow());
  };
  new PlaceWriter(form, store);
}

}  // namespace Settings
