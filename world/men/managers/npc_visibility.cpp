// Which NPCs of the map are shown: by game hour and step, by map, by server-run activities and
// hunts. ComputeVisible decides from scratch; the hour and step handlers change only the NPCs
// they name.
#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "base/now_time.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/npc_rule_state.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/scene_ctrl.h"

namespace {

// kNone means only that this rule does not hide the NPC; later rules may still do so.
enum class Objection : uint8_t { kNone, kHide };

constexpr int32_t kActivityMaps[] = {1000, 2000, 3000, 4000, 5000, 6000, 7000,
                                     8000, 9000, 9151, 9350, 9351, 9352};

bool In(int32_t v, std::initializer_list<int32_t> set) {
  return std::find(set.begin(), set.end(), v) != set.end();
}

int32_t Hour() {
  // With no scene the hour and step read 0, so the rules for hour 0 apply.
  return SceneCtrl ? SceneCtrl->gameHour : 0;
}
int32_t Step() {
  return SceneCtrl ? SceneCtrl->gameEighth : 0;
}

// Outside the NPC's hour window: from its first hour S to its last E, wrapping past hour 11.
bool OutsideWindow(const Twb_NPC& npc, int32_t h) {
  const int32_t s = npc.ShowFrom[3], e = npc.ShowUntil[3];
  if (e > s) return h < s || h > e;
  return e < s && h < s && h > e;
}

bool HasHourWindow(const Twb_NPC& npc, int32_t map) {
  return (map == 2402 && In(npc.ObjectId, {16, 17, 21})) || (map == 4000 && npc.ObjectId == 124) ||
         In(npc.NpcNo, {13009, 15013, 22026, 30024});
}

bool IsTimedGuard(uint16_t no) {
  return InRange(no, 39001, 39008) || InRange(no, 39010, 39019) || no == 39029 || no == 39030;
}

// The activity table entry of an activity NPC: 59000-59004, 59011-59024, 60234-60235.
int32_t ActivityEntry(uint16_t no) {
  if (InRange(no, 59000, 59004)) return no - 59000;
  if (InRange(no, 59011, 59024)) return no - 59006;
  if (InRange(no, 60234, 60235)) return no - 60234 + 19;
  return -1;
}

// Takes the NPC by reference because some rules also move it: activity NPCs go to the place in the
// table and NPC 60375 to its map's point. The first rule that matches the number answers.
Objection SpecialRule(Twb_NPC& npc, int32_t map) {
  const NpcRuleState& rules = NpcRuleValues();
  const uint16_t no = npc.NpcNo;
  if (map == 2807 && no == 38708) return Objection::kHide;
  static constexpr uint16_t kSwitchNpcs[] = {38414, 60913, 60916, 60935, 60967, 60983};
  // Switch numbers count from 1, hence the - 1 at the lookup: NPC 38414 reads switch 6, at index
  // 5.
  static constexpr int32_t kSwitchOf[] = {6, 1, 2, 3, 4, 5};
  for (size_t i = 0; i < std::size(kSwitchNpcs); ++i)
    if (no == kSwitchNpcs[i])
      return rules.eventSwitches[size_t(kSwitchOf[i] - 1)] ? Objection::kNone : Objection::kHide;
  if (InRange(no, 55001, 55004) || InRange(no, 60028, 60063)) return Objection::kHide;
  if (InRange(no, 56660, 56665))
    return TrainingCounterAt(rules, npc.CounterIndex) > 0 ? Objection::kNone : Objection::kHide;
  if (const int32_t k = ActivityEntry(no); k >= 0) {
    const NpcActivityPlace& place = rules.activityPlaces[size_t(k)];
    const bool activityMap = std::find(std::begin(kActivityMaps), std::end(kActivityMaps), map) !=
                             std::end(kActivityMaps);
    // The entry must name both this NPC and this map, so an unfilled entry keeps the NPC hidden.
    if (!activityMap || place.npcNo != no || place.map != map) return Objection::kHide;
    // Home moves along with the position, because roaming targets are chosen around home.
    npc.X = npc.HomeX = place.x;
    npc.Y = npc.HomeY = place.y;
    return Objection::kNone;
  }
  if (InRange(no, 59005, 59010))
    return rules.activityFlags[size_t(no - 59005)] ? Objection::kNone : Objection::kHide;
  // Outside a hunt NPC 60007 is hidden only at these four posts, told apart by home position;
  // elsewhere it stays.
  if (no == 60007 && !rules.huntRunning) {
    const bool guarded = (map == 1300 && npc.HomeX == 320 && npc.HomeY == 400) ||
                         (map == 2800 && npc.HomeX == 540 && npc.HomeY == 1420) ||
                         (map == 3300 && npc.HomeX == 1000 && npc.HomeY == 480) ||
                         (map == 8100 && npc.HomeX == 920 && npc.HomeY == 400);
    return guarded ? Objection::kHide : Objection::kNone;
  }
  if (no == 60375) {
    if (map != rules.huntEventMap) return Objection::kHide;
    for (const NpcMapPoint& p : kWanderingNpcPoints)
      if (p.map == map) {
        // If no point is listed for the map, the NPC keeps its position and is still shown.
        npc.X = npc.HomeX = p.x;
        npc.Y = npc.HomeY = p.y;
        break;
      }
    return Objection::kNone;
  }
  // 60862 shows on map 3300 in hunt group 1; elsewhere it stands as the other rules leave it.
  if (no == 60862 && !rules.huntRunning) return Objection::kHide;
  return Objection::kNone;
}

void Show(Twb_NPC& npc) {
  npc.Visible = 1;
  // Restarts the frame and rest clocks, so the NPC does not set off the moment it appears.
  npc.FrameTime = npc.ArriveTime = wb_NowTime;
}
void Hide(Twb_NPC& npc) {
  // Drops any walk under way, so an NPC shown again stands still instead of resuming an old leg.
  npc.Stop();
  npc.Visible = 0;
}
void ShowIf(Twb_NPC& npc, bool shown) {
  shown ? Show(npc) : Hide(npc);
}

// The hour handler's rule for one NPC: the first rule naming it decides.
void HourRule(Twb_NPC& npc, int32_t map, int32_t h) {
  const uint16_t id = npc.ObjectId, no = npc.NpcNo;
  const bool lateNight = h <= 1 || h >= 10;
  if (map == 2822 && (id == 5 || id == 6)) return ShowIf(npc, h == 10 || h == 11);
  if (map == 5000 && InRange(id, 141, 144)) return ShowIf(npc, h == 0);
  if ((map == 5000 && id == 145) || (map == 6000 && id == 144) || (map == 3000 && id == 115))
    return ShowIf(npc, lateNight);
  if (map == 15 && no == 26049) return ShowIf(npc, h == 8);
  if (HasHourWindow(npc, map)) {
    // Acts only at the edges of the window and leaves other hours alone. The hide comes one hour
    // after the last shown hour, modulo 12: a window ending at 11 hides at 0.
    if (h == npc.ShowFrom[3])
      Show(npc);
    else if (h == (npc.ShowUntil[3] + 1) % 12)
      Hide(npc);
    return;
  }
  // These guards go at hour 0 and return at hour 1; the remaining hours change nothing.
  if (IsTimedGuard(no)) {
    if (h == 0) {
      SetNpcVisible(npc, 0);
      npc.Stop();
    } else if (h == 1) {
      npc.FrameTime = npc.ArriveTime = wb_NowTime;
      SetNpcVisible(npc, 1);
    }
    return;
  }
  if (no == 56483) ShowIf(npc, h == 0);
}

}  // namespace

// Starts from shown and lets the rules run in order. Lines that assign a condition and return
// override what came before, even a hide from SpecialRule, while those that only set 0 can hide
// but never bring an NPC back. Moving a rule can therefore change the outcome.
void Twb_NPC::ComputeVisible() {
  const int32_t map = NpcOwnMap(), h = Hour(), s = Step();
  Visible = 1;
  if (SpecialRule(*this, map) == Objection::kHide) Visible = 0;
  if (In(map, {3000, 5000, 6000, 8000}) && NpcNo == 56483) {
    Visible = h <= 1;
    return;
  }
  if (map == 8000 && (NpcNo == 39003 || NpcNo == 39007)) Visible = 0;
  if ((In(map, {1304, 3301, 8101, 10702}) && NpcNo == 39035) || (map == 2801 && NpcNo == 39003))
    Visible = 0;
  if (map == 2806 && InRange(NpcNo, 41269, 41275)) {
    static constexpr uint8_t kObjectOf[] = {6, 9, 7, 10, 11, 12, 8};
    const int32_t k = NpcNo - 41269;
    // Each race step shows one NPC on its own object: 41270 gives k = 1, so it needs object 9 and
    // race step 2.
    Visible = ObjectId == kObjectOf[k] && NpcRuleValues().raceStep == k + 1;
    return;
  }
  if (map == 3313 && NpcNo == 38536) {
    Visible = h == 0 && s >= 1 && s <= 3;
    return;
  }
  if (map == 9113 && NpcNo == 22085) {
    Visible = h == 0 && s == 0;
    return;
  }
  if (map == 3324 && NpcNo == 23005) {
    Visible = h == 8 && s == 3;
    return;
  }
  if (map == 2822 && (ObjectId == 5 || ObjectId == 6)) {
    Visible = h == 10 || h == 11;
    return;
  }
  if (map == 5000 && InRange(ObjectId, 141, 144)) {
    Visible = h == 0;
    return;
  }
  if ((map == 5000 && ObjectId == 145) || (map == 6000 && ObjectId == 144) ||
      (map == 3000 && ObjectId == 115)) {
    Visible = h <= 1 || h >= 10;
    return;
  }
  if (map == 15 && NpcNo == 26049) {
    Visible = h == 8;
    return;
  }
  if (HasHourWindow(*this, map)) {
    // Only hides, so an earlier objection stands even inside the window.
    if (OutsideWindow(*this, h)) Visible = 0;
    return;
  }
  if (IsTimedGuard(NpcNo) && h == 0) Visible = 0;
}

void Twb_NPCManager::RefreshVisibility() {
  if (NpcManagerIdle()) return;
  for (int32_t i = 0; i < Used; ++i)
    if (Items[size_t(i)]) Items[size_t(i)]->ComputeVisible();
}

// Uses the hour it is given, whereas OnStepChanged reads hour and step from the scene.
void Twb_NPCManager::OnHourChanged(int32_t hour) {
  const int32_t map = NpcOwnMap();
  for (int32_t i = 0; i < Used; ++i)
    if (Items[size_t(i)]) HourRule(*Items[size_t(i)], map, hour);
}

// NPCs that no branch names keep their state. A named one is shown or hidden on each step, so its
// clocks restart even when its visibility stays the same.
void Twb_NPCManager::OnStepChanged() {
  const int32_t map = NpcOwnMap(), h = Hour(), s = Step();
  for (int32_t i = 0; i < Used; ++i) {
    Twb_NPC* npc = Items[size_t(i)].get();
    if (!npc) continue;
    const uint16_t no = npc->NpcNo;
    if (map == 3313 && no == 38536)
      ShowIf(*npc, h == 0 && s >= 1 && s <= 3);
    else if (map == 3324 && no == 23005)
      ShowIf(*npc, h == 8 && s == 3);
    else if ((map == 9113 && no == 22085) || (map == 3501 && no == 58021))
      ShowIf(*npc, h == 0 && s == 0);
  }
}
