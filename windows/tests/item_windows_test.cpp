// The item-use families that open windows: which list, window, question or prompt an item
// opens and with what, the procedures of those lists and prompts, and the violet-oil answer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "tests/support/bytes.h"
#include "ui/wb_dialogs.h"
#include "windows/command_form.h"
#include "windows/compose_categories.h"
#include "windows/compose_chooser.h"
#include "windows/guardian_forms.h"
#include "windows/item_form.h"
#include "windows/note_form.h"
#include "windows/item_use_lists.h"
#include "windows/use_windows_link.h"
#include "windows/treasure_prompt.h"
#include "windows/tests/item_use_fixture.h"
#include "windows/vorn_form.h"
#include "world/man_manager.h"
#include "world/own_role.h"
#include "world/role_link.h"
#include "world/stage_tables.h"

namespace {

// Both openings go into one list as text, so a test can compare which window was asked for and
// with which mode.
struct RecordingUseWindows final : UseWindowsGameLink {
  void OpenStoneMaker() override { calls.push_back("stone maker"); }
  void OpenDrillWugon(uint8_t mode) override { calls.push_back("drill " + std::to_string(mode)); }
  std::vector<std::string> calls;
};

// The skill names the martial-arts manager would give.
struct NamedArts final : RoleGameLink {
  // Builds the name from the id, so a notice that contains "art1201" shows which skill was looked
  // up.
  std::string ArtName(uint16_t id) const override { return "art" + std::to_string(id); }
};

class ItemWindowsTest : public ItemUseTest {
 protected:
  void SetUp() override {
    ItemUseTest::SetUp();
    // Without this the hooks record the family and return familyTakes; with it they pass the piece
    // on to UseWindowFamily, which is what these tests exercise.
    hooks_->openWindows = true;
    windows_ = &UseWindowsLink.Adopt(std::make_unique<RecordingUseWindows>());
    RoleLink.Adopt(std::make_unique<NamedArts>());
  }
  void TearDown() override {
    // The time source is global, so a clock set by ClockAt would otherwise carry over into later
    // tests.
    platform::SetLocalTimeSource(nullptr);
    ItemUseTest::TearDown();
  }
  // Uses the piece in its bag at the slot it was given to.
  void UseGiven(uint16_t id, uint16_t value = 0, uint8_t count = 0) {
    // Clearing first means the checks after a call see this use alone. The raw messages in
    // kit_->sent are not touched here; SentRaw empties those.
    ClearRecords();
    windows_->calls.clear();
    GiveAndUse(id, value, count);
  }
  static void ClockAt(int hour, int minute) {
    // Hour and minute are captured by value because the source is called after ClockAt has
    // returned.
    platform::SetLocalTimeSource([hour, minute] {
      platform::LocalTime t;
      t.year = 2026;
      t.month = 5;
      t.day = 1;
      t.hour = hour;
      t.minute = minute;
      return t;
    });
  }
  std::string Question() const { return OKCancelForm ? OKCancelForm->Prompt : std::string(); }
  // What the list procedures sent raw, emptied.
  std::vector<std::string> SentRaw() {
    std::vector<std::string> sent;
    for (const std::string& bytes : kit_->sent) sent.push_back(Hex(bytes));
    kit_->sent.clear();
    return sent;
  }

  RecordingUseWindows* windows_ = nullptr;
};

TEST_F(ItemWindowsTest, ChoiceListsOpenWithTheirKindAndText) {
  // Slot 17 holds the count-3 piece.
  for (int32_t i = 0; i < 17; ++i) Give(uint16_t(40001 + i));
  UseGiven(63036, 0, 3);
  EXPECT_TRUE(SelectionList->Shown);
  EXPECT_EQ(SelectionList->Subtitle, "剩余使用次数:3");
  EXPECT_EQ(SelectionList->Context, 17u);
  EXPECT_TRUE(Hidden());
  SelectionList->CloseList();
  UseGiven(28301);
  EXPECT_EQ(SelectionList->Title, "请选择技能");
  // This list keeps the item id as its context, where the one above keeps the bag slot, so a
  // procedure must know which list it serves.
  EXPECT_EQ(SelectionList->Context, 28301u);
  // Closed by hand, or the last check would find this list still showing and not prove that battle
  // kept the next one shut.
  SelectionList->CloseList();
  battle_->running = true;
  UseGiven(37123);
  EXPECT_EQ(Notices(), std::vector<std::string>{"战斗中不能使用此物品"});
  EXPECT_FALSE(SelectionList->Shown);
}

TEST_F(ItemWindowsTest, TheGuardianListNeedsADeityElseTheKindFallbackRuns) {
  Define(37163, 18);  // a medicine: the fallback uses it
  UseGiven(37163);
  EXPECT_FALSE(SelectionList->Shown);
  // The fallback shows as a single request with the code 0B, the ordinary use of a medicine.
  EXPECT_EQ(SentHeads(), std::vector<std::string>{"0B"});
  // One guardian slot with a kind other than 0 is enough for the list to open.
  StageTables->guardians[2].kind = 1;
  UseGiven(37163);
  EXPECT_TRUE(SelectionList->Shown);
  EXPECT_EQ(SelectionList->Title, "确定要送走守护神？");
  EXPECT_TRUE(Hidden());
}

// A tablet opens the deity window of the slot holding its deity; an enshrined deity refuses; a
// deity no slot holds leaves the tablet to the general checks.
TEST_F(ItemWindowsTest, DeityTabletsOpenTheDeityWindowOfTheirSlot) {
  Define(37187, 18);
  UseGiven(37187);
  EXPECT_FALSE(GodAngelForm);
  EXPECT_EQ(SentHeads(), std::vector<std::string>{"0B"});
  StageTables->guardians[1].kind = 2;
  // A deposit time other than 0 marks the deity as enshrined. The tablet is then refused with a
  // notice, though the inventory is still hidden.
  StageTables->guardians[1].depositTime = 5;
  UseGiven(37187);
  EXPECT_EQ(Notices(), std::vector<std::string>{"守护神寄祀中..."});
  EXPECT_FALSE(GodAngelForm);
  EXPECT_TRUE(Hidden());
  StageTables->guardians[1].depositTime = 0;
  UseGiven(37187);
  ASSERT_TRUE(GodAngelForm);
  EXPECT_TRUE(GodAngelForm->Visible);
  // The index of the matching slot is left in the shared tables, so the window and the tables
  // agree on the deity shown.
  EXPECT_EQ(StageTables->currentGuardian, 1);
  EXPECT_TRUE(Hidden());
}

TEST_F(ItemWindowsTest, GuardianAndEquipmentItemsOpenTheirLists) {
  UseGiven(37284);
  EXPECT_TRUE(SelectionList->Shown);
  // Two items open a guardian list through the same SelectionList, and the second column of the
  // subtitle tells them apart.
  EXPECT_EQ(SelectionList->Subtitle, " 守护神    虔诚度");
  EXPECT_TRUE(Hidden());
  SelectionList->CloseList();
  UseGiven(37338);
  EXPECT_EQ(SelectionList->Subtitle, " 守护神    等级");
  SelectionList->CloseList();
  UseGiven(37407);
  EXPECT_TRUE(SelectionList->Shown);
  EXPECT_TRUE(Hidden());
}

// The treasure box keeps its id as the role's pending item before its prizes go out.
TEST_F(ItemWindowsTest, TheTreasureBoxKeepsItsIdPending) {
  UseGiven(37509);
  EXPECT_EQ(role_->itemUse.pendingItemId, 37509);
  EXPECT_TRUE(Hidden());
}

TEST_F(ItemWindowsTest, TheMaterialListWithoutMatchingGearShowsOnlyItsTitle) {
  UseGiven(37395);
  // Finding no gear is not a refusal: the list still opens, with no lines to choose.
  EXPECT_TRUE(SelectionList->Shown);
  EXPECT_EQ(SelectionList->Title, "请选择武器装备");
  EXPECT_TRUE(SelectionList->Lines.empty());
  EXPECT_EQ(SelectionList->BackPictureName, "cwugon2");
}

TEST_F(ItemWindowsTest, TheEventHoursRefuseALearnedBookBelow200) {
  Define(57001, 18).SetAntidoteForm(1201);
  // Level 50 is below 200, so the event hours apply to this book.
  role_->SetSkill(1201, 50, 0);
  role_->studyPoints = 0;  // the training check refuses, so a pass shows its own refusal
  ClockAt(21, 0);
  UseGiven(57001);
  EXPECT_EQ(Notices(), std::vector<std::string>{"活动期间无法使用"});
  // One minute past 22:00 the event check lets the book through, and the training check gives the
  // refusal instead.
  ClockAt(22, 1);
  UseGiven(57001);
  EXPECT_EQ(Notices(), std::vector<std::string>{"学习点数不足"});
  // Without the skill the notice is about its level, although the study points are still 0, so the
  // level is checked before the points.
  role_->RemoveSkill(1201);
  UseGiven(57001);
  EXPECT_EQ(Notices(), std::vector<std::string>{"art1201等级不足"});
}

TEST_F(ItemWindowsTest, LearningPointQuestionsAskOnlyPastTheirLimit) {
  role_->studyPoints = 24999;
  UseGiven(63523);
  EXPECT_EQ(Notices(), std::vector<std::string>{"学点为25000以上才能记忆"});
  // The limit itself passes: 24999 is refused and 25000 brings up the question.
  role_->studyPoints = 25000;
  UseGiven(63523);
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(Question(), "确定现在要记忆学点吗？");
  OKCancelForm->Cancel();
}

TEST_F(ItemWindowsTest, WindowsCreatedOnceAreReusedAndDrillBooksRespectTheOwnMansId) {
  UseGiven(45032);
  UseGiven(45032);
  // UseGiven clears the calls each time, so this one entry comes from the second use: the window
  // is asked for again.
  EXPECT_EQ(windows_->calls, std::vector<std::string>{"stone maker"});
  // The own man is created anew with id 100, for which the drill book does nothing; with 4000
  // again the same book opens the window in mode 3.
  ManManager.Create(100).AddOwnMan();
  UseGiven(28285);
  EXPECT_TRUE(windows_->calls.empty());
  ManManager.Create(kOwnId).AddOwnMan();
  UseGiven(28285);
  EXPECT_EQ(windows_->calls, std::vector<std::string>{"drill 3"});
}

TEST_F(ItemWindowsTest, TheTreasureMapOpensItsPromptOnItsSeaSpot) {
  const int32_t slot = Give(58100);
  ClearRecords();
  // Bag 3 is where Give puts an undefined item, since it defines it with kind 18.
  Use(3, slot);
  ASSERT_TRUE(TreasurePrompt);
  EXPECT_EQ(TreasurePrompt->SeaMap, 6);
  EXPECT_EQ(TreasurePrompt->SpotX, 8736);
  EXPECT_EQ(TreasurePrompt->SpotY, 2304);
  EXPECT_EQ(TreasurePrompt->FromItem, 1);
  // For the map the panel's lastItem holds the bag slot and not the item id, unlike the feeding
  // and book procedures below.
  EXPECT_EQ(Panel().lastItem, slot);
}

TEST_F(ItemWindowsTest, KeyBoxesNeedTheirBox) {
  UseGiven(37198);
  EXPECT_EQ(Notices(), std::vector<std::string>{"需有「究极宝盒」才能开启"});
  // The key from the first try is still in the bag; what was missing is this box.
  Give(37197);
  UseGiven(37198);
  EXPECT_EQ(Question(), "确定使用「究极金钥」开启宝箱吗？");
  OKCancelForm->Cancel();
}

// ---- The procedures of the lists and questions ----

// The material and hole lists keep their pieces for the equipment lists' procedures.
TEST_F(ItemWindowsTest, MaterialListsHandTheChosenPieceToTheEquipmentProcedures) {
  Define(34481, 1).SetMaxCount(5);  // a kind-1 material of grade 1
  Define(11001, 1).SetItemClass(11).SetLevel(1);
  Give(34481, 0, 5);
  Give(11001, 4, 0);  // one hole drilled
  UseGiven(37395);
  ASSERT_EQ(SelectionList->Lines, std::vector<std::string>{"u34481"});
  SelectionList->OnChoose(1);
  // After 31 B9 01 comes the chosen piece: 34481 is 0x86B1, sent as B1 86, then value 0 and count
  // 5. The next item sends the same piece under 31 B8 without the 01.
  EXPECT_EQ(SentRaw(), std::vector<std::string>{"31 B9 01 B1 86 00 00 05"});
  UseGiven(37402);
  SelectionList->OnChoose(1);
  EXPECT_EQ(SentRaw(), std::vector<std::string>{"31 B8 B1 86 00 00 05"});
  UseGiven(58513);
  // This item lists the gear and not the material, so the same line number now stands for another
  // piece.
  ASSERT_EQ(SelectionList->Lines, std::vector<std::string>{"u11001"});
  SelectionList->OnChoose(1);
  EXPECT_EQ(Notices(), std::vector<std::string>{"已经到该物品最大上限无法使用"});
  EXPECT_TRUE(SentRaw().empty());
}

// The book lists send the piece in use that item use left in the command panel.
TEST_F(ItemWindowsTest, BookListsReachTheirProcedures) {
  Define(57710, 18);
  UseGiven(48024);
  EXPECT_EQ(SelectionList->Title, "请选择要装订的书类");
  // Choosing from the first list refills the same SelectionList with the second one, so only the
  // title shows that the step was taken.
  SelectionList->OnChoose(2);
  EXPECT_EQ(SelectionList->Title, "选 择 欲 合 定 的 宝 典");
  for (int32_t i = 0; i < 19; ++i) Give(57001);
  Give(57001, 0, 3);
  UseGiven(58520);
  // The role holds no 57710, so these lines do not come from the bag. It is defined above so that
  // the first line has a name to show.
  ASSERT_EQ(SelectionList->Lines.size(), 243u);
  EXPECT_EQ(SelectionList->Lines[0], "u57710");  // the treasure books the procedure sends
  SelectionList->OnChoose(1);
  EXPECT_EQ(Notices(), std::vector<std::string>{"无法合成此宝典"});
  UseGiven(58522, 0, 1);
  // The twenty pieces of 57001 in the bag give one line, not one line each.
  ASSERT_EQ(SelectionList->Lines, std::vector<std::string>{"u57001"});
  SelectionList->OnChoose(1);
  // The chosen book goes first (57001 is 0xDEA9, so A9 DE), then the item in use: 58522 as 9A E4,
  // its value 0 and its count 1.
  EXPECT_EQ(SentRaw(), std::vector<std::string>{"9E 54 A9 DE 9A E4 00 00 01"});
  Define(45201, 34);
  Give(45201);
  UseGiven(58535);
  ASSERT_EQ(SelectionList->Lines, std::vector<std::string>{"u45201"});
  SelectionList->OnChoose(1);
  EXPECT_EQ(Question(), "确定要加倍吗?(u45201)");
  // The request goes out on the answer and not on the choice. It carries just the chosen id, 45201
  // or 0xB091, as 91 B0.
  OKCancelForm->Confirm();
  EXPECT_EQ(SentRaw(), std::vector<std::string>{"9E 4F 91 B0"});
}

TEST_F(ItemWindowsTest, TheDollWagonAndTheCastrationQuestionsRunThePanelsAnswers) {
  for (int32_t i = 0; i < 20; ++i) Give(40270);
  UseGiven(58526, 3, 1);
  EXPECT_EQ(Question(), "确定要将替身娃娃集合为娃娃车吗?");
  OKCancelForm->Confirm();
  // The item in use is sent back whole: 58526 is 0xE49E, so 9E E4, then value 3 and count 1. The
  // dolls themselves are not named.
  EXPECT_EQ(Sent(), std::vector<std::string>{"9E 52 9E E4 03 00 01"});
  // The base fixture does not create these two forms. The answer's refusal lands in NoteForm's
  // queue and not among the kit's notices.
  CommandForm.Create();
  Handler().AddForm(&NoteForm.Create());
  role_->courage = 30;
  role_->insight = 40;
  role_->agility = 50;
  role_->worldExp = 46000;
  role_->basicSkills[5].level = 100;
  // This value draws the refusal checked at the end, so the others set around it must not give one
  // of their own first.
  role_->sex = 2;
  StageTables->onlineTime = 192001;
  UseGiven(58005);
  EXPECT_EQ(Question(), "欲练神功，引刀自宫");
  OKCancelForm->Confirm();
  ASSERT_EQ(NoteForm->NoticeQueue.size(), 1u);
  EXPECT_EQ(NoteForm->NoticeQueue[0].text, "女生无法使用此功能");
}

// ---- Procedures ----

TEST_F(ItemWindowsTest, FeedingAcceptsAtMost250AndThePiecesHeld) {
  Define(40788, 18);
  for (int32_t i = 0; i < 250; ++i) Give(40788, 7, 1);
  // The procedure takes the piece from the panel, which a use would have filled; called directly,
  // it needs these set by hand.
  Panel().lastItem = 40788, Panel().lastItemValue = 7, Panel().lastItemByte = 1;
  ClearRecords();
  FeedingAmountEntered(true, 250);
  // 40788 is 0x9F54, sent as 54 9F, and the amount 250 as FA 00.
  EXPECT_EQ(Sent(), std::vector<std::string>{"9B 40 54 9F FA 00"});
  FeedingAmountEntered(true, 251);
  EXPECT_EQ(Notices(), std::vector<std::string>{"请输入正确数字"});
  FeedingAmountEntered(true, -1);  // an empty entry
  FeedingAmountEntered(false, 3);
  EXPECT_TRUE(Sent().empty());
  // Zero counts as an entered amount and is sent, while -1 and a cancelled prompt send nothing.
  FeedingAmountEntered(true, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{"9B 40 54 9F 00 00"});
}

TEST_F(ItemWindowsTest, TheAncientAttributeGoesOutWithoutItsCodeWhenNoRecordMatches) {
  role_->equip[Twb_Role::kWeaponSlot].id = 11180;
  ChooseAncientWeaponAttribute(1);
  // The weapon's id, 11180 or 0x2BAC, follows the code 31 72. Without a matching record the
  // message simply ends one byte earlier than the one below.
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 72 AC 2B 41 AC"});
  // The weapon and its attributes are matched through the same index 3. Choice 1 reads 6 and 10
  // and is refused as full; choice 2 reads 9 and 4, and the 9 is the extra byte sent.
  StageTables->upgradableWeapons[3].itemId = 11180;
  StageTables->weaponAttributes[3] = {11180, 0, 6, 10, 9, 4};
  ChooseAncientWeaponAttribute(1);
  EXPECT_EQ(Notices(), std::vector<std::string>{"该属性等级已达上限"});
  ChooseAncientWeaponAttribute(2);
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 72 AC 2B 41 AC 09"});
}

TEST_F(ItemWindowsTest, ProfessionToolsDoWhatTheirLineSays) {
  SelectionList->Context2 = 1;
  ChooseProfessionTool(2);
  EXPECT_TRUE(Sent().empty());
  SelectionList->Context2 = 11;
  ChooseProfessionTool(1);
  // 45003 is 0xAFCB, sent as CB AF, and the same id is kept in the role as the target item.
  EXPECT_EQ(Sent(), std::vector<std::string>{"5F CB AF 00 00 3C"});
  EXPECT_EQ(role_->targetItemId, 45003);
  // A line past the tools of its list gives an entry with a null text, so callers must test the
  // text before using it.
  EXPECT_EQ(ToolOf(4, 2).text, nullptr);
  // The saw opens the product chooser, the sewing kit the category chooser.
  SelectionList->Context2 = 2;
  ChooseProfessionTool(1);
  ASSERT_TRUE(ComposeChooser);
  EXPECT_EQ(role_->toolItemId, 45011u);
  EXPECT_FALSE(CategoryChooser);
  SelectionList->Context2 = 4;
  ChooseProfessionTool(1);
  EXPECT_TRUE(CategoryChooser);
  // The queue was not read between the two choices, so both requests appear in order: 45011 as D3
  // AF, then 45006 as CE AF.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"5F D3 AF 00 00 3C", "5F CE AF 00 00 3C"}));
}

TEST_F(ItemWindowsTest, SharkGearAtValue1000IsNotSent) {
  // Line numbers count from 1, so TipItems[0] belongs to choice 1. The value 1000 is refused and
  // 999 still goes out, as E7 03.
  SelectionList->TipItems[0] = {11001, 1000, 2};
  SelectionList->TipItems[1] = {11001, 999, 2};
  ChooseSharkGear(1);
  EXPECT_TRUE(Sent().empty());
  ChooseSharkGear(2);
  EXPECT_EQ(Sent(), std::vector<std::string>{"9F 36 F9 2A E7 03 02"});
  // A number below the first line or past the last must be ignored and not used as an index.
  ChooseSharkGear(0);
  ChooseSharkGear(301);
  EXPECT_TRUE(Sent().empty());
}

// ---- The violet oil ----

class VioletOilTest : public ItemWindowsTest {
 protected:
  // Makes a role that meets the book's demands except for the study points, so those decide when
  // the oil is not used. A test lowers one more value to get a different refusal.
  void SetUp() override {
    ItemWindowsTest::SetUp();
    Define(33550, 26).SetAntidoteForm(1301);  // a kind the fallback leaves alone
    role_->SetSkill(1301, 150, 0);
    role_->combatExp = 10000000;
    role_->studyPoints = 100;  // only the oil lets the book through
    role_->jingMax = role_->jing = 900;
    role_->shenMax = role_->shen = 900;
    role_->qiMax = 9000;
    for (const size_t skill : {5, 7, 12, 13}) role_->basicSkills[skill].level = 100;
    role_->schoolSkill = 100;
    // The oil has to be in the bag before the book is pressed, or there would be nothing to ask
    // about.
    Give(28408);
    book_ = Give(33550, 3, 4);
  }
  int32_t book_ = -1;
};

TEST_F(VioletOilTest, OkWithTheOilUsesTheBookWithTheOilsValue) {
  ClearRecords();
  Use(3, book_);
  EXPECT_EQ(Question(), "你身上有紫罗兰精油要使用它吗?");
  EXPECT_EQ(OKCancelForm->PendingItemId, 33550);
  OKCancelForm->Confirm();
  EXPECT_TRUE(OKCancelForm->BookOilAccepted);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // The book goes out as it lies in the bag: 33550 is 0x830E, so 0E 83, then value 3 and count 4.
  EXPECT_EQ(sent[0].substr(0, 20), "0B 0E 83 03 00 04 01");
  // The last four bytes take 4 * 3 - 1 = 11 characters; 28408 is 0x6EF8, hence F8 6E 00 00.
  EXPECT_EQ(sent[0].substr(sent[0].size() - 11), "F8 6E 00 00");  // the oil's id as the value
  EXPECT_EQ(Panel().lastItem, 33550);
}

TEST_F(VioletOilTest, AChainThatFailsUsesNothingAndClearsTheOilFlag) {
  role_->combatExp = 100;
  ClearRecords();
  Use(3, book_);
  OKCancelForm->Confirm();
  EXPECT_EQ(Notices(), std::vector<std::string>{"实战不足"});
  // The flag must not outlive the failed try, or a later book could pass as if the oil had been
  // accepted for it.
  EXPECT_FALSE(OKCancelForm->BookOilAccepted);
  EXPECT_TRUE(Sent().empty());
  // Cancel asks the chain without the oil: the learning points refuse.
  role_->combatExp = 10000000;
  ClearRecords();
  Use(3, book_);
  OKCancelForm->Cancel();
  // With the combat experience restored, the 100 study points are what stops the book.
  EXPECT_EQ(Notices(), std::vector<std::string>{"学点不足"});
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
