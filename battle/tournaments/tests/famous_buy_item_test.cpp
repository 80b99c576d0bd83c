// The war-loot shop: opening by the war port, the rows' click rectangles and selection, the
// description under the mouse or of the choice, buying with its money check, and a good the
// item table lacks.
#include "battle/tournaments/famous_buy_item.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/item_table.h"
#include "base/port.h"
#include "battle/tournaments/tests/famous_windows_fixture.h"
#include "ui/ports/war_port.h"
#include "ui/wb_button.h"

namespace {

// The goods' names by row; row 3 has a ten-byte name, the longest here.
const char* const kShopNames[kFamousGoods] = {"回气丹", "回血丹", "破阵丹药丸", "铁甲丹",
                                              "疾风丹", "战魂丹", "金刚丹",     "大还丹"};

// Fixture that stocks the item table for the shop. Each good gets a distinct kind byte, 40 plus
// its row, so row 6 carries 46, the value the buying test later finds in the stored slot.
class FamousBuyItemTest : public FamousWindowsTest {
 protected:
  void SetUp() override {
    FamousWindowsTest::SetUp();
    ItemTable.Create();
    for (int32_t row = 1; row <= kFamousGoods; ++row) {
      // Rows count from 1, so the default missingRow of 0 matches none and the whole list is
      // added.
      if (row == missingRow) continue;
      ItemDef def;
      def.SetId(kFamousGoodsList[size_t(row - 1)].item)
          .SetName(kShopNames[row - 1])
          .SetKind(uint8_t(40 + row))
          .SetDescription("说明" + std::to_string(row));
      ItemTable->Add(def);
    }
  }
  // Goes through the port as the game does. With a shop already open it returns that same window,
  // so a test may call it twice.
  static Ttal_Famous_BuyItem& Open() {
    Reach<WarPort>().OpenFamousItemShop();
    return *FamousBuyItem;
  }
  // Presses one pixel inside the row's top left corner, which needs a row with a name: a nameless
  // row has an empty rectangle.
  static void ClickRow(Ttal_Famous_BuyItem& shop, int32_t row) {
    const Rect r = shop.RowRect(row);
    shop.MouseDown(0, r.left + 1, r.top + 1);
  }
  const QuickSlot& FirstStored() const { return fakes->store.ExtendedRows[0][0]; }

  // The row left out of the item table. It must be set before SetUp runs, since the table is
  // filled there.
  int32_t missingRow = 0;
};

TEST_F(FamousBuyItemTest, TheWarPortOpensTheShopOnceModal) {
  Ttal_Famous_BuyItem& shop = Open();
  EXPECT_TRUE(Handler().IsRegistered(&shop));
  EXPECT_EQ(Handler().Modal, &shop);
  EXPECT_EQ(shop.Selected, Ttal_Famous_BuyItem::kNoRow);
  // Names counts from 0 while rows count from 1, so index 2 is row 3.
  EXPECT_EQ(shop.Names[2], "破阵丹药丸");
  ClickRow(shop, 2);
  Open();
  EXPECT_EQ(FamousBuyItem.get(), &shop);
  EXPECT_EQ(shop.Selected, 2) << "an open shop is left as it is";
  // The click empties FamousBuyItem, so the checks below ask the global and no longer use the
  // reference.
  shop.CloseButton->OnClick();
  EXPECT_FALSE(FamousBuyItem);
  EXPECT_EQ(Handler().Modal, nullptr);
  EXPECT_TRUE(Sent().empty());
}

// Left 220, Top 80: the left column's rectangles end at Left + 16 per name byte, the right
// column's at Left + 200 + 16 per byte.
TEST_F(FamousBuyItemTest, RowRectanglesFollowTheNamesLengths) {
  const Ttal_Famous_BuyItem& shop = Open();
  struct Case {
    int32_t row;
    // Rows lie 35 pixels apart and the fifth starts the right column at the top again: row 4 is at
    // 168 + 3 * 35 = 273, row 5 back at 168. Row 1's six bytes end its rectangle at 220 + 96 =
    // 316, only 28 pixels from its left edge.
    Rect rect;
  } cases[] = {{1, {288, 168, 220 + 16 * 6, 185}},
               {3, {288, 238, 220 + 16 * 10, 255}},
               {4, {288, 273, 220 + 16 * 6, 290}},
               {5, {488, 168, 420 + 16 * 6, 185}},
               {8, {488, 273, 420 + 16 * 6, 290}}};
  for (const Case& c : cases) {
    const Rect r = shop.RowRect(c.row);
    EXPECT_EQ((std::vector<int32_t>{r.left, r.top, r.right, r.bottom}),
              (std::vector<int32_t>{c.rect.left, c.rect.top, c.rect.right, c.rect.bottom}))
        << c.row;
  }
}

TEST_F(FamousBuyItemTest, AClickSelectsTheRowUnderItAndElsewhereNothing) {
  Ttal_Famous_BuyItem& shop = Open();
  // Row 1's six-byte name is drawn to x 336, its rectangle ends at 316.
  shop.MouseDown(0, 320, 170);
  EXPECT_EQ(shop.Selected, Ttal_Famous_BuyItem::kNoRow);
  shop.MouseDown(0, 300, 240);  // row 3
  EXPECT_EQ(shop.Selected, 3);
  shop.MouseDown(0, 290, 170);
  EXPECT_EQ(shop.Selected, 1);
  // A press off every row keeps the earlier choice instead of clearing it.
  shop.MouseDown(0, 250, 100);
  EXPECT_EQ(shop.Selected, 1);
}

TEST_F(FamousBuyItemTest, BuyingChecksTheMoneyFillsTheShortcutRowsAndSends) {
  Ttal_Famous_BuyItem& shop = Open();
  wb_Role1->warLoot = 1000;
  // There is money enough here, so it is the missing choice alone that stops the purchase, and it
  // does so without a notice.
  shop.BuyButton->OnClick();  // no selection
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Notices().empty());
  shop.Selected = 6;  // 28202 for 300
  // One short of the price is refused, and the exact price is accepted further down.
  wb_Role1->warLoot = 299;
  shop.BuyButton->OnClick();
  EXPECT_EQ(Notices(), std::vector<std::string>{"战利金金额不足/0"});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(FirstStored().id, 0);
  // A refusal leaves the shop open with its choice, so the second press needs no new selection.
  ASSERT_TRUE(FamousBuyItem);
  wb_Role1->warLoot = 300;
  shop.BuyButton->OnClick();
  EXPECT_EQ(FirstStored().id, 28202);
  EXPECT_EQ(FirstStored().value, 0);
  EXPECT_EQ(FirstStored().variant, 46) << "the item's kind byte";
  EXPECT_EQ(fakes->queuedAtShortcuts, 0u) << "the shortcut rows take the item before the request";
  // The last two bytes are the item id, low byte first: 28202 is 0x6E2A.
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x31\x1C\x03\x2A\x6E", 5)});
  EXPECT_FALSE(FamousBuyItem);
}

TEST_F(FamousBuyItemTest, TheDescriptionFollowsTheMouseUntilARowIsChosen) {
  Ttal_Famous_BuyItem& shop = Open();
  const auto hover = [&](int32_t row) {
    const Rect r = shop.RowRect(row);
    MoveMouse(r.left + 1, r.top + 1);
  };
  MoveMouse(10, 10);
  EXPECT_EQ(shop.DescribedRow(), Ttal_Famous_BuyItem::kNoRow);
  for (const int32_t row : {1, 5, 8}) {
    hover(row);
    EXPECT_EQ(shop.DescribedRow(), row);
  }
  // With the mouse off the rows and nothing chosen, even the heading of the description is not
  // drawn.
  MoveMouse(10, 10);
  Frame();
  EXPECT_FALSE(ShowsText("物品说明:", 0x001F, 270, 300));
  hover(3);
  EXPECT_EQ(shop.DescribedRow(), 3);
  Frame();
  EXPECT_TRUE(ShowsText("物品说明:", 0x001F, 270, 300));
  EXPECT_TRUE(ShowsText("说明3", 0x001F, 320, 330, 0, 200));
  // The mouse goes back to row 3 after the choice, so row 7 can be described only because a choice
  // outranks the mouse.
  ClickRow(shop, 7);
  hover(3);
  EXPECT_EQ(shop.DescribedRow(), 7);
  Frame();
  EXPECT_TRUE(ShowsText("说明7", 0x001F, 320, 330, 0, 200));
}

TEST_F(FamousBuyItemTest, TheShopDrawsItsHeadingsMoneyAndPrices) {
  Ttal_Famous_BuyItem& shop = Open();
  wb_Role1->warLoot = 77;
  ClickRow(shop, 3);
  Frame();
  // Prices follow the grid of the names: row 6 is second in the right column, so its price is at
  // 378 + 200 and 168 + 35.
  EXPECT_TRUE(ShowsText("300", 0xFFFF, 578, 203)) << "row 6's price";
  EXPECT_TRUE(ShowsText("50", 0xFFFF, 378, 168));
  EXPECT_EQ(Pixel(490, 380), 0x07E0) << "the money line's green box";
  // Row 3's rectangle starts at (288, 238), so this point lies just inside it.
  EXPECT_EQ(Pixel(290, 240), 0xF800) << "the chosen name's red box";
}

// The picture, 357 wide, is drawn in six cuts to 417 by 382: its columns from 200 on repeat at
// x 260, its rows 55..162 at y 160 and 220. The buttons sit over it, inside the 8-pixel border.
TEST_F(FamousBuyItemTest, TheBackgroundIsWidenedFromSixCutsAndTheButtonsShow) {
  constexpr uint16_t kLeftPart = 0x4208, kRightPart = 0x8410, kBuy = 0x1111, kClose = 0x2222;
  OpenPictures({{"amuse21", 357, 217, kLeftPart, {}, 200, kRightPart},
                {"saf001", 3 * 56, 30, kBuy},
                {"saf002", 3 * 56, 30, kClose}});
  Open();
  // The mouse waits outside the window so that no row is described while the pixels are read.
  MoveMouse(10, 10);
  Frame();
  struct Case {
    int32_t x, y;  // relative to the window at (220, 80)
    uint16_t colour;
  } cases[] = {{5, 5, kLeftPart},      {230, 100, kRightPart}, {415, 100, kRightPart},
               {5, 375, kLeftPart},    {199, 375, kLeftPart},  {200, 375, kRightPart},
               {259, 375, kRightPart}, {415, 375, kRightPart}, {5, 150, kLeftPart},
               {118, 323, kBuy},       {273, 323, kClose},     {117, 323, kLeftPart}};
  for (const Case& c : cases) EXPECT_EQ(Pixel(220 + c.x, 80 + c.y), c.colour) << c.x << "," << c.y;
}

class FamousBuyItemGapTest : public FamousBuyItemTest {
 protected:
  // The row is chosen before the base fills the table; set afterwards, it would leave nothing out.
  void SetUp() override {
    missingRow = 6;
    FamousBuyItemTest::SetUp();
  }
};

TEST_F(FamousBuyItemGapTest, AGoodTheItemTableLacksIsLoggedAndCannotBeChosen) {
  // The capture surrounds the opening because the missing good is logged there.
  testing::internal::CaptureStderr();
  Ttal_Famous_BuyItem& shop = Open();
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("28202"), std::string::npos) << log;
  EXPECT_EQ(shop.Names[5], "");
  EXPECT_TRUE(shop.RowRect(6).Empty());
  // This point would hit row 6 if it had a name, its place being at (488, 203).
  shop.MouseDown(0, 490, 205);
  EXPECT_EQ(shop.Selected, Ttal_Famous_BuyItem::kNoRow);
  // The gap does not shift the later goods: row 7 keeps its own name.
  EXPECT_EQ(shop.Names[6], "金刚丹");
}

}  // namespace
