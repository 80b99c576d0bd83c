// The champion-king prize box: its rows follow the prize list, a click asks how many of a prize
// to withdraw and sends the withdrawal; it closes by its button, the close message and a scene
// entry.
#include "battle/tournaments/king_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/tournaments/tests/king_fixture.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_scroll.h"

namespace {

using KingStrings = std::vector<std::string>;

// Fills the prize box from the list in KingData(), presses rows by screen position, and answers
// the count dialog to see which withdrawals are sent. Prizes() replaces only the list; the box
// takes it over when FillKingBox() runs, which also creates the box if there is none. Box() may
// therefore be used only after a fill. The item ids and counts follow from the entry number, so an
// expected request can be worked out from the row pressed.
class KingBoxTest : public KitTest, public KingWorld {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    SetUpKingWorld();
  }
  // n prizes: item 1000 + e, count e.
  static void Prizes(int32_t n) {
    KingData().prizes.clear();
    for (int32_t e = 1; e <= n; ++e)
      KingData().prizes.push_back({uint16_t(1000 + e), uint16_t(e), "P" + std::to_string(e)});
  }
  static TZQI_KingBox& Box() { return *KingBox; }
  // A press inside row r of the open box.
  static void PressRow(int32_t r) { Box().MouseDown(kLeftButton, 280 + 60, 120 + 80 + 21 * r + 2); }
};

TEST_F(KingBoxTest, TheRowsFollowTheListAndAShorterListPullsTheScrolledRowsBack) {
  // Ten rows are visible, so the furthest scroll is count - 10. Shrinking from 25 to 12 prizes
  // pulls 15 back to 2, with the slider at its lower end, 264; four prizes pull it back to 0, with
  // the slider at 42.
  const struct {
    int32_t count, scrolledBefore;
    int32_t lastRow, scrollTop, sliderTop;
  } cases[] = {
      {3, 0, 3, 0, 42},      {10, 0, 10, 0, 42},   {25, 0, 10, 0, 42},
      {25, 15, 10, 15, 264}, {12, 15, 10, 2, 264}, {4, 15, 4, 0, 42},
  };
  for (const auto& c : cases) {
    Prizes(c.count);
    // The first case has no box yet; the fill below creates it.
    if (KingBox) Box().ScrollTop = c.scrolledBefore;
    FillKingBox(c.count);
    EXPECT_EQ(Box().RowCount, c.count);
    EXPECT_EQ(Box().LastRow, c.lastRow) << c.count << " after " << c.scrolledBefore;
    EXPECT_EQ(Box().ScrollTop, c.scrollTop) << c.count << " after " << c.scrolledBefore;
    EXPECT_EQ(Box().Slider->Top, c.sliderTop) << c.count << " after " << c.scrolledBefore;
  }
  EXPECT_TRUE(Handler().IsRegistered(KingBox.get()));
  EXPECT_EQ(Handler().Focus, KingBox.get());
  for (int32_t i = 0; i < 20; ++i) Box().DownButton->OnClick();
  EXPECT_EQ(Box().ScrollTop, 0) << "four prizes do not scroll";
}

TEST_F(KingBoxTest, ACountIsAskedForTheClickedPrizeAndRangeChecked) {
  Prizes(30);
  FillKingBox(30);
  Box().DownButton->OnClick();
  Box().DownButton->OnClick();
  const struct {
    const char* typed;
    bool confirmed;
    const char* notice;
    KingStrings sent;
  } cases[] = {
      {"0", true, "请输入正确数字/0", {}},
      {"6", true, "请输入正确数字/0", {}},
      {"5", true, nullptr, {Request({0x31, 0x6A, 0x01, 0xED, 0x03, 0x05, 0x00})}},
      {"1", true, nullptr, {Request({0x31, 0x6A, 0x01, 0xED, 0x03, 0x01, 0x00})}},
      {"3", false, "请输入正确数字/0", {}},  // a cancel answers no number
  };
  for (const auto& c : cases) {
    PressRow(2);  // entry 5 after two steps down
    // Scrolled by two, row 2 shows entry 2 + 2 + 1 = 5. SelectedRow counts from zero over the
    // whole list, hence 4.
    EXPECT_EQ(Box().SelectedRow, 4);
    EXPECT_EQ(Box().SelectedItemId, 1005);
    EXPECT_EQ(TextInputForm->Prompt, "  请输入数量 1..5");
    EXPECT_EQ(TextInputForm->TextEditor->MaxLength, 3);
    TextInputForm->TextEditor->SetText(c.typed);
    c.confirmed ? TextInputForm->Confirm() : TextInputForm->Cancel();
    // The limit of three digits holds only while the count is asked; both confirming and
    // cancelling put back 16.
    EXPECT_EQ(TextInputForm->TextEditor->MaxLength, 16);
    EXPECT_EQ(TakeNotices(), c.notice ? KingStrings{c.notice} : KingStrings{}) << c.typed;
    EXPECT_EQ(Sent(), c.sent) << c.typed;
  }
}

TEST_F(KingBoxTest, AnEmptyEntryOrAPrizeGoneFromTheListAsksOrSendsNothing) {
  Prizes(3);
  // Item 0 marks an empty entry: its row can still be selected, but no count is asked.
  KingData().prizes[1].itemId = 0;
  FillKingBox(3);
  PressRow(1);
  EXPECT_EQ(Box().SelectedRow, 1);
  EXPECT_NE(Handler().Modal, TextInputForm.get());
  Box().MouseDown(kLeftButton, 280 + 40, 120 + 80 + 2);  // left of the rows
  EXPECT_EQ(Box().SelectedRow, -1);
  PressRow(2);
  // Only the list changes, while the dialog still asks about item 1003. The count 1 would have
  // been in range, so it is the missing item that stops the request, without a notice.
  Prizes(2);  // a new list without item 1003 came meanwhile
  TextInputForm->TextEditor->SetText("1");
  TextInputForm->Confirm();
  EXPECT_EQ(TakeNotices(), KingStrings{});
  EXPECT_EQ(Sent(), KingStrings{});
}

TEST_F(KingBoxTest, TheCloseButtonTheMessageAndASceneEntryFreeTheBox) {
  CloseKingBox();
  EXPECT_FALSE(KingBox) << "nothing to close";
  Prizes(2);
  FillKingBox(2);
  // Kept only to compare the address after the box is freed; it must not be dereferenced then.
  const TZQI_KingBox* box = KingBox.get();
  Box().CloseButton->OnClick();
  EXPECT_FALSE(KingBox);
  EXPECT_FALSE(Handler().IsRegistered(box));
  FillKingBox(2);
  CloseKingBox();
  EXPECT_FALSE(KingBox);
}

}  // namespace
