// Tmev_HighLevelSkill, the advanced-skill controller's state that the server's family messages
// keep: the strong-box flag, the life-skill practice limit, the object in use, the defence
// pills and their bonus counters, the large self-training pill's deadline, the logistics
// centre's lists and the sea headquarters' levels. Created and freed with the scene's world
// managers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"

// An item line of the logistics lists: the item, its count and its name.
struct LogisticsRecord {
  uint16_t item = 0;
  uint16_t count = 0;
  std::string name;
};

class Tmev_HighLevelSkill {
 public:
  static constexpr size_t kBankRecords = 100, kOtherRecords = 500, kPermitters = 20,
                          kAuthorisedNames = 5, kDefencePills = 4, kHeadquartersKinds = 4;

  // Headquarters level of kind 1..4; other kinds are ignored.
  void SetHeadquartersLevels(uint8_t kind, uint8_t level);

  bool strongBoxOwned = false;
  // Raises the life-skill practice limit from 70 to 99.
  bool advancedLimit = false;
  std::string inUseName;
  uint32_t inUseStart = 0;
  // Defence pills 1..4 (index 0..3): the tick each started, 0 not running; the sun, moon and
  // star defence bonus counters they raise.
  std::array<uint32_t, kDefencePills> defencePillStart{};
  int32_t sunDefence = 0, moonDefence = 0, starDefence = 0;
  // The large self-training pill: its deadline (days since the calendar epoch) and the tick it
  // was set.
  double selfTrainDeadline = 0;
  uint32_t selfTrainSetAt = 0;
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
  std::array<uint8_t, kHeadquartersKinds + 1> headquartersLevels{};  // kinds 1..4
};

inline Global<Tmev_HighLevelSkill> HighLevelSkillController;
