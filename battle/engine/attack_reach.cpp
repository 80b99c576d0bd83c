// The reach of an aimed action and the area it covers, by action kind and area shape.
#include "battle/engine/attack_reach.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "battle/engine/battle_state.h"
#include "battle/engine/sea_monsters.h"

namespace {

// Decides cell by cell whether P may be aimed at or is covered, with the pattern laid around T.
// ValuesFor first turns side, kind and slot into one set of numbers, taking the reach from ReachOf
// and the shape and radius from the fighter's record. The two tests of TLUMEK_Fight then judge
// plain kinds by distance and skill kinds by shape: SharedShape settles the shapes that aim and
// cover alike, and each test's own switch handles the rest. Nothing is stored here, so Reach,
// Reach2 and ReachShape must already be set in the record when a test is called.
int32_t Distance(GridPoint a, GridPoint b) {
  return CellDistance(a.row, a.column, b.row, b.column);
}

bool WithinSquare(GridPoint a, GridPoint b, int32_t half) {
  return std::abs(a.row - b.row) <= half && std::abs(a.column - b.column) <= half;
}

// True for two cells of the same chessboard colour: (2,3) and (4,5) sum to 5 and 9 and match,
// while (2,4) sums to 6 and does not.
bool SameParity(GridPoint a, GridPoint b) {
  return (a.row + a.column) % 2 == (b.row + b.column) % 2;
}

// Side 1 the players, 2 the NPCs; nothing for other sides or slots.
const Human* ReachRecord(const TLUMEK_Fight& fight, int32_t side, int32_t index) {
  if (index < 0 || index >= TLUMEK_Fight::kSlots) return nullptr;
  if (side == 1) return &fight.Players[size_t(index)];
  if (side == 2) return &fight.Npcs[size_t(index)];
  return nullptr;
}

// Kinds above 100 carry a variant digit.
int32_t ReducedKind(int32_t kind) {
  // 272 becomes 27 and 171 becomes 17; 100 itself is not above the limit and stays whole.
  return kind > 100 ? kind / 10 : kind;
}

bool IsSkillKind(int32_t reduced) {
  return reduced == 3 || reduced == 27;
}

// The kinds whose reach and area come straight from the record.
bool IsPlainAimKind(int32_t reduced) {
  switch (reduced) {
    case 2:
    case 4:
    case 5:
    case 6:
    case 17:
    case 19:
    case 20:
      return true;
    default:
      return false;
  }
}

struct ReachValues {
  int32_t reach = 0, half = 0, even = 0, shape = 0, radius = 0, reduced = 0;
};

// Shapes 3, 6, 7 and 9 answer the same for the aim and for the cover; other shapes none here.
std::optional<bool> SharedShape(const ReachValues& v, GridPoint p, GridPoint t) {
  const int32_t d = Distance(p, t);
  const bool inLine = (p.row == t.row || p.column == t.column) && d <= v.reach;
  switch (v.shape) {
    case 3:
      return inLine || OnMainDiagonal(v.reach, p, t);
    case 6:
      // With reach 5, half is 2 and even is 4: the cells on the rows and columns two away from T,
      // plus T's immediate neighbours, all within distance 4.
      return d <= v.even &&
             (p.row == t.row - v.half || p.column == t.column - v.half || p.row == t.row + v.half ||
              p.column == t.column + v.half ||
              (d <= 2 && (std::abs(p.row - t.row) == 1 || std::abs(p.column - t.column) == 1)));
    case 7:
      // Reach 1 has a half of 0, and the square would shrink to T's own cell, so there the
      // distance alone decides.
      return d <= v.even && (v.reach == 1 || WithinSquare(p, t, v.half));
    case 9:
      return inLine || OnMainDiagonal(v.reach, p, t) || OnCrossDiagonal(v.reach, p, t);
    default:
      return std::nullopt;
  }
}

}  // namespace

bool OnMainDiagonal(int32_t n, GridPoint p, GridPoint t) {
  const int32_t i = p.row - t.row;
  return i == p.column - t.column && i != 0 && std::abs(i) <= n;
}

bool OnCrossDiagonal(int32_t n, GridPoint p, GridPoint t) {
  const int32_t i = p.row - t.row;
  // This diagonal is shorter than the main one for larger n: n = 5 allows 3 steps here against 5
  // there. With n = 0 it still allows one step.
  return i == t.column - p.column && i != 0 && std::abs(i) <= n / 2 + 1;
}

// The comparisons are strict, so P or O on T itself is never on the beam. O gives only the
// direction: with T (5,5) and O (5,7), P (5,9) passes and P (5,3) fails. The caller must limit the
// length.
bool OnBeam(GridPoint p, GridPoint t, GridPoint o) {
  const auto sameSide = [](int32_t pv, int32_t tv, int32_t ov) {
    return (tv < pv && tv < ov) || (tv > pv && tv > ov);
  };
  if (p.row == t.row && t.row == o.row) return sameSide(p.column, t.column, o.column);
  if (p.column == t.column && t.column == o.column) return sameSide(p.row, t.row, o.row);
  return false;
}

int32_t TLUMEK_Fight::ReachOf(int32_t side, int32_t kind, int32_t index) const {
  // Side 4 borrows the NPC's reach here only; elsewhere it finds no record, so its shape and
  // radius stay 0.
  const Human* record = side == 4 ? ReachRecord(*this, 2, index) : ReachRecord(*this, side, index);
  const int32_t reduced = ReducedKind(kind);
  if (reduced == 2) return 2;
  if (!IsPlainAimKind(reduced) && !IsSkillKind(reduced)) return 0;
  return record ? record->Reach : 0;
}

int32_t TLUMEK_Fight::AreaRadiusOf(int32_t side, int32_t kind, int32_t index) const {
  const Human* record = ReachRecord(*this, side, index);
  const int32_t reduced = ReducedKind(kind);
  if (reduced == 2 || (!IsPlainAimKind(reduced) && !IsSkillKind(reduced))) return 0;
  return record ? record->Reach2 : 0;
}

namespace {

ReachValues ValuesFor(const TLUMEK_Fight& fight, const Human* record, int32_t side, int32_t kind,
                      int32_t index) {
  ReachValues v;
  v.reach = fight.ReachOf(side, kind, index);
  v.half = v.reach / 2;
  // An odd reach above 1 drops to the even number below, twice the half: 5 gives half 2 and even
  // 4. Reach 1 stays 1, with half 0.
  v.even = v.reach > 1 && v.reach % 2 == 1 ? v.reach - 1 : v.reach;
  // A variant kind above 100 keeps its reach but loses its shape.
  if ((kind == 3 || kind == 27) && record) {
    v.shape = record->ReachShape;
    v.radius = record->Reach2;
  }
  v.reduced = ReducedKind(kind);
  return v;
}

// NPCs other than mercenaries with an area skill always cover their eight neighbours.
bool NpcNeighbour(const Human* record, const ReachValues& v, int32_t side, GridPoint p,
                  GridPoint t) {
  // Shapes 4 and 5 are left out because their area lies around the aimed cell, not around T. The
  // last condition also drops T's own cell, where both differences are 0.
  return side == 2 && record && record->NpcKind != 38179 && v.radius >= 1 && v.shape != 4 &&
         v.shape != 5 && Distance(p, t) <= 2 &&
         (std::abs(p.row - t.row) == 1 || std::abs(p.column - t.column) == 1);
}

}  // namespace

bool TLUMEK_Fight::InTargetReach(GridPoint p, GridPoint t, int32_t kind, int32_t side,
                                 int32_t index) const {
  const Human* record = ReachRecord(*this, side, index);
  const ReachValues v = ValuesFor(*this, record, side, kind, index);
  const int32_t d = Distance(p, t);
  bool result = false;
  if (IsPlainAimKind(v.reduced)) result = d <= v.reach;
  // A normal attack reaches the eight cells around the fighter, never the fighter's own cell.
  if (v.reduced == 2 && (d == 0 || !WithinSquare(p, t, v.half))) result = false;
  // The plain and skill kinds do not overlap, so result is still false when a skill kind passes
  // this line.
  if (!IsSkillKind(v.reduced)) return result;
  if (NpcNeighbour(record, v, side, p, t)) result = true;
  if (const std::optional<bool> shared = SharedShape(v, p, t)) return result || *shared;
  switch (v.shape) {
    case 0:
    case 4:
    case 5:
    case 8:
    case 10:
    case 11:
    case 12:
      return result || d <= v.reach;
    case 1:
    case 2:
      return result || (d <= v.reach && (p.row == t.row || p.column == t.column));
    default:
      return result;
  }
}

bool TLUMEK_Fight::InEffectArea(GridPoint p, GridPoint t, GridPoint o, int32_t kind, int32_t side,
                                int32_t index) const {
  const Human* record = ReachRecord(*this, side, index);
  const ReachValues v = ValuesFor(*this, record, side, kind, index);
  const int32_t d = Distance(p, t);
  bool result = false;
  // Plain kinds measure the cover from T and do not read O. Kind 2 has radius 0 here even though
  // its reach is 2.
  if (IsPlainAimKind(v.reduced)) result = d <= AreaRadiusOf(side, v.reduced, index);
  // Applies to every action kind, since it comes before the skill check, and is centred on the
  // record's own target cell instead of T or O.
  if (side == 2 && record && IsLargeSeaMonster(record->NpcKind) &&
      Distance(p, {record->TargetCellY, record->TargetCellX}) <= 2)
    result = true;
  if (!IsSkillKind(v.reduced)) return result;
  if (NpcNeighbour(record, v, side, p, t)) result = true;
  if (const std::optional<bool> shared = SharedShape(v, p, t)) return result || *shared;
  const int32_t aimed = Distance(p, o);
  bool covers = false;
  switch (v.shape) {
    case 0:
      covers = d <= v.reach;
      break;
    case 1:
      covers = d <= v.reach && OnBeam(p, t, o);
      break;
    case 2:
      covers = d <= v.reach && (p.row == t.row || p.column == t.column);
      break;
    case 4:
    case 5:
      // Both limits hold at once, so an area aimed near the edge of the reach is cut off there.
      covers = d <= v.reach && aimed <= v.radius;
      break;
    case 8:
      // Radius 0 covers the aimed cell alone, and any larger radius covers at most the square of
      // one cell around it. The distance from T is not checked.
      covers = aimed <= 2 && WithinSquare(p, o, std::min(v.radius, 1));
      break;
    case 10:
      covers = d <= v.reach && aimed <= 2;
      break;
    case 11:
      // Within one step, equal parity leaves the aimed cell and its four diagonal neighbours.
      covers = aimed <= 2 && WithinSquare(p, o, 1) && SameParity(p, o);
      break;
    case 12:
      covers = d <= v.reach && aimed <= 2 && SameParity(p, o);
      break;
    default:
      break;
  }
  return result || covers;
}
