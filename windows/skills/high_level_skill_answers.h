// What the advanced-skill controller answers of SkillsPort: the scene's tick, the work, the tool
// and level checks, practice, gear sums, repair, the timed jobs and the storage continuations,
// each reaching the scene's controller (nothing while it does not exist). The skills installer's
// answer derives from it. Each block names the branch that builds it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/ports/skills_port.h"

class HighLevelSkillAnswers : public SkillsPort {
 public:
  // ---- Work, exploration, permits, checks, the tick (h-85a) ----
  void TickAdvancedSkill() override;

  // ---- Practice and gear bonuses (h-85b) ----

  // ---- Repair, restoration, porter, slots, storage (h-85c) ----

  // ---- Radar, permits window, stove, crystal refining (h-85d) ----
  void StartRadar(uint8_t distanceClass, uint16_t zone, uint8_t direction) override;
  void SetRadarState(uint8_t distanceClass) override;
  void ShowPermitWorkers(uint16_t zone, const std::vector<std::string>& names) override;
  void OpenExplainForm() override;
  void ShowGoldStove(int32_t product) override;
  uint16_t StoveRecipe(int32_t product) const override;
  void ShowGoldStoveWindow() override;
  void CloseStoveWindow() override;
  void TickGoldStove() override;
  void StartStove() override;
  void StopStove() override;
  void ComposeNext() override;
  void SetStoveDone() override;
  void ClearGoldStoveState() override;
  bool InterruptStove() override;
  void ClearStovePending() override;
  void OpenStoneMaker() override;
  void StartStoneMakerTimers(uint32_t tick) override;
};
