/*
 * Puts one Mersenne Twister behind free functions, so integer and real draws advance the same
 * sequence and one seed fixes all that follow.
 */
#include "base/shared_random.h"

#include <random>

#include "platform/clock.h"

namespace {

std::mt19937& Generator() {
  // Built on first use with the library's default seed, so unseeded runs repeat.
  static std::mt19937 generator;
  return generator;
}

}  // namespace

int32_t SharedRandom(int32_t n) {
  if (n < 1) return 0;
  return std::uniform_int_distribution<int32_t>(0, n - 1)(Generator());
}

double SharedRandomFloat() {
  return std::uniform_real_distribution<double>(0.0, 1.0)(Generator());
}

void SeedSharedRandom(uint32_t seed) {
  Generator().seed(seed);
}

void ReseedSharedRandom() {
  SeedSharedRandom(platform::GetTickCount());
}

std::vector<int32_t> RandomPermutation(int32_t n) {
  std::vector<int32_t> order;
  if (n < 1) return order;
  order.reserve(size_t(n));
  std::vector<bool> drawn(static_cast<size_t>(n));
  // Draws 2, 2, 0, 1 for n = 3 give the order 2, 0, 1.
  while (int32_t(order.size()) < n) {
    const int32_t v = SharedRandom(n);
    if (!drawn[size_t(v)]) {
      drawn[size_t(v)] = true;
      order.push_back(v);
    }
  }
  return order;
}
