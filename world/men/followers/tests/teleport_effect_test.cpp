/*
 * Checks the teleport effect from start to landing with a temporary data folder, a hand-set clock
 * and the own man at (500, 400). The fixture writes small picture archives, layers a link that
 * answers from the own role and creates the managers. The effect tests then start an effect with
 * PlayKongFuEffect, move the clock with At, and read the man's fields and the queued requests.
 * Clock, role and box list are globals, so SetUp prepares them anew for each fixture test.
 */
#include "world/men/followers/teleport_effect.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/now_time.h"
#include "gfx/wb_file.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "platform/sysinfo.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "ui/ports/role_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

using Strings = std::vector<std::string>;

std::vector<std::string> shownBoxes;
void KeepBox(const std::string& text) {
  shownBoxes.push_back(text);
}

// The travel queries of the request builder answer from the own role, as the shell's link does.
class TravelLink : public RolePort {
 public:
  // The role is read at each call, so a test can change memorySlot between two clock steps without
  // telling the link.
  uint8_t PendingTravelItem() const override { return wb_Role1->memorySlot; }
  void ClearPendingTravelItem() override { wb_Role1->memorySlot = 0; }
  uint8_t ChosenTravelPlace() const override { return wb_Role1->teleportPlace; }
  void AddNotice(const std::string& text, int32_t) { notices.push_back(text); }
  Strings notices;
};

class TeleportTest : public ::testing::Test {
 protected:
  static constexpr int32_t kOwnId = 7;

  void SetUp() override {
    savedRoot_ = DataRoot;
    DataRoot = data.Path() + "/";
    // Eight index bytes fill the 2 by 4 picture, all pointing at the second colour. The same entry
    // serves three archives under different names.
    const std::string strip = EightBitEntry(2, 4, {0, 0x001F}, std::vector<uint8_t>(8, 1));
    data.Write("pic/KongFu3.mrg", MrgWriter().Add("179", strip).Build());
    data.Write("pic/KongFu4.mrg", MrgWriter().Add("242", strip).Build());
    data.Write("pic/KongFu.mrg", MrgWriter().Add("002", strip).Build());
    link = &static_cast<TravelLink&>(LayerAnswer<RolePort>(std::make_unique<TravelLink>()));
    RelayNotices(*link);
    Commute.Create();
    MsgSender.Create();
    wb_Role1.Create().SetRoleId(kOwnId);
    ManManager.Create(kOwnId).AddOwnMan();
    own = GetOwnMan();
    own->SetX(500);
    own->SetY(400);
    shownBoxes.clear();
    platform::SetMessageBoxHook(KeepBox);
    wb_NowTime = 100000;
  }
  void TearDown() override {
    platform::SetMessageBoxHook(nullptr);
    FreeAllGlobals();
    DataRoot = savedRoot_;
    wb_NowTime = 0;
  }
  // The effect's step at `ms` after its start.
  void At(uint32_t ms) {
    // The offset counts from 100000, not from the previous call: At(1001) after At(1000) is one
    // millisecond later. Each call runs a single step.
    wb_NowTime = 100000 + ms;
    UpdateTeleportEffect(*own);
  }

  TempDir data;
  TravelLink* link = nullptr;
  Twb_Man* own = nullptr;

 private:
  std::string savedRoot_;
};

TEST(TeleportPlaceTest, TypedNamesFindTheFirstEqualPlace) {
  EXPECT_EQ(TeleportPlaceNumber("光明顶"), 59);
  EXPECT_EQ(TeleportPlaceNumber("比武场"), 1);
  EXPECT_EQ(TeleportPlaceNumber("五毒城"), 75);
  // Zero means no match. The beginning of a known name gives it as well, so a typed name has to
  // match whole.
  EXPECT_EQ(TeleportPlaceNumber("光明"), 0);
  EXPECT_EQ(TeleportPlaceNumber(""), 0);
  EXPECT_TRUE(IsRememberablePlace(1000));
  EXPECT_TRUE(IsRememberablePlace(13100));
  EXPECT_FALSE(IsRememberablePlace(1869));
  EXPECT_FALSE(IsRememberablePlace(0));
}

TEST_F(TeleportTest, TheFigureStaysThenRisesAlongTheQuarterSine) {
  PlayKongFuEffect(*own, 1, 1);
  EXPECT_EQ(own->actionState, 5);
  At(1000);
  EXPECT_EQ(own->teleport.drawY, 400);
  // One millisecond past the first second he is already drawn 50 pixels up; at 2000 it is 87 (400
  // - 313).
  At(1001);
  EXPECT_EQ(own->teleport.drawY, 350);
  At(2000);
  EXPECT_EQ(own->teleport.drawY, 313);
  At(2500);
  EXPECT_EQ(own->teleport.drawY, 313) << "it stays up while the burst plays";
  EXPECT_EQ(own->teleport.frame2, 5);
  EXPECT_EQ(own->teleport.frame1, 14) << "38, less 12 twice";
}

TEST_F(TeleportTest, AKindOneEndSendsTheRememberedSlotOnceAndAKindZeroEndNothing) {
  wb_Role1->memorySlot = 4;
  PlayKongFuEffect(*own, 1, 1);
  At(3100);
  EXPECT_TRUE(TakeQueuedRequests().empty()) << "frame 11 of 12";
  At(3200);
  // The request ends in the remembered slot, 04, and the slot is cleared with it, so the step at
  // 3300 sends nothing more.
  EXPECT_EQ(TakeQueuedRequests(), Strings{"99 21 04"});
  EXPECT_EQ(wb_Role1->memorySlot, 0);
  At(3300);
  EXPECT_TRUE(TakeQueuedRequests().empty());
  wb_Role1->memorySlot = 4;
  // The clock goes back to the base, so that the offsets given to At count from the second
  // effect's start.
  wb_NowTime = 100000;
  PlayKongFuEffect(*own, 1, 0);
  At(3700);
  EXPECT_TRUE(TakeQueuedRequests().empty());
  EXPECT_EQ(wb_Role1->teleportSent, 1);
  EXPECT_EQ(wb_Role1->memorySlot, 4);
}

TEST_F(TeleportTest, TheOwnManComesDownTenSecondsAfterTheFinalRequest) {
  wb_Role1->teleportPlace = 59;
  PlayKongFuEffect(*own, 1, 0);
  At(1500);
  At(3600);
  // Place 59 is 0x3B, sent with its low byte first.
  EXPECT_EQ(TakeQueuedRequests(), Strings{"99 1E 3B 00"});
  // Moving him to 313 makes the later 400 show that landing writes his y back instead of leaving
  // it alone.
  own->SetY(313);
  At(9999);
  EXPECT_EQ(own->teleport.active, 1);
  At(10000);
  EXPECT_EQ(own->teleport.active, 0);
  EXPECT_EQ(own->actionState, 0);
  EXPECT_EQ(own->GetY(), 400);
  EXPECT_EQ(wb_Role1->teleportSent, 0);
}

TEST_F(TeleportTest, EnteringASceneDuringTheBurstPutsTheOwnManDownWithoutARequest) {
  PlayKongFuEffect(*own, 1, 1);
  At(2500);
  own->SetY(313);
  CancelOwnTeleport();
  EXPECT_EQ(own->teleport.active, 0);
  EXPECT_EQ(own->actionState, 0);
  EXPECT_EQ(own->GetY(), 400);
  At(3300);
  EXPECT_TRUE(TakeQueuedRequests().empty());
}

TEST_F(TeleportTest, AMissingArchiveIsToldAndSwitchesTheEffectOff) {
  std::remove((data.Path() + "/pic/KongFu.mrg").c_str());
  PlayKongFuEffect(*own, 1, 3);
  EXPECT_EQ(shownBoxes, Strings{"No Kongfu4.mrg"});
  EXPECT_EQ(own->teleport.active, 0);
  EXPECT_EQ(own->actionState, 0);
  std::remove((data.Path() + "/pic/KongFu3.mrg").c_str());
  PlayKongFuEffect(*own, 1, 0);
  // The list is not emptied between the two starts, so it holds both texts in order.
  EXPECT_EQ(shownBoxes, (Strings{"No Kongfu4.mrg", "No Kongfu3.mrg"}));
  EXPECT_EQ(own->teleport.active, 0);
}

TEST_F(TeleportTest, TypedPlacesAndRememberedPlacesAsk) {
  OnTeleportPlaceTyped(true, "光明顶");
  EXPECT_EQ(wb_Role1->teleportPlace, 59);
  OnTeleportPlaceTyped3(true, "扬州");
  OnTeleportPlaceTyped(true, "nowhere");
  OnTeleportPlaceTyped(false, "光明顶");
  // Four calls leave two requests: the unknown name gives only the notice, and the call with false
  // gives nothing. Taking the queue empties it for the next check.
  EXPECT_EQ(TakeQueuedRequests(), (Strings{"99 22 01", "99 22 03"}));
  EXPECT_EQ(link->notices, Strings{"您无法传送到此处"});
  OnRememberPlaceAnswer(true, 1);
  OnRememberPlaceAnswer(true, 2);
  EXPECT_EQ(TakeQueuedRequests(), (Strings{"99 1F 00", "99 22 02"}));
  wb_Role1->memorySlot = 3;
  OnRememberPlaceAnswer(false, 2);
  EXPECT_EQ(wb_Role1->memorySlot, 0);
}

}  // namespace
