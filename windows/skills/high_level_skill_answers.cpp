#include "windows/skills/high_level_skill_answers.h"

#include "windows/skills/high_level_skill_ops.h"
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

void HighLevelSkillAnswers::SetStartTime(uint32_t ms) {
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
  if (auto ops = Ops()) ops->CalcGearBonuses(subtract);
}

void HighLevelSkillAnswers::CalcGearAttackDefence(uint8_t /*flag*/) {
  if (auto ops = Ops()) ops->CalcGearAttackDefence();
}

void HighLevelSkillAnswers::DrawFiguresPanel(int32_t left, int32_t top, bool pouchButton,
                                             int32_t layout) {
  if (const auto ops = Ops()) ops->DrawGearPanel(left, top, uint8_t(layout), pouchButton);
}

// ---- Repair, restoration, porter, slots, storage (h-85c) ----

// ---- Radar, permits window, stove, crystal refining (h-85d) ----
