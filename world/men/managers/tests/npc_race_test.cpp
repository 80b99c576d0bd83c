/*
 * Checks the NPC manager's lookups by kind, object and place, and the race and ranking code built
 * on them. Flags are NPCs of one kind told apart by object id; race states and ranking messages
 * change only their Picture, which the tests read back. Race copies are extra NPCs made from a
 * source and found again by their place.
 */
#include "world/men/managers/npc_race.h"

#include <gtest/gtest.h>

#include "base/globals.h"
#include "tests/support/bytes.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/rank_union.h"

namespace {

class NpcRaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ManManager.Create(1).AddOwnMan();
    GetOwnMan()->map = 100;
    NpcManager.Create();
  }
  void TearDown() override { FreeAllGlobals(); }
  // Takes the NPC number first, while AddNpc takes the object id first. Place and home are set
  // alike, and the slot is returned for At.
  int32_t Add(uint16_t npcNo, uint16_t objectId, int32_t x = 0, int32_t y = 0) {
    const int32_t slot = NpcManager->AddNpc(objectId, npcNo);
    Twb_NPC& npc = At(slot);
    npc.X = npc.HomeX = x;
    npc.Y = npc.HomeY = y;
    return slot;
  }
  static Twb_NPC& At(int32_t slot) { return *NpcManager->Items[size_t(slot)]; }
  // The flag must have been added before: a lookup that finds nothing answers -1, which At would
  // turn into a huge index.
  uint16_t FlagPicture(uint16_t objectId) const {
    return At(NpcManager->FindByKind(kRaceFlagNpc, objectId)).Picture;
  }
};

TEST_F(NpcRaceTest, LookupsSkipEmptySlotsAndFindTheFirstHit) {
  Add(500, 1);
  const int32_t second = Add(700, 2, 10, 20);
  const int32_t third = Add(700, 3, 30, 40);
  const int32_t fourth = Add(700, 4);
  NpcManager->Items[0].reset();  // an empty slot inside the used range
  // The count starts at 1 and runs over NPC 700 alone, in slots 1 to 3, so the second hit is slot
  // 2; a count of 0 finds nothing. For FindByKind below, object -1 accepts any object.
  EXPECT_EQ(NpcManager->FindNthOfKind(700, 2), third);
  EXPECT_EQ(NpcManager->FindNthOfKind(700, 3), fourth);
  EXPECT_EQ(NpcManager->FindNthOfKind(700, 4), -1);
  EXPECT_EQ(NpcManager->FindNthOfKind(700, 0), -1);
  EXPECT_EQ(NpcManager->FindNthOfKind(500, 1), -1);
  EXPECT_EQ(NpcManager->FindByKind(700, -1), second);
  EXPECT_EQ(NpcManager->FindByKind(700, 4), fourth);
  EXPECT_EQ(NpcManager->FindByKind(700, 9), -1);
  EXPECT_EQ(NpcManager->FindByKindAndPlace(700, 30, 40), third);
  EXPECT_EQ(NpcManager->FindByKindAndPlace(700, 30, 41), -1);
}

TEST_F(NpcRaceTest, RaceStatesPaintTheFlags) {
  for (uint16_t object : {36, 37, 38, 39}) Add(kRaceFlagNpc, object);
  // The three states go to objects 38, 39 and 36 in that order. State 2 gives 38 the picture 41388
  // and state 1 gives it 41385, while 39 gets 41389 and 41386 for the same states.
  UpdateRaceFlagNpcs(2, 1, 0);
  EXPECT_EQ(FlagPicture(38), 41388);
  EXPECT_EQ(FlagPicture(39), 41386);
  EXPECT_EQ(FlagPicture(36), 41378);
  UpdateRaceFlagNpcs(1, 2, 2);
  EXPECT_EQ(FlagPicture(38), 41385);
  EXPECT_EQ(FlagPicture(39), 41389);
  EXPECT_EQ(FlagPicture(36), 41390);
  SetRaceNpcPicture(38, 0);
  EXPECT_EQ(FlagPicture(38), 41385) << "picture 0 changes nothing";
  SetRaceNpcPicture2(38, 41388, 0);
  EXPECT_EQ(FlagPicture(38), 41378);
  SetRaceNpcPicture2(38, 41388, 1);
  EXPECT_EQ(FlagPicture(38), 41388);
}

TEST_F(NpcRaceTest, TheRankFlagFollowsTheRankingAndReturnsWhenItEnds) {
  Add(kRaceFlagNpc, 37);
  RankUnion.Create().Kind = 2;
  UpdateRankUnionNpc();
  EXPECT_EQ(FlagPicture(37), 41390);
  RankUnion->Kind = 0;
  UpdateRankUnionNpc();
  EXPECT_EQ(FlagPicture(37), 41378);
  EXPECT_EQ(RankUnion->StatuePicture, 0);
}

// The ranking message names the organisation the organisation manager knows, while its value is
// not 0, and sets the statue's flag; a ranking that ends returns the flag to neutral.
TEST_F(NpcRaceTest, ARankingNamesItsKnownOrganisationAndRaisesTheFlag) {
  Add(kRaceFlagNpc, 37);
  OrgManager.Create();
  OrgManager->GetOrganisation(OrgManager->AddOrganisation(12))->name = "天下会";
  Twb_RankUnion& rank = RankUnion.Create();
  const struct {
    int32_t org, value;
    uint8_t kind;
    const char* orgName;
    uint16_t flag;
  } cases[] = {
      {12, 300, 2, "天下会", 41390},   {12, 0, 1, "", 41387},  // no value: no organisation name
      {13, 300, 1, "", 41387},                                 // an organisation nobody described
      {65536 + 12, 300, 2, "", 41390},                         // an id past the manager's ids
      {-1, 300, 2, "", 41378},                                 // the ranking ends
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.org);
    // The message holds the organisation, value, kind, name length and name. One ranking takes
    // every case in turn, so the empty name in the second shows that the first one's is cleared.
    // Id 65548 cut to 16 bits would be 12 and wrongly find the known organisation.
    rank.Update(Bytes().I32(c.org).I32(c.value).U8(c.kind).U16(4).Raw("王五").str());
    EXPECT_EQ(rank.OrgName, c.orgName);
    EXPECT_EQ(FlagPicture(37), c.flag);
  }
}

TEST_F(NpcRaceTest, RaceCopiesComeAndGoAtTheirPlaces) {
  const int32_t source = Add(900, 5, 1, 1);
  At(source).Name = "赛马";
  At(source).Facing = 6;
  // The arguments run number, x, action, y. Action 1 sets a copy at (x, y) and action 2 removes
  // the one standing there; CopyCount changes only when a copy really comes or goes.
  MoveRaceNpc(*NpcManager, 900, 50, 2, 60);
  EXPECT_EQ(NpcManager->CopyCount, 0) << "no copy stands there";
  MoveRaceNpc(*NpcManager, 900, 50, 1, 60);
  const int32_t copy = NpcManager->FindByKindAndPlace(900, 50, 60);
  ASSERT_GE(copy, 0);
  EXPECT_EQ(At(copy).Name, "赛马");
  EXPECT_EQ(At(copy).Facing, 6);
  EXPECT_EQ(At(copy).X, 50);
  EXPECT_EQ(At(copy).Visible, 1);
  EXPECT_EQ(NpcManager->CopyCount, 1);
  MoveRaceNpc(*NpcManager, 900, 50, 2, 60);
  EXPECT_EQ(NpcManager->FindByKindAndPlace(900, 50, 60), -1);
  EXPECT_EQ(NpcManager->CopyCount, 0);
  MoveRaceNpc(*NpcManager, 901, 50, 1, 60);
  EXPECT_EQ(NpcManager->CopyCount, 0) << "no source, no copy";
}

}  // namespace
