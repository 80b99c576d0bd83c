// The advanced-skill controller answers in the running client: the server's yield of a work round
// reaches the own role's record through the resource family's handler, and the working cursor's
// repeat sends the next round with the held tool.
#include <gtest/gtest.h>

#include <string>

#include "app/links/game_links.h"
#include "base/globals.h"
#include "base/item_table.h"
#include "base/now_time.h"
#include "handlers/core/login_handlers.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/core/resumable_action.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/high_level_skill.h"

namespace {

using namespace std::string_literals;

TEST(HighLevelSkillLinksTest, WorkYieldsAndTheCursorRepeatReachTheController) {
  InstallGameLinks();
  Twb_Role& role = wb_Role1.Create();
  role.practiceRecords[2] = {1, 6, 10, 0};
  Tmev_HighLevelSkill& skill = HighLevelSkillController.Create();
  skill.workKind = 3;
  skill.workZone = 0x0102;

  DispatchLogged(189, "\x06\x00\x00\x00\x01\x06\x0B\x20\x00\x00\x00"s);
  EXPECT_EQ(role.practiceRecords[2].word, 11);
  EXPECT_EQ(role.practiceRecords[2].number, 32);
  EXPECT_EQ(skill.lastChanged, 3);

  Commute.Create();
  MsgSender.Create();
  SceneCtrl.Create();
  Cursor.Create().SetCursorKind(63);
  role.jing = 30;
  role.heldItemId = 45204;
  Cursor->CommandElapsed();
  const std::vector<std::string> sent = TakeRawQueuedRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 2), "\xA0\x04"s);
  EXPECT_EQ(sent[0].substr(6, 5), "\x02\x03\x02\x01\x94"s) << "continue, dig, zone, tool";
  FreeAllGlobals();
}

// The porter job is the scene controller's: a new scene starts without one, and the resume that a
// break captured hands it to the scene after the re-login, where it goes on storing.
TEST(HighLevelSkillLinksTest, ThePorterJobGoesOnAfterAResumeAndNotIntoAFreshScene) {
  constexpr uint16_t kGoods = 44001;
  InstallGameLinks();
  Commute.Create();
  MsgSender.Create();
  ItemTable.Create();
  ItemDef goods;
  goods.SetId(kGoods).SetKind(20).SetName("goods");
  ItemTable->Add(goods);
  Twb_Role& role = wb_Role1.Create();
  for (int32_t k = 0; k < 60; ++k) role.AddItem(kGoods, 3, 1, 0);
  wb_NowTime = 100000;
  // A training (something the resume takes up) with a porter storing to the strongbox.
  AdvancedSkillState* state = &HighLevelSkillController.Create().resumable;
  ASSERT_EQ(Reach<SkillsPort>().State(), state);
  state->trainingStart = 7;
  state->trainingMode = 1;
  Reach<SkillsPort>().SetPorterState(2);
  state->autoWorkItems[2] = {kGoods, 3, 1};
  state->autoWorkStart = 99000;
  ASSERT_TRUE(ResumeCaptureLink->CaptureResumableAction());

  // The scene of the re-login starts without the porter ...
  HighLevelSkillController.Free();
  state = &HighLevelSkillController.Create().resumable;
  EXPECT_FALSE(Reach<SkillsPort>().PorterHired());
  // ... and the arrival gives it back, with its goods and the porter order.
  SceneCtrl.Create().awaitingArrival = true;
  TakeRawQueuedRequests();
  RunPendingAction({});
  EXPECT_TRUE(Reach<SkillsPort>().PorterHired());
  EXPECT_EQ(state->autoWorkKind, 2);
  EXPECT_EQ(state->autoWorkItems[2].itemId, kGoods);
  EXPECT_EQ(TakeRawQueuedRequests().back(), "\x9E\x25"s);
  wb_NowTime += 5001;
  Reach<SkillsPort>().TickAdvancedSkill();
  EXPECT_EQ(TakeRawQueuedRequests(),
            std::vector<std::string>{"\x99\x25\xE1\xAB\x03\x00\x01\x32\x00"s});

  // Another scene without a resume has no porter, and its tick stores nothing.
  HighLevelSkillController.Free();
  HighLevelSkillController.Create();
  EXPECT_FALSE(Reach<SkillsPort>().PorterHired());
  wb_NowTime += 5001;
  Reach<SkillsPort>().TickAdvancedSkill();
  EXPECT_TRUE(TakeRawQueuedRequests().empty());
  wb_NowTime = 0;
  FreeAllGlobals();
}

}  // namespace
