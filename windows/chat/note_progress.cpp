// What the message window shows besides the log: the progress line of the skill the role is
// working on, and the once-a-minute reminders of the fast point-spending and doubled
// proficiency states.
#include <cstdio>

#include "base/now_time.h"
#include "ui/kit_draw.h"
#include "ui/ports/role_port.h"
#include "ui/ports/skills_port.h"
#include "windows/chat/control_form.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/note_form.h"

namespace {

constexpr uint32_t kRecentSkillMs = 10000;
constexpr uint32_t kReminderMs = 60000;

// The percentage a life skill's experience makes of its level's span.
int64_t Percentage(const SkillEntry& entry) {
  const int64_t span = int64_t(entry.level + 4) * (entry.level + 4) * 10;
  return span > 0 ? int64_t(entry.value) * 100 / span : 0;
}

struct Progress {
  bool shown = false;
  int32_t level = 0;
  std::string number;
};

Progress Raw(const SkillEntry& entry) {
  return {true, entry.level, std::to_string(entry.value)};
}

Progress Percent(const SkillEntry& entry) {
  return {true, entry.level, std::to_string(Percentage(entry)) + "%"};
}

// The skill the line shows: the composition the role is busy with, else the skill used last
// (for ten seconds), else the skill of the running work.
Progress ChooseProgress() {
  const SkillWork work = Reach<SkillsPort>().SkillProgress();
  const int32_t k = work.compositionKind;
  if (k >= 201) return Raw(Reach<SkillsPort>().SkillTableEntry(3, k - 201));
  if (k >= 100) return Percent(Reach<SkillsPort>().SkillTableEntry(2, k % 100));
  if (k >= 1) return Raw(Reach<SkillsPort>().SkillTableEntry(1, k - 1));
  if (work.recentSkill != 0) {
    if (wb_NowTime - work.recentStamp < kRecentSkillMs) {
      return Percent(Reach<SkillsPort>().SkillTableEntry(2, work.recentSkill - 1));
    }
    Reach<SkillsPort>().ClearRecentSkill();
  }
  if (!work.working) return {};
  switch (work.workMode) {
    case 0:
      return Percent(Reach<SkillsPort>().SkillTableEntry(2, work.currentSkill));
    case 1:
      return Raw(work.special);
    case 2: {
      if (work.toolCode != 0) {
        const int32_t slot = HighSkillToolSlot(work.toolCode);
        return slot > 0 ? Raw(Reach<SkillsPort>().SkillTableEntry(3, slot - 1)) : Progress{};
      }
      return Raw(Reach<SkillsPort>().SkillTableEntry(1, work.skillByte - 1));
    }
    default:
      return {};
  }
}

}  // namespace

int32_t HighSkillToolSlot(int16_t toolCode) {
  // Three bands of eleven runs of ten codes from -2354 on; each run names a slot.
  static constexpr int32_t kRunSlots[11] = {5, 6, 7, 8, 2, 3, 4, 0, 9, 1, 10};
  constexpr int32_t kFirst = -2354, kBand = 110, kBands = 3;
  const int32_t offset = toolCode - kFirst;
  if (offset < 0 || offset >= kBand * kBands) return 0;
  return kRunSlots[offset % kBand / 10];
}

void Twb_NoteForm::DrawSkillProgress() {
  const Progress progress = ChooseProgress();
  if (!progress.shown) return;
  const bool compact = ControlForm && ControlForm->LayoutFlag == 1;
  const int32_t y = compact ? 538 : 428;
  char level[16];
  std::snprintf(level, sizeof level, "%3s", std::to_string(progress.level).c_str());
  DrawKitText(0, Left + 60, y, 1, "Lv   /", 20, 100, 0x001F, 0xFFFF, 0);
  DrawKitText(0, Left + 76, y, 1, level, 20, 200, 0x001F, 0xFFE0, 0);
  DrawKitText(0, Left + 128, y, 1, progress.number, 20, 200, 0x001F, 0x07E0, 0);
}

void Twb_NoteForm::Remind() {
  const bool fastSpending = Panel().quickPointSpending;
  const uint8_t doubled = Reach<SkillsPort>().DoublingByte();
  const bool doubling = doubled >= 1 && doubled <= 4;
  if (!fastSpending && !doubling) {
    reminderArmed_ = false;
    return;
  }
  if (!reminderArmed_) {
    reminderArmed_ = true;
    reminderStart_ = wb_NowTime;
  }
  if (wb_NowTime - reminderStart_ < kReminderMs) return;
  reminderStart_ = wb_NowTime;
  if (fastSpending) AddNotice("你现在是快速消点状态下.....", 0);
  if (doubling) AddNotice("你现在是熟练度加倍加成状态下.....", 0);
}
