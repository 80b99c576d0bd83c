#include "world/scene/draw_list.h"

#include <algorithm>

namespace {

// The entries of one key in their final order: first those that came while a smaller key was in
// the list, latest first; then the one that came when the key was the new smallest; then the
// others that came while it was the smallest, latest first.
enum DrawRankClass : uint32_t { kAfterSmaller = 0, kNewSmallest = 1, kWhileSmallest = 2 };

uint64_t DrawDepthKey(const TDrawItem& item) {
  return uint64_t(uint32_t(item.FootY) ^ 0x80000000u) << 32 | (uint32_t(item.FootX) ^ 0x80000000u);
}

}  // namespace

void TDrawList::Add(const TDrawItem& item) {
  if (count_ >= kCapacity) return;
  const auto arrival = uint32_t(count_);
  const bool first = count_ == 0;
  const bool smaller = first || item.FootY < minY_ || (item.FootY == minY_ && item.FootX < minX_);
  const bool equal = !first && item.FootY == minY_ && item.FootX == minX_;
  const uint32_t latestFirst = uint32_t(kCapacity) - arrival;
  uint32_t rank = kAfterSmaller << 16 | latestFirst;
  if (smaller) rank = kNewSmallest << 16;
  if (equal) rank = kWhileSmallest << 16 | latestFirst;
  if (smaller) minY_ = item.FootY, minX_ = item.FootX;
  arrived_[arrival] = item;
  rank_[arrival] = rank;
  ++count_;
  ordered_ = false;
}

void TDrawList::Clear() {
  count_ = 0;
  ordered_ = true;
}

void TDrawList::Order() const {
  struct Sorted {
    uint64_t depth;
    uint32_t rank;
    uint32_t arrival;
  };
  std::array<Sorted, kCapacity> order;
  for (int32_t i = 0; i < count_; ++i)
    order[size_t(i)] = {DrawDepthKey(arrived_[size_t(i)]), rank_[size_t(i)], uint32_t(i)};
  std::sort(order.begin(), order.begin() + count_, [](const Sorted& a, const Sorted& b) {
    return a.depth != b.depth ? a.depth < b.depth : a.rank < b.rank;
  });
  for (int32_t i = 0; i < count_; ++i)
    orderedItems_[size_t(i)] = arrived_[order[size_t(i)].arrival];
  ordered_ = true;
}
