// Message 252's throws toward a cell (33), fighters placed on a cell (34), the war map markers:
// one set (31), one cleared (32), all replaced (39), and the towers' lives (38).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "battle/war/dota_message.h"
#include "battle/war/dota_towers.h"
#include "battle/war/war_hud_state.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/ports/men_port.h"

namespace {

std::string WarMarkerRecord(int16_t row, int16_t column, uint16_t kind, uint8_t radius) {
  return Bytes().U16(uint16_t(row)).U16(uint16_t(column)).U16(kind).U8(radius).str();
}

class DotaPositionsTest : public ::testing::Test {
 protected:
  void SetUp() override { screen = &BattleScreen.Create(); }
  void TearDown() override { FreeAllGlobals(); }
  TLUMEK* screen = nullptr;
};

// The NPC kind picks the slot and the kind stored; 4158 and 4254 share slot 5; other kinds do
// nothing.
TEST_F(DotaPositionsTest, AMarkerTakesTheSlotOfItsKind) {
  const struct {
    uint16_t npcKind;
    size_t slot;
    int32_t stored;
  } cases[] = {{4086, 0, 60267}, {4102, 1, 60269}, {4106, 2, 60270},
               {4116, 3, 60271}, {4254, 4, 60269}, {4158, 4, 60269}};
  for (const auto& c : cases) {
    HandleDotaMessage(std::string(1, char(31)) + WarMarkerRecord(40, 50, c.npcKind, 3));
    const TLUMEK::HeroEffect& e = screen->HeroEffects[c.slot];
    EXPECT_EQ(e.Kind, c.stored) << c.npcKind;
    EXPECT_EQ(e.CentreRow, 40) << c.npcKind;
    EXPECT_EQ(e.CentreColumn, 50) << c.npcKind;
    EXPECT_EQ(e.Radius, 3) << c.npcKind;
  }
  EXPECT_LT(screen->HeroEffectFrames[0], 30);
  EXPECT_LT(screen->HeroEffectFrames[2], 30);
  HandleDotaMessage(std::string(1, char(31)) + WarMarkerRecord(1, 1, 4087, 1));
  HandleDotaMessage(std::string(1, char(32)) + WarMarkerRecord(0, 0, 4102, 0).substr(0, 6));
  EXPECT_EQ(screen->HeroEffects[1].Kind, 0);
  EXPECT_EQ(screen->HeroEffects[1].CentreRow, 0);
  EXPECT_EQ(screen->HeroEffects[0].Kind, 60267);
}

TEST_F(DotaPositionsTest, ReplacingClearsEverySlotFirst) {
  HandleDotaMessage(std::string(1, char(31)) + WarMarkerRecord(40, 50, 4086, 3));
  HandleDotaMessage(std::string(1, char(39)) + WarMarkerRecord(7, 8, 4102, 0) +
                    WarMarkerRecord(9, 10, 4158, 2) + WarMarkerRecord(11, 12, 4254, 1));
  EXPECT_EQ(screen->HeroEffects[0].Kind, 0);
  EXPECT_EQ(screen->HeroEffects[1].CentreRow, 7);
  EXPECT_EQ(screen->HeroEffects[4].CentreRow, 11);
  EXPECT_EQ(screen->HeroEffects[4].Radius, 1);
  HandleDotaMessage(std::string(1, char(39)));
  for (const TLUMEK::HeroEffect& e : screen->HeroEffects) EXPECT_EQ(e.Kind, 0);
}

// Cells outside 0..250 and records cut short end the message; earlier records stay.
TEST_F(DotaPositionsTest, BadMarkerRecordsDropTheRest) {
  const std::string first = WarMarkerRecord(7, 8, 4102, 0);
  for (const std::string& bad :
       {WarMarkerRecord(251, 8, 4116, 0), WarMarkerRecord(7, -1, 4116, 0)}) {
    EXPECT_THROW(
        HandleDotaMessage(std::string(1, char(39)) + first + bad + WarMarkerRecord(1, 1, 4086, 1)),
        RangeError);
    EXPECT_EQ(screen->HeroEffects[1].CentreRow, 7);
    EXPECT_EQ(screen->HeroEffects[3].Kind, 0);
    EXPECT_EQ(screen->HeroEffects[0].Kind, 0);
  }
  for (size_t cut = 1; cut < 7; ++cut) {
    EXPECT_THROW(HandleDotaMessage(std::string(1, char(31)) + first.substr(0, cut)), RangeError);
    EXPECT_THROW(HandleDotaMessage(std::string(1, char(32)) + first.substr(0, cut % 6)),
                 RangeError);
  }
}

class PositionsOwnMan : public MenPort {
 public:
  OwnManPlace OwnMan() const override { return {.id = 10001, .map = 17001}; }
};

// A placed fighter moves its cell and drawing place; the own one also clears the move marks and
// brings the view after it; another leaves both.
TEST_F(DotaPositionsTest, AFighterPlacedOnACellMovesThere) {
  LayerAnswer<MenPort>(std::make_unique<PositionsOwnMan>());
  TLUMEK_Fight& fight = BattleState.Create();
  fight.GridSize = 100;
  fight.SlotCount = 2;
  for (const int32_t id : {10001, 10002}) {
    Human& h = fight.Players[size_t(id - 10001)];
    h.InUse = 1;
    h.ManId = id;
    h.Hidden = 1;
  }
  fight.CellRecordAt(60, 70).PixelX = 500;
  fight.CellRecordAt(5, 6).MoveMark = 1;
  fight.CentreDX = 12345;
  const auto placed = [](int32_t id, int16_t row, int16_t column) {
    return Bytes().U8(34).I32(id).U16(uint16_t(row)).U16(uint16_t(column)).str();
  };
  HandleDotaMessage(placed(10002, 60, 70));
  const Human& other = fight.Players[1];
  EXPECT_EQ(other.CellY, 60);
  EXPECT_EQ(other.CellX, 70);
  EXPECT_EQ(other.Hidden, 0);
  EXPECT_EQ(other.PosX, 500 - 81 - fight.ViewX);
  EXPECT_EQ(other.DestX, other.PosX);
  EXPECT_EQ(fight.CellRecordAt(5, 6).MoveMark, 1);
  EXPECT_EQ(fight.CentreDX, 12345);
  EXPECT_GT(fight.CellRecordAt(60, 70).CampOccupancy[other.Camp], 0) << "a living one occupies";
  EXPECT_EQ(fight.RosterChanged, 1);
  HandleDotaMessage(placed(10001, 60, 70));
  EXPECT_EQ(fight.CellRecordAt(5, 6).MoveMark, 0);
  EXPECT_NE(fight.CentreDX, 12345);
  EXPECT_THROW(HandleDotaMessage(placed(10001, 251, 70)), RangeError);
  EXPECT_EQ(fight.Players[0].CellY, 60);
  // With no fighters counted (or an unknown id) nothing moves, yet the next step marks again.
  for (const uint8_t count : {0, 2}) {
    fight.SlotCount = count;
    fight.PlayersMoved = fight.ResultCheckRequest = fight.RosterChanged = 0;
    HandleDotaMessage(placed(count == 0 ? 10001 : 10009, 8, 9));
    EXPECT_EQ(fight.Players[0].CellY, 60) << int(count);
    EXPECT_EQ(fight.PlayersMoved + fight.ResultCheckRequest + fight.RosterChanged, 3) << int(count);
  }
}

// A player shows the throw without a gauge change (the own one keeps its action code); an NPC's
// throw restarts its gauge.
TEST_F(DotaPositionsTest, AThrowShowsTowardItsCell) {
  TLUMEK_Fight& fight = BattleState.Create();
  fight.SlotCount = 2;
  for (Human* h : {&fight.Players[0], &fight.Players[1], &fight.Npcs[3]}) {
    h->InUse = 1;
    h->Gauge = 40;
    h->ActionCode = 9;
  }
  fight.Players[0].ManId = 10001;
  fight.Players[1].ManId = 10002;
  fight.Players[1].StageFlagA = 1;
  fight.Npcs[3].ManId = 100300001;
  const auto thrown = [](int32_t id) { return Bytes().U8(33).I32(id).U16(12).U16(34).U8(5).str(); };
  const struct {
    Human* h;
    int32_t id;
    uint8_t action, reach, code, gauge, flagB;
  } cases[] = {{&fight.Players[0], 10001, 3, 8, 9, 40, 0},
               {&fight.Players[1], 10002, 3, 8, 0, 40, 1},
               {&fight.Npcs[3], 100300001, 2, 5, 0, 0, 0}};
  for (const auto& c : cases) {
    HandleDotaMessage(thrown(c.id));
    EXPECT_EQ(c.h->CurrentAction, c.action) << c.id;
    EXPECT_EQ(c.h->ActionPhase, 1) << c.id;
    EXPECT_EQ(c.h->AttackSkill, 801201) << c.id;
    EXPECT_EQ(c.h->ReachShape, c.reach) << c.id;
    EXPECT_EQ(c.h->ActionCode, c.code) << c.id;
    EXPECT_EQ(c.h->Gauge, c.gauge) << c.id;
    EXPECT_EQ(c.h->StageFlagB, c.flagB) << c.id;
    EXPECT_EQ(c.h->AimCellY, 12) << c.id;
    EXPECT_EQ(c.h->TargetCellX, 34) << c.id;
    EXPECT_EQ(c.h->Direction, 5) << c.id;
  }
}

// The own map's towers are drawn from the listed NPCs: a tower listed alive is present with its
// slot and life (the last one of its kind wins; a later record of it dead does not take it away),
// any other as (0, 0); maps without towers draw none.
TEST_F(DotaPositionsTest, TowerBarsFollowTheListedLives) {
  TLUMEK_Fight& fight = BattleState.Create();
  const struct {
    size_t slot;
    int32_t kind;
  } npcs[] = {{9, 60330}, {11, 60330}, {12, 60329}, {13, 60328}, {14, 4001}, {0, 60331}};
  for (const auto& n : npcs) fight.Npcs[n.slot].NpcKind = n.kind;
  struct Listed {
    int32_t slot, life;
  };
  using Bars = std::vector<DotaTowerBar>;
  const struct {
    int32_t map;
    std::vector<Listed> listed;
    Bars bars;
  } cases[] = {
      {17002, {{9, 700}}, {{0, 0, 2}, {9, 700, 3}}},
      {17002, {{9, 700}, {11, 650}}, {{0, 0, 2}, {11, 650, 3}}},
      {17002, {{11, 650}, {9, 700}}, {{0, 0, 2}, {9, 700, 3}}},
      {17002, {{12, 0}, {14, 5}}, {{0, 0, 2}, {0, 0, 3}}},
      {17002, {{9, 700}, {9, 0}}, {{0, 0, 2}, {9, 0, 3}}},
      {17002, {{9, 700}, {11, 0}}, {{0, 0, 2}, {9, 700, 3}}},
      {17001, {{9, 700}, {13, 90}}, {{13, 90, 1}}},
      {17003, {}, {{0, 0, 4}, {0, 0, 5}}},
      {17003, {{0, 300}}, {{0, 300, 4}, {0, 0, 5}}},
      {9001, {{9, 700}, {13, 90}}, {}},
  };
  for (const auto& c : cases) {
    DotaTowersPresent present;
    for (const Listed& l : c.listed) {
      fight.Npcs[size_t(l.slot)].Life = l.life;
      present.Note(fight.Npcs[size_t(l.slot)], l.slot);
    }
    EXPECT_EQ(DotaTowerBars(fight, c.map, present), c.bars) << c.map;
  }
}

std::string TowerLife(int32_t id, int32_t life, int32_t maxLife) {
  return Bytes().I32(id).I32(life).Zeros(4).I32(maxLife).Zeros(8).str();
}

// Each record sets the slot's life and maximum life whether or not it is in use; after the list
// every area marker is cleared. A record cut, a player id, a slot past 249 or a negative life ends
// the message with the records before it applied and the markers kept.
TEST_F(DotaPositionsTest, TowerLivesSetTheNpcsAndClearTheMarkers) {
  LayerAnswer<MenPort>(std::make_unique<PositionsOwnMan>());
  TLUMEK_Fight& fight = BattleState.Create();
  WarHud.Create();
  fight.Npcs[3].NpcKind = 60328;
  screen->HeroEffects[2].Kind = 60270;
  fight.Npcs[8].Life = fight.Npcs[8].MaxLife = 50;
  HandleDotaMessage(std::string(1, char(38)) + TowerLife(100360328, 800, 1000) +
                    TowerLife(100700001, 5, 6) + TowerLife(100800001, 0, 0));
  EXPECT_EQ(fight.Npcs[8].Life + fight.Npcs[8].MaxLife, 0);
  EXPECT_EQ(fight.Npcs[3].Life, 800);
  EXPECT_EQ(fight.Npcs[3].MaxLife, 1000);
  EXPECT_EQ(fight.Npcs[7].Life, 5);
  EXPECT_EQ(fight.Npcs[7].InUse, 0);
  EXPECT_EQ(screen->HeroEffects[2].Kind, 0);
  const std::string first = TowerLife(100360328, 40, 1000);
  std::vector<std::string> bad;
  for (size_t cut = 1; cut < 24; ++cut) bad.push_back(first + first.substr(0, cut));
  for (const std::string& record :
       {TowerLife(10001, 1, 1), TowerLife(125000001, 1, 1), TowerLife(-100360328, 1, 1),
        TowerLife(100700001, -1, 1), TowerLife(100700001, 1, -1)})
    bad.push_back(first + record + TowerLife(100700001, 9, 9));
  for (const std::string& b : bad) {
    fight.Npcs[3].Life = 0;
    screen->HeroEffects[2].Kind = 60270;
    EXPECT_THROW(HandleDotaMessage(std::string(1, char(38)) + b), RangeError);
    EXPECT_EQ(fight.Npcs[3].Life, 40);
    EXPECT_EQ(fight.Npcs[7].Life, 5);
    EXPECT_EQ(fight.Npcs[0].Life, 0);
    EXPECT_EQ(screen->HeroEffects[2].Kind, 60270);
  }
  WarHud.Free();
  HandleDotaMessage(std::string(1, char(38)));
  EXPECT_EQ(screen->HeroEffects[2].Kind, 0) << "an empty list clears the markers too";
}

}  // namespace
