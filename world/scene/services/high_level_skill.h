// Tmev_HighLevelSkill, the advanced-skill controller's record: automatic work, exploration and
// permits, practice, the gear bonus sums, repair and restoration, the porter, reminder, buff and
// timed slots, the storage continuations and what the server's family messages keep (the
// strong-box flag, the practice limit, the object in use, the logistics lists, the sea
// headquarters' levels). Created and freed with the scene's world managers; its operations are
// windows/skills/high_level_skill_ops.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "ui/ports/skills_port.h"

// An item line of the logistics lists: the item and value words (its reference), its count and
// its name.
struct LogisticsRecord {
  uint16_t item = 0;
  uint16_t value = 0;
  uint16_t count = 0;
  std::string name;
};

class Tmev_HighLevelSkill {
 public:
  static constexpr size_t kBankRecords = 100, kOtherRecords = 500, kPermitters = 20,
                          kAuthorisedNames = 5, kHeadquartersKinds = 4;

  bool strongBoxOwned = false;
  // Raises the life-skill practice limit from 70 to 99.
  bool advancedLimit = false;
  std::string inUseName;
  uint32_t inUseStart = 0;
  // The large self-training pill's deadline (days since the calendar epoch, local time); its
  // start is timed slot 12's.
  double selfTrainDeadline = 0;
  // The logistics centre: the bank's items to store, the amount typed last, the players who
  // authorised the role, another player's centre and its owner, the role's authorised names and
  // what the permit request asked (1 grant, 2 revoke, other values show the names).
  std::vector<LogisticsRecord> bankList;
  uint16_t enteredAmount = 0;
  std::vector<std::string> permitters;
  int32_t otherOwnerId = 0;
  std::vector<LogisticsRecord> otherList;
  std::array<std::string, kAuthorisedNames> authorisedNames{};
  uint8_t permitMode = 0;
  // The sea-base bonus levels b1..b4 of the gear sums (message 194).
  std::array<uint8_t, kHeadquartersKinds + 1> headquartersLevels{};  // kinds 1..4
  // A room record's worth of bytes, emptied when the connection turns to cross-server mode.
  std::array<uint8_t, 153> crossServerBlock{};

  // ---- Automatic work, exploration and permits (h-85a) ----
  // 0 the held tool fits the clicked zone, 1 idle, 2 an advanced seed chosen for planting,
  // 3 a third-rank farming item in use.
  uint8_t workMode = 1;
  uint8_t workKind = 0;  // 1 wood, 2 fish, 3 dig, 4 seeds; 0 none
  uint16_t workZone = 0;
  // On from a work's start to its stop; the inventory does not open meanwhile.
  bool working = false;
  // The advanced record (index + 1, 0 none) a work or practice result changed last, with the
  // frame-clock time it did, and the record of the running book practice.
  uint8_t lastChanged = 0;
  uint8_t practisedRecord = 0;
  uint32_t changeTime = 0;

  // ---- Practice (h-85b) ----
  // The practice timer (trainingStart, 0 none), its kind (trainingMode: 0 book, 1 skill training,
  // 2 manual or third-rank book), the manual id (bookId), the life-skill index (bookByte) and
  // the manual range flag (trainingLevel) live in `resumable`, which map entry cancels and the
  // resume captures; so do the porter job (autoWork*, with the servant) and the stove's level
  // and index. A new scene starts without a porter, and the resume hands it on over a reconnect.
  AdvancedSkillState resumable;
  // The fragment-exchange list that item use fills and the selection list's option reads, and
  // its mode (1 manuals, 2 treasure books).
  static constexpr size_t kExchangeIds = 245;
  std::array<uint16_t, kExchangeIds> exchangeIds{};
  uint8_t exchangeMode = 0;

  // ---- Gear bonuses (h-85b) ----
  // C0..C7: sun, moon, star attack and defence (even attack, odd defence), then plain attack and
  // defence from gear; I0, I1 ice attack and defence.
  std::array<int32_t, 8> gearSums{};
  std::array<int32_t, 2> iceSums{};

  // ---- Repair and restoration (h-85c) ----
  // The repair flags (offered, own item) and the restoration list with its chosen entry are in
  // the advanced-skill values (windows/skills/high_level_skill_state.h).

  // ---- Porter, reminder, buff and timed slots, storage continuations (h-85c) ----
  // The porter job is resumable's autoWork* (the storage manner, the last hand-over, the three
  // goods); the reminder is inUseName and inUseStart and slot 12's expiry selfTrainDeadline,
  // above, as the server's messages write them. The buff slots are the defence pills 1..4: the
  // tick each started, 0 not running.
  struct TimedSlot {
    uint16_t id = 0;
    uint16_t value = 0;
    uint8_t kind = 0;
    uint32_t start = 0;  // 0 free
  };
  static constexpr size_t kBuffSlots = 4, kTimedSlots = 17;
  std::array<uint32_t, kBuffSlots> buffStart{};
  uint32_t buffRepeatAt = 0;  // the last end request of an overdue buff slot, 0 none
  std::array<TimedSlot, kTimedSlots> timedSlots{};
  // The storage list the server showed last (1 the bank's goods, 2 another's logistics centre)
  // and the entry being confirmed: its reference (item word, value word) and amount.
  static constexpr uint8_t kBankStorage = 1, kOtherStorage = 2;
  uint8_t shownStorage = 0;
  uint32_t pendingReference = 0;
  uint16_t pendingAmount = 0;

  // ---- Alchemy stove (h-85d) ----
  // The servant flag, the chosen grade (servantMode), the remaining quantity and the product are
  // in the advanced-skill values (windows/skills/high_level_skill_state.h), which the resource
  // family's stove results read.
};

inline Global<Tmev_HighLevelSkill> HighLevelSkillController;

// The scene's porter job; none outside a scene.
inline AdvancedSkillState* PorterJob() {
  return HighLevelSkillController ? &HighLevelSkillController->resumable : nullptr;
}
