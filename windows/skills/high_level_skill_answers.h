// What the advanced-skill controller answers of SkillsPort: the scene's tick, the work, the tool
// and level checks, practice, gear sums, repair, the timed jobs and the storage continuations,
// each reaching the scene's controller (nothing while it does not exist). The skills installer's
// answer derives from it. Each block names the branch that builds it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/ports/skills_port.h"

class HighLevelSkillAnswers : public SkillsPort {
 public:
  // ---- Work, exploration, permits, checks, the tick (h-85a) ----
  void TickAdvancedSkill() override;

  // ---- Practice and gear bonuses (h-85b) ----
  void SetStartTime(uint32_t ms) override;
  void PractiseWithBook(uint16_t id) override;
  void PractiseLifeSkill(uint16_t id) override;
  uint8_t TrainingState() const override;
  uint32_t TrainingValue() const override;
  void SetTraining(uint8_t kind, uint32_t timer) override;
  void HandleServer19(const std::string& body) override;
  void KeepBookList(int32_t mode, const uint16_t* ids, size_t count) override;
  int32_t BookFragments() const override;
  int32_t ManualsHeld(uint16_t manual) const override;
  void CalcGearBonuses(uint8_t subtract) override;
  void CalcGearAttackDefence(uint8_t flag) override;
  void DrawFiguresPanel(int32_t left, int32_t top, bool pouchButton, int32_t layout) override;

  // ---- Repair, restoration, porter, slots, storage (h-85c) ----

  // ---- Radar, permits window, stove, crystal refining (h-85d) ----
};
