#include "world/tests/role_fixture.h"

#include "base/item_table.h"
#include "tests/support/queued_requests.h"
#include "world/role/rules/item_rules.h"

void RoleTest::Give(uint16_t id, int32_t bag, uint8_t state, uint16_t value, uint8_t variant) {
  constexpr uint8_t kKindOfBag[] = {49, 1, 10, 20, 34, 40};
  if (ItemIndexOf(id) == 0) DefineTestItem({.id = id, .kind = kKindOfBag[bag]});
  ASSERT_EQ(ItemBagOf(id), bag) << id;
  ASSERT_TRUE(role->AddItem(id, value, variant, state)) << id;
}

std::vector<std::string> RoleTest::Sent() {
  return TakeQueuedRequests();
}

void RoleTest::FillPage(int32_t page) {
  for (QuickSlot& entry : Page(page)) entry = {.id = 9999, .filled = 1, .page = uint8_t(page)};
}
