// The battle command sender's reach reports, and requests naming a slot or object outside the
// battle's tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/engine/tests/sender_fixture.h"

namespace {

// The helpers write the battle's object table directly and build the expected bytes, so a test
// need only change the field it is about.
class ReachTest : public SenderTest {
 protected:
  // The object comes back standing, numbered 1 and already under the effect mark, so it counts as
  // struck until a test clears a field. Its id follows from the slot: index 3 gives 200300001.
  BattleObject& Object(size_t index, uint16_t kind, uint8_t camp) {
    BattleObject& o = fight->BattleObjects[index];
    o.InUse = 1;
    o.Kind = kind;
    o.Number = 1;
    o.Camp = camp;
    o.Id = 200000000 + int32_t(index) * 100000 + 1;
    o.InEffectMark = 1;
    // The count only grows, so slots may be filled in any order; slot 9 alone makes it 10.
    fight->ObjectCount = std::max<int32_t>(fight->ObjectCount, int32_t(index) + 1);
    return o;
  }
  // The ids follow the ten-byte header with no count before them, so an empty list is the header
  // alone.
  std::string List(uint8_t code, int32_t source, uint32_t stamp, std::vector<int32_t> ids) {
    Bytes b;
    b.U8(code).I32(source).U32(stamp).U8(Check(code));
    for (const int32_t id : ids) b.I32(id);
    return b.str();
  }
};

// Kinds 44003 and 41395 go to the front as they are met and the others to the back. Going through
// the slots, the list grows from {0} to {1, 0}, then {6, 1, 0}, and ends as {6, 1, 0, 7}.
TEST_F(ReachTest, StruckObjectsPutTheGatesFirstLatestFirst) {
  fight->BattleKind = 5;
  Human& own = fight->Players[0];
  own.CurrentAction = 3;
  const int32_t tower = Object(0, 45006, 2).Id;
  const int32_t gateA = Object(1, 44003, 2).Id;
  Object(2, 46001, 2);  // a trap
  Object(3, 45006, 1);  // the own camp
  // This object and the next each fail one condition, the mark or the number, and must stay out of
  // the list.
  Object(4, 45006, 2).InEffectMark = 0;
  Object(5, 45006, 2).Number = 0;
  const int32_t wall = Object(6, 41395, 2).Id;
  const int32_t hall = Object(7, 45010, 2).Id;
  uint32_t stamp = NextStamp();
  SendBattleCommand(242, 0, 0);
  EXPECT_EQ(SentOne(), List(242, kOwnId, stamp, {wall, gateA, tower, hall}));
  // The report still goes out here, with no ids, unlike the NPC case below where no message is
  // sent at all.
  own.CurrentAction = 6;
  stamp = NextStamp();
  SendBattleCommand(242, 0, 0);
  EXPECT_EQ(SentOne(), List(242, kOwnId, stamp, {})) << "a help action strikes nothing";
  Npc(2, 60001, 1).CurrentAction = 3;
  SendBattleCommand(242, 1, 2);
  EXPECT_TRUE(Sent().empty()) << "this client does not report for the NPCs";
}

TEST_F(ReachTest, TheZoneKindsReportTheObjectiveHitOnce) {
  fight->BattleKind = 13;
  Human& own = fight->Players[0];
  // The two cells differ in both bytes, so swapping them in the message would show; the column
  // goes first.
  own.TargetCellY = 0x0102;
  own.TargetCellX = 0x0304;
  SendBattleCommand(242, 0, 0);
  EXPECT_TRUE(Sent().empty()) << "nothing hit";
  fight->ZoneHit = 1;
  const uint32_t stamp = NextStamp();
  SendBattleCommand(242, 0, 0);
  EXPECT_EQ(SentOne(), Bytes()
                           .U8(242)
                           .I32(kOwnId)
                           .U32(stamp)
                           .U8(Check(242))
                           .U16(own.TargetCellX)
                           .U16(own.TargetCellY)
                           .str());
  // Clearing the flag on sending is what keeps one hit from being reported twice.
  EXPECT_EQ(fight->ZoneHit, 0);
}

TEST_F(ReachTest, SeaElementsAreListedSixAtMost) {
  fight->BattleKind = 8;
  fight->Players[0].CurrentAction = 2;
  // Of nine elements, 1 and 2 drop out, which leaves seven; the limit of six then cuts off element
  // 8.
  fight->LargeObjectCount = 9;
  for (size_t i = 0; i < 9; ++i) {
    LargeObject& e = fight->LargeObjects[i];
    e.InUse = 1;
    e.Id = 200000000 + int32_t(i);
    e.Camp = i == 1 ? 1 : 2;  // element 1 is on the own side
    e.InEffectMark = 1;
    e.State = i == 2 ? 2 : 0;  // element 2 is gone
  }
  const uint32_t stamp = NextStamp();
  SendBattleCommand(246, 0, 0);
  EXPECT_EQ(SentOne(), List(246, kOwnId, stamp,
                            {200000000, 200000003, 200000004, 200000005, 200000006, 200000007}));
}

TEST_F(ReachTest, AZoneObjectsAction) {
  BattleObject& tower = Object(3, 45006, 2);
  tower.FireState = 2;
  tower.TargetRow = 40;
  tower.TargetCol = 41;
  fight->BattleKind = 5;
  SendBattleCommand(243, 3, 3);
  EXPECT_EQ(SentOne(), Bytes().U8(243).I32(tower.Id).U8(2).U8(40).U8(41).str());
  // A wrong subject or battle kind still sends the bare code byte here, not silence.
  SendBattleCommand(243, 1, 3);
  EXPECT_EQ(SentOne(), Bytes().U8(243).str()) << "another subject";
  fight->BattleKind = 15;
  SendBattleCommand(243, 3, 3);
  EXPECT_EQ(SentOne(), Bytes().U8(243).str());
}

TEST_F(ReachTest, ASprungTrapNamesTheFirstVisibleEnemyOnItsAnchor) {
  fight->BattleKind = 5;
  BattleObject& trap = Object(9, 46001, 1);
  trap.FireState = 2;
  trap.Row = 50;
  trap.Col = 51;
  fight->CellFlagsAt(50, 51).Exists = 1;
  fight->CellFlagsAt(50, 51).MoveCost = 1;
  // Both stand on the trap's cell and the ally has the lower slot, so only the camp check can make
  // the enemy the one named.
  Human& ally = Npc(1, 60001, 1);
  Human& enemy = Npc(2, 60002, 2);
  for (Human* h : {&ally, &enemy}) {
    h->CellY = 50;
    h->CellX = 51;
  }
  fight->RebuildFighterList();
  uint32_t stamp = NextStamp();
  SendBattleCommand(241, 3, 9);
  EXPECT_EQ(SentOne(), List(241, trap.Id, stamp, {enemy.ManId}));
  for (const uint8_t kind : {11, 14, 23, 27, 30}) {
    fight->BattleKind = kind;
    SendBattleCommand(241, 3, 9);
  }
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ReachTest, SlotsAndIndexesOutsideTheTablesSendNothing) {
  // With the thinker on, silence cannot be put down to this client leaving the NPCs to another.
  fight->NpcThinker = 1;
  fight->BattleKind = 5;
  struct Case {
    uint8_t code, subject;
    int32_t value;
  };
  const Case cases[] = {{212, 1, 250},  {214, 1, 250},  {215, 1, 250},  {216, 1, 250},
                        {222, 1, -1},   {223, 1, 250},  {227, 1, 1000}, {231, 1, 250},
                        {232, 1, 250},  {241, 3, 1501}, {241, 5, -1},   {242, 1, 250},
                        {243, 3, 1501}, {246, 1, 250}};
  for (const Case& c : cases) {
    SendBattleCommand(c.code, c.subject, c.value);
    EXPECT_TRUE(Sent().empty()) << int(c.code) << " " << c.value;
  }
  // Index 1500 is accepted and 1501 refused above, which pins the limit from both sides.
  SendBattleCommand(241, 3, 1500);
  EXPECT_EQ(Sent().size(), 1u) << "the last object";
}

}  // namespace
