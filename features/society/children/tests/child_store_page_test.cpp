// The store and take-out pages: the child's and the role's carrying limits, the carrying bags,
// the special scenes, the count questions and the one request OK sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/society/children/tests/child_pages_fixture.h"
#include "ui/item_grid.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"

namespace {

// Drives the store page (kind 5) and the take-out page (kind 6) by right-clicks on their two
// grids, then checks which grid holds each piece, the notices and the bytes that OK queues. The
// source grid holds what can be moved and the target grid what has been listed so far; on the
// store page the source is the role's goods, on the take-out page the child's. The tests fill the
// bags before they open the page. A click either moves a piece at once, is refused with a notice,
// or opens a count question that has to be answered before anything moves.
constexpr uint16_t kLargeCarryBag = 58413, kSmallCarryBag = 58415;
// Passed as the kind when a carrying bag is put on the child; GiveChild uses kind 0 unless told
// otherwise.
constexpr uint8_t kCarryBagKind = 200;

class ChildStorePageTest : public ChildPagesTest {
 protected:
  void SetUp() override {
    ChildPagesTest::SetUp();
    // Both bags weigh 0, so holding one raises the child's limits without using up any of its
    // load.
    DefineWeighed(kLargeCarryBag, 0);
    DefineWeighed(kSmallCarryBag, 0);
  }

  // Child items of one weight, all of a test item numbered by weight.
  static void GiveChild(uint16_t id, uint8_t weight, int32_t pieces, uint8_t kind = 0) {
    // The weight is defined before the pieces are added. With 0 pieces the loop does nothing,
    // which the load test relies on when it asks for one piece less than one. Each piece has value
    // 0, so value 0 is what the take-out request shows.
    DefineWeighed(id, weight);
    for (int32_t i = 0; i < pieces; ++i) ChildManager->AddItem(id, 0, kind);
  }
  // Each value becomes a piece of its own, which lets a test follow single pieces of the same item
  // by their values.
  void GiveRole(uint16_t id, uint8_t weight, std::vector<uint16_t> values) {
    DefineWeighed(id, weight);
    for (uint16_t value : values) role().AddItem(id, value, 0, 0);
  }

  // A right-click on the first cell of a grid that holds the item, its section shown first.
  static bool RightClick(TVorn_Grid& grid, uint16_t id) {
    for (size_t s = 0; s < grid.Sections.size(); ++s) {
      for (size_t c = 0; c < grid.Sections[s].size(); ++c) {
        // A copy, because the click may move the piece and change the section it came from. For
        // the same reason the search ends right after the click.
        const GridCell cell = grid.Sections[s][c];
        if (cell.Id != id) continue;
        // The handler gets only the cell's index, so the grid's current section must be set to the
        // one that index belongs to.
        grid.Id = int32_t(s);
        grid.OnCellRightClick(cell.Id, cell.Value, cell.Extra, 1, uint16_t(c), std::string());
        return true;
      }
    }
    ADD_FAILURE() << "no " << id << " in the grid";
    return false;
  }
  // Collects the values in section and cell order, one entry per piece, so the length of the
  // result is also the piece count that Held returns.
  static std::vector<uint16_t> ValuesIn(const TVorn_Grid& grid, uint16_t id) {
    std::vector<uint16_t> values;
    for (const auto& section : grid.Sections) {
      for (const GridCell& cell : section) {
        if (cell.Id == id) values.push_back(cell.Value);
      }
    }
    return values;
  }
  static int32_t Held(const TVorn_Grid& grid, uint16_t id) {
    return int32_t(ValuesIn(grid, id).size());
  }
  // Five bytes per listed piece: id word, value word, kind byte. In the request they follow the
  // two header bytes, 164 and then 8 for storing or 9 for taking out.
  static std::string Record(uint16_t id, uint16_t value, uint8_t kind) {
    return Word(id) + Word(value) + Raw({kind});
  }
};

// Limits 50, 250 (small bag) and 350 (large bag) for the weight, 58, 208 and 308 for the count.
TEST_F(ChildStorePageTest, StoringChecksTheChildsLoadAndRoom) {
  // The child starts with childPieces pieces, one of them carrying the whole childWeight. 45 + 10
  // = 55 is over 50 but fits the small bag's 250; 245 + 10 = 255 is over 250 but fits the large
  // bag's 350. With 58 weightless pieces one more is refused for room, with 57 it is taken.
  const struct {
    const char* what;
    uint8_t childWeight;
    int32_t childPieces;
    uint16_t bag;
    uint8_t pieceWeight;
    const char* notice;
  } cases[] = {
      {"45 + 10 past 50", 45, 1, 0, 10, "负重不足"},
      {"the small bag carries 250", 45, 1, kSmallCarryBag, 10, nullptr},
      {"245 + 10 past 250", 245, 1, kSmallCarryBag, 10, "负重不足"},
      {"the large bag carries 350", 245, 1, kLargeCarryBag, 10, nullptr},
      {"a 59th item", 0, 58, 0, 0, "空间不足"},
      {"a 58th item", 0, 57, 0, 0, nullptr},
  };
  // New ids in each case keep one case's weights and pieces from being mistaken for those of
  // another.
  uint16_t next = 41000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ChildManager->ClearBags();
    // A newly created role drops the pieces left over from the case before.
    wb_Role1.Create().SetRoleId(7);
    const uint16_t load = next++, filler = next++, piece = next++;
    GiveChild(load, c.childWeight, 1);
    GiveChild(filler, 0, c.childPieces - 1);
    if (c.bag != 0) ChildManager->AddItem(c.bag, 0, kCarryBagKind);
    GiveRole(piece, c.pieceWeight, {7});
    TVorn_ChildMenu& page = Open(5);
    ASSERT_TRUE(RightClick(*page.SourceGrid, piece));
    // A refused piece has to stay in the source grid and an accepted one has to leave it, so both
    // grids are checked.
    EXPECT_EQ(Held(*page.TargetGrid, piece), c.notice ? 0 : 1);
    EXPECT_EQ(Held(*page.SourceGrid, piece), c.notice ? 1 : 0);
    const std::vector<std::string> notices = NoticeTexts();
    if (c.notice) {
      ASSERT_FALSE(notices.empty());
      EXPECT_EQ(notices.back(), c.notice);
    }
    // Without this a later refusal could be matched by an old notice, as only the last one is
    // compared.
    kit->notices.clear();
    page.CloseWindow();
  }
}

// The pieces already listed count: the child gets the list as a whole.
TEST_F(ChildStorePageTest, ListedPiecesCountAgainstTheChildsRoom) {
  // 57 held and one listed make 58, the limit without a bag; the second listed piece would be
  // number 59. The single notice shows that the first move passed silently.
  GiveChild(40003, 0, 57);
  GiveRole(40002, 0, {1});
  GiveRole(40004, 0, {2});
  TVorn_ChildMenu& page = Open(5);
  RightClick(*page.SourceGrid, 40002);
  RightClick(*page.SourceGrid, 40004);
  EXPECT_EQ(Held(*page.TargetGrid, 40002), 1);
  EXPECT_EQ(Held(*page.TargetGrid, 40004), 0);
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"空间不足"});
}

TEST_F(ChildStorePageTest, UnstorableItemsStayWithTheRole) {
  shell->unstorable = {40005};
  GiveRole(40005, 0, {1});
  TVorn_ChildMenu& page = Open(5);
  RightClick(*page.SourceGrid, 40005);
  EXPECT_EQ(Held(*page.TargetGrid, 40005), 0);
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"此物品不可存放"});
  // Dragging the item in must be refused like the click, so the drop handler is called directly.
  EXPECT_FALSE(page.TargetGrid->OnDropIn(40005, 1, 0, 0, 0, std::string()));
}

// Several pieces ask for a count; every piece moves with its own value.
TEST_F(ChildStorePageTest, ACountMovesThatManyPieces) {
  GiveRole(40004, 3, {1, 2, 3});
  ChildManager->AddItem(kSmallCarryBag, 0, kCarryBagKind);
  TVorn_ChildMenu& page = Open(5);
  RightClick(*page.SourceGrid, 40004);
  EXPECT_EQ(TextInputForm->Prompt, "请输入要存放於小孩身上「item40004」物品的数量(1..3)");
  // The text box takes three characters while the count question is open and goes back to 16 once
  // it is answered or cancelled.
  EXPECT_EQ(TextInputForm->TextEditor->MaxLength, 3);
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"小孩剩余负重:200"});
  // 0 and 4 lie just outside the range 1..3. A wrong answer moves nothing and ends the question,
  // so each round clicks again; the last click leaves a question open for the valid answer after
  // the loop.
  for (int32_t wrong : {0, 4}) {
    AnswerNumber(wrong);
    EXPECT_EQ(NoticeTexts().back(), "请输入正确数量");
    EXPECT_EQ(Held(*page.TargetGrid, 40004), 0);
    RightClick(*page.SourceGrid, 40004);
  }
  AnswerNumber(3);
  EXPECT_EQ(TextInputForm->TextEditor->MaxLength, 16);
  EXPECT_EQ(ValuesIn(*page.TargetGrid, 40004), (std::vector<uint16_t>{1, 2, 3}));
  EXPECT_EQ(Held(*page.SourceGrid, 40004), 0);
  EXPECT_TRUE(page.CountAnswered);

  // Back to the role: the store page asks how many to take back.
  RightClick(*page.TargetGrid, 40004);
  EXPECT_EQ(TextInputForm->Prompt, "请输入要取出「item40004」物品的数量(1..3)");
  AnswerNumber(2);
  EXPECT_EQ(Held(*page.TargetGrid, 40004), 1);
  EXPECT_EQ(Held(*page.SourceGrid, 40004), 2);
  // Which of the three pieces stays listed is not fixed here, so its value is read from the grid.
  // That has to happen before OK, which closes the page.
  const std::vector<uint16_t> left = ValuesIn(*page.TargetGrid, 40004);
  page.OkButton->OnClick();
  EXPECT_EQ(TakeRequests(),
            std::vector<std::string>{Raw({164, 8}) + Record(40004, left.at(0), 0)});
  EXPECT_FALSE(ChildMenu);
}

// Cancelling the count question leaves the page open with the list unchanged, and the text box
// gets its length of 16 back.
TEST_F(ChildStorePageTest, ACancelledCountMovesNothing) {
  GiveRole(40004, 0, {1, 2});
  TVorn_ChildMenu& page = Open(5);
  RightClick(*page.SourceGrid, 40004);
  CancelNumber();
  EXPECT_EQ(Held(*page.TargetGrid, 40004), 0);
  EXPECT_EQ(TextInputForm->TextEditor->MaxLength, 16);
  EXPECT_TRUE(NoticeTexts().empty());
}

TEST_F(ChildStorePageTest, CancelPutsEverythingBackAndOkSendsTheList) {
  GiveRole(40002, 0, {5});
  GiveRole(40006, 0, {9});
  TVorn_ChildMenu& page = Open(5);
  RightClick(*page.SourceGrid, 40002);
  RightClick(*page.SourceGrid, 40006);
  // The page's Cancel only empties the list back into the source grid; the page stays open and can
  // be filled again.
  page.CancelButton->OnClick();
  EXPECT_EQ(Held(*page.TargetGrid, 40002) + Held(*page.TargetGrid, 40006), 0);
  EXPECT_EQ(Held(*page.SourceGrid, 40002) + Held(*page.SourceGrid, 40006), 2);
  ASSERT_TRUE(ChildMenu);
  // Listed in the opposite order to the first time: the request follows the order of the clicks,
  // so 40006 comes before 40002.
  RightClick(*page.SourceGrid, 40006);
  RightClick(*page.SourceGrid, 40002);
  page.OkButton->OnClick();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({164, 8}) + Record(40006, 9, 0) +
                                                     Record(40002, 5, 0)});
  EXPECT_FALSE(ChildMenu);
}

TEST_F(ChildStorePageTest, OkWithNothingListedSendsNothing) {
  // An empty list still closes either page, but no request is queued.
  for (uint8_t kind : {5, 6}) {
    Open(kind).OkButton->OnClick();
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_FALSE(ChildMenu);
  }
}

// The only carrying bag leaves the child only while its load stays small.
TEST_F(ChildStorePageTest, TakingACarryingBagKeepsTheChildsLoad) {
  // What decides is the bag that stays behind. If it is the small one, a load of 150 passes and
  // 160 does not; if none stays, 50 passes and 60 does not; if a large one stays, even 200 passes.
  const struct {
    const char* what;
    std::vector<uint16_t> bags;
    uint16_t taken;
    uint8_t load;
    bool moves;
  } cases[] = {
      {"large with small, 160", {kLargeCarryBag, kSmallCarryBag}, kLargeCarryBag, 160, false},
      {"large with small, 150", {kLargeCarryBag, kSmallCarryBag}, kLargeCarryBag, 150, true},
      {"large alone, 60", {kLargeCarryBag}, kLargeCarryBag, 60, false},
      {"large alone, 50", {kLargeCarryBag}, kLargeCarryBag, 50, true},
      {"small alone, 60", {kSmallCarryBag}, kSmallCarryBag, 60, false},
      {"small alone, 50", {kSmallCarryBag}, kSmallCarryBag, 50, true},
      {"small beside large, 200", {kLargeCarryBag, kSmallCarryBag}, kSmallCarryBag, 200, true},
      {"one of two large, 200", {kLargeCarryBag, kLargeCarryBag}, kLargeCarryBag, 200, true},
  };
  uint16_t next = 43000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ChildManager->ClearBags();
    for (uint16_t bag : c.bags) ChildManager->AddItem(bag, 0, kCarryBagKind);
    GiveChild(next++, c.load, 1);
    TVorn_ChildMenu& page = Open(6);
    RightClick(*page.SourceGrid, c.taken);
    EXPECT_EQ(Held(*page.TargetGrid, c.taken), c.moves ? 1 : 0);
    // With two equal large bags a count question could be expected; the page still being the modal
    // window shows that none was opened.
    EXPECT_EQ(MenuHandler->Modal, &page) << "a bag is taken one at a time, unasked";
    if (!c.moves) {
      EXPECT_EQ(NoticeTexts().back(), "取出后负重将不足,请先取出其它物品");
    }
    kit->notices.clear();
    page.CloseWindow();
  }
}

TEST_F(ChildStorePageTest, SpecialScenesKeepTheirTokensOnTheChild) {
  GiveChild(58405, 0, 1);
  // 1705 and 1722 lie right beside the refused maps 1706 and 1721, so they show that the check is
  // not a plain range over all these numbers.
  const struct {
    uint16_t map;
    bool moves;
  } cases[] = {{1710, false}, {1706, false}, {1721, false}, {1744, false},
               {1755, false}, {1705, true},  {1722, true}};
  for (const auto& c : cases) {
    SceneCtrl->mapNumber = c.map;
    TVorn_ChildMenu& page = Open(6);
    RightClick(*page.SourceGrid, 58405);
    EXPECT_EQ(Held(*page.TargetGrid, 58405), c.moves ? 1 : 0) << c.map;
    if (!c.moves) {
      EXPECT_EQ(NoticeTexts().back(), "特殊场景,不能取出此物品");
    }
    page.CloseWindow();
  }
}

// The role's capacity counts the pieces already listed; several pieces ask for a count.
TEST_F(ChildStorePageTest, TakingOutChecksTheRolesLoad) {
  role().strength = 2;  // carries 10
  // The first piece brings the load to 6 of 10; the second would make 12 and is refused. The three
  // pieces of 40008 weigh nothing, so only their number matters afterwards.
  GiveChild(40001, 6, 1);
  GiveChild(40007, 6, 1);
  GiveChild(40008, 0, 3);
  TVorn_ChildMenu& page = Open(6);
  RightClick(*page.SourceGrid, 40001);
  RightClick(*page.SourceGrid, 40007);
  EXPECT_EQ(Held(*page.TargetGrid, 40001), 1);
  EXPECT_EQ(Held(*page.TargetGrid, 40007), 0);
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"负重不足"});
  RightClick(*page.SourceGrid, 40008);
  EXPECT_EQ(TextInputForm->Prompt, "请输入要取出「item40008」物品的数量(1..3)");
  AnswerNumber(2);
  EXPECT_EQ(Held(*page.TargetGrid, 40008), 2);
  // Back onto the child: the take-out page asks how many to store.
  RightClick(*page.TargetGrid, 40008);
  EXPECT_EQ(TextInputForm->Prompt, "请输入要存放於小孩身上「item40008」物品的数量(1..2)");
  AnswerNumber(1);
  EXPECT_EQ(Held(*page.TargetGrid, 40008), 1);
  page.OkButton->OnClick();
  // One piece of each item is still listed. Header byte 9 marks taking out, and the values are 0
  // because GiveChild adds its pieces that way.
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({164, 9}) + Record(40001, 0, 0) +
                                                     Record(40008, 0, 0)});
}

// The role takes a single piece while it holds at most 300 items, a counted answer up to 500;
// the pieces already listed count as well.
TEST_F(ChildStorePageTest, TakingOutChecksTheRolesRoom) {
  GiveChild(40009, 0, 1);
  GiveChild(40010, 0, 1);
  GiveChild(40011, 0, 3);
  // Fills one count slot instead of adding hundreds of items: together with what CountBagItems()
  // reports it makes 299. The first piece then gives 300 and is taken, the second would give 301.
  role().bagCount[Twb_Role::kBags] = 299 - role().CountBagItems();
  TVorn_ChildMenu& single = Open(6);
  RightClick(*single.SourceGrid, 40009);
  RightClick(*single.SourceGrid, 40010);
  EXPECT_EQ(Held(*single.TargetGrid, 40009), 1);
  EXPECT_EQ(Held(*single.TargetGrid, 40010), 0);
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"空间不足"});
  // Closing without OK takes nothing from the child, so 40009 can be clicked again on the second
  // page.
  single.CloseWindow();
  kit->notices.clear();

  // Now the total is 498: three more would make 501 and are refused, two make exactly 500 and
  // pass. The single piece after that fails because its own limit of 300 is long exceeded.
  role().bagCount[Twb_Role::kBags] = 498 - role().CountBagItems();
  TVorn_ChildMenu& counted = Open(6);
  RightClick(*counted.SourceGrid, 40011);
  AnswerNumber(3);
  EXPECT_EQ(Held(*counted.TargetGrid, 40011), 0);
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"空间不足"});
  RightClick(*counted.SourceGrid, 40011);
  AnswerNumber(2);
  EXPECT_EQ(Held(*counted.TargetGrid, 40011), 2);
  RightClick(*counted.SourceGrid, 40009);
  EXPECT_EQ(Held(*counted.TargetGrid, 40009), 0) << "a single piece stops at 300";
}

}  // namespace
