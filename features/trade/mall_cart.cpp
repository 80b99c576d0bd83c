/*
 * Holds the cart as one entry per piece and turns it into a byte string at checkout. Add and
 * RemoveAt change the point and weight totals together with the entries, so both totals match the
 * list without being summed again. TakeOrder groups equal pieces and then clears everything.
 */
#include "features/trade/mall_cart.h"

#include "base/item_table.h"

namespace {

const ItemDef& Definition(uint16_t item) {
  uint16_t index = 0;
  return GetItemDef(item, index);
}

void AppendWord(std::string& out, uint16_t value) {
  out += char(value & 0xFF);
  out += char(value >> 8);
}

}  // namespace

// A count of zero or less adds nothing and also returns null, so null alone does not prove that
// something was added.
const char* MallCart::Add(uint16_t item, uint16_t price, int32_t n, const MallBuyer& buyer) {
  if (n <= 0) return nullptr;
  const ItemDef& def = Definition(item);
  if (Count() + int64_t(n) > kLimit) return "超出商城可购买上限！";
  if (buyer.carried + weight_ + int64_t(n) * def.Weight() > buyer.capacity) return "超出负重";
  if (int64_t(buyer.points) < points_ + int64_t(n) * price) return "游戏点数不足";
  for (int32_t i = 0; i < n; ++i) {
    entries_.push_back({item, def.Kind(), price});
    points_ += price;
    weight_ += def.Weight();
  }
  return nullptr;
}

bool MallCart::RemoveAt(int32_t i) {
  if (i < 0 || i >= Count()) return false;
  const MallCartEntry entry = entries_[size_t(i)];
  points_ -= entry.price;
  weight_ -= Definition(entry.item).Weight();
  entries_.erase(entries_.begin() + i);
  return true;
}

void MallCart::Clear() {
  entries_.clear();
  points_ = weight_ = 0;
}

std::string MallCart::TakeOrder() {
  std::string order;
  for (size_t i = 0; i < entries_.size(); ++i) {
    const uint16_t item = entries_[i].item;
    if (item == 0) continue;
    uint16_t count = 0;
    // Counted pieces get item 0 so that the outer loop skips them: items 7, 9, 7 give the bytes 07
    // 00 02 00 09 00 01 00.
    for (size_t j = i; j < entries_.size(); ++j) {
      if (entries_[j].item != item) continue;
      entries_[j].item = 0;
      ++count;
    }
    AppendWord(order, item);
    AppendWord(order, count);
  }
  Clear();
  return order;
}

const MallCartEntry* MallCart::At(int32_t i) const {
  return i >= 0 && i < Count() ? &entries_[size_t(i)] : nullptr;
}
