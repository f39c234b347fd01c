// Everything the game core asks of the outside world, in the core's own
// terms. The Qt layer implements it for the real window; the test layer
// records calls and runs a virtual clock. The core includes nothing else.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

enum class ImageList { HexImages, UnitImages, MyIcons, AniFlames };

// Pixel rectangle; right and bottom are exclusive.
struct TRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

struct TPoint {
  int x = 0, y = 0;
};

enum class MouseButton { Left, Right, Middle };
// The answer a yes/no question gives when the player presses Return.
enum class YesNoDefault { Yes, No };

class Platform {
 public:
  virtual ~Platform() = default;

  // ---- Map surface ----------------------------------------------------------
  virtual void SizeSurface(int width, int height) = 0;
  virtual int SurfaceWidth() const = 0;
  virtual int SurfaceHeight() const = 0;
  // Draws picture `index` of `list` with its top-left corner at (x, y), alpha-blended.
  virtual void DrawImage(ImageList list, int index, int x, int y) = 0;
  virtual void FillRect(const TRect& r, std::uint32_t bgr) = 0;
  virtual void FrameRect(const TRect& r, std::uint32_t bgr) = 0;
  // The surface's font: a name, a size in points, a colour and a weight. It
  // stays set until changed, like a canvas font.
  virtual void SetFont(std::string_view name, int size, std::uint32_t bgr, bool bold) = 0;
  virtual void SetFontSize(int size) = 0;
  virtual void SetFontColor(std::uint32_t bgr) = 0;
  virtual void SetFontBold(bool bold) = 0;
  // Writes text with its top-left corner at (x, y) in the current font, over
  // an opaque background of colour `bgr`, or a transparent one.
  virtual void TextOut(int x, int y, std::string_view text, std::optional<std::uint32_t> bgr) = 0;
  virtual TPoint TextExtent(std::string_view text) = 0;
  // Writes `text` twice in `shadow` colour onto a black plate of its extent
  // plus one, then blends the plate at (x, y) with constant opacity 0..255.
  virtual void BlendShadowPlate(int x, int y, std::string_view text, std::uint32_t shadow,
                                int opacity) = 0;
  // Shows the surface's current content before returning.
  virtual void UpdateDisplay() = 0;

  // ---- Controls by their designer names (ControlNames.h lists them) ----------
  virtual void SetText(std::string_view control, std::string_view text) = 0;
  virtual std::string GetText(std::string_view control) = 0;
  virtual void SetVisible(std::string_view control, bool visible) = 0;
  virtual void SetEnabled(std::string_view control, bool enabled) = 0;
  virtual void BringToFront(std::string_view control) = 0;
  virtual bool IsChecked(std::string_view control) = 0;
  virtual int TrackBarPosition(std::string_view control) = 0;
  virtual void SetButtonIcon(std::string_view control, int icon) = 0;  // MyIcons index, -1 none
  virtual void ShowWindow(std::string_view window) = 0;

  // ---- Scrolling view --------------------------------------------------------
  // Positions and sizes in map-surface pixels: the window may show the map
  // smaller (zoomed out), the game never sees it.
  virtual int ScrollH() = 0;
  virtual int ScrollV() = 0;
  virtual void SetScrollH(int pos) = 0;  // clamped to the valid range
  virtual void SetScrollV(int pos) = 0;
  virtual TPoint ViewSize() = 0;  // the scroll box's outer size
  // The part of the map the view shows, scroll bars and margin left out.
  virtual TRect ShownMap() {
    const int h = ScrollH(), v = ScrollV();
    const TPoint size = ViewSize();
    return {h, v, h + size.x, v + size.y};
  }
  virtual void ScrollLine(bool up) = 0;
  virtual TPoint PointerInView() = 0;      // pointer position in view coordinates
  virtual bool PointerOnScrollBars() = 0;  // over the view's scroll bars or their corner
  virtual TPoint PointerOnMap() = 0;       // pointer position in map-surface pixels
  virtual void SetCursor(int cursor) = 0;  // 0 default, crMyCursor the map cursor

  // ---- Time and events -------------------------------------------------------
  virtual void Sleep(int ms) = 0;    // blocks; handles no events
  virtual void ProcessEvents() = 0;  // lets pending window events run

  // ---- Dialogs, sound, program ---------------------------------------------
  // The default answer is the one Return gives: No where Yes would lose something.
  virtual bool AskYesNo(std::string_view title, std::string_view question,
                        YesNoDefault byDefault) = 0;
  virtual std::string OpenFileDialog(const std::string& folder, std::string_view filter,
                                     std::string_view ext) = 0;
  virtual std::string SaveFileDialog(const std::string& folder, std::string_view filter,
                                     std::string_view ext) = 0;
  virtual void PlaySound(std::string_view name) = 0;  // asynchronous; cuts off the last one
  virtual void Quit() = 0;
  // The diagnostic sink behind MMES: shows nothing to the player.
  virtual void Log(std::string_view text) = 0;
};

// A platform that does nothing: the default until a real one is installed, and
// what benchmarks use to time computation alone.
class NullPlatform : public Platform {
 public:
  void SizeSurface(int w, int h) override { w_ = w, h_ = h; }
  int SurfaceWidth() const override { return w_; }
  int SurfaceHeight() const override { return h_; }
  void DrawImage(ImageList, int, int, int) override {}
  void FillRect(const TRect&, std::uint32_t) override {}
  void FrameRect(const TRect&, std::uint32_t) override {}
  void SetFont(std::string_view, int, std::uint32_t, bool) override {}
  void SetFontSize(int) override {}
  void SetFontColor(std::uint32_t) override {}
  void SetFontBold(bool) override {}
  void TextOut(int, int, std::string_view, std::optional<std::uint32_t>) override {}
  TPoint TextExtent(std::string_view text) override {
    return {static_cast<int>(text.size()) * 7, 16};
  }
  void BlendShadowPlate(int, int, std::string_view, std::uint32_t, int) override {}
  void UpdateDisplay() override {}
  void SetText(std::string_view, std::string_view) override {}
  std::string GetText(std::string_view) override { return {}; }
  void SetVisible(std::string_view, bool) override {}
  void SetEnabled(std::string_view, bool) override {}
  void BringToFront(std::string_view) override {}
  bool IsChecked(std::string_view) override { return false; }
  int TrackBarPosition(std::string_view) override { return 100; }
  void SetButtonIcon(std::string_view, int) override {}
  void ShowWindow(std::string_view) override {}
  int ScrollH() override { return 0; }
  int ScrollV() override { return 0; }
  void SetScrollH(int) override {}
  void SetScrollV(int) override {}
  TPoint ViewSize() override { return {873, 561}; }
  void ScrollLine(bool) override {}
  TPoint PointerInView() override { return {-1, -1}; }
  bool PointerOnScrollBars() override { return false; }
  TPoint PointerOnMap() override { return {-1, -1}; }
  void SetCursor(int) override {}
  void Sleep(int) override {}
  void ProcessEvents() override {}
  bool AskYesNo(std::string_view, std::string_view, YesNoDefault) override { return false; }
  std::string OpenFileDialog(const std::string&, std::string_view, std::string_view) override {
    return {};
  }
  std::string SaveFileDialog(const std::string&, std::string_view, std::string_view) override {
    return {};
  }
  void PlaySound(std::string_view) override {}
  void Quit() override {}
  void Log(std::string_view) override {}

 private:
  int w_ = 0, h_ = 0;
};

// How many event pumps are running, one inside the other: above 0 while an
// order that lets window events run is in the middle of one. The platforms'
// ProcessEvents keep it with a PumpScope.
extern int EventPumpDepth;
struct PumpScope {
  PumpScope() { ++EventPumpDepth; }
  ~PumpScope() { --EventPumpDepth; }
  PumpScope(const PumpScope&) = delete;
  PumpScope& operator=(const PumpScope&) = delete;
};

// The platform the core talks to; never null.
Platform& Plat();
// Installs a platform (nullptr restores the null one). The caller keeps ownership.
void SetPlatform(Platform* p);
