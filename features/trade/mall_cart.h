// The item mall's cart: up to 50 pieces in the order added, with their point and weight totals,
// the checks a new purchase must pass, and the order the cart becomes at checkout.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct MallCartEntry {
  uint16_t item = 0;
  uint8_t kind = 0;  // the item's kind byte
  uint16_t price = 0;
};

// What the role can still take: its game points, carried weight and carrying capacity.
struct MallBuyer {
  uint32_t points = 0;
  int64_t carried = 0;
  int64_t capacity = 0;
};

class MallCart {
 public:
  static constexpr int32_t kLimit = 50;

  // n pieces of the item, or the notice that refuses them (nothing added): the piece limit
  // first, then the weight, then the points.
  const char* Add(uint16_t item, uint16_t price, int32_t n, const MallBuyer& buyer);
  // Entry i leaves (the later ones close up); false when there is none.
  bool RemoveAt(int32_t i);
  void Clear();
  // [id:2][count:2] per distinct item, in the order each first appears; the cart is emptied.
  std::string TakeOrder();

  int32_t Count() const { return int32_t(entries_.size()); }
  const MallCartEntry* At(int32_t i) const;
  int64_t PointTotal() const { return points_; }
  int64_t WeightTotal() const { return weight_; }

 private:
  std::vector<MallCartEntry> entries_;
  int64_t points_ = 0;
  int64_t weight_ = 0;
};
