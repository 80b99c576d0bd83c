// Which cells a large sea monster covers, as the target marks ask.
#include "base/port.h"
#include "battle/engine/battle_state.h"

namespace {

constexpr int32_t kTentacleKind = 50002;

}  // namespace

bool TLUMEK_Fight::HullContainsCell(int32_t npc, int32_t /*row*/, int32_t /*column*/) const {
  if (npc < 0 || npc >= kSlots) return false;
  const int32_t kind = Npcs[size_t(npc)].NpcKind;
  if (kind < 50001 || kind > 50003) return true;
  // The hull tables of the three monster kinds come with the large battle objects.
  NotBuilt("HullContainsCell");
  return false;
}

bool TLUMEK_Fight::InForwardExtent(int32_t npc, int32_t row, int32_t column) const {
  if (npc != 0 && npc != 3) return false;
  const Human& n = Npcs[size_t(npc)];
  if (n.NpcKind != kTentacleKind) return false;
  return row >= n.CellY && row <= n.CellY + n.FootprintA && column >= n.CellX &&
         column <= n.CellX + n.FootprintB;
}
