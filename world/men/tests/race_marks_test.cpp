// The horse race's marks: the course table's shape, the mark pictures loaded once, the next
// mark drawn where it lies in the view with its animation, and the starters' run-off.
#include "world/men/race_marks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/now_time.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/map_fixture.h"

namespace {

using map_fixtures::MapDataRoot;

TEST(RaceCourseTest, EachCourseEndsAtItsFinishAndEmptiesTheRest) {
  // `used` is the one-based number of a course's finish point: course 2 has 28 points, so point 28
  // carries finish picture 0 and points 29 and up must carry kNoMark.
  const struct {
    int32_t course, used;
    CoursePoint first, finish;
  } courses[] = {{1, 75, {7392, 2352, 3}, {7104, 2448, 0}},
                 {2, 28, {6816, 2352, 9}, {7248, 2928, 0}},
                 {3, 27, {7728, 2448, 7}, {7248, 2928, 0}},
                 {4, 25, {7728, 2448, 7}, {7104, 2448, 0}}};
  for (const auto& c : courses) {
    SCOPED_TRACE(c.course);
    const CoursePoint* first = FindCoursePoint(c.course, 1);
    const CoursePoint* finish = FindCoursePoint(c.course, c.used);
    ASSERT_TRUE(first && finish);
    EXPECT_EQ(std::make_tuple(first->x, first->y, first->picture),
              std::make_tuple(c.first.x, c.first.y, c.first.picture));
    EXPECT_EQ(std::make_tuple(finish->x, finish->y, finish->picture),
              std::make_tuple(c.finish.x, c.finish.y, c.finish.picture));
    for (int32_t i = 2; i < c.used; ++i) {
      const uint8_t picture = FindCoursePoint(c.course, i)->picture;
      EXPECT_TRUE(picture >= 1 && picture <= 12) << i;
    }
    for (int32_t i = c.used + 1; i <= kCoursePoints; ++i)
      EXPECT_EQ(FindCoursePoint(c.course, i)->picture, kNoMark) << i;
  }
  // Courses run from 1 to 4 and points from 1 to 75; one step outside either range gives null, not
  // a neighbouring course's point.
  EXPECT_EQ(FindCoursePoint(0, 1), nullptr);
  EXPECT_EQ(FindCoursePoint(5, 1), nullptr);
  EXPECT_EQ(FindCoursePoint(1, 0), nullptr);
  EXPECT_EQ(FindCoursePoint(1, 76), nullptr);
  // The heights fit a step of 48 pixels a place: place 7 lies six steps below place 1, 2208 + 6 *
  // 48 = 2496.
  EXPECT_EQ(StarterPlaceOf(1).y, 2208);
  EXPECT_EQ(StarterPlaceOf(7).y, 2496);
  EXPECT_EQ(StarterPlaceOf(7).x, 7104);
}

// Mark pictures whose frame f (102 or 162 pixels wide) is filled with colour index f + 1.
class RaceMarksTest : public ::testing::Test {
 protected:
  // The clock is set by hand, so tests step the animation by exact amounts, and the 800 by 600
  // frame starts all zero because Drawn counts every non-zero pixel as drawn.
  void SetUp() override {
    wb_NowTime = 50000;
    role = &wb_Role1.Create();
    Twb_PlainPic& frame = FramePic.Create();
    frame.SetSize(800, 600);
    std::fill(frame.Pixels, frame.Pixels + 800 * 600, uint16_t(0));
  }
  void TearDown() override {
    FreeAllGlobals();
    wb_NowTime = 0;
  }
  // Each column takes its colour from the frame it lies in: with w 102, x 101 gives index 1
  // (0x1111) and x 102 gives index 2 (0x2222). Index 0 is unused, so a painted frame never counts
  // as blank.
  static std::string Strip(int32_t frames, int32_t w, int32_t h) {
    std::vector<uint8_t> indices(size_t(frames * w * h));
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < frames * w; ++x)
        indices[size_t(y * frames * w + x)] = uint8_t(x / w + 1);
    return EightBitEntry(frames * w, h, {0, 0x1111, 0x2222, 0x3333, 0x4444}, indices);
  }
  // Picture 0 is the finish, two frames of 162 by 95 (324 wide); the others are four frames of 102
  // by 68 (408 wide).
  void WriteArchive(const std::vector<int32_t>& numbers) {
    MrgWriter archive;
    for (int32_t n : numbers)
      archive.Add("Aspect_" + std::to_string(n), n == 0 ? Strip(2, 162, 95) : Strip(4, 102, 68));
    root.Dir().Write("pic/Aspect.mrg", archive.Build());
  }
  static uint16_t At(int32_t x, int32_t y) { return FramePic->Pixels[y * 800 + x]; }
  static int32_t Drawn() {
    return int32_t(std::count_if(FramePic->Pixels, FramePic->Pixels + 800 * 600,
                                 [](uint16_t p) { return p != 0; }));
  }

  MapDataRoot root;
  Twb_Role* role = nullptr;
};

TEST_F(RaceMarksTest, PicturesLoadOnceAndTheMarkStartsAtTheFirstPoint) {
  WriteArchive({0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12});  // 5 missing
  // Left-over values that LoadAspectPictures must reset; without them the checks on markIndex and
  // fourStep below could pass with no reset at all.
  role->race.markIndex = 9;
  role->race.fourStep = 3;
  LoadAspectPictures();
  ASSERT_TRUE(AspectPictures);
  EXPECT_EQ(AspectPictures->pictures[5], nullptr);
  ASSERT_NE(AspectPictures->pictures[3], nullptr);
  EXPECT_EQ(AspectPictures->pictures[3]->Width, 408);
  EXPECT_EQ(AspectPictures->pictures[0]->Width, 324);
  EXPECT_EQ(role->race.markIndex, 1);
  EXPECT_EQ(role->race.fourStep, 0);
  EXPECT_EQ(role->race.frameTime, wb_NowTime);
  // The raw pointer is kept only to compare identity: the second load must fill picture 5 without
  // replacing picture 3's object.
  const Twb_Mem8bit* kept = AspectPictures->pictures[3].get();
  WriteArchive({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  LoadAspectPictures();
  EXPECT_NE(AspectPictures->pictures[5], nullptr) << "a missing picture is looked for again";
  EXPECT_EQ(AspectPictures->pictures[3].get(), kept) << "a loaded one stays";
}

TEST_F(RaceMarksTest, TheNextMarkIsDrawnAtItsPointWithinTheViewAndAnimates) {
  WriteArchive({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  LoadAspectPictures();
  RaceState& race = role->race;
  race.course = 1;
  const CoursePoint& first = *FindCoursePoint(1, 1);
  // The mark's top left corner decides: it may lie on the view's left or top edge, but one pixel
  // beyond drops the mark whole instead of clipping it. At 700 by 540 the 102 by 68 frame
  // overhangs the 800 by 600 picture and is still drawn.
  const struct {
    int32_t viewX, viewY;
    bool drawn;
  } views[] = {{first.x - 100, first.y - 100, true}, {first.x, first.y, true},
               {first.x + 1, first.y, false},        {first.x, first.y + 1, false},
               {first.x - 700, first.y - 540, true}, {first.x - 700, first.y - 541, false},
               {first.x - 801, first.y, false}};
  for (const auto& v : views) {
    std::fill(FramePic->Pixels, FramePic->Pixels + 800 * 600, uint16_t(0));
    DrawAspectMark(v.viewX, v.viewY);
    EXPECT_EQ(Drawn() > 0, v.drawn) << v.viewX - first.x << "," << v.viewY - first.y;
  }
  // Frame 0 of picture 3, then one step once more than 100 ms have passed, at most one a call.
  std::fill(FramePic->Pixels, FramePic->Pixels + 800 * 600, uint16_t(0));
  DrawAspectMark(first.x - 100, first.y - 100);
  EXPECT_EQ(At(100, 100), 0x1111);
  wb_NowTime += 100;
  DrawAspectMark(first.x - 100, first.y - 100);
  EXPECT_EQ(At(100, 100), 0x1111);
  wb_NowTime += 1000;
  DrawAspectMark(first.x - 100, first.y - 100);
  EXPECT_EQ(At(100, 100), 0x2222);
  EXPECT_EQ(race.fourStep, 1);
  // Three steps of 101 ms take fourStep from 1 over 2 and 3 back to 0.
  for (int i = 0; i < 3; ++i) {
    wb_NowTime += 101;
    DrawAspectMark(first.x - 100, first.y - 100);
  }
  EXPECT_EQ(race.fourStep, 0) << "four frames";
  // The finish is a strip of two frames.
  race.markIndex = 75;
  const CoursePoint& finish = *FindCoursePoint(1, 75);
  std::fill(FramePic->Pixels, FramePic->Pixels + 800 * 600, uint16_t(0));
  DrawAspectMark(finish.x - 10, finish.y - 10);
  // The expected colour follows twoStep as the call left it. Pixel (171, 104) is the last one of a
  // 162 by 95 frame drawn at (10, 10), and column 172 must stay blank, or the strip's other frame
  // would show beside it.
  EXPECT_EQ(At(10 + 161, 10 + 94), race.twoStep == 0 ? 0x1111 : 0x2222);
  EXPECT_EQ(At(10 + 162, 10), 0);
}

TEST_F(RaceMarksTest, NothingForAnEmptyPointAnUnknownCourseOrMissingPictures) {
  RaceState& race = role->race;
  race.course = 2;
  race.markIndex = 29;  // picture 255
  const CoursePoint& point = *FindCoursePoint(2, 29);
  DrawAspectMark(point.x - 10, point.y - 10);
  race.course = 0;
  race.markIndex = 1;
  DrawAspectMark(0, 0);
  race.course = 1;
  race.markIndex = 76;
  DrawAspectMark(0, 0);
  race.markIndex = 1;
  DrawAspectMark(FindCoursePoint(1, 1)->x - 10, FindCoursePoint(1, 1)->y - 10);  // not loaded
  EXPECT_EQ(Drawn(), 0);
}

TEST_F(RaceMarksTest, StartersStandUntilTheStartThenRunOffTwentyPixelsAMan) {
  RaceState& race = role->race;
  race.racing = 1;
  race.markIndex = 1;
  // The index is the starter's place and a code is 100000000 plus his number, so place 1 gives
  // 20708. Codes 0, 42 and 100000000 itself give no starter, which leaves places 1, 4 and 7.
  race.starterCodes = {0, 100020708, 100000000, 42, 100020709, 0, 0, 100020708};
  const std::vector<StarterPose> standing = {
      {20708, 7104, 2208, 2, 5}, {20709, 7104, 2352, 2, 5}, {20708, 7104, 2496, 2, 5}};
  EXPECT_EQ(RaceStarterPoses(race), standing);
  DrawRaceStarters(0, 0);
  EXPECT_EQ(race.spread, 0) << "standing starters do not move";

  race.started = 1;
  std::vector<uint8_t> drawnAt;
  // Poses are read before each draw, because DrawRaceStarters moves spread on by 20: the starters
  // appear at 0, 20 and so on up to 220, twelve times, and at 240 the list is empty and spread
  // stays.
  for (int man = 0; man < 20; ++man) {
    const std::vector<StarterPose> poses = RaceStarterPoses(race);
    if (!poses.empty()) {
      drawnAt.push_back(race.spread);
      EXPECT_EQ(poses[0], (StarterPose{20708, 7104 + race.spread, 2208, 1, 6}));
      EXPECT_EQ(poses[1], (StarterPose{20709, 7104 - race.spread, 2352, 1, 2}));
    }
    DrawRaceStarters(0, 0);
  }
  ASSERT_EQ(drawnAt.size(), 12u);
  EXPECT_EQ(drawnAt.front(), 0);
  EXPECT_EQ(drawnAt.back(), 220);
  EXPECT_EQ(race.spread, 240) << "the run-off stops";

  // Spread goes back to 0 so that the empty list comes from markIndex 2 and not from the finished
  // run-off.
  race.spread = 0;
  race.markIndex = 2;
  EXPECT_TRUE(RaceStarterPoses(race).empty()) << "past the first mark";
  race.markIndex = 1;
  race.started = 0;
  race.racing = 0;
  EXPECT_TRUE(RaceStarterPoses(race).empty());
}

TEST_F(RaceMarksTest, EnteringTheRaceMapSetsTheFlagAndLoadsOtherMapsClearIt) {
  WriteArchive({3});
  SceneCtrl.Create();
  // Values from an earlier race: entering the race map sets markIndex back to 1, and leaving it
  // clears started along with racing.
  role->race.started = 1;
  role->race.markIndex = 7;
  SceneCtrl->EnterMap(kRaceMap);
  EXPECT_EQ(role->race.racing, 1);
  EXPECT_EQ(role->race.markIndex, 1);
  EXPECT_NE(AspectPictures->pictures[3], nullptr);
  SceneCtrl->EnterMap(9001);
  EXPECT_EQ(role->race.racing, 0);
  EXPECT_EQ(role->race.started, 0);
}

}  // namespace
