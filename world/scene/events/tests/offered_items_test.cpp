/*
 * Checks which bag slots may be offered: IsOfferableSlot takes a bag and a slot and judges what
 * the fixture's role holds there, so each case fills the slot before asking.
 */
#include <gtest/gtest.h>

#include "world/scene/events/offered_items.h"
#include "world/tests/role_fixture.h"

namespace {

using OfferedItemsTest = RoleTest;

TEST_F(OfferedItemsTest, ASlotMayBeOfferedByItsStateAndBag3EscortGoodsNever) {
  struct Case {
    int32_t bag;
    uint16_t id;
    // The top bit does not count: 0x8F is taken as 15 and passes, 0x90 as 16 and fails.
    uint8_t state;
    bool offerable;
  } const cases[] = {
      {1, 10001, 0, true},       {1, 10001, 15, true},   {1, 10001, 16, false},
      {1, 10001, 21, false},     {1, 10001, 0x8F, true},  // the shop's price mark is ignored
      {1, 10001, 0x90, false},   {3, 47037, 0, false},    {3, 47072, 0, false},
      {3, 47085, 0, false},      {3, 47090, 0, false},    {3, 47115, 0, false},
      {3, 47138, 0, false},      {3, 47147, 0, false},    {3, 47160, 0, false},
      {3, 47036, 0, true},       {3, 47073, 0, true},     {3, 47161, 0, true},
  };
  for (const Case& c : cases) {
    role->bags[size_t(c.bag)][0] = {};
    role->bags[size_t(c.bag)][0].id = c.id;
    role->bags[size_t(c.bag)][0].state = c.state;
    role->bagLen[size_t(c.bag)] = 1;
    EXPECT_EQ(IsOfferableSlot(c.bag, 0), c.offerable) << c.id << " state " << int(c.state);
  }
}

TEST_F(OfferedItemsTest, AnEmptySlotOrOneOutsideTheBagsIsNeverOffered) {
  role->bags[1][0] = {};
  EXPECT_FALSE(IsOfferableSlot(1, 0));
  // kBagSlots is one past the last slot, so it and -1 lie just outside bag 1's range.
  for (auto [bag, slot] : {std::pair{0, 0}, {5, 0}, {1, -1}, {1, Twb_Role::kBagSlots}})
    EXPECT_FALSE(IsOfferableSlot(bag, slot)) << bag << "/" << slot;
}

}  // namespace
