/*
 * Decodes a fixed 153-byte record into a battle and looks up battles and places by numbers counted
 * from 1. Both lookups answer null outside their range, so callers must test the pointer.
 */
#include "world/scene/wcg_battle_table.h"

#include <algorithm>
#include <cstring>

#include "world/scene/stage_tables.h"

namespace {

int32_t WcgTableInt(const uint8_t* p) {
  return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                 uint32_t(p[3]) << 24);
}

template <size_t N>
void WcgTableText(ShortString<N>& text, const uint8_t* p) {
  text.Assign(std::string_view(reinterpret_cast<const char*>(p + 1), std::min<size_t>(p[0], N)));
}

}  // namespace

WcgBattle WcgBattle::FromBytes(std::string_view bytes) {
  std::array<uint8_t, kSize> raw{};
  std::memcpy(raw.data(), bytes.data(), std::min(bytes.size(), kSize));
  WcgBattle battle;
  battle.head = raw[0];
  battle.options = raw[1];
  battle.id = WcgTableInt(&raw[2]);
  // Each text takes a length byte plus its room: 6 + 16 = 22 and 22 + 17 = 39. Sixteen places of 7
  // bytes from 41 end at exactly 153.
  WcgTableText(battle.creator, &raw[6]);
  WcgTableText(battle.name, &raw[22]);
  battle.count = raw[39];
  battle.maximum = raw[40];
  for (size_t k = 0; k < battle.places.size(); ++k) {
    const uint8_t* p = &raw[41 + 7 * k];
    battle.places[k] = {WcgTableInt(p), p[4], p[5], p[6]};
  }
  return battle;
}

const WcgPlace* WcgBattle::Place(int32_t k) const {
  return k >= 1 && k <= kPlaces ? &places[size_t(k - 1)] : nullptr;
}

const WcgBattle* WcgBattleAt(int32_t index) {
  if (!StageTables || index < 1 || index > kWcgBattleCount) return nullptr;
  // The index is not lowered by one, because the table has a spare entry 0.
  return &StageTables->wcgBattles[size_t(index)];
}
