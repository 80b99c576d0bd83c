// Loading a show's script into its handle and preparing its pictures: one reference per picture
// number, the search order of the picture archives, the per-role option that leaves most shows
// without pictures, names that are no numbers, and entries that load as empty shows.
#include "world/skills/kf_handle.h"

#include <gtest/gtest.h>

#include <string>

#include "world/skills/tests/show_fixture.h"

namespace {

// Checks what LoadScript leaves in a handle: the script's pages, the list of picture references,
// and the index by which each page item points into that list. Most tests describe a show in a
// ShowScriptSpec, change its pages, load it through the fixture and compare both sides, since an
// extra or misplaced reference shifts the indices after it. Picture archives are written before
// the load that searches them. The tests of cut and absent entries call LoadScript directly, after
// setting CurrentArchive on the show state the handle was made with.
class KFHandleTest : public SkillShowTest {};

TEST_F(KFHandleTest, ACreatedHandleWaitsForItsFirstRunAndKeepsTheStartFrameTimeWithoutAScript) {
  NQV_KFHandle handle(ShowState.Create());
  // The handle and its script each have a frame time. The script's stays at -1 until an entry is
  // read, while the handle's begins at 15 and is replaced on loading.
  EXPECT_EQ(handle.frameTime, 15);
  EXPECT_EQ(handle.script.frameTime, -1);
  EXPECT_EQ(handle.script.soundPage1, -1);
  EXPECT_EQ(handle.script.soundPage2, -1);
  EXPECT_TRUE(handle.inLeadIn);
  EXPECT_TRUE(handle.needsPath);
  EXPECT_FALSE(handle.alwaysShown);
  EXPECT_FALSE(handle.longSoundPlayed);
  EXPECT_EQ(handle.page, 0);
  EXPECT_EQ(handle.showId, 0);
}

TEST_F(KFHandleTest, LoadingKeepsTheIdTheHeaderAndTheFrameTimeOfTheEntry) {
  ShowScriptSpec spec = DotScript(3, 4, 1, 120);
  spec.header = {1, 2, 3};
  const auto handle = Load(spec, "102703", 132101);
  // The id is the one passed to the load, not the number in the entry's name, 102703.
  EXPECT_EQ(handle->showId, 132101);
  EXPECT_EQ(handle->header, (std::array<uint8_t, 3>{1, 2, 3}));
  EXPECT_EQ(handle->frameTime, 120);
  EXPECT_EQ(handle->script.kind, 3);
  EXPECT_EQ(handle->script.leadInLast, 1);
  EXPECT_EQ(handle->script.pages.size(), 4u);
}

TEST_F(KFHandleTest, ANumberUsedTwiceGetsOneReferenceWithTheEntrysWidth) {
  WriteArchive("pic/KongFu.mrg", MrgWriter().Add("217", Picture(36, 2)).Add("218", Picture(3, 3)));
  picturesWritten = true;
  ShowScriptSpec spec = DotScript(0, 3);
  // References are made in order of first use. Page 0 already uses 217, which becomes reference 0;
  // 218 on page 1 becomes reference 1, although it stands before 217 on that page.
  spec.pages[1].pictures = {Dot("218"), Dot("217"), Dot("0217")};
  const auto handle = Load(spec);
  ASSERT_EQ(handle->pictures.size(), 2u);
  EXPECT_EQ(handle->pictures[0].number, 217);
  EXPECT_EQ(handle->pictures[0].width, 36);
  EXPECT_EQ(handle->pictures[1].number, 218);
  EXPECT_EQ(handle->pictures[1].width, 3);
  const auto& items = handle->script.pages[1].pictures;
  EXPECT_EQ(items[0].pictureIndex, 1);
  EXPECT_EQ(items[1].pictureIndex, 0);
  EXPECT_EQ(items[2].pictureIndex, 0) << "\"0217\" is number 217";
  // Items are counted, not references: three items share the two references.
  EXPECT_EQ(handle->script.pages[1].preparedCount, 3);
  EXPECT_EQ(handle->script.pages[2].pictures[0].pictureIndex, 0);
}

TEST_F(KFHandleTest, AfterAHundredOtherNumbersANumberIsLookedUpAgain) {
  ShowScriptSpec spec = DotScript(0, 1);
  // The memo of known numbers holds 100 pairs and then overwrites from its start: 217 and 1000 to
  // 1098 fill it, 1099 takes the pair of 217, and 1100 takes that of 1000.
  for (int n = 1000; n <= 1100; ++n) spec.pages[0].pictures.push_back(Dot(std::to_string(n)));
  // No longer in the memo, so it gets a second reference and takes the pair of 1001.
  spec.pages[0].pictures.push_back(Dot("217"));
  spec.pages.push_back(ShowPageSpec{{Dot("1100"), Dot("1001")}, {}});
  const auto handle = Load(spec);
  // 217, the 101 numbers, then 217 again (its memo pair was overwritten); 1100 is still known,
  // 1001 was overwritten by 217.
  ASSERT_EQ(handle->pictures.size(), 104u);
  // The first 217 has index 0 and the numbers 1000 to 1100 have 1 to 101, so the second 217 gets
  // 102.
  EXPECT_EQ(handle->script.pages[0].pictures.back().pictureIndex, 102);
  EXPECT_EQ(handle->script.pages[1].pictures[0].pictureIndex, 101);
  // Forgotten by the memo, so 1001 gets a new reference at the end of the list, beside its first
  // one at index 2.
  EXPECT_EQ(handle->script.pages[1].pictures[1].pictureIndex, 103);
}

TEST_F(KFHandleTest, EachItemGetsItsOwnIndexAndANameThatIsNoNumberIsNotFound) {
  WriteArchive("pic/KongFu.mrg", MrgWriter().Add("217", Picture(1, 1)).Add("abc", Picture(1, 1)));
  picturesWritten = true;
  ShowScriptSpec spec = DotScript(0, 1);
  ShowPictureSpec unnamed;
  unnamed.index = 0;
  ShowPictureSpec flaggedUnnamed = unnamed;
  // The flag alone makes the difference: a flagged item without a name still gets a reference,
  // though one that finds no picture.
  flaggedUnnamed.flag = 1;
  spec.pages[0].pictures = {unnamed, Dot("abc"), flaggedUnnamed, Dot("999"), Dot("217")};
  const auto handle = Load(spec);
  const auto& items = handle->script.pages[0].pictures;
  EXPECT_EQ(items[0].pictureIndex, kNoPictureIndex) << "no name and no flag: no picture";
  EXPECT_EQ(items[1].pictureIndex, 0);
  EXPECT_EQ(items[2].pictureIndex, 1);
  EXPECT_EQ(items[3].pictureIndex, 2);
  EXPECT_EQ(items[4].pictureIndex, 3);
  // The three references that find nothing all have number 0 but are not merged, so each item
  // keeps an index of its own.
  ASSERT_EQ(handle->pictures.size(), 4u);
  EXPECT_EQ(handle->pictures[0].number, 0) << "\"abc\" is no number, though an entry has the name";
  EXPECT_EQ(handle->pictures[1].number, 0) << "an empty name";
  EXPECT_EQ(handle->pictures[2].number, 0) << "999: no archive holds it";
  EXPECT_EQ(handle->pictures[2].archive, nullptr);
  EXPECT_EQ(handle->pictures[3].number, 217);
  // Of the five items, only the one with neither name nor flag is left out of the count.
  EXPECT_EQ(handle->script.pages[0].preparedCount, 4);
}

TEST_F(KFHandleTest, APictureInTwoArchivesIsTakenFromTheFirstOfTheSearchOrder) {
  WriteArchive("pic/KongFu.mrg", MrgWriter().Add("217", Picture(1, 1)));
  WriteArchive("pic/KongFu2.mrg", MrgWriter().Add("217", Picture(5, 1)));
  WriteArchive("pic/KongFu9.mrg", MrgWriter().Add("217", Picture(9, 1)));
  picturesWritten = true;
  const auto handle = Load(DotScript(0, 1));
  ASSERT_EQ(handle->pictures.size(), 1u);
  EXPECT_EQ(handle->pictures[0].archive, ShowState->PictureArchive(2));
  // The three widths 1, 5 and 9 tell the archives apart; 5 means that archive 2 is searched before
  // archives 1 and 9.
  EXPECT_EQ(handle->pictures[0].width, 5);
}

TEST_F(KFHandleTest, WithTheOptionOffOnlyAlwaysShownShowsAndPicture160OnPageZeroGetPictures) {
  const struct {
    uint8_t option;
    const char* firstName;
    const char* entry;
    bool pictures;
  } rows[] = {
      {1, "217", "801001", true}, {0, "217", "801001", false}, {0, "160", "801001", true},
      {0, "217", "900001", true}, {0, "217", "900004", true},  {0, "217", "900005", true},
      {0, "217", "900011", true}, {0, "217", "900012", true},  {0, "217", "900013", true},
      {0, "217", "900014", true}, {0, "217", "900002", false}, {0, "217", "900010", false},
  };
  WriteArchive("pic/KongFu.mrg", MrgWriter().Add("217", Picture(1, 1)).Add("160", Picture(1, 1)));
  picturesWritten = true;
  for (const auto& row : rows) {
    // Set before the load, because the choice whether to prepare pictures is made while loading.
    options->fullShows = row.option;
    ShowScriptSpec spec = DotScript(0, 2);
    // Changes the first picture of page 0 only; page 1 keeps its own, so the row with 160 shows
    // that this one name lets a show have pictures with the option off.
    spec.pages[0].pictures[0].name = row.firstName;
    const auto handle = Load(spec, row.entry);
    // Whether a show is always shown depends on the entry's name alone and is set with the option
    // on as well.
    EXPECT_EQ(handle->alwaysShown, NQV_KFHandle::IsAlwaysShown(row.entry));
    EXPECT_EQ(!handle->pictures.empty(), row.pictures)
        << int(row.option) << " " << row.firstName << " " << row.entry;
  }
  options->fullShows = 0;
  ShowScriptSpec spec = DotScript(0, 2);
  // With the option off and no first picture to test on page 0, preparing goes on, and the
  // reference found here comes from page 1.
  spec.pages[0].pictures.clear();
  EXPECT_FALSE(Load(spec)->pictures.empty()) << "a page 0 without pictures does not stop it";
}

TEST_F(KFHandleTest, AMissingOrCutEntryLoadsAsAnEmptyShowThatEndsAtItsFirstFrame) {
  // One archive entry per cut length, each exactly as long as the cut.
  const std::string bytes = ShowScriptBytes(DotScript(1, 3));
  MrgWriter cuts;
  // The full length is left out, since that entry would load. Length 0 gives an entry without
  // bytes.
  for (size_t length = 0; length < bytes.size(); ++length)
    cuts.Add("cut" + std::to_string(length), bytes.substr(0, length));
  WriteArchive("dat/KKF.dat", cuts);
  WriteArchive("pic/KongFu.mrg", MrgWriter().Add("217", Picture(1, 1)));
  KFShowState& cutState = ShowState.Create();
  cutState.CurrentArchive = 1;
  for (size_t length = 0; length < bytes.size(); ++length) {
    const std::string name = "cut" + std::to_string(length);
    NQV_KFHandle handle(cutState);
    // The archive is asked for the position of the name, as LoadScript takes the entry's index
    // next to its name.
    handle.LoadScript(cutState.ShowArchive(1)->IndexOf(name), name, 801001);
    EXPECT_TRUE(handle.script.pages.empty()) << length;
    EXPECT_TRUE(handle.pictures.empty()) << length;
    EXPECT_TRUE(Frame(handle, {400, 300}, {500, 300}).ended) << length;
    EXPECT_TRUE(LitPoints().empty()) << length;
  }
  // The length 8 is given because the text holds zero bytes; without it the string would end at
  // the first of them and be empty.
  const auto tiny = LoadBytes(std::string("\0\0\0\xFF\x07\xFF\xFF\xFF", 8));
  EXPECT_TRUE(tiny->script.pages.empty());
  EXPECT_TRUE(Frame(*tiny, {400, 300}, {500, 300}).ended);

  KFShowState& state = ShowState.Create();
  // An entry past the end, a negative entry, and entry 0 of archives that give no script. Each
  // must leave an empty show rather than fail.
  const struct {
    int32_t archive, entry;
  } nothing[] = {{1, 5}, {1, -1}, {0, 0}, {11, 0}, {kSelfMadeShowArchive, 0}};
  for (const auto& row : nothing) {
    state.CurrentArchive = row.archive;
    NQV_KFHandle handle(state);
    handle.LoadScript(row.entry, "801001", 801001);
    EXPECT_TRUE(handle.script.pages.empty()) << row.archive << " " << row.entry;
    // The id is kept even though nothing was loaded.
    EXPECT_EQ(handle.showId, 801001);
    // True means that the show has ended, here at its first draw.
    EXPECT_TRUE(handle.Draw(0, 0, 0, 0));
  }
}

}  // namespace
