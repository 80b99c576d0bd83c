/*
 * Tests what a click on an NPC leads to through DoSelect: an event told to the game link, a
 * request for the server, a notice, or nothing. ClickLink records events and notices, and requests
 * are read from the queue in Commute. Whether a click counts depends on the time since the last
 * one, the own man's group, his cart and the event lock, so the tests change these one at a time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/now_time.h"
#include "gfx/frame_pics.h"
#include "gfx/mouse_over.h"
#include "net/game_link.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "ui/wb_cursor.h"
#include "world/group_manager.h"
#include "world/man_manager.h"
#include "world/map_ctrl.h"
#include "world/npc_manager.h"
#include "world/own_role.h"
#include "world/player_manager.h"
#include "world/scene_ctrl.h"

namespace {

struct ClickLink final : NetGameLink {
  void AddNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  void HappenNpcEvents(uint16_t objectId) override { events.push_back(objectId); }
  std::vector<std::string> notices;
  std::vector<uint16_t> events;
};

// The own man on a map with one visible NPC; the sender's messages are kept.
class NpcSelectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An NPC's last click time starts at 0, so a first click at 100000 is far beyond the 800 ms
    // wait.
    wb_NowTime = 100000;
    link_ = &GameLink.Adopt(std::make_unique<ClickLink>());
    SceneCtrl.Create().sceneMode = 0;
    PlayerManager.Create();
    ManManager.Create(1).AddOwnMan();
    wb_Role1.Create();
    Commute.Create();
    MsgSender.Create();
    NpcManager.Create();
  }
  void TearDown() override {
    FreeAllGlobals();
    wb_NowTime = 0;
  }
  Twb_NPC& Npc(uint16_t npcNo, int32_t map, uint16_t objectId = 7) {
    // The own man is moved to the map as well, because the answer to a click depends on where he
    // is.
    GetOwnMan()->map = uint16_t(map);
    Twb_NPC& npc = *NpcManager->Items[size_t(NpcManager->AddNpc(objectId, npcNo))];
    npc.Visible = 1;
    return npc;
  }
  std::vector<std::string> Sent() const {
    return {Commute->normalQueue.begin(), Commute->normalQueue.end()};
  }

  ClickLink* link_ = nullptr;
};

TEST_F(NpcSelectTest, ASecondClickWithin800MsIsIgnoredAndAtLeast800MsLaterHandled) {
  Twb_NPC& npc = Npc(40001, 9001);
  npc.DoSelect();
  wb_NowTime += 799;
  npc.DoSelect();
  EXPECT_EQ(link_->events, (std::vector<uint16_t>{7}));
  // Exactly 800 ms after the first click. The ignored click at 799 ms must not have restarted the
  // wait, or this one would come only 1 ms after it.
  wb_NowTime += 1;
  npc.DoSelect();
  EXPECT_EQ(link_->events, (std::vector<uint16_t>{7, 7}));
}

TEST_F(NpcSelectTest, RidingACartChangesNothingSoTheClickAfterItIsHandled) {
  Twb_NPC& npc = Npc(40001, 9001);
  wb_Role1->FGetOnCartID = 3;
  npc.DoSelect();
  EXPECT_TRUE(link_->events.empty());
  // The refused click leaves no time behind, so the next one is handled without moving the clock.
  EXPECT_EQ(npc.FSelectTime, 0u);
  wb_Role1->FGetOnCartID = 0;
  npc.DoSelect();
  EXPECT_EQ(link_->events.size(), 1u);
}

TEST_F(NpcSelectTest, AGroupMemberWhoDoesNotLeadStartsNoEvents) {
  Twb_NPC& npc = Npc(40001, 9001);
  Twb_Group group("g", 2);
  GetOwnMan()->group = &group;
  GetOwnMan()->groupLeader = 0;
  npc.DoSelect();
  EXPECT_TRUE(link_->events.empty());
  GetOwnMan()->groupLeader = 1;
  // Moved on so that the 800 ms wait cannot be what decides the leader's click.
  wb_NowTime += 800;
  npc.DoSelect();
  EXPECT_EQ(link_->events.size(), 1u);
  // The group lives on this test's stack, while the man is freed later in TearDown, so he must let
  // go of it here.
  GetOwnMan()->group = nullptr;
}

TEST_F(NpcSelectTest, TheWarMapsSendTheirRequestsForVisibleAndFreeNpcs) {
  struct Case {
    uint16_t npcNo;
    int32_t map;
    std::string bytes;
  };
  // The third byte follows the map: NPC 60265 sends 1 on 17004, 4 on 17347 and 3 on 17320. The
  // fourth follows the NPC. The length 4 is given because some requests end in a zero byte.
  const Case cases[] = {
      {60251, 17004, std::string("\xD1\x02\x01\x05", 4)},
      {60257, 17004, std::string("\xD1\x02\x01\x01", 4)},
      {60265, 17004, std::string("\xD1\x02\x01\x00", 4)},
      {60265, 17347, std::string("\xD1\x02\x04\x00", 4)},
      {60265, 17320, std::string("\xD1\x02\x03\x00", 4)},
      {60799, 17174, std::string("\xD1\x02\x03\x12", 4)},
      {60820, 17347, std::string("\xD1\x02\x04\x32", 4)},
  };
  for (const Case& c : cases) {
    Commute->normalQueue.clear();
    Twb_NPC& npc = Npc(c.npcNo, c.map);
    npc.DoSelect();
    EXPECT_EQ(Sent(), (std::vector<std::string>{c.bytes})) << c.npcNo << " on " << c.map;
    // Hidden, or with the role held by an event, nothing goes.
    Commute->normalQueue.clear();
    npc.Visible = 0;
    // Each click comes a full 800 ms after the one before, so the silence is due to the hidden NPC
    // or the lock and not to the wait.
    wb_NowTime += 800;
    npc.DoSelect();
    wb_Role1->eventLock = 1;
    npc.Visible = 1;
    wb_NowTime += 800;
    npc.DoSelect();
    wb_Role1->eventLock = 0;
    EXPECT_TRUE(Sent().empty()) << c.npcNo;
    NpcManager->Clear();
  }
}

TEST_F(NpcSelectTest, ACompositionNpcOutOfReachShowsTheNoticeAndStartsNothing) {
  Twb_NPC& npc = Npc(41262, 9001);
  GetOwnMan()->PlaceAt(100, 100, 4);
  // The NPC is given no place of its own; the mouse, 600 across and 400 down from the man's
  // coordinates, stands for the far click.
  MouseX = 700;
  MouseY = 500;
  npc.DoSelect();
  EXPECT_EQ(link_->notices, (std::vector<std::string>{"距离太远，无法合成物品"}));
  EXPECT_TRUE(link_->events.empty());
  // TearDown does not reset the mouse, so it is done here.
  MouseX = MouseY = 0;
}

}  // namespace
