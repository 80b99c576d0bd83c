// The operations of the advanced-skill controller on its record (Tmev_HighLevelSkill, kept in
// world/ with the scene): automatic work, exploration, worker permits and the checks of tools,
// seeds and levels; practice; the gear bonus sums and their panel; repair and restoration; the
// porter, reminder, buff and timed slots and the storage continuations. The scene's tick reaches
// Tick through SkillsPort::TickAdvancedSkill. Each block names the branch that builds it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "world/scene/services/high_level_skill.h"

class HighLevelSkillOps {
 public:
  explicit HighLevelSkillOps(Tmev_HighLevelSkill& record) : s_(record) {}

  // ---- Automatic work, exploration, permits, tool checks, the tick (h-85a) ----
  void SetWorkMode(uint8_t mode) { s_.workMode = mode; }
  // Start (kind 4 sends alone), continue and stop the work at a zone with the held tool; each
  // sends the advanced-work request of its mode.
  void StartWork(uint8_t kind, uint16_t zone, uint16_t tool, uint16_t toolValue, uint8_t toolKind);
  void ContinueWork(uint8_t kind, uint16_t zone, uint16_t tool, uint16_t toolValue,
                    uint8_t toolKind);
  void StopWork(uint8_t kind, uint16_t zone, uint16_t tool, uint16_t toolValue, uint8_t toolKind);
  // The server's yield of the work (resource family, sub-code 6): the body after the sub-code.
  void ApplyWorkResult(std::string_view payload);
  // The click at screen (x, y) is within the held tool's reach of the own man.
  bool InWorkReach(int32_t x, int32_t y) const;
  bool HasWorkEnergy() const;
  static bool IsToolForZone(uint16_t tool, uint8_t zoneKind);
  // The first piece of the tool in bag 3; it becomes the held tool's value and kind.
  bool FindSpareTool(uint16_t tool, uint16_t& value, uint8_t& kind) const;
  // The shared selection list of the resources the exploration tool may look for.
  void ShowExploreList(uint8_t lifeSkill, uint8_t grade);
  bool CanUseTool(uint16_t tool) const;
  bool CanUseCraftTool(uint16_t tool) const;
  bool CanPlantSeed(uint16_t seed, uint8_t lifeSkill, uint8_t grade) const;
  // Group codes 21, 22, 23 name grades 1-3; 20 and 24 any grade.
  bool HasSkillLevel(uint8_t group, uint8_t lifeSkill, uint16_t level) const;
  // Every frame: porter, practice or cursor reset, reminder, buff slots, timed slots.
  void Tick();

  // ---- Practice (h-85b) ----
  void PractiseWithBook(uint16_t book);
  void PractiseLifeSkill(uint16_t item);
  void PractiseCraftBook(uint16_t book);
  bool CanPractiseCraftBook(uint16_t book);
  bool CheckLifeManual(uint16_t manual);
  void PractiseSkill();
  // The server's practice result (resource family, sub-code 19): the body after the sub-code.
  void ApplyPracticeResult(std::string_view payload);
  bool CountPageFragments(uint8_t kind) const;
  int32_t PageFragments() const;  // the page fragments (56000-56999) in bag 3
  // The fragment-exchange list item use fills: its ids and mode (1 manuals, 2 treasure books).
  void KeepExchangeList(uint8_t mode, const uint16_t* ids, size_t count);
  int32_t CountItem(uint16_t id) const;
  bool HasTwentyPages() const;
  // Tick step 2: the practice repeat, or the cursor reset while no practice runs.
  void TickPractice();

  // ---- Gear bonuses and their panel (h-85b) ----
  void CalcGearBonuses(uint8_t subtract);
  void CalcGearAttackDefence();
  // Pairs [kind:1][level:1] to the end; kinds 1-4 set b1..b4.
  void SetSeaBonuses(std::string_view payload);
  uint16_t SkillBonusValue(uint16_t art) const;
  void DrawGearPanel(int32_t x, int32_t y, uint8_t mode, uint8_t buttonVisible) const;

  // ---- Repair and restoration (h-85c) ----
  void ShowRestoreList(uint16_t tool, uint16_t value, uint8_t kind);

  // ---- Porter, reminder, buff and timed slots (h-85c) ----
  void TickPorter();      // tick step 1
  void TickReminder();    // tick step 3
  void TickBuffSlots();   // tick step 4
  void TickTimedSlots();  // tick step 5

  // ---- Alchemy stove (h-85d) ----

 private:
  Tmev_HighLevelSkill& s_;
};

// Continuations the cursor and the common dialogs run on the scene's controller; nothing while
// it does not exist.
// The cursor's pick of a character for a worker permit (h-85a).
void OnWorkerTargetChosen();
// The cursor's pick of the character whose item a repair tool mends (h-85c).
void OnRepairTargetChosen();
// The storage lists' amount prompts and confirmations, and the logistics users' name prompts
// (h-85c).
void OnDepositAmountEntered(bool ok, int32_t amount);
void OnWithdrawAmountEntered(bool ok, int32_t amount);
void OnDepositConfirmed(bool ok);
void OnWithdrawConfirmed(bool ok);
void OnPermitUserName(bool ok, const std::string& name);
void OnRevokeUserName(bool ok, const std::string& name);
