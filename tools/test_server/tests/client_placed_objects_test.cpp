// End to end, the own campfire with its grill: the server places it 50 pixels east of the own
// man, where it burns with the grill over the fire; a press on it asks for its barbecue, and the
// server's grill list opens the barbecue window with the piece on its first grill place.
#include <cstdint>
#include <string>

#include "tests/support/bmp_image.h"
#include "tools/make_content/barbecue_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientPlacedObjectsTest : public ClientTest {};

// The campfire of role 10001 at (350, 400) with grill 3 and the big fire.
const std::string kOwnCampfire = kLoginSteps +
                                 "enter-world 51 9001 300 400\n"
                                 "arrive\n"
                                 "send 184 b:20 l:10001 w:350 w:400 b:3 b:0\n";

// The campfire's picture origin lies 52 left of and 76 above its point, about (293, 223) on the
// screen with the view over the own man; the big fire's flames burn low in its 96-pixel square,
// the grill stands 20 left of and 30 above it.
constexpr int kCampfireClickX = 341, kCampfireClickY = 296;
constexpr Rect kCampfireArea{250, 180, 450, 340};

// The barbecue window at (110, 50): its background, the food list's backdrop at (297, 127) and
// grill place 1 at (132, 92); the campfire drawn into the ring, its fire from (250, 210).
constexpr int kBarbecueX = 110, kBarbecueY = 50;
constexpr int kPlace1X = kBarbecueX + 132, kPlace1Y = kBarbecueY + 92;
constexpr Rect kRingArea{230, 180, 374, 324};

uint32_t Red(uint32_t rgb) { return (rgb >> 16) & 0xFF; }
uint32_t Green(uint32_t rgb) { return (rgb >> 8) & 0xFF; }
uint32_t Blue(uint32_t rgb) { return rgb & 0xFF; }

// The pixels of the area that pass the test.
template <class Test>
int CountPixels(const Image& shot, const Rect& area, Test test) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (test(shot.rgb[size_t(y) * kShotWidth + size_t(x)])) ++count;
  return count;
}
// Flames: bright red, some green, little blue; the grill's bars: an even light grey.
bool Flame(uint32_t rgb) { return Red(rgb) > 200 && Green(rgb) > 60 && Blue(rgb) < 90; }
bool GrillBar(uint32_t rgb) {
  return Red(rgb) > 120 && Red(rgb) < 180 && Green(rgb) > 120 && Green(rgb) < 180 &&
         Blue(rgb) > 130 && Blue(rgb) < 190 && Blue(rgb) + 30 > Red(rgb);
}
bool Meat(uint32_t rgb) { return Rgb565Of(rgb) == kDrumstickMeat565; }

TEST_F(ClientPlacedObjectsTest, APressOnTheOwnGrilledCampfireOpensItsBarbecue) {
  const int exitCode = Play(kOwnCampfire +
                                "expect 152 = 12 11 27 00 00\n"
                                "send 184 b:26 w:" + std::to_string(kSampleDrumstick) + "\n",
                            {{300, "shot campfire.bmp"},
                             {302, "move " + At(kCampfireClickX, kCampfireClickY)},
                             {304, "click " + At(kCampfireClickX, kCampfireClickY)},
                             {330, "move 700 560"},
                             {334, "shot barbecue.bmp"},
                             {340, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  ASSERT_EQ(Received(152).size(), 1u) << ClientLogs();

  const Image map = Shot("campfire.bmp");
  EXPECT_GT(CountPixels(map, kCampfireArea, Flame), 200) << "the fire burns";
  EXPECT_GT(CountPixels(map, kCampfireArea, GrillBar), 100) << "the grill stands over it";

  const Image window = Shot("barbecue.bmp");
  const ClientDrawing drawing = Drawing();
  EXPECT_TRUE(drawing.Shows(window, "merc02", kBarbecueX, kBarbecueY, Rect{0, 0, 60, 80}))
      << "the barbecue window";
  EXPECT_TRUE(drawing.Shows(window, "merc08", kBarbecueX + 297 + 20, kBarbecueY + 127 + 140,
                            Rect{188 + 20, 32 + 140, 188 + 180, 32 + 160}))
      << "its food list";
  EXPECT_GT(CountPixels(window, Rect{kPlace1X, kPlace1Y, kPlace1X + 44, kPlace1Y + 44}, Meat),
            40)
      << "the drumstick lies on the first grill place";
  EXPECT_GT(CountPixels(window, kRingArea, Flame), 200)
      << "the campfire burns in the middle of the ring";
  EXPECT_GT(CountPixels(window, kRingArea, GrillBar), 100) << "with its grill";
}

}  // namespace
