// What Role answers for the code below it. Each operation waits with a default body
// (log once, or answer "none") until the subsystem installs its answer.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/port.h"

class Twb_Form;
class Twb_GrBasic;
class TVorn_Form;

// A record of the own role's special weapon or armour table: item id, value, count byte.
struct SpecialItemRecord {
  uint16_t id = 0, value = 0;
  uint8_t count = 0;
};

// What the pet services ask of the own role's pets.
struct PetState {
  bool away = false;          // either of the pet's two away flags
  bool holdsGoods = false;    // the pet holds money, or a porter is hired
  bool boarded = false;       // a fostered pet waits to be taken back
  bool allSlotsUsed = false;  // every pet slot of the role is used
};

// The own character and role as the item side tests them.
struct ItemSideStates {
  uint8_t roleKind = 0;  // the own character's role kind; 11-18 and 138-145 are merchants
  bool blocking = false;
  bool onHorse = false;
  bool inCarriage = false;
  bool sailing = false;
  bool onShip = false;
  bool quizFlag = false;      // the quiz event holds the role
  bool quizWindow = false;    // the quiz event's window exists
  uint8_t lowStates = 0;      // the own character's six low state bits
  bool dropLocked = false;    // the stage controller's drop lock (set by the activity message)
  bool matchRunning = false;  // the stage controller's competition flag
};

// Level and value of one entry of the own role's skill tables.
struct SkillEntry {
  int32_t level = 0;
  int32_t value = 0;
};

// The own role and character as the control bar and the chat input read them.
struct ChatRole {
  std::string name;
  bool privileged = false;  // the role record's GM switch
  // Role attributes by code: 21..28 the four gauges, 40, 43, 52, 54, 60 and 69.
  std::array<int64_t, 70> attributes{};
  std::array<uint16_t, 28> states{};  // state words 1..27
  int32_t pregnancy = 0;
  int64_t totalCombatExp = 0;
  bool waterExempt = false;     // one of the role's two water-exemption flags is set
  bool skillWaterFlag = false;  // the advanced-skill state's water flag
  bool cartAttached = false;
  uint16_t sect = 0, organisation = 0;  // 0 none
  uint16_t orgRank = 0;                 // 1 the organisation's leader
  bool inParty = false;
  uint16_t vehicle = 0;  // 0 none
};

// The own role's race state: kind 1..4, checkpoint 1..75 and the racing flag.
struct RaceProgress {
  int32_t kind = 0;
  int32_t checkpoint = 0;
  bool racing = false;
};

// One record of a bag as the item grids copy it (the own role's 11-byte records, the child's
// 6-byte ones): its key fields.
struct KitBagItem {
  uint16_t id = 0;
  uint16_t value = 0;
  uint8_t extra = 0;
  uint8_t state = 0;
};

// A slot of the own role's medicine box.
struct KitItemCount {
  uint16_t item = 0;
  uint16_t count = 0;
};

class RolePort {
 public:
  virtual ~RolePort() = default;
  // The own role's stored-value points.
  virtual uint32_t StoredValuePoints() const { return 0; }

  // The own role's 8-byte identity value as the role record stores it.
  virtual std::array<uint8_t, 8> OwnIdentity() const { return {}; }
  virtual RaceProgress Race() const { return {}; }
  virtual void SetRace(const RaceProgress&) {}
  // Read and told by the single-code requests.
  virtual bool BankLocked() const { return false; }  // the own role's bank-lock flag is 1
  virtual void SetToolKind(uint16_t /*item*/) {}
  // Read and kept by the family requests.
  // The client's ten-entry table of hireable mercenaries: each entry's id, 0 for an empty entry.
  virtual std::array<int32_t, 10> MercenaryIds() const { return {}; }

  // The two own-role values the catch-game score report is keyed with.
  virtual std::array<int32_t, 2> CatchGameKeyValues() const { return {}; }
  // The own role's pending travel item (0 none) and its chosen remembered place; the command
  // panel's place slot.
  virtual uint8_t PendingTravelItem() const { return 0; }
  virtual void ClearPendingTravelItem() {}
  virtual uint8_t ChosenTravelPlace() const { return 0; }

  // Work and advanced skills.
  // Ends the role's work: work state 0, quick slot refilled, ground drawer and selection list
  // cleared, work areas stopped, automatic work ended.
  virtual void EndWork() {}
  // Action 1 start, 2 continue, 3 stop.
  virtual void SendAdvancedWork(uint8_t /*action*/) {}
  // The role's work flag, cleared when the advanced-skill work cannot start.
  virtual void ClearRoleWorkFlag() {}
  // The quick-use slot (0..7, 255 none) the cursor's command took its piece from: refilled from
  // its bag slot when a pick is cancelled, emptied again when the command is repeated.
  virtual void FillQuickSlot(uint8_t /*slot*/) {}
  virtual bool QuickSlotInUse(uint8_t /*slot*/) const { return false; }
  // Whether the slot's entry belongs to the page the bar shows; EmptyQuickSlot empties it.
  virtual bool QuickSlotHoldsPageValue(uint8_t /*slot*/) const { return false; }
  virtual void EmptyQuickSlot(uint8_t /*slot*/) {}
  virtual void SetToolKindFromTool() {}
  virtual void StopToolUse() {}
  virtual void StopItemTargeting() {}
  virtual bool RoleCanUseTargetItem() const { return false; }
  // Alt+J: the role holds one of the leap items or enough inner power.
  virtual bool RoleCanLeap() const { return false; }
  // ---- The item grids ----
  // The used records of the own role's bag 1..4 (at most 515).
  virtual std::vector<KitBagItem> RoleBag(int32_t /*bag*/) const { return {}; }
  // The own role's bag (1..4) that keeps items of an item kind; 0 for none.
  virtual int32_t BagOfItemKind(uint8_t /*kind*/) const { return 0; }
  // The 65 slots of the own role's medicine box.
  virtual std::vector<KitItemCount> MedicineBox() const { return {}; }

  virtual void SpendWater(int32_t /*amount*/) {}
  // Whether the own role carries a piece of the item.
  virtual bool HasItem(uint16_t /*item*/) const { return false; }

  // The role rents a strongbox.
  virtual bool RentsStrongBox() const { return false; }
  // The role's active light skill (1305 the walking shoes').
  virtual int32_t ActiveLightSkill() const { return 0; }
  // The own role may remember the scene as a memory point.
  virtual bool CanRememberScene(int32_t /*scene*/) const { return true; }
  // The memory point the role travels to.
  virtual void KeepChosenMemoryPoint(int32_t /*point*/) {}

  // The material store's count of the id, -1 when absent.
  virtual int32_t MaterialStoreCount(uint16_t /*id*/) const { return -1; }
  // The special weapon records (weapons) or special armour records, in record order.
  virtual std::vector<SpecialItemRecord> SpecialRecords(bool /*weapons*/) const { return {}; }
  // The own role may use a carried item that restores its spirit.
  virtual void AutoRestoreSpirit() {}

  // The own role: the game-master switch and the learned level of a skill (false when the role
  // has not learned it).
  virtual bool OwnRoleGameMaster() const { return false; }
  virtual bool SkillLevel(uint16_t /*skill*/, uint16_t& /*level*/) const { return false; }
  // Basic skill 0..14: its level and points.
  virtual uint16_t BasicSkillLevel(uint32_t /*index*/) const { return 0; }
  virtual int32_t BasicSkillPoints(uint32_t /*index*/) const { return 0; }
  virtual uint16_t ReadingLevel() const { return 0; }
  virtual uint16_t TradingLevel() const { return 0; }
  virtual uint8_t RoleKind() const { return 0; }
  // The word-lottery issue the role's last ticket belongs to.
  virtual int32_t LotteryIssue() const { return 0; }
  // The role's arts meet the requirement of the third transmigration.
  virtual bool CanThirdTransmigrate() const { return false; }

  virtual ItemSideStates States() const { return {}; }
  // The waist pouch: a bag piece put into a row, a row taken back into the bags.
  virtual void PutInPocket(int32_t /*row*/, int32_t /*bag*/, int32_t /*slot*/) {}
  virtual void TakeFromPocket(int32_t /*row*/) {}
  virtual void SortBags() {}

  // The role's manual flag, cleared before a secret manual is asked about.
  virtual void ClearManualFlag() {}
  // ---- The own role's operations built with tools and bags ----
  // The bag piece returns to state 0 (its store mark kept).
  virtual void ReleaseBagSlot(int32_t /*bag*/, int32_t /*slot*/) {}

  // The role's hunt item.
  virtual void SetHuntItem(uint16_t /*id*/, uint16_t /*value*/, uint8_t /*count*/) {}
  // ---- The own role's later parts ----
  // A travel item may be used now (shows its own refusal when not).
  virtual bool CanUseTeleportItem() { return true; }

  // The role's points in resistance 1-5.
  virtual int32_t ResistancePoints(int32_t /*resistance*/) const { return 0; }

  virtual PetState Pets() {
    NotBuilt("Pets");
    return PetState();
  }
  // The role's unconsciousness counter is not 0.
  virtual bool RoleFainted() {
    NotBuilt("RoleFainted");
    return false;
  }
  // The own role's prestige (attribute 61).
  virtual uint32_t Prestige() const { return 0; }
  // The role's level byte that the owl's seller tests.
  virtual uint8_t LevelByte() {
    NotBuilt("LevelByte");
    return 0;
  }
  // The own role's kill tally 1..3 that the kill-count battles show; no message that fills the
  // tallies is described yet.
  virtual std::optional<int32_t> KillTally(int32_t /*which*/) {
    NotBuilt("KillTally");
    return std::nullopt;
  }
  // The voucher slot machine's stop flag cleared before its stop variant opens.
  virtual void ClearSlotFlag() { NotBuilt("ClearSlotFlag"); }
  // The own role's preparation for a battle of kind 10, made on entering it.
  virtual void PrepareKind10Battle() { NotBuilt("PrepareKind10Battle"); }
};
