#include "world/men/managers/id_slots.h"

#include <gtest/gtest.h>

namespace {

struct Record {
  uint16_t id = 0;
  int32_t value = 0;
};
using Slots = IdSlots<Record, 3>;

TEST(IdSlotsTest, RecordsTakeTheFirstFreeSlotAndTheUsedCountDropsPastFreeSlotsAtTheEnd) {
  Slots slots;
  EXPECT_EQ(slots.UsedCount(), 0);
  EXPECT_EQ(slots.Add(7), 0);
  slots.At(0)->value = 5;
  // Adding a known id gives a fresh record in its own slot, counted once.
  EXPECT_EQ(slots.Add(7), 0);
  EXPECT_EQ(slots.At(0)->value, 0);
  EXPECT_EQ(slots.Count(), 1);
  EXPECT_EQ(slots.Add(8), 1);
  EXPECT_EQ(slots.Add(9), 2);
  slots.Remove(8);
  EXPECT_EQ(slots.At(1), nullptr);
  EXPECT_EQ(slots.IndexOf(8), -1);
  EXPECT_EQ(slots.UsedCount(), 3);
  EXPECT_EQ(slots.Count(), 2);
  EXPECT_EQ(slots.Add(10), 1);  // the freed slot again
  slots.Remove(9);
  slots.Remove(10);
  EXPECT_EQ(slots.UsedCount(), 1);
  slots.Remove(7);
  EXPECT_EQ(slots.UsedCount(), 0);
  EXPECT_EQ(slots.Count(), 0);
  EXPECT_EQ(slots.At(0), nullptr);
  slots.Remove(7);  // unknown ids are ignored
  EXPECT_EQ(slots.Count(), 0);
}

TEST(IdSlotsTest, AFullTableRefusesNewIdsAndAnswersNoRecordOutsideItsSlots) {
  Slots slots;
  for (uint16_t id = 1; id <= 3; ++id) EXPECT_EQ(slots.Add(id), id - 1);
  EXPECT_EQ(slots.Add(4), -1);
  EXPECT_EQ(slots.Count(), 3);
  EXPECT_EQ(slots.Add(3), 2);  // a known id still gets its fresh record
  EXPECT_EQ(slots.At(-1), nullptr);
  EXPECT_EQ(slots.At(3), nullptr);
}

}  // namespace
