// The Qt platform: one persistent QPainter on the map surface (a begin/end per
// call would cost more than most of the draws themselves), image lists cut
// once from their packed strips, a dirty rectangle so that presenting
// repaints only what changed and can be seen, and the sound player.
#include "QtPlatform.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QResource>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "ControlNames.h"
#include "MapWidget.h"
#include "QtFonts.h"

Q_LOGGING_CATEGORY(lcCore, "oryn.core", QtWarningMsg)

void ShowDeveloperLog(bool on) {
  QLoggingCategory::setFilterRules(on ? "oryn.core.debug=true" : "");
}

namespace {

QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// 96 dots per inch, so that point sizes give the same pixels on every screen.
constexpr int kDotsPerMeter = 3780;

// The picture strips, packed at build time by tools/picpack, and their tile side.
struct ListSource {
  const char* file;
  int tile;
};
constexpr ListSource kLists[4] = {{":/pictures/HexImages.pix", 72},
                                  {":/pictures/UnitImages.pix", 72},
                                  {":/pictures/MyIcons.pix", 60},
                                  {":/pictures/AniFlames.pix", 72}};
constexpr char kPixMagic[8] = {'O', 'R', 'Y', 'N', 'P', 'I', 'X', '1'};

QRect ToQRect(const TRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

}  // namespace

// The pictures are copied from their packed form, no decoding. The sound
// player starts after the first frame (StartSoundPlayer), or at the first sound.
QtPlatform::QtPlatform() {
  for (int l = 0; l < int(lists_.size()); ++l)
    lists_[l] = LoadPictureList(kLists[l].file, kLists[l].tile);
  for (const QImage& img : List(ImageList::MyIcons)) icons_.push_back(QPixmap::fromImage(img));
  ApplyFont();  // the default face, 8 points, until the game names one
}

QtPlatform::~QtPlatform() {
  if (painter_.isActive()) painter_.end();
}

// The packed tiles lie one under the other. A damaged or missing strip gives
// an empty list (and a warning), as a missing picture draws nothing.
QVector<QImage> QtPlatform::LoadPictureList(const char* file, int side) {
  QVector<QImage> list;
  const QResource res(file);
  const QByteArray packed = res.uncompressedData();
  constexpr qsizetype kHeader = sizeof kPixMagic + 2 * sizeof(std::uint32_t);
  std::uint32_t head[2] = {0, 0};
  if (packed.size() >= kHeader)
    std::memcpy(head, packed.constData() + sizeof kPixMagic, sizeof head);
  const qsizetype tileBytes = qsizetype(side) * side * 4;
  if (packed.size() < kHeader || std::memcmp(packed.constData(), kPixMagic, sizeof kPixMagic) ||
      head[0] != std::uint32_t(side) || packed.size() != kHeader + tileBytes * head[1]) {
    qCWarning(lcCore) << "missing or damaged picture strip" << file;
    return list;
  }
  for (std::uint32_t i = 0; i < head[1]; ++i) {
    QImage tile(side, side, QImage::Format_ARGB32_Premultiplied);  // rows of side * 4 bytes
    std::memcpy(tile.bits(), packed.constData() + kHeader + tileBytes * i, size_t(tileBytes));
    list.push_back(tile);
  }
  return list;
}

int QtPlatform::LoadedPictures(ImageList list) const { return static_cast<int>(List(list).size()); }

void QtPlatform::SetView(QScrollArea* view, MapWidget* map) {
  view_ = view;
  map_ = map;
  if (map_) map_->SetSurface(&surface_);
}

void QtPlatform::RegisterControl(const QString& name, QWidget* w) {
  if (!ControlNames::IsKnown(name.toStdString()))
    qCDebug(lcCore).noquote() << "registering control" << name << "that ControlNames.h lacks";
  if (const auto it = controls_.constFind(name); it != controls_.constEnd() && *it && *it != w)
    qCDebug(lcCore).noquote() << "control name" << name << "registered for a second control";
  controls_.insert(name, w);
}

QWidget* QtPlatform::Control(std::string_view name) const {
  const auto it = controls_.constFind(Q(name));
  if (it == controls_.constEnd() || !*it) {
    if (!ControlNames::IsKnown(name))
      qCDebug(lcCore).noquote() << "unknown control name" << Q(name);
    else
      qCDebug(lcCore).noquote() << "no window has made control" << Q(name) << "yet";
    return nullptr;
  }
  return *it;
}

void QtPlatform::RegisterCursor(int number, const QCursor& cursor) {
  cursors_.insert(number, cursor);
}

// ---- Map surface -------------------------------------------------------------

// A new surface is black, at 96 dots per inch.
void QtPlatform::SizeSurface(int width, int height) {
  if (painter_.isActive()) painter_.end();
  surface_ = QImage();
  if (width > 0 && height > 0) {
    surface_ = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    surface_.setDotsPerMeterX(kDotsPerMeter);
    surface_.setDotsPerMeterY(kDotsPerMeter);
    surface_.fill(Qt::black);
    painter_.begin(&surface_);
    painter_.setFont(font_);
  }
  dirty_ = surface_.rect();
  if (map_) map_->SetSurface(&surface_);
  if (onSurfaceResized) onSurfaceResized();
}

void QtPlatform::Damage(const QRect& r) { dirty_ |= r & surface_.rect(); }

void QtPlatform::DrawImage(ImageList list, int index, int x, int y) {
  const auto& pics = List(list);
  if (!painter_.isActive() || index < 0 || index >= pics.size()) return;
  painter_.drawImage(QPoint(x, y), pics[index]);
  Damage(QRect(QPoint(x, y), pics[index].size()));
}

void QtPlatform::FillRect(const TRect& r, std::uint32_t bgr) {
  const QRect q = ToQRect(r);
  if (!painter_.isActive() || q.isEmpty()) return;
  painter_.fillRect(q, ToQColor(bgr));
  Damage(q);
}

// A one-pixel border just inside the rectangle, drawn as four fills so that
// no pen geometry can put it a pixel off.
void QtPlatform::FrameRect(const TRect& r, std::uint32_t bgr) {
  const QRect q = ToQRect(r);
  if (!painter_.isActive() || q.isEmpty()) return;
  const QColor c = ToQColor(bgr);
  painter_.fillRect(QRect(q.left(), q.top(), q.width(), 1), c);
  painter_.fillRect(QRect(q.left(), q.bottom(), q.width(), 1), c);
  painter_.fillRect(QRect(q.left(), q.top(), 1, q.height()), c);
  painter_.fillRect(QRect(q.right(), q.top(), 1, q.height()), c);
  Damage(q);
}

void QtPlatform::ApplyFont() {
  font_ = QFont();
  if (!fontFamily_.isEmpty()) font_.setFamily(fontFamily_);
  font_.setPointSize(std::max(fontSize_, 1));
  font_.setBold(fontBold_);
  if (painter_.isActive()) painter_.setFont(font_);
}

void QtPlatform::SetFont(std::string_view name, int size, std::uint32_t bgr, bool bold) {
  fontFamily_ = ResolveFontFamily(Q(name));
  fontSize_ = size;
  fontBold_ = bold;
  fontColor_ = ToQColor(bgr);
  ApplyFont();
}

void QtPlatform::SetFontSize(int size) {
  fontSize_ = size;
  ApplyFont();
}

void QtPlatform::SetFontColor(std::uint32_t bgr) { fontColor_ = ToQColor(bgr); }

void QtPlatform::SetFontBold(bool bold) {
  fontBold_ = bold;
  ApplyFont();
}

void QtPlatform::TextOut(int x, int y, std::string_view text, std::optional<std::uint32_t> bgr) {
  if (!painter_.isActive()) return;
  const QString s = Q(text);
  const QFontMetrics fm = painter_.fontMetrics();
  const QRect extent(x, y, fm.horizontalAdvance(s), fm.height());
  if (bgr) painter_.fillRect(extent, ToQColor(*bgr));
  painter_.setPen(fontColor_);
  painter_.drawText(x, y + fm.ascent(), s);
  Damage(extent.adjusted(-2, 0, 2, 0));  // glyphs may overhang their advance a little
}

TPoint QtPlatform::TextExtent(std::string_view text) {
  const QString s = Q(text);
  const QFontMetrics fm = painter_.isActive() ? painter_.fontMetrics() : QFontMetrics(font_);
  return {fm.horizontalAdvance(s), fm.height()};
}

void QtPlatform::BlendShadowPlate(int x, int y, std::string_view text, std::uint32_t shadow,
                                  int opacity) {
  if (!painter_.isActive()) return;
  const QString s = Q(text);
  const QFontMetrics fm = painter_.fontMetrics();
  QImage plate(fm.horizontalAdvance(s) + 1, fm.height() + 1, QImage::Format_ARGB32_Premultiplied);
  plate.setDotsPerMeterX(kDotsPerMeter);
  plate.setDotsPerMeterY(kDotsPerMeter);
  plate.fill(Qt::black);  // opaque: the plate darkens the map under the text
  {
    QPainter pp(&plate);
    pp.setFont(font_);
    pp.setPen(ToQColor(shadow));
    pp.drawText(1, 1 + fm.ascent(), s);
    pp.drawText(1, fm.ascent(), s);
  }
  painter_.setOpacity(std::clamp(opacity, 0, 255) / 255.0);
  painter_.drawImage(QPoint(x, y), plate);
  painter_.setOpacity(1.0);
  Damage(QRect(QPoint(x, y), plate.size()));
}

void QtPlatform::UpdateDisplay() {
  if (dirty_.isEmpty()) return;
  QRect r = dirty_;
  dirty_ = QRect();
  if (onPresented) onPresented();
  if (!map_ || !view_ || !map_->isVisible()) return;
  const QWidget* vp = view_->viewport();
  const QRect visible = QRect(map_->mapFrom(vp, QPoint(0, 0)), vp->size()) & map_->rect();
  r = map_->ToWidget(r) & visible;
  if (!r.isEmpty()) map_->repaint(r);
}

// ---- Controls ------------------------------------------------------------------

void QtPlatform::SetText(std::string_view control, std::string_view text) {
  QWidget* w = Control(control);
  if (!w) return;
  QString t = Q(text);
  if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
    pe->setPlainText(t.replace("\r\n", "\n"));
  } else if (auto* te = qobject_cast<QTextEdit*>(w)) {
    te->setPlainText(t.replace("\r\n", "\n"));
  } else if (auto* le = qobject_cast<QLineEdit*>(w)) {
    le->setText(t);
  } else if (auto* l = qobject_cast<QLabel*>(w)) {
    l->setText(t);
  } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    b->setText(t);
  } else {
    w->setWindowTitle(t);
  }
}

std::string QtPlatform::GetText(std::string_view control) {
  QWidget* w = Control(control);
  if (!w) return {};
  QString t;
  if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
    t = pe->toPlainText().replace("\n", "\r\n");
  } else if (auto* te = qobject_cast<QTextEdit*>(w)) {
    t = te->toPlainText().replace("\n", "\r\n");
  } else if (auto* le = qobject_cast<QLineEdit*>(w)) {
    t = le->text();
  } else if (auto* l = qobject_cast<QLabel*>(w)) {
    t = l->text();
  } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    t = b->text();
  } else {
    t = w->windowTitle();
  }
  return t.toStdString();
}

void QtPlatform::SetVisible(std::string_view control, bool visible) {
  if (QWidget* w = Control(control)) {
    w->setVisible(visible);
    if (visible) w->raise();
  }
}

void QtPlatform::SetEnabled(std::string_view control, bool enabled) {
  if (QWidget* w = Control(control)) w->setEnabled(enabled);
}

void QtPlatform::BringToFront(std::string_view control) {
  if (QWidget* w = Control(control)) w->raise();
}

bool QtPlatform::IsChecked(std::string_view control) {
  auto* b = qobject_cast<QAbstractButton*>(Control(control));
  return b && b->isChecked();
}

int QtPlatform::TrackBarPosition(std::string_view control) {
  auto* s = qobject_cast<QAbstractSlider*>(Control(control));
  return s ? s->value() : 0;
}

void QtPlatform::SetButtonIcon(std::string_view control, int icon) {
  auto* b = qobject_cast<QAbstractButton*>(Control(control));
  if (!b) return;
  if (icon >= 0 && icon < icons_.size()) {
    b->setIcon(QIcon(icons_[icon]));
    b->setIconSize(icons_[icon].size());
  } else {
    b->setIcon(QIcon());
  }
}

void QtPlatform::ShowWindow(std::string_view window) {
  QWidget* w = Control(window);
  if (!w) return;
  w->show();
  w->raise();
  if (w->isWindow()) w->activateWindow();
}

// ---- Scrolling view --------------------------------------------------------------

// The scroll bars count the view's pixels, the game the map's: at 100
// percent they are the same.
namespace {

int ToMapPixels(int view, int zoom) { return int(std::lround(view * 100.0 / zoom)); }
int ToViewPixels(int map, int zoom) { return int(std::lround(map * zoom / 100.0)); }

}  // namespace

int QtPlatform::ZoomNow() const { return map_ ? map_->Zoom() : 100; }

int QtPlatform::ScrollH() {
  return view_ ? ToMapPixels(view_->horizontalScrollBar()->value(), ZoomNow()) : 0;
}
int QtPlatform::ScrollV() {
  return view_ ? ToMapPixels(view_->verticalScrollBar()->value(), ZoomNow()) : 0;
}
void QtPlatform::SetScrollH(int pos) {
  if (view_) view_->horizontalScrollBar()->setValue(ToViewPixels(pos, ZoomNow()));  // it clamps
}
void QtPlatform::SetScrollV(int pos) {
  if (view_) view_->verticalScrollBar()->setValue(ToViewPixels(pos, ZoomNow()));
}
TPoint QtPlatform::ViewSize() {
  if (!view_) return {};
  return {ToMapPixels(view_->width(), ZoomNow()), ToMapPixels(view_->height(), ZoomNow())};
}

TRect QtPlatform::ShownMap() {
  if (!view_ || !map_) return Platform::ShownMap();
  const QWidget* vp = view_->viewport();
  const QPoint tl = map_->ToMap(map_->mapFrom(vp, QPoint(0, 0)));
  const QPoint br = map_->ToMap(map_->mapFrom(vp, QPoint(vp->width(), vp->height())));
  return {tl.x(), tl.y(), br.x(), br.y()};
}

bool QtPlatform::StepZoom(int outward, std::optional<QPoint> pointer) {
  const auto at = std::find(kZooms.begin(), kZooms.end(), ZoomNow());
  const int now = at == kZooms.end() ? 0 : int(at - kZooms.begin());
  const int next = std::clamp(now + outward, 0, int(kZooms.size()) - 1);
  if (next == now) return false;
  SetZoom(kZooms[next], pointer);
  return true;
}

// The view may change size with the map (a map shown smaller than the room
// for it takes a smaller view): without a pointer its middle is kept in the
// middle of the view as it is afterwards.
void QtPlatform::SetZoom(int percent, std::optional<QPoint> pointer) {
  if (!map_ || !view_ || percent == map_->Zoom()) return;
  const QWidget* vp = view_->viewport();
  const QPoint from = pointer.value_or(vp->rect().center());
  const QPointF under = QPointF(map_->mapFrom(vp, from)) * 100.0 / map_->Zoom();
  map_->SetZoom(percent);
  if (onSurfaceResized) onSurfaceResized();
  const QPoint to = pointer.value_or(vp->rect().center());
  const QPointF at = under * percent / 100.0 + QPointF(map_->pos());
  view_->horizontalScrollBar()->setValue(qRound(at.x() - to.x()));
  view_->verticalScrollBar()->setValue(qRound(at.y() - to.y()));
  if (onZoomed) onZoomed();
}

void QtPlatform::ScrollLine(bool up) {
  if (view_)
    view_->verticalScrollBar()->triggerAction(up ? QAbstractSlider::SliderSingleStepSub
                                                 : QAbstractSlider::SliderSingleStepAdd);
}

TPoint QtPlatform::PointerInView() {
  if (!view_) return {-1, -1};
  const QPoint p = view_->mapFromGlobal(QCursor::pos());
  return {ToMapPixels(p.x(), ZoomNow()), ToMapPixels(p.y(), ZoomNow())};
}

// The view's frame holds the map's viewport and, beside it, the scroll bars
// and the corner between them: inside the view but off the viewport.
bool QtPlatform::PointerOnScrollBars() {
  if (!view_) return false;
  const QPoint p = view_->mapFromGlobal(QCursor::pos());
  const QRect inner = view_->rect().adjusted(view_->frameWidth(), view_->frameWidth(),
                                             -view_->frameWidth(), -view_->frameWidth());
  return inner.contains(p) && !view_->viewport()->geometry().contains(p);
}

TPoint QtPlatform::PointerOnMap() {
  if (!map_) return {-1, -1};
  const QPoint p = map_->ToMap(map_->mapFromGlobal(QCursor::pos()));
  return {p.x(), p.y()};
}

void QtPlatform::SetCursor(int cursor) {
  if (!map_) return;
  const auto it = cursors_.constFind(cursor);
  if (cursor == 0 || it == cursors_.constEnd())
    map_->unsetCursor();
  else
    map_->setCursor(*it);
}

// ---- Time, dialogs, sound, program --------------------------------------------------

void QtPlatform::Sleep(int ms) {
  if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

void QtPlatform::ProcessEvents() {
  const PumpScope pump;
  if (EventPumpDepth == 1 && onPumpStart) onPumpStart();
  QCoreApplication::processEvents();
}

// The questions and file dialogs belong to the topmost of the game's windows
// that is showing: the game-over dialog stays on top of everything else, so a
// question under it could be neither seen nor answered. From the options
// dialog they belong to it, so that the window system gives it the keyboard
// back when they close (Escape then closes it).
QWidget* QtPlatform::ModalParent() const {
  for (const char* name : {"Form2", "Form3"})
    if (QWidget* w = Control(name); w && w->isVisible()) return w;
  return dialogParent_.data();
}

bool QtPlatform::AskYesNo(std::string_view title, std::string_view question,
                          YesNoDefault byDefault) {
  if (askHook) return askHook(Q(title), Q(question));
  return QMessageBox::question(
             ModalParent(), Q(title), Q(question), QMessageBox::Yes | QMessageBox::No,
             byDefault == YesNoDefault::Yes ? QMessageBox::Yes : QMessageBox::No) ==
         QMessageBox::Yes;
}

// The game writes filters as "Description|*.ext;*.ext2|..." pairs, with
// spaces around the patterns that the window's form "Description (*.ext
// *.ext2)" would show.
QStringList QtPlatform::NameFilters(std::string_view filter) {
  const QStringList parts = Q(filter).split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
    for (QString& p : patterns) p = p.trimmed();
    patterns.removeAll(QString());
    filters << parts[i].trimmed() + " (" + patterns.join(' ') + ")";
  }
  if (filters.isEmpty() && !filter.empty()) filters << Q(filter);
  return filters;
}

std::string QtPlatform::FileDialog(bool save, const std::string& folder, std::string_view filter,
                                   std::string_view ext) {
  const QStringList filters = NameFilters(filter);
  QFileDialog dlg(ModalParent(), save ? "Save Game" : "Load Game", Q(folder));
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  dlg.setOption(QFileDialog::DontConfirmOverwrite);  // the game asks itself
  dlg.setNameFilters(filters);
  dlg.setDefaultSuffix(Q(ext).remove(0, ext.starts_with('.') ? 1 : 0));
  dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
  return dlg.selectedFiles().first().toStdString();
}

std::string QtPlatform::OpenFileDialog(const std::string& folder, std::string_view filter,
                                       std::string_view ext) {
  return FileDialog(false, folder, filter, ext);
}

std::string QtPlatform::SaveFileDialog(const std::string& folder, std::string_view filter,
                                       std::string_view ext) {
  return FileDialog(true, folder, filter, ext);
}

void QtPlatform::PlaySound(std::string_view name) {
  if (!silenced_) sound_.Play(Q(name));
}

void QtPlatform::StopSound() { sound_.Stop(); }

void QtPlatform::Quit() { QCoreApplication::quit(); }

void QtPlatform::Log(std::string_view text) { qCDebug(lcCore).noquote() << Q(text); }
