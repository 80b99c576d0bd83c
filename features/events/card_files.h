// The card collection's data: the card sets of "\dat\Zqicard1.dat" (text fields) and the bonuses
// for numbers of completed sets of "\dat\Zqicard2.dat".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TCard_Set {
  static constexpr size_t kSize = 407;
  static constexpr int32_t kSlots = 14;
  uint16_t id = 0;
  std::string name;
  std::array<uint16_t, kSlots> cards{};  // slot k at index k - 1; 0 empty
  uint16_t rewardItem1 = 0;
  uint8_t rewardCount1 = 0;
  uint16_t rewardItem2 = 0;
  uint8_t rewardCount2 = 0;
  uint32_t rewardMoney = 0;
  std::string description;
};

struct TCard_SetBonus {
  static constexpr size_t kSize = 10;
  uint16_t setsNeeded = 0;
  uint8_t attribute1 = 0;
  uint16_t value1 = 0;
  uint8_t attribute2 = 0;  // 0 none
  uint16_t value2 = 0;
};

// Cards are the items with these ids.
inline bool IsCardItem(uint16_t id) {
  return id >= 16101 && id <= 16500;
}

// The sets; none when the file is missing. A number that is not one or leaves its field reads
// 0, logged.
std::vector<TCard_Set> ReadCardSets(const std::string& path);
std::vector<TCard_SetBonus> ReadCardBonuses(const std::string& path);
// "完成", the needed count right-aligned to three places, "套　", the attribute(s) and value(s).
std::string BonusLine(const TCard_SetBonus& bonus);
// The name of bonus attribute 1..23; empty for others.
const char* CardAttributeName(uint8_t attribute);
