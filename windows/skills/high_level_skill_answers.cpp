#include "windows/skills/high_level_skill_answers.h"

#include "windows/skills/high_level_skill_ops.h"
#include "windows/skills/high_level_skill_state.h"
#include "windows/skills/repair_window.h"
#include "world/scene/services/high_level_skill.h"

namespace {

// The operations on the scene's controller; none while it does not exist.
std::optional<HighLevelSkillOps> Ops() {
  if (!HighLevelSkillController) return std::nullopt;
  return HighLevelSkillOps(*HighLevelSkillController);
}

}  // namespace

// ---- Work, exploration, permits, checks, the tick (h-85a) ----

void HighLevelSkillAnswers::TickAdvancedSkill() {
  if (auto ops = Ops()) ops->Tick();
}

// ---- Practice and gear bonuses (h-85b) ----

// ---- Repair, restoration, porter, slots, storage (h-85c) ----

void HighLevelSkillAnswers::OpenRepair() {
  OpenRepairWindow();
}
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
void HighLevelSkillAnswers::InviteToWork() {
  OnRepairTargetChosen();
}
void HighLevelSkillAnswers::ShowRestoreList(uint16_t id, uint16_t value, uint8_t kind) {
  if (auto ops = Ops()) ops->ShowRestoreList(id, value, kind);
}

namespace {

Tmev_HighLevelSkill::TimedSlot* TimedSlotOf(int32_t n) {
  if (!HighLevelSkillController || n < 0 || size_t(n) >= Tmev_HighLevelSkill::kTimedSlots)
    return nullptr;
  return &HighLevelSkillController->timedSlots[size_t(n)];
}

}  // namespace

bool HighLevelSkillAnswers::PillRunning(int32_t n) const {
  const Tmev_HighLevelSkill::TimedSlot* slot = TimedSlotOf(n);
  return slot && slot->start != 0;
}
void HighLevelSkillAnswers::StorePill(int32_t n, uint16_t id, uint16_t value, uint8_t kind) {
  if (Tmev_HighLevelSkill::TimedSlot* slot = TimedSlotOf(n)) {
    slot->id = id;
    slot->value = value;
    slot->kind = kind;
  }
}
void HighLevelSkillAnswers::SetPillRunning(int32_t n, uint32_t start) {
  if (Tmev_HighLevelSkill::TimedSlot* slot = TimedSlotOf(n)) slot->start = start;
}
bool HighLevelSkillAnswers::BonusRunning(int32_t k) const {
  if (!HighLevelSkillController || k < 0 || size_t(k) >= Tmev_HighLevelSkill::kDefencePills)
    return false;
  return HighLevelSkillController->defencePillStart[size_t(k)] != 0;
}
// While the in-use reminder runs, the item it names.
std::string HighLevelSkillAnswers::RunningNamedEffect(uint16_t) const {
  if (!HighLevelSkillController || HighLevelSkillController->inUseStart == 0) return {};
  return HighLevelSkillController->inUseName;
}

bool HighLevelSkillAnswers::PorterHired() {
  const PorterState& porter = HighLevelSkillValues().porter;
  return porter.hire != 0 || porter.stamp != 0;
}
void HighLevelSkillAnswers::CancelPorter() {
  HighLevelSkillValues().porter.Clear();
}

bool HighLevelSkillAnswers::StorageRecord(int32_t n, std::string& name, int32_t& count) const {
  return StorageLine(n, name, count);
}
void HighLevelSkillAnswers::BankStoreAnswered(bool ok, int32_t number, int32_t line) {
  OnDepositAmountEntered(ok, number, line);
}
void HighLevelSkillAnswers::LogisticsStoreAnswered(bool ok, int32_t number, int32_t line) {
  OnWithdrawAmountEntered(ok, number, line);
}

// ---- Radar, permits window, stove, crystal refining (h-85d) ----
