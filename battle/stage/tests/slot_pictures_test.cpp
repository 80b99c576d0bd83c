// The picture slots of the special battles: what each loader fills, when, and what a missing
// entry leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/cell_layers.h"
#include "battle/stage/tests/recording_canvas.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "ui/kit_clock.h"

namespace {

// Points the stage at a temporary folder, so the loaders read the archives a test has just
// written. TearDown frees the globals while that folder still exists, since members are destroyed
// later.
class SlotPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage = &BattleScreen.Create();
    stage->SetDataFolder(dir.Path());
    fight = &BattleState.Create();
  }
  void TearDown() override { FreeAllGlobals(); }
  // An archive holding the named pictures, each `width` pixels wide.
  void Archive(const std::string& file, const std::vector<std::string>& names, int32_t width = 4) {
    // Writing the same file name again replaces the archive. The pixels all use palette entry 1,
    // so the width is what tells a test which version of an archive a picture came from.
    const std::vector<uint16_t> palette = {0x0000, 0xF800};
    MrgWriter archive;
    for (const std::string& name : names)
      archive.Add(name, EightBitEntry(width, 2, palette, std::vector<uint8_t>(size_t(width) * 2, 1)));
    dir.Write("pic/" + file, archive.Build());
  }

  TempDir dir;
  TLUMEK* stage = nullptr;
  TLUMEK_Fight* fight = nullptr;
};

TEST_F(SlotPicturesTest, TheSnakeLoadsAnewAndAMissingEntryLeavesItsSlotEmpty) {
  Archive("twelve2.mrg", {"Snake1", "Snake2", "Snake4"});
  // A leftover step from an earlier pass, which loading must set back to 0.
  stage->SnakeStep = 30;
  stage->LoadSnakePictures();
  EXPECT_EQ(fight->SnakeShown, 1);
  EXPECT_EQ(stage->SnakeStep, 0);
  ASSERT_TRUE(stage->SnakePictures[0]);
  EXPECT_EQ(stage->SnakePictures[0]->KeyFlag, 1);
  EXPECT_FALSE(stage->SnakePictures[2]) << "Snake3 is missing";
  // The second archive lacks Snake2, which was loaded before, and is 8 pixels wide instead of 4.
  // This separates a slot loaded again from one that kept its old picture.
  Archive("twelve2.mrg", {"Snake1", "Snake3"}, 8);
  stage->LoadSnakePictures();
  ASSERT_TRUE(stage->SnakePictures[0]);
  EXPECT_EQ(stage->SnakePictures[0]->Width, 8) << "loaded anew";
  EXPECT_FALSE(stage->SnakePictures[1]) << "what the slot held is freed";
  EXPECT_TRUE(stage->SnakePictures[2]);
}

// The snake pass moves on with the 80 ms picture clock, not with each frame, and ends at its
// 41st step: the pass stops and its pictures go.
TEST_F(SlotPicturesTest, TheSnakePassSlidesOnWithTheClockAndEndsAtItsLastStep) {
  Archive("twelve2.mrg", {"Snake1", "Snake2", "Snake3", "Snake4"});
  stage->LoadSnakePictures();
  RecordingCanvas canvas{*stage};
  // 81 ms is just over the 80 ms period, so this advance makes one step.
  MainLoopClock += 81;
  stage->AdvanceFrameCounters();
  MainLoopClock += 40;
  stage->AdvanceFrameCounters();
  EXPECT_EQ(stage->SnakeStep, 1) << "40 ms later: no step";
  int32_t steps = 1;
  // The count starts at 1 for the step already made. Each round draws the current step and then
  // advances, so the 41st round draws step 41 and ends the pass, leaving the count at 42. The
  // limit of 100 keeps a pass that does not end from hanging the test.
  for (; fight->SnakeShown != 0 && steps < 100; ++steps) {
    DrawSnakePass(*stage, *fight, canvas);
    MainLoopClock += 81;
    stage->AdvanceFrameCounters();
  }
  EXPECT_EQ(steps, 42);
  EXPECT_EQ(stage->SnakeStep, 0);
  EXPECT_FALSE(stage->SnakePictures[0]) << "the pass freed its pictures";
  MainLoopClock += 81;
  stage->AdvanceFrameCounters();
  EXPECT_EQ(stage->SnakeStep, 0) << "no pass, no steps";
}

TEST_F(SlotPicturesTest, TheThirteenPicturesLoadColourKeyedAndAMissingOneStaysEmpty) {
  Archive("Thirteen.mrg", {"Thirteen1s", "Thirteen2s", "Thirteen4s", "Thirteen7s", "Thirteen3"});
  stage->LoadThirteenPictures();
  // Slot n holds the picture numbered n + 1, so these are the four names ending in "s" that the
  // archive contains.
  for (size_t n : {0u, 1u, 3u, 6u}) {
    ASSERT_TRUE(stage->ThirteenPictures[n]) << n;
    EXPECT_EQ(stage->ThirteenPictures[n]->KeyFlag, 1) << "keyed: no black box around the mark";
  }
  EXPECT_FALSE(stage->ThirteenPictures[2]) << "\"Thirteen3\" is not \"Thirteen3s\"";
  EXPECT_FALSE(stage->ThirteenPictures[4]);
}

TEST_F(SlotPicturesTest, TwelveNineFillsItsSlotOnce) {
  stage->LoadTwelveNine();
  EXPECT_FALSE(stage->TwelveNine) << "no archive";
  // The failed attempt must leave the flag at 0, so that the call after the archive appears tries
  // again.
  EXPECT_EQ(stage->TwelveNineLoaded, 0);
  Archive("twelve2.mrg", {"twelve_9"});
  stage->LoadTwelveNine();
  ASSERT_TRUE(stage->TwelveNine);
  EXPECT_EQ(stage->TwelveNine->KeyFlag, 1);
  EXPECT_EQ(stage->TwelveNineLoaded, 1);
  // The new archive is 8 pixels wide. A picture still 4 wide proves that the second call did not
  // load again.
  Archive("twelve2.mrg", {"twelve_9"}, 8);
  stage->LoadTwelveNine();
  EXPECT_EQ(stage->TwelveNine->Width, 4) << "a filled slot stays";
}

TEST_F(SlotPicturesTest, TheWarSetsLoadOnlyInKindNineteenAndOnTheTwoMaps) {
  Archive("twelve.mrg", {"twelve31", "twelve62"});
  Archive("twelve2.mrg", {"twelve_1", "twelve_5", "twelve_9"});
  Archive("Orbisk.mrg", {"Vaskerod1", "Vaskerod4"});
  struct Case {
    uint8_t kind;
    int32_t map;
    // Either condition is enough: kind 19 loads on map 5, and kinds 1 and 14 load on the two
    // listed maps. The first row meets neither, its map number being just one off.
    bool loads;
  } const cases[] = {{1, 1736604, false}, {19, 5, true}, {1, 1736603, true}, {14, 1739900, true}};
  for (const Case& c : cases) {
    // The slots are emptied for each case, so a picture left by an earlier row cannot count as
    // loaded by this one.
    for (auto& p : stage->TwelveLarge) p.reset();
    for (auto& p : stage->TwelveSmall) p.reset();
    for (auto& p : stage->Vaskerod) p.reset();
    fight->BattleKind = c.kind;
    fight->MapId = c.map;
    stage->LoadWarPictures();
    // Checks the first and last picture of each archive. The large slots start at twelve31, so
    // twelve62 lands in slot 62 - 31 = 31.
    for (const auto* slot : {&stage->TwelveLarge[0], &stage->TwelveLarge[31], &stage->TwelveSmall[0],
                             &stage->TwelveSmall[8], &stage->Vaskerod[0], &stage->Vaskerod[3]}) {
      EXPECT_EQ(bool(*slot), c.loads) << int(c.kind) << " " << c.map;
      if (*slot) EXPECT_EQ((*slot)->KeyFlag, 1);
    }
    EXPECT_FALSE(stage->TwelveLarge[1]) << "twelve32 is missing";
    EXPECT_FALSE(stage->TwelveSmall[1]) << "twelve_2 is missing";
    if (!c.loads) continue;
    // The markers' pictures are the slots of "twelve_5".."twelve_7"; the two missing ones stay
    // as empty pictures.
    EXPECT_EQ(stage->HeroPictures[0].get(), stage->TwelveSmall[4].get());
    ASSERT_TRUE(stage->HeroPictures[0] && stage->HeroPictures[0]->Pixels);
    ASSERT_TRUE(stage->HeroPictures[2]);
    EXPECT_EQ(stage->HeroPictures[2]->Pixels, nullptr);
  }
  // From here on the fight pointer is invalid. The slots are emptied too, because pictures from
  // the last case would otherwise look like a load without a battle.
  BattleState.Free();
  for (auto& p : stage->TwelveSmall) p.reset();
  stage->LoadWarPictures();
  EXPECT_FALSE(stage->TwelveSmall[0]) << "no battle, no war pictures";
}

}  // namespace
