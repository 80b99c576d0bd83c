/*
 * Drives the choice window through ShowChoices, simulated mouse moves and presses, and checks its
 * layout and what it reports. The first text is the title and the rest are choices numbered from
 * 1. Moving the mouse onto an entry selects it, and a left press then closes the window and runs
 * the callback, whose two values the fixture stores as one string.
 */
#include "ui/table_games_select_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/tests/kit_fixture.h"

namespace {

class TableGamesSelectTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Handler().AddForm(&form_);
  }
  void Choose(const std::vector<std::string>& texts) {
    form_.ShowChoices(texts, [this](uint8_t kind, int32_t index) {
      chosen_.push_back(std::to_string(kind) + " " + std::to_string(index));
    });
  }
  // The mouse on entry i and one frame drawn.
  void Over(size_t i) {
    // Entry positions are relative to the window, so its Left and Top are added; one more pixel
    // puts the mouse inside the entry.
    const TWex_SelectForm::Entry& e = form_.Entries[i];
    MoveMouse(form_.Left + e.X + 1, form_.Top + e.Y + 1);
    Frame();
  }

  TWex_SelectForm form_;
  std::vector<std::string> chosen_;
};

TEST_F(TableGamesSelectTest, EntriesStackUnderTheTitle) {
  const std::string wide(30, 'w');  // 240 pixels: wider than the window
  Choose({"选择", "A", wide, "B"});
  ASSERT_EQ(form_.Entries.size(), 4u);
  EXPECT_EQ(form_.Entries[0].Y, 40);
  EXPECT_EQ(form_.Entries[0].X, (194 - 32) / 2);
  EXPECT_EQ(form_.Entries[0].Color, 0x001Fu);
  EXPECT_EQ(form_.Entries[1].Y, 60);
  // Centred for one 8-pixel letter: (194 - 8) / 2 = 93.
  EXPECT_EQ(form_.Entries[1].X, 93);
  EXPECT_EQ(form_.Entries[1].Color, 0x0841u);
  EXPECT_EQ(form_.Entries[2].Y, 80);
  // Wrapped at 170 pixels, the entry starts at (194 - 170) / 2 = 12 and takes two lines of 20.
  EXPECT_EQ(form_.Entries[2].X, 12);
  EXPECT_EQ(form_.Entries[2].Width, 170);
  EXPECT_EQ(form_.Entries[2].Height, 40);
  EXPECT_EQ(form_.Entries[3].Y, 120);  // after a two-line entry
  EXPECT_TRUE(form_.Shown);
  EXPECT_EQ(Handler().Modal, &form_);
}

TEST_F(TableGamesSelectTest, APressOnAChoiceClosesWithItsNumber) {
  Choose({"选择", "A", "B"});
  Over(0);  // the title is never chosen
  EXPECT_EQ(form_.Selected, 0);
  form_.MouseDown(kLeftButton, MouseX, MouseY);
  EXPECT_TRUE(form_.Shown);
  Over(2);
  EXPECT_EQ(form_.Selected, 2);
  EXPECT_EQ(Handler().MouseOverWidget(), &form_);
  form_.MouseDown(kLeftButton, MouseX, MouseY);
  EXPECT_FALSE(form_.Shown);
  EXPECT_EQ(Handler().Modal, nullptr);
  // Kind 1, index 2. The single element also proves that the press on the title reported nothing.
  EXPECT_EQ(chosen_, std::vector<std::string>{"1 2"});
  // A closed window draws nothing and picks nothing.
  Handler().ClearMouseOver();
  Over(1);
  EXPECT_EQ(Handler().MouseOverWidget(), nullptr);
}

}  // namespace
