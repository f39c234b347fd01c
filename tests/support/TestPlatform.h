// A platform for tests: records what the core shows, plays and draws, runs a
// virtual clock instead of sleeping, and can run a scripted action inside
// the event pump (a press in the middle of a scroll, a tick in a long turn).
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Platform.h"

class TestPlatform : public Platform {
 public:
  // ---- What the core did, for assertions --------------------------------
  std::vector<std::string> draws;    // one line per drawing call, e.g. "image Hex 5 @0,36"
  std::vector<std::string> sounds;   // names passed to PlaySound
  std::vector<std::string> logs;     // MMES texts
  std::vector<int> sleeps;           // every pause, in ms
  std::vector<std::string> textLog;  // every SetText in order, as "control=text"
  std::map<std::string, std::string> texts;
  std::map<std::string, bool> visible;
  std::map<std::string, bool> enabled;
  std::map<std::string, bool> checked{{"CBSound", true}};
  std::map<std::string, int> trackBars{{"TBDisplaySpeed", 100}};
  std::map<std::string, int> icons;
  std::vector<std::string> shownWindows;
  long long clockMs = 0;  // virtual time advanced by Sleep
  int presents = 0;       // UpdateDisplay calls
  int pumps = 0;          // ProcessEvents calls
  int cursor = 0;
  bool quit = false;

  // ---- What the outside world answers ------------------------------------
  std::function<void()> onProcessEvents;                        // runs inside ProcessEvents
  std::deque<bool> yesNoAnswers;                                // default No when empty
  std::vector<std::pair<std::string, YesNoDefault>> questions;  // every question asked
  std::string openFileAnswer, saveFileAnswer;
  int scrollH = 0, scrollV = 0, maxScrollH = 100000, maxScrollV = 100000;
  TPoint viewSize{873, 561};
  TPoint pointerInView{-1, -1};
  bool pointerOnScrollBars = false;
  TPoint pointerOnMap{-1, -1};

  void ClearRecords() {
    draws.clear();
    sounds.clear();
    logs.clear();
    sleeps.clear();
    textLog.clear();
    presents = pumps = 0;
  }

  // Platform --------------------------------------------------------------
  void SizeSurface(int w, int h) override;
  int SurfaceWidth() const override { return w_; }
  int SurfaceHeight() const override { return h_; }
  void DrawImage(ImageList list, int index, int x, int y) override;
  void FillRect(const TRect& r, std::uint32_t bgr) override;
  void FrameRect(const TRect& r, std::uint32_t bgr) override;
  void SetFont(std::string_view name, int size, std::uint32_t bgr, bool bold) override;
  void SetFontSize(int size) override { fontSize_ = size; }
  void SetFontColor(std::uint32_t bgr) override { fontColor_ = bgr; }
  void SetFontBold(bool bold) override { fontBold_ = bold; }
  void TextOut(int x, int y, std::string_view text, std::optional<std::uint32_t> bgr) override;
  TPoint TextExtent(std::string_view text) override;
  void BlendShadowPlate(int x, int y, std::string_view text, std::uint32_t shadow,
                        int opacity) override;
  void UpdateDisplay() override;
  void SetText(std::string_view control, std::string_view text) override;
  std::string GetText(std::string_view control) override;
  void SetVisible(std::string_view control, bool v) override;
  void SetEnabled(std::string_view control, bool e) override;
  void BringToFront(std::string_view control) override;
  bool IsChecked(std::string_view control) override;
  int TrackBarPosition(std::string_view control) override;
  void SetButtonIcon(std::string_view control, int icon) override;
  void ShowWindow(std::string_view w) override;
  int ScrollH() override { return scrollH; }
  int ScrollV() override { return scrollV; }
  void SetScrollH(int pos) override;
  void SetScrollV(int pos) override;
  TPoint ViewSize() override { return viewSize; }
  void ScrollLine(bool up) override { SetScrollV(scrollV + (up ? -19 : 19)); }
  TPoint PointerInView() override { return pointerInView; }
  bool PointerOnScrollBars() override { return pointerOnScrollBars; }
  TPoint PointerOnMap() override { return pointerOnMap; }
  void SetCursor(int c) override { cursor = c; }
  void Sleep(int ms) override;
  void ProcessEvents() override;
  bool AskYesNo(std::string_view, std::string_view question, YesNoDefault byDefault) override;
  std::string OpenFileDialog(const std::string&, std::string_view, std::string_view) override {
    return openFileAnswer;
  }
  std::string SaveFileDialog(const std::string&, std::string_view, std::string_view) override {
    return saveFileAnswer;
  }
  void PlaySound(std::string_view name) override { sounds.emplace_back(name); }
  void Quit() override { quit = true; }
  void Log(std::string_view text) override { logs.emplace_back(text); }

  std::string fontName() const { return fontName_; }

 private:
  // A name or picture the windows and image lists do not have fails the
  // running test (the call is still recorded).
  void CheckControl(std::string_view control) const;
  void CheckPicture(ImageList list, int index) const;

  int w_ = 0, h_ = 0;
  std::string fontName_ = "(default)";
  int fontSize_ = 8;
  std::uint32_t fontColor_ = 0;
  bool fontBold_ = false;
};

// Installs a fresh TestPlatform, a reset game state and a fixed seed for each
// test; afterwards checks the invariants of the state the test left, then
// removes it all. Every core test derives from it.
#include <gtest/gtest.h>

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A map of the given size, all Clear, with empty rosters.
  void ClearMapOf(int xmax, int ymax);
  // Said by a test that breaks the state on purpose: its tear-down does not
  // check the invariants.
  void StateBrokenOnPurpose() { brokenOnPurpose_ = true; }
  TestPlatform plat;

 private:
  bool brokenOnPurpose_ = false;
};

// The common case: a 38 x 18 map of open ground with empty rosters.
class OpenMapTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    ClearMapOf(38, 18);
  }
  // A unit of a type, its slot returned.
  int Add(int x, int y, int type);
  // A building of a type on its own terrain, its slot returned.
  int Build(int x, int y, int type);
  // Destroys a building, leaving its ruin.
  void Ruin(int b);
  // Presses as the window delivers them. The centre of the hex's picture:
  static TPoint PictureCentre(int x, int y);
  // A press there, checked to land on that hex.
  void PressHex(MouseButton b, int x, int y);
  void Left(int x, int y) { PressHex(MouseButton::Left, x, y); }
  void Right(int x, int y) { PressHex(MouseButton::Right, x, y); }
  // A double click: press, double click, press.
  void DoubleClick(int x, int y);
};

// An open map at turn 1 in the moves phase, with no arrivals unless a test
// asks for them: the turn cycle's tests.
class QuietTurnTest : public OpenMapTest {
 protected:
  void SetUp() override;
};
