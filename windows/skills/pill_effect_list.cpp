/*
 * Lists what still works on the own role with the time left, from two sources: the role's three
 * pill timers, counted in seconds from a start time, and the effect manager's slots, which give
 * the remaining milliseconds directly. Both end in AddPillLine, which takes milliseconds.
 */
#include "windows/skills/pill_effect_list.h"

#include "base/stopwatch.h"
#include "base/text_utils.h"
#include "windows/chat/lists/panel_lists.h"
#include "windows/chat/lists/vorn_form.h"
#include "world/role/own_role.h"
#include "world/scene/effects/effect_manager.h"

namespace {

// The order must match itemUse.pillTimers, since one index reads both.
constexpr const char* kTimerPillNames[] = {"煞气不减丹", "练功丹", "内力不减丹"};

}  // namespace

void ShowPillEffectList(TVorn_Form& list) {
  LayInfoList(list, {290, "add011", "效果", "效果名称", 30, 25});
  list.Note = "剩余时间";
  list.NoteColor = list.SubtitleColor;
  list.NoteLeft = 157;
  list.NoteTop = list.SubtitleTop;
  FillPillTimes(list);
  list.ShowForm(2);
}

void FillPillTimes(TVorn_Form& list) {
  if (wb_Role1) {
    const int64_t now = LocalTimeMs();
    for (size_t i = 0; i < std::size(kTimerPillNames); ++i) {
      const PillTimer& timer = wb_Role1->itemUse.pillTimers[i];
      if (!timer.running) continue;
      const int64_t elapsed = (now - timer.startMs) / 1000;
      // A timer can still be marked as running after its time is up, so the time is tested too.
      // With 600 seconds and a start 125400 ms ago, elapsed is 125 and 475000 ms are passed on.
      if (elapsed < timer.seconds)
        AddPillLine(list, kTimerPillNames[i], (timer.seconds - elapsed) * 1000);
    }
  }
  if (!EffectManager) return;
  // Slots count from 1, so the last one is Count() itself.
  for (int32_t n = 1; n <= EffectManager->Count(); ++n) {
    const TEffectOperator* slot = EffectManager->Slot(n);
    if (!slot) continue;
    // The tests and the line use one snapshot, so id, name and time belong together.
    const TEffectOperator::Values values = slot->Snapshot();
    if (values.effectId == 0 || !values.definition) continue;
    AddPillLine(list, values.definition->Name(), values.remainingMs);
  }
}

void AddPillLine(TVorn_Form& list, const std::string& name, int64_t remainingMs) {
  if (name.size() > 20) return;
  std::string line = name;
  if (line.size() < 15) line.resize(16, ' ');
  // Part seconds are cut off, so 90500 ms shows as 90 seconds. Negative times become 0, and the
  // cap keeps the cast to 32 bits from wrapping.
  const int64_t seconds = remainingMs < 0 ? 0 : remainingMs / 1000;
  list.AddLine(line + FormatTimeParts(uint32_t(seconds > UINT32_MAX ? UINT32_MAX : seconds),
                                      {"天", "时", "分", "秒"}));
}
