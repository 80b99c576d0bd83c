/*
 * Applies the battle and match news of message 50 to the running battle, the own role and the
 * login state. GoesToQiGathering decides whether a sub-code belongs here, and RunAutoQiGathering
 * hands the payload to RunFamily together with the table of handlers. Handlers that change the
 * battle test BattleState first, and those about one fighter find him by man id through FighterOf.
 */
#include "handlers/families/estate/school_qi.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/now_time.h"
#include "battle/stage/battle_screen.h"
#include "handlers/core/login_state.h"
#include "handlers/families/family_frame.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "world/role/own_role.h"

namespace {

constexpr uint8_t kFirstQiSub = 3, kLastQiSub = 11, kMatchFlags = 10, kLineFlag = 11;

// The first player fighter in use with the man id, among the counted ones plus one.
Human* FighterOf(int32_t manId) {
  if (!BattleState) return nullptr;
  // With a PlayerCount of 4, slots 0 to 4 are searched. The clamp to kPlayerSlots keeps a high
  // count inside the array.
  const int32_t limit = std::min<int32_t>(BattleState->PlayerCount + 1, TLUMEK_Fight::kPlayerSlots);
  for (int32_t i = 0; i < limit; ++i) {
    Human& fighter = BattleState->Players[size_t(i)];
    if (fighter.InUse && fighter.ManId == manId) return &fighter;
  }
  return nullptr;
}

void QiValue(uint8_t, FamilyBody& body) {
  const uint8_t value = body.Byte();
  if (BattleState) BattleState->SchoolQi = value;
}

void SkillTimerStarted(uint8_t, FamilyBody& body) {
  const int32_t player = body.Id();
  body.Skip(1);
  const uint8_t duration = body.Byte();
  Human* fighter = FighterOf(player);
  if (!fighter) return;
  fighter->SchoolSkillTimer = {wb_NowTime, duration, true};
}

void SkillEnded(uint8_t, FamilyBody& body) {
  Human* fighter = FighterOf(body.Id());
  if (!fighter) return;
  // Only Running is cleared; the start time and the duration keep their values.
  fighter->SchoolSkillTimer.Running = false;
  Reach<ChatPort>().AddNotice(fighter->Name + "门派技能结束", 2);
}

void GatheringStopped(uint8_t, FamilyBody&) {
  Reach<ChatPort>().AddNotice("门技自动集气(停止)", 2);
  if (BattleState) BattleState->AutoQiGathering = 0;
}

void BattleTimerStarted(uint8_t, FamilyBody&) {
  Reach<BattlePort>().StartBattleTimerState();
}

void BattleTimerEnded(uint8_t, FamilyBody&) {
  Reach<BattlePort>().EndBattleTimerState();
}

void MatchFlags(uint8_t, FamilyBody&) {
  if (!wb_Role1) return;
  wb_Role1->matchBattleFlag = 1;
  wb_Role1->matchBattleLock = 1;
}

void LineFlag(uint8_t, FamilyBody&) {
  if (LoginState) LoginState->variantFlags[0] = true;
}

constexpr SubCodeRow kQiRows[] = {
    {3, 3, QiValue},          {4, 4, SkillTimerStarted},  {5, 5, SkillEnded},
    {6, 6, GatheringStopped}, {7, 7, BattleTimerStarted}, {8, 8, BattleTimerEnded},
    {10, 10, MatchFlags},     {11, 11, LineFlag},
};

}  // namespace

bool GoesToQiGathering(uint8_t sub) {
  // These two write to the role and the login, not to the battle, so they pass without one.
  // Sub-code 3 with no battle gives false.
  if (sub == kMatchFlags || sub == kLineFlag) return true;
  return sub >= kFirstQiSub && sub <= kLastQiSub && BattleState;
}

void RunAutoQiGathering(const std::string& payload) {
  RunFamily(payload, kQiRows);
}
