/*
 * Applies the role and life-skill cases of message 188 to the client's state. RunLifeSkillMessage
 * picks a helper by sub-code; the helper takes its fields from the shared FamilyBody in the order
 * they were sent, so the reads must not be reordered. Results land in globals such as wb_Role1,
 * HighLevelSkillController and Cursor, or go through the ports to windows and figures. Those
 * globals can be null, and a case whose global is missing leaves that part of the state alone.
 */
#include "handlers/families/life_skill_messages.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "features/events/npc_talk.h"
#include "handlers/core/goods/work_rest_handlers.h"
#include "handlers/core/social/held_players.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "world/men/man.h"
#include "world/men/man_overlays.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/scene/services/high_level_skill.h"

namespace life188 {

constexpr int32_t kLifeSkills = 11, kTotalLimit = 400, kJingNeeded = 40;
constexpr uint8_t kPlainLimit = 70, kAdvancedLimit = 100;
constexpr int32_t kSkillValueAttribute = 22;
constexpr int32_t kFirstSecondFollower = 59000, kLastSecondFollower = 59999;
// The offset is added to a byte, so 250 is the last kind that still fits: 250 + 5 = 255, while 251
// would wrap to 0.
constexpr uint8_t kTalkKindOffset = 5, kLastTalkKind = 250;

void StopPractice(const char* why) {
  Reach<SkillsPort>().SetTraining(0, 0);
  Notice(why);
}

void LifeSkillTraining(FamilyBody& body) {
  const uint8_t skill = body.Byte();
  const uint8_t level = body.Byte();
  const int32_t experience = body.Int();
  const uint16_t value = body.Word();
  // Tested before the role, so a bad index is reported even with no role present; 0 to 10 pass.
  if (skill >= kLifeSkills) throw RangeError("life skill " + std::to_string(skill));
  if (!wb_Role1) return;
  Twb_Role& role = *wb_Role1;
  // Stored before the limits are tested, so that GetLifeSkillTotal is asked with the new level
  // already in place.
  role.lifeSkills[skill] = {level, experience};
  role.SetAttribute(kSkillValueAttribute, value);
  if (Cursor && Cursor->Kind != 0) Notice("生活技能 修练中...");
  // Without a controller the plain limit applies.
  const bool advanced = HighLevelSkillController && HighLevelSkillController->advancedLimit;
  if (role.GetLifeSkillTotal() >= kTotalLimit) {
    StopPractice("已超过技能修练等级");
  } else if ((!advanced && level > kPlainLimit) || (advanced && level >= kAdvancedLimit)) {
    StopPractice("修练技能等级不符");
  }
  // Apart from the chain above, so a role over a limit and short of jing gets both notices.
  if (role.jing < kJingNeeded) StopPractice("精不足 无法修炼");
}

void ObjectInUse(FamilyBody& body) {
  const uint16_t item = body.Word();
  if (!HighLevelSkillController) return;
  Tmev_HighLevelSkill& skill = *HighLevelSkillController;
  // Item 0 ends the use by clearing the start time alone; the name stays until the next item
  // replaces it.
  if (item == 0) {
    skill.inUseStart = 0;
    return;
  }
  skill.inUseName = TabledItemName(item);
  skill.inUseStart = wb_NowTime;
  Notice(skill.inUseName + " 使用中");
}

void OwlFound(FamilyBody& body) {
  const uint16_t item = body.Word();
  // The body is [item:2], three bytes passed over, [count:1] and one more passed over.
  body.Skip(3);
  const uint8_t count = body.Byte();
  body.Skip(1);
  Notice("你的枭找到了" + std::to_string(count) + "个" + TabledItemName(item));
}

void ServantDismissed() {
  Notice("钱不够 仆人已解雇, 需重设炼炉状态");
  // State may return null, while the stove state is cleared either way.
  if (AdvancedSkillState* state = Reach<SkillsPort>().State()) state->servantHired = 0;
  Reach<SkillsPort>().ClearGoldStoveState();
  if (Cursor) {
    Cursor->SetCursorKind(0);
    Cursor->SetCommandMode(false);
  }
}

// Each whole long of the body is a character id.
template <class Each>
void ForEachId(FamilyBody& body, Each each) {
  while (body.Remaining() >= 4) each(body.Int());
}

// Ids with no man on the map are passed over, and the rest of the list still runs.
void OwlMarks(FamilyBody& body, bool on) {
  ForEachId(body, [on](int32_t id) {
    if (!ManOnMap(id)) return;
    Reach<MenPort>().SetOwlMark(id, on);
    if (on && wb_Role1) wb_Role1->owlOut = 1;
  });
}

void NpcTalk(FamilyBody& body) {
  const uint8_t kind = body.Byte();
  const uint8_t choice = body.Byte();
  if (kind > kLastTalkKind) throw RangeError("talk kind " + std::to_string(kind));
  if (Reach<SkillsPort>().DrillWindowOpen()) return;
  // An open window is refilled and keeps its kind.
  NpcTalkOf(uint8_t(kind + kTalkKindOffset)).SetTalk("", choice);
}

void Followers(FamilyBody& body) {
  // Pairs of [id:4][companion:4]; a tail shorter than 8 bytes is left unread.
  while (body.Remaining() >= 8) {
    const int32_t id = body.Int();
    const int32_t companion = body.Int();
    const Twb_Man* man = ManOnMap(id);
    // Both longs are already taken, so skipping an unknown man keeps the next pair aligned.
    if (!man) continue;
    if (companion != 0) {
      // Both ends belong to the range: 59000 and 59999 attach as the second follower, 58999 and
      // 60000 do not.
      const bool second = companion >= kFirstSecondFollower && companion <= kLastSecondFollower;
      Reach<MenPort>().AttachFollower(id, companion, second);
      continue;
    }
    // Companion 0 means the followers leave; only the own man's loss is announced.
    if (man->IsOwnMan()) Notice("高手已离开, 从此要自食其力练功了");
    Reach<MenPort>().DetachFollowers(id);
  }
}

// The meridian (or third-rebirth) mark of each held player; the own role keeps its flag.
void PlayerMarks(FamilyBody& body, bool rebirth) {
  ForEachId(body, [rebirth](int32_t id) {
    if (!HeldPlayer(id)) return;
    if (rebirth) {
      Reach<MenPort>().SetThirdRebirthMark(id);
    } else {
      Reach<MenPort>().SetMeridianMark(id);
    }
    // The own flag is reached only when HeldPlayer also finds the own id, since the test above
    // returns first.
    if (wb_Role1 && id == wb_Role1->roleId)
      (rebirth ? wb_Role1->thirdRebirthDone : wb_Role1->meridiansFreed) = 1;
  });
}

void TradePoints(FamilyBody& body) {
  const int32_t player = body.Int();
  const uint16_t points = body.Word();
  // Points count only while a safe trade is running with no blocking window; otherwise the message
  // is dropped.
  if (!Reach<ShellPort>().SafeTradeOn() || Reach<TradePort>().BlockingWindowOpen(false) ||
      !Reach<TradePort>().TradeRunning())
    return;
  // The first argument is true for the own side; with no role loaded the points go to the other
  // side.
  Reach<TradePort>().SetTradePoints(wb_Role1 && player == wb_Role1->roleId, points);
}

}  // namespace life188

void RunLifeSkillMessage(uint8_t sub, FamilyBody& body) {
  using namespace life188;
  // A sub-code without a case here falls through and changes nothing.
  switch (sub) {
    case 44:
      if (HighLevelSkillController) HighLevelSkillController->strongBoxOwned = true;
      return;
    case 54:
      return LifeSkillTraining(body);
    case 55:
      return ObjectInUse(body);
    case 56:
      return OwlFound(body);
    case 57:
      return ServantDismissed();
    case 58:
      return OwlMarks(body, false);
    case 59:
      return OwlMarks(body, true);
    case 60:
      Notice("你雇用的枭已经飞走了");
      if (wb_Role1) wb_Role1->owlOut = 1;
      return;
    case 61:
      return NpcTalk(body);
    case 62:
      return Followers(body);
    case 63:
      return PlayerMarks(body, false);
    case 65: {
      const int32_t id = body.Int();
      if (Twb_Man* man = ManOnMap(id)) StartKongFuShow(*man);
      return;
    }
    case 92:
      if (wb_Role1) wb_Role1->pointBalance = body.Word();
      return;
    case 93:
      return TradePoints(body);
    case 94:
      Reach<SkillsPort>().StartStoneMakerTimers(wb_NowTime);
      return LoadRestCursor();
    case 96:
      return PlayerMarks(body, true);
  }
}
