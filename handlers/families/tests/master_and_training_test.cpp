/*
 * Sends message 185 through Dispatch and checks where its leading sub-code byte takes it: 41 adds
 * a server-side NPC to the event objects, and the vehicle sub-codes go to the cart manager. The
 * receivers are globals, so a test has to create them before dispatching; otherwise the message is
 * dropped.
 */
#include <gtest/gtest.h>

#include <string>

#include "handlers/core/receive_dispatch.h"
#include "handlers/tests/handler_fixture.h"
#include "tests/support/bytes.h"
#include "world/men/managers/npc_manager.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/events/event_objects.h"
#include "world/scene/events/event_pack.h"

namespace {

using MasterAndTrainingTest = HandlerTest;

TEST_F(MasterAndTrainingTest, TheEventStepAddsTheServersNpcAndOtherSubCodesDoNot) {
  Rusk_Objects.Create();
  NpcManager.Create();
  const std::string liSi =
      Bytes{0, 0}.U16(40001).U16(12).U16(9).U8(4).U16(0).U8(4).Raw("李四").U8(1).U16(5);
  // The same record goes out under other sub-codes first, so the empty slot proves that 41, not
  // the body, adds the NPC.
  for (uint8_t sub : {5, 42, 43, 44, 45}) Dispatch(185, std::string(1, char(sub)) + liSi);
  EXPECT_FALSE(Rusk_Objects->Items[0].Used());
  Dispatch(185, std::string(1, char(41)) + liSi);
  EXPECT_EQ(Rusk_Objects->Items[0].Id, 40001);
  EXPECT_EQ(Rusk_Event->NpcCount, 1);
  ASSERT_TRUE(NpcManager->Items[0]);
  EXPECT_EQ(NpcManager->Items[0]->Name, "李四");
  EXPECT_NO_THROW(Dispatch(185, "")) << "a message of its code alone is skipped quietly";
}

TEST_F(MasterAndTrainingTest, WithoutEventObjectsTheStepIsDropped) {
  Dispatch(185, std::string(1, char(41)) + "short");
  EXPECT_FALSE(Rusk_Objects);
}

TEST_F(MasterAndTrainingTest, SubCodesUpToElevenAreVehicleReports) {
  Dispatch(185, std::string(Bytes{7}.U16(101)));  // no cart manager: dropped
  TVorn_CartManager& carts = CartManager.Create();
  carts.AddCart(101)->SetId(101);
  Dispatch(185, std::string(Bytes{3}.U16(101).U8(1)));
  EXPECT_TRUE(carts.GetCart(0)->Moving);
  // Sub-code 3 set the cart moving; 7 removes it.
  Dispatch(185, std::string(Bytes{7}.U16(101)));
  EXPECT_EQ(carts.CartCount, 0);
}

}  // namespace
