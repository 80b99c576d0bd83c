// The invitation aboard: places by ship type, the pick and its refusals, sending accepted
// players away, sailing alone and going on to the crew allotment.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/sea/boat_manager.h"
#include "features/sea/panel/allot_work.h"
#include "features/sea/panel/ctrl_boat.h"
#include "features/sea/panel/invit_man.h"
#include "features/sea/panel/invit_pick.h"
#include "features/sea/tests/sea_yard_fixture.h"
#include "tests/support/queued_requests.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/scene/map/map_ctrl.h"

namespace {

using Strings = std::vector<std::string>;

constexpr int32_t kGuestId = 0x2711;  // 10001
// The player's id follows the two leading bytes with its low byte first: 0x2711 becomes 11 27 00
// 00. The dismissal differs only in the second byte.
constexpr char kGuestInvite[] = "9C 0D 11 27 00 00";
constexpr char kGuestDismissed[] = "9C 1D 11 27 00 00";

class InvitManTest : public SeaYardTest {
 protected:
  // The panel's answers are given by the fixture's fake: a ship of type 3, which has three places,
  // unless a test changes the type before Open.
  void SetUp() override {
    SeaYardTest::SetUp();
    Cursor.Create();
    BoatManager.Create();
    panel_->exists = true;
    panel_->type = 3;
  }

  TVorn_InvitManGetOnShip& Open() {
    OpenInvitManGetOnShip();
    EXPECT_TRUE(InvitManGetOnShip);
    return *InvitManGetOnShip;
  }
  // Adds a man to the manager and names him. The window keeps only names, so a name can be turned
  // into an id for a request only if such a man is known.
  Twb_Man& Guest(int32_t id = kGuestId, const std::string& name = "张三") {
    Twb_Man& man = *ManManager->GetMan(ManManager->AddMan(id));
    man.SetPlayerName(name);
    return man;
  }
  // A press on the window, which stands at (380, 114), at (x, y) relative to it.
  void Press(int32_t x, int32_t y) {
    InvitManGetOnShip->MouseDown(TShiftState{}, 380 + x, 114 + y);
  }
  // Being shown takes three things: the window exists, is visible, and is the modal one. During a
  // pick it still exists but is neither visible nor modal.
  bool Shown() const {
    return InvitManGetOnShip && InvitManGetOnShip->Visible &&
           MenuHandler->Modal == InvitManGetOnShip.get();
  }
};

// The table starts at type 1, so type 5 reads kPlaces[4], which is 6. Types outside 1 to 8 have no
// places.
TEST_F(InvitManTest, TheShipTypeGivesTheNumberOfPlaces) {
  constexpr uint8_t kPlaces[] = {0, 1, 3, 4, 6, 6, 1, 0};
  for (int32_t type = 1; type <= 8; ++type) {
    EXPECT_EQ(InvitationPlaces(type), kPlaces[type - 1]) << type;
  }
  EXPECT_EQ(InvitationPlaces(0), 0);
  EXPECT_EQ(InvitationPlaces(9), 0);
  panel_->type = 5;
  TVorn_InvitManGetOnShip& window = Open();
  EXPECT_EQ(window.Places, 6);
  EXPECT_TRUE(Shown());
  OpenInvitManGetOnShip();
  EXPECT_EQ(InvitManGetOnShip.get(), &window) << "one window at a time";
}

// Each case prepares the guest or the own man so that one rule applies. A refusal carries a notice
// and invitee 0; an accepted pick carries the guest's id and no notice. The merchant rule works
// both ways: looks 11 and 145 are each refused beside a man who is no merchant, while 18 with 138
// passes.
TEST_F(InvitManTest, EachRuleRefusesThePickedManWithItsNotice) {
  struct Case {
    const char* rule;
    std::function<void(Twb_Man& guest, Twb_Man& own)> setUp;
    const char* notice;
  };
  // Held outside the cases because the group has to outlive the setUp call that makes it; it is
  // released after each case.
  std::unique_ptr<Twb_Group> party;
  const std::vector<Case> cases = {
      {"party", [&](Twb_Man& guest, Twb_Man&) { party = std::make_unique<Twb_Group>("队", guest.Id()); },
       "此人在组队状态不能上船"},
      {"pet", [](Twb_Man& guest, Twb_Man&) { SetPetFromRecord(guest, 52001, "小宝"); },
       "宠物不能带上船"},
      {"mercenary",
       [](Twb_Man& guest, Twb_Man&) { guest.AttachCarriage(Twb_Man::kNamedCarriage, 1, "阿福"); },
       "佣兵不能带上船"},
      {"escort", [](Twb_Man& guest, Twb_Man&) { guest.AttachCarriage(Twb_Man::kFirstCarriage, 1); },
       "运镖不能上船"},
      {"horse", [](Twb_Man& guest, Twb_Man&) { guest.MountHorse(0); }, "带马不能上船"},
      {"own merchant", [](Twb_Man&, Twb_Man& own) { own.SetLook(11); }, "只能邀请商人"},
      {"guest merchant", [](Twb_Man& guest, Twb_Man&) { guest.SetLook(145); }, "不能邀请商人"},
      {"both merchants",
       [](Twb_Man& guest, Twb_Man& own) {
         own.SetLook(18);
         guest.SetLook(138);
       },
       nullptr},
      {"nothing", [](Twb_Man&, Twb_Man&) {}, nullptr},
  };
  int32_t id = kGuestId;
  for (const Case& c : cases) {
    Twb_Man& own = *GetOwnMan();
    // The own man is the same throughout, so the look a merchant case gave him must be undone.
    own.SetLook(1);
    // A new id each time, from 10002 on, gives a man without the pet, carriage or horse of an
    // earlier case.
    Twb_Man& guest = Guest(++id);
    c.setUp(guest, own);
    const InvitePick pick = JudgeInvitePick(&guest);
    if (c.notice) {
      EXPECT_STREQ(pick.refusal, c.notice) << c.rule;
      EXPECT_EQ(pick.invitee, 0) << c.rule;
    } else {
      EXPECT_EQ(pick.refusal, nullptr) << c.rule;
      EXPECT_EQ(pick.invitee, id) << c.rule;
    }
    party.reset();
  }
}

// A press on the pick line turns the cursor into a target pick and gives up the modal place.
// However the pick ends, the window must come back, visible and modal.
TEST_F(InvitManTest, ThePickSendsTheInvitationOrTheRefusalAndShowsTheWindowAgain) {
  TVorn_InvitManGetOnShip& window = Open();
  Press(30, 60);
  EXPECT_EQ(Cursor->Kind, 6);
  EXPECT_TRUE(Cursor->TargetPick);
  EXPECT_FALSE(window.Visible);
  EXPECT_EQ(MenuHandler->Modal, nullptr) << "the map takes the pick";

  Twb_Man& guest = Guest();
  std::unique_ptr<Twb_Group> party = std::make_unique<Twb_Group>("队", guest.Id());
  EXPECT_STREQ(JudgeInvitePick(&guest).refusal, "此人在组队状态不能上船");
  party.reset();
  EXPECT_EQ(JudgeInvitePick(&guest).invitee, kGuestId);
  // The own man and empty ground yield neither an invitee nor a notice, so such a pick ends
  // silently.
  EXPECT_EQ(JudgeInvitePick(GetOwnMan()).invitee, 0) << "not the own man";
  EXPECT_EQ(JudgeInvitePick(GetOwnMan()).refusal, nullptr);
  EXPECT_EQ(JudgeInvitePick(nullptr).invitee, 0) << "empty ground";

  // Nothing under the mouse: nothing sent, the window back.
  window.InvitePicked();
  EXPECT_TRUE(TakeQueuedRequests().empty());
  EXPECT_TRUE(Notices().empty());
  EXPECT_TRUE(Shown());

  // The pick cancelled with the right button shows the window again.
  Press(30, 60);
  EXPECT_FALSE(window.Visible);
  Cursor->CancelPick();
  EXPECT_TRUE(Shown());
}

// Runs the whole pick, from the press on the window through the cursor's click on the map to the
// request or the notice. The same guest is used twice, first free and then in a party.
TEST_F(InvitManTest, TheManUnderTheMouseIsInvitedOrRefusedAndTheWindowShowsAgain) {
  if (!MapCtrl) MapCtrl.Create();
  Twb_Man& guest = Guest();
  TVorn_InvitManGetOnShip& window = Open();
  struct Case {
    bool inParty;
    Strings sent, notices;
  };
  const Case cases[] = {
      {false, {kGuestInvite}, {}},
      {true, {}, {"此人在组队状态不能上船"}},
  };
  for (const Case& c : cases) {
    // Declared inside the loop so that the party ends with its pass.
    std::unique_ptr<Twb_Group> party;
    if (c.inParty) party = std::make_unique<Twb_Group>("队", guest.Id());
    Press(30, 60);
    ASSERT_FALSE(window.Visible);
    // The guest has to be on the map's draw list and under the mouse before the click, since the
    // pick takes its man from there.
    MapCtrl->ClearDrawList();
    MapCtrl->AddDrawItem(&guest, 0, 100, 100);
    MenuHandler->ClearMouseOver();
    MouseOver = &guest;
    // Ends the pick as a click on the map would, which calls back into the invitation window.
    Cursor->PickTarget(1, TShiftState{}, 100, 100);
    EXPECT_EQ(TakeQueuedRequests(), c.sent) << c.inParty;
    EXPECT_EQ(Notices(), c.notices) << c.inParty;
    EXPECT_TRUE(Shown()) << c.inParty;
  }
}

// The same press that starts a pick on a type 3 ship does nothing here, and the window stays
// modal.
TEST_F(InvitManTest, AShipOfTypeEightOffersNoPick) {
  panel_->type = 8;
  TVorn_InvitManGetOnShip& window = Open();
  EXPECT_EQ(window.Places, 0);
  Press(30, 60);
  EXPECT_FALSE(Cursor->TargetPick);
  EXPECT_TRUE(Shown());
}

TEST_F(InvitManTest, CancelSendsEveryKnownAcceptedPlayerAwayAndKeepsTheWindow) {
  Guest(kGuestId, "张三");
  Guest(0x2712, "李四");
  TVorn_InvitManGetOnShip& window = Open();
  // The second 张三 is ignored, so four calls leave three names in the order of their first arrival.
  for (const char* name : {"张三", "无名", "李四", "张三"}) window.AddName(name);
  EXPECT_EQ(window.Names, (Strings{"张三", "无名", "李四"})) << "a name is listed once";
  // Removing and adding the unknown name again moves it to the end, behind 李四.
  window.RemoveName("无名");
  window.AddName("无名");
  // Sends one dismissal for each name that belongs to a known man, in list order, so 0x2711 goes
  // before 0x2712. The list is emptied of the unknown name too.
  window.CancelClicked();
  EXPECT_EQ(TakeQueuedRequests(), (Strings{kGuestDismissed, "9C 1D 12 27 00 00"}))
      << "an unknown name sends nothing";
  EXPECT_TRUE(window.Names.empty());
  MenuHandler->Tick();
  EXPECT_TRUE(Shown()) << "cancel never closes the window";
}

TEST_F(InvitManTest, AClickOnAnAcceptedNameAsksToSendHimAway) {
  Guest();
  TVorn_InvitManGetOnShip& window = Open();
  window.AddName("张三");
  // "张三" is four bytes: the name spans 32 pixels from x 45.
  for (const int32_t x : {45 + 32, 44}) {
    Press(x, 81);
    EXPECT_TRUE(OKCancelForm->Prompt.empty()) << x;
  }
  Press(45 + 31, 95);
  EXPECT_EQ(OKCancelForm->Prompt, "你是否要请张三下船？");
  Answer(false);
  EXPECT_TRUE(TakeQueuedRequests().empty());
  EXPECT_EQ(window.Names, Strings{"张三"});
  EXPECT_TRUE(Shown());
  Press(45, 80);
  Answer(true);
  EXPECT_EQ(TakeQueuedRequests(), Strings{kGuestDismissed});
  EXPECT_TRUE(Shown());
}

// Declining sends 9C 12 02 alone. Agreeing first sends the panel's parts text behind 9C 0F, if
// there is any, and then 9C 12 01.
TEST_F(InvitManTest, OkWithNobodyAcceptedAsksWhetherToSailAlone) {
  struct Case {
    bool confirmed;
    std::string parts;
    Strings sent;
  };
  // The explicit length of 5 keeps the zero bytes of the id in the string, where a plain literal
  // would end at the first one.
  const Case cases[] = {
      {false, "\x11\x27\0\0\x01", {"9C 12 02"}},
      {true, std::string("\x11\x27\0\0\x01", 5), {"9C 0F 11 27 00 00 01", "9C 12 01"}},
      {true, "", {"9C 12 01"}},
  };
  for (const Case& c : cases) {
    panel_->partsText = c.parts;
    Open().OkClicked();
    EXPECT_EQ(OKCancelForm->Prompt, "确定要出海吗？");
    EXPECT_EQ(OKCancelForm->NumberValue, 927);
    Answer(c.confirmed);
    // The answer only marks the window for freeing; the tick frees it, so the next pass opens a
    // new one.
    MenuHandler->Tick();
    EXPECT_FALSE(InvitManGetOnShip) << c.confirmed;
    EXPECT_EQ(TakeQueuedRequests(), c.sent) << c.confirmed;
  }
}

// With somebody aboard there is no question about sailing alone: the allotment window opens in
// mode 1, and no request is queued yet.
TEST_F(InvitManTest, OkWithAcceptedNamesGoesOnToTheAllotmentBeforeLeavingPort) {
  CtrlBoat.Create();
  TVorn_InvitManGetOnShip& window = Open();
  window.AddName("张三");
  // Set beforehand so that the check below can see OK clear it.
  Cursor->Carrying = true;
  window.OkClicked();
  MenuHandler->Tick();
  EXPECT_FALSE(InvitManGetOnShip);
  EXPECT_FALSE(Cursor->Carrying);
  ASSERT_TRUE(AllotWork);
  EXPECT_EQ(AllotWork->Mode, 1);
  EXPECT_TRUE(TakeQueuedRequests().empty());
}

}  // namespace
