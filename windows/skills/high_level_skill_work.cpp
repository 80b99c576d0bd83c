// Automatic work at a resource zone from start to stop, and the server's yield of each round.
#include <string>
#include <string_view>

#include "base/now_time.h"
#include "base/port.h"
#include "net/msg_fields.h"
#include "net/requests_advanced_work.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_cursor.h"
#include "windows/skills/advanced_records.h"
#include "windows/skills/high_level_skill_ops.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"
#include "world/role/rules/text_checks.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint8_t kStartWork = 1, kContinueWork = 2, kStopWork = 3;
constexpr uint8_t kSeedWork = 4;
constexpr uint8_t kRoleWorking = 2, kRoleIdle = 0;
constexpr size_t kGainLineBytes = 69;

void WorkNotice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// All three work steps send through here. Without a sender the request is dropped with no notice,
// while the local changes its callers make still stand.
void SendWork(uint8_t mode, uint8_t kind, uint16_t zone, uint16_t tool, uint16_t toolValue,
              uint8_t toolKind) {
  if (AdvancedWorkRequests* sender = AdvancedWorkSender())
    sender->SendAdvancedWork({mode, kind, zone, tool, toolValue, toolKind});
}

// The line a round without a yield shows, by the work kind; none for other kinds.
const char* FailureLine(uint8_t kind) {
  switch (kind) {
    case 1:
      return "好硬的木头,手都长水泡了...";
    case 2:
      return "鱼都不吃饵,等到快睡着...";
    case 3:
      return "好难挖,手都长水泡了...";
    default:
      return nullptr;
  }
}

}  // namespace

void HighLevelSkillOps::StartWork(uint8_t kind, uint16_t zone, uint16_t tool, uint16_t toolValue,
                                  uint8_t toolKind) {
  // Kind 4 skips the role's working state and the notice, but it still sets the working flag and
  // sends the start request below.
  if (kind != kSeedWork) {
    if (wb_Role1) wb_Role1->workState = kRoleWorking;
    WorkNotice("工作中... 自动做进阶技能启动");
  }
  s_.working = true;
  SendWork(kStartWork, kind, zone, tool, toolValue, toolKind);
}

void HighLevelSkillOps::ContinueWork(uint8_t kind, uint16_t zone, uint16_t tool, uint16_t toolValue,
                                     uint8_t toolKind) {
  SendWork(kContinueWork, kind, zone, tool, toolValue, toolKind);
}

void HighLevelSkillOps::StopWork(uint8_t kind, uint16_t zone, uint16_t tool, uint16_t toolValue,
                                 uint8_t toolKind) {
  // The reset is the same for each kind, so it also runs for kind 4, whose start left the role's
  // state alone.
  if (wb_Role1) wb_Role1->workState = kRoleIdle;
  SendWork(kStopWork, kind, zone, tool, toolValue, toolKind);
  s_.workMode = 1;
  s_.working = false;
  // Zero stands for no changed record, which is why ApplyWorkResult stores slot + 1 here.
  s_.lastChanged = 0;
  s_.practisedRecord = 0;
  if (Cursor) {
    Cursor->SetCursorKind(0);
    Cursor->TargetPick = false;
  }
  if (SceneCtrl) SceneCtrl->actionRunning = false;
  WorkNotice("工作结束");
}

// [item:2][count:1][grade:1][life skill:1][level:1][proficiency:4]; a short payload is refused
// whole before anything is shown or stored.
void HighLevelSkillOps::ApplyWorkResult(std::string_view payload) {
  MsgFieldReader body(payload);
  const uint16_t item = body.Word();
  // Each initialiser finishes before the next begins, so these reads follow the payload's order.
  // As arguments of one call they would have no fixed order.
  const uint8_t count = body.Byte(), grade = body.Byte(), lifeSkill = body.Byte();
  const uint8_t level = body.Byte();
  const int32_t proficiency = body.Int();
  // A count of 0 marks a round without a yield. The record update below still runs, because level
  // and proficiency come in the same payload.
  if (count == 0) {
    // The payload carries no work kind, so the line is chosen by the kind kept in the state; kind
    // 4 has no line and shows nothing.
    if (const char* line = FailureLine(s_.workKind)) WorkNotice(line);
  } else {
    WorkNotice(CutText("得到 " + ItemName(item), kGainLineBytes));
    if (wb_Role1) wb_Role1->ChangeItemCount(item, count, 0);
  }
  const int32_t slot = FindAdvancedRecord(grade, lifeSkill);
  // Without a matching record the yield has already been shown and added, and the last change
  // stays as it was.
  if (slot < 0) return;
  StoreAdvancedRecord(slot, level, proficiency);
  // One-based, so slot 0 is stored as 1 and stays distinct from the 0 that StopWork writes.
  s_.lastChanged = uint8_t(slot + 1);
  s_.changeTime = wb_NowTime;
}
