/*
 * Applies the server's training messages to the own role. Each handler reads its payload through a
 * FamilyBody in wire order, stores the values in wb_Role1 and then reports through TrainingNotice,
 * the skills port or the study cursor. The handlers that store plain role values finish reading
 * before they test for a missing role, while the list handlers keep reading records without one.
 * Starting a study cursor also restarts the scene's timed action, so picture and timer stay
 * together.
 */
#include "handlers/core/goods/training_handlers.h"

#include <algorithm>
#include <cstdio>

#include "base/errors.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "handlers/families/family_frame.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/faction_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/rules/battle_running.h"
#include "world/scene/battle_setup.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/service_records.h"

namespace {

constexpr int32_t kStudyCursorMode = 1;
constexpr int32_t kStudyCursor = 15, kDrillCursor = 45;
constexpr char kDrillCursorFile[] = "cursor\\cur36_02.ani";
constexpr uint16_t kFirstBasicSkill = 8001, kLastBasicSkill = 8015;
constexpr uint16_t kJadeMaidenArt = 2501;
constexpr size_t kHealingSlot = 5;
constexpr size_t kInnerForceCondition = 4;
constexpr uint16_t kMasterLetter = 58119;
constexpr uint16_t kSchoolToken = 58137;
constexpr uint16_t kFirstSchoolItem = 53818, kLastSchoolItem = 53842;

void TrainingNotice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// Returns a pointer into role.skills, or null when the art is not held. The pointer must not be
// kept past a change to the list. Id 0 is compared like any other, which is why the callers that
// may meet it test for 0 themselves.
RoleSkill* FirstSkill(Twb_Role& role, uint16_t art) {
  const auto found = std::find_if(role.skills.begin(), role.skills.end(),
                                  [art](const RoleSkill& s) { return s.id == art; });
  return found != role.skills.end() ? &*found : nullptr;
}

// A drill step refills jing from the shortcut pages while the role drills with low jing.
void RefillJingForDrill(Twb_Role& role) {
  if (role.trainMode == 1 && role.IsJingRefillDue(role.jing)) role.AutoRefillJing();
}

// The role leaves its school: no title, no school, master, school skill or level.
void ResetSchool(Twb_Role& role) {
  if (Twb_Man* own = GetOwnMan(); own && own->player) SetPlayerTitle(*own->player, "");
  role.SetSchool(0);
  role.masterId = 0;
  role.schoolSkill = 0;
  role.level = 0;
  if (FactionManager) FactionManager->apprenticeFlag = 0;
}

// The start time and the running flag are set as a pair, so a running action counts from now and
// not from an earlier start.
void RestartWorkTimer() {
  if (SceneCtrl) {
    SceneCtrl->actionStart = wb_NowTime;
    SceneCtrl->actionRunning = true;
  }
}

}  // namespace

// The timer restarts even when there is no Cursor object to show the picture.
void StartStudyCursor(int32_t slot, const char* file) {
  if (Cursor) Cursor->LoadCursorFile(kStudyCursorMode, slot, file);
  RestartWorkTimer();
}

void HandleWugonSwitchFailed(const std::string& payload) {
  FamilyBody body(payload);
  const uint8_t slot = body.Byte();
  const uint16_t art = body.Word();
  if (!wb_Role1) return;
  // The slot comes from the message and indexes martialSlots directly, so it is checked first. A
  // bad slot throws and leaves the role unchanged.
  if (slot >= wb_Role1->martialSlots.size())
    throw RangeError("martial slot " + std::to_string(slot));
  uint16_t& held = wb_Role1->martialSlots[slot];
  // The notice depends on the value held before the write: if the slot holds art 300 and the
  // message names 300, the player is told; if it names another art, the slot changes silently.
  // Both refreshes below follow the write so that they find the new art in place.
  if (held == art) TrainingNotice("武功切换失败, 请稍候再试");
  held = art;
  Reach<SkillsPort>().RefreshMartialArts();
  if (BattleRunning()) Reach<BattleStagePort>().BuildCommandSkills();
}

void HandleStudyWugon(const std::string& payload) {
  FamilyBody body(payload);
  const uint16_t skill = body.Word();
  const uint16_t a = body.Word();
  const uint32_t b = uint32_t(body.Int());
  const uint16_t c = body.Word();
  const uint16_t d = body.Word();
  char text[64];
  // Packs the five numbers into the text form both consumers take, each followed by '@': 7, 1,
  // 250, 0, 3 becomes "7@1@250@0@3@". The longest result is 35 characters, four 16-bit numbers,
  // one 32-bit number and five separators, so 64 bytes are enough.
  std::snprintf(text, sizeof text, "%u@%u@%u@%u@%u@", unsigned(skill), unsigned(a), unsigned(b),
                unsigned(c), unsigned(d));
  // With the study window open the text is a teaching list for that window; the role's skills and
  // the cursor are left alone.
  if (Reach<SkillsPort>().StudyWindowOpen()) {
    Reach<SkillsPort>().LoadTeachList(text);
    return;
  }
  if (wb_Role1) wb_Role1->ApplyStudyResult(text, false);
  // Skill 1007 borrows the drill picture but still occupies the study slot 15, not the drill slot
  // 45.
  StartStudyCursor(kStudyCursor, skill == 1007 ? kDrillCursorFile : "cursor\\cur29_02.ani");
}

void HandleInnerForce(const std::string& payload) {
  FamilyBody body(payload);
  const int32_t qi = body.Id();
  const int32_t innerForce = body.Id();
  const int32_t innerForceMax = body.Id();
  if (!wb_Role1) return;
  Twb_Role& role = *wb_Role1;
  role.qi = qi;
  role.innerForce = innerForce;
  role.innerForceMax = innerForceMax;
  if (!body.AtEnd()) {
    // The condition is a signed 16-bit field while the wire word is unsigned. The clamp turns
    // 40000 into 32767, where a plain cast would give a negative number. Without the trailing word
    // the old condition stays.
    role.conditions[kInnerForceCondition] = int16_t(std::min<int32_t>(body.Word(), 32767));
  }
  TrainingNotice("内力:" + std::to_string(innerForce));
  StartStudyCursor(kStudyCursor, "cursor\\cur33_02.ani");
}

void HandleTrainingLevel(const std::string& payload) {
  FamilyBody body(payload);
  const uint16_t studyPoints = body.Word();
  const uint16_t jing = body.Word();
  const uint16_t skill = body.Word();
  const uint16_t level = body.Word();
  const int32_t experience = body.Id();
  if (!wb_Role1) return;
  Twb_Role& role = *wb_Role1;
  role.studyPoints = studyPoints;
  role.jing = jing;
  const bool drilling = Reach<SkillsPort>().DrillWindowOpen();
  if (drilling) {
    Reach<SkillsPort>().SetDrillProgress(skill, level, experience);
    // Must follow the store of role.jing above, because the refill test reads the new value.
    RefillJingForDrill(role);
  }
  if (skill >= kFirstBasicSkill && skill <= kLastBasicSkill) {
    // Basic skills live in an array indexed from 8001, so 8003 goes to index 2 and 8015 to index
    // 14. For other ids the entry must already exist; an unknown skill is not added.
    role.basicSkills[skill - kFirstBasicSkill] = {level, experience};
  } else if (RoleSkill* entry = FirstSkill(role, skill)) {
    entry->level = level;
    entry->exp = experience;
  }
  // This art reports by notice and starts no cursor, even while the drill window is open.
  if (skill == kJadeMaidenArt) {
    TrainingNotice("修练玉女心经等级：" + std::to_string(level) + "，熟练度：" +
                   std::to_string(experience));
  } else if (drilling) {
    // The work timer paces the replay even when the practice shows no cursor.
    if (Reach<SkillsPort>().DrillCursorHeld()) {
      RestartWorkTimer();
    } else {
      StartStudyCursor(kDrillCursor, kDrillCursorFile);
    }
  }
}

void HandleSkillDeleted(const std::string& payload) {
  FamilyBody body(payload);
  const uint8_t kind = body.Byte();
  Twb_Role* role = wb_Role1.get();
  while (!body.AtEnd()) {
    if (kind == 3) {
      const uint16_t lifeSkill = body.Word();
      const uint8_t level = body.Byte();
      // The record is read before this test, so without a role the loop still advances to the end
      // of the message.
      if (!role) continue;
      if (lifeSkill >= role->lifeSkills.size()) {
        throw RangeError("life skill " + std::to_string(lifeSkill));
      }
      role->lifeSkills[lifeSkill] = {level, 0};
    } else if (kind == 2) {
      const uint16_t art = body.Word();
      if (!role) continue;
      // An art the role does not hold leaves the count alone.
      if (RoleSkill* entry = FirstSkill(*role, art); entry && art != 0) {
        *entry = RoleSkill{};
        if (role->skillCount > 0) --role->skillCount;
        role->CompactSkills();
      }
      // Slots are cleared even when the art was not found in the skill list.
      std::replace(role->martialSlots.begin(), role->martialSlots.end(), art, uint16_t(0));
    } else {
      body.Skip(2);
    }
  }
  Reach<SkillsPort>().SkillDeletionDone();
  TrainingNotice("删除成功");
}

void HandleSkillUseResult(const std::string& payload) {
  FamilyBody body(payload);
  const uint16_t jing = body.Word();
  const int32_t qi = body.Id();
  const uint16_t shen = body.Word();
  const int32_t innerForce = body.Id();
  const int32_t experience = body.Id();
  const uint16_t level = body.Word();
  if (!wb_Role1) return;
  Twb_Role& role = *wb_Role1;
  role.innerForce = innerForce;
  // The three comparisons need the old values, so the stores come after them; a value that did not
  // change gives no notice.
  if (jing != role.jing) TrainingNotice("施展结果  精回复到" + std::to_string(jing));
  if (qi != role.qi) TrainingNotice("施展结果  气回复到" + std::to_string(qi));
  if (shen != role.shen) TrainingNotice("施展结果  神回复到" + std::to_string(shen));
  role.jing = jing;
  role.qi = qi;
  role.shen = shen;
  // Level and experience carry no skill id in this message: they belong to whatever art sits in
  // slot index 5. An empty slot or an art not held ends the handler here.
  const uint16_t art = role.martialSlots[kHealingSlot];
  RoleSkill* entry = art != 0 ? FirstSkill(role, art) : nullptr;
  if (!entry) return;
  entry->exp = experience;
  entry->level = level;
  TrainingNotice(Reach<SkillsPort>().GetKFName(art) + "等级" + std::to_string(level) + "熟练度" +
                 std::to_string(experience));
}

void HandleMentorNotice(const std::string& payload) {
  FamilyBody body(payload);
  const int32_t fromId = body.Id();
  const int32_t toId = body.Id();
  if (wb_Role1 && fromId == wb_Role1->roleId) --wb_Role1->apprenticeCount;
  if (wb_Role1 && toId == wb_Role1->roleId) ++wb_Role1->apprenticeCount;
  TrainingNotice(PlayerNameById(fromId) + "\xB1\xC0\xC2\xCB" + PlayerNameById(toId) + "为优良导师");
}

void HandleMasterWarning(const std::string& payload) {
  FamilyBody body(payload);
  while (!body.AtEnd()) {
    const uint16_t item = body.Word();
    const uint16_t value = body.Word();
    const uint8_t variant = body.Byte();
    const uint8_t count = body.Byte();
    // Adds the pieces one by one. Without a role nothing is added, but the record is consumed and
    // the letter notice still appears.
    for (int32_t i = 0; wb_Role1 && i < count; ++i) wb_Role1->AddItem(item, value, variant, 0);
    if (item == kMasterLetter) TrainingNotice("你的师父寄警告函给你  ");
  }
}

void HandleLeaveSchool(const std::string& payload) {
  FamilyBody body(payload);
  const uint8_t kind = body.Byte();
  if (!wb_Role1) return;
  Twb_Role& role = *wb_Role1;
  switch (kind) {
    case 1:
    case 5:
      role.RemoveItemsById(kSchoolToken, 0, 4);
      TrainingNotice("你已经脱离门派");
      LeaveSchoolAction();
      // Kinds 1 and 5 share the whole departure; the skill loss is what sets kind 1 apart.
      if (kind == 1) role.ScaleDownSkills(1, 2);
      ResetSchool(role);
      break;
    case 2:
      TrainingNotice("无法背叛门派");
      break;
    case 3:
      // Kind 3 costs skill and clears the apprentice flag, but the role stays in its school and
      // keeps its items.
      role.ScaleDownSkills(4, 5);
      if (FactionManager) FactionManager->apprenticeFlag = 0;
      break;
    case 4:
      role.ScaleDownSkills(1, 2);
      if (FactionManager) FactionManager->apprenticeFlag = 0;
      LeaveSchoolAction();
      TrainingNotice("你已经脱离门派");
      break;
    default:
      break;
  }
}

void LeaveSchoolAction() {
  if (!wb_Role1) return;
  // Both ends are included, which makes 25 ids.
  for (uint16_t id = kFirstSchoolItem; id <= kLastSchoolItem; ++id) {
    wb_Role1->RemoveItemsById(id, 0, 1);
  }
}
