// Every fighter onto its start cell: the scripted cells, the two sides' start areas shared out
// by each fighter's draw, the fixed cells of the camp battles, and the NPCs left without one.
#include <algorithm>
#include <array>
#include <optional>

#include "base/file_log.h"
#include "base/id_ranges.h"
#include "base/port.h"
#include "battle/engine/battle_kinds.h"
#include "battle/engine/battle_sender.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/direction_to.h"

namespace {

constexpr uint8_t kOwnPlacement = 227;
constexpr IdRange kStartAreaKinds[] = {{1, 1}, {4, 10}, {12, 12}, {17, 18}, {22, 22}, {32, 32}};
constexpr IdRange kFixedCellKinds[] = {{5, 5},   {7, 7},   {11, 11}, {13, 13},
                                       {15, 15}, {19, 19}, {22, 22}};
constexpr IdRange kDropUnplacedKinds[] = {{1, 1}, {6, 7}, {12, 12}, {17, 26}, {31, 32}};
constexpr IdRange kShiftKinds[] = {{4, 4}, {8, 10}};
constexpr IdRange kNoStartNpcs[] = {{44003, 44007}, {44009, 44999}, {41391, 41399}};
constexpr IdRange kSeaMonsterKinds[] = {{50001, 50005}};
constexpr IdRange kOwnSideOneMaps[] = {{5601, 5603}};
constexpr int32_t kNpcStartLast = 149;

struct Point {
  int32_t x, y;
};

// The two sides' anchors (the last start cell of each) and their moduli and counters.
struct StartAreas {
  Point a1{-100, -100}, a2{-100, -100};
  std::array<int32_t, 3> modulus{1, 1, 1};
  std::array<int32_t, 3> counter{};

  // Side 1 turns as if standing at A1 facing A2; side 2 the other way.
  void Turn(Human& f, int32_t side) const {
    const Point from = side == 1 ? a1 : a2, to = side == 1 ? a2 : a1;
    f.Direction = DirectionTo(from.x, from.y, to.x, to.y, f.Direction);
  }
  bool Accepts(const Human& f, int32_t side) const {
    const int32_t m = modulus[size_t(side)], c = counter[size_t(side)];
    return f.StartDraw % m == c || c >= m - 1;
  }
};

// The anchor is in field pixels: the cell's screen point with the view taken out again.
void Anchor(const TLUMEK_Fight& s, Human& f) {
  const CellRecord& cell = s.CellRecordAt(f.CellY, f.CellX);
  f.PosX = f.DestX = cell.PixelX - TLUMEK_Fight::kAnchorDX - s.ViewX;
  f.PosY = f.DestY = cell.PixelY - TLUMEK_Fight::kAnchorDY - s.ViewY;
}

void MoveTo(Human& f, int32_t row, int32_t column) {
  f.PrevCellY = f.CellY;
  f.PrevCellX = f.CellX;
  f.CellY = uint8_t(row);
  f.CellX = uint8_t(column);
}

StartAreas FindStartAreas(const TLUMEK_Fight& s) {
  StartAreas areas;
  std::array<int32_t, 3> count{};
  for (int32_t row = 0; row <= s.LastCell(); ++row) {
    for (int32_t column = 0; column <= s.LastCell(); ++column) {
      const CellFlags& flags = s.CellFlagsAt(row, column);
      if (!flags.Exists || !s.IsStartCellAllowed(row, column)) continue;
      if (flags.StartSide != 1 && flags.StartSide != 2) continue;
      ++count[flags.StartSide];
      const CellRecord& cell = s.CellRecordAt(row, column);
      (flags.StartSide == 1 ? areas.a1 : areas.a2) = {cell.PixelX, cell.PixelY};
    }
  }
  const int32_t shared = std::min(count[1], count[2]);
  areas.modulus = {1, shared, shared};
  if (IsZoneBattle(s.BattleKind, s.MapId)) areas.modulus = {1, 10, 20};
  for (int32_t& m : areas.modulus) m = m == 0 ? 1 : m;
  return areas;
}

// The scripted battle: NPCs on their marked cells, the own fighter on its camp's first cell.
void PlaceScripted(TLUMEK_Fight& s, const StartAreas& areas) {
  Human& own = s.Players[0];
  int32_t slot = 0;
  for (int32_t row = 0; row <= s.LastCell(); ++row) {
    for (int32_t column = 0; column <= s.LastCell(); ++column) {
      const CellFlags& flags = s.CellFlagsAt(row, column);
      const CellRecord& cell = s.CellRecordAt(row, column);
      // Slots are numbered over every marked cell, as the NPCs were prepared.
      const int32_t npc = cell.PlacedKind != 0 ? slot++ : -1;
      if (!flags.Exists) continue;
      if (npc >= 0 && npc < TLUMEK_Fight::kSlots) {
        Human& n = s.Npcs[size_t(npc)];
        if (!s.WatchingJoin()) {
          n.CellY = uint8_t(row);
          n.CellX = uint8_t(column);
          s.AddOccupancy(1, row, column, n.Camp, n.SizeKind);
          Anchor(s, n);
        }
        n.Placed = 1;
        areas.Turn(n, n.Camp == own.Camp ? 1 : 2);
      }
      const bool ownSide = flags.StartSide == own.Camp ||
                           (flags.StartSide == 1 && InRanges(kOwnSideOneMaps, s.MapId));
      if (own.Placed || !ownSide) continue;
      MoveTo(own, row, column);
      s.AddOccupancy(1, row, column, own.Camp, 0);
      Anchor(s, own);
      own.Placed = 1;
      areas.Turn(own, own.Camp == 1 ? 1 : 2);
      s.CenterView(own.PosX, own.PosY);
      SendBattleCommand(kOwnPlacement, 0, 0);
    }
  }
}

int32_t PlayerSide(const TLUMEK_Fight& s, const Human& p) {
  if (p.Camp <= 2) return p.Camp;
  return s.BattleKind == 7 || s.BattleKind == 8 ? 2 : 1;
}

void PlacePlayerOnStartCell(TLUMEK_Fight& s, const StartAreas& areas, int32_t row, int32_t column,
                            int32_t side) {
  for (int32_t k = 0; k < s.PlayerCount; ++k) {
    Human& p = s.Players[size_t(k)];
    if (!p.InUse || p.Placed || PlayerSide(s, p) != side || !areas.Accepts(p, side)) continue;
    if (k == 0) {
      MoveTo(p, row, column);
      Anchor(s, p);
    }
    p.Placed = 1;
    if (!s.WatchingJoin()) s.AddOccupancy(0, p.CellY, p.CellX, p.Camp, 0);
    areas.Turn(p, side == 1 ? 1 : 2);
    if (k == 0) SendBattleCommand(kOwnPlacement, 0, 0);
    return;
  }
}

bool NpcMayStartOn(const TLUMEK_Fight& s, const Human& n, int32_t row, int32_t column) {
  if (!n.InUse || n.Placed || InRanges(kNoStartNpcs, n.NpcKind)) return false;
  if (row < 1 || column < 1 || row > kNpcStartLast || column > kNpcStartLast) return false;
  // The last camp (255) has no counter, so nothing of its own crowds the cell.
  const CellRecord& cell = s.CellRecordAt(row, column);
  if (n.Camp < CellRecord::kCamps && cell.CampOccupancy[n.Camp] >= 99) return false;
  if (s.CellFlagsAt(row, column).StartSide == n.Camp) return true;
  if (s.BattleKind != 1) return false;
  for (int32_t dy = -1; dy <= 1; ++dy)
    for (int32_t dx = -1; dx <= 1; ++dx)
      if ((dy || dx) && s.CellFlagsAt(row + dy, column + dx).StartSide == n.Camp) return true;
  return false;
}

// The field battles push an enemy NPC away from its start line by the battle's draw.
void ShiftEnemyStart(TLUMEK_Fight& s, Human& n, int32_t row, int32_t column) {
  if (s.RosterMode == 1 || !InRanges(kShiftKinds, s.BattleKind) || s.FieldType == 3) return;
  if (n.Camp == s.Players[0].Camp || s.WatchingJoin()) return;
  const int32_t r = s.BattleRandom(uint8_t((n.NpcKind + row + column) % 256), 4);
  const int32_t h = (7 - s.OpponentTotal) / 2;
  int32_t y = n.CellY, x = n.CellX;
  if (s.BattleKind == 8) {
    if (InRanges(kSeaMonsterKinds, n.NpcKind)) return;
    // The shift waits on the sailing panel's state (3..6), not built yet.
    NotBuilt("BoatPanelState");
    return;
  }
  if (s.FieldLayout == 1) {
    y += r + 3;
    x += h;
  } else if (s.FieldLayout == 0) {
    y += h;
    x += r + 3;
  }
  if (y < 0 || x < 0 || y > s.LastCell() || x > s.LastCell()) {
    WriteClientLog("battle set-up: an NPC's start shift leaves the field; it keeps its cell");
    return;
  }
  n.CellY = uint8_t(y);
  n.CellX = uint8_t(x);
}

void PlaceNpcOnStartCell(TLUMEK_Fight& s, const StartAreas& areas, int32_t row, int32_t column) {
  for (int32_t k = 0; k < s.NpcCount; ++k) {
    Human& n = s.Npcs[size_t(k)];
    if (!NpcMayStartOn(s, n, row, column)) continue;
    if (!s.WatchingJoin()) {
      n.CellY = uint8_t(row);
      n.CellX = uint8_t(column);
      if (s.BattleKind == 8) s.PlaceMonster(k);
    }
    ShiftEnemyStart(s, n, row, column);
    Anchor(s, n);
    n.Placed = 1;
    if (n.Life > 0 && !s.WatchingJoin()) s.AddOccupancy(0, n.CellY, n.CellX, n.Camp, 0);
    areas.Turn(n, n.Camp == 1 ? 1 : 2);
    return;
  }
}

void PlaceOnStartAreas(TLUMEK_Fight& s, StartAreas& areas) {
  for (int32_t row = 0; row <= s.LastCell(); ++row) {
    for (int32_t column = 0; column <= s.LastCell(); ++column) {
      const CellFlags& flags = s.CellFlagsAt(row, column);
      if (!flags.Exists || !s.IsStartCellAllowed(row, column)) continue;
      const int32_t side = flags.StartSide;
      // Players have a side 1 or 2 only; a cell of another mark takes none of them.
      if (side == 1 || side == 2) PlacePlayerOnStartCell(s, areas, row, column, side);
      PlaceNpcOnStartCell(s, areas, row, column);
      if ((side == 1 || side == 2) && areas.counter[size_t(side)] < areas.modulus[size_t(side)])
        ++areas.counter[size_t(side)];
    }
  }
}

// The own fighter's fixed cell by battle kind and camp; nullopt keeps its cell.
std::optional<Point> FixedOwnCell(const TLUMEK_Fight& s, bool campOne) {
  const uint8_t kind = s.BattleKind;
  if (kind == 7) return campOne ? Point{47, 45} : Point{48, 62};
  if (!IsZoneBattle(kind, s.MapId)) return std::nullopt;
  Point cell = campOne ? Point{60, 20} : Point{60, 93};
  if (kind == 13 && !IsSiegeMap(s.MapId)) cell = campOne ? Point{20, 26} : Point{32, 27};
  if (kind == 5 && s.MapId >= 9606 && s.MapId <= 9613) {
    // (column, row) of camp 1 on maps 9606 .. 9613.
    static constexpr Point kCampOne[] = {{101, 74}, {104, 75}, {101, 77}, {101, 77},
                                         {102, 74}, {102, 74}, {101, 77}, {101, 77}};
    cell = campOne ? kCampOne[s.MapId - 9606] : Point{105, 162};
  }
  return cell;
}

}  // namespace

void TLUMEK_Fight::PlaceFighters() {
  // The rosters may have anchored fighters before the cells had their pixels: stand each
  // on its cell now, so that its first landing is no jump across the field for the view to follow.
  for (auto* fighters : {&Players, &Npcs})
    for (Human& h : *fighters)
      if (h.InUse && InGrid(h.CellY, h.CellX)) Anchor(*this, h);
  StartAreas areas = FindStartAreas(*this);
  if (BattleKind == 3) PlaceScripted(*this, areas);
  if (InRanges(kStartAreaKinds, BattleKind)) PlaceOnStartAreas(*this, areas);
  Human& own = Players[0];
  const bool fixedKind =
      InRanges(kFixedCellKinds, BattleKind) || (BattleKind == 12 && IsSiegeMap(MapId));
  if (fixedKind && JoinMode != 6 && !own.Hidden && own.CellY == 0 && own.CellX == 0)
    PlaceFightersFixed(areas.a2.x, areas.a2.y, areas.a1.x, areas.a1.y);
  for (int32_t k = 0; k < PlayerCount; ++k)
    if (Players[size_t(k)].Hidden) MoveTo(Players[size_t(k)], 0, 0);
  if (InRanges(kDropUnplacedKinds, BattleKind) && !WatchingJoin() && RosterMode != 1) {
    int32_t placed = 0;
    for (int32_t k = 0; k < NpcCount; ++k) {
      Human& n = Npcs[size_t(k)];
      if (n.InUse && !n.Placed) n.InUse = 0;
      if (n.InUse) ++placed;
    }
    OpponentTotal = uint8_t(std::min<int32_t>(OpponentTotal, placed));
  }
  if (BattleKind == 15) own.Direction = 7;
  if (BattleKind == 13 && !IsSiegeMap(MapId)) {
    own.Direction = 5;
    own.AnimFrame = 0;
    for (int32_t k = 0; k < NpcCount; ++k) {
      Human& n = Npcs[size_t(k)];
      if (!n.InUse || n.Placed) continue;
      if (n.NpcKind == 58130 || n.NpcKind == 58128 || n.NpcKind == 58129) {
        n.Direction = n.NpcKind == 58130 ? 1 : 3;
        n.AnimFrame = 0;
      }
    }
  }
  CountFighters();
  MarkCommandRange();
}

void TLUMEK_Fight::PlaceFightersFixed(int32_t a2x, int32_t a2y, int32_t a1x, int32_t a1y) {
  StartAreas areas;
  areas.a1 = {a1x, a1y};
  areas.a2 = {a2x, a2y};
  Human& own = Players[0];
  if (const std::optional<Point> cell = FixedOwnCell(*this, own.Camp == 1)) {
    own.CellY = uint8_t(cell->y);
    own.CellX = uint8_t(cell->x);
  }
  Anchor(*this, own);
  own.Placed = 1;
  if (!WatchingJoin()) AddOccupancy(0, own.CellY, own.CellX, own.Camp, 0);
  areas.Turn(own, own.Camp == 1 ? 1 : 2);
  SendBattleCommand(kOwnPlacement, 0, 0);
}
