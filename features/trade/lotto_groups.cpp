/*
 * Turns a package into six-number groups by stepping through index choices instead of storing the
 * groups. The builders fill a LottoPackage, PackageCount works out the total by arithmetic, and
 * ForEachGroup nests one index walk per list and hands each group to a callback. The count and the
 * walk are separate calculations, so a change to a mode has to be made in both.
 */
#include "features/trade/lotto_groups.h"

#include <algorithm>

namespace {

constexpr size_t kGroupSize = 6;

// The next choice of idx.size() indices below n in lexicographic order; false after the last.
bool NextChoice(std::vector<size_t>& idx, size_t n) {
  const size_t j = idx.size();
  for (size_t p = j; p-- > 0;) {
    // Place p can rise to n - j + p at most, which leaves room for the larger indices after it.
    // With n = 7, {0, 1, 6} has its last place at the limit, so place 1 rises to 2 and the tail
    // restarts: {0, 2, 3}.
    if (idx[p] < n - j + p) {
      ++idx[p];
      for (size_t q = p + 1; q < j; ++q) idx[q] = idx[q - 1] + 1;
      return true;
    }
  }
  return false;
}

std::vector<size_t> FirstChoice(size_t j) {
  std::vector<size_t> idx(j);
  for (size_t i = 0; i < j; ++i) idx[i] = i;
  return idx;
}

// How many of the group's places come from A.
size_t TakenFromA(const LottoPackage& package) {
  switch (package.mode) {
    case PackageMode::kFullWheel:
      return kGroupSize;
    case PackageMode::kSmart:
      return package.a.size();
    case PackageMode::kCombo:
      return package.useCount;
  }
  return kGroupSize;
}

}  // namespace

uint32_t CombinationCount(uint8_t n, uint8_t k) {
  if (n == 0 || k == 0 || n < k) return 0;
  // Multiplying before dividing keeps every step a whole binomial coefficient.
  const uint8_t s = std::min<uint8_t>(k, uint8_t(n - k));
  uint64_t result = 1;
  // C(8, 6) runs with s = 2: 1 * 7 / 1 = 7, then 7 * 8 / 2 = 28.
  for (uint8_t i = 1; i <= s; ++i) result = result * uint64_t(n - s + i) / i;
  return uint32_t(result);
}

LottoPackage FullWheelPackage(std::vector<uint8_t> numbers) {
  std::sort(numbers.begin(), numbers.end());
  return {PackageMode::kFullWheel, std::move(numbers), {}, 0};
}

LottoPackage SmartPackage(std::vector<uint8_t> priority, const std::vector<uint8_t>& notToUse) {
  // Worked out before `priority` is moved into the result.
  std::vector<uint8_t> usable = UsableNumbers(priority, notToUse);
  std::sort(priority.begin(), priority.end());
  return {PackageMode::kSmart, std::move(priority), std::move(usable), 0};
}

LottoPackage ComboPackage(std::vector<uint8_t> groupOne, uint8_t k, std::vector<uint8_t> groupTwo) {
  return {PackageMode::kCombo, std::move(groupOne), std::move(groupTwo), k};
}

std::vector<uint8_t> UsableNumbers(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  std::vector<uint8_t> usable;
  for (uint8_t n = 1; n <= kHighestLottoNumber; ++n) {
    if (std::find(a.begin(), a.end(), n) == a.end() && std::find(b.begin(), b.end(), n) == b.end())
      usable.push_back(n);
  }
  return usable;
}

uint32_t PackageCount(const LottoPackage& package) {
  // Capped because a plain cast would wrap: 256 entries would count as 0.
  const auto size = [](const std::vector<uint8_t>& v) { return uint8_t(std::min<size_t>(v.size(), 255)); };
  switch (package.mode) {
    case PackageMode::kFullWheel:
      return CombinationCount(size(package.a), kGroupSize);
    case PackageMode::kSmart:
      return package.a.size() >= kGroupSize
                 ? 0
                 : CombinationCount(size(package.b), uint8_t(kGroupSize - package.a.size()));
    case PackageMode::kCombo:
      if (package.useCount > kGroupSize) return 0;
      return CombinationCount(size(package.a), package.useCount) *
             CombinationCount(size(package.b), uint8_t(kGroupSize - package.useCount));
  }
  return 0;
}

bool ForEachGroup(const LottoPackage& package, const std::function<bool(const LottoGroup&)>& take) {
  const size_t fromA = TakenFromA(package);
  // Must come before the subtraction, which would wrap in size_t.
  if (fromA > kGroupSize) return true;
  const size_t fromB = kGroupSize - fromA;
  const std::vector<uint8_t>& a = package.a;
  const std::vector<uint8_t>& b = package.b;
  if (fromA > a.size() || fromB > b.size()) return true;
  LottoGroup group{};
  std::vector<size_t> outer = FirstChoice(fromA);
  do {
    for (size_t i = 0; i < fromA; ++i) group[i] = a[outer[i]];
    // An empty choice still runs its loop once, since NextChoice answers false for it at once; a
    // full wheel relies on this for B.
    std::vector<size_t> inner = FirstChoice(fromB);
    do {
      for (size_t i = 0; i < fromB; ++i) group[fromA + i] = b[inner[i]];
      // The same `group` is overwritten for the next choice, so a callback that keeps groups has
      // to copy them.
      if (!take(group)) return false;
    } while (NextChoice(inner, b.size()));
  } while (NextChoice(outer, a.size()));
  return true;
}
