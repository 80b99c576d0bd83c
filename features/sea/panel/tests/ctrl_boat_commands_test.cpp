// The panel's command buttons, their refusals and the target picks they start.
#include <gtest/gtest.h>

#include "features/sea/panel/allot_work.h"
#include "features/sea/panel/ctrl_boat_layout.h"
#include "features/sea/panel/tests/panel_fixture.h"
#include "gfx/mouse_over.h"
#include "ui/add_button.h"
#include "ui/ports/sea_port.h"

namespace {

using CommandTest = PanelTest;

// Own() puts the ship under id 7001 instead of kOwnId, so the own man sails as crew. Seven of the
// tags share the captain's refusal. Tag 7 is tested apart because it asks for the repair post and
// not for the captain, hence its own notice. The last check covers all eight presses at once: a
// refused command queues nothing.
TEST_F(CommandTest, ACrewManMayNotUseTheCaptainsCommands) {
  Own(7001, 3, 3000, 3000);
  for (int32_t tag : {1, 2, 3, 4, 5, 6, 8}) {
    Panel().CommandButton(tag);
    EXPECT_EQ(TakeNotices(), Strings{"你不是船长，无法使用"}) << tag;
  }
  Panel().CommandButton(7);
  EXPECT_EQ(TakeNotices(), Strings{"你担任的工作不是修复师"});
  EXPECT_TRUE(TakeQueuedRequests().empty());
}

TEST_F(CommandTest, TheCaptainsRefusals) {
  struct Case {
    int32_t tag;
    uint16_t map;
    uint8_t type;
    const char* notice;
  };
  // Each row brings the state its refusal needs: type 7 for the ghost ship, map 9857 for the
  // special scene. The others rest on what the fixture leaves out: no course set for tag 2, no
  // crew for tag 5, no repair room for tag 7.
  for (const Case& c :
       {Case{1, 9804, 7, "幽灵船不能肉搏"}, Case{2, 9804, 2, "请先点画面，启动行驶方向"},
        Case{5, 9804, 2, "没有船员可以分配工作"}, Case{7, 9804, 2, "船内没有修复室或修复室已满"},
        Case{8, 9857, 2, "特殊场景不能使用此指令"}}) {
    SceneCtrl->mapNumber = c.map;
    Own(kOwnId, c.type, 3000, 3000);
    Panel().CommandButton(c.tag);
    EXPECT_EQ(TakeNotices(), Strings{c.notice}) << c.tag;
  }
  EXPECT_TRUE(TakeQueuedRequests().empty());
}

TEST_F(CommandTest, TogglesSendTheirRequestsAndHints) {
  struct Case {
    int32_t tag;
    const char* first;
    const char* firstHint;
    const char* second;
    const char* secondHint;
  };
  // A target away from the ship's own x gives it a course. Without one, tag 2 is refused with the
  // notice about starting a direction first.
  Own(kOwnId, 2, 3000, 3000).targetX = 3100;
  // The anchor row keeps one hint through both presses, because that hint follows the server's
  // report 70 and not the click. Sails and rowing change their hint at once.
  for (const Case& c : {Case{2, "9C 28 02", "起锚", "9C 28 01", "起锚"},
                        Case{3, "9C 29 01", "收帆", "9C 29 02", "扬帆"},
                        Case{6, "9C 2A 01", "无水手划", "9C 2A 02", "用水手划"}}) {
    Panel().CommandButton(c.tag);
    EXPECT_EQ(TakeQueuedRequests(), Strings{c.first}) << c.tag;
    // Tags count from 1 and Commands from 0, hence the tag - 1.
    EXPECT_EQ(Panel().Commands[size_t(c.tag - 1)]->Hint, c.firstHint) << c.tag;
    Panel().CommandButton(c.tag);
    EXPECT_EQ(TakeQueuedRequests(), Strings{c.second}) << c.tag;
    EXPECT_EQ(Panel().Commands[size_t(c.tag - 1)]->Hint, c.secondHint) << c.tag;
  }
}

TEST_F(CommandTest, ANewPanelOffersToWeighAnchorAndSetSail) {
  const Strings hints = [this] {
    Strings shown;
    for (const Twb_AddButton* button : Panel().Commands) shown.push_back(button->Hint);
    return shown;
  }();
  // Entries 1 and 2 differ from the shared kPanelCommands names: the panel replaces them on its
  // own buttons and leaves the table alone, since another bar reads it.
  EXPECT_EQ(hints, (Strings{"肉搏", "起锚", "扬帆", "援助", "分配", "用水手划", "修复", "登岸"}));
  // The shared names, which the ferry bar shows as they stand.
  EXPECT_STREQ(kPanelCommands[1].hint, "停泊");
  EXPECT_STREQ(kPanelCommands[2].hint, "收帆");
}

TEST_F(CommandTest, MeleeTakesAShipWithinReachOfTypesOneToSix) {
  Panel().CommandButton(1);
  EXPECT_EQ(Cursor->Kind, 1);
  ASSERT_TRUE(Cursor->PickCallback);
  struct Case {
    int32_t dx;
    uint8_t type;
    Strings sent;
    Strings notices;
  };
  // The reach includes its limit: 100 away is accepted and 101 refused. Types 7 and 8 at 50 are
  // well within reach yet are passed over without a notice. In the accepted request 59 1B 00 00 is
  // 7001, low byte first.
  for (const Case& c :
       {Case{101, 3, {}, {"船只太远，无法肉搏"}}, Case{100, 3, {"9C 21 59 1B 00 00"}, {}},
        Case{50, 7, {}, {}}, Case{50, 8, {}, {}}}) {
    MouseOver = &PutShip(3, 7001, c.type, 3000 + c.dx, 3000);
    Panel().MeleePicked();
    EXPECT_EQ(TakeQueuedRequests(), c.sent) << c.dx;
    EXPECT_EQ(TakeNotices(), c.notices) << c.dx;
  }
  MouseOver = BoatManager->ownShip;
  Panel().MeleePicked();
  EXPECT_TRUE(TakeQueuedRequests().empty()) << "not the own ship";
}

TEST_F(CommandTest, AidWaitsForBothShipsToStandStill) {
  // A nonzero course on either axis counts as moving; the own ship is tried with courseX and the
  // other with courseY.
  Own(kOwnId, 2, 3000, 3000).courseX = 2;
  Panel().CommandButton(4);
  EXPECT_EQ(TakeNotices(), Strings{"请先把船停泊"});
  BoatManager->ownShip->courseX = 0;
  Panel().CommandButton(4);
  EXPECT_EQ(Cursor->Kind, 6);
  // At 500 away this ship is far beyond the melee reach, and aid is still accepted.
  TVorn_Boat& other = PutShip(3, 7001, 3, 3500, 3000);
  other.courseY = 1;
  MouseOver = &other;
  Panel().AidPicked();
  EXPECT_EQ(TakeNotices(), Strings{"对方船要在停泊状态"});
  other.courseY = 0;
  Panel().AidPicked();
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9C 2B 59 1B 00 00"});
  // The target's id is kept as the pending value once the request is out.
  EXPECT_EQ(CommandValues().pendingValue, 7001);
}

TEST_F(CommandTest, LandingWantsLandWithAClearCellWithinReach) {
  Own(kOwnId, 2, 300, 300);
  Panel().CommandButton(8);
  EXPECT_EQ(Cursor->Kind, 49);
  struct Case {
    int32_t x, y;
    bool land;
    Strings sent;
    Strings notices;
  };
  const char* landed = "登岸后，可利用〔指令〕->〔行动〕->〔出海〕按钮出海";
  // Both far cells lie 201 away on one axis and are land, so only the distance can refuse them.
  // The last two rows use the same cell, first as sea and then as land, so their order matters. In
  // the request 90 01 is x 400 and 2C 01 is y 300.
  for (const Case& c :
       {Case{501, 300, true, {}, {"距离太远，无法登陆"}},
        Case{300, 99, true, {}, {"距离太远，无法登陆"}}, Case{400, 300, false, {}, {}},
        Case{400, 300, true, {"9C 34 90 01 2C 01"}, {landed}}}) {
    if (c.land) BlockSea(c.x, c.y);
    MoveMouse(c.x, c.y);
    Panel().LandPicked();
    EXPECT_EQ(TakeQueuedRequests(), c.sent) << c.x << "," << c.y;
    EXPECT_EQ(TakeNotices(), c.notices) << c.x << "," << c.y;
  }
}

// The command panel's headquarters flag, as the sea base sets it.
struct HeadquartersFlagFake final : public SeaPort {
  bool SeaFlag() override { return flag; }
  bool flag = false;
};

TEST_F(CommandTest, NoMeleeOnTheHeadquartersMapWhileItsFlagIsSet) {
  // The fake is handed over to the layer, so the test keeps only a reference and flips the flag
  // through it between cases.
  auto& sea = LayerAnswer<SeaPort>(std::make_unique<HeadquartersFlagFake>());
  struct Case {
    uint16_t map;
    bool flag;
    bool refused;
  };
  // Map and flag must both hold for the refusal; the second and third rows each drop one of them.
  for (const Case& c :
       {Case{9857, true, true}, Case{9804, true, false}, Case{9857, false, false}}) {
    SceneCtrl->mapNumber = c.map;
    sea.flag = c.flag;
    // An accepted melee leaves kind 1 on the cursor, so it is put back before each press.
    Cursor->SetCursorKind(0);
    Panel().CommandButton(1);
    EXPECT_EQ(TakeNotices(), c.refused ? Strings{"海上总坛无法战斗"} : Strings{}) << c.map;
    EXPECT_EQ(Cursor->Kind, c.refused ? 0 : 1) << c.map;
  }
}

TEST_F(CommandTest, AllotmentOpensWithAnyCrewManBesideTheCaptain) {
  // The captain's own entry doesn't count as a man to give work to, so a crew of one is still
  // refused.
  Panel().Crew[0] = {kOwnId, "Cap", 0};
  Panel().CommandButton(5);
  EXPECT_EQ(TakeNotices(), Strings{"没有船员可以分配工作"});
  EXPECT_FALSE(AllotWork);
  Panel().Crew[1] = {7002, "Two", 0};
  Panel().CommandButton(5);
  EXPECT_TRUE(TakeNotices().empty());
  ASSERT_TRUE(AllotWork);
  EXPECT_EQ(AllotWork->Mode, 2);
}

TEST_F(CommandTest, RepairAsksAndSendsTheRoom) {
  Panel().HoldsRepair = true;
  Panel().OwnRepairPost = 22;
  Panel().RepairConfirmed(3);
  // The request carries the man's id, 11 27 00 00 or 10001 low byte first, and then one byte for
  // the room.
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9C 17 11 27 00 00 03"});
}

}  // namespace
