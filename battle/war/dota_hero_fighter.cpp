/*
 * Puts a hero of the war table into a player record of the battle. The record comes from
 * HeroFighterIndex, or is 0 for the own fighter's re-entry, and SetUpHeroFighterAs then copies the
 * hero over. The hero's place must be filled first, since everything but the id is read from it.
 */
#include "battle/war/dota_hero_fighter.h"

#include <string>

#include "base/errors.h"
#include "base/shared_random.h"
#include "battle/engine/battle_state.h"
#include "battle/protocol/roster_fill.h"
#include "battle/war/dota_tables.h"

namespace {

constexpr size_t kHeroFighterNameBytes = 20;
constexpr int32_t kHeroFighterOrders = 250;

void RefuseNegativeHeroValue(const char* what, int32_t value) {
  if (value < 0) throw RangeError(std::string("war hero ") + what + " " + std::to_string(value));
}

}  // namespace

int32_t HeroFighterIndex(const TLUMEK_Fight& state, int32_t id, int32_t ownId) {
  if (id == ownId) return 0;
  for (int32_t k = 1; k < BattleFighters::kSlots; ++k)
    if (state.Players[size_t(k)].ManId == 0) return k;
  return -1;
}

void SetUpHeroFighter(TLUMEK_Fight& state, int32_t k, int32_t place, bool occupy) {
  SetUpHeroFighterAs(state, k, place, DotaHeroAt(place).FighterId, occupy);
}

// The separate id lets the own hero's re-entry use the place kept in HeroSlot even when no place
// carries that id.
void SetUpHeroFighterAs(TLUMEK_Fight& state, int32_t k, int32_t place, int32_t id, bool occupy) {
  const DotaHero& hero = DotaHeroAt(place);
  // The checks, look and name come before the first write, so a throw here leaves the record
  // untouched.
  RefuseNegativeHeroValue("life", hero.Life);
  RefuseNegativeHeroValue("maximum life", hero.MaxLife);
  RefuseNegativeHeroValue("inner force", hero.InnerForce);
  const uint16_t look = DotaHeroLook(hero.HeroKind);
  std::string name = DotaHeroName(hero.HeroKind).substr(0, kHeroFighterNameBytes);
  Human& h = state.Players[size_t(k)];
  h.HeroSlot = uint8_t(place);
  TakePlayerIdentity(h, id, uint8_t(SharedRandom(kHeroFighterOrders)));
  h.Look = look;
  h.Name = std::move(name);
  h.InUse = 1;
  h.Camp = hero.Camp;
  state.RaiseCampCount(hero.Camp);
  h.CellY = uint8_t(hero.CellY);
  h.CellX = uint8_t(hero.CellX);
  h.Direction = 0;
  h.Life = hero.Life;
  h.MaxLife = hero.MaxLife;
  h.InnerPower = hero.InnerForce;
  AnchorAtCell(state, h);
  h.Dead = 0;
  state.CheckDeath(k, kPlayerRecords);
  // A hero arriving with life 0 adds no occupancy, whatever the caller asks.
  if (occupy && h.Life > 0) state.AddOccupancy(1, h.CellY, h.CellX, h.Camp, 0);
  h.GaugeStepMs = h.SavedGaugeStepMs = 1;
  h.GaugeCarryMs = 0;
  h.MoveRange = hero.MoveRange;
  if (k == 0) h.GaugeTimer.Reset();
}
