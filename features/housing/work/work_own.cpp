// The own role's work at a spot or plot: the click that starts it, its ticks with a progress
// request every 8,000 ms, the growth of the own plot and the stop.
#include <algorithm>
#include <cstdint>
#include <string>

#include "base/file_log.h"
#include "base/now_time.h"
#include "features/housing/work/map_work.h"
#include "net/requests_work.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/sea_port.h"
#include "ui/wb_cursor.h"
#include "world/role/own_role.h"
#include "world/scene/events/rusk_draw.h"

namespace {

constexpr int32_t kNormalCursor = 0, kWorkingCursor = 22;
constexpr uint8_t kStart = 1, kProgress = 2, kStop = 3;  // steps of the spot and farm requests
// A progress request goes out once more than 8,000 ms have gathered; at most 2,000 ms of the
// surplus counts towards the next one.
constexpr uint32_t kProgressMs = 8000, kMostCarryMs = 2000, kStageMs = 4000, kLastStageMs = 1000;
constexpr uint32_t kLastStage = 5;
constexpr int32_t kLevelTreeSpot = 56, kLevelMineSpot = 59;
constexpr uint8_t kChopSkill = 1, kMineSkill = 6;
constexpr uint16_t kMasteredPractice = 100;
constexpr const char* kTired = "(精力不足)好..累..喔....";
constexpr const char* kNoLevel = "等级不足 无法在此工作区工作";
// Indexed by the kind WorkKindOfItem returns, 1 to 5, so the order here must follow the order of
// the tool tables there.
constexpr const char* kStartNotices[] = {"", "砍树...", "钓鱼...", "挖矿...", "播种...", "耕种..."};

void WorkNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

void SendSpotWork(uint8_t step, int32_t kind, int32_t spot, uint16_t tool, uint16_t value,
                  uint8_t slot) {
  if (auto* sender = WorkSender())
    sender->SendWorkAction(step, uint8_t(kind), uint8_t(spot), tool, value, slot);
}

void SendFarmRequest(int32_t plot, uint8_t step, uint16_t tool, uint16_t value, uint8_t slot) {
  if (auto* sender = WorkSender()) sender->SendWorkSpot(uint8_t(plot), step, tool, value, slot);
}

// The cursor plain, the role no longer working at a spot, the ground drawer's work pick off.
void ClearWorkMarks() {
  if (Cursor) Cursor->SetCursorKind(kNormalCursor);
  if (wb_Role1) wb_Role1->workKind = 0;
  if (GroundDrawer) GroundDrawer->workPickMode = false;
}

// One of the role's practice records of the skill, in any group, is mastered.
bool MasteredPractice(uint8_t skill) {
  // The word must equal 100 exactly; with no role nothing counts as mastered.
  if (!wb_Role1) return false;
  return std::any_of(
      wb_Role1->practiceRecords.begin(), wb_Role1->practiceRecords.end(),
      [skill](const PracticeRecord& r) { return r.skill == skill && r.word == kMasteredPractice; });
}

// A plot's stage after `stages` more, and whether it is done: past stage 5, or at stage 5 for
// more than 1,000 ms.
bool GrowPlot(WorkSpotRec& plot, uint32_t stages) {
  // The callers put the whole elapsed time in Timer first, and the remainder below leaves the time
  // into the new stage. For example stage 3 with Timer 9,500 and 2 stages becomes stage 5 with
  // Timer 1,500, which is over 1,000, so the plot is done and its State goes to 0.
  const uint32_t state = plot.State + stages;
  if (stages != 0) plot.Timer %= kStageMs;
  const bool done = state > kLastStage || (state == kLastStage && plot.Timer > kLastStageMs);
  plot.State = done ? 0 : uint8_t(state);
  return done;
}

}  // namespace

bool HasWorkEnergy() {
  if (!wb_Role1) return false;
  const Twb_Role& role = *wb_Role1;
  // The need falls by one for each 8 points of strength and constitution together: 50 and 30 give
  // 30 - 80 / 8 = 20. The signed casts matter for a sum of 248 or more, where the need turns
  // negative and must not wrap to a huge number.
  return int32_t(role.jing) >= 30 - (int32_t(role.strength) + int32_t(role.constitution)) / 8;
}

bool TRusk_Work::StartWorkAt(int32_t x, int32_t y, uint16_t tool, uint16_t value, uint8_t slot) {
  // WorkType is overwritten even when the click is refused further down; TickWork later branches
  // on it.
  WorkType = GroundDrawer ? GroundDrawer->pickedKind : -1;
  if (WorkType == -1) return false;
  const int32_t kind = WorkKindOfItem(tool);
  if (kind == kNoWork) return false;
  // Spot tools must match the picked kind exactly. Seeds and farming tools both need a pick of
  // kSowing, so WorkType is kSowing for farming work too.
  if (kind <= kMining ? kind != WorkType : WorkType != kSowing) return false;
  if (kind != kFarming && !HasWorkEnergy()) {
    if (wb_Role1) wb_Role1->StopAutoWork(false);
    WorkNotice(kTired);
    return false;
  }
  if (!TakeStartSpot(kind, x, y)) return false;
  WorkNotice(kStartNotices[kind]);
  if (kind <= kMining) {
    SendSpotWork(kStart, kind, CurrentSpot, tool, value, slot);
  } else if (kind == kSowing) {
    // Sowing has its own request, which carries the plot and, in tool, the seed's item id.
    if (auto* sender = WorkSender()) sender->SendWorkValue(uint8_t(CurrentSpot), tool);
  } else {
    SendFarmRequest(CurrentSpot, kStart, tool, value, slot);
  }
  return true;
}

// The spot or plot the click works, in CurrentSpot; false (with its notice when the level is
// missing) when there is none to work. Fishing from a sailing ship needs no spot.
bool TRusk_Work::TakeStartSpot(int32_t kind, int32_t x, int32_t y) {
  if (kind == kFishing && Reach<SeaPort>().BoatTripUnderWay()) {
    CurrentSpot = 0;
    return true;
  }
  // Farming is lowered to kSowing because FindWorkSpot knows the plots under that kind alone.
  CurrentSpot = FindWorkSpot(x, y, std::min(kind, int32_t(kSowing)));
  // Tree spot 56 needs practice of skill 1 and mine spot 59 practice of skill 6, the latter unless
  // MineLevelWaived is set.
  const bool levelMissing =
      (kind == kTrees && CurrentSpot == kLevelTreeSpot && !MasteredPractice(kChopSkill)) ||
      (kind == kMining && CurrentSpot == kLevelMineSpot && MineLevelWaived == 0 &&
       !MasteredPractice(kMineSkill));
  if (levelMissing) {
    WorkNotice(kNoLevel);
    return false;
  }
  if (kind <= kMining) return CurrentSpot != -1;
  // Plot gives null for a number outside the plots, including the -1 of a missing ground drawer. A
  // farming tool also needs an item in the plot.
  const WorkSpotRec* plot = Plot(CurrentSpot);
  return plot && (kind == kSowing || plot->Item != 0);
}

void TRusk_Work::TickWork(uint16_t tool, uint16_t value, uint8_t slot) {
  // The working cursor is what keeps the work alive: any other cursor ends it at the next tick,
  // with a stop request.
  if (!Cursor || Cursor->Kind != kWorkingCursor) {
    StopWork();
    if (wb_Role1) wb_Role1->StopAutoWork(true);
    return;
  }
  // Plots branch off before the energy check, just as StartWorkAt lets farming begin without it.
  if (WorkType == kSowing) {
    ShownKind = uint8_t(kSowing);
    return TickOwnPlot(tool, value, slot);
  }
  if (!HasWorkEnergy()) {
    WorkNotice(kTired);
    if (wb_Role1) wb_Role1->FillQuickSlot(Cursor->QuickSlot);
    StopWork();
    if (wb_Role1) wb_Role1->StopAutoWork(false);
    return;
  }
  const uint32_t now = wb_NowTime;
  // An OwnStart of 0 means the clock is not running, so the first tick after a start or stop sets
  // it and sends nothing.
  if (OwnStart == 0) OwnStart = now, OwnCarry = 0;
  const uint32_t elapsed = now - OwnStart + OwnCarry;
  if (WorkType < kTrees || WorkType > kMining) return;
  ShownKind = uint8_t(WorkType);
  if (elapsed <= kProgressMs) return;
  // With 8,500 ms elapsed, 500 carry over and the next request is due after a further 7,500. After
  // a stall of 12,000 ms the carry is cut from 4,000 to 2,000, so delayed ticks don't cause a
  // burst of requests.
  OwnCarry = std::min(elapsed - kProgressMs, kMostCarryMs);
  OwnStart = now;
  // With a tool of another kind in hand the period still restarts, but no request is sent.
  if (WorkKindOfItem(tool) == WorkType)
    SendSpotWork(kProgress, WorkType, CurrentSpot, tool, value, slot);
}

void TRusk_Work::TickOwnPlot(uint16_t tool, uint16_t value, uint8_t slot) {
  const uint32_t now = wb_NowTime;
  WorkSpotRec* plot = Plot(CurrentSpot) ? &Spots[size_t(CurrentSpot)] : nullptr;
  if (!plot || plot->Item == 0) return;
  if (OwnStart == 0) OwnStart = now, OwnCarry = 0;
  const uint32_t elapsed = now - OwnStart + OwnCarry;
  // WorkType is kSowing here, so the kind one above it is farming: holding a seed does not make
  // the plot grow.
  if (WorkKindOfItem(tool) != WorkType + 1) return;
  // At 4,300 ms elapsed, one stage is added and 300 ms carry over. OwnStart then moves to now, so
  // a tick 50 ms later sees 350.
  const uint32_t stages = elapsed / kStageMs;
  OwnCarry = elapsed % kStageMs;
  plot->Timer = elapsed;
  if (GrowPlot(*plot, stages))
    FinishOwnPlot(tool, value, slot);
  else
    OwnStart = now;
}

// The request goes first because it needs CurrentSpot, which is cleared below. The clock ends at
// 0, which is why TickOwnPlot sets OwnStart to now just when the plot is not done.
void TRusk_Work::FinishOwnPlot(uint16_t tool, uint16_t value, uint8_t slot) {
  SendFarmRequest(CurrentSpot, kProgress, tool, value, slot);
  // The worker stays on record while the rest of the plot is zeroed; with Item 0 both plot ticks
  // pass it over.
  if (Plot(CurrentSpot)) Spots[size_t(CurrentSpot)] = {Spots[size_t(CurrentSpot)].Worker, 0, 0, 0};
  CurrentSpot = 0;
  ClearWorkMarks();
  OwnStart = 0;
  OwnCarry = 0;
}

void TRusk_Work::TickOtherPlots() {
  const uint32_t now = wb_NowTime;
  if (PlotsLast == 0) PlotsLast = now, PlotsCarry = 0;
  for (int32_t p = 1; p < kPlots; ++p) {
    WorkSpotRec& plot = Spots[size_t(p)];
    if (p == CurrentSpot || plot.Item == 0 || plot.State == 0) continue;
    // A plot at stage 1 with Timer 0 waits here until a report makes Timer nonzero, as
    // MarkSpotFinished does.
    if (plot.State == 1 && plot.Timer == 0) continue;
    const uint32_t t = now - PlotsLast + PlotsCarry;
    plot.Timer = t;
    PlotsCarry = t % kStageMs;
    // A plot is done past stage 5, so capping the count at 200 changes no outcome.
    GrowPlot(plot, std::min<uint32_t>(t / kStageMs, 200));
  }
  PlotsLast = now;
}

// The stop request carries zeros for kind and spot. WorkType and CurrentSpot keep their values;
// ResetWorkTimer is what clears WorkType.
void TRusk_Work::StopWork() {
  ClearWorkMarks();
  SendSpotWork(kStop, 0, 0, 0, 0, 0);
  OwnCarry = 0;
  OwnStart = 0;
  ShownKind = 0;
}

// With WorkType at -1, TickWork leaves before its progress step until StartWorkAt picks a kind
// again. Nothing is sent and the cursor is left alone.
void TRusk_Work::ResetWorkTimer() {
  WorkType = -1;
  OwnStart = 0;
  OwnCarry = 0;
}

void TRusk_Work::SetSpotAvailable(uint8_t kind, uint8_t index, bool available) {
  uint8_t* avail = nullptr;
  // A generic lambda lets one range check serve all three tables. Numbers start at 1, so index 0
  // is refused along with those past the end.
  const auto at = [index, &avail](auto& table) {
    if (index >= 1 && index < table.size()) avail = &table[index];
  };
  if (kind == kTrees) at(TreeAvail);
  if (kind == kFishing) at(FishAvail);
  if (kind == kMining) at(MineAvail);
  if (avail) {
    *avail = available ? 1 : 0;
  } else if (kind >= kTrees && kind <= kMining) {
    WriteClientLog("work spot availability: no spot " + std::to_string(index) + " of kind " +
                   std::to_string(kind));
  }
  if (!available) ClearWorkMarks();
}
