// The Qt implementation of everything the game core asks of the outside
// world: the map surface as a QImage, the windows' controls by designer
// name, the scrolling view, pauses, dialogs and sound.
#pragma once

#include <QCursor>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>
#include <optional>

#include "Platform.h"
#include "SoundPlayer.h"

class MapWidget;
class QScrollArea;
class QWidget;

// Shows (or hides again) the developer log: the texts of MMES and the
// platform's warnings about unknown control names, on standard error as
// "oryn.core" debug messages. Off by default; ORYN_DEBUG=1 turns it on.
void ShowDeveloperLog(bool on);

class QtPlatform : public Platform {
 public:
  QtPlatform();
  ~QtPlatform() override;

  // ---- Wiring, done by the windows ----
  void SetView(QScrollArea* view, MapWidget* map);
  // Registers a control under its designer name, which ControlNames.h must
  // list (an unlisted one is reported in the developer log).
  void RegisterControl(const QString& name, QWidget* w);
  QWidget* Control(std::string_view name) const;
  QStringList RegisteredControls() const { return controls_.keys(); }
  void RegisterCursor(int number, const QCursor& cursor);
  void SetDialogParent(QWidget* w) { dialogParent_ = w; }
  // The window the questions and file dialogs belong to: the game-over dialog
  // when it shows, else the options dialog when it is open, else the main window.
  QWidget* ModalParent() const;
  // Called after the surface changed size, so the window can fit the view.
  std::function<void()> onSurfaceResized;
  // Called after the map is shown at another zoom.
  std::function<void()> onZoomed;
  // Called at every present that shows a change (the overview follows it).
  std::function<void()> onPresented;
  // Called when an order starts letting window events run (the outermost pump).
  std::function<void()> onPumpStart;
  // Silences the sound playing now.
  void StopSound();
  // The sound asked for last and not stopped since; empty when none.
  const QString& PlayingSound() const { return sound_.Playing(); }
  // Lets a test answer the yes/no question; unset asks the player.
  std::function<bool(const QString&, const QString&)> askHook;

  const QImage& Surface() const { return surface_; }
  // The part of the surface drawn since the last present.
  QRect DirtyRect() const { return dirty_; }
  int LoadedPictures(ImageList list) const;
  // A single picture packed like the strips (the cursor, the window icon);
  // null when it is missing or damaged.
  static QImage PackedPicture(const char* file, int side) {
    const QVector<QImage> pictures = LoadPictureList(file, side);
    return pictures.size() == 1 ? pictures[0] : QImage();
  }

  // Picture `index` of a list; null when there is none.
  QImage Picture(ImageList list, int index) const {
    const auto& pics = List(list);
    return index >= 0 && index < pics.size() ? pics[index] : QImage();
  }
  // Picture `index` of MyIcons as a button face; null when there is none.
  QPixmap IconPixmap(int index) const {
    return index >= 0 && index < icons_.size() ? icons_[index] : QPixmap();
  }
  // Starts the sound player; the window calls it a moment after its first
  // frame, and the first sound played calls it if nothing has yet.
  void StartSoundPlayer() { sound_.Start(); }
  // Stops the sound playing and plays no more (the window is closing).
  void Silence() {
    silenced_ = true;
    sound_.Stop();
  }
  bool Silenced() const { return silenced_; }

  // ---- Map surface ----
  void SizeSurface(int width, int height) override;
  int SurfaceWidth() const override { return surface_.width(); }
  int SurfaceHeight() const override { return surface_.height(); }
  void DrawImage(ImageList list, int index, int x, int y) override;
  void FillRect(const TRect& r, std::uint32_t bgr) override;
  void FrameRect(const TRect& r, std::uint32_t bgr) override;
  void SetFont(std::string_view name, int size, std::uint32_t bgr, bool bold) override;
  void SetFontSize(int size) override;
  void SetFontColor(std::uint32_t bgr) override;
  void SetFontBold(bool bold) override;
  void TextOut(int x, int y, std::string_view text, std::optional<std::uint32_t> bgr) override;
  TPoint TextExtent(std::string_view text) override;
  void BlendShadowPlate(int x, int y, std::string_view text, std::uint32_t shadow,
                        int opacity) override;
  void UpdateDisplay() override;

  // ---- Controls ----
  void SetText(std::string_view control, std::string_view text) override;
  std::string GetText(std::string_view control) override;
  void SetVisible(std::string_view control, bool visible) override;
  void SetEnabled(std::string_view control, bool enabled) override;
  void BringToFront(std::string_view control) override;
  bool IsChecked(std::string_view control) override;
  int TrackBarPosition(std::string_view control) override;
  void SetButtonIcon(std::string_view control, int icon) override;
  void ShowWindow(std::string_view window) override;

  // ---- Zoom ----
  // The map shows at one of these percents of its size; the game draws,
  // scrolls and hit-tests in map pixels at every one.
  static constexpr std::array<int, 3> kZooms = {100, 75, 50};
  int ZoomNow() const;
  // One step further out (1) or in (-1) along kZooms; false at either end.
  bool StepZoom(int outward, std::optional<QPoint> pointer = std::nullopt);
  // Shows the map at `percent`, keeping the map under the pointer (a point
  // of the view's viewport) where it is, or else the view's middle.
  void SetZoom(int percent, std::optional<QPoint> pointer = std::nullopt);

  // ---- Scrolling view ----
  // In map pixels, whatever the zoom.
  int ScrollH() override;
  int ScrollV() override;
  void SetScrollH(int pos) override;
  void SetScrollV(int pos) override;
  TPoint ViewSize() override;
  TRect ShownMap() override;
  void ScrollLine(bool up) override;
  TPoint PointerInView() override;
  bool PointerOnScrollBars() override;
  TPoint PointerOnMap() override;
  void SetCursor(int cursor) override;

  // ---- Time, dialogs, sound, program ----
  void Sleep(int ms) override;
  void ProcessEvents() override;
  bool AskYesNo(std::string_view title, std::string_view question, YesNoDefault byDefault) override;
  std::string OpenFileDialog(const std::string& folder, std::string_view filter,
                             std::string_view ext) override;
  // The file dialog's name filters for the game's "Description|patterns" list.
  static QStringList NameFilters(std::string_view filter);
  std::string SaveFileDialog(const std::string& folder, std::string_view filter,
                             std::string_view ext) override;
  void PlaySound(std::string_view name) override;
  void Quit() override;
  void Log(std::string_view text) override;

  static QColor ToQColor(std::uint32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
  }

 private:
  // The pictures of a packed strip; empty when it is missing or damaged.
  static QVector<QImage> LoadPictureList(const char* file, int side);
  const QVector<QImage>& List(ImageList list) const { return lists_[static_cast<int>(list)]; }
  void ApplyFont();
  void Damage(const QRect& r);
  std::string FileDialog(bool save, const std::string& folder, std::string_view filter,
                         std::string_view ext);

  QImage surface_;
  QPainter painter_;  // stays active on surface_ while it exists
  QRect dirty_;
  std::array<QVector<QImage>, 4> lists_;
  QVector<QPixmap> icons_;  // MyIcons as button faces

  QString fontFamily_;
  int fontSize_ = 8;
  bool fontBold_ = false;
  QColor fontColor_ = Qt::black;
  QFont font_;

  QPointer<QScrollArea> view_;
  QPointer<MapWidget> map_;
  QPointer<QWidget> dialogParent_;
  QHash<QString, QPointer<QWidget>> controls_;
  QHash<int, QCursor> cursors_;
  SoundPlayer sound_;
  bool silenced_ = false;
};
