// The destination window's choice of ticket and the boarding request it sends.
#include "windows/items/carts/cart_goal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/bytes.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "ui/ports/shell_port.h"
#include "windows/tests/travel_fixture.h"
#include "world/men/man_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/role/own_role.h"
#include "world/scene/carts/cart_manager.h"

namespace {

// The own man carries this id and the group below is made under it, so the own role is that
// group's leader.
constexpr int32_t kLeaderId = 4000;

// A ticket's data word: first and last stop position and party code.
uint16_t TicketWord(int first, int last, int party) {
  // The party code takes bits 8 to 10, so 7 is the largest it can hold, with a stop position on
  // either side. TicketWord(1, 10, 1) is 8 + 256 + 20480 = 20744.
  return uint16_t(first << 3 | party << 8 | last << 11);
}

class CartGoalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wb_Role1.Create();
    ManManager.Create(kLeaderId).AddOwnMan();
    notices = &LayerAnswer<ShellPort>(std::make_unique<TravelNotices>());
    RelayNotices(*notices);
    Commute.Create();
    MsgSender.Create();
    goal = &CartGoal.Create();
  }
  void TearDown() override {
    GroupManager.Free();  // its groups unlink their men
    FreeAllGlobals();
  }
  // Appends a piece to bag 1 and raises its length. Setting bagLen[1] back to 0 empties the bag
  // for the next pieces.
  void Carry(uint16_t id, uint16_t value, uint8_t variant = 0) {
    int32_t& length = wb_Role1->bagLen[1];
    wb_Role1->bags[1][size_t(length++)] = ItemSlot{.id = id, .value = value, .variant = variant};
  }
  static std::vector<std::string> Sent() { return TakeTravelRequests(); }
  // Confirm can close the window, so goal must be taken anew before it is used again.
  void Choose(int32_t row) {
    goal->List->Selected = row;
    goal->Confirm();
  }

  TravelNotices* notices = nullptr;
  TVorn_CartGoal* goal = nullptr;
};

TEST_F(CartGoalTest, TheStopsAfterTheStationAreOfferedAndAForeignStationOffersNone) {
  goal->Open(1401, 5, 14);
  EXPECT_EQ(goal->DestinationNames, (std::vector<std::string>{"艋舯港", "扬州港"}));
  // Route 5 is a round trip: from position 1 the ferry reaches 艋舯港 at 2 and is home again at 3.
  EXPECT_EQ(goal->DestinationPositions, (std::vector<uint8_t>{2, 3}));
  goal->Open(301, 3, 17);
  EXPECT_TRUE(goal->DestinationNames.empty()) << "route 3 does not call at station 17";
  goal->Open(101, 1, 10);
  EXPECT_EQ(goal->Position, 2);
  EXPECT_EQ(goal->Title, "扬 州 站");
  EXPECT_EQ(goal->DestinationNames.size(), 8u);
}

TEST_F(CartGoalTest, TheCheapestFittingTicketIsChosenElseTheHighestPass) {
  goal->Open(101, 1, 1);
  Carry(38001, TicketWord(1, 10, 1), 1);
  Carry(38001, TicketWord(1, 5, 1), 2);
  Carry(38001, TicketWord(1, 4, 1), 3);
  Carry(38001, TicketWord(1, 10, 7), 4);  // a group ticket serves no one alone
  // Position 5 for one traveller: the 1 to 4 ticket stops short, the ticket for seven does not
  // match, and of 1 to 10 and 1 to 5 the shorter one wins.
  ASSERT_TRUE(goal->FindTicket(5, 1));
  EXPECT_EQ(goal->TicketByte, 2) << "the fitting ticket of fewer stops";
  EXPECT_EQ(goal->PassDestination, 0);
  wb_Role1->bagLen[1] = 0;
  Carry(38001, TicketWord(1, 10, 7));
  Carry(38101, 0, 5);
  Carry(38103, 0, 6);
  Carry(38103, 0, 7);
  // With no single ticket left the search falls back on a pass. 38103 beats 38101, and the
  // position asked for is kept in PassDestination.
  ASSERT_TRUE(goal->FindTicket(4, 1));
  EXPECT_EQ(goal->TicketItem, 38103);
  EXPECT_EQ(goal->TicketByte, 6) << "of one pass number the first piece";
  EXPECT_EQ(goal->PassDestination, 4);
  EXPECT_EQ(TVorn_CartGoal::TicketCost(1, 4, 0), 1000000);
  EXPECT_EQ(TVorn_CartGoal::TicketCost(2, 5, 7), 42000);
}

TEST_F(CartGoalTest, ConfirmSendsTheBoardingRequestWithThePassDestination) {
  CartManager.Create();
  goal->Open(101, 1, 1);
  Carry(38101, 0x1234, 9);
  Carry(38103, 0x5678, 8);
  // The station is stop 1, so row 0 stands for position 2 and row 2 for position 4.
  Choose(2);  // position 4
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // 101 goes out as two bytes, low byte first, then come the route, the pass's id, value and
  // variant, and last the position to travel to.
  EXPECT_NE(sent[0].find(Bytes{153, 1, 101, 0, 1}.U16(38103).U16(0x5678).U8(8).U8(4).str()),
            std::string::npos);
  EXPECT_TRUE(CartManager->BoardingPending);
  EXPECT_FALSE(CartGoal) << "the window closes";
}

TEST_F(CartGoalTest, ALeaderWithFourMembersNeedsPartyCodeFiveAndListsThem) {
  Twb_Group& party = *GroupManager.Create().GetGroup(GroupManager->AddGroup(kLeaderId, "p"));
  for (int32_t id = 1; id <= 4; ++id) party.AddMember(ManManager->GetMan(ManManager->AddMan(id)));
  goal->Open(101, 1, 1);
  // The leader and four members are five people, so a ticket for four is refused and nothing is
  // sent.
  Carry(38001, TicketWord(1, 10, 4));
  Choose(0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(notices->notices, std::vector<std::string>{"身上无符合的票"});
  goal = &CartGoal.Create();
  goal->Open(101, 1, 1);
  Carry(38001, TicketWord(1, 10, 5), 1);
  Choose(0);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // A party's request has 3 as its second byte where a lone traveller's has 1, and after the
  // ticket it lists the leader and then the members in the order they joined.
  const std::string expected = Bytes{153, 3, 101, 0, 1}
                                   .U16(38001)
                                   .U16(TicketWord(1, 10, 5))
                                   .U8(1)
                                   .U32(kLeaderId)
                                   .U32(1)
                                   .U32(2)
                                   .U32(3)
                                   .U32(4);
  EXPECT_NE(sent[0].find(expected), std::string::npos);
}

}  // namespace
