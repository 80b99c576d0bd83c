// The manager's show cache: one handle per show and user while few keys exist and per show
// beyond, the archives searched from the tenth, aliases, the staging kinds, the battle's
// adjustments, the shows of self-created arts built from their lights, the speed from a
// fighter's entries, the reset at a battle's end, and slots that no longer exist.
#include "world/skills/show_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/role/own_role.h"
#include "world/skills/kf_manager.h"
#include "world/skills/pure_show.h"
#include "world/skills/tests/show_fixture.h"

namespace {

// Checks how the manager turns a show id, user and owner into a cache slot and plays that slot.
// StartKFShow looks for a matching key first; on a miss it loads a script from the archives, or
// builds one from the lights of a self-created art, and adds a key and a handle at the same index.
// It also hands back the staging kind, which the battle and learnt levels can change. DrawShow
// takes the slot and reports the show's end. Open writes the archive files before a new manager
// opens them.
class ShowListTest : public SkillShowTest {
 protected:
  void SetUp() override {
    SkillShowTest::SetUp();
    wb_Role1.Create();
  }
  // Writes the show archives (number -> entry names, each a kind-`kind` script) and opens them
  // with a new manager.
  NQV_KFManager& Open(const std::vector<std::pair<int, std::vector<std::string>>>& archives,
                      uint8_t kind = 0) {
    for (const auto& [number, names] : archives) {
      MrgWriter writer;
      for (const std::string& name : names) {
        ShowScriptSpec spec = DotScript(kind, 3);
        spec.header[0] = uint8_t(number);  // tells the archive it came from
        writer.Add(name, ShowScriptBytes(spec));
      }
      // Archive 1 has no number in its file name; the others do, as in KKF2.dat.
      WriteArchive(number == 1 ? "dat/KKF.dat" : "dat/KKF" + std::to_string(number) + ".dat",
                   writer);
    }
    WriteArchive("pic/KongFu.mrg", MrgWriter().Add("217", Picture(1, 1)));
    NQV_KFManager& manager = KFManager.Create();
    manager.OpenShows();
    return manager;
  }
  int32_t Start(NQV_KFManager& manager, int32_t id, int32_t user = 0, int32_t owner = 0) {
    int32_t kind = -7;
    return manager.StartKFShow(id, kind, user, owner);
  }
  int32_t KindOf(NQV_KFManager& manager, int32_t id, int32_t user = 0) {
    // No staging kind in these tests is -7, so getting it back shows that StartKFShow left the
    // caller's variable alone.
    int32_t kind = -7;
    manager.StartKFShow(id, kind, user, 0);
    return kind;
  }
  static uint8_t ArchiveOf(const NQV_KFManager& manager, int32_t slot) {
    return manager.Handles[size_t(slot)]->header[0];
  }
  void Learn(uint16_t art, uint16_t level) {
    // A call overwrites slot 0, so the role has one learnt art at a time.
    wb_Role1->skills[0].id = art;
    wb_Role1->skills[0].level = level;
  }
};

TEST_F(ShowListTest, CreatingTheManagerOpensTheArchivesWithAnEmptyCache) {
  dir.Write("dat/KFAtr.dat", std::string(2, '\0'));
  CreateSkillData();
  ASSERT_TRUE(ShowState);
  // No show archive file was written here, yet archive 10 is there to ask: a missing file does not
  // stop the opening.
  ASSERT_NE(ShowState->ShowArchive(10), nullptr);
  EXPECT_EQ(KFManager->FillPosition, 0);
  EXPECT_TRUE(KFManager->Handles.empty());
  EXPECT_EQ(KFManager->Keys[0].id, -1);
  EXPECT_EQ(KFManager->Keys[2000].kind, -1);

  // The end of the first manager must not free the ShowState that the second has opened; without
  // open archives the start below would return -1 instead of slot 0.
  CreateSkillData();  // a second manager replaces the first, which leaves the new one's archives
  ASSERT_TRUE(ShowState);
  int32_t kind = 0;
  EXPECT_EQ(KFManager->StartKFShow(801001, kind, 0, 0), 0);
  KFManager.Free();
  EXPECT_FALSE(ShowState) << "freed with the manager that opened it";
}

TEST_F(ShowListTest, TheSameShowAndUserGetTheSameSlotEveryFrameWithoutLoadingAgain) {
  NQV_KFManager& manager = Open({{1, {"801001"}}});
  EXPECT_FALSE(PureShow);
  EXPECT_EQ(Start(manager, 801001), 0);
  ASSERT_TRUE(PureShow) << "a start makes the caption when there is none";
  const TTAL_PureShow* caption = PureShow.get();
  EXPECT_EQ(Start(manager, 801001), 0);
  EXPECT_EQ(PureShow.get(), caption) << "and keeps the one there is";
  EXPECT_EQ(manager.Handles.size(), 1u);
  PureShow.Free();
  Start(manager, 801001);
  EXPECT_TRUE(PureShow) << "a cached show's start makes it again";
}

TEST_F(ShowListTest, TwoFightersGetTwoHandlesUnder251KeysAndShareOnePastThem) {
  NQV_KFManager& manager = Open({{1, {"801001", "801401"}}});
  EXPECT_EQ(Start(manager, 801001, 1), 0);
  EXPECT_EQ(Start(manager, 801001, 2), 1) << "another user";
  EXPECT_EQ(Start(manager, 801001, 1, 5), 2) << "another owner";
  // Slots 0 to 2 are taken, so users 3 to 250 fill slots 3 to 250 and FillPosition reaches 251.
  // From there a match on the id alone returns the first key with 801001, slot 0, even to a user
  // not seen before.
  for (int32_t user = 3; manager.FillPosition < 251; ++user) Start(manager, 801001, user);
  EXPECT_EQ(Start(manager, 801001, 9999), 0) << "past 250 keys the id alone matches";
  EXPECT_EQ(Start(manager, 801401, 1), 251);
  EXPECT_EQ(Start(manager, 801401, 2), 252) << "801401 matches id, user and owner always";
  EXPECT_EQ(Start(manager, 801401, 1), 251);
}

TEST_F(ShowListTest, TheArchivesAreSearchedFromTheTenthAndAMissingShowPlaysTheFirstEntry) {
  NQV_KFManager& manager = Open({{1, {"100000", "500101"}},
                                 {2, {"500101", "500102"}},
                                 {9, {"500102", "500103"}},
                                 {10, {"500103"}}});
  // The first three ids lie in two archives each, so the row tells which one won: 500102 is in 2
  // and 9, and 9 is searched first. 777777 is in none, so the first entry of archive 1 plays while
  // showId keeps the id asked.
  const struct {
    int32_t id;
    uint8_t archive;
    int32_t currentArchive;
  } rows[] = {{500101, 2, 2}, {500102, 9, 9}, {500103, 10, 10}, {777777, 1, 1}};
  for (const auto& row : rows) {
    const int32_t slot = Start(manager, row.id);
    EXPECT_EQ(ArchiveOf(manager, slot), row.archive) << row.id;
    EXPECT_EQ(ShowState->CurrentArchive, row.currentArchive) << row.id;
    EXPECT_EQ(manager.Handles[size_t(slot)]->showId, row.id);
  }
  EXPECT_EQ(manager.Handles[3]->header[0], 1) << "the first entry, \"100000\"";
}

TEST_F(ShowListTest, Show132101PlaysAndIsCachedAs102703AndAliasesNameTheEntryPlayed) {
  NQV_KFManager& manager = Open({{1, {"102703", "110705", "801001", "800901"}}});
  // Ids are replaced in two ways. 132101 is exchanged before the cache lookup, so it shares one
  // key with 102703, while an alias changes the entry to load and leaves the key under the id
  // asked.
  const int32_t slot = Start(manager, 132101);
  EXPECT_EQ(manager.Keys[size_t(slot)].id, 102703);
  EXPECT_EQ(Start(manager, 102703), slot);
  EXPECT_EQ(manager.Handles[size_t(slot)]->showId, 102703);

  // The rows probe the edges of the ranges: 110810 still has an alias and 110811 has none. Ids are
  // compared whole and with their sign, so 1108001 and -110800 come back unchanged.
  const struct {
    int32_t id, alias;
  } aliases[] = {{110800, 110705},   {110810, 110705},  {110811, 110811}, {360905, 360800},
                 {190500, 801001},   {382910, 801001},  {151105, 151107}, {151106, 151107},
                 {151104, 151104},   {330700, 800901},  {330710, 800901}, {999999, 999999},
                 {1108001, 1108001}, {-110800, -110800}};
  for (const auto& row : aliases) EXPECT_EQ(KFShowList::ShowAlias(row.id), row.alias) << row.id;
  const int32_t aliased = Start(manager, 190505);
  EXPECT_EQ(manager.Keys[size_t(aliased)].id, 190505) << "cached under the id asked";
  EXPECT_EQ(manager.Handles[size_t(aliased)]->alwaysShown, false);
}

TEST_F(ShowListTest, TheScriptsKindGivesTheStagingKindAndSomeArtsHaveTheirOwn) {
  // The script's kind and the staging kind are different numberings: 0 becomes 4, and 8 becomes 0.
  // Script kinds without a staging kind, such as 14 or 97, leave the caller's variable as it was.
  const struct {
    uint8_t scriptKind;
    int32_t staged;  // -7: left as the caller had it
  } kinds[] = {{0, 4}, {1, 1},  {2, 1},   {3, 2},   {4, 2},   {5, 3},   {6, 5},   {7, 6},   {8, 0},
               {9, 5}, {10, 9}, {11, 10}, {12, 11}, {13, 12}, {14, -7}, {97, -7}, {200, -7}};
  for (const auto& row : kinds) {
    // A new manager per row starts with an empty cache, so the first KindOf loads the show and the
    // second takes the cached path, which has to give the same kind.
    NQV_KFManager& manager = Open({{1, {"801001"}}}, row.scriptKind);
    EXPECT_EQ(KindOf(manager, 801001), row.staged) << int(row.scriptKind);
    EXPECT_EQ(KindOf(manager, 801001), row.staged) << "cached " << int(row.scriptKind);
  }

  // None of these ids is in the archive, so its first entry plays, whose script kind 0 stages 4. A
  // result other than 4 therefore comes from the art's own rule: art 5532 (553201 / 100) gives 9
  // at level 179 and 10 at 180.
  const struct {
    int32_t id;
    uint16_t level;  // of art id / 100
    int32_t kind;
  } fixed[] = {{133401, 0, 10},  {272705, 0, 10},   {151101, 0, 5},    {223001, 0, 4},
               {393701, 0, 4},   {394201, 0, 1},    {552701, 0, 4},    {552701, 1, 9},
               {553201, 179, 9}, {553201, 180, 10}, {552801, 199, 10}, {552801, 200, 0},
               {553301, 200, 4}, {133501, 0, 4}};
  for (const auto& row : fixed) {
    NQV_KFManager& manager = Open({{1, {"801001"}}}, 0);
    Learn(uint16_t(row.id / 100), row.level);
    EXPECT_EQ(KindOf(manager, row.id), row.kind) << row.id << " at " << row.level;
    // The 4 passed in is what script kind 0 stages, so the adjustment by itself must agree with
    // what the start handed back.
    EXPECT_EQ(manager.AdjustShowKind(row.id, 4), row.kind) << row.id << " at " << row.level;
  }
}

TEST_F(ShowListTest, InBattleTheAttackLevelStagesTwoArtsFromSomeArchivesAndCachedShows) {
  // The column first is the kind from the start that loads the show, cached the one from the start
  // that finds it again. Script kind 10 stages 9, and an attack level of 50 makes that 10 for arts
  // 1915 and 3314. While loading, the archive matters, so archive 5 leaves 9; the cached path
  // ignores it and gives 10. For 5507 the script's kind decides: 3 and 4 both stage 2, but at
  // level 200 kind 4 becomes 0 and kind 3 does not.
  const struct {
    const char* what;
    bool running;
    int32_t level;
    int32_t id;
    int archive;
    uint8_t scriptKind;
    int32_t first, cached;
  } rows[] = {
      {"no battle", false, 300, 191501, 1, 10, 9, 9},
      {"level 50, archive 1", true, 50, 191501, 1, 10, 10, 10},
      {"level 49", true, 49, 191501, 1, 10, 9, 9},
      {"3314 from archive 2", true, 50, 331401, 2, 10, 10, 10},
      {"archive 5: only once cached", true, 50, 191501, 5, 10, 9, 10},
      {"archive 10", true, 60, 191501, 10, 10, 10, 10},
      {"not found: archive 1's first entry", true, 50, 191599, 1, 10, 10, 10},
      {"5507 at 200 with kind 4", true, 200, 550701, 1, 4, 0, 0},
      {"5507 at 199", true, 199, 550701, 1, 4, 2, 2},
      {"5507 with another kind", true, 200, 550701, 1, 3, 2, 2},
  };
  for (const auto& row : rows) {
    // With running false the port's Fighters() returns null, so the attack level of 300 in the
    // first row has no effect.
    battle->running = row.running;
    battle->attackLevel = row.level;
    const std::string name = row.id == 191599 ? "100000" : std::to_string(row.id);
    NQV_KFManager& manager = Open({{row.archive, {name}}}, row.scriptKind);
    EXPECT_EQ(KindOf(manager, row.id), row.first) << row.what;
    EXPECT_EQ(KindOf(manager, row.id), row.cached) << row.what << ", cached";
  }
}

TEST_F(ShowListTest, ABattlesEndEmptiesTheCacheAndTheNextShowReloadsIntoSlotZero) {
  NQV_KFManager& manager = Open({{1, {"801001", "801401"}}});
  Start(manager, 801001);
  const int32_t second = Start(manager, 801401);
  EXPECT_EQ(second, 1);
  // Moves the handle off page 0, so that one kept over the reset would be noticed by its page.
  manager.Handles[1]->page = 1;
  manager.ResetShows();
  EXPECT_TRUE(manager.Handles.empty());
  EXPECT_EQ(manager.FillPosition, 0);
  EXPECT_EQ(CachePictures->MostRecent, 0) << "the picture cache is emptied";
  EXPECT_EQ(Start(manager, 801401), 0);
  EXPECT_EQ(manager.Handles[0]->page, 0) << "loaded anew";
  // Neither slot 1 nor slot -1 has a handle now. Drawing them must report the end, so that a
  // caller still holding an old slot stops, and must leave the screen blank.
  EXPECT_TRUE(manager.DrawShow(400, 300, 400, 300, 1)) << "a slot of before the reset";
  EXPECT_TRUE(manager.DrawShowPlain(400, 300, 400, 300, -1, 1));
  EXPECT_TRUE(LitPoints().empty());
}

TEST_F(ShowListTest, AFullKeyTableStartsTheCacheAfreshSoThatKeysAndHandlesStayTogether) {
  NQV_KFManager& manager = Open({{1, {"801401"}}});
  // 801401 is matched by user however many keys exist, so 2000 users give 2000 slots; 801001 would
  // share slot 0 once 251 keys are there.
  for (int32_t user = 0; user < 2000; ++user) ASSERT_EQ(Start(manager, 801401, user), user);
  EXPECT_EQ(manager.Handles.size(), 2000u);
  EXPECT_EQ(Start(manager, 801401, 1999), 1999) << "a cached show stays";
  // The lookup comes before the check for a full table, so user 1999 still gets the old slot. User
  // 2000 clears keys and handles together, after which slots handed out earlier no longer name
  // their shows.
  EXPECT_EQ(Start(manager, 801401, 2000), 0) << "a new one resets first";
  EXPECT_EQ(manager.Handles.size(), 1u);
  EXPECT_EQ(manager.Keys[0].user, 2000);
  EXPECT_EQ(manager.Keys[1].id, -1);
}

TEST_F(ShowListTest, DrawingRewindsTheHandleWhenTheShowEndsSoThatItPlaysAgain) {
  NQV_KFManager& manager = Open({{1, {"801001"}}});
  const int32_t slot = Start(manager, 801001);
  // The clock stands still in this test; with factor 0 a draw turns the page without waiting for
  // the frame time, and the second draw already ends the three-page script.
  ShowState->SpeedFactor = 0;
  EXPECT_FALSE(manager.DrawShow(400, 300, 400, 300, slot)) << "page 0 of 3";
  EXPECT_EQ(manager.Handles[0]->page, 1);
  EXPECT_TRUE(manager.DrawShow(400, 300, 400, 300, slot));
  EXPECT_EQ(manager.Handles[0]->page, 0) << "rewound";
  // Plain drawing uses the same page counter as DrawShow, so it plays from the start here because
  // the end above put the page back to 0.
  EXPECT_FALSE(manager.DrawShowPlain(400, 300, 400, 300, slot, 1));
  EXPECT_TRUE(manager.DrawShowPlain(400, 300, 400, 300, slot, 1));
  EXPECT_EQ(manager.Handles[0]->page, 0);
}

TEST_F(ShowListTest, TheCurrentFightersSpeedEntryOf3004SetsTheFactor) {
  // The value falls into bands: 0 to 19 gives 10, 20 to 39 gives 9, and so on up to 300 to 600,
  // which gives 0. The rule yields no 77, so finding it again shows that a value above 600 sets
  // nothing.
  const struct {
    int32_t value;
    int32_t factor;  // 77: unchanged
  } rows[] = {{0, 10}, {19, 10}, {20, 9},  {39, 9},  {45, 8},  {59, 8},  {60, 6},   {79, 6},
              {80, 4}, {99, 4},  {100, 2}, {299, 2}, {300, 0}, {600, 0}, {601, 77}, {650, 77}};
  NQV_KFManager& manager = Open({{1, {"801001"}}});
  for (const auto& row : rows) {
    manager.SpeedEntries = {{12, 3004, 5}, {12, 3004, 7}};
    // This entry has the right attribute and the value 5, so a search that ignored the fighter
    // would give 10 in the rows that expect something else.
    manager.SpeedEntries.front().fighterId = 11;  // another fighter's entry first
    manager.SpeedEntries.back().value = uint16_t(row.value);
    manager.CurrentFighterId = 12;
    ShowState->SpeedFactor = 77;
    manager.SetSpeedFromFighter(12);
    EXPECT_EQ(ShowState->SpeedFactor, row.factor) << row.value;
  }
  // These cases set 10 instead of leaving 77. An entry that matches by id does not help when the
  // fighter is not the current one, or is fighter 0.
  const struct {
    const char* what;
    int32_t current, asked;
    std::vector<SpeedEntry> entries;
    int32_t factor;
  } others[] = {
      {"no entry", 12, 12, {}, 10},
      {"another attribute", 12, 12, {{12, 3005, 45}}, 10},
      {"the first entry counts", 12, 12, {{12, 3004, 45}, {12, 3004, 300}}, 8},
      {"not the current fighter", 13, 12, {{12, 3004, 45}}, 10},
      {"fighter 0", 0, 0, {{0, 3004, 45}}, 10},
  };
  for (const auto& row : others) {
    manager.SpeedEntries = row.entries;
    manager.CurrentFighterId = row.current;
    ShowState->SpeedFactor = 77;
    manager.SetSpeedFromFighter(row.asked);
    EXPECT_EQ(ShowState->SpeedFactor, row.factor) << row.what;
  }
}

TEST_F(ShowListTest, ASelfCreatedArtsShowIsBuiltFromItsFourLights) {
  WriteArchive("pic/KongFu.mrg", MrgWriter()
                                     .Add("1001", Picture(350, 12 * 350))
                                     .Add("1081", Picture(350, 12 * 350))
                                     .Add("1016", Picture(348, 6 * 348)));
  // No script archive is written: the script of a self-created art is built in memory, and its
  // pictures alone come from a file.
  NQV_KFManager& manager = KFManager.Create();
  manager.OpenShows();
  SelfMadeArtRec art;
  art.id = 12345;
  // Light n is drawn from the picture named 1000 + n. Light 1 has 6 frames and light 81 has 12, so
  // the four lights take pages 0 to 5, 6 to 17, 18 to 23 and 24 to 35. The repeated lights share
  // their pictures, which leaves 2 in the handle.
  art.lights = {1, 81, 1, 81};
  art.sound = 120;
  manager.UpdateSelfMadeArt(art);
  int32_t kind = -7;
  const int32_t slot = manager.StartKFShow(1234503, kind, 0, 0);
  EXPECT_EQ(kind, 5) << "kind 98 below level 50";
  EXPECT_EQ(ShowState->CurrentArchive, kSelfMadeShowArchive);
  const NQV_KFHandle& show = *manager.Handles[size_t(slot)];
  EXPECT_EQ(show.script.kind, 98);
  ASSERT_EQ(show.script.pages.size(), 36u) << "6 + 12 + 6 + 12 frames";
  EXPECT_EQ(show.script.lastPage, 35);
  EXPECT_EQ(show.script.leadInLast, 36);
  EXPECT_EQ(show.selfMadePageCount, 36);
  EXPECT_EQ(show.script.frameTime, 25);
  EXPECT_EQ(show.script.sound1, "100709B");
  EXPECT_EQ(show.script.sound2, "100709B");
  EXPECT_EQ(show.pictures.size(), 2u);
  // The frames lie below one another, as high as the picture is wide. Frame 5 of a picture 350
  // wide has its top at 5 x 350 = 1750 and its bottom at 1750 + 349 = 2099, one short of the next
  // top, while right is the full width.
  const struct {
    size_t page;
    const char* name;
    Rect source;
  } pages[] = {{0, "1001", {0, 0, 350, 349}},  {5, "1001", {0, 1750, 350, 2099}},
               {6, "1081", {0, 0, 350, 349}},  {17, "1081", {0, 3850, 350, 4199}},
               {18, "1001", {0, 0, 350, 349}}, {35, "1081", {0, 3850, 350, 4199}}};
  for (const auto& row : pages) {
    ASSERT_EQ(show.script.pages[row.page].pictures.size(), 1u);
    const TPagePicture& item = show.script.pages[row.page].pictures[0];
    EXPECT_EQ(item.name, row.name) << row.page;
    EXPECT_EQ(item.source.top, row.source.top) << row.page;
    EXPECT_EQ(item.source.bottom, row.source.bottom) << row.page;
    EXPECT_EQ(item.source.right, row.source.right) << row.page;
    EXPECT_EQ(item.dx, -1);
    EXPECT_EQ(item.dy, 9);
    EXPECT_EQ(item.flag, 1);
    EXPECT_EQ(item.spare, 1);
  }
  // The key holds the script's kind, 98, and not the staging kind 5 that the caller got.
  EXPECT_EQ(manager.Keys[size_t(slot)].kind, 98);
  EXPECT_EQ(manager.StartKFShow(1234503, kind, 0, 0), slot);

  Learn(12345, 50);
  art.id = 12346;
  art.lights = {16, 16, 200, 16};
  manager.UpdateSelfMadeArt(art);
  Learn(12346, 50);
  kind = -7;
  const NQV_KFHandle& mastered = *manager.Handles[size_t(manager.StartKFShow(1234601, kind, 0, 0))];
  EXPECT_EQ(kind, 8) << "kind 99 from level 50";
  EXPECT_EQ(mastered.script.pages.size(), 6u + 6 + 12 + 6);
  // Page 1 is frame 1 of "1016": it starts at 348 and ends at 348 + 347 = 695, where a fixed size
  // of 350 would give 699.
  EXPECT_EQ(mastered.script.pages[1].pictures[0].source.bottom, 348 + 347)
      << "\"1016\" is narrower";
}

TEST_F(ShowListTest, AnOwnersArtIsFoundInThatOwnersListAndAnUnknownArtPlaysNothing) {
  NQV_KFManager& manager = KFManager.Create();
  manager.OpenShows();
  SelfMadeArtRec art;
  art.id = 20000;
  art.lights = {5, 5, 5, 5};
  art.sound = 1;
  // The art is found by the id inside the record, 20000 (2000001 / 100), and not by the 10001
  // passed beside it.
  manager.OwnerArts.Store(7, 10001, art);
  manager.UpdateSelfMadeArt(SelfMadeArtRec{});  // an own list without the art
  // Light 5 has 6 frames, so four of them make 24 pages. Owner 0 means the own list, which has a
  // record but not this art; nothing was stored for owners 300 and 8. An art not found still gets
  // a slot, with an empty script and no sound.
  const struct {
    int32_t owner;
    size_t pages;
    const char* sound;
  } rows[] = {{7, 24, "100602A"}, {0, 0, ""}, {300, 0, ""}, {8, 0, ""}};
  for (const auto& row : rows) {
    manager.ResetShows();
    int32_t kind = 0;
    const int32_t slot = manager.StartKFShow(2000001, kind, 0, row.owner);
    const NQV_KFHandle& show = *manager.Handles[size_t(slot)];
    EXPECT_EQ(show.script.pages.size(), row.pages) << row.owner;
    EXPECT_EQ(show.script.sound1, row.sound) << row.owner;
    if (row.pages == 0) EXPECT_TRUE(manager.DrawShow(0, 0, 0, 0, slot)) << "ends at once";
  }
}

TEST_F(ShowListTest, WithoutTheArchivesOpenAShowGetsNoSlotAndEndsAtOnce) {
  NQV_KFManager& manager = KFManager.Create();
  int32_t kind = -7;
  const int32_t slot = manager.StartKFShow(801001, kind, 0, 0);
  // A caller may pass this -1 straight on to DrawShow, which reports the end, and its kind
  // variable keeps the value it had.
  EXPECT_EQ(slot, -1);
  EXPECT_EQ(kind, -7);
  EXPECT_TRUE(manager.DrawShow(0, 0, 0, 0, slot));
}

}  // namespace
