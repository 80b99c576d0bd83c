// The battle picture sets: found by name in the battle archives' search order, made once per
// surface initialisation and freed with it; the sea monster sets on demand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/stage/battle_screen.h"
#include "battle/stage/my_image.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/content_writer/mrg_writer.h"

namespace {

// These tests write small archives into a temporary folder, load the picture sets from it and ask
// for each set by name. Each archived picture gets its own width, so the width read back tells
// which archive supplied it. The fixture gives the screen its data folder before any load and
// frees the globals afterwards. The last test needs no archive and checks only the arithmetic of a
// cell's source rectangle.
std::string Picture(int32_t width) {
  return EightBitEntry(width, 1, {0, 0x1234}, std::vector<uint8_t>(size_t(width), 1));
}

class FightPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen = &BattleScreen.Create();
    screen->SetDataFolder(dir.Path());
  }
  void TearDown() override { FreeAllGlobals(); }
  // Gives -1 for a null set as well as for a set without a picture, so a test that must tell the
  // two apart checks the pointer itself.
  static int32_t Width(const TMyImage* set) {
    return set && set->Picture ? set->Picture->Width : -1;
  }
  TempDir dir;
  TLUMEK* screen = nullptr;
};

TEST_F(FightPicturesTest, EachNameComesFromTheFirstArchiveOfTheSearchThatHoldsIt) {
  dir.Write("FightPic/FightPic.mrg",
            MrgWriter().Add("Chip2", Picture(1)).Add("Table2", Picture(2)).Build());
  dir.Write("FightPic/FightP2.mrg", MrgWriter().Add("Chip2", Picture(3)).Build());
  dir.Write("Pic/Twelve.mrg",
            MrgWriter().Add("Twelve21", Picture(4)).Add("nBArt6", Picture(5)).Build());
  dir.Write("Pic/FightO.mrg", MrgWriter().Add("nBArt6", Picture(6)).Build());
  screen->LoadFightPictures();
  EXPECT_EQ(Width(screen->FightPicture("Chip2")), 3) << "FightP2 is searched before FightPic";
  EXPECT_EQ(Width(screen->FightPicture("Table2")), 2);
  EXPECT_EQ(Width(screen->Twelve(12)), 4) << "\"Twelve21\" is Twelve 12";
  EXPECT_EQ(Width(screen->BattleArt(6)), 6) << "FightO before Twelve";
  ASSERT_NE(screen->FightPicture("m9_004"), nullptr) << "a name no archive holds: an empty set";
  EXPECT_EQ(screen->FightPicture("m9_004")->Picture, nullptr);
  EXPECT_EQ(screen->FightPicture("Chip2")->Frame, 0);
  // The archives serve only the load: afterwards each slot is null again, while the sets keep
  // their pictures.
  for (const auto& archive : screen->FightArchives) EXPECT_EQ(archive, nullptr);
  screen->ReleaseFightPictures();
  EXPECT_EQ(screen->FightPicture("Chip2"), nullptr);
  EXPECT_EQ(screen->Twelve(12), nullptr);
}

TEST_F(FightPicturesTest, EveryNumberOfTheTwoFamiliesHasItsSet) {
  // No archive is written here, so this checks that a set object exists for each number even when
  // nothing was found for it.
  screen->LoadFightPictures();
  for (int32_t n = 1; n <= 16; ++n) EXPECT_NE(screen->Twelve(n), nullptr) << "Twelve " << n;
  for (int32_t n = 1; n <= 6; ++n) EXPECT_NE(screen->BattleArt(n), nullptr) << "nBArt " << n;
  EXPECT_EQ(screen->Twelve(17), nullptr);
  EXPECT_EQ(screen->BattleArt(0), nullptr);
}

TEST_F(FightPicturesTest, MonsterSetsAreMadeOnceUntilReleased) {
  dir.Write("FightPic/FightM.mrg", MrgWriter().Add("Taco2", Picture(7)).Build());
  screen->LoadMonsterPictures();
  const TMyImage* first = screen->MonsterPicture("Taco2");
  EXPECT_EQ(Width(first), 7);
  EXPECT_EQ(screen->FightArchives[5], nullptr);
  screen->LoadMonsterPictures();
  // Comparing pointers, not widths, shows that the second load did not build an equal set anew.
  EXPECT_EQ(screen->MonsterPicture("Taco2"), first) << "a present set is kept";
  screen->ReleaseFightPictures();
  EXPECT_EQ(screen->MonsterPicture("Taco2"), nullptr);
  screen->LoadMonsterPictures();
  EXPECT_EQ(Width(screen->MonsterPicture("Taco2")), 7);
}

TEST_F(FightPicturesTest, ACellIsAddressedByRowColumnOriginAndSize) {
  TMyImage set("none", {});
  set.SetCell(2, 3, 5, 7, 40, 30);
  // Row 2, column 3 of 40 x 30 cells from origin (5, 7): left 125, top 67, right 165, bottom 97.
  EXPECT_EQ(set.SourceRect.left, 3 * 40 + 5);
  EXPECT_EQ(set.SourceRect.top, 2 * 30 + 7);
  EXPECT_EQ(set.SourceRect.right, 3 * 40 + 5 + 40);
  EXPECT_EQ(set.SourceRect.bottom, 2 * 30 + 7 + 30);
  EXPECT_EQ(set.PictureIndex, -1);
}

}  // namespace
