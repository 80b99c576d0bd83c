/*
 * Answers other client code from the war's hero table and HUD state. Lookups by player go through
 * DotaHeroPlace, where 0 means no hero, and then read the table at that place; lookups on the HUD
 * first make sure WarHud exists.
 */
#include "battle/war/war_hero_queries.h"

#include <algorithm>

#include "base/file_log.h"
#include "battle/war/dota_tables.h"
#include "battle/war/war_hud_state.h"

namespace {

bool ValidHeroPlace(int32_t place) { return place >= 1 && place <= DotaTables::kPlaces; }


}  // namespace

std::string WarHeroNameOf(int32_t playerId) {
  const int32_t place = DotaHeroPlace(playerId);
  if (place == 0) return {};
  const int32_t kind = DotaHeroAt(place).HeroKind;
  // An unknown kind leaves a log line, but its empty result looks the same to the caller as a
  // player without a hero.
  if (kind > DotaTables::kKinds) {
    WriteClientLog("war hero of player " + std::to_string(playerId) + " has hero kind " +
                   std::to_string(kind) + ": no name");
    return {};
  }
  return DotaHeroName(kind);
}

bool IsWarHudMember(int32_t id) {
  // Ids of 0 or below are refused before the search, so a mark with id 0 matches nobody.
  if (!WarHud || id <= 0) return false;
  return std::any_of(WarHud->MapMarks.begin(), WarHud->MapMarks.end(),
                     [id](const WarMapMark& m) { return m.id == id; });
}

bool WarHeroItemSlotFree(int32_t manId) {
  const int32_t place = DotaHeroPlace(manId);
  if (place == 0) return false;
  const auto& items = DotaHeroAt(place).Items;
  return std::any_of(items.begin(), items.end(), [](const DotaItemPlace& p) { return p.item == 0; });
}

std::optional<WarHeroTargeting> WarHeroTargetingNow() {
  if (!WarHud || !ValidHeroPlace(WarHud->OwnHero)) return std::nullopt;
  const WarHudState& hud = *WarHud;
  WarHeroTargeting t;
  t.slot = hud.PendingSkill;
  // PendingSkill counts from 1: 2 reads SkillPlaces[1]. Outside the range only the slot number is
  // filled in from the HUD's skills.
  if (t.slot >= 1 && t.slot <= hud.SkillPlaces.size()) {
    const WarSkillPlace& place = hud.SkillPlaces[t.slot - 1u];
    t.slotType = place.def.SkillType;
    t.lastUseMs = place.LastUse;
    t.coolDownSeconds = place.def.Cooldown;
  }
  t.targetingCode = DotaHeroAt(hud.OwnHero).HeroKind;
  return t;
}

void ClearWarHeroTable() { Dota().DotaHeroes = {}; }

bool HasHeroSkill(int32_t place, int32_t skill) {
  if (!ValidHeroPlace(place)) return false;
  const auto& slots = DotaHeroAt(place).EffectIcons;
  return std::any_of(slots.begin(), slots.end(), [skill](const DotaEffectIcon& slot) {
    // A slot of kind 0 does not count, even if its number equals the skill.
    return slot.kind != 0 && slot.number == skill;
  });
}
