// Playing a loaded show: which pages a run shows and when it ends, where the pictures land, the
// per-role option, the light point handed to the joint-attack light, and the speed factor the
// page steps read and write.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "world/skills/cooperate_light.h"
#include "world/skills/show_speed.h"
#include "world/skills/tests/show_fixture.h"

namespace {

// Plays loaded shows frame by frame and checks their pages, pixels, light position and timing.
// Most tests load a script built by DotScript, then either step single frames with Frame or
// collect the page of each frame with RunPages. A handle keeps its own page, lead-in and path
// state, so a fresh handle gives a fresh run. The clock, the speed factor in ShowState, the test
// settings and the joint-attack light live outside the handle and carry over from one show to the
// next within a test, so the order of steps matters there.
class ShowPlaybackTest : public SkillShowTest {
 protected:
  static constexpr ScreenPoint kCaster{400, 300}, kTarget{500, 300};
};

// The last page is included, so 78 gives the 79 pages 0 to 78.
std::vector<int32_t> PagesUpTo(int32_t last) {
  std::vector<int32_t> pages(size_t(last) + 1);
  std::iota(pages.begin(), pages.end(), 0);
  return pages;
}

// The last index is the page count less one, and reaching it completes the loop without that page
// being shown: 5 pages show 0 to 3. The page number stops at 79, so 80 pages can still finish,
// while 81 pages wait for index 80 forever.
TEST_F(ShowPlaybackTest, ARunShowsThePagesBeforeTheLastIndexAndEndsOnTheCompletedLoop) {
  const struct {
    const char* what;
    uint8_t kind;
    size_t pages;
    uint8_t leadIn;
    std::vector<int32_t> shown;
    bool ends;
  } rows[] = {
      {"last page index 0: page 0 once, ending on the first frame", 0, 1, 0, {0}, true},
      {"5 pages: 0 to 3", 0, 5, 0, {0, 1, 2, 3}, true},
      {"5 pages at the target", 6, 5, 0, {0, 1, 2, 3}, true},
      {"a lead-in of 2 pages", 8, 5, 1, {0, 1, 2, 3}, true},
      {"82 pages hold at 79 and never end", 0, 82, 0, {}, false},
      {"81 pages likewise: page 79 never reaches the last index 80", 0, 81, 0, {}, false},
      {"80 pages: the last index 79 is reached, 0 to 78", 0, 80, 0, PagesUpTo(78), true},
      {"kind 7 stops after the lead-in", 7, 5, 0, {0, 1}, false},
      {"kind 12 likewise", 12, 5, 0, {0, 1}, false},
      {"kind 97 likewise", 97, 5, 0, {0, 1}, false},
      {"kind 255 likewise", 255, 5, 0, {0, 1}, false},
  };
  for (const auto& row : rows) {
    const auto handle = Load(DotScript(row.kind, row.pages, row.leadIn));
    bool ended = false;
    const std::vector<int32_t> pages = RunPages(*handle, kCaster, kTarget, 300, &ended);
    EXPECT_EQ(ended, row.ends) << row.what;
    // Longer scripts are checked by their highest page and by the page they rest on, not by a full
    // list, so their rows leave the expected pages empty.
    if (row.pages > 80) {
      EXPECT_EQ(*std::max_element(pages.begin(), pages.end()), 79) << row.what;
      if (!row.ends) EXPECT_EQ(pages.back(), 79) << row.what;
    } else {
      EXPECT_EQ(Distinct(pages), row.shown) << row.what;
    }
    // The raw count is checked here because Distinct would hide a page 0 that was drawn for
    // several frames.
    if (row.pages == 1) EXPECT_EQ(pages.size(), 1u) << row.what;
  }
}

TEST_F(ShowPlaybackTest, AfterTheEndTheNextFrameStartsANewRunWithTheLeadIn) {
  const auto handle = Load(DotScript(0, 3, 0, 20));
  std::vector<int32_t> first = RunPages(*handle, kCaster, kTarget, 50);
  // Both flags are read before Rewind is called, so it is the end of the run itself that sets
  // them.
  EXPECT_TRUE(handle->inLeadIn);
  EXPECT_TRUE(handle->needsPath);
  handle->Rewind();
  EXPECT_EQ(handle->page, 0);
  std::vector<int32_t> second = RunPages(*handle, kCaster, kTarget, 50);
  EXPECT_EQ(Distinct(first), Distinct(second));
}

TEST_F(ShowPlaybackTest, RewindingPutsThePageThePathAndTheMirrorBackAtTheirStart) {
  const auto handle = Load(DotScript(3, 4, 0, 120));
  for (int i = 0; i < 5; ++i) Frame(*handle, kCaster, kTarget);
  // Without a built path the checks below would pass on a handle that had never left its starting
  // values.
  ASSERT_FALSE(handle->pathX.empty());
  handle->Rewind();
  EXPECT_EQ(handle->page, 0);
  EXPECT_EQ(handle->pathIndex, 0);
  EXPECT_EQ(handle->cursorX, 0);
  EXPECT_EQ(handle->cursorY, 0);
  EXPECT_EQ(handle->stepCount, 0);
  EXPECT_EQ(handle->mirrorPhase, 0);
  EXPECT_EQ(handle->distance, 0.0f);
  // This flag makes the next run build its path anew, so the old points need not be gone after
  // Rewind.
  EXPECT_TRUE(handle->needsPath);
}

TEST_F(ShowPlaybackTest, APictureIsCentredOnItsOffsetFromThePointAndDrawnAdditivelyOrKeyed) {
  WriteArchive("pic/KongFu.mrg", MrgWriter().Add("217", Picture(4, 2, 0x0800)));
  picturesWritten = true;
  ShowScriptSpec spec = DotScript(0, 2);
  spec.pages[0].pictures[0].dx = -5;
  spec.pages[0].pictures[0].dy = -40;
  spec.pages[0].pictures[0].right = 4;
  spec.pages[0].pictures[0].bottom = 2;
  // The anchor: the point + (dx, dy) - (width div 2, rectangle height div 2).
  const ScreenPoint anchor{kCaster.x - 5 - 2, kCaster.y - 40 - 1};
  std::vector<ScreenPoint> expected;
  // Rows form the outer loop because lit is compared as an ordered list, row by row.
  for (int32_t y = 0; y < 2; ++y)
    for (int32_t x = 0; x < 4; ++x) expected.push_back({anchor.x + x, anchor.y + y});

  const auto handle = Load(spec);
  // A background that is not black makes additive drawing visible: 0x0800 on 0x0800 gives 0x1000,
  // while the pixel beside the picture keeps 0x0800.
  std::fill(FramePic->Pixels, FramePic->Pixels + kFramePicWidth * kFramePicHeight,
            uint16_t(0x0800));
  handle->Draw(kCaster.x, kCaster.y, kTarget.x, kTarget.y);
  EXPECT_EQ(PixelAt(anchor.x, anchor.y), 0x1000) << "added to what was there";
  EXPECT_EQ(PixelAt(anchor.x - 1, anchor.y), 0x0800);
  handle->Rewind();
  const ShowFrame plain = Frame(*handle, kCaster, kTarget, true);
  EXPECT_EQ(plain.lit, expected);
  EXPECT_EQ(PixelAt(anchor.x, anchor.y), 0x0800) << "copied";
}

// The near area runs from -200 to 800 across and from -200 to 600 down, with both ends included:
// 601 is already too far.
TEST_F(ShowPlaybackTest, PicturesOffTheNearScreenAreaAreNotDrawn) {
  const struct {
    ScreenPoint caster;
    bool drawn;
  } rows[] = {{{-200, -200}, true}, {{800, 600}, true},      {{-201, 0}, false},
              {{0, 601}, false},    {{INT32_MIN, 0}, false}, {{0, INT32_MAX}, false}};
  for (const auto& row : rows) {
    // A new handle per row is needed because a cache slot filled by an earlier row would count as
    // drawn.
    const auto handle = Load(DotScript(0, 2));
    handle->Draw(row.caster.x, row.caster.y, row.caster.x, row.caster.y);
    // Only an anchor inside the screen lights a pixel; the near area's corners lie off it, so the
    // test reads what the cache was asked for instead.
    EXPECT_EQ(handle->pictures[0].cacheSlot != 0, row.drawn) << row.caster.x << "," << row.caster.y;
  }
}

TEST_F(ShowPlaybackTest, WithTheOptionOffOnlyPagesStartingWithPicture160AreDrawn) {
  WriteArchive("pic/KongFu.mrg", MrgWriter().Add("217", Picture(1, 1)).Add("160", Picture(1, 1)));
  picturesWritten = true;
  options->fullShows = 0;
  ShowScriptSpec spec = DotScript(0, 4, 0, 120);
  spec.pages[2].pictures[0].name = "160";
  const auto handle = Load(spec, "900001", 900001);
  ASSERT_EQ(handle->pictures.size(), 2u) << "always shown: its pictures are prepared";
  std::vector<bool> litByPage(4, false);
  for (int i = 0; i < 40; ++i) {
    // The page is read before the frame is drawn, since drawing can move the handle on to the next
    // page.
    const int32_t page = handle->page;
    if (!Frame(*handle, kCaster, kCaster).lit.empty()) litByPage[size_t(page)] = true;
  }
  // Page 2 is lit because it starts with 160. Page 3 would stay dark in any case, being the last
  // index of a run.
  EXPECT_EQ(litByPage, (std::vector<bool>{false, false, true, false}));
}

TEST_F(ShowPlaybackTest,
       AFlaggedItemOutsideThePictureListEndsThePageAndAnUnflaggedOneIsPassedOver) {
  WriteArchive("pic/KongFu.mrg", MrgWriter().Add("217", Picture(1, 1)));
  picturesWritten = true;
  ShowScriptSpec spec = DotScript(0, 2);
  ShowPictureSpec second = Dot();
  second.dx = 10;
  spec.pages[0].pictures.push_back(second);
  for (uint8_t flag : {0, 1}) {
    const auto handle = Load(spec);
    // The index is changed after loading, in the handle's own script. The list holds one picture,
    // so 7 is outside it. With flag 1 nothing more of the page is drawn; with flag 0 the second
    // dot, 10 pixels to the right, still is.
    handle->script.pages[0].pictures[0].pictureIndex = 7;
    handle->script.pages[0].pictures[0].flag = flag;
    const ShowFrame frame = Frame(*handle, kCaster, kCaster);
    EXPECT_EQ(frame.lit.size(), flag ? 0u : 1u) << int(flag);
  }
}

TEST_F(ShowPlaybackTest,
       SelfCreatedKindsPlayEveryPageAsLeadInAtTheTargetAdditivelyAndAtTheCasterPlainly) {
  for (uint8_t kind : {98, 99}) {
    for (bool plain : {false, true}) {
      // The lead-in ends at page 3, beyond the last index 2, so the run never leaves it and shows
      // pages 0 and 1.
      const auto handle = Load(DotScript(kind, 3, 3));
      std::vector<int32_t> pages;
      ShowFrame frame{false, {}};
      for (int i = 0; i < 20 && !frame.ended; ++i) {
        pages.push_back(handle->page);
        frame = Frame(*handle, kCaster, kTarget, plain);
        EXPECT_EQ(frame.lit, (std::vector<ScreenPoint>{plain ? kCaster : kTarget}));
      }
      EXPECT_TRUE(frame.ended) << int(kind) << plain;
      EXPECT_EQ(Distinct(pages), (std::vector<int32_t>{0, 1})) << int(kind) << plain;
    }
  }
}

TEST_F(ShowPlaybackTest, PlainLeadInPagesAreDrawnAtTheCasterEvenWhenTheyStartWithPicture160) {
  WriteArchive("pic/KongFu.mrg", MrgWriter().Add("160", Picture(1, 1)));
  picturesWritten = true;
  ShowScriptSpec spec = DotScript(6, 4, 1, 120);
  spec.pages[0].pictures[0].name = "160";
  const auto additive = Load(spec);
  EXPECT_EQ(Frame(*additive, kCaster, kTarget).lit, (std::vector<ScreenPoint>{kTarget}))
      << "additive: a page of 160 starts the motion, kind 6 plays at the target";
  EXPECT_FALSE(additive->inLeadIn);
  // The same script drawn plainly stays in its lead-in, so the first picture's name changes the
  // phase only in additive drawing.
  const auto plain = Load(spec);
  EXPECT_EQ(Frame(*plain, kCaster, kTarget, true).lit, (std::vector<ScreenPoint>{kCaster}));
  EXPECT_TRUE(plain->inLeadIn);
}

TEST_F(ShowPlaybackTest, AdditivePagesAimTheLightAtTheirPointInTheLeadInAndAtTheTargetAfterIt) {
  TTAL_CooperateLight& light = CooperateLight.Create();
  light.playing = true;
  const auto aimed = [&light] { return ScreenPoint{light.x, light.y}; };
  const auto handle = Load(DotScript(0, 5, 0, 120));
  std::vector<ScreenPoint> points;
  for (int i = 0; i < 4; ++i) {  // three lead-in frames, one after
    Frame(*handle, kCaster, kTarget);
    points.push_back(aimed());
  }
  EXPECT_EQ(points, (std::vector<ScreenPoint>{kCaster, kCaster, kCaster, kTarget}));
  const auto self = Load(DotScript(99, 3, 3));
  // The light is set to (0, 0) before each check, so that a position left by an earlier frame
  // cannot pass for a new one.
  light.x = light.y = 0;
  Frame(*self, kCaster, kTarget);
  EXPECT_EQ(aimed(), kTarget) << "a self-created lead-in plays at the target";
  light.x = light.y = 0;
  Frame(*self, kCaster, kTarget, true);
  EXPECT_EQ(aimed(), (ScreenPoint{0, 0})) << "plain drawing leaves the light alone";
  light.playing = false;
  const auto again = Load(DotScript(0, 5, 0, 120));  // the earlier handles' state is gone
  Frame(*again, kCaster, kTarget);
  EXPECT_EQ(aimed(), (ScreenPoint{0, 0})) << "a light that is not playing stays where it is";
}

TEST_F(ShowPlaybackTest, TheListedShowsPlayAtTheirOwnFactorWhichStaysForTheNextShow) {
  const struct {
    int32_t showId;
    int32_t factor;
  } rows[] = {{550705, 0}, {550710, 0},  {552812, 0}, {552901, 1},  {553003, 10}, {553004, 1},
              {553007, 1}, {553008, 10}, {553214, 1}, {553215, 10}, {552505, 2},  {552506, 10},
              {552903, 3}, {552906, 1},  {552915, 3}, {801001, 10}, {0, 10},      {-550705, 10}};
  // With 10 passed in as the current factor, an id without its own entry, such as 0 or 801001,
  // gives 10 back. Neighbouring ids mark the edges of a range: 553004 and 553007 give 1, 553003
  // and 553008 give 10.
  for (const auto& row : rows) EXPECT_EQ(SpeedFactorFor(row.showId, 10), row.factor) << row.showId;

  const auto fast = Load(DotScript(0, 5), "550705", 550705);
  Frame(*fast, kCaster, kCaster);
  EXPECT_EQ(ShowState->SpeedFactor, 0) << "written back";
  EXPECT_EQ(fast->page, 1) << "factor 0: the page advances at every step";
  const auto other = Load(DotScript(0, 5));
  // Factor 0 removes the wait, so one frame is enough to reach page 1, where factor 10 would hold
  // page 0 for three frames.
  ShowState->SpeedFactor = 0;
  Frame(*other, kCaster, kCaster);
  EXPECT_EQ(other->page, 1) << "an unlisted show keeps the factor left by the last";
}

TEST_F(ShowPlaybackTest, TheTestSettingsSpeedOverridesEveryFactor) {
  KongFuTest = {true, 0};
  const auto handle = Load(DotScript(0, 5));
  Frame(*handle, kCaster, kCaster);
  EXPECT_EQ(handle->page, 1);
  // The wait grows in proportion to the factor: 30 ms at 10 becomes 300 ms at 100, so 15 frames
  // are not enough to leave page 0.
  KongFuTest = {true, 100};  // 300 ms per lead-in page
  const auto slow = Load(DotScript(0, 5));
  std::vector<int32_t> pages = RunPages(*slow, kCaster, kCaster, 15);
  EXPECT_EQ(pages.back(), 0);
  EXPECT_EQ(ShowState->SpeedFactor, 100);
  KongFuTest = {true, -5};  // plays at the fastest
  const auto negative = Load(DotScript(0, 5));
  Frame(*negative, kCaster, kCaster);
  EXPECT_EQ(negative->page, 1);
}

// The motion wait is the distance of the frame time from 20, scaled by factor / 10: 120 gives 100
// ms, -80 also gives 100 ms, and 20 gives none. Factor 20 makes the waits 60 and 200 ms, but the
// frame counts do not double exactly because pages turn only on whole frames.
TEST_F(ShowPlaybackTest, TheIntervalOfAPageFollowsTheFactorTheFrameTimeAndTheSelfCreatedLength) {
  const struct {
    const char* what;
    int16_t frameTime;
    int32_t selfMadePages;
    int32_t factor;
    int32_t framesOnLeadIn, framesOnMotionPage;
  } rows[] = {
      {"normal: 30 ms lead-in, |120 - 20| ms motion", 120, 0, 10, 3, 6},
      {"frame time 20: a motion page per step", 20, 0, 10, 3, 1},
      {"frame time -80 counts as 100 ms", -80, 0, 10, 3, 6},
      {"factor 20 doubles", 120, 0, 20, 4, 11},
      {"25 self-created pages: no lead-in pause", 120, 25, 10, 1, 6},
      {"24 self-created pages pause", 120, 24, 10, 3, 6},
  };
  for (const auto& row : rows) {
    const auto handle = Load(DotScript(0, 5, 0, row.frameTime));
    handle->selfMadePageCount = row.selfMadePages;
    int32_t onLeadIn = 0, onMotion = 0;
    for (int i = 0; i < 60 && handle->page <= 2; ++i) {
      // The factor is shared state that a frame can write back, so it is set again before each
      // one.
      ShowState->SpeedFactor = row.factor;
      const int32_t page = handle->page;
      Frame(*handle, kCaster, kCaster);
      // With a lead-in that ends at page 0, page 0 measures the lead-in wait and page 1 the motion
      // wait.
      if (page == 0) ++onLeadIn;
      if (page == 1) ++onMotion;
    }
    EXPECT_EQ(onLeadIn, row.framesOnLeadIn) << row.what;
    EXPECT_EQ(onMotion, row.framesOnMotionPage) << row.what;
  }
}

}  // namespace
