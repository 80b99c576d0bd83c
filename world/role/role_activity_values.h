// What the activity messages keep on the own role: the prize boards of the online slot machine
// and the treasure boxes, the slot machine's symbols, the box being opened, and the battle values
// the battle reads (the value copied into a starting battle, the battle skill flag).
#pragma once

#include <array>
#include <cstdint>

// A prize of a board: [kind:1][item id:2][count:1]; equal when all three are.
struct PrizeEntry {
  uint8_t kind = 0;
  uint16_t itemId = 0;
  uint8_t count = 0;
  bool operator==(const PrizeEntry&) const = default;
};

struct RoleActivityValues {
  static constexpr size_t kOnlineSlots = 22, kBoxSlots = 18, kSymbols = 22;
  std::array<PrizeEntry, kOnlineSlots + 1> onlineSlotBoard{};  // 1..22
  std::array<PrizeEntry, kBoxSlots + 1> boxPrizes{};           // 1..18
  std::array<uint16_t, kSymbols + 1> slotSymbols{};           // 1..22
  // The treasure boxes' mode: 0, 37333 (golden key) or 37509 (special box); item use sets it.
  uint16_t boxModeItem = 0;
  uint16_t battleStartValue = 0;
  uint8_t battleSkillFlag = 0;
};
