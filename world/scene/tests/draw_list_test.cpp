#include "world/scene/draw_list.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// The list as an insertion into a sorted array on every arrival, which the ordered list must
// reproduce entry for entry.
struct InsertedDrawList {
  std::vector<TDrawItem> items;

  void Add(const TDrawItem& item) {
    if (int32_t(items.size()) >= TDrawList::kCapacity) return;
    const auto before = [](const TDrawItem& a, const TDrawItem& b) {
      return a.FootY < b.FootY || (a.FootY == b.FootY && a.FootX < b.FootX);
    };
    const auto count = int32_t(items.size());
    int32_t at = count;
    if (count > 0 && before(item, items[0])) {
      at = 0;
    } else if (count > 0 && !before(items[size_t(count - 1)], item)) {
      int32_t low = 0, high = count - 1;
      while (low < high - 1) {
        const int32_t mid = (low + high) / 2;
        if (before(items[size_t(mid)], item))
          low = mid;
        else
          high = mid;
      }
      at = low + 1;
    }
    items.insert(items.begin() + at, item);
  }
};

testing::AssertionResult SameOrder(const TDrawList& list, const InsertedDrawList& inserted) {
  if (list.Count() != int32_t(inserted.items.size()))
    return testing::AssertionFailure() << list.Count() << " entries, not " << inserted.items.size();
  for (int32_t i = 0; i < list.Count(); ++i) {
    if (list[i].ElemNo != inserted.items[size_t(i)].ElemNo)
      return testing::AssertionFailure() << "entry " << i << " is arrival " << list[i].ElemNo
                                         << ", not " << inserted.items[size_t(i)].ElemNo;
  }
  return testing::AssertionSuccess();
}

// Keys from narrow ranges, so that many are equal, with the list read now and then while it
// fills, past its capacity, and emptied between frames.
TEST(DrawListTest, OrderMatchesInsertionOnArrivalForRandomKeys) {
  struct Case {
    int32_t keys;  // distinct values of each coordinate
    int32_t arrivals;
    int32_t readEvery;
  };
  const Case cases[] = {{1, 50, 7}, {3, 400, 0}, {8, 2500, 333}, {40, 2000, 0}, {1000, 900, 50}};
  std::mt19937 rng(151);
  TDrawList list;
  for (const Case& c : cases) {
    for (int frame = 0; frame < 3; ++frame) {
      list.Clear();
      InsertedDrawList inserted;
      for (int32_t n = 0; n < c.arrivals; ++n) {
        const int32_t y = int32_t(rng() % uint32_t(c.keys)) - c.keys / 2;
        const TDrawItem item{int32_t(rng() % uint32_t(c.keys)), y, nullptr, n, MapObjectKind::kMan};
        list.Add(item);
        inserted.Add(item);
        if (c.readEvery && n % c.readEvery == 0) {
          ASSERT_TRUE(SameOrder(list, inserted));
        }
      }
      ASSERT_TRUE(SameOrder(list, inserted)) << c.keys << " keys, " << c.arrivals;
    }
  }
}

}  // namespace
