// The sea scene's shared geometry: octants, headings, the tilted projection, the sine table, the
// zone names and the harbour safe areas, also as the cursor's safe-zone answer.
#include "features/sea/sea_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "base/globals.h"
#include "base/port.h"
#include "features/sea/sea_answers.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/sea_port.h"

namespace {

struct OctantCase {
  int32_t x0, y0, x1, y1;
  uint8_t octant;
};

// Screen axes apply, so y grows downward and (0, -100) lies due north. The count runs north 0,
// west 2, south 4, east 6. Two equal points have no direction and give 4, wherever they lie.
TEST(SeaGeometryTest, DirectionGivesTheOctantCountedFromNorthAgainstTheClock) {
  const OctantCase cases[] = {
      {0, 0, 0, -100, 0},          {0, 0, -100, -100, 1}, {0, 0, -100, 0, 2},
      {0, 0, -100, 100, 3},        {0, 0, 0, 100, 4},     {0, 0, 100, 100, 5},
      {0, 0, 100, 0, 6},           {0, 0, 100, -100, 7},  {0, 0, 0, 0, 4},
      {50, 50, 60, -50, 0},        {0, 0, 100, 30, 6},    {0, 0, 100, 50, 5},
      {1000, 1000, 1000, 1000, 4},
  };
  for (const OctantCase& c : cases) {
    // The boundaries do not follow the signs of the differences alone: (100, 30) still counts as
    // east, 6, while (100, 50) is already 5.
    EXPECT_EQ(Direction(c.x0, c.y0, c.x1, c.y1), c.octant)
        << "(" << c.x0 << ", " << c.y0 << ") to (" << c.x1 << ", " << c.y1 << ")";
  }
}

struct HeadingCase {
  // Heading takes the octant as an argument beside the points, so each row supplies it and this
  // test does not depend on Direction.
  uint8_t octant;
  int32_t x0, y0, x1, y1;
  int32_t heading;
};

// Headings run clockwise from north, east 90 and west 270, against the octants' order. The slanted
// rows fit an angle off the vertical raised to the next whole degree and then mirrored: 10 across
// and 100 up is 5.7, so 6 or 354; 100 across and 10 down is 84.3, so 85 off the vertical and 180 -
// 85 = 95. The last two rows put the steepest tangent between 655 and 656.
TEST(SeaGeometryTest, HeadingRefinesTheOctantToWholeDegrees) {
  const HeadingCase cases[] = {
      {6, 0, 0, 100, 0, 90},
      {2, 0, 0, -100, 0, 270},
      {7, 0, 100, 100, 0, 45},
      {4, 0, 0, 0, 100, 0},
      {0, 0, 0, 0, -100, 0},
      {1, 100, 100, 0, 0, 315},
      {3, 100, 0, 0, 100, 225},
      {5, 0, 0, 100, 100, 135},
      {0, 0, 100, 10, 0, 6},
      {0, 10, 100, 0, 0, 354},
      {2, 100, 0, 0, 10, 265},
      {2, 100, 10, 0, 0, 275},
      {4, 10, 0, 0, 100, 186},
      {4, 0, 0, 10, 100, 174},
      {6, 0, 10, 100, 0, 85},
      {6, 0, 0, 100, 10, 95},
      {7, 0, 1000, 1000, 268, 54},
      // Past the steepest tangent there is no sector: the heading is 0.
      {6, 0, 0, 65600, 100, 0},
      {6, 0, 0, 65500, 100, 90},
  };
  for (const HeadingCase& c : cases) {
    EXPECT_EQ(Heading(c.octant, c.x0, c.y0, c.x1, c.y1), c.heading)
        << "octant " << int(c.octant) << " (" << c.x0 << ", " << c.y0 << ") to (" << c.x1 << ", "
        << c.y1 << ")";
  }
}

// The tilt is a turn of 60 degrees about the x axis, so x passes unchanged. For y 100 and z -20
// the screen y is 100 * 0.5 - 20 * 0.866 = 32.68 and the depth is -100 * 0.866 - 20 * 0.5 = -96.6.
TEST(SeaGeometryTest, TheProjectionTiltsTheGroundAndTheInverseUndoesIt) {
  const SeaVector screen = ProjectToScreen({100, 100, -20});
  EXPECT_FLOAT_EQ(screen.x, 100);
  EXPECT_NEAR(screen.y, 32.68f, 1e-4);
  EXPECT_NEAR(screen.z, -96.6f, 1e-4);
  // A screen point carries no height, so the inverse assumes z 0 and divides y by 0.5: 50 becomes
  // 100. A raised point would not come back to its own place.
  const SeaVector ground = ScreenToGround(100, 50);
  EXPECT_FLOAT_EQ(ground.x, 100);
  EXPECT_FLOAT_EQ(ground.y, 100);
  EXPECT_FLOAT_EQ(ground.z, 0);
  const SeaVector flat = ProjectToScreen({ground.x, ground.y, 0});
  EXPECT_FLOAT_EQ(flat.y, 50) << "a ground point comes back where it was clicked";
}

TEST(SeaGeometryTest, TheSineTableHoldsTheNegatedSineOfEveryDegree) {
  // The table is a global filled by this call, so it comes before the reads.
  BuildSineTable();
  EXPECT_DOUBLE_EQ(SineTable[0], 0);
  EXPECT_DOUBLE_EQ(SineTable[90], -1);
  EXPECT_NEAR(SineTable[30], -0.5, 1e-12);
  EXPECT_NEAR(SineTable[270], 1, 1e-12);
  // Index 360 is a valid entry of its own. The sine of a rounded full turn is about 2e-16 and not
  // exactly 0, hence a tolerance here and an exact comparison at 0.
  EXPECT_NEAR(SineTable[360], 0, 1e-12);
}

TEST(SeaGeometryTest, ZoneNamesCountTheSeasInNumerals) {
  // The number is the map less 9800, with 1 to 30 named as seas and both neighbours, 9800 and
  // 9831, empty. Between the tens the two digits stand side by side, so 15 reads 一五 without 十. Map
  // 19603 lies 9800 above 9803 and shares its name.
  const std::pair<uint16_t, std::string> cases[] = {
      {9801, "第一海域"},   {9803, "第三海域"},   {9810, "第十海域"},  {9815, "第一五海域"},
      {9820, "第二十海域"}, {9830, "第三十海域"}, {9831, ""},          {9800, ""},
      {9853, "艋舯港"},     {9854, "赤嵌港"},     {19603, "第三海域"},
  };
  for (const auto& [map, name] : cases) EXPECT_EQ(ZoneName(map), name) << map;
}

// The index counts from 1, which leaves 0 free to mean not found. The whole text has to match one
// numeral, so two numerals in a row give 0 as well.
TEST(SeaGeometryTest, NumeralIndexFindsTheTextAmongTheTen) {
  EXPECT_EQ(NumeralIndex("一"), 1);
  EXPECT_EQ(NumeralIndex("七"), 7);
  EXPECT_EQ(NumeralIndex("十"), 10);
  EXPECT_EQ(NumeralIndex("零"), 0);
  EXPECT_EQ(NumeralIndex(""), 0);
  EXPECT_EQ(NumeralIndex("一二"), 0);
}

// The explicit lengths matter where a byte is zero: built from the bare literal, the last string
// would be empty and the 90 would lose its high byte. 100000000 is 0x05F5E100, read back from 00
// E1 F5 05.
TEST(SeaGeometryTest, ByteStringsHoldTheLeastSignificantByteFirst) {
  EXPECT_EQ(LeWordToBytes(0x1234), std::string("\x34\x12", 2));
  EXPECT_EQ(LeIntToBytes(-2), std::string("\xFE\xFF\xFF\xFF", 4));
  EXPECT_EQ(LeBytesToWord(std::string("\x5A\x00", 2)), 90);
  EXPECT_EQ(LeBytesToInt(std::string("\x00\xE1\xF5\x05", 4)), 100000000);
}

// The scene shows a map chosen by the test.
class SceneOnMap : public ScenePort {
 public:
  // Builds the scene anew at each call, so a test can change the map between two questions without
  // installing anything again.
  KitScene Scene() const override {
    KitScene scene;
    scene.map = map;
    return scene;
  }
  uint16_t map = 0;
};

class SeaSafeAreaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The port layer takes over the fake; scene_ is a plain pointer kept to set its map and must
    // not be deleted here.
    scene_ = &AdoptAnswer<ScenePort>(std::make_unique<SceneOnMap>());
    InstallSeaAnswers();
  }
  void TearDown() override { FreeAllGlobals(); }
  SceneOnMap* scene_ = nullptr;
};

// Left and top are inclusive, right and bottom exclusive: with right 1487 and bottom 5072 the last
// safe point is (1486, 5071).
TEST_F(SeaSafeAreaTest, APointIsSafeInsideTheHarbourRectangleOfTheScenesMapOnly) {
  scene_->map = 9804;
  EXPECT_TRUE(IsInSafeArea(1200, 4704)) << "left and top belong to the area";
  EXPECT_TRUE(IsInSafeArea(1486, 5071));
  EXPECT_FALSE(IsInSafeArea(1487, 5000)) << "right is outside";
  EXPECT_FALSE(IsInSafeArea(1300, 5072)) << "bottom is outside";
  EXPECT_FALSE(IsInSafeArea(1199, 4800));
  scene_->map = 9802;
  EXPECT_FALSE(IsInSafeArea(1300, 4800)) << "a map without a safe area";
  // Without an argument ZoneName takes the map from the scene, here 9802.
  EXPECT_EQ(ZoneName(), "第二海域");
}

TEST_F(SeaSafeAreaTest, TheSeaAnswersTheSafeZoneOfEachHarbourMap) {
  const std::pair<uint16_t, Rect> cases[] = {
      {9801, {10320, 1776, 10512, 2016}}, {9804, {1200, 4704, 1487, 5072}},
      {9812, {10944, 8736, 11088, 9120}}, {9813, {9936, 720, 10176, 912}},
      {9823, {11616, 4752, 11808, 5040}},
  };
  for (const auto& [map, rect] : cases) {
    // Declared inside the loop, so values left by the previous map cannot pass for an answer.
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    ASSERT_TRUE(Reach<SeaPort>().SafeZone(map, left, top, right, bottom)) << map;
    EXPECT_EQ(left, rect.left) << map;
    EXPECT_EQ(top, rect.top) << map;
    EXPECT_EQ(right, rect.right) << map;
    EXPECT_EQ(bottom, rect.bottom) << map;
  }
  // Starting from 7 rather than 0 makes a write of zeros visible too: four untouched sevens add up
  // to 28.
  int32_t left = 7, top = 7, right = 7, bottom = 7;
  EXPECT_FALSE(Reach<SeaPort>().SafeZone(9802, left, top, right, bottom));
  EXPECT_EQ(left + top + right + bottom, 28) << "untouched for a map without one";
}

}  // namespace
