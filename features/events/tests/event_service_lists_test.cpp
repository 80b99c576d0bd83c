// The NPC services' list procedures: the tool-set exchange, the sea headquarters menu, the war
// side, the heavenly-weapon workshop, the five-element pills and the token query.
#include "features/events/event_service_lists.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/item_table.h"
#include "tests/support/item_defs.h"
#include "tests/support/port_layers.h"
#include "ui/ports/items_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/society_port.h"
#include "windows/items/compose/compose_chooser.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/men/man_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/battle_setup.h"
#include "world/scene/service_records.h"

namespace {

using namespace std::string_literals;

// One object answers both ports, so a test sets the holder and the ship in one place and finds the
// opened windows in one list, in call order.
struct SeaServices final : public SocietyPort, public SeaPort {
  // Only headquarters 9 has a holder. A query for another number gets 0, which no organisation in
  // these tests has as its id.
  int32_t HeadquartersOwner(int32_t n) override { return n == 9 ? owner : 0; }
  int32_t CurrentShipKind() override { return ship; }
  void OpenSacredBeastFeeding() override { calls.push_back("beast"); }
  void OpenFeedingReward() override { calls.push_back("reward"); }
  int32_t owner = 0;
  int32_t ship = 0;
  std::vector<std::string> calls;
};

struct ServiceWindows final : public ItemsPort {
  void OpenInlayStrengthening() override { calls.push_back("inlay"); }
  std::vector<std::string> calls;
};

class EventServiceListsTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
    ItemTable.Create();
    for (uint16_t id : {45317, 45318, 45319, 45320, 45322, 45323, 45324}) {
      DefineTestItem({.id = id, .kind = 20});
    }
    // The objects are handed over to the layer; services_ and windows_ only point at them.
    services_ = &LayerAnswer<SocietyPort, SeaPort>(std::make_unique<SeaServices>());
    windows_ = &LayerAnswer<ItemsPort>(std::make_unique<ServiceWindows>());
    wb_Role1.Create();
    PlayerManager.Create();
    ManManager.Create(1).AddOwnMan();
    OrgManager.Create();
  }
  // The own organisation 77 holds the headquarters, the own man in member place `place`.
  void JoinHoldingOrganisation(size_t place) {
    // The holder, the own player's organisation and the organisation record must all say 77, and
    // the member entry must carry the own man's id.
    services_->owner = 77;
    // A failed ASSERT leaves only this helper; the calling test would go on.
    ASSERT_NE(GetOwnMan()->player, nullptr);
    GetOwnMan()->player->orgId = 77;
    // AddOrganisation returns an index, not the id. As the first organisation it is found at index
    // 0 later.
    Twb_Organization& org = *OrgManager->GetOrganisation(OrgManager->AddOrganisation(77));
    org.members[place] = {GetOwnMan()->Id(), 1};
  }
  SeaServices* services_ = nullptr;
  ServiceWindows* windows_ = nullptr;
};

// Sets differ in how many items they ask for: four in set 1, three in set 2 and two in set 3. The
// question lists the names in the order that ToolSetItemNames gives.
TEST_F(EventServiceListsTest, AToolSetIsAskedWithItsItemNamesAndSentWithItsTag) {
  EXPECT_EQ(ToolSetItemNames(2).size(), 3u);
  EXPECT_EQ(ToolSetItemNames(3).size(), 2u);
  EXPECT_TRUE(ToolSetItemNames(28).empty());
  ChooseToolSet(1);
  const std::vector<std::string> names = ToolSetItemNames(1);
  EXPECT_EQ(Question(),
            "确定要兑换" + names[0] + "," + names[1] + "," + names[2] + "," + names[3] + "?");
  OKCancelForm->Confirm();
  // The s suffix keeps the zero bytes inside the line; a plain literal would be cut at the first
  // of them.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\xA3\x12\x7F\xE3\x00\x00\xC8\x03"s});
  // 0 and 28 lie outside the known sets, so neither raises a question.
  ChooseToolSet(0);
  ChooseToolSet(28);
  EXPECT_EQ(Question(), "");
}

// The checks come in steps: a man outside the holding organisation gets silence, a member in place
// 7 gets a notice, and one in place 6 is let through.
TEST_F(EventServiceListsTest, TheSeaHeadquartersMenuNeedsARankedMemberOfItsHolder) {
  ChooseSeaHeadquartersAction(1);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(TakeNotices().empty()) << "not the holder: nothing at all";
  JoinHoldingOrganisation(7);
  ChooseSeaHeadquartersAction(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"组织位阶不够"}) << "rank pair 8";
  // The own man now stands in places 6 and 7. The request passes, so the better place counts and
  // the old entry does not hold him back.
  OrgManager->GetOrganisation(0)->members[6] = {GetOwnMan()->Id(), 3};
  ChooseSeaHeadquartersAction(1);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\xA6\x02"s});
  ChooseSeaHeadquartersAction(2);
  ASSERT_TRUE(ComposeChooser);
  EXPECT_EQ(ComposeChooser->ToolItem, 99);
  ChooseSeaHeadquartersAction(3);
  ChooseSeaHeadquartersAction(4);
  // The two calls together open the beast window, send one line and raise one notice. The reward
  // window stays closed for a member who is not the leader.
  EXPECT_EQ(services_->calls, std::vector<std::string>{"beast"});
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\xA6\x04"s});
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"您不是帮主,无法使用此指令"});
}

// Choice 1 is the attack and is sent as 02, while choice 2 is sent as 01, so menu number and sent
// byte are not the same. Choice 3 sends nothing.
TEST_F(EventServiceListsTest, TheWarSideRefusesTheHoldersAndGhostBoatsOnTheAttack) {
  ChooseSiegeSide(3);
  EXPECT_TRUE(Sent().empty());
  // Ship kind 7 is refused on the attack only; the other side still accepts it.
  services_->ship = 7;
  ChooseSiegeSide(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"幽灵快艇不能参战"});
  ChooseSiegeSide(2);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x9E\x47\x01"s});
  services_->ship = 0;
  ChooseSiegeSide(1);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x9E\x47\x02"s});
  // The ship is back to 0, so the refusal that follows comes from belonging to the holder.
  JoinHoldingOrganisation(0);
  ChooseSiegeSide(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"总坛组织人员 无法加入攻方"});
  EXPECT_TRUE(Sent().empty());
}

TEST_F(EventServiceListsTest, PillsWorkshopAndTokensSendTheirLines) {
  DefineTestItem({.id = 37311, .kind = 20});
  ASSERT_TRUE(wb_Role1->AddItem(37311, 0, 0, 0));  // holds pill 3
  // The pill already held is left out of the choices, so choices from 3 upwards move on by one:
  // choice 3 is sent as 04, while choice 2 below stays 02.
  ChoosePillToConvert(3, 3);
  ChooseFiveElementPill(5);
  ChooseTokenQuery(2);
  // Token query 3 adds no line; the three lines expected below belong to the three calls before
  // it.
  ChooseTokenQuery(3);
  EXPECT_EQ(TakeSent(),
            (std::vector<std::string>{"\x31\xAF\x07\x04"s, "\x31\xAF\x01\x05"s, "\x31\xBD\x02"s}));
  ChoosePillToConvert(2, 3);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x31\xAF\x07\x02"s});
  // The two workshop actions take different ways: the first opens the chooser with tool 201, the
  // second goes through the items port.
  ChooseHeavenlyWeaponAction(1);
  EXPECT_EQ(ComposeChooser->ToolItem, 201);
  ChooseHeavenlyWeaponAction(2);
  EXPECT_EQ(windows_->calls, std::vector<std::string>{"inlay"});
}

}  // namespace
