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

constexpr uint8_t kLearnRequest = 0x0B, kBonusEntry = 5, kBonusLimit = 15;
constexpr uint8_t kAreaSkill = 2;
constexpr uint8_t kAttackCommand = 3;
constexpr int32_t kPlainAttack = 801201, kPlainAttackValue = 8, kPlainAttackArea = 1;
constexpr uint8_t kFamilyBLearnLevel = 2;  // below it the learn button only leaves learn mode
constexpr uint16_t kSkillKeys[] = {'S', 'D', 'F', 'G'};
constexpr uint16_t kShopRefusedKeys[] = {'A', 'D', 'F', 'G', 'O', 'S'};

// The command buttons (top row) and skill places (bottom row) are 38 pixels apart; place i
// (1..4) starts at 605 + 38 i. In learn mode the top row shows the skill places.
constexpr int32_t kRowLeft = 605, kRowStep = 38, kTopRow = 482, kBottomRow = 530, kRowHeight = 38;
constexpr int32_t kLearnButton = 1, kCancelButton = 4;

int32_t SkillKeyPlace(uint16_t key) {
  for (size_t i = 0; i < std::size(kSkillKeys); ++i)
    if (kSkillKeys[i] == key) return int32_t(i) + 1;
  return 0;
}

// The place 1..4 of the row starting at `top` under the point, 0 none.
int32_t RowPlaceAt(int32_t x, int32_t y, int32_t top) {
  if (y < top || y >= top + kRowHeight) return 0;
  for (int32_t i = 1; i <= 4; ++i)
    if (x >= kRowLeft + kRowStep * i && x < kRowLeft + kRowStep * (i + 1)) return i;
  return 0;
}

WarHudState& Hud() {
  return *WarHud;
}

// The plain attack armed with the hero's reach; not on family-B maps, not twice.
void ArmPlainAttack() {
  WarHudState& hud = Hud();
  const DotaHero* hero = ViewedWarHero();
  if (hud.ClickMode == WarHudState::kAttackArmed || OnWarFamilyB() || !BattleState || !hero)
    return;
  const uint8_t reach = DotaKind(hero->HeroKind).AttackRange;
  ClearRangeMarks();
  CancelWarCommand(0, 0);
  TLUMEK_Fight& fight = *BattleState;
  fight.RequestedCommand = kAttackCommand;
  Human& own = fight.Players[0];
  own.AttackSkill = kPlainAttack;
  own.ReachShape = kPlainAttackValue;
  own.Reach = reach;
  own.Reach2 = kPlainAttackArea;
  hud.ClickMode = WarHudState::kAttackArmed;
  fight.ExecuteCommand(false);
}

// B and the third button: the armed command dropped, waiting.
void StopCommand(int32_t x, int32_t y) {
  if (Hud().ClickMode == WarHudState::kWaiting) return;
  ClearRangeMarks();
  CancelWarCommand(x, y);
  Hud().ClickMode = WarHudState::kWaiting;
}

// W and the second button: the armed command dropped, back to normal.
void ResetCommand(int32_t x, int32_t y) {
  ClearRangeMarks();
  Hud().ClickMode = WarHudState::kWaiting;
  CancelWarCommand(x, y);
  Hud().ClickMode = WarHudState::kNormal;
}

// A learned area skill with the force and cooled down is armed for the next field click.
void ArmSkillPlace(int32_t place, int32_t x, int32_t y) {
  WarHudState& hud = Hud();
  const WarSkillPlace& p = hud.SkillPlaces[size_t(place - 1)];
  if (p.def.SkillType != kAreaSkill || p.LearnedLevel == 0) return;
  if (!HasForceFor(place) || !CooledDown(place)) return;
  ClearRangeMarks();
  hud.PendingSkill = uint8_t(place);
  hud.ClickMode = WarHudState::kWaiting;
  if (BattleState && BattleState->RequestedCommand != 0) CancelWarCommand(x, y);
  hud.ClickMode = WarHudState::kSkillArmed;
}

// O: with skill points each place shows its learned level (1 when not learned).
void EnterLearnMode() {
  const DotaHero* hero = ViewedWarHero();
  if (!hero || hero->SkillPoints == 0) return;
  for (int32_t place = 1; place <= 4; ++place)
    FillSkillPlace(Hud(), place, std::max<int32_t>(1, hero->SkillLevels[size_t(place - 1)]));
  Hud().LearnMode = 1;
}

void LearnSkillPlace(int32_t place) {
  const DotaHero* hero = ViewedWarHero();
  const uint8_t need = Hud().SkillPlaces[size_t(place - 1)].def.NeedLevel;
  if (!hero || need == 0 || need > hero->Level || hero->SkillPoints == 0) return;
  RequestBytes request = WarRequest(kLearnRequest);
  request.Byte(place);
  SendWarRequest(request);
  LeaveLearnMode();
}

// I and the learn button: the permanent bonus to every attribute, at most 15 times.
void LearnBonus() {
  const DotaHero* hero = ViewedWarHero();
  if (!hero || hero->SkillPoints == 0) return;
  if (hero->BonusLevel < kBonusLimit) {
    RequestBytes request = WarRequest(kLearnRequest);
    request.Byte(kBonusEntry);
    SendWarRequest(request);
  } else {
    WarNotice("「全能力」投点已达上限！");
  }
  LeaveLearnMode();
}

void LearnKey(uint16_t key) {
  if (const int32_t place = SkillKeyPlace(key)) return LearnSkillPlace(place);
  if (key == 'I') LearnBonus();
}

void CommandKey(uint16_t key) {
  if (const int32_t place = SkillKeyPlace(key)) return ArmSkillPlace(place, 0, 0);
  switch (key) {
    case 'A': return ArmPlainAttack();
    case 'B': return StopCommand(0, 0);
    case 'W': return ResetCommand(0, 0);
    case 'O': return EnterLearnMode();
    default: return;
  }
}

// Learn mode's skill places, learn and cancel buttons; false for any other point.
bool LearnClick(int32_t x, int32_t y) {
  if (const int32_t place = RowPlaceAt(x, y, kTopRow)) {
    LearnSkillPlace(place);
    return true;
  }
  const int32_t button = RowPlaceAt(x, y, kBottomRow);
  if (button == kCancelButton) {
    LeaveLearnMode();
    return true;
  }
  if (button != kLearnButton) return false;
  const DotaHero* hero = ViewedWarHero();
  if (hero->SkillPoints == 0) return true;
  if (OnWarFamilyB() && hero->Level < kFamilyBLearnLevel)
    LeaveLearnMode();
  else
    LearnBonus();
  return true;
}

// The command buttons: attack, normal, wait and learn.
void CommandButton(int32_t button, int32_t x, int32_t y) {
  if (!BattleState) return;
  switch (button) {
    case 1:
      if (!InWarShopArea(true)) ArmPlainAttack();
      return;
    case 2: return ResetCommand(x, y);
    case 3: return StopCommand(x, y);
    default:
      if (!InWarShopArea(true)) EnterLearnMode();
      return;
  }
}

// The command buttons and skill places; false for any other point.
bool CommandClick(int32_t x, int32_t y) {
  if (const int32_t button = RowPlaceAt(x, y, kTopRow)) {
    CommandButton(button, x, y);
    return true;
  }
  const int32_t place = RowPlaceAt(x, y, kBottomRow);
  if (place == 0) return false;
  if (!InWarShopArea(true)) ArmSkillPlace(place, x, y);
  return true;
}

void LogBadHero(const RangeError& e) {
  WriteClientLog(std::string("war HUD input for a bad hero entry: ") + e.what());
}

}  // namespace

void WarHudKeyPressed(uint16_t key) {
  if (!WarHud || !OwnHeroViewed()) return;
  if (ListHas(kShopRefusedKeys, key) && InWarShopArea(false)) return;
  try {
    if (Hud().LearnMode != 0)
      LearnKey(key);
    else
      CommandKey(key);
  } catch (const RangeError& e) {
    LogBadHero(e);
  }
}

void WarHudMouseDown(int32_t x, int32_t y) {
  if (!WarHud || !OwnHeroViewed()) return;
  try {
    const bool taken = Hud().LearnMode != 0 ? LearnClick(x, y) : CommandClick(x, y);
    if (!taken) UseWarItemAt(x, y);
  } catch (const RangeError& e) {
    LogBadHero(e);
  }
}

void LeaveLearnMode() {
  if (WarHud && OwnHeroViewed()) WarHud->LearnMode = 0;
}
