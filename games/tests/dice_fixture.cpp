/*
 * Builds the shared state before a dice table test and drops it afterwards; shown notices collect
 * in notices_ until TakeNotices empties it.
 */
#include "games/tests/dice_fixture.h"

#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/kit_relay.h"
#include "tests/support/queued_requests.h"
#include "ui/wb_dialogs.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

void DiceTableTest::SetUp() {
  KitTest::SetUp();
  clock_ = std::make_unique<FakeClock>();
  InstallKitRelay().notice = [this](const std::string& text, int32_t) { notices_.push_back(text); };
  wb_Role1.Create().money = 10000;
  Commute.Create();
  MsgSender.Create();
  SceneCtrl.Create().sceneMode = 4;
  Handler().AddForm(&OKCancelForm.Create());
  Handler().AddForm(&TextInputForm.Create());
}

void DiceTableTest::TearDown() {
  // The callback set in SetUp captures this, so it is cleared before the fixture goes away.
  InstallKitRelay().notice = nullptr;
  KitTest::TearDown();
  clock_.reset();
}

std::vector<std::string> DiceTableTest::Sent() {
  return TakeQueuedRequests();
}

std::vector<std::string> DiceTableTest::TakeNotices() {
  std::vector<std::string> taken;
  // The swap leaves notices_ empty, so a notice is handed out once.
  taken.swap(notices_);
  return taken;
}
