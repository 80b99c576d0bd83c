// NPCs arriving (233), carriages entering beside their owners (234), NPC behaviours (247) and
// carriage levels (248).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/byte_order.h"
#include "battle/engine/tests/npc_table_file.h"
#include "battle/protocol/tests/message_fixture.h"
#include "gfx/wb_file.h"
#include "net/battle_wire.h"
#include "tests/support/temp_dir.h"
#include "world/men/man.h"
#include "world/men/managers/npc_record.h"
#include "world/scene/npc_table.h"

namespace npc_arrivals_test {

using message_fixture::kOwnId;
using Strings = std::vector<std::string>;

// The kinds have rows in the table written by SetUp, where a kind takes 16 bits; an NPC's id is
// 100000000 + slot * 100000 + kind.
constexpr int32_t kPlainKind = 40001, kSnakeKind = 40243, kMountKind = 60236;
constexpr int32_t kCarriageKind = 45001, kGuardianKind = 38520;

// Holds the values of one NPC kind that SetUp packs into the raw bytes of a table record.
struct TableRow {
  int32_t kind;
  const char* name;
  int32_t life, maxLife;
  uint8_t size;
};

// Adds a small NPC table to the battle fixture, written to a temporary directory and loaded from
// there, so that names, lives and looks which a message does not carry come from known values.
class NpcArrivalsTest : public message_fixture::MessageTest {
 protected:
  void SetUp() override {
    MessageTest::SetUp();
    const TableRow rows[] = {{kGuardianKind, "Guard", 10, 20, 0},
                             {kPlainKind, "Wolf", 300, 400, 34},
                             {kSnakeKind, "Snake", 500, 600, 0},
                             {kCarriageKind, "Cart", 50, 60, 0},
                             {kMountKind, "Steed", 70, 80, 0}};
    std::vector<NpcRecord> records;
    for (const TableRow& row : rows) {
      NpcRecord& r = records.emplace_back();
      StoreLe16(r.bytes.data(), uint16_t(row.kind));
      const std::string name = row.name;
      // The name is stored as a length byte followed by its characters, with no ending zero.
      r.bytes[NpcRecord::kNameAt] = uint8_t(name.size());
      name.copy(reinterpret_cast<char*>(r.bytes.data()) + NpcRecord::kNameAt + 1, name.size());
      StoreLe16(r.bytes.data() + 23, 5);    // role kind
      StoreLe16(r.bytes.data() + 25, 321);  // look
      StoreLe32(r.bytes.data() + 29, uint32_t(row.life));
      StoreLe32(r.bytes.data() + 37, uint32_t(row.maxLife));
      // The byte is not taken over as it stands: Wolf's 34 comes out as SizeKind 3 in the first
      // test below.
      r.bytes[54] = row.size;
    }
    LoadNpcTableFile(dir_, records);
    // The cell masks depend on this number and the own id. With a fixed value a test can work out
    // the same masks for itself.
    fight->RandomBase = 1234;
  }

  // Builds a whole arrival: id, camp, row, column, facing, gauge step 40, move range 3, then owner
  // and life, both 0. Tests that need an owner or a life write out the message themselves.
  static Bytes Arrival(int32_t id, uint8_t camp, uint8_t row, uint8_t column, uint8_t facing = 1) {
    return Bytes().I32(id).U8(camp).U8(row).U8(column).U8(facing).U8(40).U8(3).I32(0).I32(0);
  }
  // A start cell of the camp's side.
  void StartCell(int32_t row, int32_t column, uint8_t side) {
    fight->CellFlagsAt(row, column).StartSide = side;
  }

  TempDir dir_;
};

TEST_F(NpcArrivalsTest, FourBytesFillOnlyTheIdentityAndTheTableValues) {
  Human& npc = fight->Npcs[3];
  // What the slot held before: a message of only four bytes has to keep the camp and the row but
  // clear the death.
  npc.Camp = 2;
  npc.CellY = 7;
  npc.Dead = 1;
  HandleBattleMessage(233, Bytes().I32(NpcId(3, kPlainKind)));
  EXPECT_EQ(npc.InUse, 1);
  EXPECT_EQ(npc.NpcKind, kPlainKind);
  EXPECT_EQ(npc.Name, "Wolf");
  EXPECT_EQ(npc.Life, 300);
  EXPECT_EQ(npc.MaxLife, 400);
  EXPECT_EQ(npc.Look, 321);
  EXPECT_EQ(npc.RoleKind, 5);
  EXPECT_EQ(npc.SizeKind, 3);
  EXPECT_EQ(npc.Dead, 0);
  EXPECT_EQ(npc.Camp, 2) << "camp, cell and AI keep the slot's content";
  EXPECT_EQ(npc.CellY, 7);
  EXPECT_TRUE(profiles->slots.empty());
  EXPECT_EQ(fight->NpcCount, 0) << "the counts are not refreshed";
}

TEST_F(NpcArrivalsTest, AnNpcArrivesOnItsCellWithItsValues) {
  // The remembered name wins over the table's Wolf because the arriving kind equals the last one
  // killed.
  fight->LastKillKind = kPlainKind;
  fight->LastKillName = "Old Wolf";
  Human& npc = fight->Npcs[4];
  npc.Hidden = 1;  // what the slot's last holder left
  npc.TargetIndex = 7;
  npc.TargetKind = 2;
  HandleBattleMessage(233, Arrival(NpcId(4, kPlainKind), 2, 6, 9, 5));
  EXPECT_EQ(npc.Name, "Old Wolf") << "the kind of the last one killed keeps its name";
  EXPECT_EQ(npc.Camp, 2);
  EXPECT_EQ(npc.CellY, 6);
  EXPECT_EQ(npc.CellX, 9);
  EXPECT_EQ(npc.Direction, 5);
  EXPECT_EQ(npc.GaugeStepMs, 40);
  EXPECT_EQ(npc.MoveRange, 3);
  // The message names owner 0, so the NPC is linked to nobody; 0 would be wrong here, since it is
  // the slot of the own fighter.
  EXPECT_EQ(npc.LinkIndex, -1);
  EXPECT_EQ(npc.Hidden, 0) << "an arriving NPC stands on the field";
  EXPECT_EQ(npc.TargetIndex, -1) << "and chases nobody yet";
  EXPECT_EQ(npc.TargetKind, 0);
  EXPECT_EQ(npc.PosX, fight->CellRecordAt(6, 9).PixelX - 81);
  EXPECT_EQ(profiles->slots, std::vector<int32_t>{4});
  // The caught SetupAiProfile writes 77 into the slot's profile, so the copy can only hold 77 if
  // it is taken after the rebuild.
  EXPECT_EQ(npc.AiProfileCopy[0], 77);
  // The count is the highest slot in use plus one: slot 4 gives 5, although the slots below it are
  // free.
  EXPECT_EQ(fight->NpcCount, 5) << "counted again";
  // Three separate flags checked in one sum, each of them raised to 1.
  EXPECT_EQ(fight->PlayersMoved + fight->ResultCheckRequest + fight->RosterChanged, 3);
  EXPECT_TRUE(SentCodes().empty()) << "a given cell is not reported";
}

TEST_F(NpcArrivalsTest, TheSnakeKingIsAnnouncedOncePerArrival) {
  // The short form with only an id announces the king as well, so the notice does not wait for a
  // cell.
  HandleBattleMessage(233, Bytes().I32(NpcId(1, kSnakeKind)));
  EXPECT_EQ(notices->lines, Strings{"「万毒蛇王现身！」"});
  HandleBattleMessage(233, Arrival(NpcId(1, kSnakeKind), 2, 3, 3));
  EXPECT_EQ(notices->lines.size(), 2u);
}

TEST_F(NpcArrivalsTest, NoCellTakesTheFirstStartCellOfItsCampAndReportsIt) {
  StartCell(2, 20, 1);
  StartCell(3, 7, 2);
  // Set after column 7 of the same row but expected to win: the search goes row by row and column
  // by column, whatever order the cells were marked in. (2, 20) comes earlier but belongs to side
  // 1, and (5, 1) is reached too late.
  StartCell(3, 4, 2);
  StartCell(5, 1, 2);
  // Row 0 and column 0 together mean that no cell is given, so the receiver looks for one itself.
  HandleBattleMessage(233, Arrival(NpcId(6, kPlainKind), 2, 0, 0));
  const Human& npc = fight->Npcs[6];
  EXPECT_EQ(npc.CellY, 3);
  EXPECT_EQ(npc.CellX, 4);
  // The slot keeps its cell a second time, combined with the masks by exclusive or. The report
  // carries these masked values, and the plain cell stays local.
  const BattleMasks masks = BattleMasksFor(kOwnId, 1234);
  EXPECT_EQ(npc.MaskedCellY, 3 ^ masks.cellY);
  EXPECT_EQ(npc.MaskedCellX, 4 ^ masks.cellX);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(uint8_t(sent[0][0]), 227);
  // The body is the code byte, the id in four bytes from offset 1, then the masked row and column
  // at 5 and 6.
  EXPECT_EQ(LoadLe32(sent[0].data() + 1), uint32_t(NpcId(6, kPlainKind)));
  EXPECT_EQ(uint8_t(sent[0][5]), npc.MaskedCellY) << "the masked cell is reported";
  EXPECT_EQ(uint8_t(sent[0][6]), npc.MaskedCellX);

  // The search runs over the whole field: a camp's only start cell may be its first row's last.
  StartCell(0, fight->LastCell(), 3);
  HandleBattleMessage(233, Arrival(NpcId(8, kPlainKind), 3, 0, 0));
  EXPECT_EQ(fight->Npcs[8].CellY, 0);
  EXPECT_EQ(fight->Npcs[8].CellX, fight->LastCell());
  EXPECT_EQ(SentCodes(), std::vector<int>{227});

  // Camp 1 has no start cell the kind allows here: the cell stays, nothing is reported.
  fight->BattleKind = 5;
  HandleBattleMessage(233, Arrival(NpcId(7, kPlainKind), 1, 0, 0));
  EXPECT_EQ(fight->Npcs[7].CellX, 0);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(NpcArrivalsTest, AMountFacingTwoFiftyFiveFacesLikeTheOwnFighter) {
  // The arrival below names no owner, so the facing 6 is taken from the own fighter and not from
  // an owner in the message.
  fight->Players[0].Direction = 6;
  HandleBattleMessage(233, Arrival(NpcId(2, kMountKind), 1, 4, 4, 255));
  EXPECT_EQ(fight->Npcs[2].Direction, 6);
  EXPECT_EQ(fight->Npcs[2].DirectionFromOwner, 1);
  HandleBattleMessage(233, Arrival(NpcId(3, kPlainKind), 1, 4, 4, 255));
  EXPECT_EQ(fight->Npcs[3].Direction, 255) << "other kinds keep the byte";
}

// Mounts and riding beasts take the life the message carries and, while their owner rides, his
// horse's name; other kinds keep the table's life whatever the message carries.
TEST_F(NpcArrivalsTest, AMountTakesTheCarriedLifeAndTheRiddenHorsesName) {
  Twb_Man* ownMan = ManManager->GetManById(kOwnId);
  // Gives the man a horse without riding it yet; the horse has to exist before it can be named.
  // The first case depends on this state, in which the table's Steed is still expected.
  ownMan->MountHorse(0);
  ownMan->horse->SetName("Blaze");
  const auto arrive = [&](int32_t kind, int32_t owner) -> const Human& {
    Bytes message = Bytes().I32(NpcId(6, kind)).U8(1).U8(4).U8(4).U8(0);
    HandleBattleMessage(233, message.U8(40).U8(3).I32(owner).I32(777));
    return fight->Npcs[6];
  };
  struct Case {
    int32_t kind, owner;
    bool riding;
    const char* name;
    int32_t life;
  };
  // Riding is never stopped again, so the case that needs a man on foot must come first. The third
  // row shows that the name needs the right owner, the last that a plain kind keeps its table life
  // of 300 although the message says 777.
  const Case cases[] = {{kMountKind, kOwnId, false, "Steed", 777},
                        {kMountKind, kOwnId, true, "Blaze", 777},
                        {kMountKind, 20002, true, "Steed", 777},
                        {kPlainKind, kOwnId, true, "Wolf", 300}};
  for (const Case& c : cases) {
    if (c.riding) ownMan->StartRiding();
    const Human& npc = arrive(c.kind, c.owner);
    EXPECT_EQ(npc.Name, c.name) << c.kind << " owned by " << c.owner << " riding " << c.riding;
    EXPECT_EQ(npc.Life, c.life) << c.kind;
  }
}

TEST_F(NpcArrivalsTest, SiegeNpcsOfKindThirteenHaveFixedStrength) {
  fight->BattleKind = 13;
  struct Case {
    int32_t kind, life;
    uint8_t moveRange, reach;
  };
  // The message carries life 0 and move range 3, and the table has no row for these kinds, so the
  // expected numbers can only come from the rule for battle kind 13.
  const Case cases[] = {{58088, 15000, 5, 5}, {58097, 15000, 5, 5}, {58130, 70000, 6, 7},
                        {58128, 90000, 6, 7}, {58129, 90000, 6, 7}, {58135, 50000, 6, 7}};
  for (const Case& c : cases) {
    HandleBattleMessage(233, Arrival(NpcId(9, c.kind), 2, 4, 4));
    const Human& npc = fight->Npcs[9];
    EXPECT_EQ(npc.Life, c.life) << c.kind;
    EXPECT_EQ(npc.MaxLife, c.life) << c.kind;
    EXPECT_EQ(npc.MoveRange, c.moveRange) << c.kind;
    EXPECT_EQ(npc.Reach, c.reach) << c.kind;
  }
}

// Rules some battle kinds hold for some NPC kinds; the same kinds elsewhere keep the message's.
TEST_F(NpcArrivalsTest, KindRulesOfArrivingNpcs) {
  struct Case {
    uint8_t battleKind;
    int32_t map, kind;
    int32_t gaugeStep;
    uint8_t direction;
    int16_t status8;
  };
  // The messages carry gauge step 40 and facing 1, so any other value comes from a rule: 60718
  // gets step 1 in kind 14 but keeps 40 in kind 24. The last row reuses the slot in which the row
  // before set status 8, so it also shows that an arrival clears the old statuses.
  const Case cases[] = {
      {14, 0, 60718, 1, 1, 0},        {14, 0, 60723, 1, 1, 0},
      {24, 0, 60681, 1, 1, 0},        {24, 0, 60718, 40, 1, 0},
      {1, 0, 60718, 40, 1, 0},        {7, 0, 22074, 40, 3, 0},
      {7, 0, 22108, 40, 3, 0},        {1, 0, 22074, 40, 1, 0},
      {14, 1736808, 19076, 40, 1, 1}, {14, 1736808, 19077, 40, 1, 1},
      {14, 1736809, 19076, 40, 1, 0},
  };
  for (const Case& c : cases) {
    fight->BattleKind = c.battleKind;
    fight->MapId = c.map;
    HandleBattleMessage(233, Arrival(NpcId(9, c.kind), 2, 4, 4, 1));
    const Human& npc = fight->Npcs[9];
    EXPECT_EQ(npc.GaugeStepMs, c.gaugeStep) << c.kind << " in kind " << int(c.battleKind);
    EXPECT_EQ(npc.Direction, c.direction) << c.kind << " in kind " << int(c.battleKind);
    EXPECT_EQ(npc.Statuses[8], c.status8) << c.kind << " on map " << c.map;
  }
}

TEST_F(NpcArrivalsTest, TheOwnMercenaryArrivingIsCentredInTheView) {
  const auto arrive = [&](size_t slot, int32_t kind, int32_t owner) {
    Bytes message = Bytes().I32(NpcId(slot, kind)).U8(1).U8(9).U8(12).U8(0);
    HandleBattleMessage(233, message.U8(40).U8(3).I32(owner).I32(0));
  };
  // Each of the first two arrivals meets only one of the two conditions, an own NPC that is no
  // mercenary and a mercenary of somebody else, so neither may move the view.
  arrive(2, kPlainKind, kOwnId);
  arrive(4, Human::kMercenaryKind, 20002);
  EXPECT_EQ(fight->CentreDX, 0) << "another's mercenary, or the own NPC of another kind";
  // The mercenary takes its master's cell: one far from the view's centre.
  fight->Players[0].CellY = 25;
  fight->Players[0].CellX = 3;
  arrive(3, Human::kMercenaryKind, kOwnId);
  EXPECT_EQ(fight->Npcs[3].LinkIndex, 0) << "its master is the own fighter";
  EXPECT_NE(fight->CentreDX, 0) << "the view is asked to centre it";
}

TEST_F(NpcArrivalsTest, AGuardianTakesItsOwnersMaximumLife) {
  Player(1, 20002).MaxLife = 900;
  // This arrival names owner 0. A guardian needs its owner for its life, so the slot stays free.
  HandleBattleMessage(233, Arrival(NpcId(5, kGuardianKind), 1, 4, 4));
  EXPECT_EQ(fight->Npcs[5].InUse, 0) << "no owner given: the arrival is refused whole";
  HandleBattleMessage(
      233,
      Bytes().I32(NpcId(5, kGuardianKind)).U8(1).U8(4).U8(4).U8(0).U8(1).U8(1).I32(20002).I32(0));
  EXPECT_EQ(fight->Npcs[5].LinkIndex, 1);
  // 900 comes from the owner; the table's row for the guardian says 10 and 20.
  EXPECT_EQ(fight->Npcs[5].Life, 900);
  EXPECT_EQ(fight->Npcs[5].MaxLife, 900);
  // The own fighter's guardian: its owner is player slot 0.
  fight->Players[0].MaxLife = 650;
  HandleBattleMessage(
      233,
      Bytes().I32(NpcId(6, kGuardianKind)).U8(1).U8(4).U8(4).U8(0).U8(1).U8(1).I32(kOwnId).I32(0));
  EXPECT_EQ(fight->Npcs[6].LinkIndex, 0);
  EXPECT_EQ(fight->Npcs[6].Life, 650);
  EXPECT_EQ(fight->Npcs[6].MaxLife, 650);
}

TEST_F(NpcArrivalsTest, ASlotPastTheNpcsWritesNothing) {
  const std::string before = DescribeBattleState(*fight);
  // The slot is (125000000 - 100000000) / 100000 = 250, the first one past the battle's 250 slots,
  // which run from 0 to 249.
  HandleBattleMessage(233, Arrival(125000000 + kPlainKind, 1, 4, 4));
  HandleBattleMessage(234, Bytes().I32(125000000 + kCarriageKind).U8(1));
  HandleBattleMessage(233, Arrival(kOwnId, 1, 4, 4));  // a player id
  // Takes this flag out of the comparison, so that only a change to the rest of the battle makes
  // the descriptions differ.
  fight->ListStale = 0;
  EXPECT_EQ(DescribeBattleState(*fight), before);
}

// An arrival cut short or refused part-way leaves its slot as it was: free, or the NPC that held
// it untouched.
TEST_F(NpcArrivalsTest, AnArrivalFailingPartWayLeavesItsSlotAsItWas) {
  // The first seven bytes hold the id, camp, row and column, so the cut falls just before the
  // facing.
  const std::string cut = Arrival(NpcId(2, kPlainKind), 2, 6, 9).str();
  const struct {
    int code;
    std::string body;
  } cases[] = {
      {233, cut.substr(0, 7)},                                          // no facing
      {233, Arrival(NpcId(2, kPlainKind), 2, 251, 9).str()},            // a row past the grid
      {233, Arrival(NpcId(2, kGuardianKind), 1, 4, 4).str()},           // a guardian, no owner
      // ... and refused before its start cell is taken and reported, or its camp counted
      {233, Arrival(NpcId(2, kGuardianKind), 9, 0, 0).str()},
      {234, Bytes().I32(NpcId(2, kCarriageKind)).U8(30).U8(2).str()},  // cut before its owner
  };
  StartCell(5, 6, 9);
  for (const auto& c : cases) {
    // Each failure is tried on a free slot and on one held by an NPC, since clearing the slot
    // would pass the first and fail the second.
    for (const bool held : {false, true}) {
      Human& npc = fight->Npcs[2];
      npc = {};
      if (held) {
        npc.InUse = 1;
        npc.ManId = NpcId(2, kPlainKind);
        npc.NpcKind = kPlainKind;
        npc.Life = 77;
        npc.CellY = npc.CellX = 3;
      }
      const std::string before = DescribeBattleState(*fight);
      const uint8_t highestCamp = fight->HighestCamp;
      HandleBattleMessage(uint8_t(c.code), c.body);
      fight->ListStale = 0;
      EXPECT_EQ(DescribeBattleState(*fight), before) << c.code << " of " << c.body.size();
      EXPECT_EQ(npc.InUse, held ? 1 : 0);
      EXPECT_TRUE(Sent().empty()) << c.code << " of " << c.body.size();
      EXPECT_EQ(fight->HighestCamp, highestCamp) << c.code << " of " << c.body.size();
    }
  }
}

// Builds the message of an entering carriage: the id, two single bytes, the owner, the level in 16
// bits, the life 123 and the behaviour 4. It carries neither camp nor cell; both come from the
// owner.
Bytes Carriage(int32_t id, int32_t owner, uint16_t level) {
  return Bytes().I32(id).U8(30).U8(2).I32(owner).U16(level).I32(123).U8(4);
}

TEST_F(NpcArrivalsTest, TheOwnCarriageIsLinkedPlacedInItsZoneAndReported) {
  Twb_Man* ownMan = ManManager->GetManById(kOwnId);
  // Gives the own man a named carriage, so that its name can be told apart from the table's Cart.
  ownMan->AttachCarriage(Twb_Man::kNamedCarriage, 1, "Red Cart");
  Human& own = fight->Players[0];
  own.Camp = 4;  // searches the zone of camp 2
  own.CellY = 3;
  own.CellX = 3;
  own.Direction = 5;
  // A decoy in the owner's own camp 4. It comes first in the row order, so a search that did not
  // switch to camp 2 would end here.
  StartCell(1, 1, 4);
  StartCell(2, 2, 2);
  HandleBattleMessage(234, Carriage(NpcId(8, kCarriageKind), kOwnId, 10));
  const Human& cart = fight->Npcs[8];
  EXPECT_EQ(own.LinkedNpc2, 8);
  EXPECT_EQ(cart.Camp, 4);
  EXPECT_EQ(cart.CellY, 2);
  EXPECT_EQ(cart.CellX, 2);
  EXPECT_EQ(cart.Name, "Red Cart");
  EXPECT_EQ(cart.Level, 10);
  // The table's maximum of 60 times level 10. The current life is not scaled; it is the 123 of the
  // message.
  EXPECT_EQ(cart.MaxLife, 600);
  EXPECT_EQ(cart.Life, 123);
  EXPECT_EQ(cart.AiBehaviour, 4);
  EXPECT_EQ(cart.Direction, 0) << "faces as its owner turned toward it (its cell is above his)";
  EXPECT_EQ(SentCodes(), std::vector<int>{227});
  EXPECT_EQ(profiles->slots, std::vector<int32_t>{8});
}

TEST_F(NpcArrivalsTest, AnothersCarriageIsPlacedWithoutAReport) {
  Human& owner = Player(1, 20002);
  owner.Camp = 1;
  owner.CellY = owner.CellX = 4;
  owner.Direction = 6;
  // The only start cell is the one the owner stands on, so there is no direction to turn to and
  // his facing 6 is taken over.
  StartCell(4, 4, 1);
  HandleBattleMessage(234, Carriage(NpcId(8, kCarriageKind), 20002, 1));
  const Human& cart = fight->Npcs[8];
  EXPECT_EQ(cart.Name, "Cart") << "the owner's man is not here: the table's name";
  EXPECT_EQ(cart.CellY, 4);
  EXPECT_EQ(cart.Direction, 6) << "on its owner's own cell it keeps his facing";
  // The carriage is linked only from its own owner; the own fighter's link stays at -1.
  EXPECT_EQ(fight->Players[0].LinkedNpc2, -1);
  EXPECT_TRUE(SentCodes().empty());
}

TEST_F(NpcArrivalsTest, ACarriageWithoutItsOwnerKeepsItsOldCampAndCell) {
  Human& cart = fight->Npcs[8];
  cart.Camp = 2;
  cart.CellY = 9;
  // No player has id 77777. The slot is still taken, but with no owner to follow, the carriage is
  // not placed and its profile is not rebuilt.
  HandleBattleMessage(234, Carriage(NpcId(8, kCarriageKind), 77777, 1));
  EXPECT_EQ(cart.InUse, 1);
  EXPECT_EQ(cart.Camp, 2);
  EXPECT_EQ(cart.CellY, 9);
  EXPECT_TRUE(profiles->slots.empty());
}

TEST_F(NpcArrivalsTest, BehavioursAndLevels) {
  Human& cart = Npc(2, kCarriageKind);
  cart.LinkId = 88888;  // an owner the character manager does not hold
  HandleBattleMessage(247, Bytes().I32(NpcId(2, kCarriageKind)).U8(3));
  EXPECT_EQ(cart.AiBehaviour, 3);
  // Slot 4 is free, so no behaviour can be set, yet its profile is rebuilt all the same.
  HandleBattleMessage(247, Bytes().I32(NpcId(4, kCarriageKind)).U8(3));
  EXPECT_EQ(profiles->slots, (std::vector<int32_t>{2, 4})) << "rebuilt, matched or not";

  profiles->slots.clear();
  // Three records of id, level and behaviour: a carriage in use, the free slot 4, and slot 250
  // past the table. Only the first changes anything, and unlike message 247 this one rebuilds no
  // profile for the free slot.
  HandleBattleMessage(248, Bytes()
                               .I32(NpcId(2, kCarriageKind))
                               .U16(10)
                               .U8(1)
                               .I32(NpcId(4, kCarriageKind))
                               .U16(20)
                               .U8(1)
                               .I32(125000000)
                               .U16(30)
                               .U8(1));
  EXPECT_EQ(cart.Level, 10);
  // Level 10 times the table's 60, the same rule as for a carriage entering the battle.
  EXPECT_EQ(cart.MaxLife, 600);
  EXPECT_EQ(cart.AiBehaviour, 1);
  EXPECT_EQ(cart.Name, "Cart");
  EXPECT_EQ(profiles->slots, std::vector<int32_t>{2}) << "the free slot is skipped";
}

}  // namespace npc_arrivals_test
