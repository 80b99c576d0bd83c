// The children's lists: the midwife's checks, the nursery, the guardian and earnings lines, and
// the child's shopping list with its load and space checks.
#include "windows/chat/lists/child_lists.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/item_table.h"
#include "tests/support/item_defs.h"
#include "tests/support/port_layers.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/society_port.h"
#include "windows/chat/lists/server_lists.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/men/man_manager.h"
#include "world/men/managers/party_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"

namespace {

using namespace std::string_literals;

// These tests call the children's list procedures directly or through an open list and compare the
// notices and request bytes that come out. ChildFacts answers the questions about the child, the
// strong box and the map, and records the shopping routes started, while ShoppingGame supplies the
// goods and the load already carried. The fixture gives the own role everything a delivery asks of
// her, so a test spoils one condition at a time and reads the matching refusal. TakeNotices and
// TakeSent empty what they return, which is why each check sees only what happened since the last
// one.
struct ChildFacts final : public SocietyPort, public RolePort, public ScenePort {
  bool ChildWithRole() const override { return withRole; }
  bool ChildCarries(uint16_t item) const override { return item == carried; }
  bool RentsStrongBox() const override { return strongBox; }
  uint16_t CurrentMap() const override { return map; }
  void StartShoppingRoute(uint16_t from) override { routes.push_back(from); }
  bool withRole = true;
  uint16_t carried = 0;
  bool strongBox = false;
  uint16_t map = 9804;
  std::vector<uint16_t> routes;
};

// The shopping list offers items 500 and 600, both of weight 5; the child carries 100.
struct ShoppingGame final : KitRelay, public SocietyPort {
  std::vector<uint16_t> QuickBuyItems() const override { return {500, 600}; }
  void ChildLoad(int32_t& load, int32_t& items) const override { load = 100, items = 0; }
};

class ChildListsTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
    ItemTable.Create();
    DefineTestItem({.id = 500, .kind = 20, .weight = 5});
    DefineTestItem({.id = 600, .kind = 20, .weight = 5});
    facts_ = &LayerAnswer<SocietyPort, RolePort, ScenePort>(std::make_unique<ChildFacts>());
    LayerAnswer<BattlePort, ShellPort, ChatPort, ScenePort, BattleStagePort, SocietyPort>(
        std::make_unique<ShoppingGame>());
    RelayNotices(*notices_);
    // The role starts as a pregnant woman with exactly the fee of 500000 and spouse 9. Changing
    // these values shifts the refusals that the delivery test expects.
    Twb_Role& role = wb_Role1.Create();
    role.sex = 2;
    role.pregnantSince = 46000;
    role.money = 500000;
    role.spouseId = 9;
    PlayerManager.Create();
    ManManager.Create(1).AddOwnMan();
    PartyManager.Create();
  }
  // The own man in party 3 with `members` members, the first of them player `first`.
  void JoinParty(int32_t first, uint8_t members) {
    Twb_Player* own = GetOwnMan()->player;
    ASSERT_NE(own, nullptr);
    own->partyId = 3;
    // AddParty returns the place of the new party, which GetParty needs; the party number 3 is
    // what ties it to the own player's partyId. Only the first member slot is filled, whatever
    // count is given, so a count of 3 describes a party whose other members have no player here.
    Twb_Party& party = *PartyManager->GetParty(PartyManager->AddParty(3));
    Twb_Player& mate = *PlayerManager->GetPlayer(PlayerManager->AddPlayer(first));
    party.leader = own;
    party.members[0] = &mate;
    party.memberCount = members;
  }
  void Choose(int32_t line) {
    // CheckChildBuyCount receives the list but no line number, so the chosen line has to be stored
    // in the list before a quantity is entered.
    list_->ChosenLine = line;
    list_->OnChoose(line);
  }
  ChildFacts* facts_ = nullptr;
};

TEST_F(ChildListsTest, DeliveryNeedsAPregnantWomanHerFeeAndOnlyHerHusbandBeside) {
  wb_Role1->sex = 1;
  MidwifeService(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"别闹了！"});
  wb_Role1->sex = 2;
  MidwifeService(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"必须跟老公一起组队陪产"});
  // Player 9 matches spouseId, so the husband is present and the count of 3 alone causes the
  // refusal.
  JoinParty(9, 3);
  MidwifeService(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"太多人陪产"});
  PartyManager->GetParty(0)->memberCount = 2;
  MidwifeService(1);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\xA4\x01"s});
  // One coin below the 500000 that just passed, which fixes the fee as an inclusive lower bound.
  wb_Role1->money = 499999;
  MidwifeService(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"生育教养费用不足"});
  wb_Role1->pregnantSince = 0;
  MidwifeService(4);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"目前没有怀孕"});
}

TEST_F(ChildListsTest, GuardianEarningsAndNurseryLinesSendTheirCommands) {
  ChooseGuardian(2);
  ChildResourcePlace(3);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"你没有保险箱"});
  facts_->strongBox = true;
  ChildResourcePlace(3);
  NurseryService(*list_, 2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"一次只能带一个"});
  NurseryService(*list_, 1);
  EXPECT_EQ(list_->Context, 1u);
  NurseryService(*list_, 3);
  EXPECT_EQ(TakeSent(),
            (std::vector<std::string>{"\xA4\x04\x02"s, "\xA4\x1E\x02"s, "\xA4\x06"s, "\xA4\x18"s}));
}

TEST_F(ChildListsTest, AQuantityIsRefusedWhenTheLoadWouldPassTheLimit) {
  facts_->carried = 58415;  // limit 200
  ShowServerList(255, 111, "");
  ASSERT_EQ(list_->Lines.size(), 2u);
  Choose(1);
  CheckChildBuyCount(*list_, true, 20);
  // The quantity is right-aligned in ten columns that start at column 20 of the line.
  EXPECT_EQ(list_->Lines[0].substr(20), "        20");
  Choose(2);
  CheckChildBuyCount(*list_, true, 10);  // 20 x 5 + 10 x 5 + 100 = 250
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"空间或负重不足"});
  // 201 pieces would also break the load limit, but the notice is the one about the count, so the
  // count is checked before the load.
  CheckChildBuyCount(*list_, true, 201);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"数量过多"});
  CheckChildBuyCount(*list_, true, 0);
  EXPECT_EQ(MenuHandler->Modal, list_);
  list_->OnOk();
  // After the two command bytes come the map as 58 1B (7000), a count of 01, item F4 01 (500) and
  // quantity 14 00 (20), all low byte first. Item 600 is absent because its quantity of 10 was
  // refused and its last entry was 0.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\xA4\x0E\x58\x1B\x01\xF4\x01\x14\x00"s})
      << "map 9804 goes as 7000";
  EXPECT_EQ(facts_->routes, std::vector<uint16_t>{7000});
}

TEST_F(ChildListsTest, TheShoppingListsOkWithNothingChosenOnlyClosesAndCancelClears) {
  ShowServerList(255, 111, "");
  Choose(1);
  CheckChildBuyCount(*list_, true, 3);
  // Cancel puts the quantities back to 0 and leaves the list open; the OK that follows then finds
  // nothing to buy, so it closes the list without a request.
  list_->OnCancel();
  EXPECT_EQ(list_->Lines[0].substr(20), "         0");
  EXPECT_TRUE(list_->Shown);
  list_->OnOk();
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(list_->Shown);
}

}  // namespace
