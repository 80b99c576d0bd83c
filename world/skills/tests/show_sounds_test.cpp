// The sounds of the pages: the sound pages and the sound one page early, "801201" for a show
// that names none, the long sound of pictures numbered 1000 and more, the random sound of
// pictures "990" and "991", the sounds held back while a picture lies off screen, and plain
// drawing's sound pages.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/shared_random.h"
#include "world/skills/tests/show_fixture.h"

namespace {

using Plays = std::vector<std::pair<int32_t, std::string>>;  // (page, name)

class ShowSoundsTest : public SkillShowTest {
 protected:
  static constexpr ScreenPoint kCaster{400, 300};

  void SetUp() override {
    SkillShowTest::SetUp();
    StartSounds();
  }
  // The sounds one run plays (after the player's throttle), with the page they played on.
  static Plays RunSounds(NQV_KFHandle& handle, ScreenPoint caster, int frames = 200,
                         bool plain = false) {
    Plays plays;
    for (int i = 0; i < frames; ++i) {
      const int32_t page = handle.page;
      const uint32_t now = wb_NowTime;
      const bool ended = Frame(handle, caster, caster, plain).ended;
      const std::string played = PlayedThisFrame(now);
      if (!played.empty()) plays.push_back({page, played});
      if (ended) break;
    }
    return plays;
  }
  static ShowScriptSpec Sounding(const char* first, int16_t firstPage, const char* second,
                                 int16_t secondPage) {
    ShowScriptSpec spec = DotScript(0, 6, 0, 120);
    spec.sound1 = first;
    spec.soundPage1 = firstPage;
    spec.sound2 = second;
    spec.soundPage2 = secondPage;
    return spec;
  }
};

TEST_F(ShowSoundsTest, PagesSoundOnTheirSoundPagesOrOnePageEarlyAndOnceAtMostPerRun) {
  const struct {
    const char* what;
    ShowScriptSpec spec;
    Plays plays;
  } rows[] = {
      {"the first sound one page early", Sounding("S1", 3, "", -1), {{2, "S1"}}},
      {"the second sound one page early", Sounding("", -1, "S2", 2), {{1, "S2"}}},
      {"on page 0 itself", Sounding("S1", 0, "", -1), {{0, "S1"}}},
      {"both: the second one page early (its own page falls in the player's throttle), then the "
       "first on its page only",
       Sounding("S1", 4, "S2", 2),
       {{1, "S2"}, {4, "S1"}}},
      {"no names: 801201 on the first frame", Sounding("", 3, "", -1), {{0, "801201"}}},
  };
  for (const auto& row : rows) {
    wb_NowTime += 5000;  // past the player's throttle
    const auto handle = Load(row.spec);
    EXPECT_EQ(RunSounds(*handle, kCaster), row.plays) << row.what;
  }
}

TEST_F(ShowSoundsTest, AShowWithoutSoundNamesPlays801201OncePerRun) {
  const auto handle = Load(DotScript(1, 4, 1, 20));  // kind 1: loops along its path
  for (int run = 0; run < 3; ++run) {
    wb_NowTime += 1000;
    handle->Rewind();
    const Plays plays = RunSounds(*handle, kCaster, 400);
    EXPECT_EQ(plays, (Plays{{0, "801201"}})) << run;
  }
}

TEST_F(ShowSoundsTest, APictureOffScreenHoldsBackThePageSoundsThatNeedAllPictures) {
  ShowScriptSpec spec = Sounding("S1", 1, "", -1);
  spec.pages[0].pictures.push_back(Dot());
  spec.pages[0].pictures[1].dx = -700;  // the second picture lies off screen
  const auto handle = Load(spec);
  EXPECT_EQ(RunSounds(*handle, kCaster), (Plays{{1, "S1"}}))
      << "page 0's early sound is held back; page 1's own sound plays";
  wb_NowTime += 5000;
  const auto away = Load(Sounding("S1", 1, "", -1));
  EXPECT_EQ(RunSounds(*away, {-300, 300}), Plays{}) << "every page off screen";
}

TEST_F(ShowSoundsTest, APageWithoutPicturesSoundsOnItsSoundPagesWhileItsPicturesAreOnScreen) {
  ShowScriptSpec spec = Sounding("S1", 0, "S2", 1);
  for (ShowPageSpec& page : spec.pages) page.pictures.clear();
  const auto handle = Load(spec);
  EXPECT_EQ(RunSounds(*handle, kCaster), (Plays{{0, "S1"}, {1, "S2"}}));
}

TEST_F(ShowSoundsTest, PicturesOfAThousandAndMorePlayTheFirstSoundOncePerLoopEvenOffScreen) {
  WriteArchive("pic/KongFu.mrg", MrgWriter().Add("1005", Picture(1, 1)));
  picturesWritten = true;
  // Kind 1: a loop per path point; pages of a second, longer than the player's throttle.
  ShowScriptSpec spec = DotScript(1, 3, 0, 1020);
  for (ShowPageSpec& page : spec.pages) page.pictures[0].name = "1005";
  spec.sound1 = "LONG";
  spec.soundPage1 = -1;
  const auto handle = Load(spec);
  Plays plays;
  int loops = 0;
  int32_t lastPathIndex = 0;
  for (int i = 0; i < 500 && loops < 3; ++i) {
    const uint32_t now = wb_NowTime;
    Frame(*handle, {-1000, -1000}, {-1000 + 350, -1000});
    if (!PlayedThisFrame(now).empty()) plays.push_back({handle->pathIndex, PlayedThisFrame(now)});
    if (handle->pathIndex != lastPathIndex) ++loops;
    lastPathIndex = handle->pathIndex;
  }
  // Once in the lead-in, then once after each completed loop.
  EXPECT_EQ(plays, (Plays{{0, "LONG"}, {1, "LONG"}, {2, "LONG"}}));
}

TEST_F(ShowSoundsTest, Pictures990And991PlayTheFirstSoundWhenADrawOfOneInEightGivesOne) {
  for (const char* name : {"990", "991"}) {
    ShowScriptSpec spec = DotScript(0, 2, 1, 120);
    spec.pages[0].pictures[0].name = name;
    spec.pages[1].pictures[0].name = name;
    spec.sound1 = "RND";
    spec.soundPage1 = 0;
    // The draws the frames will make, one per frame.
    SeedSharedRandom(7);
    std::vector<int32_t> draws;
    for (int i = 0; i < 100; ++i) draws.push_back(SharedRandom(8));
    const int firstOne = int(std::find(draws.begin(), draws.end(), 1) - draws.begin());
    ASSERT_LT(firstOne, 100);
    wb_NowTime += 5000;
    const auto handle = Load(spec);
    SeedSharedRandom(7);
    int firstPlay = -1;
    for (int i = 0; i < 100 && firstPlay < 0; ++i) {
      const uint32_t now = wb_NowTime;
      Frame(*handle, kCaster, kCaster);
      if (PlayedThisFrame(now) == "RND") firstPlay = i;
    }
    EXPECT_EQ(firstPlay, firstOne) << name;

    wb_NowTime += 5000;
    const auto away = Load(spec);
    EXPECT_EQ(RunSounds(*away, {-300, 300}, 100), Plays{}) << name << " off screen";
  }
}

TEST_F(ShowSoundsTest, PlainDrawingPlaysTheSoundPagesWhereverThePicturesLie) {
  const auto handle = Load(Sounding("S1", 0, "S2", 2));
  EXPECT_EQ(RunSounds(*handle, {-300, 300}, 200, true), (Plays{{0, "S1"}, {2, "S2"}}));
  wb_NowTime += 5000;
  const auto silent = Load(Sounding("", 0, "", -1));
  EXPECT_EQ(RunSounds(*silent, kCaster, 200, true), Plays{}) << "no 801201";
}

}  // namespace
