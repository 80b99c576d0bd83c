// Message 220 places the own fighter, other players and NPCs on the field; message 219 lists
// players off the field.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/protocol/fighter_lookups.h"
#include "battle/protocol/tests/roster_fixture.h"
#include "net/commute.h"

namespace placed_fighters_test {

using namespace roster_fixture;

// A record of message 220 in its long form (26 bytes) or short form (20 bytes).
struct Placed {
  // A test names only the fields it cares about, so these defaults reach into expectations that
  // don't mention them: the wolf given only a row 12 stands in column 6, and a record with no life
  // given brings 100. Changing a default shifts such checks.
  int32_t id = 0;
  uint8_t camp = 1, cellY = 5, cellX = 6, facing = 2;
  int32_t life = 100;
  uint16_t object = 0;
  uint16_t status = 0;
  uint8_t hidden = 0;
  int32_t owner = 0;
  uint8_t maxLifeFlag = 0;
  int32_t maxLife = 0;
};

// Writes a 16-bit record count, then the records back to back. A long record is 14 bytes up to the
// object, 2 of status, 1 hidden, 4 owner, 1 flag and 4 maximum life, 26 in all; the short one has
// a single status byte and stops after the owner, 20 in all. No field says which form was used.
std::string Placement(const std::vector<Placed>& records, bool shortForm = false) {
  Bytes b;
  b.U16(uint16_t(records.size()));
  for (const Placed& r : records) {
    b.I32(r.id).U8(r.camp).U8(r.cellY).U8(r.cellX).U8(r.facing).I32(r.life).U16(r.object);
    if (shortForm) {
      // The cast drops the high byte: 0x0410 goes out as 0x10.
      b.U8(uint8_t(r.status));
    } else {
      b.U16(r.status);
    }
    b.U8(r.hidden).I32(r.owner);
    if (!shortForm) b.U8(r.maxLifeFlag).I32(r.maxLife);
  }
  return b.str();
}

// Adds nothing to the roster setup but a suite name of its own. The tests reach the battle through
// fight, which must be fetched again whenever a test adopts a new field.
class PlacedFightersTest : public RosterTest {};

// The own record is listed second of three, so slot 0 can't come from its place in the list. The
// other player takes the first free slot after it, while the NPC goes to the slot its id names.
TEST_F(PlacedFightersTest, TheOwnFighterTakesSlotZeroWhereverItIsListed) {
  // Records carry no name, look or role. Those come from the man registered here, so this has to
  // come before the message.
  Man(20002, "Li", 5, 6);
  HandleBattleMessage(220, Placement({{.id = 20002, .camp = 2, .cellY = 9, .cellX = 3},
                                      {.id = kOwnId, .cellY = 4, .cellX = 8, .life = 300},
                                      {.id = NpcId(4, kWolf), .camp = 2, .cellY = 12}}));
  const Human& own = fight->Players[0];
  EXPECT_EQ(own.ManId, kOwnId);
  EXPECT_EQ(own.Name, "Own");
  EXPECT_EQ(own.Life, 300);
  EXPECT_EQ(own.MaxLife, 777) << "the own maximum is not the message's";
  EXPECT_EQ(std::make_pair(own.CellY, own.CellX), std::make_pair(uint8_t(4), uint8_t(8)));
  // The pixel helpers take the column first, (8, 4), while CellRecordAt takes the row first, (4,
  // 8); both mean the same cell.
  EXPECT_EQ(own.PosX, CellPixelX(*fight, 8, 4));
  EXPECT_EQ(own.DestY, CellPixelY(*fight, 8, 4));
  EXPECT_EQ(fight->CellRecordAt(4, 8).CampOccupancy[1], 0) << "the own cell is not occupied here";
  const Human& li = fight->Players[1];
  EXPECT_EQ(li.ManId, 20002);
  EXPECT_EQ(li.StartDraw, 0) << "its place in the message";
  EXPECT_EQ(li.Name, "Li");
  EXPECT_EQ(std::make_pair(li.Look, li.RoleKind), std::make_pair(uint16_t(5), uint16_t(6)));
  EXPECT_EQ(li.Camp, 2);
  EXPECT_EQ(fight->CellRecordAt(9, 3).CampOccupancy[2], 99);
  EXPECT_EQ(fight->CellRecordAt(12, 6).CampOccupancy[2], 99) << "the wolf's";
  const Human& wolf = fight->Npcs[4];
  EXPECT_EQ(wolf.NpcKind, kWolf);
  EXPECT_EQ(wolf.Name, "Wolf");
  EXPECT_EQ(wolf.MaxLife, kWolfMaxLife);
  EXPECT_EQ(std::make_pair(wolf.Look, wolf.RoleKind), std::make_pair(uint16_t(7), uint16_t(8)));
  // The last two expected values are the decimal digits of the first: 34 gives 3 and 4.
  EXPECT_EQ(std::make_tuple(wolf.SizeA, wolf.SizeKind, wolf.SizeB),
            std::make_tuple(uint8_t(34), uint8_t(3), uint8_t(4)));
  EXPECT_EQ(BattleScreen->FieldDataArrived, 1);
  // NpcCount is one past the highest slot used, not the number of NPCs: the lone wolf in slot 4
  // makes it 5.
  EXPECT_EQ(std::make_pair(fight->PlayerCount, fight->NpcCount),
            std::make_pair(uint8_t(2), uint8_t(5)));
  // The sum reaches 3 when each of the three fields is 1; a failure doesn't tell which one
  // differs.
  EXPECT_EQ(fight->PlayersMoved + fight->ResultCheckRequest + fight->RosterChanged, 3);
}

// Each status kind owns a bit of the status word; a 20-byte record carries only its low byte.
TEST_F(PlacedFightersTest, TheStatusWordSetsStatusesOneToTwentySeven) {
  struct Case {
    bool shortForm;
    uint16_t word;
    std::vector<int> set;
  };
  // Kinds may share a bit, so a word can set more kinds than it has bits: in the short case only
  // 0x10 is left of 0x0410, and it sets both 1 and 25. Its lost 0x0400 is the bit that sets kind
  // 10 in the first case.
  const Case cases[] = {{false, 0x0400, {10}},
                        {false, 0x0011, {1, 5, 21, 25}},
                        {false, 0x8040, {14, 27}},
                        {true, 0x0410, {1, 25}},
                        {false, 0, {}}};
  for (const Case& c : cases) {
    Human& own = fight->Players[0];
    // With 9 in every entry beforehand, the checks show that cleared kinds are really written as 0
    // and not just left alone.
    own.Statuses.fill(9);
    HandleBattleMessage(220, Placement({{.id = kOwnId, .status = c.word}}, c.shortForm));
    EXPECT_EQ(own.Statuses[0], 9) << "entry 0 is not a status kind";
    for (int k = 1; k <= 27; ++k) {
      const bool set = std::find(c.set.begin(), c.set.end(), k) != c.set.end();
      EXPECT_EQ(own.Statuses[size_t(k)], set ? 1 : 0) << c.word << " kind " << k;
    }
  }
}

// Battle kind 11 gives a runner the life of his team, kind 13 a hero the maximum life of his.
TEST_F(PlacedFightersTest, TheTeamRostersGiveLifeByTeam) {
  struct Case {
    uint8_t kind;
    int32_t team;
    int32_t life, maxLife, innerPower;
    uint8_t classId;
  };
  // Teams 28 and 34 replace both the life and its maximum; teams 0 and 40 have no life of their
  // own, so the record's 900 stays, yet the inner power is still 1000. Kind 13 raises only the
  // maximum: team 22 keeps life 900 under 90000.
  const Case cases[] = {{11, 28, 12000, 12000, 1000, 28}, {11, 0, 900, 900, 1000, 0},
                        {11, 34, 50000, 50000, 1000, 34}, {11, 40, 900, 900, 1000, 40},
                        {13, 22, 900, 90000, 0, 22},       {13, 10, 900, 15000, 0, 10}};
  for (const Case& c : cases) {
    // Each case needs an empty slot 1, since a repeated player would take the next slot. Adopting
    // replaces the battle, so fight must be read again before it is used.
    BattleState.Adopt(MakeOpenField());
    fight = BattleState.get();
    fight->BattleKind = c.kind;
    Man(20002, "Li");
    // Both rosters name the man in every case, so the battle kind alone decides which one counts.
    // The entries sit at 3 and 70 to show that he is found by id, not by position.
    SceneCtrl->kind11Teams[3] = {20002, c.team, 0};
    SceneCtrl->kind13Teams[70] = {20002, c.team, 6};
    HandleBattleMessage(220, Placement({{.id = 20002, .life = 900}}));
    const Human& li = fight->Players[1];
    EXPECT_EQ(li.Life, c.life) << int(c.kind) << " team " << c.team;
    EXPECT_EQ(li.MaxLife, c.maxLife) << int(c.kind) << " team " << c.team;
    EXPECT_EQ(li.InnerPower, c.innerPower) << int(c.kind) << " team " << c.team;
    EXPECT_EQ(li.ClassId, c.classId) << int(c.kind) << " team " << c.team;
    if (c.kind == 13) {
      EXPECT_EQ(li.TeamByte, 6);
    }
  }
}

// Team 24 has no maximum life for kind 13. The record that meets it stops the whole message with
// one logged line, and what was placed before it is not undone.
TEST_F(PlacedFightersTest, AHeroTeamOffTheTableEndsTheMessage) {
  fight->BattleKind = 13;
  Man(20002, "Li");
  Man(20003, "Wu");
  SceneCtrl->kind13Teams[0] = {20003, 24, 0};
  const std::string log = ErrorLogOf([&] {
    HandleBattleMessage(220, Placement({{.id = 20002}, {.id = 20003}, {.id = kOwnId}}));
  });
  EXPECT_EQ(fight->Players[1].ManId, 20002) << "the record before stays";
  // The own record carries the default life of 100, so reading it would have left 100 here.
  EXPECT_EQ(fight->Players[0].Life, 0) << "the records after are not read";
  EXPECT_EQ(Lines(log), 1u) << log;
  // With every player slot taken the hero's record is skipped unread; the own record still lands.
  for (size_t i = 1; i < fight->Players.size(); ++i) fight->Players[i].InUse = 1;
  // The empty log shows that team 24 was not looked up this time, because the search for a slot
  // comes first.
  EXPECT_EQ(ErrorLogOf([&] {
              HandleBattleMessage(220, Placement({{.id = 20003}, {.id = kOwnId, .life = 70}}));
            }),
            "");
  EXPECT_EQ(fight->Players[0].Life, 70);
}

// While a mercenary fights for the own player, the own fighter stands aside; another player
// stays beside his.
TEST_F(PlacedFightersTest, MercenariesStandForTheirMasters) {
  // Records are handled in order and the hidden byte is not final: the own mercenary is sent as
  // hidden and stands, the other player's is sent as visible and is hidden. An owner is linked
  // only if he already has a slot when his mercenary's record is read.
  Man(20002, "Li");
  Human& ownMercenary = fight->Npcs[7];
  ownMercenary.NpcKind = kMercenaryKind;
  fight->Players[0].LinkedNpc = 7;
  HandleBattleMessage(220, Placement({{.id = kOwnId},
                                      {.id = NpcId(8, kMercenaryKind), .hidden = 1,
                                       .owner = kOwnId},
                                      {.id = NpcId(9, kMercenaryKind), .owner = 20002},
                                      {.id = 20002, .cellY = 7, .hidden = 1}}));
  EXPECT_EQ(fight->Players[0].Hidden, 1);
  EXPECT_EQ(fight->Npcs[8].Hidden, 0) << "the own mercenary stands";
  EXPECT_EQ(fight->Npcs[9].Hidden, 1) << "another's mercenary does not";
  EXPECT_EQ(fight->Npcs[9].LinkIndex, -1) << "its master came later";
  const Human& li = fight->Players[1];
  EXPECT_EQ(li.Hidden, 1) << "without a mercenary of his own";
  EXPECT_EQ(li.CellY, 0) << "an absent fighter stands on (0, 0)";
  // Freeing the slot lets the next message place the man in slot 1 again, so li still refers to
  // him. The link to NPC 9, a mercenary since the first message, is what now overrides his hidden
  // byte.
  fight->Players[1].InUse = 0;
  fight->Players[1].LinkedNpc = 9;
  HandleBattleMessage(220, Placement({{.id = 20002, .hidden = 1}}));
  EXPECT_EQ(li.Hidden, 0) << "a player stays beside his mercenary";
  EXPECT_EQ(fight->Npcs[8].LinkIndex, 0) << "the own player's slot";
}

// An NPC can only go to the slot its id names, so a used slot drops its record. A player takes any
// free slot and is not checked against those already placed.
TEST_F(PlacedFightersTest, UsedSlotsAndRepeatedPlayers) {
  Man(20002, "Li");
  fight->Npcs[4].InUse = 1;
  fight->Npcs[4].ManId = NpcId(4, kWolf);
  fight->Npcs[4].Life = 55;
  // Skipped unread: an event object past the map's or a guard without its owner ends nothing.
  HandleBattleMessage(220, Placement({{.id = NpcId(4, kWolf), .life = 900, .object = 4000},
                                      {.id = NpcId(4, kGuard), .owner = 777},
                                      {.id = 20002},
                                      {.id = 20002, .cellY = 8}}));
  EXPECT_EQ(fight->Npcs[4].Life, 55) << "an NPC on a used slot is ignored, even the same NPC";
  EXPECT_EQ(fight->Npcs[4].ManId, NpcId(4, kWolf));
  EXPECT_EQ(fight->Players[1].ManId, 20002);
  EXPECT_EQ(fight->Players[2].ManId, 20002) << "a second record takes a second slot";
  // Skipped records still count: the second record of 20002 has index 3 in the message, although
  // it is only the second to be placed.
  EXPECT_EQ(fight->Players[2].StartDraw, 3);
}

// The maximum life a record carries counts only in a long record with its flag set; a missing
// man's life is 0 outside battle kind 12.
TEST_F(PlacedFightersTest, MaximumLifeAndMissingPlayers) {
  struct Case {
    int32_t id;
    uint8_t kind;
    bool shortForm;
    uint8_t flag;
    int32_t life, maxLife;
  };
  Man(20002, "Li");
  // Each record carries life 400 and maximum 9000. Only flag 1 lets the 9000 through; flag 2 acts
  // like 0, and the short form has neither field. Without it a player's maximum is his life, 400,
  // but an NPC's comes from the NPC table.
  const Case cases[] = {{20002, 3, false, 1, 400, 9000}, {20002, 3, false, 0, 400, 400},
                        {20002, 3, false, 2, 400, 400},  {20002, 3, true, 1, 400, 400},
                        {30003, 3, false, 0, 0, 0},      {30003, 12, false, 0, 400, 400},
                        {NpcId(2, kBoar), 3, false, 1, 400, 9000},
                        {NpcId(2, kBoar), 3, false, 0, 400, kBoarMaxLife}};
  for (const Case& c : cases) {
    BattleState.Adopt(MakeOpenField());
    fight = BattleState.get();
    fight->BattleKind = c.kind;
    HandleBattleMessage(220, Placement({{.id = c.id, .life = 400, .maxLifeFlag = c.flag,
                                         .maxLife = 9000}},
                                       c.shortForm));
    // The NPC's slot 2 is part of its id; a lone player on a fresh field takes slot 1.
    const Human& h = IsNpcFighterId(c.id) ? fight->Npcs[2] : fight->Players[1];
    EXPECT_EQ(h.Life, c.life) << c.id << " flag " << int(c.flag);
    EXPECT_EQ(h.MaxLife, c.maxLife) << c.id << " flag " << int(c.flag);
  }
}

// The own fighter is not in this message, so his direction 5 stays for the mount to copy. Player
// 20002 is listed before the boar he owns, which is why the boar's link finds slot 1.
TEST_F(PlacedFightersTest, NpcNamesFacingsAndOwners) {
  Man(20002, "Li");
  fight->Players[0].Direction = 5;
  fight->Roster[6].Name = "Named";
  // A stale value: if the copy were taken before the rebuild, it would hold 33 instead of 20.
  fight->AiProfiles[2][0] = 33;
  fight->BattleKind = 7;
  HandleBattleMessage(220, Placement({{.id = 20002, .object = 7},
                                      {.id = NpcId(2, kBoar), .owner = 20002},
                                      {.id = NpcId(3, 60236), .facing = 255},
                                      {.id = NpcId(5, 22080), .facing = 0},
                                      {.id = NpcId(6, kBoar), .status = 0x0400},
                                      {.id = NpcId(7, 60236), .facing = 4},
                                      {.id = NpcId(8, kBoar), .facing = 255}}));
  EXPECT_EQ(fight->Players[1].MapObjectIndex, 7);
  EXPECT_EQ(fight->Npcs[2].Name, "Boar");
  EXPECT_EQ(fight->Npcs[2].LinkIndex, 1) << "the owner's player slot";
  EXPECT_EQ(fight->Npcs[2].AiProfileCopy[0], 20) << "the profile is rebuilt, then copied";
  EXPECT_EQ(fight->Npcs[2].AiProfileCopy, fight->AiProfiles[2]);
  EXPECT_EQ(fight->Npcs[3].Direction, 5) << "a mount faces as the own fighter";
  EXPECT_EQ(fight->Npcs[3].DirectionFromOwner, 1);
  // For this kind a facing of 0 comes out as 3.
  EXPECT_EQ(fight->Npcs[5].Direction, 3);
  EXPECT_EQ(fight->Npcs[7].Direction, 4) << "a mount given a facing keeps it";
  EXPECT_EQ(fight->Npcs[7].DirectionFromOwner, 0);
  EXPECT_EQ(fight->Npcs[8].Direction, 255) << "only mounts face as the own fighter";
  EXPECT_EQ(fight->Npcs[6].Name, "Named") << "the roster's name wins";
  EXPECT_EQ(fight->Npcs[6].Statuses[10], 1) << "an NPC takes its status word too";
  EXPECT_EQ(fight->Npcs[2].Statuses[10], 0);
}

// On a cross-server connection a player's name carries his home server's (cut) in front, the
// whole cut to 20 bytes without splitting a double-byte character.
TEST_F(PlacedFightersTest, CrossServerNamesCarryTheHomeServer) {
  struct Case {
    const char* name;
    bool crossServer;
    const char* shown;
  };
  // The prefix is 5 bytes of the server name and a space, leaving 14 for the name: 16 letters are
  // cut to 14. In the last case 13 letters and a two-byte character need 21 bytes; a cut at 20
  // would split the character, so it goes entirely and 19 remain.
  const Case cases[] = {{"Li", false, "Li"},
                        {"Li", true, "Eastw Li"},
                        {"ABCDEFGHIJKLMNOP", true, "Eastw ABCDEFGHIJKLMN"},
                        {"ABCDEFGHIJKLM\xB0\xA1", true, "Eastw ABCDEFGHIJKLM"}};
  Commute.Create();
  for (const Case& c : cases) {
    Twb_Man& li = Man(20002, c.name);
    // Set even when the names are not to be shown, so the first case proves that the connection's
    // flag decides, not the presence of a server name.
    li.serverName = "Eastwind";
    Commute->showServerNames = c.crossServer;
    // Without this the next record would go to slot 2 and the check would read the previous case's
    // name.
    fight->Players[1].InUse = 0;
    HandleBattleMessage(220, Placement({{.id = 20002}}));
    EXPECT_EQ(fight->Players[1].Name, c.shown) << c.name;
  }
}

// ---- Message 219 ----

std::string Listing(uint8_t size, const std::vector<std::pair<int32_t, uint16_t>>& records) {
  // The leading byte is the size of one record, and no count follows. Id, camp, life and object
  // take 11 bytes; size 12 adds a one-byte mask, larger sizes a two-byte mask and zero padding, so
  // 14 ends in one zero. Sizes below 12 don't fit this layout.
  Bytes b;
  b.U8(size);
  for (const auto& [id, status] : records) {
    b.I32(id).U8(2).I32(600).U16(9);
    if (size == 12) {
      b.U8(uint8_t(status));
    } else {
      b.U16(status).Zeros(size - 13);
    }
  }
  return b.str();
}

TEST_F(PlacedFightersTest, ListedPlayersStandOffTheField) {
  Twb_Man& li = Man(20002, "Li");
  li.player->orgId = 321;
  // With slot 1 taken, the listed player must go to slot 2 and the unknown one to slot 3.
  fight->Players[1].InUse = 1;
  HandleBattleMessage(219, Listing(14, {{NpcId(1, kWolf), 0}, {20002, 0x0400}, {30003, 0}}));
  const Human& h = fight->Players[2];
  EXPECT_EQ(h.ManId, 20002);
  // The skipped NPC record holds index 0, so this player's is 1.
  EXPECT_EQ(h.StartDraw, 1);
  EXPECT_EQ(h.Hidden, 2);
  EXPECT_EQ(std::make_tuple(h.CellY, h.CellX, h.PosX, h.DestY),
            std::make_tuple(uint8_t(0), uint8_t(0), 0, 0));
  EXPECT_EQ(h.Life, 600);
  EXPECT_EQ(h.MaxLife, 600);
  EXPECT_EQ(h.MapObjectIndex, 9);
  // The message has no such field; the value is the orgId set on the man above.
  EXPECT_EQ(h.PlayerWord, 321);
  EXPECT_EQ(h.Statuses[10], 1) << "a two-byte mask";
  EXPECT_EQ(fight->CellRecordAt(0, 0).CampOccupancy[2], 0) << "no occupancy";
  EXPECT_EQ(fight->Players[3].Life, 0) << "a missing man's life";
  EXPECT_FALSE(fight->Npcs[1].InUse) << "NPC ids are skipped";
  // Slots 0 to 3 are counted, including the missing man's.
  EXPECT_EQ(fight->PlayerCount, 4);
  // The same player listed again gets a new slot, 4. Only 0x10 of his mask is sent, so kind 1 is
  // set and kind 10 is not.
  HandleBattleMessage(219, Listing(12, {{20002, 0x0410}}));
  EXPECT_EQ(fight->Players[4].Statuses[1], 1) << "a one-byte mask";
  EXPECT_EQ(fight->Players[4].Statuses[10], 0);
}

}  // namespace placed_fighters_test
