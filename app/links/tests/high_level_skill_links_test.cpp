// The advanced-skill controller answers in the running client: the server's yield of a work round
// reaches the own role's record through the resource family's handler, and the working cursor's
// repeat sends the next round with the held tool.
#include <gtest/gtest.h>

#include <string>

#include "app/links/game_links.h"
#include "base/globals.h"
#include "handlers/core/receive_dispatch.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/queued_requests.h"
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

}  // namespace
