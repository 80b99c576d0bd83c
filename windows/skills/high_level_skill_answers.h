// What the advanced-skill controller answers of SkillsPort: the scene's tick, the work, the tool
// and level checks, practice, gear sums, repair, the timed jobs and the storage continuations,
// each reaching the scene's controller (nothing while it does not exist). The skills installer's
// answer derives from it. Each block names the branch that builds it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/ports/skills_port.h"

class HighLevelSkillAnswers : public SkillsPort {
 public:
  // ---- Work, exploration, permits, checks, the tick (h-85a) ----
  void TickAdvancedSkill() override;
  void HandleServer6(const std::string& body) override;
  int32_t WorkMode() const override;
  void SetWorkMode(int32_t mode) override;
  uint8_t WorkKindByte() const override;
  uint16_t WorkKindWord() const override;
  void SetWorkFlag(uint8_t flag) override;
  bool AdvancedWorkRunning() const override;
  std::optional<SpareTool> FindSpareTool(uint16_t family) const override;
  void StartAdvancedWork(uint8_t kindByte, uint16_t kindWord, uint8_t variant, uint16_t value,
                         uint16_t heldItem) override;
  void ContinueAdvancedWork() override;
  bool AdvancedSkillAwaitsTarget() const override;
  void CompleteAdvancedSkill() override;
  bool AdvancedSkillHasEnergy() const override;
  bool CanUseWorkTool(uint16_t id) const override;
  bool CanUseWorkTool2(uint16_t id) const override;
  bool HasPracticeLevel(int32_t tier, int32_t skill, int32_t level) const override;
  void ChooseProspecting(int32_t resource, int32_t grade) override;
  bool CanPlant(int32_t seed, int32_t skill, int32_t grade) const override;
  SkillWork SkillProgress() const override;
  void ClearRecentSkill() override;
  SkillEntry SkillTableEntry(int32_t table, int32_t index) const override;
  std::array<uint8_t, 11> ThirdTierLevels() const override;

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
  void AddItemBonus(uint16_t item, int32_t delta) override;

  // ---- Repair, restoration, porter, slots, storage (h-85c) ----
  // The repair window as the server's resource messages drive it, and the repair tool's pick.
  void OpenRepair() override;
  void ShowInRepairGrid(uint8_t grid, uint16_t id, uint16_t value, uint8_t kind) override;
  void RemoveFromRepairGrid(uint8_t grid, uint16_t id, uint16_t value, uint8_t kind) override;
  void SetRepairPrice(int32_t price) override;
  void CloseRepair() override;
  void InviteToWork() override;
  void ShowRestoreList(uint16_t id, uint16_t value, uint8_t kind) override;
  // The timed item-effect slots, the buff slots and the in-use reminder.
  bool PillRunning(int32_t n) const override;
  void StorePill(int32_t n, uint16_t id, uint16_t value, uint8_t kind) override;
  void SetPillRunning(int32_t n, uint32_t start) override;
  bool BonusRunning(int32_t k) const override;
  std::string RunningNamedEffect(uint16_t id) const override;
  // The state the resume captures and restores (the porter job among it) and map entry cancels.
  AdvancedSkillState* State() override;
  // The porter job.
  bool PorterHired() override;
  void CancelPorter() override;
  // The storage lists' lines and amount prompts.
  bool StorageRecord(int32_t n, std::string& name, int32_t& count) const override;
  void BankStoreAnswered(bool ok, int32_t number, int32_t line) override;
  void LogisticsStoreAnswered(bool ok, int32_t number, int32_t line) override;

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
