// The store lists' procedures (medicine chest, sect goods) and the small menus (harbour, monthly
// fee, owl, finding a player).
#include "windows/items/store_lists.h"

#include <gtest/gtest.h>

#include "base/globals.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/ports/items_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/server_lists.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/extra_bag.h"
#include "windows/items/item_info_form.h"
#include "windows/tests/store_fixture.h"
#include "world/scene/services/high_level_skill.h"

namespace {

constexpr uint16_t kHerb = 30001, kOtherHerb = 30002;

// The shell's list link: the store lists' options run their procedures.
class StoreOptions : public ItemsPort {
 public:
  void Run(ListOption option, TVorn_Form& list, int32_t line) override {
    RunStoreListOption(option, list, line);
  }
};

// Each test starts with the two herbs defined, because the expected labels and prompts use the
// names of those definitions, such as "item30001".
class StoreListTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    DefineItem(kHerb);
    DefineItem(kOtherHerb);
  }
  TVorn_Form& list() { return *SelectionList; }
  // A list of lines with their values, shown and scrolled down by one line.
  void ShowLines(std::initializer_list<std::pair<const char*, int32_t>> lines) {
    // Lines and Values grow together: the value at an index is the item number (or count) of the
    // text at the same index, so a line must never be added without its value.
    for (const auto& [text, value] : lines) {
      list().AddLine(text);
      list().Values.push_back(value);
    }
    list().ShowForm(2);
    // Set after the list is shown. A test can then tell lines counted from the list's start from
    // lines counted from the scrolled top, and can see a removal bring the position back to 0.
    list().ScrollBar->Position = 1;
  }
};

TEST_F(StoreListTest, TakingTheLastHerbRemovesItsLine) {
  role().AddMedicine(kHerb, 1);
  role().AddMedicine(kOtherHerb, 3);
  ShowLines({{"a", kOtherHerb}, {"b", kHerb}});
  TakeOneHerb(list(), 2);
  EXPECT_EQ(list().Lines, std::vector<std::string>{"a"});
  EXPECT_EQ(list().ScrollBar->Position, 0);
  TakeOneHerb(list(), 1);
  EXPECT_EQ(list().Lines[0], "item30002   x 2");
  // One request for each herb taken, in order: two command bytes, the item number as a word, then
  // the count as a word.
  EXPECT_EQ(TakeRequests(),
            (std::vector<std::string>{Bytes().U8(152).U8(153).U16(kHerb).U16(1).str(),
                                      Bytes().U8(152).U8(153).U16(kOtherHerb).U16(1).str()}));
}

TEST_F(StoreListTest, TypedHerbQuantities) {
  role().AddMedicine(kHerb, 5);
  ShowLines({{"a", kHerb}});
  AskHerbCount(list(), 1);
  EXPECT_EQ(TextInputForm->Prompt, "请输入要提领「item30001」的数量(1..5)");
  // The list stops highlighting lines while the number prompt is open. Every way out of the prompt
  // has to turn this on again, which the checks after the zero answer and after a cancel rely on.
  EXPECT_FALSE(list().HoverHighlight);
  AnswerNumber(0);  // nothing taken, the list is back
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(list().HoverHighlight);
  // The prompt took the modal place, so answering it must hand that place back to the list.
  EXPECT_EQ(MenuHandler->Modal, SelectionList.get());
  AskHerbCount(list(), 1);
  AnswerNumber(2);
  // 5 held less the 2 typed leaves 3 on the label.
  EXPECT_EQ(list().Lines[0], "item30001   X3");
  AskHerbCount(list(), 1);
  AnswerNumber(9);  // more than held takes everything
  EXPECT_TRUE(list().Lines.empty());
  EXPECT_EQ(TakeRequests(),
            (std::vector<std::string>{Bytes().U8(152).U8(153).U16(kHerb).U16(2).str(),
                                      Bytes().U8(152).U8(153).U16(kHerb).U16(5).str()}));
}

// Lines outside the list and cancelled prompts take nothing.
TEST_F(StoreListTest, HerbsOutsideTheListOrCancelledAreNotTaken) {
  role().AddMedicine(kHerb, 5);
  ShowLines({{"a", kHerb}});
  // With a single line in the list, 0 and 2 are the nearest numbers on either side of the valid 1.
  // The highlight staying on shows that no prompt was opened for them.
  for (const int32_t line : {0, 2}) {
    TakeOneHerb(list(), line);
    AskHerbCount(list(), line);
    EXPECT_TRUE(list().HoverHighlight) << line;
  }
  AskHerbCount(list(), 1);
  CancelNumber();
  EXPECT_EQ(list().Lines, std::vector<std::string>{"a"});
  EXPECT_TRUE(TakeRequests().empty());
}

// A line's tip shows once while the item window stands for it; another line shows its own.
TEST_F(StoreListTest, TipsShowOnceAtTheirPlace) {
  ShowLines({{"a", kHerb}, {"b", kOtherHerb}});
  // The sect good's tip reads its item from this text: "30001@7@2" gives item 30001, value 7 and
  // count 2.
  list().Texts2 = {"30001@7@2", "30002@0@1"};
  ItemInfoForm.Create();
  ShowHerbTip(list(), 1);
  ItemInfoForm->Visible = true;
  list().HoverLine = 1;
  ShowHerbTip(list(), 1);
  ShowSectGoodTip(list(), 1);
  ShowHerbTip(list(), 0);
  ShowSectGoodTip(list(), 0);
  ShowHerbTip(list(), 2);
  ASSERT_EQ(kit->shown.size(), 3u);
  EXPECT_EQ(kit->shown[0].id, kOtherHerb);
  // The herb's tip is placed relative to the list, so it moves with the list's Left and Top.
  EXPECT_EQ(kit->shown[0].x, list().Left + 440);
  EXPECT_EQ(kit->shown[0].y, list().Top + 200);
  EXPECT_EQ(kit->shown[1].id, kHerb);
  const FakeItemInfo& good = kit->shown[2];
  EXPECT_EQ(good.id, kHerb);
  EXPECT_EQ(good.value, 7);
  EXPECT_EQ(good.count, 2);
  EXPECT_EQ(good.x, 210);
  EXPECT_EQ(good.y, 80);
}

// The list still names the herb but the role's chest holds none: the chest decides, not the line.
// Taking sends nothing, and the chest menu's second choice answers with the "empty" notice.
TEST_F(StoreListTest, AHerbThatLeftTheChestIsNotTaken) {
  ShowLines({{"a", kHerb}});
  TakeOneHerb(list(), 1);
  UseMedicineChest(list(), 2);
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"药箱是空的"});
  EXPECT_TRUE(TakeRequests().empty());
}

// The count lives in Values here, not the item number: 4 less one taken gives 3, in both the value
// and the label. Typing 3 then uses up the line and removes it.
TEST_F(StoreListTest, SectGoodsCarryTheirPieceFields) {
  list().AddLine("x");
  list().Values.push_back(4);
  list().Texts2.push_back("30001@7@2");
  list().ShowForm(2);
  TakeOneSectGood(list(), 1);
  EXPECT_EQ(list().Lines[0], "item30001           x 3");
  EXPECT_EQ(list().Values[0], 3);
  AskSectGoodCount(list(), 1);
  AnswerNumber(3);
  EXPECT_TRUE(list().Lines.empty());
  // The item number and its two piece fields (7 as a word, 2 as a byte) come from the Texts2
  // entry, and the count follows them. Both requests repeat the same fields with counts 1 and 3.
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{
                                Bytes().U8(161).U8(18).U16(kHerb).U16(7).U8(2).U16(1).str(),
                                Bytes().U8(161).U8(18).U16(kHerb).U16(7).U8(2).U16(3).str()}));
}

TEST_F(StoreListTest, MenusSendTheirRequests) {
  HarbourMenu(list(), 1);
  EXPECT_EQ(list().Values, std::vector<int32_t>{156});
  HarbourMenu(list(), 2);
  // TakeRequests hands over what was sent since its last call and empties the record, so each
  // check below sees only the newest requests.
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Raw({156, 27}), Raw({156, 66})}));
  ChooseMonthsToConvert(1);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({127, 2})});
  ChooseMonthsToConvert(2);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({127, 2, 3})});
  SectGoodsMenu(list(), 2);
  // Choices 1 and 5 send the same request; they differ only in the Context left on the list, 1 and
  // 2, so that has to be checked after each call.
  HundredBagMenu(1);
  EXPECT_EQ(list().Context, 1u);
  HundredBagMenu(5);
  EXPECT_EQ(list().Context, 2u);
  EXPECT_EQ(TakeRequests(),
            (std::vector<std::string>{Raw({161, 19}), Raw({152, 175}), Raw({152, 175})}));
}

// What the item transfer window is asked to open.
class StockWindows : public SocietyPort {
 public:
  void OpenStockWindow(uint8_t kind, const std::vector<uint32_t>& amounts) override {
    kinds.push_back(kind);
    EXPECT_TRUE(amounts.empty());
  }
  std::vector<uint8_t> kinds;
};

TEST_F(StoreListTest, TheFirstLinesOpenTheChestAndSchoolStoreWindows) {
  // LayerAnswer installs the fake and returns a reference to it, which lets the test read the
  // recorded window kinds afterwards.
  StockWindows& windows = LayerAnswer<SocietyPort>(std::make_unique<StockWindows>());
  UseMedicineChest(list(), 1);
  SectGoodsMenu(list(), 1);
  // The chest asks for window kind 3 and the sect goods menu for kind 4. Both open a window
  // without sending a request of their own.
  EXPECT_EQ(windows.kinds, (std::vector<uint8_t>{3, 4}));
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(StoreListTest, TheOwlGoesOutAndComesBackOnce) {
  // 0 and 5 lie outside the menu's choices and are ignored without a notice, whereas 4, the
  // recall, is refused with one while the owl is at home.
  ChooseOwlSearch(0);
  ChooseOwlSearch(5);
  EXPECT_TRUE(NoticeTexts().empty());
  ChooseOwlSearch(4);
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"你的枭又没有出去"});
  EXPECT_TRUE(TakeRequests().empty());
  ChooseOwlSearch(2);
  // Puts the owl outside by hand, so that choice 3 is refused and choice 4 becomes a real recall.
  role().owlOut = 1;
  ChooseOwlSearch(3);
  ChooseOwlSearch(4);
  // Notices pile up over the whole test, so the first refusal is listed again, while only the
  // sending out and the recall reach the requests.
  EXPECT_EQ(NoticeTexts(), (std::vector<std::string>{"你的枭又没有出去", "枭出去罗",
                                                     "你的枭已经在外面罗", "枭回来罗"}));
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Raw({158, 51, 2}), Raw({158, 51, 4})}));
}

// Goods of classes 9 and 12 stay out of the logistics centre; others ask the count of the
// storage record.
TEST_F(StoreListTest, BankStorageRefusesItsBarredClasses) {
  struct Records : public SkillsPort {
    bool StorageRecord(int32_t n, std::string& name, int32_t& count) const override {
      name = "rec" + std::to_string(n);
      count = 6;
      return true;
    }
  };
  LayerAnswer<SkillsPort>(std::make_unique<Records>());
  DefineItem(30003, 20, 9);
  DefineItem(30004, 20, 12);
  ShowLines({{"a", 30003}, {"b", 30004}, {"c", kHerb}});
  AskBankStoreCount(list(), 1);
  AskBankStoreCount(list(), 2);
  EXPECT_EQ(NoticeTexts(),
            (std::vector<std::string>{"此物品不能放入物流中心", "此物品不能放入物流中心"}));
  EXPECT_FALSE(TextInputForm->Visible);
  AskBankStoreCount(list(), 3);
  // Name and upper limit come from storage record 3, the line's number, not from the line's text
  // "c" or its item.
  EXPECT_EQ(TextInputForm->Prompt, "您将存入rec3  请输入数量 1..6");
}

// Another's logistics centre asks the count of the line's storage record and hands the number
// with the line to the storage data's logistics continuation.
TEST_F(StoreListTest, AnotherCentresLineAsksItsCount) {
  struct Records : public SkillsPort {
    bool StorageRecord(int32_t n, std::string& name, int32_t& count) const override {
      name = "rec" + std::to_string(n);
      count = 4;
      return true;
    }
    void LogisticsStoreAnswered(bool ok, int32_t number, int32_t line) override {
      // A refused answer is stored as -1, so the expected pair {3, 2} proves both an accepted
      // prompt and the right order of number and line.
      answers.push_back({ok ? number : -1, line});
    }
    std::vector<std::pair<int32_t, int32_t>> answers;
  };
  Records& records = LayerAnswer<SkillsPort>(std::make_unique<Records>());
  ShowLines({{"a", kHerb}, {"b", kHerb}});
  AskLogisticsCount(list(), 2);
  EXPECT_EQ(TextInputForm->Prompt, "您将存入rec2  请输入数量 1..4");
  EXPECT_FALSE(list().HoverHighlight);
  AnswerNumber(3);
  EXPECT_EQ(records.answers, (std::vector<std::pair<int32_t, int32_t>>{{3, 2}}));
}

// The permitters' list asks what to do with the one chosen: the two actions collect from his
// logistics centre or drop him, by his name.
TEST_F(StoreListTest, APermitterIsCollectedFromOrDropped) {
  HighLevelSkillController.Create().permitters = {"Ann", "Bob"};
  const struct {
    int32_t action;
    std::string sent;
  } cases[] = {{1, Bytes().U8(158).U8(45).Raw("Bob").str()},
               {2, Bytes().U8(158).U8(73).Raw("Bob").str()}};
  for (const auto& c : cases) {
    TakeRequests();
    list().SetBounds(280, 140, 326, 295);
    InstallLogisticsProcedures(list(), LogisticsList::kPermitters);
    list().AddLine("Ann");
    list().AddLine("Bob");
    list().ShowForm(2);
    // The same list object is reused for the action menu, so the procedure is copied first and
    // then run on the closed list, which it fills and shows again.
    const auto choose = list().OnChoose;  // closed before the procedure, as a click does
    list().CloseList();
    choose(2);
    ASSERT_TRUE(list().Shown) << c.action;
    EXPECT_EQ(list().Title, "请选择");
    EXPECT_EQ(list().Lines, (std::vector<std::string>{"领取物品", "删除授权人"}));
    EXPECT_EQ(list().LineHeight, 26);
    EXPECT_EQ(list().TextTop, 66);
    list().CloseList();
    // By now OnChoose belongs to the action menu: 1 collects with code 45, 2 drops with code 73.
    list().OnChoose(c.action);
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{c.sent}) << c.action;
  }
}

// The logistics lists react by their kind: the bank's store list and another's centre ask a
// count on a right click and stay open, the permitters' list takes a left click, the own centre
// shows tips only.
TEST_F(StoreListTest, LogisticsListsInstallTheirProcedures) {
  const struct {
    LogisticsList kind;
    bool choose, rightChoose, hover;
  } cases[] = {{LogisticsList::kOwnCentre, false, false, true},
               {LogisticsList::kBankToStore, false, true, true},
               {LogisticsList::kOtherCentre, false, true, true},
               {LogisticsList::kPermitters, true, false, false},
               {LogisticsList::kAuthorised, false, false, false}};
  for (const auto& c : cases) {
    list().SetBounds(280, 85, 324, 382);
    InstallLogisticsProcedures(list(), c.kind);
    EXPECT_EQ(bool(list().OnChoose), c.choose) << int(c.kind);
    EXPECT_EQ(bool(list().OnRightChoose), c.rightChoose) << int(c.kind);
    EXPECT_EQ(bool(list().OnHover), c.hover) << int(c.kind);
    // A list that asks a count on a right click must stay open behind the prompt; the others close
    // on it.
    EXPECT_EQ(list().CloseOnRightChoose, !c.rightChoose) << int(c.kind);
  }
}

TEST_F(StoreListTest, ShipPurchaseOfAnOfferNoLongerStanding) {
  LayerAnswer<ItemsPort>(std::make_unique<StoreOptions>());
  ShowServerList(181, 107, Raw({2, 4, 'b', 'o', 'a', 't'}));
  ASSERT_TRUE(list().Shown);
  // OK asks for an offer that no longer stands, so the player gets the "sold" notice and the list
  // closes.
  list().OnOk();
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"船已售出"});
  EXPECT_FALSE(list().Shown);
}

}  // namespace
