// The shared state of the skill shows: the nineteen archives under the data root (a missing one
// empty, a damaged one left out), the picture search order, the on-screen test and the sound
// tables of the self-created arts.
#include "world/skills/show_state.h"

#include <gtest/gtest.h>

#include <string>

#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"

namespace {

// Each test runs on its own temporary data root: SetUp points DataRoot there, the test writes its
// archives and creates ShowState, and TearDown frees the state before the old root returns.
// WriteArchive and FoundIn work as a pair, since an entry's bytes are its archive's path.
class ShowStateTest : public ::testing::Test {
 protected:
  void SetUp() override { DataRoot = dir.Path(); }
  void TearDown() override {
    ShowState.Free();
    DataRoot = savedRoot;
  }
  // An archive holding one entry of that name whose bytes name the archive.
  void WriteArchive(const std::string& file, const std::string& entry) {
    dir.Write(file, MrgWriter().Add(entry, file).Build());
  }
  // The file whose entry was found, read from the entry's bytes.
  static std::string FoundIn(const ShowPictureEntry& found) {
    if (!found.archive) return "none";
    std::string bytes(size_t(found.archive->Size(found.entry)), '\0');
    found.archive->ReadAll(found.entry, bytes.data());
    return bytes;
  }

  TempDir dir;
  // Taken when the fixture is constructed, which comes before SetUp overwrites DataRoot.
  std::string savedRoot = DataRoot;
};

TEST_F(ShowStateTest, TheArchivesAreNumberedOneToTenAndOneToNineByTheirNames) {
  for (int n = 1; n <= 10; ++n) {
    // Number 1 carries no digit: n = 1 gives dat/KKF.dat, n = 2 gives dat/KKF2.dat and n = 10
    // gives dat/KKF10.dat.
    const std::string file = n == 1 ? "dat/KKF.dat" : "dat/KKF" + std::to_string(n) + ".dat";
    WriteArchive(file, "900001");
  }
  for (int n = 1; n <= 9; ++n) {
    const std::string file = n == 1 ? "pic/KongFu.mrg" : "pic/KongFu" + std::to_string(n) + ".mrg";
    WriteArchive(file, "160");
  }
  KFShowState& state = ShowState.Create();
  for (int n = 1; n <= 10; ++n) {
    ASSERT_NE(state.ShowArchive(n), nullptr) << n;
    const std::string expected = n == 1 ? "dat/KKF.dat" : "dat/KKF" + std::to_string(n) + ".dat";
    // Comparing the contents proves which file stands behind the number, where a null check alone
    // would pass with two archives swapped.
    EXPECT_EQ(FoundIn({state.ShowArchive(n), state.ShowArchive(n)->IndexOf("900001")}), expected);
  }
  for (int n = 1; n <= 9; ++n) {
    ASSERT_NE(state.PictureArchive(n), nullptr) << n;
    EXPECT_EQ(state.PictureArchive(n)->IndexOf("160"), 0) << n;
  }
  for (int n : {0, 11, 99, -1}) EXPECT_EQ(state.ShowArchive(n), nullptr) << n;
  for (int n : {0, 10, -1}) EXPECT_EQ(state.PictureArchive(n), nullptr) << n;
}

TEST_F(ShowStateTest, StartsWithNoArchiveNumberTheFactorZeroAndEveryCaptionEntryFree) {
  const KFShowState& state = ShowState.Create();
  EXPECT_EQ(state.CurrentArchive, 0);
  EXPECT_EQ(state.SpeedFactor, 0);
  for (const CaptionProgress& entry : state.Captions) {
    EXPECT_EQ(entry.fighterId, 0);
    EXPECT_EQ(entry.frame, 0);
  }
}

TEST_F(ShowStateTest, AMissingArchiveIsAnEmptyOneAndADamagedOneIsLeftOut) {
  dir.Write("dat/KKF3.dat", "damaged");  // shorter than an archive's header
  const KFShowState& state = ShowState.Create();
  ASSERT_NE(state.ShowArchive(1), nullptr) << "missing: opened empty";
  EXPECT_EQ(state.ShowArchive(1)->Count, 0);
  EXPECT_EQ(state.ShowArchive(3), nullptr) << "damaged: left out";
  // No picture archive was written here, so the search finds no entry and answers with a null
  // archive, which FoundIn turns into "none".
  EXPECT_EQ(FoundIn(state.FindPicture("160")), "none");
}

TEST_F(ShowStateTest, APictureIsTakenFromTheFirstArchiveOfTheSearchOrder) {
  // The order is 2, 9, 8, 7, 6, 5, 4, 3, 1: each row adds the archive that must win over those
  // written before.
  const struct {
    const char* file;
  } rows[] = {{"pic/KongFu.mrg"},  {"pic/KongFu3.mrg"}, {"pic/KongFu4.mrg"},
              {"pic/KongFu5.mrg"}, {"pic/KongFu6.mrg"}, {"pic/KongFu7.mrg"},
              {"pic/KongFu8.mrg"}, {"pic/KongFu9.mrg"}, {"pic/KongFu2.mrg"}};
  for (const auto& row : rows) {
    WriteArchive(row.file, "217");
    // Create runs again in each round so that the archive just written is opened. After the third
    // round archives 1, 3 and 4 hold 217 and 4 wins; in the last one all nine hold it and 2 wins.
    ShowState.Create();
    EXPECT_EQ(FoundIn(ShowState->FindPicture("217")), row.file);
    EXPECT_EQ(FoundIn(ShowState->FindPicture("218")), "none");
  }
}

TEST_F(ShowStateTest, APointIsNearTheScreenWithin200PixelsLeftAndAboveAndOnTheRightAndLowerEdge) {
  // The near area is x from -200 to 800 and y from -200 to 600, ends included, so 801, 601 and
  // -201 are the first values outside. The INT64 extremes catch a narrowing to 32 bits: the low
  // half of INT64_MIN is 0, which would count as near.
  const struct {
    int64_t x, y;
    bool near;
  } rows[] = {{-200, -200, true},    {800, 600, true},     {-201, 0, false}, {0, 601, false},
              {801, 0, false},       {0, -201, false},     {400, 300, true}, {-200, 600, true},
              {INT64_MIN, 0, false}, {0, INT64_MAX, false}};
  for (const auto& row : rows)
    EXPECT_EQ(IsNearScreen(row.x, row.y), row.near) << row.x << "," << row.y;
}

TEST_F(ShowStateTest, TheSoundNumberPicksTheEntryAndItsTitleAndTitlesRepeatWhereEntriesDiffer) {
  const struct {
    int32_t number;
    const char* name;
    const char* title;
  } rows[] = {
      {1, "100602A", "行云流水"},   {120, "100709B", "剑气飞扬"}, {25, "100901B", "致命一击"},
      {119, "100707B", "致命一击"}, {6, "100607B", "平地雷响"},   {72, "120205B", "平地雷响"},
      {74, "120207B", "听风辨形"},  {81, "120305B", "听风辨形"},  {68, "120201B", "憾人心弦"}};
  // Titles are no key to a sound: 25 and 119 share one title but play different entries.
  for (const auto& row : rows) {
    EXPECT_EQ(SelfArtSoundNames[row.number], row.name) << row.number;
    EXPECT_EQ(SelfArtSoundTitles[row.number], row.title) << row.number;
  }
  // Valid numbers run from 1 to 120, and a number just outside either end throws instead of
  // yielding a neighbouring entry.
  EXPECT_ANY_THROW(SelfArtSoundNames[0]);
  EXPECT_ANY_THROW(SelfArtSoundTitles[121]);
}

}  // namespace
