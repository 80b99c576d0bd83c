// What item use reads and tells of the advanced-skill object, which is built later: its pill
// records, bonus and tonic values, the proficiency-doubling byte and two bonus bytes, the two
// pending-item slots, the work mode, the tool tests and the practice window. The advanced-skill
// subsystem installs its implementation in HighLevelSkillLink; until it does (and in tests that
// install nothing) no pill, bonus or tonic runs, the slots are free and no tool is allowed.
#pragma once

#include <cstdint>
#include <optional>

#include "base/globals.h"

// A spare tool of a family found in bag 3.
struct SpareTool {
  uint16_t value = 0;
  uint8_t variant = 0;
};

class HighLevelSkillGameLink {
 public:
  static constexpr int32_t kPills = 17;

  virtual ~HighLevelSkillGameLink() = default;

  // Pill n (0..16) runs while its 32-bit running value is not 0; storing writes the piece into
  // its record; the running value of pills 15 and 16 is set by item use.
  virtual bool PillRunning(int32_t /*n*/) const { return false; }
  virtual void StorePill(int32_t /*n*/, uint16_t /*id*/, uint16_t /*value*/, uint8_t /*count*/) {}
  virtual void SetPillRunning(int32_t /*n*/, uint32_t /*value*/) {}
  // Bonus k (0..3) runs; the pill count of tonic k (0..2, items 28219-28221); any of the three
  // tonic effects runs.
  virtual bool BonusRunning(int32_t /*k*/) const { return false; }
  virtual uint8_t TonicCount(int32_t /*k*/) const { return 0; }
  virtual bool TonicEffectRunning() const { return false; }
  // The proficiency-doubling byte (0 none, 1-4 grade) and the two bonus bytes (0, 1).
  virtual uint8_t DoublingByte() const { return 0; }
  virtual void SetDoublingByte(uint8_t /*grade*/) {}
  virtual void SetBonusByte(int32_t /*k*/, uint8_t /*value*/) {}
  // Pending-item slot k (0, 1) is free; filling it takes the piece.
  virtual bool PendingSlotFree(int32_t /*k*/) const { return true; }
  virtual void FillPendingSlot(int32_t /*k*/, uint16_t /*id*/, uint16_t /*value*/,
                               uint8_t /*count*/) {}
  virtual int32_t WorkMode() const { return 0; }
  virtual void SetWorkMode(int32_t /*mode*/) {}
  // The advanced-skill work a worn-out tool interrupts: its kind byte and word, the work flag,
  // a spare tool of the family in bag 3 and the work started again with it.
  virtual uint8_t WorkKindByte() const { return 0; }
  virtual uint16_t WorkKindWord() const { return 0; }
  virtual void SetWorkFlag(uint8_t /*flag*/) {}
  virtual std::optional<SpareTool> FindSpareTool(uint16_t /*family*/) const { return std::nullopt; }
  virtual void StartAdvancedWork(uint8_t /*kindByte*/, uint16_t /*kindWord*/, uint8_t /*variant*/,
                                 uint16_t /*value*/, uint16_t /*heldItem*/) {}
  // The role has the advanced skill a work tool needs (the two tool families).
  virtual bool CanUseWorkTool(uint16_t /*id*/) const { return false; }
  virtual bool CanUseWorkTool2(uint16_t /*id*/) const { return false; }
  // The practice window takes the item id and shows its skill list.
  virtual void OpenDrillWindow(uint16_t /*item*/) {}
  // The life-skill training: its state (0, 1 or 2) and 4-byte value.
  virtual uint8_t TrainingState() const { return 0; }
  virtual uint32_t TrainingValue() const { return 0; }
  virtual void SetTraining(uint8_t /*state*/, uint32_t /*value*/) {}
  // The hunt flag of the advanced life skill: while it is set the roaming monsters rest 600 ms
  // less and may meet the own man every 300 ms.
  virtual bool HuntFlag() const { return false; }
  // The counter tied to a bonus item (58396, 58397, 58398, 37147) raised or lowered.
  virtual void AddItemBonus(uint16_t /*item*/, int32_t /*delta*/) {}

  // ---- Composition and the advanced tools ----
  // The role has practised work skill `skill` (1..11) of tier `tier` up to `level`.
  virtual bool HasPracticeLevel(int32_t /*tier*/, int32_t /*skill*/, int32_t /*level*/) const {
    return false;
  }
  // The advanced work controller's work-active byte goes to 0.
  virtual void ClearWorkActive() {}
  // The prospecting tools choose their resource and grade.
  virtual void ChooseProspecting(int32_t /*resource*/, int32_t /*grade*/) {}
  // A seed (1..30 of its run) may be planted with the farming skill at the grade.
  virtual bool CanPlant(int32_t /*seed*/, int32_t /*skill*/, int32_t /*grade*/) const {
    return false;
  }
  virtual void ShowRestoreList(uint16_t /*id*/, uint16_t /*value*/, uint8_t /*count*/) {}
  // The training and skill-book items: the start time (millisecond clock), then the start.
  virtual void SetStartTime(uint32_t /*ms*/) {}
  virtual void StartTraining(uint16_t /*id*/) {}
  virtual void StartSkillBook(uint16_t /*id*/) {}
  // The continuation of the invitation's target pick.
  virtual void InviteToWork() {}
};

inline Global<HighLevelSkillGameLink> HighLevelSkillLink;

// The installed link, or the defaults.
HighLevelSkillGameLink& HighLevelSkill();
