// The fighters' marks, condition words and status groups that server messages set, and the
// firearm and kite that break and are replaced.
#include "battle/engine/fighter_updates.h"

#include <gtest/gtest.h>

#include <string>

#include "base/errors.h"
#include "tests/support/bytes.h"
#include "world/men/man.h"
#include "world/tests/notice_link.h"
#include "world/tests/role_fixture.h"

namespace {

// The sum is 100700042. A status record with this id lands in Npcs[7], so the hundred-thousands
// above 100000000 give the place and the 42 doesn't affect it.
constexpr int32_t kNpcId = 100000000 + 7 * 100000 + 42;  // place 7

// Each test starts with a running battle: the own man in slot 0, one id held by both slots 3 and
// 4, and an NPC at place 7. The double id lets a test see which record a lookup by id picks.
class FighterUpdatesTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    battle->running = true;
    Player(0, kOwnId);
    Player(3, 5000);
    Player(4, 5000);  // a second record of the same man
    Human& npc = battle->fighters.Npcs[7];
    npc.InUse = 1;
    npc.ManId = kNpcId;
    // The count covers index 4, the highest slot filled above. With a count of 0 even the own man
    // in slot 0 is no longer found by his id.
    battle->fighters.PlayerCount = 5;
  }
  Human& Player(size_t index, int32_t id) {
    Human& fighter = battle->fighters.Players[index];
    fighter.InUse = 1;
    fighter.ManId = id;
    return fighter;
  }
  // One record is nine bytes: one for the kind, four for the id, four for the value. Records
  // joined with + form one message, and cutting one to eight bytes makes it incomplete.
  static std::string Status(uint8_t kind, int32_t id, int32_t value) {
    return Bytes().U8(kind).I32(id).I32(value).str();
  }
  // A worn piece of slot 3 or 6 that is also shown on the own man.
  void Wear(int32_t slot, uint16_t id) {
    role->equip[size_t(slot)] = {id, 5, 1, 0};
    // The worn piece and the shown piece are separate data, so both are filled. Slot 6 shows up in
    // equipEffects[2] and slot 3 in equipEffects[1], where the tests check that a replacement
    // reaches both.
    Own().SetManEquipEffect(slot, id, 5, 1);
  }
};

TEST_F(FighterUpdatesTest, MarksAreStoredAndPromotedOutsideTheContests) {
  // Each pair is the value sent and the value kept: a sent 2 is stored as 0, while 1 and 7 are
  // stored as they come.
  const std::pair<uint8_t, uint8_t> values[] = {{2, 0}, {1, 1}, {7, 7}};
  for (const auto& [value, stored] : values) {
    ApplyFighterMark(5000, value);
    EXPECT_EQ(battle->fighters.Players[3].FighterMark, stored) << int(value);
    EXPECT_EQ(battle->fighters.Players[4].FighterMark, 0) << "the first record only";
  }
  ApplyFighterMark(5000, 1);
  battle->fighters.Players[0].FighterMark = 1;
  battle->fighters.Players[4].FighterMark = 3;
  // Promotion turns a mark of 1 into 2 for every player holding it, not just the own man; the 3 in
  // slot 4 stays.
  PromoteFighterMarks();
  EXPECT_EQ(battle->fighters.Players[0].FighterMark, 2);
  EXPECT_EQ(battle->fighters.Players[3].FighterMark, 2);
  EXPECT_EQ(battle->fighters.Players[4].FighterMark, 3);
  EXPECT_TRUE(net->notices.empty());
}

TEST_F(FighterUpdatesTest, ContestsOnlyShowTheirRefusal) {
  const std::pair<uint8_t, const char*> contests[] = {{6, "武林大会,无法使用"},
                                                      {18, "武林大会,无法使用"},
                                                      {10, "门派比武,无法使用"},
                                                      {32, "模拟比武,无法使用"}};
  battle->fighters.Players[3].FighterMark = 1;
  for (const auto& [kind, text] : contests) {
    battle->kind = kind;
    net->notices.clear();
    PromoteFighterMarks();
    // Promotion would have made the mark 2 and this call 0. The 1 that remains proves that both
    // were refused, and each refusal adds its own notice, hence the text twice.
    ApplyFighterMark(5000, 0);
    EXPECT_EQ(net->notices, (std::vector<std::string>{text, text})) << int(kind);
    EXPECT_EQ(battle->fighters.Players[3].FighterMark, 1) << int(kind);
  }
}

TEST_F(FighterUpdatesTest, WithoutABattleNothingChanges) {
  battle->running = false;
  // Kind 18 is a contest and would bring a refusal notice in a running battle. The empty notice
  // list shows that a stopped battle ends the call before the kind matters.
  battle->kind = 18;
  ApplyFighterMark(5000, 1);
  PromoteFighterMarks();
  SetFighterCondition(5000, 1, 21);
  ApplyFighterStatusValues(Status(1, 5000, 9));
  Wear(6, 15901);
  ReplaceBrokenFirearm(Bytes().U16(15901).U16(5).U8(1).U16(15902).U16(1).U8(0).str());
  EXPECT_EQ(role->equip[6].id, 15901) << "not even the equipment";
  EXPECT_TRUE(net->notices.empty());
  battle->running = true;
  EXPECT_EQ(battle->fighters.Players[3].FighterMark, 0);
  EXPECT_EQ(battle->fighters.Players[3].Statuses[21], 0);
  EXPECT_EQ(battle->fighters.Players[3].StatusGroups[0].Kind, 0);
}

TEST_F(FighterUpdatesTest, ConditionWordsAreOneOrZero) {
  SetFighterCondition(5000, 1, 27);
  EXPECT_EQ(battle->fighters.Players[3].Statuses[27], 1);
  // Just a sent 1 sets the word. The 4 is not stored, and it also clears the 1 set before.
  SetFighterCondition(5000, 4, 27);
  EXPECT_EQ(battle->fighters.Players[3].Statuses[27], 0);
  // The index 28 is one past the 27 accepted above, -1 lies below the first word, and 9999 is
  // nobody's id. These calls must simply return.
  SetFighterCondition(5000, 1, 28);
  SetFighterCondition(5000, 1, -1);
  SetFighterCondition(9999, 1, 21);
  EXPECT_EQ(battle->fighters.Players[3].Statuses[21], 0);
}

TEST_F(FighterUpdatesTest, StatusValuesSetTheGroupOfTheirKind) {
  // The kind chooses the group and also who may get it: kind 5 fills group 0 of the NPC but leaves
  // the player's empty, kind 24 goes to group 3 and kind 2 to group 1.
  ApplyFighterStatusValues(Status(5, 5000, 9) + Status(5, kNpcId, 11) + Status(24, 5000, 12) +
                           Status(2, kOwnId, 13));
  const Human& player = battle->fighters.Players[3];
  for (const size_t group : {0, 1, 2}) EXPECT_EQ(player.StatusGroups[group].Kind, 0) << group;
  const FighterStatusGroup& fourth = player.StatusGroups[3];
  EXPECT_EQ(fourth.Active, 1);
  EXPECT_EQ(fourth.Kind, 24);
  EXPECT_EQ(fourth.Marker, 59);
  EXPECT_EQ(fourth.Value1, 12);
  EXPECT_EQ(fourth.Value2, 12);
  // Kind 5 stores its value in Value1 alone and leaves Active at 0, whereas kind 24 above sets
  // Active and writes 12 to both values.
  const FighterStatusGroup& npc = battle->fighters.Npcs[7].StatusGroups[0];
  EXPECT_EQ(npc.Active, 0);
  EXPECT_EQ(npc.Kind, 5);
  EXPECT_EQ(npc.Marker, 33);
  EXPECT_EQ(npc.Value1, 11);
  EXPECT_EQ(npc.Value2, 0);
  EXPECT_EQ(battle->fighters.Players[0].StatusGroups[1].Marker, 34);
}

TEST_F(FighterUpdatesTest, BadStatusRecordsStopTheMessageAfterTheWholeOnes) {
  const struct {
    std::string tail;
  } cases[] = {{Status(1, -5, 1)}, {Status(1, 5000, -1)}, {Status(1, 5000, 1).substr(0, 8)}};
  for (const auto& c : cases) {
    // The group is emptied each round so that the 3 found afterwards comes from this round's
    // message. Records take effect as they are read, so the first one stays although the next one
    // throws.
    battle->fighters.Players[0].StatusGroups[0] = {};
    EXPECT_THROW(ApplyFighterStatusValues(Status(1, kOwnId, 3) + c.tail), RangeError);
    EXPECT_EQ(battle->fighters.Players[0].StatusGroups[0].Value1, 3);
  }
  // An NPC id past the last place names no fighter.
  ApplyFighterStatusValues(Status(1, 2147483647, 1) + Status(1, 100000000 + 250 * 100000, 1));
  battle->fighters.PlayerCount = 0;
  ApplyFighterStatusValues(Status(1, kOwnId, 4));
  EXPECT_EQ(battle->fighters.Players[0].StatusGroups[0].Value1, 3) << "no player in use";
}

TEST_F(FighterUpdatesTest, ABrokenFirearmIsGivenBackRemovedAndReplaced) {
  Give(15901, 1, 0, 9, 9);  // another piece of the kind stays
  Wear(6, 15901);
  // The message holds two pieces of five bytes: the broken one (15901, 5, 1, just as worn) and the
  // new one, whose 15903, 2 and 3 become id, value and variant.
  ReplaceBrokenFirearm(Bytes().U16(15901).U16(5).U8(1).U16(15903).U16(2).U8(3).str());
  EXPECT_EQ(role->equip[6].id, 15903);
  EXPECT_EQ(role->equip[6].value, 2);
  EXPECT_EQ(role->equip[6].variant, 3);
  EXPECT_EQ(role->equip[6].pending, 0);
  EXPECT_TRUE(role->HasItem(15901, 2, 1)) << "given back, then removed";
  EXPECT_EQ(Own().equipEffects[2].item, 15903);
  Wear(6, 15903);
  // A new id of 0 means that nothing takes the broken piece's place, so the slot and the shown
  // piece both become empty.
  ReplaceBrokenFirearm(Bytes().U16(15903).U16(5).U8(1).U16(0).U16(0).U8(0).str());
  EXPECT_EQ(role->equip[6].id, 0);
  EXPECT_EQ(Own().equipEffects[2].item, 0);
  EXPECT_EQ(net->notices, std::vector<std::string>{"火枪已损坏"});
  // The message ends after the new id, seven bytes instead of ten, and reading on throws.
  EXPECT_THROW(ReplaceBrokenFirearm(Bytes().U16(1).U16(1).U8(1).U16(1).str()), RangeError);
}

TEST_F(FighterUpdatesTest, AKiteBreaksWithOrWithoutABattle) {
  battle->running = false;
  Wear(3, 40001);
  // One zero byte is a whole message here and means no new kite. A new kite takes five bytes, as
  // in the next call; two bytes or none throw.
  ReplaceBrokenKite(std::string(1, '\0'));
  EXPECT_EQ(role->equip[3].id, 0);
  EXPECT_EQ(Own().equipEffects[1].item, 0);
  EXPECT_EQ(net->notices, std::vector<std::string>{"风筝已损坏"});
  ReplaceBrokenKite(Bytes().U16(40002).U16(7).U8(2).str());
  EXPECT_EQ(role->equip[3].id, 40002) << "put in though nothing broken was found";
  EXPECT_EQ(Own().equipEffects[1].item, 40002);
  EXPECT_THROW(ReplaceBrokenKite(Bytes().U16(40003).str()), RangeError);
  EXPECT_THROW(ReplaceBrokenKite(""), RangeError);
}

}  // namespace
