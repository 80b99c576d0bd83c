// The controller's small time-driven jobs in the scene's tick: the porter's hand-over every five
// seconds, the in-use reminder every ten minutes, the end requests of overdue buff slots and the
// ends of the timed item-effect slots. Times are frame-clock milliseconds compared as unsigned
// differences; a start of 0 means not running.
#include <cstdint>
#include <string>

#include "base/now_time.h"
#include "base/stopwatch.h"
#include "net/request_bytes.h"
#include "net/requests_facilities.h"
#include "net/requests_masters.h"
#include "net/requests_trade.h"
#include "ui/ports/chat_port.h"
#include "windows/skills/high_level_skill_ops.h"
#include "world/role/own_role.h"

namespace {

constexpr uint32_t kPorterPeriod = 5000;
constexpr int32_t kPorterBatch = 50;
constexpr uint8_t kToTheBank = 1;
constexpr uint32_t kReminderPeriod = 600000;
constexpr uint32_t kBuffDuration = 1200000;
// An overdue buff slot asks again at most this often until the server ends it.
constexpr uint32_t kBuffRepeat = 1000;
constexpr uint8_t kEndState = 2;
constexpr double kDayMs = 86400000;

// How a timed slot ends: after `duration` ms, or (slot 12) when the local date-time passes its
// expiry; whether the server is asked to end it, and whether its line is shown.
struct TimedSlotEnd {
  uint32_t duration;  // 0: by the expiry
  bool request;
  bool line;
  const char* text;
};
constexpr TimedSlotEnd kTimedSlotEnds[Tmev_HighLevelSkill::kTimedSlots] = {
    {7200000, true, true, "自修加倍丹药效结束"},
    {600000, true, true, "海洋之心药效结束"},
    {600000, true, true, "圣洁之心药效结束"},
    {600000, true, true, "热血之心药效结束"},
    {600000, true, true, "涌泉之心药效结束"},
    {180000, true, true, "正露丸药效结束"},
    {1800000, true, true, "战斗狼烟药效结束"},
    {1800000, true, true, "朝阳无极丹药效结束"},
    {900000, true, true, "烈阳乾坤丹药效结束"},
    {300000, true, true, "炽阳扭转丹药效结束"},
    {7200000, true, true, "幸运之星药效结束"},
    {43200000, true, true, "无敌幸运之星药效结束"},
    {0, false, true, "自修加倍丹(大)药效结束"},
    {600000, false, false, "无极武卷结束使用"},
    {600000, false, false, "无极铠卷结束使用"},
    {1200000, false, true, ""},
    {1200000, false, true, ""},
};
constexpr size_t kExpirySlot = 12;

void JobNotice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

bool Overdue(uint32_t start, uint32_t duration) {
  return start != 0 && wb_NowTime - start >= duration;
}

// [id:2][value:2][kind:1][count:2], the porter's order for the strongbox.
std::string PorterOrder(const AutoWorkItem& item, int32_t count) {
  return RequestBytes(0)
      .Word(item.itemId)
      .Word(item.value)
      .Byte(item.variant)
      .Word(uint16_t(count))
      .str()
      .substr(1);
}

}  // namespace

void HighLevelSkillOps::TickPorter() {
  AdvancedSkillState& porter = s_.resumable;
  if (porter.autoWorkStart == 0 || wb_NowTime - porter.autoWorkStart <= kPorterPeriod) return;
  porter.autoWorkStart = wb_NowTime;
  if (!wb_Role1) return;
  for (const AutoWorkItem& item : porter.autoWorkItems) {
    if (item.itemId == 0 || wb_Role1->CountFreeItemById(item.itemId) < kPorterBatch) continue;
    if (porter.autoWorkKind == kToTheBank) {
      if (auto* sender = TradeSender())
        sender->SendBankItem(0, item.itemId, item.value, item.variant, kPorterBatch);
    } else if (auto* sender = MasterSender()) {
      sender->SendPorterStore(PorterOrder(item, kPorterBatch));
    }
    JobNotice("脚夫正在帮你存放东西");
  }
}

void HighLevelSkillOps::TickReminder() {
  if (s_.inUseStart == 0 || wb_NowTime - s_.inUseStart <= kReminderPeriod) return;
  JobNotice(s_.inUseName + " 使用中");
  s_.inUseStart = wb_NowTime;
}

void HighLevelSkillOps::TickBuffSlots() {
  if (s_.buffRepeatAt != 0 && wb_NowTime - s_.buffRepeatAt < kBuffRepeat) return;
  bool asked = false;
  for (size_t slot = 0; slot < s_.buffStart.size(); ++slot) {
    if (!Overdue(s_.buffStart[slot], kBuffDuration)) continue;
    if (auto* sender = FacilitySender()) sender->SendSkillBook74(uint8_t(slot + 1), kEndState);
    asked = true;
  }
  if (asked) s_.buffRepeatAt = wb_NowTime;
}

void HighLevelSkillOps::TickTimedSlots() {
  const double today = double(LocalTimeMs()) / kDayMs;
  for (size_t slot = 0; slot < s_.timedSlots.size(); ++slot) {
    Tmev_HighLevelSkill::TimedSlot& timed = s_.timedSlots[slot];
    if (timed.start == 0) continue;
    const TimedSlotEnd& end = kTimedSlotEnds[slot];
    const bool ends =
        slot == kExpirySlot ? today > s_.selfTrainDeadline : Overdue(timed.start, end.duration);
    if (!ends) continue;
    timed = {};
    if (slot == kExpirySlot) s_.selfTrainDeadline = 0;
    // The request carries the slot as it is now, cleared.
    if (end.request && FacilitySender())
      FacilitySender()->SendSkillBook80(uint8_t(slot + 1), kEndState,
                                        {timed.id, timed.value, timed.kind});
    if (end.line) JobNotice(end.text);
  }
}
