// Message 252's fighters joining and leaving: a fighter leaving (30), an NPC joining (35), heroes
// entering with and without the hero panel (36, 37), the own hero re-entering at a cell (42).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "base/errors.h"
#include "battle/engine/tests/npc_table_file.h"
#include "battle/protocol/tests/message_fixture.h"
#include "battle/stage/battle_screen.h"
#include "battle/war/dota_entry.h"
#include "battle/war/dota_message.h"
#include "battle/war/dota_tables.h"
#include "battle/war/war_hud_state.h"
#include "net/battle_wire.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/men_port.h"
#include "ui/ports/shell_port.h"

namespace dota_joining_test {

using message_fixture::kOwnId;

constexpr int32_t kOtherId = 10002;

// Answers for the ports the handlers ask during a message: OwnMan gives the own id with whatever
// map the test has set, and HandleSceneEvent records bodies so a test can see whether the battle
// was entered again.
class JoiningWorld : public MenPort, public ShellPort {
 public:
  OwnManPlace OwnMan() const override { return {.id = kOwnId, .map = map}; }
  void HandleSceneEvent(const std::string& body) override { entries.push_back(body); }
  // Changed between messages, because several handlers choose what to do by the map the own man is
  // on.
  int32_t map = 17002;
  std::vector<std::string> entries;
};

class DotaJoiningTest : public message_fixture::MessageTest {
 protected:
  void SetUp() override {
    MessageTest::SetUp();
    // LayerAnswer takes over the object, so the fixture keeps a plain pointer for changing the map
    // and reading the recorded entries.
    world = &LayerAnswer<MenPort, ShellPort>(std::make_unique<JoiningWorld>());
    screen = &BattleScreen.Create();
    // -1 marks an entry that tracks no NPC; 0 could not, since it is a valid NPC slot.
    screen->TrackedNpcs.fill(-1);
    fight->BattleKind = 19;
  }
  // A message body is the sub-code byte followed by the payload, so a cut payload still reaches
  // the handler of its sub-code.
  static std::string Sub(uint8_t sub, const std::string& body) {
    return std::string(1, char(sub)) + body;
  }

  JoiningWorld* world = nullptr;
  TLUMEK* screen = nullptr;
};

// ---- 30: a fighter leaves ----

// Whoever leaves, the record keeps nothing and is off its cell; only the own fighter's leave
// ends the battle for this client. The HUD's minimap mark of the id goes with it.
TEST_F(DotaJoiningTest, ALeavingFighterEmptiesItsRecord) {
  // Own fighter in record 0, another player in record 1 and an NPC in slot 3; StepHalted is
  // expected for the own fighter alone.
  const struct {
    bool npc;
    size_t index;
    int32_t id;
    uint8_t halted;
  } cases[] = {{false, 0, kOwnId, 1}, {false, 1, kOtherId, 0}, {true, 3, NpcId(3, 40001), 0}};
  for (const auto& c : cases) {
    fight->StepHalted = 0;
    // The flags stay at 1 from the case before, so they are cleared or the next case would pass
    // without the handler setting them.
    fight->ForceResult = fight->RosterChanged = 0;
    WarHudState& hud = WarHud.Create();
    hud.MapMarks[2] = {.id = c.id, .row = 5, .column = 6, .map = 17001};
    Human& h = c.npc ? Npc(c.index, 40001) : Player(c.index, c.id);
    // From here the record gets values that differ from an emptied one, so a field the leave
    // forgets shows up in the checks below.
    h.Camp = 1;
    h.Life = h.MaxLife = 90;
    h.Name = "x";
    h.LinkIndex = 2;
    h.CellY = 7;
    h.CellX = 8;
    h.PosX = h.DestY = 99;
    h.CurrentAction = h.ActionPhase = 3;
    h.AimCellY = h.AimCellX = 6;
    h.HeroSlot = 4;
    h.Look = 12;
    h.RoleKind = 3;
    // Puts camp 1 on row 7, column 8. The leave also zeroes the record's cell, so it has to use
    // the cell for taking this count off before clearing it.
    fight->AddOccupancy(1, 7, 8, 1, 0);
    HandleDotaMessage(Sub(30, Bytes().I32(c.id)));
    EXPECT_EQ(fight->StepHalted, c.halted) << c.id;
    EXPECT_EQ(h.InUse, 0) << c.id;
    EXPECT_EQ(h.ManId, 0) << c.id;
    EXPECT_EQ(h.NpcKind, 0) << c.id;
    // No link is -1 and not 0, because 0 is the index of the own fighter's record.
    EXPECT_EQ(h.LinkIndex, -1) << c.id;
    EXPECT_EQ(h.Name, "") << c.id;
    // These fields were set to positive numbers above, so a single one left alone makes the sum
    // differ from 0.
    EXPECT_EQ(h.Life + h.MaxLife + h.CellY + h.CellX + h.PosX + h.DestY, 0) << c.id;
    // An emptied record counts as dead; Dead is the one flag here that goes up and not down.
    EXPECT_EQ(h.Dead, 1) << c.id;
    EXPECT_EQ(h.Look + h.RoleKind, 0) << c.id;
    EXPECT_EQ(h.CurrentAction + h.ActionPhase + h.HeroSlot + h.AimCellY + h.AimCellX, 0) << c.id;
    EXPECT_EQ(fight->CellRecordAt(7, 8).CampOccupancy[1], 0) << c.id;
    // Either player leaving asks for a result, own or not; an NPC leaving does not, though it
    // changes the roster like the others.
    EXPECT_EQ(fight->ForceResult, c.npc ? 0 : 1) << c.id;
    EXPECT_EQ(fight->RosterChanged, 1) << c.id;
    // A leaving player's mark loses its id, while the mark with the NPC's id stays as it was.
    EXPECT_EQ(hud.MapMarks[2].id, c.npc ? c.id : 0) << c.id;
  }
}

// A tower of the map's group stops being tracked; elsewhere its entry stays. The own hero's
// effect flags and the HUD's effect icons go on the family-B maps only.
TEST_F(DotaJoiningTest, ALeavingTowerAndTheOwnEffects) {
  // The first four rows pair a map with a tower of its group, so the entry ends as -1; the last
  // four do not, so it keeps 5. Kinds 60328 to 60332 use entries 0 to 4, as 60330 - 60328 = 2, and
  // 60880 and 60881 use 5 and 6. Thus 17340 tracks 60881 but ignores 60330.
  const struct {
    int32_t map, kind;
    size_t entry;
    int32_t kept;
  } towers[] = {{17002, 60330, 2, -1}, {17001, 60332, 4, -1}, {17003, 60328, 0, -1},
                {17340, 60881, 6, -1}, {17004, 60331, 3, 5},
                {17340, 60330, 2, 5},  {17002, 60880, 5, 5},  {17011, 60328, 0, 5}};
  for (const auto& t : towers) {
    world->map = t.map;
    screen->TrackedNpcs[t.entry] = 5;
    Npc(5, t.kind).EffectFlags[9] = 1;
    HandleDotaMessage(Sub(30, Bytes().I32(NpcId(5, t.kind))));
    EXPECT_EQ(screen->TrackedNpcs[t.entry], t.kept) << t.map << " " << t.kind;
    // The NPC's own effect flags are cleared on every map listed, whether or not its tower entry
    // was kept.
    EXPECT_EQ(fight->Npcs[5].EffectFlags[9], 0) << t.kind;
  }
  Human& mercenary = Npc(6, Human::kMercenaryKind);
  // LinkId names the owner; with the own id here the mercenary counts as the own one.
  mercenary.LinkId = kOwnId;
  fight->Players[0].Hidden = 1;
  HandleDotaMessage(Sub(30, Bytes().I32(NpcId(6, Human::kMercenaryKind))));
  EXPECT_EQ(fight->Players[0].Hidden, 0) << "the own mercenary leaving gives the field back";
  DotaHeroAt(3).FighterId = kOwnId;
  for (const int32_t map : {17011, 17001}) {
    world->map = map;
    WarHudState& hud = WarHud.Create();
    hud.EffectPics[0] = 12;
    hud.EffectCount = 1;
    // The leave of the pass before emptied record 0, so it is filled again before its flag is set.
    Player(0, kOwnId).EffectFlags[8] = 1;
    HandleDotaMessage(Sub(30, Bytes().I32(kOwnId)));
    // Of the two maps 17011 is the family-B one: there flag 8 and icon 12 go to 0, while on 17001
    // both outlive the leave.
    const bool familyB = map == 17011;
    EXPECT_EQ(fight->Players[0].EffectFlags[8], familyB ? 0 : 1) << map;
    EXPECT_EQ(hud.EffectPics[0], familyB ? 0 : 12) << map;
  }
  // The last leave runs without a HUD, and the effect flags must still be cleared.
  WarHud.Free();
  Player(0, kOwnId).EffectFlags[8] = 1;
  world->map = 17011;
  HandleDotaMessage(Sub(30, Bytes().I32(kOwnId)));
  EXPECT_EQ(fight->Players[0].EffectFlags[8], 0) << "no HUD: only the minimap is skipped";
}

// With no fighters counted nothing is searched, yet the battle counts again; a negative id, a
// slot past 249 or a cut id is refused.
TEST_F(DotaJoiningTest, ALeaveWithoutFightersStillRecounts) {
  // With a count of 0 the search ends before record 0, so even the own id is not found and its
  // record stays in use.
  fight->SlotCount = 0;
  fight->RosterChanged = fight->PlayersMoved = fight->ResultCheckRequest = 0;
  HandleDotaMessage(Sub(30, Bytes().I32(kOwnId)));
  EXPECT_EQ(fight->Players[0].InUse, 1);
  EXPECT_EQ(fight->PlayerCount, 1);
  // The three flags were zeroed above, so 3 means that each was raised.
  EXPECT_EQ(fight->RosterChanged + fight->PlayersMoved + fight->ResultCheckRequest, 3);
  // The search is open again, so the refusals below come from the ids themselves and not from an
  // empty search.
  fight->SlotCount = 250;
  // NPC ids are 100,000,000 + slot * 100,000 + kind, so 125000001 names slot 250, one past the
  // last. The third body has three of an id's four bytes.
  for (const std::string& bad : {Bytes().I32(-5).str(), Bytes().I32(125000001).str(),
                                 Bytes().U16(0x2711).U8(0).str()})
    EXPECT_THROW(HandleDotaMessage(Sub(30, bad)), RangeError) << Hex(bad);
  EXPECT_EQ(fight->Players[0].InUse, 1);
}

// ---- 35: an NPC joins ----

constexpr int32_t kWolfKind = 40001;

// Adds an NPC table file for the kinds that join, since a joining NPC takes its look and size from
// the table and its cell, life and owner from the message.
class DotaNpcJoinsTest : public DotaJoiningTest {
 protected:
  void SetUp() override {
    DotaJoiningTest::SetUp();
    std::vector<NpcRecord> records;
    for (const int32_t kind : {kWolfKind, 60330, 60880, int32_t(Human::kMercenaryKind)}) {
      // The reference is finished with before the next emplace_back, which may move the records
      // and leave it dangling.
      NpcRecord& r = records.emplace_back();
      // The kind is stored in 16 unsigned bits; 60330 fits there but would not fit a signed 16-bit
      // value.
      StoreLe16(r.bytes.data(), uint16_t(kind));
      // The name is stored with its length in front: the 4 here, then the four letters from the
      // next byte on.
      r.bytes[NpcRecord::kNameAt] = 4;
      std::string("Wolf").copy(reinterpret_cast<char*>(r.bytes.data()) + NpcRecord::kNameAt + 1, 4);
      StoreLe16(r.bytes.data() + 25, 321);  // look
      StoreLe32(r.bytes.data() + 29, 300);  // life
      StoreLe32(r.bytes.data() + 37, 400);  // maximum life
      r.bytes[54] = 34;                     // size
    }
    LoadNpcTableFile(dir_, records);
    fight->RandomBase = 1234;
  }
  // [id][camp][row][column][direction][1][move range][owner][life][4][maximum life][8].
  static std::string Joining(int32_t id, uint8_t row, uint8_t column, int32_t owner = 0,
                             int32_t life = 250, int32_t maxLife = 500) {
    // The record is 34 bytes: id 4, six single bytes, owner 4, life 4, a gap of 4, maximum life 4
    // and 8 more. The zeros fill bytes whose meaning is not tested.
    return Bytes().I32(id).U8(2).U8(row).U8(column).U8(5).U8(0).U8(4).I32(owner).I32(life)
        .Zeros(4).I32(maxLife).Zeros(8).str();
  }
  TempDir dir_;
};

// The slot is first filled with a former NPC's leftovers, then the test checks which values come
// from the table, which from the message and which are reset.
TEST_F(DotaNpcJoinsTest, AnNpcJoinsWithItsTableAndTheMessagesValues) {
  // The owner stands in record 2, so the owner id 20002 in the message must resolve to LinkIndex
  // 2.
  Player(2, 20002);
  // The last kill has the joining NPC's kind, so the NPC is named after LastKillName and not
  // \"Wolf\" from the table.
  fight->LastKillKind = kWolfKind;
  fight->LastKillName = "Old Wolf";
  Human& npc = fight->Npcs[6];
  // Hidden, target and status are left from an earlier use of the slot; a join that kept them
  // would bring in a hidden NPC already aiming at somebody.
  npc.Hidden = 1;
  npc.TargetIndex = 4;
  npc.TargetKind = 2;
  npc.Statuses[3] = 1;
  HandleDotaMessage(Sub(35, Joining(NpcId(6, kWolfKind), 9, 11, 20002)));
  EXPECT_EQ(npc.InUse, 1);
  EXPECT_EQ(npc.ManId, NpcId(6, kWolfKind));
  EXPECT_EQ(npc.NpcKind, kWolfKind);
  EXPECT_EQ(npc.Look, 321);
  EXPECT_EQ(npc.Name, "Old Wolf");
  // The table's size byte 34 is split into its decimal digits: 3 goes to SizeKind and 4 to SizeB.
  EXPECT_EQ(npc.SizeKind, 3);
  EXPECT_EQ(npc.SizeB, 4);
  EXPECT_EQ(npc.Life, 250) << "the message's life replaces the table's";
  EXPECT_EQ(npc.MaxLife, 500);
  EXPECT_EQ(npc.Camp, 2);
  EXPECT_EQ(fight->HighestCamp, 2);
  EXPECT_EQ(npc.CellY, 9);
  EXPECT_EQ(npc.CellX, 11);
  // The record also keeps its cell XORed with the battle's masks; applying the same mask again
  // gives back 9 and 11. Both copies must change together.
  const BattleMasks masks = fight->ReportMasks();
  EXPECT_EQ(npc.MaskedCellY, 9 ^ masks.cellY);
  EXPECT_EQ(npc.MaskedCellX, 11 ^ masks.cellX);
  EXPECT_EQ(npc.Direction, 5);
  EXPECT_EQ(npc.MoveRange, 4);
  EXPECT_EQ(npc.GaugeStepMs, 1);
  EXPECT_EQ(npc.Statuses[3], 0);
  EXPECT_EQ(npc.Hidden, 0);
  EXPECT_EQ(npc.TargetIndex, -1);
  EXPECT_EQ(npc.TargetKind, 0);
  EXPECT_EQ(npc.LinkId, 20002);
  EXPECT_EQ(npc.LinkIndex, 2);
  EXPECT_EQ(npc.PosX, fight->CellRecordAt(9, 11).PixelX - 81);
  // Position and destination agree, so the NPC starts without a vertical distance left to walk.
  EXPECT_EQ(npc.DestY, npc.PosY);
  EXPECT_EQ(npc.Dead, 0);
  EXPECT_EQ(profiles->slots, std::vector<int32_t>{6});
  EXPECT_EQ(npc.AiProfileCopy[0], 77);
  // NpcCount is the highest used slot plus one, not the number of NPCs in use: slot 6 gives 7.
  EXPECT_EQ(fight->NpcCount, 7);
  EXPECT_EQ(fight->RosterChanged + fight->PlayersMoved + fight->ResultCheckRequest, 3);
  // No owner (0), owners of 200,000,000 and above and players past the counted ones are found
  // in no record.
  fight->Players[3].ManId = 20003;
  // Record 3 was given an id without being set up as a player, so it lies past the counted ones
  // and 20003 resolves to -1 like the other two owners.
  for (const int32_t owner : {0, 200000000, 20003}) {
    HandleDotaMessage(Sub(35, Joining(NpcId(7, kWolfKind), 9, 11, owner)));
    EXPECT_EQ(fight->Npcs[7].LinkIndex, -1) << owner;
  }
  // The own fighter gives LinkIndex 0, a valid link, so code must test for -1 and not for 0.
  HandleDotaMessage(Sub(35, Joining(NpcId(7, kWolfKind), 9, 11, kOwnId)));
  EXPECT_EQ(fight->Npcs[7].LinkIndex, 0);
}

// A tower records its slot on the tower maps; on any other map every tower entry ends as -1.
TEST_F(DotaNpcJoinsTest, ATowerKeepsItsSlotOnTheTowerMapsOnly) {
  const struct {
    int32_t map, kind;
    size_t entry;
    int32_t slot;
  } cases[] = {{17002, 60330, 2, 8}, {17340, 60880, 5, 8}, {17011, 60330, 2, -1},
               {9001, 60880, 5, -1}};
  for (const auto& c : cases) {
    world->map = c.map;
    screen->TrackedNpcs.fill(-1);
    // Entry 0 belongs to another tower than the joining one and shows the difference: it keeps 3
    // on a tower map and is wiped to -1 with the rest elsewhere.
    screen->TrackedNpcs[0] = 3;
    HandleDotaMessage(Sub(35, Joining(NpcId(8, c.kind), 9, 11)));
    EXPECT_EQ(screen->TrackedNpcs[c.entry], c.slot) << c.map;
    EXPECT_EQ(screen->TrackedNpcs[0], c.slot < 0 ? -1 : 3) << c.map;
  }
  // Map 9001 wiped the entries for a tower just above; for a wolf on the same map they stay, so
  // the joining kind sets off the wiping and not the map alone.
  screen->TrackedNpcs[0] = 3;
  world->map = 9001;
  HandleDotaMessage(Sub(35, Joining(NpcId(8, kWolfKind), 9, 11)));
  EXPECT_EQ(screen->TrackedNpcs[0], 3) << "other kinds leave the entries alone";
}

// The own mercenary joining brings the view to it; another's does not.
TEST_F(DotaNpcJoinsTest, TheOwnMercenaryIsCentred) {
  Player(1, 20002);
  for (const int32_t owner : {20002, kOwnId}) {
    // Cleared for each owner, so a non-zero offset on either axis comes from the join just
    // handled.
    fight->CentreDX = fight->CentreDY = 0;
    HandleDotaMessage(Sub(35, Joining(NpcId(9, Human::kMercenaryKind), 20, 3, owner)));
    EXPECT_EQ(fight->CentreDX != 0 || fight->CentreDY != 0, owner == kOwnId) << owner;
  }
}

// Cut anywhere, a player id, a slot past 249, a cell past 250 or a negative life: refused
// before the slot changes.
TEST_F(DotaNpcJoinsTest, ABadJoiningChangesNothing) {
  const std::string whole = Joining(NpcId(6, kWolfKind), 9, 11);
  std::vector<std::string> bad;
  // Cuts of 0 to 33 bytes: the first leaves just the sub-code, the last misses one byte of the
  // closing gap, so the whole record must be present before anything is applied.
  for (size_t cut = 0; cut < whole.size(); ++cut) bad.push_back(whole.substr(0, cut));
  bad.push_back(Joining(kOtherId, 9, 11));
  bad.push_back(Joining(-NpcId(6, kWolfKind), 9, 11));
  bad.push_back(Joining(NpcId(250, kWolfKind), 9, 11));
  // 250 is the last valid row and column, so 251 is the first value refused.
  bad.push_back(Joining(NpcId(6, kWolfKind), 251, 11));
  bad.push_back(Joining(NpcId(6, kWolfKind), 9, 255));
  bad.push_back(Joining(NpcId(6, kWolfKind), 9, 11, 0, -1));
  bad.push_back(Joining(NpcId(6, kWolfKind), 9, 11, 0, 1, -1));
  for (const std::string& b : bad) {
    EXPECT_THROW(HandleDotaMessage(Sub(35, b)), RangeError) << Hex(b);
    // Checked after every body, because a handler that wrote the slot before finishing its checks
    // would leave it in use.
    EXPECT_EQ(fight->Npcs[6].InUse, 0) << Hex(b);
    EXPECT_EQ(fight->Npcs[0].InUse, 0) << Hex(b) << ": a player id names no NPC slot";
  }
  // No refused message got as far as loading an AI profile.
  EXPECT_TRUE(profiles->slots.empty());
  HandleDotaMessage(Sub(35, Joining(NpcId(6, kWolfKind), 9, 11, 0, 0, 0)));
  EXPECT_EQ(fight->Npcs[6].InUse, 1) << "life 0 is no negative life";
}

// ---- 36, 37: heroes enter ----

struct EnteringHero {
  // The id has no default, so each hero names its fighter. The other defaults make a valid record,
  // and a test changes just the field it is about.
  int32_t id;
  uint8_t kind = 8, camp = 1, moveRange = 3;
  std::array<uint8_t, 4> skills{};
  int32_t life = 500, maxLife = 600, force = 80;
  // Signed, so that a test can send -1; it travels as 0xFFFF and must be read back as a negative
  // cell.
  int16_t y = 12, x = 14;
  uint16_t item = 32229;
};

// [id][summary 48][vitals 16][position 8][items 18].
std::string EnteringRecord(const EnteringHero& h) {
  // The record is 4 + 48 + 16 + 8 + 18 = 94 bytes. The first summary byte, 6, is the hero's level,
  // and the four learned skill levels are the summary's bytes 42 to 45.
  Bytes b;
  b.I32(h.id).U8(6).U8(h.kind).U8(h.camp).U8(h.moveRange).U16(100).Zeros(2);
  for (int i = 0; i < 6; ++i) b.U16(uint16_t(10 + i));
  b.Zeros(10).I32(7).I32(100).I32(250);
  for (const uint8_t level : h.skills) b.U8(level);
  b.U8(0).U8(1);
  b.I32(h.life).I32(h.maxLife).I32(h.force).I32(90);
  b.U16(uint16_t(h.y)).U16(uint16_t(h.x)).Zeros(4);
  b.U16(h.item).U8(2).Zeros(15);
  return b.str();
}

std::string Entering(uint8_t sub, const std::vector<EnteringHero>& heroes) {
  // Records follow each other with no count in front, so the handler reads until the body ends and
  // any leftover bytes are a cut record.
  std::string payload(1, char(sub));
  for (const EnteringHero& h : heroes) payload += EnteringRecord(h);
  return payload;
}

class DotaHeroesEnterTest : public DotaJoiningTest {
 protected:
  void SetUp() override {
    DotaJoiningTest::SetUp();
    // A hero's place is found by the fighter id it holds, so the places must know both ids before
    // the message comes.
    DotaHeroAt(1).FighterId = kOwnId;
    DotaHeroAt(2).FighterId = kOtherId;
    DotaHeroAt(1).HeroKind = DotaHeroAt(2).HeroKind = 8;
    // Gives each skill and level its own number, so a check can tell which entry was copied: the
    // first skill at its third level is 10 * 1 + 2 = 12. Index 7 is the definition of hero kind 8.
    for (size_t skill = 0; skill < 4; ++skill)
      for (size_t level = 0; level < 5; ++level)
        Dota().DotaHeroDef[7].Skills[skill][level].NeedLevel = uint8_t(10 * (skill + 1) + level);
    // Empties the own record, so whatever it holds afterwards was put there by the entering
    // message.
    fight->Players[0] = Human{};
  }
};

// The place takes every block; the own man becomes record 0 without occupying his cell, another
// player the first free record, occupying his.
TEST_F(DotaHeroesEnterTest, HeroesBecomeFightersFromTheirPlaces) {
  // Record 1 is taken, so the other hero has to go to record 2.
  Player(1, 777);
  HandleDotaMessage(Entering(37, {{.id = kOwnId, .moveRange = 4}, {.id = kOtherId, .y = 20, .x = 21}}));
  const DotaHero& place = DotaHeroAt(1);
  EXPECT_EQ(place.Level, 6);
  EXPECT_EQ(place.Life, 500);
  EXPECT_EQ(place.CellY, 12);
  EXPECT_EQ(place.Items[0].item, 32229);
  EXPECT_EQ(place.Items[0].count, 2);
  const Human& own = fight->Players[0];
  EXPECT_EQ(own.ManId, kOwnId);
  EXPECT_EQ(own.HeroSlot, 1);
  EXPECT_EQ(own.InUse, 1);
  EXPECT_EQ(own.Look, 10505);
  EXPECT_EQ(own.CellY, 12);
  EXPECT_EQ(own.CellX, 14);
  EXPECT_EQ(own.MoveRange, 4);
  // The force of the message's vitals becomes the fighter's InnerPower.
  EXPECT_EQ(own.InnerPower, 80);
  EXPECT_EQ(fight->CellRecordAt(12, 14).CampOccupancy[1], 0);
  const Human& other = fight->Players[2];
  EXPECT_EQ(other.ManId, kOtherId);
  EXPECT_EQ(other.HeroSlot, 2);
  EXPECT_GT(fight->CellRecordAt(20, 21).CampOccupancy[1], 0);
  EXPECT_EQ(fight->Players[1].ManId, 777);
  EXPECT_EQ(screen->FieldDataArrived, 1);
  // The highest used record is 2, so the count is 3.
  EXPECT_EQ(fight->PlayerCount, 3);
}

// With every other record taken, a hero's place is filled and no fighter changes; a record of an
// id in no place is read and skipped, the next one applied.
TEST_F(DotaHeroesEnterTest, WithoutAFreeRecordOnlyThePlaceFills) {
  // Records 1 to 249 are taken. Record 0 is empty, but it is kept for the own man, so the other
  // hero must not land there.
  for (size_t k = 1; k < 250; ++k) fight->Players[k].ManId = 30000 + int32_t(k);
  const std::vector<Human> before(fight->Players.begin(), fight->Players.end());
  HandleDotaMessage(Entering(
      36, {{.id = 55555, .kind = 4}, {.id = kOtherId, .kind = 9, .life = 0, .maxLife = 0, .force = 0}}));
  EXPECT_EQ(DotaHeroAt(2).HeroKind, 9);
  // Zero life, maximum and force are accepted; refusal starts at -1.
  EXPECT_EQ(DotaHeroAt(2).MaxLife, 0);
  // 0 is the answer for an id in no place, so real places count from 1.
  EXPECT_EQ(DotaHeroPlace(55555), 0);
  for (size_t k = 0; k < 250; ++k) {
    EXPECT_EQ(fight->Players[k].ManId, before[k].ManId) << k;
    EXPECT_EQ(fight->Players[k].HeroSlot, 0) << k;
  }
}

// 36 shows the own hero on the HUD, its own record at the learned levels (0 as 1) with the
// normal clicks armed; 37 never touches the HUD.
TEST_F(DotaHeroesEnterTest, OnlyThirtySixRefreshesTheHeroPanel) {
  // The learned levels are 3 and 0. Level 3 is index 2, so need1 is 10 + 2 = 12; level 0 counts as
  // 1, index 0, so need2 is 20. When the other hero enters, the panel still shows place 1, but at
  // the first levels (10 and 20) and without arming the clicks.
  const struct {
    uint8_t sub;
    int32_t id;
    uint8_t view, clickMode, need1, need2;
  } cases[] = {{36, kOwnId, 1, WarHudState::kNormal, 12, 20},
               {36, kOtherId, 1, WarHudState::kWaiting, 10, 20},
               {37, kOwnId, 0, WarHudState::kWaiting, 0, 0}};
  for (const auto& c : cases) {
    // Each case needs a HUD in its starting state: the 37 case expects 0 where the two before it
    // left 1.
    WarHudState& hud = WarHud.Create();
    HandleDotaMessage(Entering(c.sub, {{.id = c.id, .skills = {3, 0, 1, 1}}}));
    EXPECT_EQ(hud.ViewHero, c.view) << int(c.sub) << " " << c.id;
    EXPECT_EQ(hud.OwnHero, c.view) << int(c.sub) << " " << c.id;
    EXPECT_EQ(hud.ClickMode, c.clickMode) << int(c.sub) << " " << c.id;
    EXPECT_EQ(hud.SkillPlaces[0].def.NeedLevel, c.need1) << int(c.sub) << " " << c.id;
    EXPECT_EQ(hud.SkillPlaces[1].def.NeedLevel, c.need2) << int(c.sub) << " " << c.id;
  }
  WarHud.Free();
  // Without a HUD the panel is skipped and the message is still accepted.
  EXPECT_NO_THROW(HandleDotaMessage(Entering(36, {{.id = kOwnId}})));
}

// A record cut anywhere, or with a kind, cell or vital out of range, ends the message: the
// records before it stay, none after it is applied.
TEST_F(DotaHeroesEnterTest, ABadHeroRecordDropsTheRest) {
  // Rows 30 and 40 tell the two records apart when the places are checked.
  const std::string first = EnteringRecord({.id = kOwnId, .y = 30});
  const std::string last = EnteringRecord({.id = kOtherId, .y = 40});
  std::vector<std::string> bad;
  // The cuts start at 1, as a cut of 0 would leave one whole record, which is a valid message.
  for (size_t cut = 1; cut < last.size(); ++cut) bad.push_back(first + last.substr(0, cut));
  for (const EnteringHero& h :
       {EnteringHero{.id = kOtherId, .kind = 0}, EnteringHero{.id = kOtherId, .kind = 52},
        EnteringHero{.id = kOtherId, .life = -1}, EnteringHero{.id = kOtherId, .maxLife = -1},
        EnteringHero{.id = kOtherId, .force = -1}, EnteringHero{.id = kOtherId, .y = 251},
        EnteringHero{.id = kOtherId, .x = -1}, EnteringHero{.id = -kOtherId}})
    bad.push_back(first + EnteringRecord(h) + last);
  for (const std::string& b : bad) {
    // Both rows are reset, so a 30 in place 1 proves that this message applied its first record
    // before it was refused.
    DotaHeroAt(1).CellY = DotaHeroAt(2).CellY = 0;
    EXPECT_THROW(HandleDotaMessage(Sub(36, b)), RangeError) << Hex(b);
    EXPECT_EQ(DotaHeroAt(1).CellY, 30) << Hex(b);
    // Place 2 would show 40 had the valid record behind the bad one been applied.
    EXPECT_EQ(DotaHeroAt(2).CellY, 0) << Hex(b);
  }
  // The panel is filled while a HUD exists, and that looks up the learned level: 5 is index 4, the
  // last of the five entries, and 6 is past them.
  WarHud.Create();
  EXPECT_THROW(HandleDotaMessage(Sub(36, first + EnteringRecord({.id = kOwnId, .skills = {6}}))),
               RangeError)
      << "a learned level past 5 has no skill entry";
}

// ---- 42: the own hero re-enters ----

class DotaOwnReentryTest : public DotaJoiningTest {
 protected:
  void SetUp() override {
    DotaJoiningTest::SetUp();
    DotaHeroAt(3).FighterId = kOwnId;
    DotaHeroAt(3).HeroKind = 8;
    DotaHeroAt(3).Camp = 2;
    DotaHeroAt(3).Life = DotaHeroAt(3).MaxLife = 400;
    Human& own = fight->Players[0];
    own = Human{};
    // Slots 1 and 3 stay unused, so the handler has to pass over gaps to reach the NPC in slot 2.
    for (const size_t slot : {size_t(0), size_t(2), size_t(4)}) {
      Human& npc = Npc(slot, kWolfKindForReentry);
      npc.TargetIndex = 3;
      npc.TargetKind = 1;
      npc.CurrentAction = npc.ActionPhase = 2;
    }
    // Npc() puts the slot in use, so this comes after the loop; the NPC keeps its target as a sign
    // of being skipped.
    fight->Npcs[4].InUse = 0;
  }
  // Holds its sub-code already, so it is not wrapped in Sub: 1 + 2 + 2 + 1 = 6 bytes, with the
  // option last.
  static std::string Reentry(int16_t row, int16_t column, uint8_t option) {
    return Bytes().U8(42).U16(uint16_t(row)).U16(uint16_t(column)).U8(option).str();
  }
  static constexpr int32_t kWolfKindForReentry = 40001;
};

// On a map with a battle screen the war enters it again; the own hero's place moves to the cell
// and the own fighter is set up there without occupying it; the NPCs in use drop their targets.
TEST_F(DotaOwnReentryTest, TheOwnHeroReentersAtTheCell) {
  // Option 1 turns NpcThinker on, while 0 and 2 leave it at 0. That does not depend on the map,
  // which decides whether the battle is entered again.
  const struct {
    int32_t map;
    uint8_t option, thinker;
    bool enters;
  } cases[] = {{17001, 1, 1, true}, {17330, 0, 0, true}, {17011, 1, 1, false},
               {17173, 2, 0, false}};
  for (const auto& c : cases) {
    world->map = c.map;
    world->entries.clear();
    // Starts from the opposite value, so the handler has to write NpcThinker in every case.
    fight->NpcThinker = 1 - c.thinker;
    HandleDotaMessage(Reentry(17, 19, c.option));
    // An ASSERT, because the next check reads the first entry and must not run on an empty list.
    ASSERT_EQ(world->entries.size(), c.enters ? 1u : 0u) << c.map;
    if (c.enters) {
      EXPECT_EQ(world->entries[0], DotaEnterBody(c.map * 100)) << c.map;
    }
    EXPECT_EQ(fight->NpcThinker, c.thinker) << c.map;
  }
  EXPECT_EQ(DotaHeroAt(3).CellY, 17);
  EXPECT_EQ(DotaHeroAt(3).CellX, 19);
  const Human& own = fight->Players[0];
  EXPECT_EQ(own.HeroSlot, 3);
  EXPECT_EQ(own.ManId, kOwnId);
  EXPECT_EQ(own.InUse, 1);
  EXPECT_EQ(own.Camp, 2);
  EXPECT_EQ(own.CellY, 17);
  EXPECT_EQ(own.CellX, 19);
  EXPECT_EQ(own.Life, 400);
  EXPECT_EQ(own.Look, 10505);
  // The own camp comes from the hero's place, so camp 2's count is the one that would show an
  // occupied cell.
  EXPECT_EQ(fight->CellRecordAt(17, 19).CampOccupancy[2], 0);
  EXPECT_EQ(fight->Npcs[2].TargetIndex, -1);
  EXPECT_EQ(fight->Npcs[2].TargetKind, 0);
  EXPECT_EQ(fight->Npcs[2].CurrentAction + fight->Npcs[2].ActionPhase, 0);
  EXPECT_EQ(fight->Npcs[0].TargetIndex, -1) << "from the first NPC on";
  EXPECT_EQ(fight->Npcs[4].TargetIndex, 3) << "an NPC not in use keeps its target";
  EXPECT_EQ(screen->FieldDataArrived, 1);
  // Row 0 and column 250 are the two ends of the valid range; own refers to record 0 and sees the
  // new cell.
  HandleDotaMessage(Reentry(0, 250, 0));
  EXPECT_EQ(own.CellY, 0);
  EXPECT_EQ(own.CellX, 250);
}

// An own man in no place keeps the fighter's hero place (taking the own id); without one the
// message is refused before the battle is entered or anything changes.
TEST_F(DotaOwnReentryTest, WithoutAHeroPlaceTheReentryIsDropped) {
  DotaHeroAt(3).FighterId = 0;
  DotaHeroAt(5).FighterId = 777;
  DotaHeroAt(5).HeroKind = 9;
  // With the own id in no place, the record's HeroSlot is the fallback: place 5 is used although
  // it holds fighter 777, and the fighter still gets the own id.
  fight->Players[0].HeroSlot = 5;
  HandleDotaMessage(Reentry(17, 19, 0));
  EXPECT_EQ(fight->Players[0].HeroSlot, 5);
  EXPECT_EQ(fight->Players[0].ManId, kOwnId);
  // The look follows the hero's kind: kind 9 gives 10693, where kind 8 gave 10505.
  EXPECT_EQ(fight->Players[0].Look, 10693);
  EXPECT_EQ(DotaHeroAt(5).CellY, 17);
  world->entries.clear();
  // An empty record has HeroSlot 0, which names no place, so the fallback is gone too.
  fight->Players[0] = Human{};
  fight->Npcs[2].TargetIndex = 3;
  EXPECT_THROW(HandleDotaMessage(Reentry(30, 31, 1)), RangeError);
  EXPECT_TRUE(world->entries.empty());
  EXPECT_EQ(fight->Players[0].InUse, 0);
  // The refused message carried option 1, so a 0 here shows that the option was not applied.
  EXPECT_EQ(fight->NpcThinker, 0);
  EXPECT_EQ(fight->Npcs[2].TargetIndex, 3);
  // The own hero has a place again, so the refusals below come from the bad row, the bad column
  // and the missing option byte.
  DotaHeroAt(3).FighterId = kOwnId;
  for (const std::string& bad : {Reentry(251, 1, 0), Reentry(1, -1, 0), Reentry(1, 1, 0).substr(0, 5)}) {
    EXPECT_THROW(HandleDotaMessage(bad), RangeError) << Hex(bad);
    EXPECT_TRUE(world->entries.empty()) << Hex(bad);
    EXPECT_EQ(fight->Players[0].InUse, 0) << Hex(bad);
  }
}

}  // namespace dota_joining_test
