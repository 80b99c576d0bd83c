/*
 * Uses the two training pills by themselves in the caves, ends timed effects and edits the stored
 * shortcut pages. RunTrainingPills passes each pill through RunPill, which handles the map, the
 * use and the expiry in that order; AutoUse does the using and starts the timer that RunPill
 * checks on later calls. The flags and timers live in the role's itemUse, so nothing is kept here
 * between calls. The shortcut functions share ForStoredEntries and work on the stored pages, not
 * on the shown slots.
 */
#include "world/men/training_pills.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"
#include "base/stopwatch.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "net/requests_role.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"

namespace {

constexpr uint16_t kFirstCave = 13000, kLastCave = 13185;
constexpr int32_t kPillEffectS = 7200;
constexpr char kBattleTimerFamily = 49, kBattleTimerEnded = 7;

// What differs between the two pills, so that AutoUse and RunPill serve both. `flag` is a pointer
// to member and picks the pill's switch inside itemUse; `timer` is 1 or 2, as entry 0 belongs to
// EndKillerPill.
struct Pill {
  uint16_t id;
  uint8_t RoleItemUseState::*flag;
  size_t timer;  // in the role's pill timers
  const char* stopped;
  const char* expired;
  const char* leftCaves;
};
constexpr Pill kTrainingPill = {28203,
                                &RoleItemUseState::trainingPillFlag,
                                1,
                                "停止,自动使用「练功丹」",
                                "「练功丹」药效已过",
                                "离开练功山洞，「练功丹」药效结束"};
constexpr Pill kInnerPowerPill = {28204,
                                  &RoleItemUseState::innerPowerPillFlag,
                                  2,
                                  "停止,自动使用「内力练功丹」",
                                  "「内力练功丹」药效已过",
                                  "离开练功山洞，「内力练功丹」药效结束"};

bool InCaves(uint16_t map) {
  return map >= kFirstCave && map <= kLastCave;
}

int32_t ShownSlotOf(const Twb_Role& role, uint16_t id) {
  const auto found = std::find_if(role.quickSlots.begin(), role.quickSlots.end(),
                                  [id](const QuickSlot& q) { return q.id == id; });
  return found == role.quickSlots.end() ? -1 : int32_t(found - role.quickSlots.begin());
}

void AutoUse(const Pill& pill) {
  if (!wb_Role1) return;
  Twb_Role& role = *wb_Role1;
  int32_t slot = ShownSlotOf(role, pill.id);
  // Only the shown page is searched, so the bar itself is turned; the bound ends the search after
  // one full round.
  for (int32_t turn = 0; slot < 0 && turn < kShortcutPageCount; ++turn) {
    role.NextShortcutPage();
    slot = ShownSlotOf(role, pill.id);
  }
  if (slot < 0) {
    role.itemUse.*pill.flag = 0;
    Reach<ChatPort>().AddNotice(kTrainingPill.stopped, 0);  // the same wording for both pills
    return;
  }
  const QuickSlot& shown = role.quickSlots[size_t(slot)];
  if (auto* sender = RoleSender()) sender->SendUseItem(pill.id, shown.value, shown.variant, 1, 0);
  // Starting the timer at once keeps RunPill from using another pill on its next call. The slot is
  // cleared only after the send, because `shown` refers into it.
  role.itemUse.pillTimers[pill.timer] = {true, LocalTimeMs(), kPillEffectS};
  Reach<ChatPort>().AddNotice("「练功丹」药效开始", 0);  // the same wording for both pills
  role.ClearQuickSlot(slot);
}

void RunPill(Twb_Role& role, const Pill& pill, uint16_t map) {
  const bool inCaves = InCaves(map);
  uint8_t& flag = role.itemUse.*pill.flag;
  if (flag != 0 && !inCaves) {
    flag = 0;
    Reach<ChatPort>().AddNotice(pill.stopped, 0);
  }
  // A reference, so a timer started by AutoUse below is seen at once: its elapsed time is near 0
  // and the call returns inside the caves.
  PillTimer& timer = role.itemUse.pillTimers[pill.timer];
  if (flag != 0 && !timer.running && inCaves) AutoUse(pill);
  if (!timer.running) return;
  // Within its time the effect ends only outside the caves; once the time is reached it ends on
  // any map, with the expiry notice.
  if (LocalTimeMs() - timer.startMs < int64_t(timer.seconds) * 1000) {
    if (inCaves) return;
    Reach<ChatPort>().AddNotice(pill.leftCaves, 0);
  } else {
    Reach<ChatPort>().AddNotice(pill.expired, 0);
  }
  timer.running = false;
}

// Visits the stored entries page by page until `visit` answers true.
template <class Visit>
void ForStoredEntries(Visit visit) {
  ShortcutStore* store = Reach<ShellPort>().Shortcuts();
  if (!store) return;
  for (QuickSlotRow& page : store->ExtendedRows) {
    for (QuickSlot& entry : page) {
      if (visit(entry)) return;
    }
  }
}

}  // namespace

void RunTrainingPills(uint16_t map) {
  if (!wb_Role1) return;
  RunPill(*wb_Role1, kTrainingPill, map);
  RunPill(*wb_Role1, kInnerPowerPill, map);
}

void EndBattleEffectTimer() {
  if (!wb_Role1) return;
  BattleTimerState& effect = wb_Role1->battleTimerState;
  // Exactly `seconds` still counts as running here: with 300 s the effect runs at 300000 ms and
  // ends at 300001.
  if (effect.flag == 0 || LocalTimeMs() - effect.startedMs <= int64_t(effect.seconds) * 1000)
    return;
  effect.flag = 0;
  if (Commute) Commute->Send(std::string{kBattleTimerFamily, kBattleTimerEnded});
}

void EndKillerPill() {
  if (!wb_Role1) return;
  PillTimer& timer = wb_Role1->itemUse.pillTimers[0];
  if (!timer.running || LocalTimeMs() - timer.startMs < int64_t(timer.seconds) * 1000) return;
  timer.running = false;
  Reach<ChatPort>().AddNotice("「煞气不减丹」药效已过", 0);
}

void AutoUseInnerPowerPill() {
  AutoUse(kInnerPowerPill);
}

void AddToFreeShortcutSlot(uint16_t id, uint16_t value, uint8_t variant) {
  ForStoredEntries([&](QuickSlot& entry) {
    if (entry.id != 0) return false;
    entry.id = id;
    entry.value = value;
    entry.variant = variant;
    if (wb_Role1) wb_Role1->LoadShortcutPage();
    return true;
  });
}

void RemoveFromShortcutPages(uint16_t id) {
  ForStoredEntries([&](QuickSlot& entry) {
    if (entry.id != id) return false;
    entry = QuickSlot{};
    if (wb_Role1) wb_Role1->LoadShortcutPage();
    return true;
  });
}

void ReleaseShortcutItems() {
  if (!wb_Role1) return;
  // Answering false visits every entry, so an id held in two entries is released twice, once for
  // each.
  ForStoredEntries([](QuickSlot& entry) {
    if (entry.id != 0) wb_Role1->ReleaseShortcutEntries(entry.id, 1);
    return false;
  });
}
