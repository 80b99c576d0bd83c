// The battle pick-up page: the 90 candidates with the child's stored list marked, typed items on
// top, at most ten marks sent as one list, or everything picked up.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "features/society/children/tests/child_pages_fixture.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"

namespace {

// Works the pick-up page by mouse presses and its buttons and checks the ids, marks and names it
// holds, the requests sent and the list stored in ChildManager. Ids, marks and shown names run in
// parallel by row, so an id added on top moves the others down by one. A press on a row marks it,
// OK sends the marked ids, and Cancel clears the marks while the page stays open.
class ChildPickUpPageTest : public ChildPagesTest {
 protected:
  // Rows are 20 pixels high from 140 down, and the extra 4 lands inside the row: row 5 is pressed
  // at 244.
  static void PressRow(TVorn_ChildMenu& page, int32_t row) {
    page.MouseDown(kLeftButton, page.Left + 100, page.Top + 140 + 20 * row + 4);
  }
  static void PressPickAll(TVorn_ChildMenu& page) {
    page.MouseDown(kLeftButton, page.Left + 200, page.Top + 50);
  }
  static void PressTypeName(TVorn_ChildMenu& page) {
    page.MouseDown(kLeftButton, page.Left + 200, page.Top + 106);
  }
  // Fills in the shared input form, so PressTypeName must have opened it first.
  static void Type(const std::string& text) {
    TextInputForm->TextEditor->SetText(text);
    TextInputForm->Confirm();
  }
};

// 12054 stands at positions 68 and 90: the first is marked. 50001 is no candidate: it goes on top.
TEST_F(ChildPickUpPageTest, TheStoredListMarksFirstOccurrencesAndAddsTheRest) {
  DefineItem(50001);
  ChildManager->PickList[1] = 12054;
  ChildManager->PickList[2] = 50001;
  TVorn_ChildMenu& page = Open(8);
  ASSERT_EQ(page.PickIds.size(), 91u);
  EXPECT_EQ(page.PickIds[0], 50001);
  EXPECT_EQ(page.PickMarks[0], 1);
  EXPECT_EQ(page.ShownNames[0], "item50001");
  // Position 68 is index 67, and the id added on top moves it down by one.
  EXPECT_EQ(page.PickIds[1 + 67], 12054);
  EXPECT_EQ(page.PickMarks[1 + 67], 1);
  EXPECT_EQ(page.PickIds[1 + 89], 12054);
  EXPECT_EQ(page.PickMarks[1 + 89], 0);
  EXPECT_EQ(page.MarkCount, 2);
  EXPECT_EQ(page.ShownNames.size(), page.PickIds.size());
}

TEST_F(ChildPickUpPageTest, ATypedNameAddsItsItemUnmarkedOnTop) {
  DefineItem(47001);
  TVorn_ChildMenu& page = Open(8);
  PressTypeName(page);
  EXPECT_EQ(TextInputForm->Prompt, "请输入物品名称");
  Type("item4700");  // misspelt
  EXPECT_EQ(page.PickIds.size(), 90u);
  // An unknown name leaves the 90 candidates as they are and closes the input, so the page is
  // modal again and the name line has to be pressed once more.
  EXPECT_EQ(MenuHandler->Modal, &page);
  PressTypeName(page);
  Type("item47001");
  ASSERT_EQ(page.PickIds.size(), 91u);
  EXPECT_EQ(page.PickIds[0], 47001);
  EXPECT_EQ(page.PickMarks[0], 0);
  EXPECT_EQ(page.ShownNames[0], "item47001");
  EXPECT_EQ(page.MarkCount, 0);
  EXPECT_EQ(MenuHandler->Modal, &page);
}

TEST_F(ChildPickUpPageTest, OkSendsTheMarkedIdsInListOrder) {
  TVorn_ChildMenu& page = Open(8);
  // The rows are pressed as 5, 0, 2 but sent as 0, 2, 5.
  PressRow(page, 5);
  PressRow(page, 0);
  PressRow(page, 2);
  page.OkButton->OnClick();
  const std::vector<uint16_t> ids = {33002, 27075, 24020};
  // The mode request with 2 goes before the list. The list always carries ten ids, here three and
  // seven zeros.
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Raw({164, 26, 2}),
                                                       Raw({164, 19}) + TenIds(ids)}));
  EXPECT_EQ(ChildManager->PickList[1], 33002);
  EXPECT_EQ(ChildManager->PickList[3], 24020);
  EXPECT_EQ(ChildManager->PickList[4], 0);
  EXPECT_FALSE(ChildMenu);
}

TEST_F(ChildPickUpPageTest, MarksStopAtTenAndClearEmptiesThem) {
  TVorn_ChildMenu& page = Open(8);
  // The eleventh press, on row 10, finds ten marks set: it brings the notice and leaves the row
  // unmarked.
  for (int32_t row = 0; row < 11; ++row) PressRow(page, row);
  EXPECT_EQ(page.MarkCount, 10);
  EXPECT_EQ(page.PickMarks[10], 0);
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"最多只能设定10项"});
  page.CancelButton->OnClick();
  EXPECT_EQ(page.MarkCount, 0);
  EXPECT_EQ(std::count(page.PickMarks.begin(), page.PickMarks.end(), 1), 0);
  ASSERT_TRUE(ChildMenu);
}

TEST_F(ChildPickUpPageTest, PickingEverythingAsksFirst) {
  TVorn_ChildMenu& page = Open(8);
  PressPickAll(page);
  EXPECT_EQ(OKCancelForm->Prompt, "是否设定小孩在战斗中，捡取所有掉落的物品");
  AnswerQuestion(false);
  EXPECT_TRUE(TakeRequests().empty());
  // Answering no sends nothing and makes the page modal again, so the question can be asked anew.
  EXPECT_EQ(MenuHandler->Modal, &page);
  PressPickAll(page);
  AnswerQuestion(true);
  // Picking everything sends the mode with 1 and no list after it.
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({164, 26, 1})});
  EXPECT_FALSE(ChildMenu);
}

}  // namespace
