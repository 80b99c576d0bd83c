// The miscellaneous messages, the strong box's rent and the headquarters messages.
#include "handlers/core/misc_messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>

#include "base/errors.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/families/estate/headquarters_handler.h"
#include "handlers/tests/work_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/fake_clock.h"
#include "tests/support/item_defs.h"
#include "tests/support/port_layers.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_cursor.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/role/own_role.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/scene_ctrl.h"

namespace misc_messages_test {

// What the stage controller answers and is told.
struct MiscHooks : RecordingHooks {
  uint8_t CurrentStage() const override { return stage; }
  void AskDiscGiver(int32_t value, bool ask) override {
    calls.push_back("AskDiscGiver " + std::to_string(value) + " " + std::to_string(ask));
  }
  bool BatchTopUpWaiting() const override { return batchWaiting; }
  void LogBatchCardResult(const std::string& card, uint8_t result) override {
    calls.push_back("LogBatchCardResult " + card + " " + std::to_string(result));
  }
  void SetBatchTopUpState(uint8_t state) override {
    calls.push_back("SetBatchTopUpState " + std::to_string(state));
  }
  uint8_t stage = 3;
  bool batchWaiting = false;
};

class MiscTest : public WorkTest {
 protected:
  // The fixture is set up first, then the hooks are layered over the shell port's answers. The
  // unique_ptr gives them away, so the member stage only points at them and must not delete them.
  void SetUp() override {
    WorkTest::SetUp();
    stage = &LayerAnswer<ShellPort>(std::make_unique<MiscHooks>());
  }
  Twb_Role& Role() { return *wb_Role1; }
  // An empty string stands for no box, so a test can expect silence without calling CloseBox when
  // nothing is shown.
  std::string TakeBox() { return BoxShown() ? CloseBox() : std::string(); }
  // The card top-up result as the body codec writes it.
  static std::string CardResult(uint8_t result, int32_t points, const std::string& card) {
    // A result byte, four bytes of points, a two-byte length and the card's characters:
    // CardResult(0, 50, "C1") gives 1 + 4 + 2 + 2 = 9 bytes.
    return Bytes{result}.I32(points).U16(uint16_t(card.size())).Raw(card).str();
  }

  MiscHooks* stage = nullptr;
};

TEST_F(MiscTest, TheTalkTextAndTheHunterLicence) {
  Dispatch(94, "说话");
  EXPECT_EQ(TakeCalls(), Strings{"SetTalkText 说话"});
  DefineTestItem({.id = 40147, .kind = 20, .defaultVariant = 3});
  // Every answer frees the bounty hunter; only a granted licence lands in the bag.
  const struct {
    uint8_t status;
    Strings notices;
    // This is the total in the bag after the answer, not what the answer adds. The role is kept
    // between rows, so the licence granted by status 1 still counts for 2, 3 and 9, and that row
    // has to stay first.
    int32_t licences;
  } cases[] = {
      {1, {"您已成功领取赏金猎人执照"}, 1},
      {2, {"您身上已经有赏金猎人执照了"}, 1},
      {3, {"无法领取"}, 1},
      {9, {}, 1},
  };
  for (const auto& c : cases) {
    Dispatch(116, Bytes{c.status}.str());
    EXPECT_EQ(TakeCalls(), Strings{"FreeHunterHandle"}) << int(c.status);
    EXPECT_EQ(TakeNotices(), c.notices) << int(c.status);
    EXPECT_EQ(Role().CountItemById(40147), c.licences) << int(c.status);
  }
}

// The answer reaches the event pack: effects named are queued with the answer's event, and
// the event flag goes back to the server.
TEST_F(MiscTest, AnObjectsEventsAnswerTheEventPack) {
  SceneCtrl.Create();
  Rusk_Event->EffectTable.Items[5].Type = 14;
  // Both flags start raised, so finding them down afterwards shows that the answer itself ended
  // the wait.
  Rusk_Event->WaitServer = Rusk_Event->Busy = true;
  Dispatch(125, Bytes().I32(70).U16(5).str());
  EXPECT_FALSE(Rusk_Event->WaitServer);
  EXPECT_FALSE(Rusk_Event->Busy);
  ASSERT_EQ(SceneCtrl->EffectCount(), 1);
  EXPECT_EQ(SceneCtrl->Effect(0).EventId, 70);
  EXPECT_EQ(TakeRequests(), Strings{"24 05 01"});
}

// Sub-code 1 is success and carries jing, shen and perhaps five-byte item records. Sub-code 2 is
// failure and carries nothing, so its follow-up comes from the pending command kept in work.
TEST_F(MiscTest, Intimidation) {
  DefineTestItem({.id = 40500, .kind = 20});
  Dispatch(127, Bytes{1}.U16(30).U16(40).str());
  EXPECT_EQ(Role().jing, 30);
  EXPECT_EQ(Role().shen, 40);
  EXPECT_TRUE(TakeNotices().empty()) << "no items, no notice";
  Dispatch(127, Bytes{1}.U16(30).U16(40).U16(40500).U16(0).U8(0).str());
  EXPECT_EQ(TakeNotices(), (Strings{"威吓成功", "已获得i500"}));
  EXPECT_EQ(Role().CountItemById(40500), 1);

  Cursor->SetCursorKind(6);
  work.pendingCommand = 9999;
  Dispatch(127, Bytes{2}.str());
  EXPECT_EQ(TakeNotices(), Strings{"威吓失败"});
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_TRUE(TakeRequests().empty()) << "9999 names no target: only the cursor ends";
  work.pendingCommand = 40001;
  work.pendingCommandArg = 7;
  Dispatch(127, Bytes{2}.str());
  const Strings requests = TakeRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].substr(0, 2), "30") << "the field action against the target";
  // 65536 is one above the largest two-byte value; the argument is refused instead of being cut
  // down to 0.
  work.pendingCommandArg = 65536;
  EXPECT_THROW(Dispatch(127, Bytes{2}.str()), RangeError);
}

// Result 9 shows no box, but while a batch is waiting the same result goes to the batch log and
// state hooks. The call list is compared whole at the end, so it also shows that the four earlier
// results left the batch alone.
TEST_F(MiscTest, CardTopUpResults) {
  stage->stage = 1;
  Dispatch(146, CardResult(0, 50, "C1"));
  EXPECT_EQ(TakeBox(), "") << "nothing during the login";
  stage->stage = 3;
  Dispatch(146, CardResult(0, 50, "C1"));
  EXPECT_EQ(TakeBox(), "卡片<C1>充值完成！共充值了50点");
  Dispatch(146, CardResult(4, 0, "C1"));
  EXPECT_EQ(TakeBox(), "卡片资料错误，请重新输入");
  Dispatch(146, CardResult(9, 0, "C1"));
  EXPECT_EQ(TakeBox(), "");
  stage->batchWaiting = true;
  Dispatch(146, CardResult(9, 0, "C2"));
  EXPECT_EQ(TakeBox(), "");
  EXPECT_EQ(stage->calls, (Strings{"LogBatchCardResult C2 9", "SetBatchTopUpState 1"}));
}

TEST_F(MiscTest, TheDiscQuestion) {
  Dispatch(148, Bytes().I32(12).U8(1).str());
  Dispatch(148, Bytes().I32(13).U8(0).str());
  EXPECT_THROW(Dispatch(148, Bytes().I32(-1).U8(0).str()), RangeError);
  EXPECT_EQ(stage->calls, (Strings{"AskDiscGiver 12 1", "AskDiscGiver 13 0"}));
}

TEST_F(MiscTest, PointsToFeeAndTheRoleFlags) {
  // The clock decides what sub-code 1 does. The same body is sent one minute before a midnight,
  // which brings the server list, and exactly at it, which brings the question about the fee.
  FakeClock clock({2003, 5, 31, 23, 59, 0, 0});
  Dispatch(157, Bytes{1}.str());
  EXPECT_EQ(TakeCalls(), Strings{"ShowServerList 255 114 "});
  clock.Set({2003, 6, 1, 0, 0, 0, 0});
  Dispatch(157, Bytes{1}.str());
  ASSERT_TRUE(BoxAsks("点数确定要转成月费吗？"));
  AnswerBox(true);
  EXPECT_EQ(TakeRequests(), Strings{"7F 02"});
  // Sub-code 3 raises the flag that 4 clears, so 3 goes first: 4 alone would also pass on a role
  // whose flag was already 0.
  Dispatch(157, Bytes{3}.str());
  EXPECT_EQ(Role().freeWater, 1);
  Dispatch(157, Bytes{4}.str());
  EXPECT_EQ(Role().freeWater, 0);
  Dispatch(157, Bytes{5}.str());
  EXPECT_EQ(TakeNotices(), Strings{"你已服用过千年灵蛇胆"});
  Dispatch(157, Bytes{2}.str());
  EXPECT_EQ(TakeBox(), "剩余点数不足以转成月费");
  // A ninth headquarters owner is a range error; the first eight stay stored.
  Bytes nine{6, 9};
  // The owners are 41 to 49 and are stored from index 1, so index n holds 40 + n: index 8 keeps
  // 48, and 49 would need an index 9, which is refused.
  for (uint16_t id = 1; id <= 9; ++id) nine.U16(uint16_t(40 + id));
  EXPECT_THROW(Dispatch(157, nine.str()), RangeError);
  EXPECT_EQ(OrgManager->territories[8], 48);
}

// Account and password are ten characters each, with no length before them, so
// "account001password02" splits after the tenth. Fourteen characters leave the password only four,
// and the read throws.
TEST_F(MiscTest, TheContestSignUp) {
  Dispatch(169, Bytes{1}.Raw("account001password02").str());
  EXPECT_EQ(TakeCalls(), Strings{"ShowAccount account001 password02"});
  EXPECT_THROW(Dispatch(169, Bytes{1}.Raw("account001pass").str()), RangeError);
  Dispatch(169, Bytes{2}.str());
  EXPECT_EQ(TakeBox(), "报名失败！");
  Dispatch(169, Bytes{7, 1, 2}.str());
  EXPECT_TRUE(TakeCalls().empty());
}

// Kinds 1, 2 and 3 start with jing and shen. Kind 1 goes on with five-byte item records, kind 3
// with the two-byte amount told in the notice and the four-byte money the role ends with.
TEST_F(MiscTest, BeggingAndAlms) {
  DefineTestItem({.id = 40501, .kind = 20});
  DefineTestItem({.id = 40502, .kind = 20});
  Dispatch(178, Bytes{1}.U16(11).U16(12).U16(40501).U16(0).U8(0).U16(40502).U16(0).U8(0).str());
  EXPECT_EQ(TakeNotices(), Strings{"乞讨成功，共获得：i501_i502"});
  EXPECT_EQ(Role().jing, 11);
  Dispatch(178, Bytes{3}.U16(1).U16(2).U16(30).I32(930).str());
  EXPECT_EQ(TakeNotices(), Strings{"化缘成功，获得银两：30"});
  EXPECT_EQ(Role().money, 930u);
  Dispatch(178, Bytes{5}.str());
  Dispatch(178, Bytes{2}.U16(1).U16(2).str());
  EXPECT_EQ(TakeNotices(), (Strings{"刚刚才化缘过", "乞讨失败"}));
  EXPECT_THROW(Dispatch(178, Bytes{3}.U16(5).U16(6).U16(30).str()), RangeError);
  EXPECT_EQ(Role().jing, 5) << "jing and shen are set before the kind's fields";
  // A negative amount of money is malformed: the money stays and nothing is told.
  EXPECT_THROW(Dispatch(178, Bytes{3}.U16(1).U16(2).U16(30).I32(-1).str()), RangeError);
  EXPECT_EQ(Role().money, 930u);
  EXPECT_TRUE(TakeNotices().empty());
}

// A rent equal to the money is still paid, 500 against 500, while 501 brings a notice and no
// request. The call with false adds no request to the one expected from the first two calls.
TEST_F(MiscTest, TheMonthlyRent) {
  Role().money = 500;
  PayMonthlyRent(false, 10);
  PayMonthlyRent(true, 500);
  EXPECT_EQ(TakeRequests(), Strings{"99 28 01"});
  PayMonthlyRent(true, 501);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(TakeNotices(), Strings{"你的金钱不足 缴月租费失败"});
  // Read as unsigned, -5 would be 4294967291 and more than the money, so this case holds the
  // comparison to signed numbers.
  PayMonthlyRent(true, -5);
  EXPECT_EQ(TakeRequests().size(), 1u) << "a negative rent always passes";
}

class HeadquartersTest : public WorkTest {
 protected:
  // The own man must already exist, since the pointer is used unchecked. The storage list and the
  // arrangement both depend on his map.
  void OnMap(uint16_t map) { GetOwnMan()->SetMap(map); }
};

TEST_F(HeadquartersTest, BidsAndTheirResults) {
  // Sub-code 2 carries the territory, a success flag and an eight-byte price. Territory 8 is
  // accepted below, so 9 is the first number past the end.
  EXPECT_THROW(Dispatch(180, Bytes{2, 9, 1}.U64(5).str()), RangeError);
  EXPECT_TRUE(TakeNotices().empty());
  Dispatch(180, Bytes{2, 3, 1}.U64(1200).str());
  Dispatch(180, Bytes{2, 8, 0}.U64(7).str());
  Dispatch(180, Bytes{3, 1}.U64(300).str());
  EXPECT_EQ(TakeNotices(), (Strings{"竞标「天魁城」成功，目前最高标价：1200",
                                    "竞标「五毒城」失败，目前最高标价：7",
                                    "组织竞标「破军城」被取代，退回标价钱：300"}));
  Dispatch(180, Bytes{1, 6, 2}.Raw("AB").U64(50).str());
  EXPECT_EQ(TakeCalls(), Strings{"ShowBids 「光明顶」竞标情况 AB=50"});
  work.bidWindow = true;
  Dispatch(180, Bytes{1, 6}.str());
  EXPECT_TRUE(TakeCalls().empty());
}

// Bad input: cut anywhere, the bids list keeps the whole records before the cut.
TEST_F(HeadquartersTest, ACutBidRecordIsDroppedAndTheWholeOnesShown) {
  // After the two-byte header the records take 1 + 2 + 8 = 11 and 1 + 1 + 8 = 10 bytes, so they
  // end at 13 and 23. Length 12 shows no bid, 13 to 22 show AB alone, and 23 shows both.
  const std::string full = Bytes{1, 2, 2}.Raw("AB").U64(50).U8(1).Raw("C").U64(7).str();
  const size_t firstEnd = 2 + 3 + 8, secondEnd = full.size();
  for (size_t length = 2; length <= full.size(); ++length) {
    Dispatch(180, full.substr(0, length));
    const Strings calls = TakeCalls();
    ASSERT_EQ(calls.size(), 1u) << length;
    const std::string shown = length < firstEnd    ? "ShowBids 「贪狼城」竞标情况"
                              : length < secondEnd ? "ShowBids 「贪狼城」竞标情况 AB=50"
                                                   : "ShowBids 「贪狼城」竞标情况 AB=50 C=7";
    EXPECT_EQ(calls[0], shown) << length;
  }
}

// Bad input: the stock cut anywhere keeps its whole amounts, read unsigned, and at most four;
// an open transfer window of any kind only takes them.
TEST_F(HeadquartersTest, TheStockKeepsItsWholeAmountsAtEveryLength) {
  const std::string full = Bytes{4}.I32(-1).I32(2).I32(3).I32(4).I32(5).str();
  const Strings amounts = {"4294967295", "2", "3", "4"};
  for (size_t length = 1; length <= full.size(); ++length) {
    Dispatch(180, full.substr(0, length));
    std::string shown = "OpenStockWindow 1";
    // The sub-code takes one byte and an amount four: length 12 gives (12 - 1) / 4 = 2 whole
    // amounts, and length 21 gives 5, held to 4. The limit also keeps the index inside amounts.
    for (size_t i = 0; i < std::min<size_t>((length - 1) / 4, 4); ++i) shown += " " + amounts[i];
    EXPECT_EQ(TakeCalls(), Strings{shown}) << length;
  }
  work.stockWindow = true;
  Dispatch(180, Bytes{4}.I32(9).str());
  EXPECT_EQ(TakeCalls(), Strings{"UpdateStock 9"});
}

TEST_F(HeadquartersTest, TheCabinet) {
  DefineTestItem({.id = 40600, .kind = 20});
  DefineTestItem({.id = 40601, .kind = 20});
  // A record is six bytes, from the item id to its count. The 1 that ends the header brings the
  // notice of having no right to the cabinet, yet the pieces are still listed.
  Dispatch(180, Bytes{10, 1, 1}.U16(40600).U16(0).U8(0).U8(2).U16(40601).U16(0).U8(0).U8(1).str());
  EXPECT_EQ(TakeNotices(), Strings{"你无权使用此柜"});
  EXPECT_EQ(TakeCalls(), (Strings{"ClearReceiveList", "ShowStoredItems 40600x2 40601x1"}));
  // Two records make three pieces, because the records start at index 1. The assertion guards the
  // indexing that follows.
  ASSERT_EQ(Cabinet().pieces.size(), 3u);
  EXPECT_EQ(Cabinet().pieces[1].item, 40600);
  EXPECT_EQ(Cabinet().pieces[2].item, 40601);
  Dispatch(180, Bytes{10, 1, 0}.str());
  EXPECT_EQ(TakeNotices(), Strings{"您没有任何物品"});
  EXPECT_EQ(TakeCalls(), (Strings{"ClearReceiveList", "CloseReceiveWindow"}));
  EXPECT_THROW(Dispatch(180, Bytes{10, 1, 0}.U16(40600).U16(0).U8(0).U8(0).str()), RangeError);
  Dispatch(180, Bytes{9, 1, 1}.str());
  Dispatch(180, Bytes{9, 1, 0}.str());
  // The calls were last taken before the message that threw, so this list covers that message as
  // well as the two menu answers.
  EXPECT_EQ(TakeCalls(), (Strings{"ClearReceiveList", "OpenCabinetMenu"}));

  wb_Role1->AddItem(40600, 0, 0, 0);
  // Sub-codes 11 and 12 name no item, so the stored one is read from here. Storing takes it out of
  // the bag, and the answer 12 does not put it back.
  work.pendingItem = 40600;
  Dispatch(180, Bytes{11}.str());
  Dispatch(180, Bytes{12}.str());
  EXPECT_EQ(TakeNotices(), (Strings{"你无权使用此柜", "您已经成功存入i600", "您已经成功提出"}));
  EXPECT_EQ(wb_Role1->CountItemById(40600), 0);
}

TEST_F(HeadquartersTest, TheStorageListLeavesMaterialsOutOnHeadquartersMaps) {
  // Two entries of five bytes each: kind 75 is left out on map 9606 but listed on 9600, while kind
  // 3 is listed on both.
  const Bytes entries = Bytes().U8(75).U16(9).U16(1).U8(3).U16(4).U16(2);
  OnMap(9606);
  Dispatch(180, Bytes{7}.U16(9606).Zeros(4).Raw(entries.str()).str());
  EXPECT_EQ(TakeCalls(), (Strings{"OpenStoreWindow 3:4/2", "ShowStoreList"}));
  OnMap(9600);
  Dispatch(180, Bytes{7}.U16(9600).Zeros(4).Raw(entries.str()).str());
  EXPECT_EQ(TakeCalls(), (Strings{"OpenStoreWindow 75:9/1 3:4/2", "ShowStoreList"}));
  Dispatch(180, Bytes{7}.U16(9601).Zeros(4).Raw(entries.str()).str());
  EXPECT_TRUE(TakeCalls().empty()) << "another map's list";
  work.storeWindow = true;
  Dispatch(180, Bytes{7}.U16(9600).Zeros(4).U8(1).str());
  EXPECT_EQ(TakeCalls(), Strings{"ShowStoreList"}) << "an open window is only shown again";
}

// Bad input: a storage list cut anywhere lists its whole entries (a cut header ends the
// message); every hidden kind stays out on the fortress maps.
TEST_F(HeadquartersTest, TheStorageListKeepsItsWholeEntriesAtEveryLength) {
  OnMap(9606);
  const uint8_t hidden[] = {2, 12, 13, 42, 75, 76, 79, 81, 85, 90};
  Bytes entries;
  for (uint8_t kind : hidden) entries.U8(kind).U16(1).U16(0);
  entries.U8(1).U16(5).U16(2).U8(91).U16(3).U16(4);
  const std::string full = Bytes{7}.U16(9606).Zeros(4).Raw(entries.str()).str();
  const Strings shown = {" 1:5/2", " 91:3/4"};
  // The header is 7 bytes and an entry 5, so behind ten hidden kinds the first visible entry is
  // whole at 7 + 50 + 5 = 62 bytes and the second at 67.
  const size_t firstShown = 7 + 5 * std::size(hidden) + 5;
  for (size_t length = 1; length <= full.size(); ++length) {
    const std::string cut = full.substr(0, length);
    if (length < 7) {
      EXPECT_THROW(Dispatch(180, cut), RangeError) << length;
      EXPECT_TRUE(TakeCalls().empty()) << length;
      continue;
    }
    Dispatch(180, cut);
    std::string opened = "OpenStoreWindow";
    if (length >= firstShown) opened += shown[0];
    if (length >= firstShown + 5) opened += shown[1];
    EXPECT_EQ(TakeCalls(), (Strings{opened, "ShowStoreList"})) << length;
  }
}

// Bad input: a grant cut anywhere sets the whole counts before the cut and still begins the
// arrangement, so the editing list is the zone's when it is finished.
TEST_F(HeadquartersTest, AGrantCutShortSetsItsWholeCountsAndBeginsTheArrangement) {
  OnMap(9601);
  // After the two header bytes come three-byte pairs of a number and its count. The first is whole
  // at length 5 and the second at 8, so length 7 sets only the first.
  const std::string full = Bytes{5, 1, 1}.U16(5).U8(77).U16(3).str();
  for (size_t length = 2; length <= full.size(); ++length) {
    // The grant moves the mode from 6 to 7, so it is put back in each round; otherwise later
    // rounds could not show the change.
    SceneCtrl->sceneMode = 6;
    Dispatch(180, full.substr(0, length));
    Strings expected = {"OpenWorkWindow 0"};
    if (length >= 5) expected.push_back("SetAvailable 1 5");
    if (length >= 8) expected.push_back("SetAvailable 77 3");
    expected.insert(expected.end(), {"BeginZoneArrangement", "LoadLayoutModel 0"});
    EXPECT_EQ(TakeCalls(), expected) << length;
    EXPECT_EQ(SceneCtrl->sceneMode, 7) << length;
  }
}

TEST_F(HeadquartersTest, TheCabinetAnswerCutShortOpensNothing) {
  const std::string full = Bytes{9, 0, 2}.str();
  for (size_t length = 1; length < full.size(); ++length) {
    EXPECT_THROW(Dispatch(180, full.substr(0, length)), RangeError) << length;
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_TRUE(TakeNotices().empty());
  }
  Dispatch(180, full);
  EXPECT_EQ(TakeCalls(), Strings{"OpenCabinetMenu"}) << "any answer but 1 opens the menu";
}

TEST_F(HeadquartersTest, LayingOutTheHeadquarters) {
  // The message names the player by id alone and the notice needs his name. Player 78 is not
  // added, so the same message throws for him further down.
  AddPlayer(77, "Ann");
  SceneCtrl->sceneMode = 0;
  Dispatch(180, Bytes{5, 2}.I32(77).str());
  EXPECT_EQ(SceneCtrl->sceneMode, 6);
  EXPECT_EQ(TakeNotices(), Strings{"Ann正在布置总坛"});
  OnMap(9610);
  // 300 does not fit in one byte, which shows that the count is read as two. On map 9610 the work
  // window opens with 1, where 9601 gave 0.
  Dispatch(180, Bytes{5, 1, 4}.U16(300).str());
  EXPECT_EQ(SceneCtrl->sceneMode, 7);
  EXPECT_EQ(TakeCalls(), (Strings{"OpenWorkWindow 1", "SetAvailable 4 300", "BeginZoneArrangement",
                                  "LoadLayoutModel 0"}));
  SceneCtrl->sceneMode = 1;
  Dispatch(180, Bytes{5, 1}.str());
  EXPECT_EQ(SceneCtrl->sceneMode, 1);
  EXPECT_THROW(Dispatch(180, Bytes{5, 2}.I32(78).str()), RangeError);
  Dispatch(180, Bytes{6, 1}.str());
  EXPECT_EQ(TakeNotices(), Strings{"布置总坛成功"});
  Dispatch(180, Bytes{6, 2}.str());
  EXPECT_EQ(TakeNotices(), Strings{"布置总坛失败"});
  Dispatch(180, Bytes{8, 1, 2, 3}.str());
  Dispatch(180, Bytes{4}.I32(1).I32(2).str());
  const Strings calls = TakeCalls();
  // The calls were last taken before the grant sent in mode 1, so the first three are stepped over
  // and the rest compared in order. If the earlier messages came to make fewer calls, this offset
  // would skip expected ones or run past the end.
  EXPECT_EQ(Strings(calls.begin() + 3, calls.end()),
            (Strings{"StartZoneLayoutEdit", "ClearLayout", "SelectZoneModel 1 2 3",
                     "SetupZoneScene", "BuildWalkMask", "OpenStockWindow 1 1 2"}));
}

}  // namespace misc_messages_test
