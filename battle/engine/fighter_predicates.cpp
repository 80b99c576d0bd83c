// Small fighter, cell and screen tests the drawing and the command rules share.
#include <cstdlib>

#include "base/list_has.h"
#include "battle/engine/battle_kinds.h"
#include "battle/engine/battle_state.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"

// Counts steps along rows and columns with no diagonals: from (3, 4) to (5, 1) is 2 + 3 = 5.
int32_t CellDistance(int32_t row1, int32_t column1, int32_t row2, int32_t column2) {
  return std::abs(row1 - row2) + std::abs(column1 - column2);
}

// Leaves a margin of 200 pixels around an 800 by 600 area; x 999 still passes, 1000 does not.
bool PointOnScreen(int32_t x, int32_t y) {
  return x >= -200 && x < 1000 && y >= -200 && y < 800;
}

bool TLUMEK_Fight::IsRaceBattle() const {
  return ListHas({5, 11, 13, 15}, BattleKind) || IsSiegeMap(MapId);
}

// Narrower than IsRaceBattle: kind 5 is missing, and a siege map counts only together with kind
// 12.
bool TLUMEK_Fight::IsObjectiveBattle() const {
  return BattleKind == 11 || BattleKind == 13 || BattleKind == 15 ||
         (BattleKind == 12 && IsSiegeMap(MapId));
}

// Returns the lowest used slot with this id, or -1.
int32_t TLUMEK_Fight::FindPlayerById(int32_t id) const {
  for (int32_t i = 0; i < PlayerCount && i < kSlots; ++i) {
    const Human& h = Players[size_t(i)];
    if (h.InUse && h.ManId == id) return i;
  }
  return -1;
}

bool TLUMEK_Fight::FighterVisible(int32_t merged) const {
  if (merged < 0 || merged >= MergedCount() || size_t(merged) >= Fighters.size()) return false;
  const Human& h = Fighters[size_t(merged)];
  if (h.Dead == 1) return false;
  const Twb_Man* own = GetOwnMan();
  // PrepareOwnFighter stores the own man's id in NpcKind, so this match shows the own fighter even
  // when cloaked. Death is tested earlier and still hides it.
  if (own && h.NpcKind == own->Id()) return true;
  return h.Hidden != 0 || h.Cloak != 1;
}

bool TLUMEK_Fight::CellOnScreen(int32_t row, int32_t column) {
  if (!InGrid(row, column)) return false;
  CellRecord& r = CellRecordAt(row, column);
  // Cleared before the pixel test, so a cell that scrolled out does not keep an old mark.
  r.OnScreen = 0;
  if (r.PixelX < -96 || r.PixelX > 899 || r.PixelY < -32 || r.PixelY > 699) return false;
  r.OnScreen = 1;
  return true;
}
