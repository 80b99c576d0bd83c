// What the battle rules ask of the state: the shared draw, fighters by kind and id, the escort
// robbery, and the result code with its proof.
#include <algorithm>

#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "world/role/own_role.h"

namespace {

constexpr uint16_t kEscortItem = 51323;

}  // namespace

uint8_t TLUMEK_Fight::BattleRandom(uint8_t index, uint8_t modulus) const {
  if (modulus == 0 || !BattleScreen) return 0;
  const size_t k = size_t((index + RandomBase) & 0xFF);
  return uint8_t(BattleScreen->RandomTable[k][k] % modulus);
}

int32_t TLUMEK_Fight::FindFighterByKind(int32_t kind) const {
  const auto merged = MergedFighters();
  const auto found = std::find_if(merged.begin(), merged.end(), [kind](const Human& h) {
    return h.InUse && !h.Dead && !h.Hidden && h.NpcKind == kind;
  });
  return found == merged.end() ? -1 : int32_t(found - merged.begin());
}

int32_t TLUMEK_Fight::FindFighterById(int32_t id) const {
  if (id == 0) return -1;
  const auto merged = MergedFighters();
  const auto found = std::find_if(merged.begin(), merged.end(),
                                  [id](const Human& h) { return h.InUse && h.ManId == id; });
  return found == merged.end() ? -1 : int32_t(found - merged.begin());
}

bool TLUMEK_Fight::IsEscortRobber() const {
  return EscortRobbery && wb_Role1 && wb_Role1->HasItem(kEscortItem, 0, 1);
}

int16_t TLUMEK_Fight::ProofFor(uint16_t code) const {
  // Mixes the code with the battle's random base and the own fighter, so a proof copied from
  // another battle or another role does not fit.
  const uint32_t own = uint32_t(Players[0].ManId) * 2654435761u;
  const uint32_t mixed = uint32_t(code) * 40503u ^ uint32_t(RandomBase) ^ (own >> 16);
  return int16_t(mixed & 0x7FFF);
}

void TLUMEK_Fight::SetResultCode(uint16_t code) {
  resultCode_ = code;
  resultProof_ = ProofFor(code);
}
