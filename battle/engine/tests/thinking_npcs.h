// NPCs for the thinking client to think for: each with its own kind and id, standing on its
// cell as the set-up leaves it, and the AI profile the set-up builds for it.
#pragma once

#include <cstdint>

#include "base/byte_order.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/tests/npc_table_file.h"

// The NPC-table row every thinking NPC reads (row 1): a fist fighter best at proficiency 13,
// who strikes with the normal attack.
inline void LoadThinkingNpcRow(TempDir& dir) {
  NpcRecord r;
  StoreLe16(r.bytes.data(), 1);
  r.bytes[81] = 1;
  StoreLe16(r.bytes.data() + 93 + 2 * 13, 50);
  LoadNpcTableFile(dir, {r});
}

// The fighter standing on its cell: drawn there, its camp counted there and among the camps
// whose occupancy the walks' floods read.
inline void StandOnCell(TLUMEK_Fight& fight, Human& h) {
  fight.RaiseCampCount(h.Camp);
  const CellRecord& cell = fight.CellRecordAt(h.CellY, h.CellX);
  h.PosX = h.RestX = h.DestX = cell.PixelX - TLUMEK_Fight::kAnchorDX - fight.ViewX;
  h.PosY = h.RestY = h.DestY = cell.PixelY - TLUMEK_Fight::kAnchorDY - fight.ViewY;
  fight.AddOccupancy(1, h.CellY, h.CellX, h.Camp, 0);
}

// NPC slot i of kind 40001 + i on NPC-table row 1, moving 4 cells, its gauge empty and filling
// at 10 ms a point.
inline Human& PlaceThinkingNpc(TLUMEK_Fight& fight, int32_t i, uint8_t camp, int32_t life,
                               uint8_t row, uint8_t column) {
  Human& n = fight.Npcs[size_t(i)];
  n.InUse = n.Arrived = 1;
  n.NpcKind = 40001 + i;
  n.NpcRow = 1;
  n.ManId = BattleFighters::kNpcIdBase + i * BattleFighters::kNpcSlotSpan + n.NpcKind;
  n.Camp = camp;
  n.Life = n.MaxLife = life;
  n.MoveRange = 4;
  n.GaugeStepMs = 10;
  n.Gauge = 0;
  n.TargetIndex = -1;
  n.CellY = row;
  n.CellX = column;
  StandOnCell(fight, n);
  return n;
}

// NpcCount NPCs in two camps facing each other: the first half of camp 1 in a block `height`
// rows tall from (top, left1), filled column by column, the other half of camp 2 from (top, left2).
inline void PlaceFacingCamps(TLUMEK_Fight& fight, int32_t life, uint8_t top, int32_t height,
                             uint8_t left1, uint8_t left2) {
  const int32_t half = fight.NpcCount / 2;
  for (int32_t i = 0; i < fight.NpcCount; ++i) {
    const bool first = i < half;
    const int32_t k = first ? i : i - half;
    PlaceThinkingNpc(fight, i, first ? 1 : 2, life, uint8_t(top + k % height),
                     uint8_t((first ? left1 : left2) + k / height));
  }
}

// The own fighter (role 10001) of camp 1 on the cell.
inline void PlaceOwnFighter(TLUMEK_Fight& fight, int32_t life, uint8_t row, uint8_t column) {
  Human& own = fight.Players[0];
  own.InUse = own.Arrived = own.Camp = 1;
  own.ManId = own.NpcKind = 10001;
  own.Life = own.MaxLife = life;
  own.CellY = row;
  own.CellX = column;
  own.GaugeStepMs = 30;
  StandOnCell(fight, own);
}

// The counts and lists over the placed fighters, then every NPC's profile as the set-up builds it.
inline void FinishThinkingField(TLUMEK_Fight& fight) {
  fight.CountFighters();
  fight.CountCamps();
  fight.RebuildFighterList();
  for (int32_t i = 0; i < fight.NpcCount; ++i) {
    fight.SetupAiProfile(i);
    fight.Npcs[size_t(i)].AiProfileCopy = fight.AiProfiles[size_t(i)];
  }
}
