// What the prize windows draw on coloured boxes: the lotto menu's hovered line on red and its
// chosen line on green while a plain line has no box, and the online ring's prize tooltip in
// white on its red box.
#include <gtest/gtest.h>

#include <string>

#include "base/item_table.h"
#include "features/trade/lotto_exchange_form.h"
#include "features/trade/prize_games/online_laba_form.h"
#include "gfx/back_surface.h"
#include "ui/tests/kit_fixture.h"
#include "world/role/own_role.h"

namespace {

constexpr uint16_t kRowsRed = 0xF800, kRowsGreen = 0x07E0, kRowsYellow = 0xFFE0, kRowsBlue = 0x001F,
                   kRowsInk = 0x0841, kRowsWhite = 0xFFFF;

class PrizeRowsDrawingTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    OpenPictures({});
    ItemTable.Create();
    for (const uint16_t id : {58513, 31081, 37158, 37151, 28205, 300}) {
      ItemTable->Add(ItemDef().SetName("Gem" + std::to_string(id)).SetId(id).SetKind(20));
    }
    wb_Role1.Create();
  }
  void Show() {
    BackSurface->Fill(Rect{0, 0, 800, 600}, 0);
    Frame();
  }
};

TEST_F(PrizeRowsDrawingTest, TheLottoMenuBoxesItsHoveredAndChosenLinesOnly) {
  TTal_Lotto2& menu = TTal_Lotto2::Open();
  menu.FillLists();
  menu.Classes[0]->ToggleLine(0);
  // Class 1's rows start at (18, 80) of the window, class 2's at (218, 80); 21 pixels a row.
  const int32_t x1 = menu.Left + 18, x2 = menu.Left + 218, row0 = menu.Top + 80, row1 = row0 + 21;
  MoveMouse(x2 + 4, row0 + 4);
  Show();
  const Rect chosen{x1, row0, x1 + 132, row0 + 16}, plain{x1, row1, x1 + 132, row1 + 16},
      hovered{x2, row0, x2 + 132, row0 + 16};
  EXPECT_GT(Count(0, 0, chosen, kRowsGreen), 0) << "the chosen line on green";
  EXPECT_TRUE(ShowsText("Gem58513X2", kRowsBlue, x1, row0, 0, 192));
  EXPECT_GT(Count(0, 0, hovered, kRowsRed), 0) << "the hovered line on red";
  EXPECT_TRUE(ShowsText("Gem37151X10", kRowsYellow, x2, row0, 0, 192));
  EXPECT_EQ(Count(0, 0, plain, kRowsGreen) + Count(0, 0, plain, kRowsRed), 0) << "no box";
  EXPECT_TRUE(ShowsText("Gem31081X0", kRowsInk, x1, row1, 0, 192));
}

TEST_F(PrizeRowsDrawingTest, TheOnlineRingsTooltipIsWhiteOnRed) {
  wb_Role1->activity.onlineSlotBoard[1] = PrizeEntry{1, 300, 3};
  TRYV_Online_Laba::Open();
  MoveMouse(325 + 10, 160 + 10);  // ring cell 1
  Show();
  const std::string tip = "Gem300 X 3";
  const int32_t width = 12 * int32_t(tip.size());
  EXPECT_GT(Count(0, 0, Rect{345, 165, 345 + width, 181}, kRowsRed), 0) << "the red box";
  EXPECT_TRUE(ShowsText(tip, kRowsWhite, 345, 165, 0, width));
}

}  // namespace
