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
  // The porter job.
  bool PorterHired() override;
  void CancelPorter() override;
  // The storage lists' lines and amount prompts.
  bool StorageRecord(int32_t n, std::string& name, int32_t& count) const override;
  void BankStoreAnswered(bool ok, int32_t number, int32_t line) override;
  void LogisticsStoreAnswered(bool ok, int32_t number, int32_t line) override;

  // ---- Radar, permits window, stove, crystal refining (h-85d) ----
};
