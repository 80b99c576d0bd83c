// Sprite figures drawn for windows straight onto the display surface.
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
using sprite_test::SolidColour;
using sprite_test::SolidSet;
using sprite_test::SpriteWorld;
using sprite_test::TestFrame;

constexpr uint16_t kBackground = 0x0841;

struct Set {
  const char* name;
  uint16_t base;
  int frames;
  uint16_t w = 4, h = 4;
};

// The bases lie 0x100 apart, which leaves room for a colour per frame even in the largest set, 20
// frames for each of 8 directions, or 160.
constexpr Set kStand41378{"role\\41378s.cp", 0x1000, 1, 6, 6};
constexpr Set kStand41380{"role\\41380s.cp", 0x1100, 1};
constexpr Set kStill41026{"role\\41026.cp", 0x1200, 1};
constexpr Set kStand10727{"role\\10727s.cp", 0x1300, 8};
constexpr Set kWalk10003{"role\\10003w.cp", 0x1400, 1, 50, 80};
constexpr Set kAttack10001{"role\\10001a.cp", 0x1500, 20};
constexpr Set kWalk10301{"role\\10301w.cp", 0x1600, 8};
constexpr Set kSets[] = {kStand41378, kStand41380,  kStill41026, kStand10727,
                         kWalk10003,  kAttack10001, kWalk10301};
constexpr uint16_t kStand10002 = 0x1700;  // 8 frames whose top-left pixel is transparent

uint16_t Colour(const Set& set, int direction = 0, int frame = 0) {
  return SolidColour(set.base, set.frames, direction, frame);
}

// Sprite 10002's standing set: frames of 4 x 4 at offsets (-2, -3), top-left pixel index 0.
std::string HollowSet() {
  TSpritePalette palette{};
  std::vector<TestFrame> frames;
  // Index 0 is the transparent one, so frame f of direction d is filled with index 8d + f + 1:
  // direction 4, frame 2 gets 35, the colour 0x1723.
  for (int i = 1; i <= 64; ++i) {
    palette[size_t(i)] = uint16_t(kStand10002 + i);
    std::string pixels(16, char(i));
    pixels[0] = 0;
    frames.push_back({-2, -3, 4, 4, pixels});
  }
  return sprite_test::SpriteSetEntry(palette, frames);
}

class DisplayFiguresTest : public testing::Test {
 protected:
  DisplayFiguresTest() {
    for (const Set& s : kSets)
      world_.Add("role\\NPC.mrg", s.name, SolidSet(s.base, s.frames, 0, 0, s.w, s.h));
    world_.Add("role\\NPC.mrg", "role\\10002s.cp", HollowSet());
    role_ = &world_.Build();
    surface_.Fill(kBackground);
  }

  void Figure(int sprite, int action, int direction, int frame, int x = 525, int y = 300,
              Rect clip = {}) {
    role_->DrawRoleOnCanvas(x, y, sprite, action, direction, frame, surface_, clip, 0);
  }
  const Twb_MemSur& View() {
    const platform::LockedPixels p = surface_.Lock();
    surface_.Unlock();
    view_.Width = surface_.Width();
    view_.Height = surface_.Height();
    view_.Pitch = p.pitch;
    view_.Pixels = p.pixels;
    return view_;
  }
  // The pitch is in bytes and a pixel takes two, hence the halving.
  uint16_t Pixel(int x, int y) { return View().Pixels[y * (view_.Pitch / 2) + x]; }

  SpriteWorld world_;
  Tmainrole* role_;
  platform::Surface surface_{800, 600};
  Twb_MemSur view_;
};

TEST_F(DisplayFiguresTest, TheFrameIsPlacedFromTheLiftedFootAndItsBlackLetsTheSurfaceShow) {
  Figure(10002, 2, 4, 13);  // 13 mod 8 = 5, halved: frame 2 of direction 4
  const uint16_t colour = uint16_t(kStand10002 + 4 * 8 + 2 + 1);
  // The foot at y 300 is lifted by 52 to 248, and the offsets (-2, -3) then put the corner at
  // (523, 245).
  EXPECT_EQ(FindColour(View(), colour), At(523, 245));
  EXPECT_EQ(CountColour(View(), colour), 15);
  EXPECT_EQ(Pixel(523, 245), kBackground);
}

TEST_F(DisplayFiguresTest, SpriteRulesApplyAtThreeQuarters) {
  Figure(41380, 1, 5, 3);  // the under-picture first, both standing, facing 0, frame 0
  EXPECT_EQ(FindColour(View(), Colour(kStand41380)), At(525, 248));
  // Only 20 of the 36 pixels of the 6 x 6 picture remain, which holds only if the 4 x 4 one lies
  // wholly within it and is drawn later.
  EXPECT_EQ(CountColour(View(), Colour(kStand41378)), 36 - 16);

  surface_.Fill(kBackground);
  Figure(41026, 1, 5, 3);  // a fixed picture moved by three quarters of (67, 5)
  // Three quarters of 67 and 5 are 50.25 and 3.75, cut to 50 and 3, so the lifted point (525, 248)
  // moves to (575, 251).
  EXPECT_EQ(FindColour(View(), Colour(kStill41026)), At(575, 251));

  surface_.Fill(kBackground);
  Figure(10727, 1, 7, 0);
  EXPECT_EQ(CountColour(View(), Colour(kStand10727, 3)), 16);
}

TEST_F(DisplayFiguresTest, AClipRectangleCopiesOnlyTheOverlapUnscaled) {
  Figure(10003, 1, 0, 0, 80, 112, Rect{0, 0, 100, 100});  // the figure covers (80, 60)-(130, 140)
  EXPECT_EQ(FindColour(View(), Colour(kWalk10003)), (Box{80, 60, 100, 100}));
  // The lift of 52 puts the top at 60, and the rectangle leaves 20 columns and 40 rows of the 50 x
  // 80 figure.
  EXPECT_EQ(CountColour(View(), Colour(kWalk10003)), 20 * 40);

  surface_.Fill(kBackground);
  Figure(10003, 1, 0, 0, 80, 112, Rect{200, 200, 300, 300});
  EXPECT_EQ(CountColour(View(), kBackground), 800 * 600);
}

TEST_F(DisplayFiguresTest, FramesCycleAndFallBackLikeTheMapFigures) {
  // The attack set has 20 frames per direction, so 17 is used as it stands; the eight-frame
  // walking set below reduces it to 1.
  Figure(10001, 3, 0, 17);
  EXPECT_EQ(CountColour(View(), Colour(kAttack10001, 0, 17)), 16);
  surface_.Fill(kBackground);
  Figure(10301, 3, 0, 17);  // no attack set: walking, 17 mod 8
  EXPECT_EQ(CountColour(View(), Colour(kWalk10301, 0, 1)), 16);
  surface_.Fill(kBackground);
  Figure(10302, 3, 0, 17);  // no set at all
  EXPECT_EQ(CountColour(View(), kBackground), 800 * 600);
}

TEST_F(DisplayFiguresTest, FiguresOffTheSurfaceOrOnALockedOneDrawNothing) {
  // Coordinates this near the int32_t limit of 2147483647 check that placing the figure does not
  // wrap it back onto the surface.
  Figure(10003, 1, 0, 0, -1000000, 2000000000);
  Figure(10003, 1, 0, 0, 2000000000, -100);
  EXPECT_EQ(CountColour(View(), kBackground), 800 * 600);
  // At (80, 112) this figure would be visible, as the clip test shows, so an untouched surface is
  // due to the lock alone. It is released before View, which takes the lock itself.
  surface_.Lock();
  Figure(10003, 1, 0, 0, 80, 112);
  surface_.Unlock();
  EXPECT_EQ(CountColour(View(), kBackground), 800 * 600);
}

}  // namespace
