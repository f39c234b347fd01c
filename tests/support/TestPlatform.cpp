// The recording test platform and the common core-test fixture.
#include "TestPlatform.h"

#include <algorithm>
#include <cstdio>

#include "ControlNames.h"
#include "Game.h"
#include "HexMap.h"
#include "Main.h"
#include "MiscFunctions.h"
#include "Pictures.h"
#include "UTroops.h"
#include "Undo.h"

namespace {
// Short list names used in the recorded draw lines, such as "image Hex 5 @0,36".
const char* ListName(ImageList l) {
  switch (l) {
    case ImageList::HexImages:
      return "Hex";
    case ImageList::UnitImages:
      return "Unit";
    case ImageList::MyIcons:
      return "Icon";
    case ImageList::AniFlames:
      return "Flame";
  }
  // Reached only for a value outside the four enumerators.
  return "?";
}

// How many pictures each image list holds.
int PictureCount(ImageList l) {
  switch (l) {
    case ImageList::HexImages:
      return HexPic::Count;
    case ImageList::UnitImages:
      return UnitPic::Count;
    case ImageList::MyIcons:
      return IconPic::Count;
    case ImageList::AniFlames:
      return FlamePic::Count;
  }
  // A list outside the enumerators holds no pictures, so CheckPicture fails every index into it.
  return 0;
}

std::string Hex6(std::uint32_t c) {
  char b[8];
  // Masks to the low 24 bits and prints six upper-case hex digits; 0x01FF8000 becomes "FF8000".
  std::snprintf(b, sizeof b, "%06X", c & 0xFFFFFF);
  return b;
}

std::string RectText(const TRect& r) {
  // Left, top, right and bottom joined with commas, for example "0,0,10,20".
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
         "," + std::to_string(r.bottom);
}
}  // namespace

void TestPlatform::CheckControl(std::string_view control) const {
  // An unknown name fails the test, yet the caller still records the call, so one bad name does
  // not hide the rest of the run.
  if (!ControlNames::IsKnown(control)) ADD_FAILURE() << "unknown control name '" << control << "'";
}

void TestPlatform::CheckPicture(ImageList list, int index) const {
  // Valid indices run from 0 to the count minus 1; an index equal to the count fails.
  if (index < 0 || index >= PictureCount(list))
    ADD_FAILURE() << "picture " << index << " of " << ListName(list) << ", which holds "
                  << PictureCount(list);
}

void TestPlatform::SizeSurface(int w, int h) {
  // Only stored for SurfaceWidth and SurfaceHeight; nothing is recorded in draws.
  w_ = w;
  h_ = h;
}

void TestPlatform::DrawImage(ImageList list, int index, int x, int y) {
  CheckPicture(list, index);
  draws.push_back(std::string("image ") + ListName(list) + " " + std::to_string(index) + " @" +
                  std::to_string(x) + "," + std::to_string(y));
}

void TestPlatform::FillRect(const TRect& r, std::uint32_t bgr) {
  draws.push_back("fill " + RectText(r) + " " + Hex6(bgr));
}

void TestPlatform::FrameRect(const TRect& r, std::uint32_t bgr) {
  draws.push_back("frame " + RectText(r) + " " + Hex6(bgr));
}

void TestPlatform::SetFont(std::string_view name, int size, std::uint32_t bgr, bool bold) {
  // The font stays in force for every later TextOut, which records it with each text.
  fontName_ = name;
  fontSize_ = size;
  fontColor_ = bgr;
  fontBold_ = bold;
}

void TestPlatform::TextOut(int x, int y, std::string_view text, std::optional<std::uint32_t> bgr) {
  // Each text line carries the font then in force, and the background colour, or "transparent"
  // when bgr is empty.
  draws.push_back("text '" + std::string(text) + "' @" + std::to_string(x) + "," +
                  std::to_string(y) + " " + fontName_ + " " + std::to_string(fontSize_) +
                  (fontBold_ ? " bold" : "") + " " + Hex6(fontColor_) +
                  (bgr ? " on " + Hex6(*bgr) : " transparent"));
}

TPoint TestPlatform::TextExtent(std::string_view text) {
  // Estimates size without a real font: each character two thirds of the font size wide, a line
  // four thirds high; "Gold" at size 9 gives 4*9*2/3 = 24 by 9*4/3 = 12.
  return {static_cast<int>(text.size()) * fontSize_ * 2 / 3, fontSize_ * 4 / 3};
}

void TestPlatform::BlendShadowPlate(int x, int y, std::string_view text, std::uint32_t shadow,
                                    int opacity) {
  draws.push_back("plate '" + std::string(text) + "' @" + std::to_string(x) + "," +
                  std::to_string(y) + " " + Hex6(shadow) + " " + std::to_string(opacity));
}

void TestPlatform::UpdateDisplay() {
  // Counting presents and marking them in draws lets a test split the recorded calls into frames.
  ++presents;
  draws.emplace_back("present");
}

void TestPlatform::SetText(std::string_view control, std::string_view text) {
  CheckControl(control);
  // texts keeps the latest text of each control, while textLog keeps every change in order.
  texts[std::string(control)] = text;
  textLog.push_back(std::string(control) + "=" + std::string(text));
}

std::string TestPlatform::GetText(std::string_view control) {
  CheckControl(control);
  auto it = texts.find(std::string(control));
  // A control never set reads as empty text.
  return it == texts.end() ? std::string() : it->second;
}

void TestPlatform::SetVisible(std::string_view control, bool v) {
  CheckControl(control);
  visible[std::string(control)] = v;
}

void TestPlatform::SetEnabled(std::string_view control, bool e) {
  CheckControl(control);
  enabled[std::string(control)] = e;
}

// Only the name is checked; the order of controls is not recorded.
void TestPlatform::BringToFront(std::string_view control) { CheckControl(control); }

// -1 takes the icon off.
void TestPlatform::SetButtonIcon(std::string_view control, int icon) {
  CheckControl(control);
  if (icon != -1) CheckPicture(ImageList::MyIcons, icon);
  // The -1 is stored as it is, so a test can see the icon was removed.
  icons[std::string(control)] = icon;
}

void TestPlatform::ShowWindow(std::string_view w) {
  CheckControl(w);
  shownWindows.emplace_back(w);
}

bool TestPlatform::IsChecked(std::string_view control) {
  CheckControl(control);
  auto it = checked.find(std::string(control));
  // A control absent from the map reads as unchecked; CBSound starts checked.
  return it != checked.end() && it->second;
}

int TestPlatform::TrackBarPosition(std::string_view control) {
  CheckControl(control);
  auto it = trackBars.find(std::string(control));
  // A track bar absent from the map reads 0; TBDisplaySpeed starts at 100.
  return it == trackBars.end() ? 0 : it->second;
}

// Clamped like a scroll bar: -5 gives 0, and anything past the maximum gives the maximum.
void TestPlatform::SetScrollH(int pos) { scrollH = std::clamp(pos, 0, maxScrollH); }
void TestPlatform::SetScrollV(int pos) { scrollV = std::clamp(pos, 0, maxScrollV); }

void TestPlatform::Sleep(int ms) {
  sleeps.push_back(ms);
  // Sleep only advances the virtual clock, so animations and pauses run without waiting.
  clockMs += ms;
}

void TestPlatform::ProcessEvents() {
  // The PumpScope lives until the call returns, so it spans the scripted action run below.
  const PumpScope pump;
  ++pumps;
  if (onProcessEvents) onProcessEvents();
}

bool TestPlatform::AskYesNo(std::string_view, std::string_view question, YesNoDefault byDefault) {
  // Each question is recorded, even when no answer is scripted.
  questions.emplace_back(question, byDefault);
  // With no scripted answer the reply is No, whatever byDefault says.
  if (yesNoAnswers.empty()) return false;
  bool a = yesNoAnswers.front();
  yesNoAnswers.pop_front();
  return a;
}

void CoreTest::SetUp() {
  ResetGameState();
  ScriptedRolls.clear();
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // Names the scripted rolls after the running test, or leaves the name empty outside a test.
  ScriptedRolls.SetName(test ? std::string(test->test_suite_name()) + "." + test->name() : "");
  RollLog = nullptr;
  // A fixed seed gives every test the same random sequence.
  SeedRandom(12345);
  RenderUnits = true;
  SetPlatform(&plat);
  ForgetMoves();  // the last test's moves are not this one's
}

void CoreTest::TearDown() {
  // The invariants are checked first, while the state is still the one the test left.
  if (!brokenOnPurpose_) {
    const std::string broken = CheckInvariants();
    if (!broken.empty()) ADD_FAILURE() << "the test left a broken state: " << broken;
  }
  SetPlatform(nullptr);
  ScriptedRolls.clear();
  RollLog = nullptr;
  ResetGameState();
}

void CoreTest::ClearMapOf(int xmax, int ymax) {
  XMAX = xmax;
  YMAX = ymax;
  AllocGrid(MAP, xmax, ymax);
  AllocGrid(UMAP, xmax, ymax);
  // Grid indices run from 1 to xmax and 1 to ymax; every hex gets terrain 1.
  for (int x = 1; x <= xmax; ++x)
    for (int y = 1; y <= ymax; ++y) MAP[x][y] = 1;
  TroopsInit();
  Buildings.Clear();
  // The building roster is left with MaxBuilding + 1 empty slots.
  Buildings.SetLength(MaxBuilding + 1);
}

int OpenMapTest::Add(int x, int y, int type) { return AddTroop(x, y, type, "U").ID; }

TPoint OpenMapTest::PictureCentre(int x, int y) {
  const TPoint o = HexOrigin(x, y);
  // Offsets the hex origin by 36 on each axis to land inside the picture rather than on its edge.
  return {o.x + 36, o.y + 36};
}

void OpenMapTest::PressHex(MouseButton b, int x, int y) {
  const TPoint p = PictureCentre(x, y);
  const THexNum h = MouseHex(p.x, p.y);
  // On a press that would land on another hex, the assertion returns from PressHex before the
  // handler runs, so the press is never delivered.
  ASSERT_TRUE(h.x == x && h.y == y) << x << ":" << y;
  MapImageMouseDown(b, p.x, p.y);
}

void OpenMapTest::DoubleClick(int x, int y) {
  // Set before the presses so the pointer is already in place when MapImageDblClick runs.
  plat.pointerOnMap = PictureCentre(x, y);
  Left(x, y);
  MapImageDblClick();
  Left(x, y);
}

void QuietTurnTest::SetUp() {
  OpenMapTest::SetUp();
  TurnNumber = 1;
  Phase = MOVE;
  // No skeletons or zombies arrive per turn unless a test sets them.
  MyScenario.SkelsPTurn = 0;
  MyScenario.ZombsPTurn = 0;
}

int OpenMapTest::Build(int x, int y, int type) {
  // The hex takes the building type's own terrain before the building is added.
  MAP[x][y] = TerrainOfBuildingType(type);
  return AddBuilding(x, y, type, "B").ID;
}

void OpenMapTest::Ruin(int b) {
  // Marked inactive with 0 Hp, while the slot stays in the roster as a ruin.
  Buildings[b].Active = false;
  Buildings[b].Hp = 0;
}
