// The friend list's rows as drawn and pressed: the talk mark's zone is the row's first 30
// pixels, and a selected mark is drawn without a box.
#include <gtest/gtest.h>

#include <string>

#include "net/gm_order.h"
#include "ui/tests/kit_fixture.h"
#include "windows/chat/contact_files.h"
#include "windows/chat/contact_window.h"

namespace {

constexpr uint16_t kBackground = 0x1234, kMarkBox = 0x001F, kHintBox = 0xFFE0;

class ContactWindowDrawTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    OpenPictures({{"add010", 260, 350, kBackground}});
    StopListen.Create();
    Handler().AddForm(StopListen.get());
    StopListen->LoadLists(2, {});
    for (const char* name : {"Amy", "Bob"}) {
      StopListen->FriendNames.push_back(name);
      StopListen->FriendMarks.push_back(kPlainFriendMark);
      StopListen->FriendIds.push_back("0");
    }
    StopListen->ResetView();
  }
  int32_t RowTop(int32_t row) const { return StopListen->Top + 80 + 21 * row; }
  // The pixels of that colour in the rectangle.
  int32_t Count(uint16_t colour, int32_t left, int32_t top, int32_t right, int32_t bottom) const {
    int32_t n = 0;
    for (int32_t y = top; y < bottom; ++y)
      for (int32_t x = left; x < right; ++x) n += Pixel(x, y) == colour;
    return n;
  }
  // The mark's box of that row, 30 x 16 from left + 13.
  int32_t MarkBoxPixels(int32_t row, uint16_t colour) const {
    const int32_t left = StopListen->Left + 13;
    return Count(colour, left, RowTop(row), left + 30, RowTop(row) + 16);
  }
};

TEST_F(ContactWindowDrawTest, TheMarkZoneStartsAtTheRowsLeftEdge) {
  TVorn_StopListen& window = *StopListen;
  for (const int32_t dx : {0, 5, 29}) {
    window.FriendMarks[0] = kPlainFriendMark;
    window.MouseDown(0, window.Left + dx, RowTop(0) + 4);
    EXPECT_EQ(window.FriendMarks[0], kFriendTick) << dx;
  }
  // Past the zone a press selects the row and asks to remove it; the mark stays.
  window.FriendMarks[0] = kPlainFriendMark;
  window.MouseDown(0, window.Left + 30, RowTop(0) + 4);
  EXPECT_EQ(window.FriendMarks[0], kPlainFriendMark);
  EXPECT_EQ(window.Selected, 0);

  // The hint follows the mouse over the zone's first pixels too.
  MoveMouse(window.Left + 3, RowTop(1) + 2);
  Frame();
  EXPECT_GT(Count(kHintBox, window.Left + 18, RowTop(1) + 2, window.Left + 130, RowTop(1) + 18), 0);
}

TEST_F(ContactWindowDrawTest, ASelectedMarkHasNoBox) {
  StopListen->Selected = 1;
  MoveMouse(0, 0);
  Frame();
  EXPECT_GT(MarkBoxPixels(0, kMarkBox), 0);  // unselected: white on blue
  EXPECT_EQ(MarkBoxPixels(1, kMarkBox), 0);
  EXPECT_EQ(MarkBoxPixels(1, 0), 0);  // never a black box
  EXPECT_GT(MarkBoxPixels(1, kBackground), 0);
}

}  // namespace
