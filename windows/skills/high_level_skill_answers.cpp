#include "windows/skills/high_level_skill_answers.h"

#include "windows/items/compose/compose_chooser.h"
#include "windows/skills/gold_stove_form.h"
#include "windows/skills/high_level_skill_ops.h"
#include "windows/skills/high_level_skill_state.h"
#include "windows/skills/permit_worker_form.h"
#include "windows/skills/radar_form.h"
#include "windows/skills/stone_maker.h"
#include "windows/skills/stove_help_form.h"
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
// The resumed composition's stove: its product is the pending action's.
void HighLevelSkillAnswers::ShowGoldStove(int32_t product) {
  Tmev_GoldStoveForm& stove = OpenGoldStove();
  stove.ProductId = HighLevelSkillValues().stoveProduct = uint16_t(product);
}
uint16_t HighLevelSkillAnswers::StoveRecipe(int32_t product) const {
  return EnsureRecipeTable().RecordOf(uint16_t(product));
}
void HighLevelSkillAnswers::ShowGoldStoveWindow() {
  ShowWindow(GoldStoveWindow.get(), true);
}
// A scene change ends the composition with the window.
void HighLevelSkillAnswers::CloseStoveWindow() {
  if (!GoldStoveWindow) return;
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
  if (GoldStoveWindow) GoldStoveWindow->StartCompose();
}
void HighLevelSkillAnswers::SetStoveDone() {
  if (GoldStoveWindow) GoldStoveWindow->ResultFlag = 1;
}
void HighLevelSkillAnswers::ClearGoldStoveState() {
  if (GoldStoveWindow) GoldStoveWindow->ClearPending();
}
bool HighLevelSkillAnswers::InterruptStove() {
  return GoldStoveWindow && GoldStoveWindow->Interrupt();
}
void HighLevelSkillAnswers::ClearStovePending() {
  if (GoldStoveWindow) GoldStoveWindow->ClearPending();
}
void HighLevelSkillAnswers::OpenStoneMaker() {
  ::OpenStoneMaker();
}
void HighLevelSkillAnswers::StartStoneMakerTimers(uint32_t tick) {
  if (StoneMakerWindow) StoneMakerWindow->SetTimers(tick);
}
