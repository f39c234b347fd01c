// Frame animations on the 100 ms tick, scrolling to a hex and edge scrolling.
#include <gtest/gtest.h>

#include "HexMap.h"
#include "MapView.h"
#include "TestPlatform.h"

namespace {

class SpriteAnimation : public OpenMapTest {
 protected:
  int Count(const std::string& prefix) {
    int n = 0;
    for (const auto& d : plat.draws) n += d.rfind(prefix, 0) == 0;
    return n;
  }
  int Running() {
    int n = 0;
    for (const TSprite& s : Sprites) n += s.Active;
    return n;
  }
};

TEST_F(SpriteAnimation, FlamesOnFullAndEdgeTables) {
  ShowFlames(GetMHEX(XYtoHexNum(10, 10)));
  EXPECT_EQ(Running(), 7);
  Sprites = {};
  ShowFlames(GetMHEX(XYtoHexNum(1, 1)));
  EXPECT_EQ(Running(), 3);
  EXPECT_TRUE(IsSpriteStillLooping(0));
  for (int tick = 0; tick < 14; ++tick) UpdateSprites();
  EXPECT_TRUE(IsSpriteStillLooping(0));
  UpdateSprites();  // the 15th frame ends the run and redraws the hexes
  EXPECT_FALSE(IsSpriteStillLooping(0));
  EXPECT_EQ(Count("image Flame "), 3 * 15);
  EXPECT_EQ(Count("image Flame 14 "), 3);
  EXPECT_EQ(plat.presents, 15);
}

TEST_F(SpriteAnimation, BoltStepsOnEvenTicksAndRunsTwice) {
  ShowBolt(3, 2);  // origin (112, 73): frames 15 pixels lower
  std::vector<std::string> frames;
  for (int tick = 1; tick <= 30 && IsSpriteStillLooping(20); ++tick) {
    plat.ClearRecords();
    UpdateSprites();
    for (const auto& d : plat.draws)
      if (d.rfind("image Flame", 0) == 0) frames.push_back(std::to_string(tick) + ":" + d);
  }
  ASSERT_EQ(frames.size(), 12u);
  EXPECT_EQ(frames[0], "2:image Flame 20 @112,88");
  EXPECT_EQ(frames[5], "12:image Flame 25 @112,88");
  EXPECT_EQ(frames[6], "14:image Flame 20 @112,88");  // second run, no redraw between
  EXPECT_EQ(frames[11], "24:image Flame 25 @112,88");
  EXPECT_EQ(GblTick, 24u);
}

TEST_F(SpriteAnimation, TheTwentySecondSpriteIsDropped) {
  for (int i = 0; i < 21; ++i) ShowBolt(5, 5);
  EXPECT_EQ(Running(), 21);
  EXPECT_TRUE(plat.logs.empty());
  ShowBolt(6, 6);
  EXPECT_EQ(Running(), 21);
  EXPECT_EQ(plat.logs, std::vector<std::string>{"Sprites array full!"});
  EXPECT_EQ(Sprites[20].x, 5);
}

TEST_F(SpriteAnimation, TickCounterWrapsBeforeTheTop) {
  GblTick = 4294967292u;
  UpdateSprites();
  EXPECT_EQ(GblTick, 4294967293u);
  UpdateSprites();
  EXPECT_EQ(GblTick, 1u);
}

TEST_F(SpriteAnimation, ScrollToPasses) {
  plat.viewSize = {873, 561};
  plat.maxScrollH = 2149 + 3 - 873;
  plat.maxScrollV = 1354 + 3 - 561;
  plat.scrollH = 400;
  plat.scrollV = 300;
  // (10,7) has origin (504, 438): already inside the margins.
  EXPECT_EQ(ScrollTo(10, 7), 1);
  EXPECT_EQ(plat.scrollH, 400);
  EXPECT_EQ(plat.presents, 1);
  EXPECT_EQ(plat.pumps, 1);

  // (1,1) with the view at its top-left limit: nothing moves, 501 passes.
  plat.scrollH = plat.scrollV = 0;
  EXPECT_EQ(ScrollTo(1, 1), 501);
  EXPECT_EQ(plat.scrollH, 0);

  // Far right: origin x 1680 must end at most W - 200 from the left edge.
  EXPECT_EQ(ScrollTo(31, 7), (1680 - (873 - 200)) / 5 + 1 + 1);
  EXPECT_LE(1680, plat.scrollH + 873 - 200);
  EXPECT_GT(1680, plat.scrollH + 873 - 200 - 5);
}

TEST_F(SpriteAnimation, ScrollToServesEventsOnEveryPass) {
  int calls = 0;
  plat.onProcessEvents = [&] { ++calls; };
  plat.scrollH = plat.scrollV = 0;
  ScrollTo(1, 1);
  EXPECT_EQ(calls, 501);
}

TEST_F(SpriteAnimation, EdgeScrolling) {
  plat.viewSize = {873, 561};
  struct Case {
    int px, py;
    bool onScrollBars;
    int dh, dv;
  } cases[] = {
      {873 - 30, 30, false, 5, -5},
      {30, 561 - 30, false, -5, 5},
      {400, 300, false, 0, 0},
      {0, 0, false, 0, 0},
      {873, 300, false, 0, 0},
      {873 - 60, 561 - 60, false, 0, 0},
      {873 - 59, 59, false, 5, -5},
      {-5, 300, false, 0, 0},
      // Outside the view but within a band's reach on one axis: the Options
      // button above the view's left end, a corner left outside by a resize.
      {30, -20, false, 0, 0},
      {-20, 30, false, 0, 0},
      {900, 540, false, 0, 0},
      {873 - 30, 561 + 10, false, 0, 0},
      // On a scroll bar, which lies inside the bands.
      {873 - 8, 300, true, 0, 0},
      {400, 561 - 8, true, 0, 0},
  };
  for (const Case& c : cases) {
    plat.scrollH = plat.scrollV = 100;
    plat.pointerInView = {c.px, c.py};
    plat.pointerOnScrollBars = c.onScrollBars;
    MyAutoScroll();
    EXPECT_EQ(plat.scrollH - 100, c.dh) << c.px << "," << c.py;
    EXPECT_EQ(plat.scrollV - 100, c.dv) << c.px << "," << c.py;
  }
}

}  // namespace
