/*
 * Checks the lookups that turn sprite numbers, role models and costume codes into archive names,
 * set names and layer orders. Most tests run a table of inputs against literal results, with
 * values just outside the valid range among them. Archives are passed around as numbers and become
 * paths only through RoleArchiveName, so the tests of models, riding sets and search orders all go
 * through it.
 */
#include "gfx/sprites/sprite_names.h"

#include <gtest/gtest.h>

namespace {

TEST(SpriteNamesTest, NpcSetNamesPadTheNumberAndAddTheActionSuffix) {
  // Numbers are padded to four digits, and longer ones such as 10598 stay whole. Action 4 adds no
  // suffix, and actions outside 1 to 6 give an empty name.
  const struct {
    int sprite, action;
    const char* name;
  } cases[] = {
      {5, 5, "role\\0005w-s.cp"},
      {123, 4, "role\\0123.cp"},
      {12, 1, "role\\0012w.cp"},
      {10598, 4, "role\\10598.cp"},
      {99, 2, "role\\0099s.cp"},
      {1000, 3, "role\\1000a.cp"},
      {42, 6, "role\\0042s-s.cp"},
      {7, 0, ""},
      {7, 7, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(NpcSetName(c.sprite, c.action), c.name) << c.sprite;
}

TEST(SpriteNamesTest, ModelsNameTheirSetsInStepWithTheirCodes) {
  // A model's number, archive and code do not run in parallel: model 22 uses boy12.mrg but code
  // B3. Models 22, 150 and 151 share one under set name.
  const struct {
    int model;
    const char *archive, *body, *under, *costume, *palette;
    bool male;
  } cases[] = {
      {1, "role\\boy01.mrg", "role\\m10000.cp", "role\\b10s.cp", "role\\m1", "M1", true},
      {3, "role\\boy03.mrg", "role\\m30000.cp", "role\\b30s.cp", "role\\m3", "M3", true},
      {22, "role\\boy12.mrg", "role\\b30000.cp", "role\\b100s.cp", "role\\B3", "B3", true},
      {128, "role\\girl.mrg", "role\\g10000.cp", "role\\g10s.cp", "role\\g1", "G1", false},
      {135, "role\\girl08.mrg", "role\\g80000.cp", "role\\g80s.cp", "role\\g8", "G8", false},
      {150, "role\\girl13.mrg", "role\\f50000.cp", "role\\b100s.cp", "role\\F5", "F5", false},
      {151, "role\\girl14.mrg", "role\\f70000.cp", "role\\b100s.cp", "role\\F7", "F7", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    const TRoleModel* m = FindRoleModel(c.model);
    // Must be an assertion that stops the test, since the next lines read through the pointer.
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(RoleArchiveName(m->archive), c.archive);
    EXPECT_EQ(m->bodyName, c.body);
    EXPECT_EQ(m->underName, c.under);
    EXPECT_EQ(m->costumePrefix, c.costume);
    EXPECT_EQ(m->palettePrefix, c.palette);
    EXPECT_EQ(m->male, c.male);
  }
  // Model numbers have gaps, so numbers between valid ones must give null as well as those beyond
  // either end.
  for (int notModel : {0, 10, 19, 26, 127, 136, 145, 152, 250, -1, 300})
    EXPECT_EQ(FindRoleModel(notModel), nullptr) << notModel;
}

TEST(SpriteNamesTest, RidingOfTheOlderModelsLiesInTheRidingArchive) {
  // Only actions 8 and 9 of the older models are redirected. Model 130 rides from Horse.mrg but
  // takes action 7 from its own archive, and models 132, 6 and 21 keep riding in theirs.
  const struct {
    int model, action;
    const char* archive;
  } cases[] = {{130, 8, "role\\Horse.mrg"},  {5, 9, "role\\Horse.mrg"},
               {132, 8, "role\\girl05.mrg"}, {6, 8, "role\\boy06.mrg"},
               {130, 7, "role\\girl03.mrg"}, {21, 9, "role\\boy11.mrg"}};
  for (const auto& c : cases)
    EXPECT_EQ(RoleArchiveName(RoleSetArchive(c.model, c.action)), c.archive) << c.model;
}

TEST(SpriteNamesTest, ArchivesAreNamedOpenedAndSearchedInTheirOrders) {
  // Archive numbers do not follow the file numbers evenly: 42 and 50 are 28 above theirs and 63 is
  // 30 above, while 52 is npc102. Number 42 also lies in another folder.
  EXPECT_EQ(RoleArchiveName(28), "role\\girl14.mrg");
  EXPECT_EQ(RoleArchiveName(29), "role\\NPC.mrg");
  EXPECT_EQ(RoleArchiveName(42), "pic\\npc14.mrg");
  EXPECT_EQ(RoleArchiveName(50), "role\\npc22.mrg");
  EXPECT_EQ(RoleArchiveName(52), "role\\npc102.mrg");
  EXPECT_EQ(RoleArchiveName(63), "role\\npc33.mrg");
  EXPECT_EQ(RoleArchiveName(kHorseArchive), "role\\Horse.mrg");

  const auto open = RoleArchiveOpenOrder();
  // The sizes are asserted before indexing, as open[64] and search[34] would otherwise read past a
  // shorter list.
  ASSERT_EQ(open.size(), size_t(kRoleArchiveCount));
  EXPECT_EQ(RoleArchiveName(open[0]), "role\\girl.mrg");
  EXPECT_EQ(RoleArchiveName(open[8]), "role\\boy01.mrg");
  EXPECT_EQ(RoleArchiveName(open[23]), "role\\girl09.mrg");
  EXPECT_EQ(RoleArchiveName(open[64]), "role\\Horse.mrg");

  const auto search = NpcArchiveSearchOrder();
  ASSERT_EQ(search.size(), 35u);
  const char* head[] = {"role\\npc11.mrg", "role\\NPC08.mrg", "role\\NPC06.mrg", "role\\npc09.mrg",
                        "role\\npc07.mrg", "role\\NPC05.mrg", "role\\NPC04.mrg", "role\\NPC03.mrg",
                        "role\\NPC02.mrg", "role\\NPC.mrg",   "role\\npc12.mrg", "role\\npc10.mrg",
                        "role\\npc13.mrg", "pic\\npc14.mrg",  "role\\npc15.mrg"};
  for (size_t i = 0; i < std::size(head); ++i) EXPECT_EQ(RoleArchiveName(search[i]), head[i]);
  EXPECT_EQ(RoleArchiveName(search[34]), "role\\npc33.mrg");
}

TEST(SpriteNamesTest, LayerOrderPutsTheSecondCostumeUnderTheFirstForSomeModels) {
  const struct {
    int model, direction;
    std::array<uint16_t, 4> order;
  } cases[] = {{3, 0, {0, 2, 1, 3}}, {9, 7, {0, 2, 1, 3}},  {133, 4, {0, 2, 1, 3}},
               {1, 2, {0, 1, 2, 3}}, {22, 5, {0, 1, 2, 3}}, {22, 9, {9, 9, 9, 9}},
               {3, -1, {9, 9, 9, 9}}};
  for (const auto& c : cases) {
    // Filled with 9 so that an untouched array can be recognised: directions 9 and -1 are invalid
    // and must leave the caller's order as it was.
    std::array<uint16_t, 4> order{9, 9, 9, 9};
    GetRoleLayerOrder(c.model, c.direction, order);
    EXPECT_EQ(order, c.order) << c.model << " " << c.direction;
  }
}

TEST(SpriteNamesTest, CostumeCodesReduceToTheirFamily) {
  // A known code gets the number 0100. For M and P the second letter becomes A as well, while W
  // keeps its own, so WF0402 gives WF0100. Other first letters, lower case and codes that are too
  // short come back unchanged.
  const struct {
    const char *code, *result;
  } cases[] = {{"MC0305", "MA0100"},
               {"MB0203", "MA0100"},
               {"PD0101", "PA0100"},
               {"WF0402", "WF0100"},
               {"WA0000", "WA0100"},
               {"XA0101", "XA0101"},
               {"ma0101", "ma0101"},
               {"", ""},
               {"M", "M"}};
  for (const auto& c : cases) EXPECT_EQ(NormalizeCostumeCode(c.code), c.result) << c.code;
}

}  // namespace
