// The numbered choice lists: what each kind shows from its text and the own role, and what its
// chosen lines ask and send.
#include "windows/chat/lists/choice_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/shared_random.h"
#include "platform/files.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "tests/support/temp_dir.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/tests/choice_fixture.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/stage_tables.h"

namespace {

using namespace std::string_literals;
using Strings = std::vector<std::string>;

// These tests build the text of a numbered list kind byte by byte, open it with ShowChoiceList and
// then check its lines, the question asked by a chosen line and the request sent on the answer.
// Choose and Answer drive those two steps, while the hooks, tables and role of the fixture supply
// the state that the lists read. Numbers inside texts and requests are two bytes with the low byte
// first, which is the form Word builds. Sent requests are compared as hex, and those that go
// through the request builder are read with TakeQueuedRequests instead. Opening a kind while a
// list still shows can add to its lines, so some tests close the list between steps.
std::string Word(uint16_t v) {
  return {char(v & 0xFF), char(v >> 8)};
}

TEST_F(ChoiceTest, TreasureCountsLockTheSpentLinesAndTheOpenOnesSendTheirNumber) {
  ShowChoiceList(1, "\3\3\0\5\5\2\1\4\0\0"s);
  const TVorn_Form& list = List();
  ASSERT_TRUE(list.Shown);
  ASSERT_EQ(list.Lines.size(), 6u);
  EXPECT_EQ(list.Lines[0], "1.任督丹              3/3");
  EXPECT_EQ(list.Lines[5], "6.随机财富           不 限");
  EXPECT_TRUE(list.LockLines);
  const std::array<bool, 6> locked = {true, false, true, false, true, false};
  for (size_t i = 0; i < locked.size(); ++i) EXPECT_EQ(list.LineLocked[i], locked[i]) << i;
  Choose(2);
  EXPECT_EQ(OKCancelForm->Prompt, "确定选择「生日祝福」");
  Answer(true);
  EXPECT_EQ(Sent(), Strings{"9B 38 02"});
}

// Malformed texts show nothing: too short, without a decimal number, or a name past the end.
TEST_F(ChoiceTest, MalformedTextsShowNothing) {
  // Several texts miss a valid form by very little: nine bytes where kind 1 takes ten, three where
  // kind 15 takes four, and for kind 14 a name length of 5 with only two bytes behind it. "37121"
  // is a proper number but not one of the boxes that kind 25 knows.
  const struct {
    uint8_t kind;
    std::string text;
  } cases[] = {{1, "\3\3\0\5\5\2\1\4\0"s},
               {15, "\1\2\3"},
               {9, ""},
               {9, "\4"},
               {2, ""},
               {2, "12a"},
               {4, "x"},
               {11, "3"},
               {11, "3@x"},
               {25, ""},
               {25, "37121"},
               {29, "abc"},
               {14, "\1\5ab"},
               {14, "\1"}};
  for (const auto& c : cases) {
    ShowChoiceList(c.kind, c.text);
    EXPECT_FALSE(List().Shown) << int(c.kind) << " " << Hex(c.text);
  }
}

TEST_F(ChoiceTest, MemoryPointsNameTheOutdoorMapsAndTravelToTheChosenPoint) {
  // After the first byte each point takes six bytes: map, X and Y. The closing "\7" is too short
  // for a third point and adds no line. The second point has map 0, so its coordinates 1 and 2 are
  // ignored and it shows as having no record.
  ShowChoiceList(9, "\3"s + Word(5000) + Word(12) + Word(34) + Word(0) + Word(1) + Word(2) + "\7");
  const TVorn_Form& list = List();
  ASSERT_EQ(list.Lines.size(), 2u);
  EXPECT_EQ(list.Title, "前往此记忆点");
  EXPECT_EQ(list.Lines[0], "1.京城外      X:12    Y:34    ");
  EXPECT_EQ(list.Lines[0].size(), 30u);
  EXPECT_EQ(list.Lines[1], "2.无纪录");
  EXPECT_EQ(list.Values, (std::vector<int32_t>{5000, 0}));
  Choose(11);
  EXPECT_TRUE(Sent().empty());
  Choose(1);
  EXPECT_EQ(Sent(), Strings{"99 20 01"});
}

// Travel shares its closed scenes with the item rules but adds 6460..6462 and 17108 and leaves
// out 10332.
TEST_F(ChoiceTest, TheLightStepRefusesTravelOnClosedScenes) {
  hooks_->lightSkill = 1305;
  const struct {
    uint16_t map;
    // The maps are picked in neighbouring pairs around the edges, such as 6462 refused and 6463
    // allowed, so a range that is off by one fails here.
    bool refused;
  } cases[] = {{6459, true},  {6460, true},   {6462, true},  {6463, false},
               {17108, true}, {17109, false}, {10331, true}, {10332, false}};
  for (const auto& c : cases) {
    SceneCtrl->mapNumber = c.map;
    ShowChoiceList(8, {});
    Choose(3);
    EXPECT_EQ(Notices(), c.refused ? Strings{"此场景无法使用此物品"} : Strings{}) << c.map;
    EXPECT_EQ(List().Title == "前往此记忆点", !c.refused) << c.map;
  }
}

TEST_F(ChoiceTest, ServerTransferMarksTheCurrentServerAndHandsTheChosenKeyOn) {
  TempDir dir;
  // Each line is a name, a key and possibly more, parted by "*". The key is compared with the
  // kit's address to mark the current server, and only the key is handed on, so the "x" after the
  // second "*" never appears.
  dir.Write("server.ini", "one*10.0.0.1*x\r\ntwo*10.0.0.2\r\nthree\r\n");
  platform::SetProgramPathOverride(dir / "client");
  kit_->address = "10.0.0.1";
  ShowChoiceList(18, {});
  // The file has been read by now, so the path can be put back at once and the choices below work
  // from the list alone. Leaving the override set would let later tests look into this test's
  // temporary directory.
  platform::SetProgramPathOverride("");
  const TVorn_Form& list = List();
  ASSERT_EQ(list.Lines, (Strings{"one (※目前)", "two", "three"}));
  Choose(1);
  EXPECT_EQ(Notices(), Strings{"不可「移民」至原伺服器,请重新设定"});
  Choose(2);
  EXPECT_EQ(OKCancelForm->Prompt, "确定选择「two」？");
  Answer(true);
  EXPECT_EQ(hooks_->calls, Strings{"transfer"});
  EXPECT_EQ(List().ServerText, "10.0.0.2");
  Choose(3);  // a line without a "*": no key
  Answer(true);
  EXPECT_EQ(List().ServerText, "");
  // An empty line shows no server; the lines after it keep their own servers.
  dir.Write("server.ini", "one*10.0.0.1\n\nthree*10.0.0.3\n");
  platform::SetProgramPathOverride(dir / "client");
  ShowChoiceList(18, {});
  platform::SetProgramPathOverride("");
  ASSERT_EQ(List().Lines, (Strings{"one (※目前)", "three"}));
  Choose(2);
  Answer(true);
  EXPECT_EQ(List().ServerText, "10.0.0.3");
}

TEST_F(ChoiceTest, ServerListsOfNoBytesOrManyLinesAndAMissingFile) {
  TempDir dir;
  platform::SetProgramPathOverride(dir / "client");
  ShowChoiceList(18, {});
  EXPECT_FALSE(List().Shown);  // missing
  dir.Write("server.ini", "");
  // An empty file differs from a missing one: the list opens, only without lines.
  ShowChoiceList(18, {});
  EXPECT_TRUE(List().Shown);
  EXPECT_TRUE(List().Lines.empty());
  List().CloseList();
  std::string many;
  // 150 servers are written but the list stops at 100, so the last line shown is s99, counted from
  // s0.
  for (int i = 0; i < 150; ++i) many += "s" + std::to_string(i) + "*k" + std::to_string(i) + "\n";
  dir.Write("server.ini", many);
  ShowChoiceList(18, {});
  platform::SetProgramPathOverride("");
  EXPECT_EQ(List().Lines.size(), 100u);
  EXPECT_EQ(List().Lines.back(), "s99");
}

TEST_F(ChoiceTest, StorageBoxesAreTitledByTheirItem) {
  ShowChoiceList(25, "37124");
  EXPECT_EQ(List().Title, "特大型置物箱");
  Choose(1);
  EXPECT_EQ(Sent(), Strings{"31 7A 02"});
  ShowChoiceList(25, "37122");
  Choose(2);
  EXPECT_EQ(hooks_->calls, Strings{"storage"});
  ShowChoiceList(25, "37122");
  Choose(3);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ChoiceTest, TheSlotToyHandsOnEighteenSlotsHoldingEveryPrize) {
  // The slots are drawn at random, so a thousand seeds check that all ten prizes appear in every
  // draw and not just in a lucky one. Seeding before each call keeps a failure repeatable.
  for (uint32_t seed = 0; seed < 1000; ++seed) {
    SeedSharedRandom(seed);
    ShowChoiceList(44, {});
  }
  EXPECT_FALSE(List().Shown);
  ASSERT_EQ(hooks_->activity.size(), 1000u);
  for (const std::string& payload : hooks_->activity) {
    // The payload is the letter 's' followed by 18 slots of four bytes: a 1, the prize number low
    // byte first, and another 1. That makes 73 bytes.
    ASSERT_EQ(payload.size(), 1u + 18 * 4);
    ASSERT_EQ(payload[0], 's');
    std::set<uint16_t> prizes;
    for (size_t at = 1; at < payload.size(); at += 4) {
      EXPECT_EQ(payload[at], 1);
      EXPECT_EQ(payload[at + 3], 1);
      // The bytes pass through uint8_t first, because a plain char may be signed and a value above
      // 127 would then spread its sign into the high byte.
      prizes.insert(uint16_t(uint8_t(payload[at + 1]) | uint8_t(payload[at + 2]) << 8));
    }
    EXPECT_EQ(prizes.size(), 10u);
  }
}

TEST_F(ChoiceTest, RecordListsHaveNoProcedureAndAnOpenListAppends) {
  Define(7001, "药");
  // A record is an item number, a used count and a limit, where limit 0 is shown as N. The text
  // holds two full records and one spare byte, which adds no line. The s suffix is needed on
  // "\2\0", since a plain literal would end at its zero byte.
  ShowChoiceList(19, Word(7001) + "\2\0"s + Word(7001) + "\1\5" + "\1");
  ASSERT_EQ(List().Lines.size(), 2u);
  EXPECT_EQ(List().Lines[0], "  药                        2/N");
  EXPECT_EQ(List().Lines[1], "  药                        1/5");
  EXPECT_FALSE(List().OnChoose);
  // Kind 20 cuts its text every 16 bytes, so these 18 bytes give a line of sixteen and a line
  // "bb", on top of the two already there.
  ShowChoiceList(20, std::string(16, 'a') + "bb");
  EXPECT_EQ(List().Lines.size(), 4u);  // appended to the open list
  EXPECT_EQ(List().Lines[3], "bb");
  EXPECT_FALSE(List().OnChoose);
  List().CloseList();
  ShowChoiceList(46, Word(7001) + "\1\1"s);
  EXPECT_EQ(List().Title, "特殊物品领取纪录");
  EXPECT_FALSE(List().OnChoose);
}

TEST_F(ChoiceTest, WeaponAttributesShowTheRaisedLevelsAndSendTheCode) {
  // The record is found by weapon number 77, the second value of the equipped piece, and not by
  // its place in the table; the next test keeps the same weapon at place 1.
  role_->equip[Twb_Role::kWeaponSlot] = {15901, 77, 0, 0};
  tables_->raisedWeapons[2] = {
      .weaponNumber = 77, .code1 = 2, .level1 = 3, .code2 = 13, .level2 = 1};
  ShowChoiceList(6, "1");
  const TVorn_Form& list = List();
  ASSERT_EQ(list.Lines.size(), 11u);
  EXPECT_EQ(list.Lines[1], " 2.隐(战斗中才有效)  +3");
  EXPECT_EQ(list.Lines[6], " 7.吸(非战斗中无效)  +1");
  EXPECT_EQ(list.Lines[9], "10.防(战斗中才有效)");
  EXPECT_EQ(list.SpecialView, 1);
  Choose(6);
  Answer(true);
  EXPECT_EQ(Sent(), Strings{"31 36 0C 01 00"});
  // "爆" without a record at level 9 opens the art list at once.
  hooks_->arts = {{2708, 5, "狂风刀"}, {1001, 11, "剑法"}, {1002, 12, "棍法"}};
  role_->skills[0].id = 1001;
  role_->skills[1].id = 2708;
  role_->skills[2].id = 1002;
  tables_->raisedWeapons[2].weaponType = 1;
  ShowChoiceList(6, "1");
  Choose(5);
  Answer(true);
  EXPECT_TRUE(List().Shown);
  EXPECT_EQ(List().Title, "请设定『爆』搭配的武功");
  // The role knows three arts but only two are offered, so the list is filtered for the weapon and
  // line numbers do not match skill places.
  EXPECT_EQ(List().Lines, (Strings{"1.狂风刀", "2.棍法"}));
  Choose(1);
  EXPECT_EQ(OKCancelForm->Prompt, "确定选择「狂风刀」？");
  Answer(true);
  // The first request sets the attribute and leaves before the art is chosen; the second carries
  // the art as 94 0A (2708). Both end with the list's own number 1 as a word.
  EXPECT_EQ(Sent(), (Strings{"31 36 0B 01 00", "31 38 94 0A 01 00"}));
}

TEST_F(ChoiceTest, BurstAtLevelNineWarnsBeforeTheArtList) {
  role_->equip[Twb_Role::kWeaponSlot] = {15902, 77, 0, 0};
  tables_->raisedWeapons[1] = {.weaponNumber = 77, .code1 = 11, .level1 = 9};
  ShowChoiceList(6, "4");
  Choose(5);
  Answer(true);
  EXPECT_EQ(OKCancelForm->Prompt, "投第10点后将无法更换「爆」属性武功！");
  EXPECT_FALSE(List().Shown);
  // The second answer belongs to the warning. Only then does the art list open, and its Context
  // keeps the 4 from the first list's text.
  Answer(true);
  EXPECT_TRUE(List().Shown);
  EXPECT_EQ(List().Context, 4u);
}

TEST_F(ChoiceTest, UpgradableWeaponsListArtsOnlyForTheirSixRanges) {
  hooks_->arts = {{1001, 3, "枪法"}};
  role_->skills[0].id = 1001;
  role_->equip[Twb_Role::kWeaponSlot] = {12181, 50, 0, 0};
  tables_->upgradableWeapons[20] = {.weaponNumber = 50, .itemId = 12181};
  ShowChoiceList(23, "50");
  EXPECT_EQ(List().Lines, Strings{"1.枪法"});
  Choose(1);
  Answer(true);
  // E9 03 is art 1001 and 32 00 is weapon number 50.
  EXPECT_EQ(Sent(), Strings{"31 74 E9 03 32 00"});
  // Only the table's item changes while the worn piece stays 12181, so the range check goes by the
  // table. An item outside the ranges still opens the list, just without arts.
  tables_->upgradableWeapons[20].itemId = 12200;
  ShowChoiceList(23, "50");
  EXPECT_TRUE(List().Shown);
  EXPECT_TRUE(List().Lines.empty());
}

TEST_F(ChoiceTest, MaterialsToStoreCountFreePiecesAndCheckTheQuantity) {
  Define(41060, "铁矿", 18);
  Define(63700, "木材", 18);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(role_->AddItem(41060, 0, 0, 0));
  ASSERT_TRUE(role_->AddItem(63700, 0, 0, 0));
  ShowChoiceList(21, {});
  ASSERT_EQ(List().Lines.size(), 2u);
  EXPECT_EQ(List().Lines[0], "铁矿                 X3");
  EXPECT_EQ(List().Values2, (std::vector<int32_t>{3, 1}));
  // Two more pieces make five, so the bound in the prompt must come from the bag as it is now and
  // not from the earlier count of 3.
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(role_->AddItem(41060, 0, 0, 0));
  ShowChoiceList(22, {});
  Choose(1);  // opens kind 21
  EXPECT_EQ(List().Title, "请选择要存放的物品");
  List().CloseList();
  const struct {
    const char* typed;
    const char* sent;
  } cases[] = {{"5", "31 6A 00 64 A0 05 00"}, {"6", nullptr}, {"0", nullptr}};
  for (const auto& c : cases) {
    ShowChoiceList(21, {});
    Choose(1);
    EXPECT_EQ(TextInputForm->Prompt, "确定选择「铁矿」？  请输入数量 1..5");
    TextInputForm->TextEditor->SetText(c.typed);
    TextInputForm->Confirm();
    EXPECT_EQ(Sent(), c.sent ? Strings{c.sent} : Strings{}) << c.typed;
    EXPECT_EQ(Notices(), c.sent ? Strings{} : Strings{"请输入正确数字"}) << c.typed;
    List().CloseList();
  }
  ShowChoiceList(22, {});
  Choose(2);
  EXPECT_EQ(Sent(), Strings{"31 69"});
}

TEST_F(ChoiceTest, TheSecondCrystalUsesTheSlotAfterTheFirstFiveDigits) {
  Define(44076, "红晶", 34);
  Define(44080, "蓝晶", 34);
  role_->PutItemAt(3, 44076, 5, 0, 0);
  // Empties the queue of anything the setup put there, so that the single request counted at the
  // end can only come from the choice.
  TakeQueuedRequests();
  // "440765" is read as crystal 44076 and slot 5. The request then names both crystals, 2C AC for
  // 44076 and 30 AC for 44080.
  ShowChoiceList(29, "440765");
  ASSERT_EQ(List().Lines.size(), 11u);
  Choose(5);
  Answer(true);
  EXPECT_EQ(Sent(), Strings{"31 7E 2C AC 30 AC"});
  const Strings used = TakeQueuedRequests();  // the piece in slot 5 used
  ASSERT_EQ(used.size(), 1u);
  EXPECT_NE(used[0].find("2C AC"), std::string::npos) << used[0];
}

TEST_F(ChoiceTest, LifeSkillListsAndTheirRequests) {
  role_->lifeSkills[2].level = 4;
  role_->practiceRecords[0] = {2, 10, 7, 0};
  role_->practiceRecords[1] = {3, 2, 5, 0};
  ShowChoiceList(38, "28300");
  // Both kinds show the same two practice records, but kind 38 leaves four blanks where kind 41
  // writes the mark of the first one. Kind 41 also puts the life skill of level 4 in front.
  EXPECT_EQ(List().Lines, (Strings{"    捕鱼 等级:7", "(星)工匠 等级:5"}));
  Choose(2);
  Answer(true);
  // The last two bytes repeat the number from the text: 8C 6E is 28300, and 8E 6E below is 28302.
  EXPECT_EQ(Sent(), Strings{"31 A2 02 02 03 8C 6E"});
  ShowChoiceList(41, "28302");
  EXPECT_EQ(List().Lines,
            (Strings{"一阶  织布 等级:4", "二阶  (月)捕鱼 等级:7", "二阶  (星)工匠 等级:5"}));
  Choose(1);
  Answer(true);
  EXPECT_EQ(Sent(), Strings{"31 A2 02 01 00 8E 6E"});
}

TEST_F(ChoiceTest, DeityListsSplitByTheDepositTime) {
  // Guardian 1 has no deposit time and guardian 2 has one. Kinds 34 and 36 therefore show the
  // first and kind 35 the second.
  tables_->guardians[1].kind = 2;
  tables_->guardians[2].kind = 6;
  tables_->guardians[2].depositTime = 45000.5;
  ShowChoiceList(34, {});
  EXPECT_EQ(List().Texts2, Strings{"水  神"});
  List().CloseList();
  ShowChoiceList(36, {});
  // Values holds the guardian's place in the table, which the request sends, because line numbers
  // shift as soon as a guardian is left out.
  EXPECT_EQ(List().Values, std::vector<int32_t>{1});
  Choose(1);
  Answer(true);
  EXPECT_EQ(Sent(), Strings{"31 95 01"});
  ShowChoiceList(35, {});
  EXPECT_EQ(List().Texts2, Strings{"土地公"});
  Choose(1);
  Answer(true);
  EXPECT_EQ(Sent(), Strings{"31 94 02 02"});
  tables_->guardians[1].kind = 250;  // no deity name: left out
  ShowChoiceList(34, {});
  EXPECT_TRUE(List().Lines.empty());
}

TEST_F(ChoiceTest, PrizeProceduresOpenThePairOrSend) {
  Define(58591, "甲");
  Define(58592, "乙");
  ShowChoiceList(3, {});
  hooks_->listed = true;
  Choose(4);
  Answer(true);
  // With the listed hook set, confirming prize 4 sends nothing yet. The number waits in Context
  // while the pair is shown, and both requests leave together once one of the pair is confirmed.
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(List().Context, 4u);
  Choose(2);
  EXPECT_EQ(OKCancelForm->Prompt, "确定选择「乙」");
  Answer(true);
  EXPECT_EQ(Sent(), (Strings{"31 32 04", "31 34 02"}));
  // Without the hook the confirmed prize is sent straight away and no pair is offered.
  hooks_->listed = false;
  ShowChoiceList(3, {});
  Choose(7);
  Answer(true);
  EXPECT_EQ(Sent(), Strings{"31 32 07"});
}

TEST_F(ChoiceTest, PetServicesCheckInOrder) {
  hooks_->pet = {.carriesMoney = true};
  ShowChoiceList(11, "3@17");
  EXPECT_EQ(List().Subtitle, "剩余使用次数:3");
  Choose(3);
  Answer(true);
  EXPECT_EQ(Notices(), Strings{"目前Q宝还有金钱或物品,无法寄养"});
  // Assigning a whole new value also clears carriesMoney, so the belongings check no longer hides
  // the check of the role's money.
  hooks_->pet = {.follows = true};
  role_->money = 999;
  ShowChoiceList(11, "3@17");
  Choose(3);
  Answer(true);
  EXPECT_EQ(Notices(), Strings{"银两不足,无法使用此功能"});
}

// The pet-goods line makes the shop record before it asks the server for shop 145, so that the
// goods the server answers with have a shop to go into.
TEST_F(ChoiceTest, PetGoodsMakeTheShopRecordAndAskForShop145) {
  struct ShopRecords : TradePort {
    void CreateStore() override { ++made; }
    int made = 0;
  };
  ShopRecords& shops = LayerAnswer<TradePort>(std::make_unique<ShopRecords>());
  ShowChoiceList(11, "3@17");
  Choose(5);
  EXPECT_EQ(shops.made, 0) << "nothing before the confirmation";
  Answer(true);
  EXPECT_EQ(shops.made, 1);
  const Strings queued = TakeQueuedRequests();
  // The choice may queue other requests too, so the shop's one is searched for by its start:
  // command 09 and 91 00, which is 145. Of the remaining bytes only the total length of eight is
  // checked.
  const auto open = std::find_if(queued.begin(), queued.end(),
                                 [](const std::string& r) { return r.rfind("09 91 00 ", 0) == 0; });
  ASSERT_NE(open, queued.end()) << ::testing::PrintToString(queued);
  EXPECT_EQ(open->size(), std::string("09 91 00 00 00 00 00 00").size()) << *open;
}

TEST_F(ChoiceTest, VirtualGoodsJustFittingTheCapacityPass) {
  Define(9003, "石", 0, 200);
  // A weight is given as a single byte here, so stones of 200 are added until the remaining room
  // is small enough to be matched exactly by one item.
  while (CarryCapacityOf(*role_) - role_->GetItemsWeight() > 255) {
    ASSERT_TRUE(role_->AddItem(9003, 0, 0, 0));
  }
  const int32_t room = CarryCapacityOf(*role_) - role_->GetItemsWeight();
  ASSERT_GT(room, 1);
  // The first item weighs exactly the remaining room and the second one unit more, which puts the
  // two lines on either side of the limit.
  Define(9001, "满", 0, uint8_t(room));
  Define(9002, "超", 0, uint8_t(room + 1));
  const std::string records =
      Word(9001) + "\1"s + Word(5) + Word(1) + Word(9002) + "\1" + Word(5) + Word(1);
  ShowChoiceList(13, records);
  ASSERT_EQ(List().SpecialView, 2);
  ASSERT_EQ(List().Lines.size(), 2u);
  Choose(2);
  EXPECT_EQ(Notices(), Strings{"空间或负重不足"});
  ShowChoiceList(13, records);
  Choose(1);
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(OKCancelForm->Prompt, "确定购买「满」？");
  Answer(true);
  // 29 23 is item 9001.
  EXPECT_EQ(Sent(), Strings{"31 3E 29 23"});
}

TEST_F(ChoiceTest, ExpellingKeepsTheListOpenAndRemovesTheLine) {
  // Each member is a rank byte, a length byte and a name of that length: 1, 2, "ab" and then 2, 3,
  // "cde".
  ShowChoiceList(14, "\1\2ab\2\3cde"s);
  ASSERT_EQ(List().Lines, (Strings{"第1位阶  ab", "第2位阶  cde"}));
  Choose(2);
  Answer(false);
  EXPECT_EQ(List().Lines.size(), 2u);
  EXPECT_TRUE(List().Shown);
  // After the refused question the list must have the input again, otherwise the next choice could
  // not be made.
  EXPECT_EQ(Handler().Modal, &List());
  Choose(1);
  Answer(true);
  // The line goes away on the confirmation itself, without waiting for a reply, and the other line
  // keeps its rank text.
  EXPECT_EQ(List().Lines, Strings{"第2位阶  cde"});
  ASSERT_EQ(Sent().size(), 0u);  // the report goes through the request builder
  EXPECT_EQ(TakeQueuedRequests().size(), 1u);
}

TEST_F(ChoiceTest, TheThirdTransmigrationIsChosenOnce) {
  role_->meridiansFreed = 1;
  hooks_->transmigrates = true;
  ShowChoiceList(15, "\0\1\0\1"s);
  Choose(1);
  Answer(true);
  EXPECT_EQ(Sent(), Strings{"9B 38 07"});
  ShowChoiceList(15, "\0\1\0\1"s);
  Choose(1);
  Answer(true);
  EXPECT_EQ(Notices(), Strings{"选项不符,你已完成人物三转"});
  ShowChoiceList(15, "\0\1\0\1"s);
  Choose(3);
  Answer(true);
  EXPECT_EQ(Sent(), Strings{"9B 38 09"});
}

// Every kind's text cut at each length and filled with every byte value: nothing crashes.
TEST_F(ChoiceTest, CutAndFuzzedTextsNeverReadPastTheirEnd) {
  std::string full;
  // Since 37 is odd, the 64 bytes are all different, which mixes small counts, large lengths and
  // values above 127 in one text.
  for (int i = 0; i < 64; ++i) full += char(i * 37 + 5);
  for (int kind = 0; kind <= 60; ++kind) {
    // Kind 18 takes its lines from server.ini and not from the text, so cutting the text would not
    // test it.
    if (kind == 18) continue;
    for (size_t length = 0; length <= full.size(); ++length) {
      ShowChoiceList(uint8_t(kind), full.substr(0, length));
      for (int32_t line = 0; line <= 3; ++line) Choose(line);
      List().CloseList();
    }
  }
}

TEST_F(ChoiceTest, WeaponsToCrystalliseAndAttributesToForget) {
  Define(11521, "古剑");
  Define(11520, "凡剑");
  ASSERT_TRUE(role_->AddItem(11520, 1, 0, 0));
  ASSERT_TRUE(role_->AddItem(11521, 9, 4, 0));
  ShowChoiceList(10, {});
  // Only 11521 is offered; 11520, the number just before it, is left out.
  ASSERT_EQ(List().Lines, Strings{"1.古剑"});
  Choose(1);
  EXPECT_EQ(OKCancelForm->Prompt, "确定选择「古剑」？");
  Answer(true);
  // 01 2D is item 11521, and 09 00 and 04 are the two values it was added with.
  EXPECT_EQ(Sent(), Strings{"9B 3E 01 2D 09 00 04"});
  role_->equip[Twb_Role::kWeaponSlot] = {15120, 300, 0, 0};
  tables_->upgradableWeapons[3] = {
      .weaponNumber = 300, .itemId = 15120, .code1 = 0, .code2 = 15, .level2 = 2};
  ShowChoiceList(24, {});
  // code1 is 0 and gives no line, so the only line comes from the second code. Its request holds
  // weapon number 300 as 2C 01 and code 15 as 0F 00.
  ASSERT_EQ(List().Lines, Strings{"属性:攻   等级:2"});
  Choose(1);
  Answer(true);
  EXPECT_EQ(Sent(), Strings{"31 76 2C 01 0F 00"});
}

TEST_F(ChoiceTest, OfferingsGoToTheCurrentGuardian) {
  Define(44093, "香");
  Define(44091, "果");
  tables_->currentGuardian = 2;
  tables_->guardians[2].flowers = 4;
  ShowChoiceList(32, {});
  ASSERT_EQ(List().Lines.size(), 2u);  // both, whatever is held
  Choose(2);
  // Offerings are sent without a question. 3B AC is item 44091, and the last byte is the current
  // guardian, here and in the flower request below.
  EXPECT_EQ(Sent(), Strings{"31 8D 3B AC 02"});
  ShowChoiceList(33, {});
  EXPECT_EQ(List().Lines, Strings{"供花值:4/9          "});
  Choose(1);
  EXPECT_EQ(Sent(), Strings{"31 8E 41 91 02"});
}

}  // namespace
