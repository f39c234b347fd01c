// The one list of control names and the test platform's refusal of a control
// name or picture that the windows and image lists do not have.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "ControlNames.h"
#include "Pictures.h"
#include "TestPlatform.h"

namespace {

using ControlNameList = CoreTest;

// A control is known by its bare name, or as "Window.Control". A bare name is refused when the
// control sits on more than one window. Matching is exact: letter case counts, and an empty part
// on either side of the dot fails.
TEST_F(ControlNameList, BareAndQualifiedNames) {
  const struct {
    const char* name;
    bool known;
  } cases[] = {
      {"Memo1", true},          {"PanProd", true},
      {"BtnSpell4", true},      {"Pro5", true},
      {"Lab3", true},           {"ProdMemo", true},
      {"Form2", true},          {"Form3", true},
      {"CBSound", true},        {"TBDisplaySpeed", true},
      {"GameOverMemo", true},   {"Form3.CBSound", true},
      {"Form1.Memo1", true},    {"Form3.Button4", true},
      {"Form2.Button2", true},  {"Button1", true},  // the main window's End Production Phase
      {"Button2", false},                           // on both dialogs: only with its window
      {"Label1", false},        {"Form2.Button3", false},
      {"Form1.CBSound", false}, {"Memo2", false},
      {"BtnSpell5", false},     {"Pro0", false},
      {"Form4", false},         {"", false},
      {"Form3.", false},        {".Button1", false},
      {"Form3xButton1", false}, {"memo1", false},
  };
  // Streaming the name labels any failing case.
  for (const auto& c : cases) EXPECT_EQ(ControlNames::IsKnown(c.name), c.known) << c.name;
}

using TestPlatformChecks = CoreTest;

// Each misspelt name must raise a nonfatal failure carrying that name, so the test keeps running.
// Getters are checked as well as setters.
TEST_F(TestPlatformChecks, UnknownControlNamesFailTheTest) {
  EXPECT_NONFATAL_FAILURE(plat.SetText("Memo2", "x"), "unknown control name 'Memo2'");
  EXPECT_NONFATAL_FAILURE(plat.GetText("Unitinfo"), "unknown control name 'Unitinfo'");
  EXPECT_NONFATAL_FAILURE(plat.SetVisible("PanSpel", true), "unknown control name 'PanSpel'");
  EXPECT_NONFATAL_FAILURE(plat.SetEnabled("BtnEnd", true), "unknown control name 'BtnEnd'");
  EXPECT_NONFATAL_FAILURE(plat.BringToFront("Panprod"), "unknown control name 'Panprod'");
  EXPECT_NONFATAL_FAILURE(plat.IsChecked("CBSounds"), "unknown control name 'CBSounds'");
  EXPECT_NONFATAL_FAILURE(plat.TrackBarPosition("TBSpeed"), "unknown control name 'TBSpeed'");
  // Pro5 is known but Pro6 is not, so the limit is checked here through the icon setter as well.
  EXPECT_NONFATAL_FAILURE(plat.SetButtonIcon("Pro6", IconPic::Pikemen),
                          "unknown control name 'Pro6'");
  EXPECT_NONFATAL_FAILURE(plat.ShowWindow("Form4"), "unknown control name 'Form4'");
  // Known names pass.
  plat.SetText("Memo1", "x");
  plat.SetVisible("Form3.Button1", true);
  plat.ShowWindow("Form2");
  EXPECT_EQ(plat.texts["Memo1"], "x");
}

// Each list's Count is one past its last picture, and -1 falls below its first. Both must report
// the index and the list's size.
TEST_F(TestPlatformChecks, PicturesOutsideTheirListFailTheTest) {
  const struct {
    ImageList list;
    int index;
    const char* report;
  } bad[] = {
      {ImageList::HexImages, HexPic::Count, "picture 60 of Hex, which holds 60"},
      {ImageList::HexImages, -1, "picture -1 of Hex, which holds 60"},
      {ImageList::UnitImages, UnitPic::Count, "picture 10 of Unit, which holds 10"},
      {ImageList::MyIcons, IconPic::Count, "picture 10 of Icon, which holds 10"},
      {ImageList::AniFlames, FlamePic::Count, "picture 46 of Flame, which holds 46"},
  };
  for (const auto& b : bad)
    EXPECT_NONFATAL_FAILURE(plat.DrawImage(b.list, b.index, 0, 0), b.report);
  EXPECT_NONFATAL_FAILURE(plat.SetButtonIcon("Pro1", IconPic::Count),
                          "picture 10 of Icon, which holds 10");
  // The last picture of each list, and no icon, pass.
  plat.DrawImage(ImageList::HexImages, HexPic::Tower, 0, 0);
  plat.DrawImage(ImageList::UnitImages, UnitPic::Workers, 0, 0);
  plat.DrawImage(ImageList::AniFlames, FlamePic::Count - 1, 0, 0);
  plat.SetButtonIcon("Pro1", IconPic::Pressed);
  // For a button, -1 stands for no icon and is accepted.
  plat.SetButtonIcon("Pro1", -1);
  // The five refused draws are still recorded alongside the three accepted ones. The icon calls
  // add no draw.
  EXPECT_EQ(plat.draws.size(), 5u + 3u);
}

}  // namespace
