// The shipyard screen: entering marks the ship type's slots, the hold list pages by part group,
// the captain's drags send the requests the server answers, hires, builders, discards and the
// end of the screen, and cut or out-of-range messages that stop where they are malformed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/item_table.h"
#include "features/sea/ship_item_table.h"
#include "features/sea/yard/build_ship.h"
#include "features/sea/yard/build_stock.h"
#include "features/sea/yard/shipyard_entry.h"
#include "gfx/sprites/frame_pics.h"
#include "net/msg_fields.h"
#include "tests/support/item_defs.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/chat/control_form.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/tests/chat_fixture.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

using Strings = std::vector<std::string>;

// Collects notice lines in place of the chat window, so that a test can compare them exactly.
class YardNotices : public ChatPort {
 public:
  void AddNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  Strings notices;
};

// Both ids need two bytes, which the messages carry low byte first: 777 is 0309 hex and travels as
// 09 03 00 00. That is why the tests write the id & 0xFF, then the id >> 8, then two zeros.
constexpr int32_t kCaptain = 501, kBuilder = 777;
constexpr uint8_t kYardNo = 3;

class BuildShipTest : public ChatTest {
 protected:
  // The role, scene, pictures, dialogs and tables are made before the screen is created and fed.
  // The part table must be filled before the entering message, because the slots take their part
  // names from it.
  void SetUp() override {
    ChatTest::SetUp();
    recorder_ = &LayerAnswer<ChatPort>(std::make_unique<YardNotices>());
    wb_Role1.Create().SetRoleId(kCaptain);
    SceneCtrl.Create();
    FramePic.Create().SetSize(kFramePicWidth, kFramePicHeight);
    MaskLayerPic.Create().SetSize(kFramePicWidth, kFramePicHeight);
    OKCancelForm.Create();
    ItemTable.Create();
    PlayerManager.Create();
    CreateShipyard();
    Yard().partTable = {Part(31, "青铜炮", 3), Part(11, "松木船身", 1), Part(61, "小舱", 6)};
    Panel().pendingValue = kCaptain;  // a refit keeps the own id for the screen
    // Code 4 enters the yard: yard 3, ship type 2, a name of 4 bytes, then entries of three bytes
    // each. The one entry here puts part 31 with durability 80 on slot 10.
    Send({4, kYardNo, 2, 4, 'S', 'h', 'i', 'p', 10, 31, 80});
    // Drops whatever entering has queued, so each test sees only its own requests.
    TakeQueuedRequests();
  }

  TVorn_BuildShip& Yard() { return *Shipyard; }
  static ShipItemRecord Part(uint8_t id, const std::string& name, uint8_t kind) {
    ShipItemRecord record;
    record.id = id;
    record.name = name;
    record.kind = kind;
    return record;
  }
  static void Send(std::initializer_list<int> bytes) {
    std::string payload;
    for (int b : bytes) payload.push_back(char(b));
    HandleShipyardMessage(payload);
  }
  static void SendText(const std::string& payload) { HandleShipyardMessage(payload); }
  // Empties the list as it reads it, so a later check does not see the same notices again.
  Strings TakeNotices() {
    Strings taken;
    taken.swap(recorder_->notices);
    return taken;
  }
  static Twb_Player& KnownPlayer(int32_t id, const std::string& name) {
    Twb_Player& player = *PlayerManager->GetPlayer(PlayerManager->AddPlayer(id));
    SetPlayerName(player, name);
    return player;
  }
  // A press and release between two points (screen coordinates).
  void Drag(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
    Yard().PressAt(fromX, fromY);
    Yard().MouseUp(toX, toY);
  }
  // Pieces of a bag item in the given state (0 plain, 20 shown in a quick slot).
  static void Give(uint16_t item, int32_t pieces, uint8_t state = 0) {
    // An item without a definition is given one first; a definition a test made itself is kept. A
    // failed assertion leaves only this helper, not the test that called it.
    if (ItemIndexOf(item) == 0) DefineTestItem({.id = item, .kind = 1});
    for (int32_t i = 0; i < pieces; ++i) ASSERT_TRUE(wb_Role1->AddItem(item, 0, 0, state));
  }
  // Rectangles are numbered from 1 and stored from 0; the point lies 10 pixels inside. A
  // rectangle's number is not always its slot's: rectangle 18 shows slot 28.
  static int32_t SlotX(int32_t rect) { return Shipyard->slotRects[size_t(rect - 1)].left + 10; }
  static int32_t SlotY(int32_t rect) { return Shipyard->slotRects[size_t(rect - 1)].top + 10; }
  // The stock point lies in the first column; each further column is 83 pixels to the right.
  static constexpr int32_t kStockX = 90, kStockY = 540, kDiscardX = 720, kDiscardY = 550;

  YardNotices* recorder_ = nullptr;
};

TEST_F(BuildShipTest, EnteringMarksTheTypesSlotsAndHidesTheControlBar) {
  std::vector<int32_t> present;
  for (int32_t slot = 1; slot <= kYardShipSlots; ++slot)
    if (Yard().slots[size_t(slot)].present) present.push_back(slot);
  EXPECT_EQ(present, (std::vector<int32_t>{2, 5, 9, 10, 11, 13, 14, 15, 16, 17, 28, 29, 30}));
  // The message names slot 10 only. Part 99 on slot 13 is put there by entering itself.
  EXPECT_EQ(Yard().slots[13].partId, 99);
  EXPECT_EQ(Yard().slots[13].picture, "B070");
  EXPECT_EQ(Yard().slots[10].partId, 31);
  EXPECT_EQ(Yard().slots[10].durability, 80);
  EXPECT_EQ(Yard().slots[10].kind, 3);
  EXPECT_EQ(Yard().slots[10].name, "青铜炮");
  EXPECT_EQ(Yard().shipName, "Ship");
  EXPECT_EQ(Yard().captainId, kCaptain);
  // Entering uses up the pending id, so a test that enters again with a new screen must set it
  // again.
  EXPECT_EQ(Panel().pendingValue, 0);
  EXPECT_EQ(SceneCtrl->sceneMode, kYardSceneMode);
  EXPECT_FALSE(ControlForm->Visible);
  ASSERT_TRUE(BuildStock);
  EXPECT_EQ(MenuHandler->Focus, BuildStock->ChatLine);
  EXPECT_TRUE(Yard().loaded);
}

TEST_F(BuildShipTest, EverySlotAcceptsItsKindAndTheLastSlotTakesAnEntry) {
  // Checked while the ship is of type 2, which has neither slot 1 nor slot 42: a slot's kind is
  // known even when the ship lacks the slot.
  const std::vector<std::pair<int32_t, int32_t>> kinds = {
      {1, 1}, {3, 1}, {7, 1}, {8, 1}, {4, 2}, {6, 2}, {9, 4}, {10, 3}, {11, 5}, {12, 5},
      {13, 6}, {42, 6}};
  for (auto [slot, kind] : kinds) EXPECT_EQ(Yard().slots[size_t(slot)].kind, kind) << slot;
  // Type 6 has the slots that type 2 lacks. The entries put part 61 on slot 42, the highest number
  // allowed, and part 11 on slot 1, so their order in the message does not matter.
  Send({4, kYardNo, 6, 1, 'S', 42, 61, 4, 1, 11, 2});
  EXPECT_EQ(Yard().slots[42].partId, 61);
  EXPECT_EQ(Yard().slots[1].partId, 11);
  EXPECT_TRUE(Yard().slots[38].present);
  EXPECT_FALSE(Yard().slots[39].present);
}

TEST_F(BuildShipTest, AnEntryOutsideTheSlotsEndsTheEntries) {
  for (int bad : {0, 43}) {
    // Three entries: a good one for slot 11, one with the bad slot, and one for slot 5, which is
    // valid by itself. Reading stops at the second, so slot 5 stays empty although the ship has
    // it.
    Send({4, kYardNo, 2, 1, 'S', 11, 11, 1, bad, 31, 2, 5, 21, 9});
    EXPECT_EQ(Yard().slots[11].partId, 11) << bad;
    EXPECT_EQ(Yard().slots[5].partId, 0) << bad << ": entries after it are not read";
  }
}

TEST_F(BuildShipTest, HoldPagesFollowTheGroupsInTextOrder) {
  // Pairs of part and durability. Each part number gets its own page, and the pages are in text
  // order, where 100 comes before 11; by number they would be 10, 11, 100.
  Send({6, 10, 1, 100, 2, 11, 3});
  EXPECT_EQ(Yard().hold[1][1].partId, 10);
  EXPECT_EQ(Yard().hold[2][1].partId, 100);
  EXPECT_EQ(Yard().hold[3][1].partId, 11);
  EXPECT_EQ(Yard().hold[3][1].durability, 3);
  EXPECT_EQ(Yard().hold[4][1].partId, 0);
  EXPECT_EQ(Yard().selection[3], 1);
  EXPECT_TRUE(Yard().holdHasRoom);
}

TEST_F(BuildShipTest, AFullHoldRefusesBuildingAndAListPastItIsCut) {
  // Fifty parts fill the hold and a 51st has no place. All pairs are part 31, so they share page
  // 1, and a 51st that was kept would show on page 2.
  for (int pairs : {50, 51}) {
    std::string list(1, char(6));
    for (int i = 0; i < pairs; ++i) list += std::string{char(31), char(i + 1)};
    SendText(list);
    EXPECT_FALSE(Yard().holdHasRoom) << pairs;
    EXPECT_EQ(Yard().hold[1][50].partId, 31) << pairs;
    EXPECT_EQ(Yard().hold[2][1].partId, 0) << pairs << ": the 51st pair is cut";
    Yard().PressAt(740, 90);  // builder slot 1, empty
    EXPECT_EQ(TakeNotices(), Strings{"仓库已满，无法建造"}) << pairs;
    EXPECT_FALSE(Yard().busy);
  }
}

TEST_F(BuildShipTest, TheCaptainsDragsSendWhatTheServerConfirms) {
  Send({6, 61, 5, 31, 7});  // page 1: part 31 (kind 3); page 2: part 61 (kind 6)
  struct Case {
    const char* what;
    int32_t fromX, fromY, toX, toY;
    Strings sent, notices;
    int32_t pressedAfter;
  };
  const int32_t col2 = kStockX + 83;
  // In the sent bytes 03 is the yard, 0A slot 10 and 1F part 31. The last byte is the durability:
  // 07 for the gun in the hold, 50 hex for the 80 of the gun on the ship. A discard from the hold
  // has 00 in place of the slot.
  const Case cases[] = {
      {"kind 6 onto the gun slot", col2, kStockY, SlotX(10), SlotY(10), {}, {"装错位置"}, 0},
      {"gun onto the gun slot", kStockX, kStockY, SlotX(10), SlotY(10),
       {"9C 06 03 0A 1F 07"}, {}, 1},
      {"slot part onto the stock row", SlotX(10), SlotY(10), kStockX, kStockY, {"9C 14 03 0A"},
       {}, 0},
      {"slot part onto the discard box", SlotX(10), SlotY(10), kDiscardX, kDiscardY,
       {"9C 05 03 0A 1F 50"}, {}, 0},
      {"hold part onto the discard box", kStockX, kStockY, kDiscardX, kDiscardY,
       {"9C 05 03 00 1F 07"}, {}, 0},
      {"slot part onto another slot", SlotX(10), SlotY(10), SlotX(5), SlotY(5), {}, {}, 0},
      {"hold part onto the cabin", col2, kStockY, SlotX(13), SlotY(13), {}, {}, 0},
      {"hold part onto an absent slot", col2, kStockY, SlotX(1), SlotY(1), {}, {}, 0},
      {"an empty page's column takes no press", col2 + 83, kStockY, kDiscardX, kDiscardY, {},
       {}, 0},
  };
  for (const Case& c : cases) {
    // An install leaves its press set until the server answers, and no answer comes here, so each
    // case starts from a cleared press. The hold and the ship stay unchanged too, which lets the
    // cases use the same parts again.
    Yard().pressed = 0;
    Drag(c.fromX, c.fromY, c.toX, c.toY);
    EXPECT_EQ(TakeQueuedRequests(), c.sent) << c.what;
    EXPECT_EQ(TakeNotices(), c.notices) << c.what;
    EXPECT_EQ(Yard().pressed, c.pressedAfter) << c.what;
  }
}

TEST_F(BuildShipTest, SideSlotsAndTheCabinTakeNoPressAndBuildersArentCaptains) {
  // Parts on the side slots too, on the last fixed slot, last in the upper row and first in
  // the lower row.
  Send({4, kYardNo, 2, 4, 'S', 'h', 'i', 'p', 7, 11, 1, 8, 11, 2, 10, 31, 80, 12, 11, 6, 17, 61,
        5, 28, 61, 4});
  TakeQueuedRequests();
  // All three hold a part, so it is the place and not emptiness that refuses the press.
  for (int32_t rect : {7, 8, 13}) {
    Yard().PressAt(SlotX(rect), SlotY(rect));
    EXPECT_EQ(Yard().pressed, 0) << rect;
  }
  struct Case {
    int32_t rect, firstUpper;
    const char* sent;
  };
  // Rectangle 18 sends slot 28 (1C) and rectangle 17 sends slot 17 (11) while the upper row starts
  // at 13. Rectangle 12 still sends slot 12 (0C) with the row moved on to 14, so scrolling leaves
  // the fixed slots alone.
  for (const Case& c : {Case{18, 13, "9C 05 03 1C 3D 04"}, Case{17, 13, "9C 05 03 11 3D 05"},
                        Case{12, 14, "9C 05 03 0C 0B 06"}}) {
    Yard().firstUpper = c.firstUpper;
    Drag(SlotX(c.rect), SlotY(c.rect), kDiscardX, kDiscardY);
    EXPECT_EQ(TakeQueuedRequests(), Strings{c.sent}) << "rectangle " << c.rect;
  }
  Yard().firstUpper = kYardUpperFirst;
  // With another captain, a filled ship slot and an empty builder slot are both refused, with the
  // same notice.
  Yard().captainId = kBuilder;
  for (auto [x, y] : {std::pair{SlotX(10), SlotY(10)}, std::pair{740, 90}}) {
    Yard().PressAt(x, y);
    EXPECT_EQ(TakeNotices(), Strings{"你不是船长，无法使用"}) << x;
    EXPECT_EQ(Yard().pressed, 0);
  }
}

TEST_F(BuildShipTest, AnInstallReturnsTheReplacedPartAndClearsThePress) {
  Send({6, 31, 7});
  Drag(kStockX, kStockY, SlotX(10), SlotY(10));  // replaces the gun of durability 80
  // The drop already remembers the gun being replaced, before the server has confirmed anything.
  // The confirmation then needs to name only the new part.
  EXPECT_TRUE(Yard().holding);
  Send({11, 10, 31, 7});
  EXPECT_EQ(Yard().slots[10].durability, 7);
  EXPECT_FALSE(Yard().holding);
  EXPECT_EQ(Yard().hold[1][1].durability, 80) << "the replaced gun went into the hold";
  // The hold again has one gun: the one of durability 7 left it as the one of 80 came in.
  EXPECT_EQ(Yard().hold[1][2].partId, 0);
  EXPECT_EQ(Yard().pressed, 0);
}

// Pressing another stock column shows its page's selection with the place arrows.
TEST_F(BuildShipTest, PressingAnotherColumnShowsItsSelectedPlace) {
  // Both guns are part 31 and so share page 1, which makes place 2 a valid selection.
  Send({6, 31, 7, 31, 9});
  Yard().selection[1] = 2;
  BuildStock->ShownPlace = 0;
  BuildStock->PlaceUp->SetVisible(false);
  BuildStock->PlaceDown->SetVisible(false);
  Yard().PressAt(kStockX, kStockY);
  EXPECT_EQ(Yard().pressed, 1);
  EXPECT_EQ(Yard().selectedColumn, 1);
  EXPECT_EQ(BuildStock->ShownPlace, 2);
  EXPECT_TRUE(BuildStock->PlaceUp->Visible);
  EXPECT_TRUE(BuildStock->PlaceDown->Visible);
  // Hidden again so that the second press, on the same column, would show if it turned the arrows
  // back on.
  BuildStock->PlaceUp->SetVisible(false);
  Yard().PressAt(kStockX, kStockY);
  EXPECT_FALSE(BuildStock->PlaceUp->Visible) << "the column already selected";
}

// The place arrows show for a taken-off part stored behind another, not for a finished one.
TEST_F(BuildShipTest, OnlyAReturnedPartShowsThePlaceArrows) {
  Send({6, 31, 7});
  BuildStock->PlaceUp->SetVisible(false);
  BuildStock->PlaceDown->SetVisible(false);
  // Code 5 carries the slot, the id and the part; code 9 carries the id, the slot and the
  // durability. The finished part's number therefore comes from the builder slot, and code 5 has
  // to come first.
  Send({5, 1, kCaptain & 0xFF, kCaptain >> 8, 0, 0, 31});
  Send({9, kCaptain & 0xFF, kCaptain >> 8, 0, 0, 1, 44});
  EXPECT_EQ(Yard().hold[1][2].durability, 44);
  EXPECT_FALSE(BuildStock->PlaceUp->Visible);
  EXPECT_FALSE(BuildStock->PlaceDown->Visible);
  Drag(SlotX(10), SlotY(10), kStockX, kStockY);
  // Answers the take-off from slot 10: 1 accepts it, and 2 would refuse it for a full hold. The
  // gun of 80 goes behind those of 7 and 44, to place 3.
  Send({40, 10, 1});
  EXPECT_EQ(Yard().hold[1][3].durability, 80);
  EXPECT_TRUE(BuildStock->PlaceUp->Visible);
  EXPECT_TRUE(BuildStock->PlaceDown->Visible);
}

// A refused take-off drops the held mark: no copy of the part enters the hold with the next
// install.
TEST_F(BuildShipTest, ARefusedTakeOffForgetsTheHeldPart) {
  Drag(SlotX(10), SlotY(10), kStockX, kStockY);
  EXPECT_TRUE(Yard().holding);
  Send({40, 10, 2});
  EXPECT_EQ(TakeNotices(), Strings{"仓库已满"});
  EXPECT_FALSE(Yard().holding);
  // An install that replaces nothing: part 11 leaves the hold for slot 2. The hold must then be
  // empty, while a held mark left over from the refusal would have put a gun there.
  Send({6, 11, 9});
  Send({11, 2, 11, 9});
  EXPECT_EQ(Yard().hold[1][1].partId, 0);
  EXPECT_EQ(Yard().slots[10].partId, 31) << "the gun stays on the ship";
  Drag(SlotX(10), SlotY(10), kStockX, kStockY);
  Send({40, 10, 1});
  EXPECT_EQ(Yard().slots[10].partId, 0);
  EXPECT_EQ(Yard().hold[1][1].partId, 31);
}

// A discard from a full page removes the part too; the later parts move up.
TEST_F(BuildShipTest, ADiscardFromAFullPageRemovesThePart) {
  std::string list(1, char(6));
  for (int i = 0; i < 50; ++i) list += std::string{char(31), char(i + 1)};
  SendText(list);
  // In text order "31#5" is the 45th place and "31#50" follows it.
  EXPECT_EQ(Yard().hold[1][45].durability, 5);
  // Four bytes of refund, then slot 0 for the hold, the part and its durability.
  Send({10, 0, 0, 0, 0, 0, 31, 5});
  EXPECT_EQ(Yard().hold[1][45].durability, 50);
  EXPECT_EQ(Yard().hold[1][50].partId, 0);
  EXPECT_TRUE(Yard().holdHasRoom);
  EXPECT_EQ(TakeNotices(), Strings{"船长已成功丢弃青铜炮"});
}

TEST_F(BuildShipTest, ARefundKeepsTheMoneyBelowSixMillion) {
  struct Case {
    int32_t refund;
    uint32_t after;
  };
  // A refund that would bring the money to 6000000 is left out entirely, not cut down: 5000000
  // stays as it is. One less, 999999, is paid in full and gives 5999999.
  for (const Case& c : {Case{1000000, 5000000}, Case{999999, 5999999}}) {
    wb_Role1->money = 5000000;
    std::string discard{char(10)};
    discard += MsgPackInt(c.refund);
    discard += std::string{char(10), char(31), char(80)};
    SendText(discard);
    EXPECT_EQ(wb_Role1->money, c.after) << c.refund;
  }
  EXPECT_EQ(Yard().slots[10].partId, 0);
}

TEST_F(BuildShipTest, AHireOfferIsAskedAndAnswered) {
  KnownPlayer(kBuilder, "Bob");
  Yard().partTable.push_back(Part(41, "船锚", 4));
  // The reference holds only as long as nothing more is added to partTable, since growing the
  // vector may move its records.
  ShipItemRecord& anchor = Yard().partTable.back();
  anchor.materials[0] = {44001, 2};
  ItemTable->Add(ItemDef{}.SetId(44001).SetName("铁木"));
  wb_Role1->SetRoleId(900);
  // The offer is the captain's id, part 41, the price 2C 01 (012C hex, 300), the yard, and the
  // offer's number 9, which the answer sends back.
  const std::string offer{char(2), char(kBuilder & 0xFF), char(kBuilder >> 8), 0, 0, char(41),
                          char(0x2C), char(1), 0, 0, char(kYardNo), char(9)};
  SendText(offer);
  EXPECT_EQ(OKCancelForm->Prompt, "Bob愿意出价 300元聘雇你帮他制造船锚，你是否答应？");
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeNotices(), Strings{"铁木原料不够"});
  // After the captain's id and the yard comes the answer: 03 for unmet conditions, 01 in the later
  // request for acceptance.
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9C 03 09 03 00 00 03 03 09"});
  EXPECT_EQ(Yard().captainId, -1);
  // Without a material need the same offer passes the check, and the hired player takes the
  // captain's id for the screen.
  anchor.materials[0] = {};
  SendText(offer);
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9C 03 09 03 00 00 03 01 09"});
  EXPECT_EQ(Yard().captainId, kBuilder);
}

TEST_F(BuildShipTest, AnOfferFromAnUnknownCaptainGetsNoAnswer) {
  wb_Role1->SetRoleId(900);
  // The captain has not been added to PlayerManager, so there is no name to ask with and the
  // question never opens.
  SendText({char(2), char(kBuilder & 0xFF), char(kBuilder >> 8), 0, 0, char(31), 1, 0, 0, 0,
            char(kYardNo), char(9)});
  EXPECT_TRUE(OKCancelForm->Prompt.empty());
  EXPECT_EQ(Yard().captainId, kCaptain);
  EXPECT_EQ(Yard().offer, 9) << "the offer is stored all the same";
}

// The time bar runs for the captain and for the builder himself, not for a third player.
TEST_F(BuildShipTest, ABuilderJoiningStartsABarForTheCaptainAndHimself) {
  struct Case {
    int32_t own, builder;
    uint8_t slot;
    bool bar;
  };
  // Each case uses another slot, so a bar left by an earlier case cannot be taken for its own. The
  // builder slots count from 1 and the bars from 0.
  for (const Case& c : {Case{kCaptain, kBuilder, 4, true}, Case{kBuilder, kBuilder, 3, true},
                        Case{900, kBuilder, 2, false}}) {
    wb_Role1->SetRoleId(c.own);
    SendText(std::string{char(7)} + MsgPackInt(c.builder) + char(c.slot) + char(31));
    EXPECT_EQ(Yard().builders[c.slot].partId, 31) << c.own;
    EXPECT_EQ(BuildStock->TimeBars[size_t(c.slot - 1)] != nullptr, c.bar) << c.own;
  }
  wb_Role1->SetRoleId(kCaptain);
  // The captain's own start uses code 5, where the slot comes before the id. It replaces the part
  // that the first case left in slot 4.
  SendText(std::string{char(5), char(4)} + MsgPackInt(kCaptain) + char(21));
  EXPECT_EQ(Yard().captainSlot, 4);
  EXPECT_EQ(Yard().builders[4].partId, 21);
}

// A full page ends the walk for a finished part: it is not stored, the server's list rules.
TEST_F(BuildShipTest, AFinishedPartPastAFullPageIsDropped) {
  std::string list(1, char(6));
  for (int i = 0; i < 50; ++i) list += std::string{char(11), char(i + 1)};
  SendText(list);
  // Part 31 would need a new page after part 11's, but fifty parts already fill the hold. The
  // builder slot is emptied all the same.
  Send({5, 1, kCaptain & 0xFF, kCaptain >> 8, 0, 0, 31});
  Send({9, kCaptain & 0xFF, kCaptain >> 8, 0, 0, 1, 44});
  EXPECT_EQ(Yard().hold[2][1].partId, 0);
  EXPECT_EQ(Yard().builders[1].partId, 0);
}

TEST_F(BuildShipTest, ABuilderWhoFinishedLeavesTheScreen) {
  Yard().partTable[0].materials[0] = {44001, 2};
  // One piece more than the part needs, so the count of 1 afterwards shows that just the two
  // needed were taken.
  Give(44001, 3);
  // The own role is now the hired builder and not the captain, and that is why finishing the part
  // ends the visit.
  wb_Role1->SetRoleId(kBuilder);
  Send({7, kBuilder & 0xFF, kBuilder >> 8, 0, 0, 2, 31});
  EXPECT_EQ(Yard().builders[2].partId, 31);
  EXPECT_EQ(Yard().builders[2].kind, 2);
  Send({9, kBuilder & 0xFF, kBuilder >> 8, 0, 0, 2, 60});
  EXPECT_EQ(wb_Role1->CountItemById(44001), 1) << "the part's materials are used";
  EXPECT_EQ(Yard().builders[2].partId, 0);
  EXPECT_EQ(SceneCtrl->sceneMode, 1);
  EXPECT_TRUE(ControlForm->Visible);
  EXPECT_FALSE(BuildStock);
  EXPECT_TRUE(Shipyard) << "the instance stays";
}

TEST_F(BuildShipTest, TheCaptainsFinishedPartGoesIntoTheHold) {
  Send({5, 1, kCaptain & 0xFF, kCaptain >> 8, 0, 0, 11});
  EXPECT_EQ(Yard().captainSlot, 1);
  Send({9, kCaptain & 0xFF, kCaptain >> 8, 0, 0, 1, 44});
  EXPECT_EQ(Yard().hold[1][1].partId, 11);
  EXPECT_EQ(Yard().hold[1][1].durability, 44);
  EXPECT_EQ(Yard().selectedColumn, 1);
  EXPECT_EQ(Yard().builders[1].partId, 0);
}

TEST_F(BuildShipTest, EndingClosesABuildersScreenOnly) {
  // The captain's case has to come first, because the second message frees the screen.
  Send({12});
  EXPECT_TRUE(Shipyard) << "the captain's screen stays";
  Yard().captainId = kBuilder;
  Send({12});
  EXPECT_FALSE(Shipyard);
  EXPECT_EQ(SceneCtrl->sceneMode, 1);
  EXPECT_TRUE(ControlForm->Visible);
}

TEST_F(BuildShipTest, CompletionIsToldAndCloses) {
  struct Case {
    int result;
    const char* notice;
  };
  for (const Case& c : {Case{1, "恭喜你建造「Ship」号，大功告成"},
                        Case{0, "建造「Ship」号，尚未完成，加油！"}}) {
    // The first result freed the screen, so the second round enters again, with the pending id set
    // anew.
    if (!Shipyard) {
      CreateShipyard();
      Panel().pendingValue = kCaptain;
      Send({4, kYardNo, 2, 4, 'S', 'h', 'i', 'p'});
    }
    Send({13, c.result});
    EXPECT_EQ(TakeNotices(), Strings{c.notice});
    EXPECT_FALSE(Shipyard);
    EXPECT_FALSE(BuildStock);
    EXPECT_EQ(SceneCtrl->sceneMode, 1);
  }
}

TEST_F(BuildShipTest, APaidShipTakesThePendingTypeAndItsPrice) {
  struct Case {
    int32_t pending;
    uint32_t money, moneyAfter;
    uint8_t type;
  };
  // Type 2 costs 80000, so 100000 leaves 20000. With 49999 the money stays untouched but type 1 is
  // still taken. A pending 256 does not fit the type's byte: it stays pending, and the type stays
  // 1 from the case before.
  for (const Case& c : {Case{2, 100000, 20000, 2}, Case{1, 49999, 49999, 1},
                        Case{256, 100000, 100000, 1}}) {
    Panel().pendingValue = c.pending;
    wb_Role1->money = c.money;
    Yard().captainId = -1;
    Send({1, 1});
    EXPECT_EQ(Yard().captainId, kCaptain) << c.pending << ": set before the type is read";
    EXPECT_EQ(Yard().shipType, c.type) << c.pending;
    EXPECT_EQ(wb_Role1->money, c.moneyAfter) << c.pending;
    EXPECT_EQ(Panel().pendingValue, c.pending > 255 ? c.pending : 0) << c.pending;
  }
}

// The bag follows what the server took: plain pieces first, then pieces shown in quick slots.
TEST_F(BuildShipTest, APaidShipsMaterialsLeaveTheBag) {
  // 18 plain pieces and 3 in quick slots make 21. The ship takes 20, so the plain ones are not
  // enough and one quick-slot piece is left.
  Give(44154, 18);
  Give(44154, 3, 20);
  Give(44155, 4);
  Panel().pendingValue = 2;
  wb_Role1->money = 80000;
  Send({1, 1});
  EXPECT_EQ(wb_Role1->money, 0u);
  EXPECT_EQ(wb_Role1->CountItemById(44154), 1) << "twenty of the type's wood";
  EXPECT_EQ(wb_Role1->CountItemById(44155), 4) << "another type's wood stays";
}

TEST_F(BuildShipTest, AHiredPlayersRefusalIsTold) {
  KnownPlayer(kBuilder, "Bob");
  struct Case {
    int result;
    int32_t id;
    Strings notices;
  };
  // Only results 2 and 3 of a known player are told. An acceptance, or an id that PlayerManager
  // does not know, gives no notice.
  for (const Case& c : {Case{2, kBuilder, {"Bob不答应"}}, Case{3, kBuilder, {"Bob条件不足"}},
                        Case{1, kBuilder, {}}, Case{2, 4242, {}}}) {
    SendText(std::string{char(3), char(c.result)} + MsgPackInt(c.id));
    EXPECT_EQ(TakeNotices(), c.notices) << c.result << " " << c.id;
  }
}

TEST_F(BuildShipTest, TheSmallestShipHasNoLowerRow) {
  Send({4, kYardNo, 1, 1, 'S'});
  std::vector<int32_t> present;
  for (int32_t slot = 1; slot <= kYardShipSlots; ++slot)
    if (Yard().slots[size_t(slot)].present) present.push_back(slot);
  // Without a slot from 28 on there is no lower row to scroll, so its two arrows are hidden.
  EXPECT_EQ(present, (std::vector<int32_t>{5, 9, 10, 13, 14, 15, 16, 17}));
  EXPECT_FALSE(BuildStock->LowerLeft->Visible);
  EXPECT_FALSE(BuildStock->LowerRight->Visible);
}

// Every sub-code cut at each length stops without a crash; what was read before stays.
TEST_F(BuildShipTest, CutMessagesStopWhereTheyEnd) {
  // One complete message for each sub-code that has data. Code 12 is a single byte, so no shorter
  // form of it exists.
  const std::vector<std::string> whole = {
      {1, 1},
      {2, char(kBuilder & 0xFF), char(kBuilder >> 8), 0, 0, 31, 1, 0, 0, 0, 3, 9},
      {3, 2, 1, 0, 0, 0},
      {4, 3, 2, 1, 'S', 10, 31, 5},
      {5, 1, 1, 0, 0, 0, 11},
      {6, 31, 5},
      {7, 1, 0, 0, 0, 2, 31},
      {8, 1, 0, 0, 0, 2},
      {9, 1, 0, 0, 0, 2, 5},
      {10, 1, 0, 0, 0, 10, 31, 80},
      {11, 10, 31, 80},
      {13, 0},
      {40, 10, 1},
  };
  for (const std::string& message : whole) {
    // Begins at 1 so that the sub-code is always there, and ends one byte before the whole
    // message.
    for (size_t cut = 1; cut < message.size(); ++cut) {
      // Makes the screen again if an earlier message ended it; one that still exists is kept.
      CreateShipyard();
      SendText(message.substr(0, cut));
      SUCCEED() << int(message[0]) << " cut at " << cut;
    }
  }
  CreateShipyard();
  // Complete messages with a slot just outside its range: 0 and 5 for the builders, 43 and 0 for
  // the ship.
  Send({5, 0, 1, 0, 0, 0, 11});
  Send({5, 5, 1, 0, 0, 0, 11});
  Send({7, 1, 0, 0, 0, 0, 11});
  Send({11, 43, 31, 5});
  Send({40, 0, 1});
  Send({8, 0xFF, 0xFF, 0xFF, 0xFF, 1});  // a negative id
  // The loop also visits entry 0, which no builder slot uses; a slot 0 that was not refused would
  // have left part 11 there.
  for (const ShipPartRd& b : Shipyard->builders) EXPECT_EQ(b.partId, 0);
}

}  // namespace
