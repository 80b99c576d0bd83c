// Whether the own war hero (battle kind 19) may act on a cell: a slot still cooling down
// refuses silently, and some classes may not aim some skills at their own cell.
#include <cstdint>

#include "base/now_time.h"
#include "battle/engine/battle_state.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/war_port.h"

namespace {

constexpr uint8_t kWarBattle = 19;
constexpr uint8_t kCoolDownSlot = 2;

// The skills a targeting code forbids on the own cell, with the notice told (none: silently).
struct OwnCellRule {
  uint8_t code;
  int32_t skills[2];
  const char* notice;
};
constexpr OwnCellRule kOwnCellRules[] = {
    {3, {408901, 0}, "请点选「小地图」"}, {4, {409101, 0}, "请点选「小地图」"},
    {13, {413101, 413301}, nullptr},      {14, {413501, 413601}, nullptr},
    {15, {413901, 0}, nullptr},
};

}  // namespace

bool TLUMEK_Fight::HeroTargetAllowed(uint8_t row, uint8_t column) const {
  if (BattleKind != kWarBattle) return true;
  const auto hero = Reach<WarPort>().HeroTargeting();
  if (!hero) return true;
  // A last use of 0 is a skill never used: nothing cools down.
  if (hero->slotType == kCoolDownSlot && hero->lastUseMs != 0 &&
      wb_NowTime - hero->lastUseMs < uint32_t(hero->coolDownSeconds) * 1000)
    return false;
  const Human& own = Players[0];
  if (own.CellY != row || own.CellX != column) return true;
  if (hero->targetingCode == 1) {
    if (hero->slot != 2) return true;
    Reach<ChatPort>().AddNotice("不能对自己施展", 0);
    return false;
  }
  for (const OwnCellRule& rule : kOwnCellRules) {
    if (rule.code != hero->targetingCode) continue;
    const bool listed = own.AttackSkill == rule.skills[0] ||
                        (rule.skills[1] != 0 && own.AttackSkill == rule.skills[1]);
    if (!listed) return true;
    if (rule.notice) Reach<ChatPort>().AddNotice(rule.notice, 0);
    return false;
  }
  return true;
}
