/*
 * Passes the calls made on HighLevelSkillAnswers to the code that does the work. Work, practice
 * and gear calls wrap the scene's controller in a short-lived HighLevelSkillOps, plain state is
 * read and written directly on the controller, and the repair, radar, stove and stone maker calls
 * go to their windows or free functions. The controller may not exist, so the calls that need it
 * test for it and otherwise do nothing or return a neutral value. The methods keep no state of
 * their own: what must last lies in the controller, the role or the windows.
 */
#include "windows/skills/high_level_skill_answers.h"

#include <algorithm>

#include "base/now_time.h"
#include "windows/items/compose/compose_chooser.h"
#include "windows/skills/gold_stove_form.h"
#include "windows/skills/high_level_skill_ops.h"
#include "windows/skills/high_level_skill_state.h"
#include "windows/skills/repair_window.h"
#include "windows/skills/permit_worker_form.h"
#include "windows/skills/radar_form.h"
#include "windows/skills/stone_maker.h"
#include "windows/skills/stove_help_form.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/high_level_skill.h"

namespace {

// The operations on the scene's controller; none while it does not exist.
std::optional<HighLevelSkillOps> Ops() {
  if (!HighLevelSkillController) return std::nullopt;
  return HighLevelSkillOps(*HighLevelSkillController);
}

// Byte and word arguments of the callers that pass wider numbers; others fit nothing.
bool Fits(int32_t value, int32_t max) {
  return value >= 0 && value <= max;
}

// The work of the controller's kind and zone with the tool in the role's hand.
template <class Step>
void WithHeldTool(Tmev_HighLevelSkill& s, Step step) {
  const int32_t held = wb_Role1 ? wb_Role1->heldItemId : 0;
  // An item number that no 16-bit id can hold counts as an empty hand, 0, instead of being cut to
  // some other item's id.
  const uint16_t tool = Fits(held, 0xFFFF) ? uint16_t(held) : 0;
  const uint16_t value = wb_Role1 ? wb_Role1->heldItemValue : 0;
  const uint8_t kind = wb_Role1 ? wb_Role1->heldItemVariant : 0;
  step(HighLevelSkillOps(s), s.workKind, s.workZone, tool, value, kind);
}

template <class Record, size_t N>
SkillEntry EntryOf(const std::array<Record, N>& records, int32_t index) {
  // The sign is tested first, because a negative index turned into size_t would be a huge number.
  // An index outside the table gives an empty entry.
  if (index < 0 || size_t(index) >= N) return {};
  return {int32_t(records[size_t(index)].level), int32_t(records[size_t(index)].exp)};
}

}  // namespace

// ---- Work, exploration, permits, checks, the tick (h-85a) ----

void HighLevelSkillAnswers::TickAdvancedSkill() {
  if (auto ops = Ops()) ops->Tick();
}

void HighLevelSkillAnswers::HandleServer6(const std::string& body) {
  if (auto ops = Ops()) ops->ApplyWorkResult(body);
}

int32_t HighLevelSkillAnswers::WorkMode() const {
  // Without a controller the answer is 1, not 0, because 0 is the mode AdvancedSkillAwaitsTarget
  // looks for.
  return HighLevelSkillController ? HighLevelSkillController->workMode : 1;
}

void HighLevelSkillAnswers::SetWorkMode(int32_t mode) {
  // Modes 0 to 3 are accepted; another number leaves the mode unchanged.
  if (auto ops = Ops(); ops && Fits(mode, 3)) ops->SetWorkMode(uint8_t(mode));
}

uint8_t HighLevelSkillAnswers::WorkKindByte() const {
  return HighLevelSkillController ? HighLevelSkillController->workKind : 0;
}

uint16_t HighLevelSkillAnswers::WorkKindWord() const {
  // The word that goes with the kind byte is the controller's work zone.
  return HighLevelSkillController ? HighLevelSkillController->workZone : 0;
}

void HighLevelSkillAnswers::SetWorkFlag(uint8_t flag) {
  // Sets the flag alone; no work is started or stopped by it.
  if (HighLevelSkillController) HighLevelSkillController->working = flag != 0;
}

bool HighLevelSkillAnswers::AdvancedWorkRunning() const {
  return HighLevelSkillController && HighLevelSkillController->working;
}

std::optional<SpareTool> HighLevelSkillAnswers::FindSpareTool(uint16_t family) const {
  SpareTool spare;
  // The search fills the value and variant of the spare through references, and they are returned
  // just when it succeeds.
  if (auto ops = Ops(); ops && ops->FindSpareTool(family, spare.value, spare.variant)) return spare;
  return std::nullopt;
}

void HighLevelSkillAnswers::StartAdvancedWork(uint8_t kindByte, uint16_t kindWord, uint8_t variant,
                                              uint16_t value, uint16_t heldItem) {
  // The order changes on the way: the callers give variant, value, item, while StartWork takes
  // item, value, variant. Value and item are both 16-bit, so a swap of the two would compile
  // unnoticed.
  if (auto ops = Ops()) ops->StartWork(kindByte, kindWord, heldItem, value, variant);
}

// The working cursor's repeat: the work timer restarts and the round goes on.
void HighLevelSkillAnswers::ContinueAdvancedWork() {
  if (!HighLevelSkillController) return;
  // The timer is set before the round goes on, so the new round is measured from now.
  if (SceneCtrl) SceneCtrl->actionStart = wb_NowTime;
  // The step takes the five work values as a pack and passes them on unchanged, so their order is
  // fixed in WithHeldTool alone.
  WithHeldTool(*HighLevelSkillController,
               [](HighLevelSkillOps ops, auto... work) { ops.ContinueWork(work...); });
}

bool HighLevelSkillAnswers::AdvancedSkillAwaitsTarget() const {
  return HighLevelSkillController && HighLevelSkillController->workMode == 0;
}

void HighLevelSkillAnswers::CompleteAdvancedSkill() {
  if (!HighLevelSkillController) return;
  // Ends the work with the same five values that continuing it uses, taken from the hand as it is
  // now.
  WithHeldTool(*HighLevelSkillController,
               [](HighLevelSkillOps ops, auto... work) { ops.StopWork(work...); });
}

bool HighLevelSkillAnswers::AdvancedSkillHasEnergy() const {
  auto ops = Ops();
  return ops && ops->HasWorkEnergy();
}

bool HighLevelSkillAnswers::CanUseWorkTool(uint16_t id) const {
  auto ops = Ops();
  return ops && ops->CanUseTool(id);
}

// The counterpart of CanUseWorkTool for craft tools; both answer false without a controller.
bool HighLevelSkillAnswers::CanUseWorkTool2(uint16_t id) const {
  auto ops = Ops();
  return ops && ops->CanUseCraftTool(id);
}

bool HighLevelSkillAnswers::HasPracticeLevel(int32_t tier, int32_t skill, int32_t level) const {
  auto ops = Ops();
  // The ranges are tested before the casts: a tier of 256 would otherwise become 0 and ask about
  // another tier.
  return ops && Fits(tier, 0xFF) && Fits(skill, 0xFF) && Fits(level, 0xFFFF) &&
         ops->HasSkillLevel(uint8_t(tier), uint8_t(skill), uint16_t(level));
}

void HighLevelSkillAnswers::ChooseProspecting(int32_t resource, int32_t grade) {
  if (auto ops = Ops(); ops && Fits(resource, 0xFF) && Fits(grade, 0xFF))
    ops->ShowExploreList(uint8_t(resource), uint8_t(grade));
}

bool HighLevelSkillAnswers::CanPlant(int32_t seed, int32_t skill, int32_t grade) const {
  auto ops = Ops();
  // A seed is a 16-bit item number, skill and grade are bytes; a number that does not fit means
  // the seed cannot be planted.
  return ops && Fits(seed, 0xFFFF) && Fits(skill, 0xFF) && Fits(grade, 0xFF) &&
         ops->CanPlantSeed(uint16_t(seed), uint8_t(skill), uint8_t(grade));
}

// The advanced record a work or practice result changed last, and when.
SkillWork HighLevelSkillAnswers::SkillProgress() const {
  SkillWork work;
  if (HighLevelSkillController) {
    work.recentSkill = HighLevelSkillController->lastChanged;
    work.recentStamp = HighLevelSkillController->changeTime;
  }
  return work;
}

void HighLevelSkillAnswers::ClearRecentSkill() {
  // Clears the record number but not the time, so SkillProgress then reports skill 0 with the old
  // stamp.
  if (HighLevelSkillController) HighLevelSkillController->lastChanged = 0;
}

// Table 1 the life skills, 2 the advanced records, 3 the third-rank skills; entries by index.
SkillEntry HighLevelSkillAnswers::SkillTableEntry(int32_t table, int32_t index) const {
  if (!wb_Role1) return {};
  switch (table) {
    case 1:
      return EntryOf(wb_Role1->lifeSkills, index);
    case 2: {
      // These records name their fields word and number instead of level and exp, so EntryOf
      // cannot read them and the range check is repeated here.
      const auto& records = wb_Role1->practiceRecords;
      if (index < 0 || size_t(index) >= records.size()) return {};
      return {records[size_t(index)].word, records[size_t(index)].number};
    }
    case 3:
      return EntryOf(wb_Role1->thirdRankSkills, index);
    default:
      return {};
  }
}

std::array<uint8_t, 11> HighLevelSkillAnswers::ThirdTierLevels() const {
  // Starts at zeros, which is also the answer without a role. The copy writes one byte per
  // third-rank skill, so that table must not grow beyond 11 entries without this array growing
  // too.
  std::array<uint8_t, 11> levels{};
  if (!wb_Role1) return levels;
  std::transform(wb_Role1->thirdRankSkills.begin(), wb_Role1->thirdRankSkills.end(), levels.begin(),
                 [](const LifeSkill& s) { return uint8_t(s.level); });
  return levels;
}

// ---- Practice and gear bonuses (h-85b) ----

void HighLevelSkillAnswers::SetStartTime(uint32_t ms) {
  // The same field that SetTraining writes as its timer and TrainingValue returns; the training
  // mode stays as it is.
  if (HighLevelSkillController) HighLevelSkillController->resumable.trainingStart = ms;
}

void HighLevelSkillAnswers::PractiseWithBook(uint16_t id) {
  if (auto ops = Ops()) ops->PractiseWithBook(id);
}

void HighLevelSkillAnswers::PractiseLifeSkill(uint16_t id) {
  if (auto ops = Ops()) ops->PractiseLifeSkill(id);
}

uint8_t HighLevelSkillAnswers::TrainingState() const {
  return HighLevelSkillController ? HighLevelSkillController->resumable.trainingMode : 0;
}

uint32_t HighLevelSkillAnswers::TrainingValue() const {
  return HighLevelSkillController ? HighLevelSkillController->resumable.trainingStart : 0;
}

void HighLevelSkillAnswers::SetTraining(uint8_t kind, uint32_t timer) {
  if (!HighLevelSkillController) return;
  // Mode and start lie in the resumable part of the controller, the same object that State hands
  // out.
  HighLevelSkillController->resumable.trainingMode = kind;
  HighLevelSkillController->resumable.trainingStart = timer;
}

void HighLevelSkillAnswers::HandleServer19(const std::string& body) {
  if (auto ops = Ops()) ops->ApplyPracticeResult(body);
}

void HighLevelSkillAnswers::KeepBookList(int32_t mode, const uint16_t* ids, size_t count) {
  if (auto ops = Ops()) ops->KeepExchangeList(uint8_t(mode), ids, count);
}

int32_t HighLevelSkillAnswers::BookFragments() const {
  const auto ops = Ops();
  return ops ? ops->PageFragments() : 0;
}

int32_t HighLevelSkillAnswers::ManualsHeld(uint16_t manual) const {
  const auto ops = Ops();
  return ops ? ops->CountItem(manual) : 0;
}

void HighLevelSkillAnswers::CalcGearBonuses(uint8_t subtract) {
  // The argument is passed on and not interpreted here.
  if (auto ops = Ops()) ops->CalcGearBonuses(subtract);
}

// The flag has no effect on the result; the parameter is there for the callers.
void HighLevelSkillAnswers::CalcGearAttackDefence(uint8_t /*flag*/) {
  if (auto ops = Ops()) ops->CalcGearAttackDefence();
}

void HighLevelSkillAnswers::DrawFiguresPanel(int32_t left, int32_t top, bool pouchButton,
                                             int32_t layout) {
  // Layout and pouch button change places on the way to the operations, and the layout is cut to a
  // byte.
  if (const auto ops = Ops()) ops->DrawGearPanel(left, top, uint8_t(layout), pouchButton);
}

void HighLevelSkillAnswers::AddItemBonus(uint16_t item, int32_t delta) {
  if (auto ops = Ops()) ops->AddItemBonus(item, delta);
}

// ---- Repair, restoration, porter, slots, storage (h-85c) ----

void HighLevelSkillAnswers::OpenRepair() {
  OpenRepairWindow();
}
// The calls that fill, empty and price the repair window act on an existing window and do not open
// one; without it they are dropped.
void HighLevelSkillAnswers::ShowInRepairGrid(uint8_t grid, uint16_t id, uint16_t value,
                                             uint8_t kind) {
  if (RepairWindow) RepairWindow->ShowInGrid(grid, id, value, kind);
}
void HighLevelSkillAnswers::RemoveFromRepairGrid(uint8_t grid, uint16_t id, uint16_t value,
                                                 uint8_t kind) {
  if (RepairWindow) RepairWindow->RemoveFromGrid(grid, id, value, kind);
}
void HighLevelSkillAnswers::SetRepairPrice(int32_t price) {
  if (RepairWindow) RepairWindow->SetPrice(price);
}
void HighLevelSkillAnswers::CloseRepair() {
  CloseRepairWindow();
}
// Ends in the repair code: the invitation is handled as the choice of a repair target.
void HighLevelSkillAnswers::InviteToWork() {
  OnRepairTargetChosen();
}
void HighLevelSkillAnswers::ShowRestoreList(uint16_t id, uint16_t value, uint8_t kind) {
  if (auto ops = Ops()) ops->ShowRestoreList(id, value, kind);
}

namespace {

// Slots are numbered from 0, and a number outside the table gives null, so the callers need just
// one test. The pointer leads into the controller and must not be kept beyond it.
Tmev_HighLevelSkill::TimedSlot* TimedSlotOf(int32_t n) {
  if (!HighLevelSkillController || n < 0 || size_t(n) >= Tmev_HighLevelSkill::kTimedSlots)
    return nullptr;
  return &HighLevelSkillController->timedSlots[size_t(n)];
}

}  // namespace

bool HighLevelSkillAnswers::PillRunning(int32_t n) const {
  const Tmev_HighLevelSkill::TimedSlot* slot = TimedSlotOf(n);
  // A start of 0 means the slot is idle, whatever item it still holds.
  return slot && slot->start != 0;
}
// Stores the item but leaves the start time alone; SetPillRunning sets that separately, so storing
// a pill does not start it.
void HighLevelSkillAnswers::StorePill(int32_t n, uint16_t id, uint16_t value, uint8_t kind) {
  if (Tmev_HighLevelSkill::TimedSlot* slot = TimedSlotOf(n)) {
    slot->id = id;
    slot->value = value;
    slot->kind = kind;
  }
}
void HighLevelSkillAnswers::SetPillRunning(int32_t n, uint32_t start) {
  // A time starts the slot and 0 ends it; the stored item remains either way.
  if (Tmev_HighLevelSkill::TimedSlot* slot = TimedSlotOf(n)) slot->start = start;
}
bool HighLevelSkillAnswers::BonusRunning(int32_t k) const {
  if (!HighLevelSkillController || k < 0 || size_t(k) >= Tmev_HighLevelSkill::kBuffSlots)
    return false;
  // The same rule as for the pills: a start time other than 0 means running.
  return HighLevelSkillController->buffStart[size_t(k)] != 0;
}
// While the in-use reminder runs, the item it names.
std::string HighLevelSkillAnswers::RunningNamedEffect(uint16_t) const {
  if (!HighLevelSkillController || HighLevelSkillController->inUseStart == 0) return {};
  return HighLevelSkillController->inUseName;
}

// Points into the controller, so changes made through it take effect there at once, and it must be
// fetched anew after the controller is replaced. Null without one.
AdvancedSkillState* HighLevelSkillAnswers::State() {
  return HighLevelSkillController ? &HighLevelSkillController->resumable : nullptr;
}
bool HighLevelSkillAnswers::PorterHired() {
  // No porter job at all counts as not hired, and cancelling one that does not exist does nothing.
  const AdvancedSkillState* porter = PorterJob();
  return porter && porter->PorterHired();
}
void HighLevelSkillAnswers::CancelPorter() {
  if (AdvancedSkillState* porter = PorterJob()) porter->EndPorterJob();
}

bool HighLevelSkillAnswers::StorageRecord(int32_t n, std::string& name, int32_t& count) const {
  return StorageLine(n, name, count);
}
// The number is the amount entered and the line the chosen storage line; a declined answer is
// passed on too, with ok false.
void HighLevelSkillAnswers::BankStoreAnswered(bool ok, int32_t number, int32_t line) {
  OnDepositAmountEntered(ok, number, line);
}
void HighLevelSkillAnswers::LogisticsStoreAnswered(bool ok, int32_t number, int32_t line) {
  OnWithdrawAmountEntered(ok, number, line);
}

// ---- Radar, permits window, stove, crystal refining (h-85d) ----

void HighLevelSkillAnswers::StartRadar(uint8_t distanceClass, uint16_t zone, uint8_t direction) {
  ::StartRadar(distanceClass, zone, direction);
}
void HighLevelSkillAnswers::SetRadarState(uint8_t distanceClass) {
  if (RadarWindow) RadarWindow->SetDistanceClass(distanceClass);
}
void HighLevelSkillAnswers::ShowPermitWorkers(uint16_t, const std::vector<std::string>& names) {
  ::ShowPermitWorkers(names);
}
void HighLevelSkillAnswers::OpenExplainForm() {
  OpenStoveHelp();
}
// The resumed composition's stove: the resume has restored its remaining quantity and product
// in the object's state, which the stove reads.
void HighLevelSkillAnswers::ShowGoldStove(int32_t product) {
  // The window is made first when it is absent. Its product must be set here, because StartCompose
  // takes the recipe from ProductId and a new window holds 0.
  OpenGoldStove().ProductId = uint16_t(product);
}
uint16_t HighLevelSkillAnswers::StoveRecipe(int32_t product) const {
  // Looks up the same record number that StartCompose sends for a product.
  return EnsureRecipeTable().RecordOf(uint16_t(product));
}
void HighLevelSkillAnswers::ShowGoldStoveWindow() {
  ShowWindow(GoldStoveWindow.get(), true);
}
// A scene change ends the composition with the window.
void HighLevelSkillAnswers::CloseStoveWindow() {
  if (!GoldStoveWindow) return;
  // Stop comes first, while the window is still there to run it; closing alone is not relied on to
  // end the composition.
  GoldStoveWindow->Stop();
  GoldStoveWindow->CloseForm();
}
void HighLevelSkillAnswers::TickGoldStove() {
  if (GoldStoveWindow) GoldStoveWindow->Tick();
}
void HighLevelSkillAnswers::StartStove() {
  if (GoldStoveWindow) GoldStoveWindow->CompositionStarted();
}
void HighLevelSkillAnswers::StopStove() {
  if (GoldStoveWindow) GoldStoveWindow->Stop();
}
void HighLevelSkillAnswers::ComposeNext() {
  // Goes through the full start again, so the weight is tested for this piece too and an
  // overloaded bag ends the series here. Without the window no next piece is sent.
  if (GoldStoveWindow) GoldStoveWindow->StartCompose();
}
void HighLevelSkillAnswers::SetStoveDone() {
  // Puts the flag back to the value a new window starts with, so that the next finish can be sent.
  if (GoldStoveWindow) GoldStoveWindow->ResultFlag = 1;
}
// The remaining quantity is the object's, cleared with or without the window.
void HighLevelSkillAnswers::ClearGoldStoveState() {
  StoveCounts().stoveRemaining = 0;
  if (GoldStoveWindow) GoldStoveWindow->ClearPending();
}
bool HighLevelSkillAnswers::InterruptStove() {
  // Without a window the answer is false, which tells the caller that the press was not used up
  // here.
  return GoldStoveWindow && GoldStoveWindow->Interrupt();
}
void HighLevelSkillAnswers::ClearStovePending() {
  // Unlike ClearGoldStoveState, this leaves the shared remaining quantity alone when there is no
  // window.
  if (GoldStoveWindow) GoldStoveWindow->ClearPending();
}
void HighLevelSkillAnswers::OpenStoneMaker() {
  ::OpenStoneMaker();
}
void HighLevelSkillAnswers::StartStoneMakerTimers(uint32_t tick) {
  // One tick is given for the window's timers together; when the window is not there, the tick is
  // dropped.
  if (StoneMakerWindow) StoneMakerWindow->SetTimers(tick);
}
