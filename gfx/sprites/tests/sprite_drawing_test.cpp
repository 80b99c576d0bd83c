// NPC frames, carts and sprite figures with their shadows and foot marks. Every set's frames
// are 4 x 4 blocks placed at the drawing point, each in a colour of its own.
#include <gtest/gtest.h>

#include <string>

#include "gfx/mouse_over.h"
#include "gfx/sprites/mainrole.h"
#include "gfx/sprites/sprite_rules.h"
#include "gfx/tests/sprite_world.h"

namespace {

using sprite_test::At;
using sprite_test::Box;
using sprite_test::CountColour;
using sprite_test::FindColour;
using sprite_test::Scene;
using sprite_test::SolidColour;
using sprite_test::SolidSet;
using sprite_test::SpriteWorld;

constexpr uint16_t kDrawnBackground = 0x0841;

// A set in the test world: its name, base colour and frames per direction.
struct DrawnSet {
  const char* name;
  // The sets have different bases, so that a colour found on the picture leads back to one set,
  // direction and frame.
  uint16_t base;
  // The cycling tests depend on these counts: frame 23 becomes 3 in a set of 20 but 7 in a set of
  // 8, and the set with only 2 frames serves the test of a frame that is not held.
  int frames;
};

constexpr DrawnSet kWalk10002{"role\\10002w.cp", 0x1000, 8};
constexpr DrawnSet kDrawnStand10002{"role\\10002s.cp", 0x1100, 8};
constexpr DrawnSet kShadow{"role\\65005.cp", 0x1200, 1};
constexpr DrawnSet kMark1{"role\\66002.cp", 0x1300, 1};
constexpr DrawnSet kMark2{"role\\66003.cp", 0x1310, 1};
constexpr DrawnSet kWalk20452{"role\\20452w.cp", 0x1400, 8};
constexpr DrawnSet kAttack44001{"role\\44001a.cp", 0x1500, 10};
constexpr DrawnSet kStand10664{"role\\10664s.cp", 0x1600, 8};
constexpr DrawnSet kWalk10700{"role\\10700w.cp", 0x1700, 8};
constexpr DrawnSet kDrawnAttack10001{"role\\10001a.cp", 0x2000, 20};
constexpr DrawnSet kWalk10001{"role\\10001w.cp", 0x2100, 8};
constexpr DrawnSet kAttack44093{"role\\44093a.cp", 0x2200, 12};
constexpr DrawnSet kStand44093{"role\\44093s.cp", 0x2300, 10};
constexpr DrawnSet kStand10300{"role\\10300s.cp", 0x2400, 8};
constexpr DrawnSet kDrawnWalk10301{"role\\10301w.cp", 0x2500, 8};
constexpr DrawnSet kStand42018{"role\\42018s.cp", 0x2600, 8};
constexpr DrawnSet kWalk10677{"role\\10677w.cp", 0x2700, 8};
constexpr DrawnSet kWalk10500{"role\\10500w.cp", 0x2800, 8};
constexpr DrawnSet kWalk10400{"role\\10400w.cp", 0x2900, 2};
constexpr DrawnSet kDrawnSets[] = {kWalk10002,  kDrawnStand10002,  kShadow,         kMark1,
                                   kMark2,      kWalk20452,        kAttack44001,    kStand10664,
                                   kWalk10700,  kDrawnAttack10001, kWalk10001,      kAttack44093,
                                   kStand44093, kStand10300,       kDrawnWalk10301, kStand42018,
                                   kWalk10677,  kWalk10500,        kWalk10400};

uint16_t DrawnColour(const DrawnSet& set, int direction, int frame) {
  return SolidColour(set.base, set.frames, direction, frame);
}

class SpriteDrawingTest : public testing::Test {
 protected:
  SpriteDrawingTest() {
    // All sets go into the one NPC archive before Build is called.
    for (const DrawnSet& s : kDrawnSets)
      world_.Add("role\\NPC.mrg", s.name, SolidSet(s.base, s.frames));
    role_ = &world_.Build();
  }

  // Where frame `frame` of direction `direction` of the set landed, and how many of its pixels.
  Box Where(const DrawnSet& set, int direction, int frame) const {
    return FindColour(*pic_, DrawnColour(set, direction, frame));
  }
  int Count(const DrawnSet& set, int direction, int frame) const {
    return CountColour(*pic_, DrawnColour(set, direction, frame));
  }
  bool Untouched() const { return CountColour(*pic_, kDrawnBackground) == 800 * 600; }

  // Draws at (100, 200) without effect or checkerboard, so the positions expected below are
  // offsets from that point: a figure at (100, 148) has been lifted by 52.
  void Part(int sprite, int action, int direction, int frame, uint8_t body = 1, uint8_t shadow = 1,
            uint8_t footMark = 0, uint8_t shadowDy = 0) {
    role_->DrawSpritePart(100, 200, &owner_, sprite, action, direction, frame, *pic_, 0, 0, body,
                          shadow, footMark, shadowDy);
  }

  SpriteWorld world_;
  // Points to the object that Build returns by reference; it is not owned here and must not be
  // deleted.
  Tmainrole* role_;
  // Tests that draw several times put a new scene here in between, since Where and Count search
  // the whole picture and would also find the pixels of earlier draws.
  std::unique_ptr<Twb_PlainPic> pic_ = Scene(kDrawnBackground);
  int owner_ = 0;
};

TEST_F(SpriteDrawingTest, ACreatureGetsACheckeredShadowBelowAndIsLiftedAboveItsFoot) {
  Part(10002, 1, 5, 7);
  EXPECT_EQ(Where(kShadow, 0, 0), At(96, 132));
  // Half of the 16 pixels remain, but they still touch all four edges of the block, so Where finds
  // its full box.
  EXPECT_EQ(Count(kShadow, 0, 0), 8);  // checkered
  EXPECT_EQ(Where(kWalk10002, 5, 7), At(100, 148));
  EXPECT_EQ(Count(kWalk10002, 5, 7), 16);
}

// The mark lies 18 below the drawing point and is solid, unlike the checkered shadow it replaces.
// The figure stays at the same height in both cases.
TEST_F(SpriteDrawingTest, FootMarkReplacesTheShadowAndShadowDyMovesOnlyTheShadow) {
  Part(10002, 1, 5, 7, 1, 1, 1);
  EXPECT_EQ(Where(kMark1, 0, 0), At(100, 218));
  EXPECT_EQ(Count(kMark1, 0, 0), 16);
  EXPECT_EQ(Count(kShadow, 0, 0), 0);
  EXPECT_EQ(Where(kWalk10002, 5, 7), At(100, 148));

  pic_ = Scene(kDrawnBackground);
  // The shadow moves from 132 to 332. A value above 127 also checks that the offset is taken as
  // unsigned: as a signed byte, 200 would be -56 and the shadow would land at 76.
  Part(10002, 1, 5, 7, 1, 1, 0, 200);
  EXPECT_EQ(Where(kShadow, 0, 0), At(96, 332));
  EXPECT_EQ(Where(kWalk10002, 5, 7), At(100, 148));
}

TEST_F(SpriteDrawingTest, ActionDirectionAndBodyArguments) {
  Part(10002, 2, 5, 13);  // 13 mod 8 = 5, halved
  EXPECT_EQ(Where(kDrawnStand10002, 5, 2), At(100, 148));

  // Actions 0 and 4 must draw nothing at all, not even the shadow, although the shadow set is
  // present.
  for (int action : {0, 4}) {
    pic_ = Scene(kDrawnBackground);
    Part(10002, action, 5, 0);
    EXPECT_TRUE(Untouched()) << action;
  }
  pic_ = Scene(kDrawnBackground);
  // Direction 9 is outside 0 to 7 and falls back to 4; DrawNpcFrame does the same with 8 further
  // down.
  Part(10002, 1, 9, 3);
  EXPECT_EQ(Where(kWalk10002, 4, 3), At(100, 148));

  pic_ = Scene(kDrawnBackground);
  // Body value 2 leaves the figure out and keeps its shadow.
  Part(10002, 1, 0, 0, 2);
  EXPECT_EQ(Count(kShadow, 0, 0), 8);
  EXPECT_EQ(Count(kWalk10002, 0, 0), 0);
}

// Asking for the shadow draws none for this sprite but lifts the figure 16 higher, to 132 instead
// of 148. The flag therefore changes the position even where no shadow appears.
TEST_F(SpriteDrawingTest, OtherSpritesAreLiftedHigherWhenTheirShadowIsAsked) {
  Part(20452, 1, 0, 0, 1, 1);
  EXPECT_EQ(Where(kWalk20452, 0, 0), At(100, 132));
  EXPECT_EQ(Count(kShadow, 0, 0), 0);
  pic_ = Scene(kDrawnBackground);
  Part(20452, 1, 0, 0, 1, 0);
  EXPECT_EQ(Where(kWalk20452, 0, 0), At(100, 148));
}

TEST_F(SpriteDrawingTest, PerSpriteRulesApply) {
  Part(44001, 1, 5, 0);  // a fixed picture: attack frame 9 facing 0, moved, no shadow
  EXPECT_EQ(Where(kAttack44001, 0, 9), At(45, 83));
  EXPECT_EQ(Count(kShadow, 0, 0), 0);

  pic_ = Scene(kDrawnBackground);
  // The walk action and direction 5 are both overridden: the standing set appears, facing 2.
  Part(10664, 1, 5, 0);
  EXPECT_EQ(Count(kStand10664, 2, 0), 16);

  pic_ = Scene(kDrawnBackground);
  // Direction 0 is turned into 7 for this sprite.
  Part(10700, 1, 0, 0);
  EXPECT_EQ(Count(kWalk10700, 7, 0), 16);
}

TEST_F(SpriteDrawingTest, ThreeQuarterFiguresAreHandedOnAndLiftedOnceMore) {
  // The 4 x 4 blocks come out 3 x 3, since the reduced decode drops row and column 0. The tops
  // expected below are 180 - 39 = 141 for the shadow and 188 - 39 = 149 for the figure.
  role_->DrawSpritePart2(100, 200, nullptr, 10002, 1, 5, 7, *pic_, 0, 0, 1, 1, 0, 0);
  // Shadow at (96, 180) and figure at (100, 188), each 39 higher in the reduced drawer.
  EXPECT_EQ(Where(kShadow, 0, 0).left, 96);
  EXPECT_EQ(Where(kShadow, 0, 0).top, 141);
  EXPECT_EQ(Where(kWalk10002, 5, 7), At(100, 149, 3));
}

TEST_F(SpriteDrawingTest, NpcFramesCycleByActionAndSprite) {
  // The frame wraps at the length of the set really used: 13 becomes 1 in the attack set of 12 and
  // 3 in the standing set of 10. For 10300, 15 mod 8 is 7, halved to 3, while 42018 also falls
  // back to standing but keeps 7.
  const struct {
    int sprite, action, frame;
    DrawnSet set;
    int drawn;
  } cases[] = {
      {10001, 3, 23, kDrawnAttack10001, 3}, {10001, 1, 23, kWalk10001, 7},
      {44093, 3, 13, kAttack44093, 1},      {44093, 2, 13, kStand44093, 3},
      {10301, 3, 15, kDrawnWalk10301, 7},  // no attack set: walking, frames over 8
      {10300, 3, 15, kStand10300, 3},      // nor walking: standing at half speed
      {42018, 3, 15, kStand42018, 7},
  };
  for (const auto& c : cases) {
    pic_ = Scene(kDrawnBackground);
    role_->DrawNpcFrame(50, 60, nullptr, c.sprite, c.action, 2, c.frame, *pic_, 0, 0);
    EXPECT_EQ(Where(c.set, 2, c.drawn), At(50, 60)) << c.sprite << " action " << c.action;
  }
  pic_ = Scene(kDrawnBackground);
  role_->DrawNpcFrame(50, 60, nullptr, 10002, 1, 8, 0, *pic_, 0, 0);
  EXPECT_EQ(Where(kWalk10002, 4, 0), At(50, 60));
}

// Frame 5 is not wrapped to the set's 2 frames, so nothing is drawn. The second draw can use the
// same picture because the first left it untouched, and it shows that the set itself does load.
TEST_F(SpriteDrawingTest, AFrameTheSetDoesNotHoldDrawsNothing) {
  role_->DrawNpcFrame(50, 60, nullptr, 10400, 1, 0, 5, *pic_, 0, 0);
  EXPECT_TRUE(Untouched());
  role_->DrawNpcFrame(50, 60, nullptr, 10400, 1, 0, 1, *pic_, 0, 0);
  EXPECT_EQ(Where(kWalk10400, 0, 1), At(50, 60));
}

// The full-size correction is 10 left and 20 down. The reduced drawer applies half of it: 50 - 5 =
// 45 across, and 100 - 39 + 10 = 71 down.
TEST_F(SpriteDrawingTest, SomeSpritesAreCorrectedAtEachScale) {
  role_->DrawNpcFrame(50, 60, nullptr, 10677, 1, 0, 0, *pic_, 0, 0);
  EXPECT_EQ(Where(kWalk10677, 0, 0), At(40, 80));
  pic_ = Scene(kDrawnBackground);
  role_->DrawNpcFrame2(50, 100, nullptr, 10677, 1, 0, 0, *pic_, 0, 0);
  EXPECT_EQ(Where(kWalk10677, 0, 0), At(45, 71, 3));
}

TEST_F(SpriteDrawingTest, CartsAreCheckeredWithTheirShadowBelow) {
  role_->DrawCartSprite(200, 300, nullptr, 10500, 1, 0, 0, *pic_, 0, 1, 1);
  // Shadow at (196, 280) and body at (200, 288), each 39 higher in the reduced drawer; both
  // 3 x 3 and checkered.
  EXPECT_EQ(Where(kShadow, 0, 0), At(196, 241, 3));
  // The checkerboard keeps pixels whose x + y is odd. Both blocks start on an odd sum, 196 + 241 =
  // 437 and 200 + 249 = 449, so the corners and the centre stay, 5 of 9; an even start would leave
  // 4.
  EXPECT_EQ(Count(kShadow, 0, 0), 5);
  EXPECT_EQ(Where(kWalk10500, 0, 0), At(200, 249, 3));
  EXPECT_EQ(Count(kWalk10500, 0, 0), 5);
  pic_ = Scene(kDrawnBackground);
  role_->DrawCartSprite(200, 300, nullptr, 10500, 4, 0, 0, *pic_, 0, 1, 1);
  EXPECT_TRUE(Untouched());
}

TEST_F(SpriteDrawingTest, TheFigureUnderThePointerClaimsTheMouseOver) {
  MouseOver = nullptr;
  // The point lies inside the figure's block, which covers 100 to 103 by 148 to 151, and outside
  // the shadow's, so the claim must come from the figure.
  HitTestX = 101;
  HitTestY = 149;
  Part(10002, 1, 5, 7);
  EXPECT_EQ(MouseOver, &owner_);
  MouseOver = nullptr;
  HitTestX = HitTestY = 0;
}

}  // namespace
