/*
 * Prepares the own role's world for each test and offers helpers that hand out items, read the
 * queued requests and fill shortcut pages.
 */
#include "world/tests/role_fixture.h"

#include "base/globals.h"
#include "base/item_table.h"
#include "base/now_time.h"
#include "net/commute.h"
#include "net/game_link.h"
#include "net/msg_sender.h"
#include "tests/support/queued_requests.h"
#include "world/men/managers/player_manager.h"
#include "world/role/rules/item_rules.h"
#include "world/tests/notice_link.h"

void RoleTest::SetUp() {
  wb_NowTime = 100000;
  role = &wb_Role1.Create();
  PlayerManager.Create();
  ManManager.Create(kOwnId).AddOwnMan();
  link = &RoleLink.Adopt(std::make_unique<RecordingRoleLink>());
  battle = &BattleLink.Adopt(std::make_unique<SwitchedBattle>());
  net = &GameLink.Adopt(std::make_unique<NoticeLink>());
  Commute.Create();
  MsgSender.Create();
}

void RoleTest::TearDown() {
  FreeAllGlobals();
  wb_NowTime = 0;
}

void RoleTest::Give(uint16_t id, int32_t bag, uint8_t state, uint16_t value, uint8_t variant) {
  // Indexed by the bag, so bag must be 0 to 5.
  constexpr uint8_t kKindOfBag[] = {49, 1, 10, 20, 34, 40};
  if (ItemIndexOf(id) == 0) DefineTestItem({.id = id, .kind = kKindOfBag[bag]});
  // An id defined earlier keeps its kind, which may belong to another bag. A failed ASSERT leaves
  // Give() but not the calling test.
  ASSERT_EQ(ItemBagOf(id), bag) << id;
  ASSERT_TRUE(role->AddItem(id, value, variant, state)) << id;
}

std::vector<std::string> RoleTest::Sent() {
  return TakeQueuedRequests();
}

void RoleTest::FillPage(int32_t page) {
  // Pages count from 1, as Page() subtracts one.
  for (QuickSlot& entry : Page(page)) entry = {.id = 9999, .filled = 1, .page = uint8_t(page)};
}
