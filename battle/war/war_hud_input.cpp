// The war HUD's keys and clicks for the own hero: the plain attack, the skills on S, D, F and G,
// the command buttons, learning skill levels and the attribute bonus.
#include "battle/war/war_hud_input.h"

#include <algorithm>
#include <string>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/list_has.h"
#include "battle/engine/battle_state.h"
#include "battle/war/dota_tables.h"
#include "battle/war/war_hud_actions.h"
#include "battle/war/war_hud_skills.h"
#include "battle/war/war_hud_state.h"
#include "net/request_bytes.h"

namespace {

constexpr uint8_t kWarLearnRequest = 0x0B, kWarBonusEntry = 5, kWarBonusLimit = 15;
constexpr uint8_t kWarAreaSkill = 2;
constexpr uint8_t kWarFamilyBLearnLevel = 2;  // below it the learn button only leaves learn mode
constexpr uint16_t kWarSkillKeys[] = {'S', 'D', 'F', 'G'};
constexpr uint16_t kWarShopRefusedKeys[] = {'A', 'D', 'F', 'G', 'O', 'S'};

// The command buttons (top row) and skill places (bottom row) are 38 pixels apart; place i
// (1..4) starts at 605 + 38 i. In learn mode the top row shows the skill places.
constexpr int32_t kWarRowLeft = 605, kWarRowStep = 38, kWarTopRow = 482, kWarBottomRow = 530,
                  kWarRowHeight = 38;
constexpr int32_t kWarLearnButton = 1, kWarCancelButton = 4;

int32_t WarSkillKeyPlace(uint16_t key) {
  for (size_t i = 0; i < std::size(kWarSkillKeys); ++i)
    if (kWarSkillKeys[i] == key) return int32_t(i) + 1;
  return 0;
}

// The place 1..4 of the row starting at `top` under the point, 0 none.
int32_t WarRowPlaceAt(int32_t x, int32_t y, int32_t top) {
  if (y < top || y >= top + kWarRowHeight) return 0;
  for (int32_t i = 1; i <= 4; ++i)
    if (x >= kWarRowLeft + kWarRowStep * i && x < kWarRowLeft + kWarRowStep * (i + 1)) return i;
  return 0;
}

WarHudState& InputHud() {
  return *WarHud;
}

// The plain attack armed with the hero's reach; not on family-B maps, not twice.
void ArmWarPlainAttack() {
  WarHudState& hud = InputHud();
  const DotaHero* hero = ViewedWarHero();
  if (hud.ClickMode == WarHudState::kAttackArmed || OnWarFamilyB() || !BattleState || !hero) return;
  const uint8_t reach = DotaKind(hero->HeroKind).AttackRange;
  ClearRangeMarks();
  CancelWarCommand(0, 0);
  SetWarPlainAttack(*BattleState, reach);
  hud.ClickMode = WarHudState::kAttackArmed;
  BattleState->ExecuteCommand(false);
}

// B and the third button: the armed command dropped, waiting.
void StopWarCommand(int32_t x, int32_t y) {
  if (InputHud().ClickMode == WarHudState::kWaiting) return;
  ClearRangeMarks();
  CancelWarCommand(x, y);
  InputHud().ClickMode = WarHudState::kWaiting;
}

// W and the second button: the armed command dropped, back to normal.
void ResetWarCommand(int32_t x, int32_t y) {
  ClearRangeMarks();
  InputHud().ClickMode = WarHudState::kWaiting;
  CancelWarCommand(x, y);
  InputHud().ClickMode = WarHudState::kNormal;
}

// A learned area skill with the force and cooled down is armed for the next field click.
void ArmWarSkillPlace(int32_t place, int32_t x, int32_t y) {
  WarHudState& hud = InputHud();
  const WarSkillPlace& p = hud.SkillPlaces[size_t(place - 1)];
  if (p.def.SkillType != kWarAreaSkill || p.LearnedLevel == 0) return;
  if (!HasForceFor(place) || !CooledDown(place)) return;
  ClearRangeMarks();
  hud.PendingSkill = uint8_t(place);
  hud.ClickMode = WarHudState::kWaiting;
  if (BattleState && BattleState->RequestedCommand != 0) CancelWarCommand(x, y);
  hud.ClickMode = WarHudState::kSkillArmed;
}

// O: with skill points each place shows its learned level (1 when not learned).
void EnterWarLearnMode() {
  const DotaHero* hero = ViewedWarHero();
  if (!hero || hero->SkillPoints == 0) return;
  for (int32_t place = 1; place <= 4; ++place)
    FillSkillPlace(InputHud(), place, std::max<int32_t>(1, hero->SkillLevels[size_t(place - 1)]));
  InputHud().LearnMode = 1;
}

void LearnWarSkillPlace(int32_t place) {
  const DotaHero* hero = ViewedWarHero();
  const uint8_t need = InputHud().SkillPlaces[size_t(place - 1)].def.NeedLevel;
  if (!hero || need == 0 || need > hero->Level || hero->SkillPoints == 0) return;
  RequestBytes request = WarRequest(kWarLearnRequest);
  request.Byte(place);
  SendWarRequest(request);
  LeaveLearnMode();
}

// I and the learn button: the permanent bonus to every attribute, at most 15 times.
void LearnWarBonus() {
  const DotaHero* hero = ViewedWarHero();
  if (!hero || hero->SkillPoints == 0) return;
  if (hero->BonusLevel < kWarBonusLimit) {
    RequestBytes request = WarRequest(kWarLearnRequest);
    request.Byte(kWarBonusEntry);
    SendWarRequest(request);
  } else {
    WarNotice("「全能力」投点已达上限！");
  }
  LeaveLearnMode();
}

void WarLearnKey(uint16_t key) {
  if (const int32_t place = WarSkillKeyPlace(key)) return LearnWarSkillPlace(place);
  if (key == 'I') LearnWarBonus();
}

void WarCommandKey(uint16_t key) {
  if (const int32_t place = WarSkillKeyPlace(key)) return ArmWarSkillPlace(place, 0, 0);
  switch (key) {
    case 'A':
      return ArmWarPlainAttack();
    case 'B':
      return StopWarCommand(0, 0);
    case 'W':
      return ResetWarCommand(0, 0);
    case 'O':
      return EnterWarLearnMode();
    default:
      return;
  }
}

// Learn mode's skill places, learn and cancel buttons; false for any other point.
bool WarLearnClick(int32_t x, int32_t y) {
  if (const int32_t place = WarRowPlaceAt(x, y, kWarTopRow)) {
    LearnWarSkillPlace(place);
    return true;
  }
  const int32_t button = WarRowPlaceAt(x, y, kWarBottomRow);
  if (button == kWarCancelButton) {
    LeaveLearnMode();
    return true;
  }
  if (button != kWarLearnButton) return false;
  const DotaHero* hero = ViewedWarHero();
  if (hero->SkillPoints == 0) return true;
  if (OnWarFamilyB() && hero->Level < kWarFamilyBLearnLevel)
    LeaveLearnMode();
  else
    LearnWarBonus();
  return true;
}

// The command buttons: attack, normal, wait and learn.
void WarCommandButton(int32_t button, int32_t x, int32_t y) {
  if (!BattleState) return;
  switch (button) {
    case 1:
      if (!InWarShopArea(true)) ArmWarPlainAttack();
      return;
    case 2:
      return ResetWarCommand(x, y);
    case 3:
      return StopWarCommand(x, y);
    default:
      if (!InWarShopArea(true)) EnterWarLearnMode();
      return;
  }
}

// The command buttons and skill places; false for any other point.
bool WarCommandClick(int32_t x, int32_t y) {
  if (const int32_t button = WarRowPlaceAt(x, y, kWarTopRow)) {
    WarCommandButton(button, x, y);
    return true;
  }
  const int32_t place = WarRowPlaceAt(x, y, kWarBottomRow);
  if (place == 0) return false;
  if (!InWarShopArea(true)) ArmWarSkillPlace(place, x, y);
  return true;
}

void LogBadWarHero(const RangeError& e) {
  WriteClientLog(std::string("war HUD input for a bad hero entry: ") + e.what());
}

}  // namespace

void WarHudKeyPressed(uint16_t key) {
  if (!WarHud || !OwnHeroViewed()) return;
  if (ListHas(kWarShopRefusedKeys, key) && InWarShopArea(false)) return;
  try {
    if (InputHud().LearnMode != 0)
      WarLearnKey(key);
    else
      WarCommandKey(key);
  } catch (const RangeError& e) {
    LogBadWarHero(e);
  }
}

void WarHudMouseDown(int32_t x, int32_t y) {
  if (!WarHud || !OwnHeroViewed()) return;
  try {
    const bool taken = InputHud().LearnMode != 0 ? WarLearnClick(x, y) : WarCommandClick(x, y);
    if (!taken) UseWarItemAt(x, y);
  } catch (const RangeError& e) {
    LogBadWarHero(e);
  }
}

void LeaveLearnMode() {
  if (WarHud && OwnHeroViewed()) WarHud->LearnMode = 0;
}
