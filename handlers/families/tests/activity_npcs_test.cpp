// The activity NPCs: placed at the server's places, travelling NPCs, the training ground's points
// and the wandering NPC; the kept places and flags, and the NPCs of the own map.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/errors.h"
#include "base/globals.h"
#include "handlers/families/activity_messages.h"
#include "handlers/families/activity_npc_places.h"
#include "handlers/tests/social_fixture.h"
#include "tests/support/bytes.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/npc_rule_state.h"

namespace {

// Places of the activity maps the server names (entries 5 and 21 of the table).
constexpr int32_t kPlaceMap = 1000, kPlaceX = 1560, kPlaceY = 520;
constexpr int32_t kOtherMap = 2000, kOtherX = 750, kOtherY = 740;

class ActivityNpcTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    NpcManager.Create();
    NpcRules.Create();
  }
  void OnMap(uint16_t map) { GetOwnMan()->map = map; }
  Twb_NPC& AddNpc(uint16_t no, int32_t x = 10, int32_t y = 10, uint8_t visible = 1) {
    const int32_t slot = NpcManager->AddNpc(uint16_t(NpcManager->Used + 1), no);
    Twb_NPC& npc = *NpcManager->Items[size_t(slot)];
    npc.X = npc.HomeX = x;
    npc.Y = npc.HomeY = y;
    npc.Visible = visible;
    return npc;
  }
  static Bytes& Placed(Bytes& b, int32_t no, uint16_t x, uint16_t y, uint8_t state) {
    return b.I32(no).U16(x).U16(y).U8(state);
  }
  static std::string PlacedOne(int32_t no, uint16_t x, uint16_t y, uint8_t state) {
    Bytes b{18};
    return Placed(b, no, x, y, state).str();
  }
  const NpcActivityPlace& Slot(size_t n) const { return NpcRules->activityPlaces[n]; }
};

TEST_F(ActivityNpcTest, ThePlacesTableHasItsMapsAndMissesOtherPoints) {
  const auto place = FindActivityNpcPlace(kPlaceX, kPlaceY);
  ASSERT_TRUE(place);
  EXPECT_EQ(place->map, kPlaceMap);
  EXPECT_EQ(FindActivityNpcPlace(kOtherX, kOtherY)->map, kOtherMap);
  EXPECT_EQ(FindActivityNpcPlace(1960, 1160)->map, 9352) << "the last entry";
  EXPECT_FALSE(FindActivityNpcPlace(kPlaceX, kPlaceY + 1));
}

// Shown on the own map: the slot of its number is filled and the NPC stands there at home; hidden
// again, the slot is freed and the NPC hides.
TEST_F(ActivityNpcTest, AnActivityNpcFillsItsSlotAndStandsAtThePlace) {
  OnMap(kPlaceMap);
  Twb_NPC& npc = AddNpc(59004, 10, 10, 0);
  HandleActivityMessage(PlacedOne(59004, kPlaceX, kPlaceY, 1));
  EXPECT_EQ(Slot(4).npcNo, 59004);
  EXPECT_EQ(Slot(4).map, kPlaceMap);
  EXPECT_EQ(Slot(4).x, kPlaceX);
  EXPECT_EQ(Slot(4).y, kPlaceY);
  EXPECT_EQ(npc.Visible, 1);
  EXPECT_EQ(npc.X, kPlaceX);
  EXPECT_EQ(npc.HomeY, kPlaceY);
  HandleActivityMessage(PlacedOne(59004, kPlaceX, kPlaceY, 2));
  EXPECT_EQ(Slot(4).npcNo, 0);
  EXPECT_EQ(Slot(4).map, 0);
  EXPECT_EQ(npc.Visible, 0);
  // Another state only moves it.
  HandleActivityMessage(PlacedOne(59004, kOtherX, kOtherY, 1));  // not on the own map
  EXPECT_EQ(npc.X, kPlaceX);
  OnMap(kOtherMap);
  HandleActivityMessage(PlacedOne(59004, kOtherX, kOtherY, 3));
  EXPECT_EQ(npc.X, kOtherX);
  EXPECT_EQ(npc.Visible, 0);
}

TEST_F(ActivityNpcTest, SlotsFollowTheNumbersAndOthersTakeSlotZero) {
  const std::pair<int32_t, size_t> cases[] = {{59000, 0},  {59003, 3},  {59011, 5}, {59015, 9},
                                              {59016, 10}, {59024, 18}, {59030, 0}};
  for (auto [no, slot] : cases) {
    HandleActivityMessage(PlacedOne(no, kOtherX, kOtherY, 1));
    EXPECT_EQ(Slot(slot).npcNo, no) << no;
    EXPECT_EQ(Slot(slot).map, kOtherMap) << no;
  }
  EXPECT_EQ(Slot(19).npcNo, 0) << "slots 19 and 20 are not the server's";
  // A position no place has changes nothing, whatever the state; several records in one message.
  const NpcRuleState before = *NpcRules;
  Bytes two{18};
  Placed(Placed(two, 59001, 1, 1, 1), 59009, 1, 1, 2);
  HandleActivityMessage(two.str());
  EXPECT_EQ(NpcRules->activityPlaces[1].npcNo, before.activityPlaces[1].npcNo);
  EXPECT_EQ(NpcRules->activityPlaces[0].npcNo, 59030);
}

// Hiding frees only the slot holding that very NPC at that very place.
TEST_F(ActivityNpcTest, HidingFreesOnlyTheSlotOfThatNpcAtThatPlace) {
  HandleActivityMessage(PlacedOne(59004, kPlaceX, kPlaceY, 1));
  HandleActivityMessage(PlacedOne(59004, kOtherX, kOtherY, 2));  // same NPC, another place
  HandleActivityMessage(PlacedOne(59003, kPlaceX, kPlaceY, 2));  // another NPC, same place
  EXPECT_EQ(Slot(4).npcNo, 59004);
  EXPECT_EQ(Slot(4).x, kPlaceX);
  HandleActivityMessage(PlacedOne(59004, kPlaceX, kPlaceY, 2));
  EXPECT_EQ(Slot(4).npcNo, 0);
}

TEST_F(ActivityNpcTest, ACutRecordKeepsThoseBeforeIt) {
  Bytes two{18};
  Placed(Placed(two, 59001, kOtherX, kOtherY, 1), 59002, kPlaceX, kPlaceY, 1);
  for (size_t cut = 1; cut < 9; ++cut) {
    NpcRules->activityPlaces = {};
    EXPECT_THROW(HandleActivityMessage(two.str().substr(0, two.str().size() - cut)), RangeError);
    EXPECT_EQ(Slot(1).npcNo, 59001);
    EXPECT_EQ(Slot(2).npcNo, 0);
  }
  EXPECT_THROW(HandleActivityMessage(PlacedOne(-1, kOtherX, kOtherY, 1)), RangeError);
  EXPECT_THROW(HandleActivityMessage(PlacedOne(70000, kOtherX, kOtherY, 1)), RangeError);
  HandleActivityMessage(Bytes{18}.str());
}

// The travelling NPCs: 19 takes them away (hidden on their own map), 20 brings them back.
TEST_F(ActivityNpcTest, TravellingNpcsLeaveAndReturn) {
  Twb_NPC& traveller = AddNpc(59007);
  Twb_NPC& stay = AddNpc(59004);
  OnMap(6000);
  HandleActivityMessage(Bytes{19}.I32(59004).I32(59007).str());
  EXPECT_EQ(NpcRules->activityFlags[2], 0);
  EXPECT_EQ(traveller.Visible, 0);
  EXPECT_EQ(stay.Visible, 1);
  HandleActivityMessage(Bytes{20}.I32(59007).I32(59010).I32(12).str());
  EXPECT_EQ(NpcRules->activityFlags[2], 1);
  EXPECT_EQ(NpcRules->activityFlags[5], 1);
  EXPECT_EQ(NpcRules->activityFlags[0], 0);
  EXPECT_EQ(traveller.Visible, 1);
  OnMap(5000);  // not its map: only the flag
  HandleActivityMessage(Bytes{19}.I32(59007).str());
  EXPECT_EQ(NpcRules->activityFlags[2], 0);
  EXPECT_EQ(traveller.Visible, 1);
  EXPECT_THROW(HandleActivityMessage(Bytes{20}.I32(59005).U16(1).str()), RangeError);
  EXPECT_EQ(NpcRules->activityFlags[0], 1) << "the whole record before the cut counts";
  EXPECT_THROW(HandleActivityMessage(Bytes{20}.I32(-59005).str()), RangeError);
}

TEST_F(ActivityNpcTest, TrainingGroundPointsShowTheirSigns) {
  NpcRules->trainingCounters[24] = 9;
  OnMap(2885);
  Twb_NPC& sign = AddNpc(56661, 720, 1320, 1);  // on point 7
  Twb_NPC& bare = AddNpc(56665, 1, 1, 1);
  Twb_NPC& other = AddNpc(100, 200, 1740, 0);  // an NPC at point 1
  HandleActivityMessage(Bytes{21}.U8(7).U16(30).U8(1).U16(4).U8(0).U16(5).U8(25).U16(6).str());
  EXPECT_EQ(NpcRules->trainingCounters[7], 30);
  EXPECT_EQ(NpcRules->trainingCounters[1], 4);
  EXPECT_EQ(NpcRules->trainingCounters[24], 0) << "the points are cleared first";
  EXPECT_EQ(NpcRules->trainingCounters[0], 0);
  EXPECT_EQ(sign.Visible, 1);
  EXPECT_EQ(bare.Visible, 0);
  EXPECT_EQ(other.Visible, 1);
  // On another map only the values are kept.
  OnMap(2886);
  bare.Visible = 1;
  HandleActivityMessage(Bytes{21}.U8(2).U16(8).str());
  EXPECT_EQ(NpcRules->trainingCounters[2], 8);
  EXPECT_EQ(NpcRules->trainingCounters[7], 0);
  EXPECT_EQ(bare.Visible, 1);
  EXPECT_THROW(HandleActivityMessage(Bytes{21}.U8(2).U16(8).U8(3).U8(1).str()), RangeError);
  EXPECT_EQ(NpcRules->trainingCounters[2], 8);
}

TEST_F(ActivityNpcTest, TheWanderingNpcMovesBetweenItsPoints) {
  Twb_NPC& wanderer = AddNpc(60375, 5, 5, 0);
  OnMap(1301);
  HandleActivityMessage(Bytes{92, 7}.str());
  EXPECT_EQ(wanderer.Visible, 1);
  EXPECT_EQ(wanderer.X, 1446);
  EXPECT_EQ(wanderer.Y, 450);
  EXPECT_EQ(wanderer.HomeX, 1446);
  EXPECT_EQ(wanderer.HomeY, 450);
  EXPECT_EQ(NpcRules->huntEventMap, 1301);
  HandleActivityMessage(Bytes{92, 8}.str());  // to another map: gone from this one
  EXPECT_EQ(wanderer.Visible, 0);
  EXPECT_EQ(NpcRules->huntEventMap, 1302);
  wanderer.Visible = 1;
  HandleActivityMessage(Bytes{92, 0}.str());
  EXPECT_EQ(wanderer.Visible, 0);
  EXPECT_EQ(NpcRules->huntEventMap, 0);
  // Off the points' maps nothing of the NPC changes; past the points nothing at all.
  OnMap(1);
  wanderer.Visible = 1;
  HandleActivityMessage(Bytes{92, 24}.str());
  EXPECT_EQ(wanderer.Visible, 1);
  EXPECT_EQ(NpcRules->huntEventMap, 10704);
  HandleActivityMessage(Bytes{92, 25}.str());
  EXPECT_EQ(NpcRules->huntEventMap, 10704);
  EXPECT_THROW(HandleActivityMessage(Bytes{92}.str()), RangeError);
}

}  // namespace
