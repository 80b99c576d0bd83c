// Characters composed of body, under-layer and costume layers, onto a picture and onto the
// display surface. Frames are solid blocks in colours of their own set, direction and frame.
#include <gtest/gtest.h>

#include <string>

#include "gfx/sprites/mainrole.h"
#include "gfx/tests/sprite_world.h"
#include "platform/surface.h"

namespace {

using sprite_test::At;
using sprite_test::Box;
using sprite_test::CountColour;
using sprite_test::FindColour;
using sprite_test::Item;
using sprite_test::PaletteColour;
using sprite_test::PaletteRecord;
using sprite_test::Scene;
using sprite_test::SolidColour;
using sprite_test::SolidSet;
using sprite_test::SpriteWorld;

// Differs from the colours the sets are given, so counting it tells how much of a picture was left
// alone.
constexpr uint16_t kRoleFrameBackground = 0x0841;
// For a foot at (400, 300) most models put the block's corner at 400 - 20 = 380 and 244 - 70 =
// 174, where 244 is the reference row 56 above the foot.
constexpr int16_t kOffX = -20, kOffY = -70;

// One entry to put into an archive: solid square frames, size pixels on a side. Costume sets have
// base 0, because their visible colours come from the palette records and not from the set.
struct RoleFrameSet {
  const char *archive, *name;
  uint16_t base;
  uint16_t size = 4;
};

constexpr RoleFrameSet kBody1{"role\\boy01.mrg", "role\\m10000.cp1", 0x1000};
constexpr RoleFrameSet kBody1Attack{"role\\boy01.mrg", "role\\m10000.cp3", 0x1100};
constexpr RoleFrameSet kUnder1{"role\\boy01.mrg", "role\\b10s.cp1", 0x1200};
constexpr RoleFrameSet kBody130{"role\\girl03.mrg", "role\\g30000.cp1", 0x1300};
constexpr RoleFrameSet kBody7{"role\\boy07.mrg", "role\\m70000.cp2", 0x1400};
constexpr RoleFrameSet kBody21{"role\\boy11.mrg", "role\\b20000.cp4", 0x1500};
constexpr RoleFrameSet kBody3{"role\\boy03.mrg", "role\\m30000.cp1", 0x1600};
// Large enough to lie across two edges of a clip rectangle.
constexpr RoleFrameSet kBody2{"role\\boy02.mrg", "role\\m20000.cp1", 0x1700, 40};
constexpr RoleFrameSet kCostumes[] = {{"role\\boy01.mrg", "role\\m1MA01.cp1", 0},
                                      {"role\\boy01.mrg", "role\\m1MB01.cp1", 0},
                                      {"role\\boy01.mrg", "role\\m1MC01.cp1", 0},
                                      {"role\\boy03.mrg", "role\\m3MB01.cp1", 0},
                                      {"role\\boy03.mrg", "role\\m3MC01.cp1", 0}};
constexpr RoleFrameSet kBodies[] = {kBody1, kBody1Attack, kUnder1, kBody130,
                                    kBody7, kBody21,      kBody3,  kBody2};
// Model 4's costume sets told apart by their size: the ".cp2" sets 4 pixels square, the ".cp3"
// sets 6.
constexpr RoleFrameSet kCostumes4[] = {{"role\\boy04.mrg", "role\\m4MB01.cp2", 0, 4},
                                       {"role\\boy04.mrg", "role\\m4MB01.cp3", 0, 6},
                                       {"role\\boy04.mrg", "role\\m4MC01.cp2", 0, 4},
                                       {"role\\boy04.mrg", "role\\m4MC01.cp3", 0, 6}};
// Figures drawn by sprite number, at their foot points.
constexpr RoleFrameSet kSprite10599{"role\\NPC.mrg", "role\\10599w.cp", 0x1800};
constexpr RoleFrameSet kMark{"role\\NPC.mrg", "role\\66002.cp", 0x1900};

// Each costume palette has its own base, so a colour found in the picture tells which model's
// record was used and, through its variant, which item.
constexpr uint16_t kMA = 0x4000, kMB1 = 0x5000, kMC1 = 0x6000, kMB3 = 0x7000, kMC3 = 0x8000;
constexpr uint16_t kMB4 = 0x9000, kMC4 = 0xA000;
constexpr uint16_t kItemMB = 20, kItemMC = 21;

// The 2 is the number of frames per direction and must equal the count the sets are added with, or
// the expected colours no longer match.
uint16_t RoleFrameColour(const RoleFrameSet& set, int direction = 0, int frame = 0) {
  return SolidColour(set.base, 2, direction, frame);
}

class RoleFramesTest : public testing::Test {
 protected:
  // Archive entries, palettes and items are all written before Build, which reads them. Both items
  // have only a male code, at variant 2 for MB and 1 for MC.
  RoleFramesTest() {
    for (const RoleFrameSet& s : kBodies)
      world_.Add(s.archive, s.name, SolidSet(s.base, 2, kOffX, kOffY, s.size, s.size));
    for (const RoleFrameSet& s : kCostumes)
      world_.Add(s.archive, s.name, SolidSet(0, 2, kOffX, kOffY));
    for (const RoleFrameSet& s : kCostumes4)
      world_.Add(s.archive, s.name, SolidSet(0, 2, kOffX, kOffY, s.size, s.size));
    world_.Add(kSprite10599.archive, kSprite10599.name, SolidSet(kSprite10599.base, 2));
    world_.Add(kMark.archive, kMark.name, SolidSet(kMark.base, 2));
    world_.Palettes("role/boy01.pal",
                    PaletteRecord("M1MA01", kMA) + PaletteRecord("M1MB01", kMB1) +
                        PaletteRecord("M1MC01", kMC1) + PaletteRecord("M3MB01", kMB3) +
                        PaletteRecord("M3MC01", kMC3) + PaletteRecord("M4MB01", kMB4) +
                        PaletteRecord("M4MC01", kMC4));
    world_.Items({Item(kItemMB, "", "MB0102"), Item(kItemMC, "", "MC0101")});
    role_ = &world_.Build();
  }

  // Draws frame 0 with the foot at (400, 300). The default first item, 65534, means no costume; a
  // costume would hide the body, since both are blocks of the same size at the same offsets. The
  // items are taken by value because DrawManFrame rewrites them, so one call cannot change the
  // next one's input.
  void Man(int model, int action, int direction, std::array<uint16_t, 3> items = {65534, 0, 0},
           bool noBody = false, uint8_t withUnder = 0, bool withItems = true, uint8_t underKind = 0,
           uint8_t underShift = 0) {
    role_->DrawManFrame(400, 300, nullptr, model, action, direction, 0, items, *pic_, 0, noBody,
                        withUnder, withItems, underKind, underShift);
  }
  Box Where(uint16_t colour) const { return FindColour(*pic_, colour); }
  // True only if all 480000 pixels still hold the background colour.
  bool Untouched() const { return CountColour(*pic_, kRoleFrameBackground) == 800 * 600; }

  SpriteWorld world_;
  Tmainrole* role_;
  std::unique_ptr<Twb_PlainPic> pic_ = Scene(kRoleFrameBackground);
};

TEST_F(RoleFramesTest, FramesArePlacedByTheirOffsetsFromAPointAboveTheFoot) {
  Man(1, 1, 0);
  EXPECT_EQ(Where(RoleFrameColour(kBody1)), At(380, 174));
  pic_ = Scene(kRoleFrameBackground);
  std::array<uint16_t, 3> items{65534, 0, 0};
  // This call draws at three quarters: the offset -20 becomes -15, giving 385, the block of 4
  // pixels becomes 3, and the 126 rows from its top to the foot become 94, giving 206.
  role_->DrawManFrame2(400, 300, nullptr, 1, 1, 0, 0, items, *pic_, 0, false, 0, true, 0, 0);
  EXPECT_EQ(Where(RoleFrameColour(kBody1)), At(385, 206, 3));
  pic_ = Scene(kRoleFrameBackground);
  // Model 130 has its reference row 10 lower, at 254, so the same offset of -70 gives 184.
  Man(130, 1, 0);
  EXPECT_EQ(Where(RoleFrameColour(kBody130)), At(380, 184));
}

TEST_F(RoleFramesTest, AnEmptyFirstItemWearsTheDefaultCostume) {
  std::array<uint16_t, 3> items{0, 0, 0};
  role_->DrawManFrame(400, 300, nullptr, 1, 1, 0, 0, items, *pic_, 0, false, 0, true, 0, 0);
  // The caller's array is changed: an empty first item becomes the default costume's number, and
  // 65534 becomes 0 below. The other two items are left as they were.
  EXPECT_EQ(items, (std::array<uint16_t, 3>{65535, 0, 0}));
  EXPECT_EQ(Where(PaletteColour(kMA, 1, 1)), At(380, 174));  // variant 1 of M1MA01

  items = {65534, 5, 6};
  role_->DrawManFrame(400, 300, nullptr, 1, 1, 0, 0, items, *pic_, 0, false, 0, true, 0, 0);
  EXPECT_EQ(items, (std::array<uint16_t, 3>{0, 5, 6}));
}

TEST_F(RoleFramesTest, ActionsAModelLacksAreReplaced) {
  // Model 7 falls back from action 3 to its ".cp2" set, and model 21 takes its ".cp4" set for both
  // 5 and 3. Model 1 has a ".cp3" set and keeps action 3, which shows that the replacement depends
  // on the model.
  const struct {
    int model, action;
    RoleFrameSet drawn;
  } cases[] = {{7, 3, kBody7}, {1, 3, kBody1Attack}, {21, 5, kBody21}, {21, 3, kBody21}};
  for (const auto& c : cases) {
    pic_ = Scene(kRoleFrameBackground);
    Man(c.model, c.action, 0);
    EXPECT_EQ(CountColour(*pic_, RoleFrameColour(c.drawn)), 16) << c.model << " " << c.action;
  }
}

TEST_F(RoleFramesTest, DirectionsOutsideTheEightAreDrawnFacingFour) {
  // One value past the upper end and one below zero. Each direction has its own colour, so finding
  // direction 4's colour proves which one was drawn.
  for (int direction : {9, -1}) {
    pic_ = Scene(kRoleFrameBackground);
    Man(1, 1, direction);
    EXPECT_EQ(Where(RoleFrameColour(kBody1, 4)), At(380, 174)) << direction;
  }
}

TEST_F(RoleFramesTest, SpecialModelsAreSpriteFiguresAndOtherCodesDrawNothing) {
  // The sprite's set has no body offsets, so its left edge is the foot's 400 and its top lies 52
  // rows above the foot.
  Man(12, 7, 0, {1, 2, 3});
  EXPECT_EQ(Where(RoleFrameColour(kSprite10599, 0, 0)), At(400, 248));  // action 7 becomes 2
  int32_t model = 145;
  // The number is replaced in place; 19 has no sprite and stays as it is, and below it draws
  // nothing as a model either.
  Tmainrole::MapSpecialModel(model);
  EXPECT_EQ(model, 10613);
  model = 19;
  Tmainrole::MapSpecialModel(model);
  EXPECT_EQ(model, 19);
  for (int code : {19, 26, 0, 300}) {
    pic_ = Scene(kRoleFrameBackground);
    Man(code, 1, 0);
    EXPECT_TRUE(Untouched()) << code;
  }
}

TEST_F(RoleFramesTest, TheUnderLayerPassDrawsOnlyTheUnderLayer) {
  // No body and no items, although sets for both exist. The two counts together show that 8 of the
  // block's 16 pixels were drawn and nothing else was touched.
  Man(1, 1, 0, {0, 0, 0}, true, 1, false);
  EXPECT_EQ(Where(RoleFrameColour(kUnder1)).left, 380);
  EXPECT_EQ(CountColour(*pic_, RoleFrameColour(kUnder1)), 8);  // checkered
  EXPECT_EQ(CountColour(*pic_, kRoleFrameBackground), 800 * 600 - 8);
}

TEST_F(RoleFramesTest, UnderLayerKindsPlaceFootMarksAndShiftedUnderLayers) {
  // Kind 1 hangs the mark on the body's offset, while kind 4 puts it 5 rows above the foot: 300 -
  // 5 = 295. Kind 5 moves the under-layer down by the shift, 174 + 3 = 177. Kind 6 draws no
  // under-layer, which an empty box stands for.
  const struct {
    uint8_t kind, shift;
    uint16_t colour;
    Box at;
  } cases[] = {
      {1, 0, RoleFrameColour(kMark), At(400, 189)},  // reference 244, body offset -70, + 15
      {4, 0, RoleFrameColour(kMark), At(400, 295)},
      {5, 3, RoleFrameColour(kUnder1), At(380, 177)},  // checkered; the corner is kept here
      {6, 0, RoleFrameColour(kUnder1), Box{}},
  };
  for (const auto& c : cases) {
    pic_ = Scene(kRoleFrameBackground);
    Man(1, 1, 0, {65534, 0, 0}, true, 1, false, c.kind, c.shift);
    EXPECT_EQ(Where(c.colour), c.at) << int(c.kind);
  }
}

TEST_F(RoleFramesTest, SomeModelsWearTheSecondCostumeUnderTheFirst) {
  // Both costumes cover the same 16 pixels, so only the one drawn last is visible. On model 3 that
  // is the first item, MB at variant 2; on model 1 it is the second, MC at variant 1.
  const struct {
    int model;
    uint16_t visible;
  } cases[] = {{3, PaletteColour(kMB3, 2, 1)}, {1, PaletteColour(kMC1, 1, 1)}};
  for (const auto& c : cases) {
    pic_ = Scene(kRoleFrameBackground);
    Man(c.model, 1, 0, {kItemMB, kItemMC, 0});
    EXPECT_EQ(CountColour(*pic_, c.visible), 16) << c.model;
  }
}

// Model 4 has the walking and standing sets of its MB costumes under each other's numbers;
// its other costumes and its other actions load as they are numbered.
TEST_F(RoleFramesTest, ModelFourExchangesWalkingAndStandingOfItsMBCostumes) {
  // The colour depends on the costume and variant but not on the action, so only the block's size
  // tells which set was loaded.
  const uint16_t mb = PaletteColour(kMB4, 2, 1), mc = PaletteColour(kMC4, 1, 1);
  // The last case asks for action 1, for which model 4 has no set: 0 pixels shows that neither
  // exchanged set is used in its place.
  const struct {
    uint16_t item;
    int action;
    uint16_t colour;
    int pixels;  // 16: the ".cp2" set, 36: the ".cp3" set
  } cases[] = {{kItemMB, 2, mb, 36},
               {kItemMB, 3, mb, 16},
               {kItemMC, 2, mc, 16},
               {kItemMC, 3, mc, 36},
               {kItemMB, 1, mb, 0}};
  for (const auto& c : cases) {
    pic_ = Scene(kRoleFrameBackground);
    // The body is left out, so the costume is the only layer asked for.
    Man(4, c.action, 0, {c.item, 0, 0}, true);
    EXPECT_EQ(CountColour(*pic_, c.colour), c.pixels) << c.item << " " << c.action;
  }
}

class DisplayRoleTest : public RoleFramesTest {
 protected:
  // The surface is as large as the pictures and starts with the same background, so the same
  // places and counts can be expected on it.
  DisplayRoleTest() { surface_.Fill(kRoleFrameBackground); }

  // The surface's pixels as a picture.
  const Twb_MemSur& View() {
    const platform::LockedPixels p = surface_.Lock();
    surface_.Unlock();
    // The view is filled again on each call and refers to the surface's own pixels, so it shows
    // what was drawn last without a copy.
    view_.Width = surface_.Width();
    view_.Height = surface_.Height();
    view_.Pitch = p.pitch;
    view_.Pixels = p.pixels;
    return view_;
  }

  platform::Surface surface_{800, 600};
  Twb_MemSur view_;
};

TEST_F(DisplayRoleTest, AClipRectangleChangesOnlyPixelsInsideIt) {
  std::array<uint16_t, 3> items{65534, 0, 0};
  // The 40 x 40 frame lies at (90, 464)-(130, 504), across the clip's top and right edges.
  role_->DrawRoleInRect(110, 590, 2, 1, 0, 0, items, surface_, Rect{0, 470, 120, 590}, 0, false);
  // Right and bottom edges are exclusive: columns 90 to 119 and rows 470 to 503 remain, which are
  // the 30 * 34 pixels taken off the background count below.
  EXPECT_EQ(FindColour(View(), RoleFrameColour(kBody2)), (Box{90, 470, 120, 504}));
  EXPECT_EQ(CountColour(View(), kRoleFrameBackground), 800 * 600 - 30 * 34);

  surface_.Fill(kRoleFrameBackground);
  // An empty rectangle means no clipping, so the whole 40 x 40 frame appears.
  role_->DrawRoleInRect(110, 590, 2, 1, 0, 0, items, surface_, Rect{}, 0, false);
  EXPECT_EQ(FindColour(View(), RoleFrameColour(kBody2)), (Box{90, 464, 130, 504}));
}

TEST_F(DisplayRoleTest, LayersAreDrawnInOrderAndSpecialModelsAsSprites) {
  std::array<uint16_t, 3> items{kItemMB, kItemMC, 0};
  // Model 3 again shows its first item on top, as it does when drawn onto a picture.
  role_->DrawRoleInRect(400, 300, 3, 1, 0, 0, items, surface_, Rect{}, 0, false);
  EXPECT_EQ(CountColour(View(), PaletteColour(kMB3, 2, 1)), 16);

  // Without a new background the first figure's pixels would remain under the sprite.
  surface_.Fill(kRoleFrameBackground);
  role_->DrawRoleInRect(400, 300, 12, 7, 0, 0, items, surface_, Rect{}, 0, false);
  EXPECT_EQ(FindColour(View(), RoleFrameColour(kSprite10599)), At(400, 248));
}

TEST_F(DisplayRoleTest, AFiveFiveFiveDisplayGetsItsOwnPixelForm) {
  // A surface of its own, because the fixture's is made without asking for this format.
  platform::Surface surface(800, 600, platform::PixelFormat::kRgb555);
  std::array<uint16_t, 3> items{65534, 0, 0};
  role_->DrawRoleInRect(400, 300, 1, 1, 0, 0, items, surface, Rect{}, 0, false);
  const uint16_t c = RoleFrameColour(kBody1);
  const platform::LockedPixels p = surface.Lock();
  // The pitch is in bytes, hence the division by 2 for 16-bit pixels. Red and green move down one
  // bit, green losing its lowest, and blue stays: 0x1041 would become 0x0820 | 0x01 = 0x0821.
  EXPECT_EQ(p.pixels[174 * (p.pitch / 2) + 380], ((c & 0xFFC0) >> 1) | (c & 0x1F));
  surface.Unlock();
}

}  // namespace
