/*
 * Answers what the HUD's four skill places may do for the viewed hero, and starts a place's
 * cool-down once its skill is cast. SkillPlaceId reads the hero table on each call, while
 * HasForceFor and CooledDown read the entry stored in the HUD place, so that entry must be filled
 * before their answers mean anything. Without a HUD the place functions answer 0 or false.
 */
#include "battle/war/war_hud_skills.h"

#include "base/now_time.h"
#include "battle/engine/battle_state.h"
#include "battle/war/dota_tables.h"
#include "battle/war/war_hud_actions.h"
#include "battle/war/war_hud_input.h"
#include "battle/war/war_hud_state.h"
#include "world/role/rules/match_battle.h"

namespace {

constexpr int32_t kWarSkillSeconds = 1000;  // Cooldown is in seconds, LastUse in ms
constexpr int32_t kWarSkillActsAsKeyD = 4132;

// Place 1..4 of the HUD, nullptr outside.
WarSkillPlace* WarSkillPlaceAt(int32_t place) {
  if (!WarHud || place < 1 || place > 4) return nullptr;
  return &WarHud->SkillPlaces[size_t(place - 1)];
}

}  // namespace

int32_t SkillPlaceId(int32_t place) {
  if (!WarSkillPlaceAt(place) || WarHud->ViewHero < 1 || WarHud->ViewHero > DotaTables::kPlaces)
    return 0;
  const DotaHero& hero = DotaHeroAt(WarHud->ViewHero);
  if (hero.HeroKind < 1 || hero.HeroKind > DotaTables::kKinds) return 0;
  return DotaSkill(hero.HeroKind, place, 1).SkillId;
}

void SkillUsed(int32_t skill) {
  if (!WarHud) return;
  for (int32_t place = 1; place <= 4; ++place) {
    if (SkillPlaceId(place) != skill) continue;
    WarSkillPlaceAt(place)->LastUse = wb_NowTime;
    break;
  }
  // The cancel runs while the mode is kWaiting, and kAttackArmed is set last so that no mode set
  // during the cancel survives.
  if (OnWarFamilyB()) {
    ClearRangeMarks();
    WarHud->ClickMode = WarHudState::kWaiting;
    CancelWarCommand(0, 0);
    WarHud->ClickMode = WarHudState::kAttackArmed;
  }
  if (skill == kWarSkillActsAsKeyD) WarHudKeyPressed('D');
}

bool HasForceFor(int32_t place) {
  const WarSkillPlace* p = WarSkillPlaceAt(place);
  const DotaHero* hero = ViewedWarHero();
  if (!p || !hero) return false;
  if (hero->InnerForce >= int32_t(p->def.ForceCost)) return true;
  WarNotice("内力不足,无法使用");
  return false;
}

bool CooledDown(int32_t place) {
  const WarSkillPlace* p = WarSkillPlaceAt(place);
  if (!p) return false;
  // LastUse 0 counts as ready. The test is strict: with Cooldown 5 the place is still closed at
  // 5000 ms and opens at 5001.
  const bool cooled =
      p->LastUse == 0 || wb_NowTime - p->LastUse > uint32_t(p->def.Cooldown) * kWarSkillSeconds;
  return cooled && InWarBattle() && IsInMatchBattle() && BattleState->Players[0].TurnGranted == 1;
}

void ClearRangeMarks() {
  if (!BattleState) return;
  TLUMEK_Fight& fight = *BattleState;
  // LastCell() is the last index, not a count, so both loops include it.
  for (int32_t row = 0; row <= fight.LastCell(); ++row) {
    for (int32_t column = 0; column <= fight.LastCell(); ++column) {
      CellRecord& cell = fight.CellRecordAt(row, column);
      cell.MoveMark = cell.RangeMark = cell.EffectMark = 0;
    }
  }
  fight.RangeMarked = 0;
}
