// The six-number groups a number-lottery package stands for, in the order the ticket form lists
// them: a full wheel is every six of its numbers, a smart package its priority numbers completed
// by every choice of the usable others, a combination package every choice of k numbers of group
// one joined with every choice of 6 - k of group two. Plain data: the compose worker runs it off
// the main thread.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

using LottoGroup = std::array<uint8_t, 6>;

inline constexpr int64_t kTicketPrice = 2000;
inline constexpr uint8_t kHighestLottoNumber = 49;

// C(n, k); a choice of none, or of more than there are, counts 0.
uint32_t CombinationCount(uint8_t n, uint8_t k);

enum class PackageMode : uint8_t { kFullWheel = 2, kSmart = 3, kCombo = 4 };

struct LottoPackage {
  PackageMode mode = PackageMode::kFullWheel;
  // Full wheel: the numbers, sorted; smart: the priority numbers, sorted; combination: group one
  // in entry order.
  std::vector<uint8_t> a;
  // Smart: the usable other numbers, ascending; combination: group two in entry order.
  std::vector<uint8_t> b;
  uint8_t useCount = 0;  // combination: k, the numbers taken from group one
};

LottoPackage FullWheelPackage(std::vector<uint8_t> numbers);
LottoPackage SmartPackage(std::vector<uint8_t> priority, const std::vector<uint8_t>& notToUse);
LottoPackage ComboPackage(std::vector<uint8_t> groupOne, uint8_t k, std::vector<uint8_t> groupTwo);
// The numbers 1 to 49 in neither list, ascending.
std::vector<uint8_t> UsableNumbers(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b);

// The package's group count as the form shows it (a choice of none counts 0).
uint32_t PackageCount(const LottoPackage& package);

// Hands every group to `take` in listing order: the choices of the entries of A (outer) and of
// B (inner) in lexicographic index order, each group the A choice followed by the B choice.
// Stops when `take` answers false; answers whether every group was handed over.
bool ForEachGroup(const LottoPackage& package, const std::function<bool(const LottoGroup&)>& take);
