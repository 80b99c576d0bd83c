// What the NPC shop window draws itself: the money and the page's total right-aligned in white,
// and over an empty shop the sold-out note that flickers with the clock's parity.
#include <gtest/gtest.h>

#include <string>

#include "base/item_table.h"
#include "base/now_time.h"
#include "features/trade/rusk_store.h"
#include "features/trade/rusk_store_form.h"
#include "gfx/back_surface.h"
#include "ui/tests/kit_fixture.h"
#include "world/role/own_role.h"

namespace {

constexpr uint16_t kBody = 0x2104, kWhite = 0xFFFF, kYellow = 0xFFE0;
constexpr int32_t kShopLeft = 50, kShopTop = 60;
const std::string kSoldOut = " 目前东西都已卖光,明日请早 ";

class NpcShopDrawingTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    OpenPictures({{"buy001s", 737, 408, kBody}, {"buy001", 737, 408, kBody}});
    ItemTable.Create();
    wb_Role1.Create();
    CreateRuskStore();
  }
  void TearDown() override {
    KitDrawTest::TearDown();
    wb_NowTime = 0;
  }
  void Show(uint32_t now) {
    wb_NowTime = now;
    BackSurface->Fill(Rect{0, 0, 800, 600}, 0);
    Frame();
  }
  // A right-aligned label's digits in the 8-pixel-wide ASCII glyphs of its 100-pixel box.
  bool ShowsRightAligned(const std::string& digits, int32_t left, int32_t top) const {
    const int32_t x = kShopLeft + left + 100 - 8 * int32_t(digits.size());
    return ShowsText(digits, kWhite, x, kShopTop + top, 0, 8 * int32_t(digits.size()));
  }
};

TEST_F(NpcShopDrawingTest, AnEmptyShopFlickersItsSoldOutNote) {
  OpenRuskStoreForm();
  ASSERT_TRUE(RuskStoreForm);
  Show(20000);
  EXPECT_EQ(Pixel(kShopLeft + 20, kShopTop + 300), kBody);
  EXPECT_TRUE(ShowsText(kSoldOut, kYellow, kShopLeft + 235, kShopTop + 45, 0, 300));
  Show(20001);
  EXPECT_FALSE(ShowsText(kSoldOut, kYellow, kShopLeft + 235, kShopTop + 45, 0, 300));
  // Goods in the shop: no note at any time.
  RuskStore->AddGoods(40010, 0, 5);
  Show(20002);
  EXPECT_FALSE(ShowsText(kSoldOut, kYellow, kShopLeft + 235, kShopTop + 45, 0, 300));
}

TEST_F(NpcShopDrawingTest, TheMoneyIsUnsignedAndTheTotalFollowsThePage) {
  RuskStore->AddGoods(40010, 0, 5);
  OpenRuskStoreForm();
  wb_Role1->money = 4000000000u;
  RuskStore->BuyTotal = 35;
  RuskStore->SellTotal = 800;  // its last digits draw none of the pixels "35" needs
  Show(20000);
  EXPECT_TRUE(ShowsRightAligned("4000000000", 154, 324));
  EXPECT_TRUE(ShowsRightAligned("35", 343, 74));
  RuskStoreForm->ShowSellPage();
  Show(20000);
  EXPECT_TRUE(ShowsRightAligned("800", 343, 74));
  EXPECT_FALSE(ShowsRightAligned("35", 343, 74));
}

}  // namespace
