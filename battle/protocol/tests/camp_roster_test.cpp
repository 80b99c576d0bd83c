// Message 221 brings a camp's fighters into the battle; message 230 takes one out.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/port_layers.h"
#include "battle/protocol/tests/roster_fixture.h"
#include "ui/ports/battle_stage_port.h"
#include "world/scene/events/event_objects.h"

namespace camp_roster_test {

using namespace roster_fixture;
using roster_fixture::kOwnId;  // a unity batch may hold another file's own kOwnId

// The defaults let a test name just the fields it is about.
struct Listed {
  int32_t id;
  int32_t life = 500;
  uint16_t mask = 0;
  uint16_t object = 0;
};

// A list of message 221 with records of the size (11: one-byte masks).
std::string CampList(uint8_t camp, size_t size, const std::vector<Listed>& records) {
  // After the count and camp bytes, a record is id 4, life 4, object 2 and the mask, which makes
  // 11 bytes with a one-byte mask and 12 with two. Longer records are padded with zeros. A size
  // below 11 must not be passed, as the padding would wrap round to a huge number.
  Bytes b;
  b.U8(uint8_t(records.size())).U8(camp);
  for (const Listed& r : records) {
    b.I32(r.id).I32(r.life).U16(r.object);
    if (size == 11) {
      // The cast drops the high byte: a mask of 0x0400 goes out as 0.
      b.U8(uint8_t(r.mask));
    } else {
      b.U16(r.mask).Zeros(size - 12);
    }
  }
  return b.str();
}

// Leaving the battle frees the state, as the stage does.
struct StageLeave final : BattleStagePort {
  // Once this has run, references and pointers into the battle are stale; a test must build a new
  // one before it sends the next message.
  void LeaveBattle() override {
    ++leaves;
    BattleState.Free();
  }
  int leaves = 0;
};

class CampRosterTest : public RosterTest {};

// The record size follows from the payload: 12-byte records carry two-byte masks, 11-byte
// records one-byte masks.
TEST_F(CampRosterTest, TheRecordSizeChoosesTheMaskWidth) {
  struct Case {
    size_t size;
    uint16_t mask;
    int kind;
    bool set;
  };
  // Kind 10 sits in the high byte (0x0400), so an 11-byte record loses it, while 0x0010 for kind 1
  // fits in one byte. Size 13 shows that a longer record still has a two-byte mask.
  const Case cases[] = {{12, 0x0400, 10, true}, {11, 0x0400, 10, false}, {11, 0x0010, 1, true},
                        {13, 0x8000, 14, true}};
  Man(20002, "Li");
  Man(20003, "Wu");
  for (const Case& c : cases) {
    // The slots are freed for every row so that the two fighters enter anew and land in 1 and 2
    // with no statuses of the row before.
    fight->Players[1].InUse = fight->Players[2].InUse = 0;
    const std::string list =
        CampList(2, c.size, {{.id = 20002, .mask = c.mask}, {.id = 20003, .mask = c.mask}});
    ASSERT_EQ(list.size(), 2 + 2 * c.size);
    HandleBattleMessage(221, list);
    for (size_t slot : {1, 2}) {
      EXPECT_EQ(fight->Players[slot].Statuses[size_t(c.kind)], c.set ? 1 : 0)
          << c.size << " " << c.mask << " slot " << slot;
      EXPECT_EQ(fight->Players[slot].Camp, 2);
    }
  }
}

TEST_F(CampRosterTest, TheListFillsAndUpdatesSlots) {
  Man(20002, "Li");
  fight->Players[0].Statuses[3] = 1;
  // He already has slot 2, yet slot 1 is free and comes first, so the list puts him there.
  fight->Players[2].InUse = 1;
  fight->Players[2].ManId = fight->Players[2].NpcKind = 20002;
  fight->Players[3].InUse = 1;
  fight->Players[3].ManId = 30003;
  fight->Npcs[5].InUse = 1;
  fight->Npcs[5].ManId = NpcId(5, kWolf);
  fight->Npcs[5].Life = 11;
  Rusk_Objects.Create();
  Rusk_Objects->Items[0].Name.Assign("Gate");
  Rusk_Objects->Items[7].Name.Assign("Tower");
  // The six records take one path each: an NPC slot in use, a new NPC with the default object 0,
  // one with object 7, a player with a record already, the own fighter, and a player without a
  // character.
  HandleBattleMessage(221, CampList(1, 12,
                                    {{.id = NpcId(5, kWolf), .life = 900},
                                     {.id = NpcId(6, kBoar), .life = 800, .mask = 0x0400},
                                     {.id = NpcId(7, kWolf), .object = 7},
                                     {.id = 20002, .life = 700},
                                     {.id = kOwnId, .life = 600, .mask = 0x0400},
                                     {.id = 30003, .life = 650}}));
  EXPECT_EQ(fight->Npcs[5].Life, 11) << "an NPC slot in use is left alone";
  const Human& boar = fight->Npcs[6];
  // The life is the list's 800, while the maximum comes from the NPC's own definition.
  EXPECT_EQ(std::make_tuple(boar.NpcKind, boar.Life, boar.MaxLife, boar.StartDraw),
            std::make_tuple(kBoar, 800, kBoarMaxLife, uint8_t(1)));
  EXPECT_EQ(boar.Name, "Gate") << "a listed NPC is named by its event object, 0 included";
  EXPECT_EQ(fight->Npcs[7].Name, "Tower");
  EXPECT_EQ(boar.Statuses[10], 1);
  EXPECT_EQ(boar.Camp, 1);
  EXPECT_EQ(fight->Players[1].ManId, 20002) << "a free slot before his own wins";
  EXPECT_EQ(fight->Players[1].Life, 700);
  const Human& own = fight->Players[0];
  EXPECT_EQ(std::make_tuple(own.Life, own.StartDraw, own.MaxLife), std::make_tuple(600, uint8_t(4), 777));
  EXPECT_EQ(own.Statuses[3], 1) << "the own statuses are not the list's";
  // His record had mask 0x0400, which set status 10 for the boar above but is ignored for the own
  // fighter.
  EXPECT_EQ(own.Statuses[10], 0);
  EXPECT_EQ(fight->Players[3].ManId, 30003) << "updated in its slot";
  // The list gave 650, but no character 30003 was made in this test, so the life stays at 0.
  EXPECT_EQ(fight->Players[3].Life, 0) << "a player the character manager lacks";
  EXPECT_EQ(BattleScreen->FieldDataArrived, 1);
  EXPECT_EQ(fight->PlayerCount, 4);
  EXPECT_EQ(fight->ResultCheckRequest + fight->RosterChanged, 2);
}

TEST_F(CampRosterTest, AnEmptyListChangesNothing) {
  const std::string before = DescribeBattleState(*fight);
  const std::string log = ErrorLogOf([] {
    HandleBattleMessage(221, "");
    // A count of 0 is refused even though 11 more bytes, enough for a record, follow the camp.
    HandleBattleMessage(221, Bytes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    HandleBattleMessage(220, Bytes{0, 0, 1, 2});
    HandleBattleMessage(219, Bytes{0, 1, 2});
  });
  fight->ListStale = 0;
  EXPECT_EQ(DescribeBattleState(*fight), before);
  // Four messages were sent and each leaves one line, so an empty list is reported and not passed
  // over in silence.
  EXPECT_EQ(Lines(log), 4u) << log;
}

// ---- Message 230 ----

TEST_F(CampRosterTest, TheOwnFighterLeavesOrStaysToWatch) {
  struct Case {
    uint8_t kind;
    bool longForm;
    uint8_t halted, inUse, camp, joinMode;
  };
  // The bare id takes the own fighter out: the steps halt and the slot is freed, but the camp
  // stays 1. One more byte makes him a watcher: he keeps his slot, hidden, with camp 0 and join
  // mode 6.
  const Case cases[] = {{3, false, 1, 0, 1, 0}, {3, true, 0, 1, 0, 6}};
  for (const Case& c : cases) {
    Human& own = fight->Players[0];
    own.InUse = 1;
    own.Camp = 1;
    own.CellY = own.CellX = 4;
    fight->JoinMode = 0;
    fight->BattleKind = c.kind;
    // The result starts at 22 so that the watcher's reset to 0 is visible.
    fight->SetResultCode(22);
    fight->LastResult = 22;
    own.Life = 345;
    Bytes leave;
    leave.I32(kOwnId);
    if (c.longForm) leave.U8(0);
    HandleBattleMessage(230, leave);
    EXPECT_EQ(fight->StepHalted, c.halted) << c.longForm;
    EXPECT_EQ(own.InUse, c.inUse) << c.longForm;
    EXPECT_EQ(own.Camp, c.camp) << c.longForm;
    EXPECT_EQ(fight->JoinMode, c.joinMode) << c.longForm;
    EXPECT_EQ(std::make_pair(own.CellY, own.CellX), std::make_pair(uint8_t(0), uint8_t(0)));
    // The copy must hold the life of 345 from before the message, so it is a record of the fighter
    // as he was on leaving.
    EXPECT_EQ(BattleScreen->SavedOwnFighter.Life, 345) << "kept as it left";
    EXPECT_EQ(fight->ForceResult, 1);
    if (c.longForm) {
      EXPECT_EQ(own.Hidden, 1);
      EXPECT_EQ(fight->ResultCode(), 0);
      EXPECT_EQ(fight->ResultProof(), fight->ProofFor(0)) << "the proof follows the code";
      EXPECT_EQ(fight->LastResult, 0);
    }
  }
}

TEST_F(CampRosterTest, AWatchersBattleOfSomeKindsEndsAtOnce) {
  auto& stage = LayerAnswer<BattleStagePort>(std::make_unique<StageLeave>());
  for (uint8_t kind : {3, 6, 10, 18, 32}) {
    // A kind that ends the battle frees the state, so the next round needs a new field with the
    // own fighter in slot 0. Kind 3 comes first and leaves it standing, so kind 6 still uses the
    // same one.
    if (!BattleState) {
      fight = &BattleState.Adopt(MakeOpenField());
      fight->SlotCount = 1;
      fight->Players[0].InUse = 1;
      fight->Players[0].ManId = kOwnId;
    }
    fight->BattleKind = kind;
    const int before = stage.leaves;
    HandleBattleMessage(230, Bytes{}.I32(kOwnId).U8(0).U8(0));
    // The stage counts over the whole loop, so the difference tells whether this one message left
    // the battle.
    EXPECT_EQ(stage.leaves - before, kind == 3 ? 0 : 1) << int(kind);
  }
}

TEST_F(CampRosterTest, OtherFightersLeave) {
  Human& li = fight->Players[1];
  li.InUse = 1;
  li.ManId = 20002;
  li.Camp = 2;
  li.CellY = li.CellX = 7;
  li.HoldsTally = 1;
  fight->SlotCount = fight->PlayerCount = 2;
  // The cell must first carry the mark 99 for camp 2, or the check for 0 after he leaves would
  // prove nothing.
  fight->AddOccupancy(1, 7, 7, 2, 0);
  ASSERT_EQ(fight->CellRecordAt(7, 7).CampOccupancy[2], 99);
  Human& mercenary = fight->Npcs[3];
  mercenary.InUse = 1;
  mercenary.ManId = NpcId(3, kMercenaryKind);
  mercenary.NpcKind = kMercenaryKind;
  mercenary.CellY = 9;
  HandleBattleMessage(230, Bytes{}.I32(20002));
  EXPECT_EQ(li.InUse, 0);
  EXPECT_EQ(li.HoldsTally, 0);
  EXPECT_EQ(li.CellY, 0);
  EXPECT_EQ(fight->CellRecordAt(7, 7).CampOccupancy[2], 0);
  EXPECT_EQ(fight->StepHalted, 0);
  // The two are linked both ways, player to NPC slot 3 and mercenary to player slot 1. When the
  // mercenary leaves, the player's side must become -1, or it would still name a freed slot.
  fight->Players[1].LinkedNpc = 3;
  mercenary.LinkIndex = 1;
  HandleBattleMessage(230, Bytes{}.I32(NpcId(3, kMercenaryKind)));
  EXPECT_EQ(fight->Players[1].LinkedNpc, -1);
  EXPECT_EQ(mercenary.InUse, 0);
  EXPECT_EQ(mercenary.CellY, 0);
  // The count started at 2 and is down to the own fighter alone.
  EXPECT_EQ(fight->PlayerCount, 1);
}

TEST_F(CampRosterTest, AnUnknownFighterChangesOnlyCountsAndFlags) {
  // The count is wrong on purpose: the message corrects it to 1 even though it finds no fighter.
  fight->PlayerCount = 9;
  const std::string before = DescribeBattleState(*fight);
  for (const int32_t id : {20002, NpcId(3, kWolf)}) {
    HandleBattleMessage(230, Bytes{}.I32(id));
    EXPECT_EQ(fight->PlayersMoved + fight->ResultCheckRequest + fight->RosterChanged, 3);
    EXPECT_EQ(fight->PlayerCount, 1) << "counted again";
    // The flags and the count are the expected changes, so they are put back before the rest is
    // compared with the first description.
    fight->PlayersMoved = fight->ResultCheckRequest = fight->RosterChanged = fight->ListStale = 0;
    fight->PlayerCount = 9;
    EXPECT_EQ(DescribeBattleState(*fight), before) << id;
  }
}

}  // namespace camp_roster_test
