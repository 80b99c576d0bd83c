// The item mall: the cart's checks and the order it becomes, the coupon question, removing
// from the cart, the tabs and pages over the catalogue, and the bulletin file.
#include "features/trade/mall_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/trade/mall_bulletin.h"
#include "features/trade/mall_buttons.h"
#include "features/trade/mall_cart.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_dialogs.h"
#include "windows/tests/store_fixture.h"
#include "world/role/role_answers.h"
#include "world/role/role_sync_info.h"
#include "world/scene/stage_tables.h"

namespace {

using Requests = std::vector<std::string>;
using Strings = std::vector<std::string>;

// A and B weigh nothing in these tests and kHeavy weighs 10, so only kHeavy can run into the
// weight check.
constexpr uint16_t kItemA = 28019, kItemB = 28020, kHeavy = 28021;

// Writes a 16-bit value low byte first, the way item ids and counts stand in the requests.
std::string Word(uint16_t v) {
  return std::string{char(v & 0xFF), char(v >> 8)};
}

class MallStoreTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    InstallRoleAnswers();  // the coupon is found in the role's bag
    DefineItem(kItemA, 20, 0, 0);
    DefineItem(kItemB, 21, 0, 0);
    DefineItem(kHeavy, 20, 0, 10);
    DefineItem(TWex_store::kCoupon, 20);
    role().pointsBalance = 1000;
    role().strength = 20;  // carries 100
    // The position in this list is the button number given to Buy: 0 is A at 10 points, 1 is B at
    // 20 and 2 is kHeavy at 1. The catalogue has to be in place before the store opens, because
    // the tabs are built from it.
    MallCatalogue = {{"cat", {{"series", {{kItemA, 10}, {kItemB, 20}, {kHeavy, 1}}}}}};
  }
  // The catalogue is global and outlives the fixture, so it is emptied here to keep one test's
  // goods out of the next.
  void TearDown() override {
    MallCatalogue.clear();
    StoreWindowTest::TearDown();
  }
  // Gives a store ready for buying. The opening request is dropped so that later checks see only
  // orders, and tab 1 is selected because the store opens on the bulletin, where the goods are
  // hidden.
  TWex_store& Open() {
    OpenMallStore(true);
    TakeRequests();
    MallStore->SelectTab(1);
    return *MallStore;
  }
  // Buy button j asks; the prompt is answered with n.
  void Buy(int32_t j, int32_t n) {
    MallStore->BuyButtons[size_t(j)]->MouseDown(kLeftButton, 0, 0);
    AnswerNumber(n);
  }
  // Builds the expected order: two leading bytes, then a 16-bit item and a 16-bit count for each
  // pair, in the order given.
  static std::string Order(std::initializer_list<std::pair<uint16_t, uint16_t>> pairs) {
    std::string order{char(159), char(51)};
    for (const auto& [item, count] : pairs) order += Word(item) + Word(count);
    return order;
  }
};

TEST_F(MallStoreTest, OpeningAsksTheServerAndShowsTheBulletinTabModal) {
  OpenMallStore(true);
  EXPECT_EQ(TakeRequests(), Requests{"1w"});
  TWex_store& mall = *MallStore;
  EXPECT_TRUE(mall.Visible);
  EXPECT_EQ(MenuHandler->Modal, &mall);
  EXPECT_EQ(mall.Tab, 0);
  EXPECT_TRUE(mall.CatalogueReady);
  EXPECT_FALSE(mall.GoodsCells[0]->Visible);
  EXPECT_TRUE(mall.BulletinBars[0]->Visible);
  EXPECT_EQ(mall.InfoLine(1), "游戏点数:1000");
  mall.CloseForm();
  EXPECT_FALSE(mall.Visible);
  // Closing only hides the store and gives up modality; the window stays registered and can be
  // opened again.
  EXPECT_TRUE(MenuHandler->IsRegistered(&mall));
  EXPECT_EQ(MenuHandler->Modal, nullptr);
}

TEST_F(MallStoreTest, TheRecommendedCellsShowTheServersItemsAtTheirCataloguePrices) {
  OpenMallStore(true);
  for (const TWex_ItemImage* cell : MallStore->RecommendedCells) EXPECT_EQ(cell->Picture, 0);
  // An id the catalogue does not sell shows nothing; the first goods with the id gives the price.
  MallCatalogue[0].series.push_back({"more", {{kItemB, 99}}});
  // The first id is sold in both series, at 20 and at 99, and must show 20. The second id is 0 and
  // the third is not in the catalogue, so both cells stay empty with a price of 0.
  StageTables.Create().mallRecommendedItems = {kItemB, 0, 30000};
  MallStore->OpenStore();
  const TWex_store& mall = *MallStore;
  EXPECT_EQ(mall.RecommendedCells[0]->Picture, kItemB);
  EXPECT_EQ(mall.RecommendedPrices[0], 20);
  for (size_t m : {1u, 2u}) {
    EXPECT_EQ(mall.RecommendedCells[m]->Picture, 0) << m;
    EXPECT_EQ(mall.RecommendedPrices[m], 0) << m;
  }
  // Every opening reads them again.
  StageTables->mallRecommendedItems = {0, 0, kItemA};
  // The ids have moved: cell 0 must lose its old picture and cell 2 gain one, so a cell left over
  // from the previous opening would show up here.
  MallStore->OpenStore();
  EXPECT_EQ(mall.RecommendedCells[0]->Picture, 0);
  EXPECT_EQ(mall.RecommendedCells[2]->Picture, kItemA);
  EXPECT_EQ(mall.RecommendedPrices[2], 10);
}

TEST_F(MallStoreTest, TheOrderCountsEachItemOnceInTheOrderItFirstCame) {
  TWex_store& mall = Open();
  Buy(0, 3);
  Buy(1, 2);
  Buy(0, 1);
  EXPECT_EQ(mall.Cart.Count(), 6);
  // Four pieces of A at 10 and two of B at 20 make 80.
  EXPECT_EQ(mall.Cart.PointTotal(), 80);
  mall.CheckoutButton->MouseDown(kLeftButton, 0, 0);
  // The two purchases of A are merged into one pair of 4, which keeps the first place although A
  // was also bought last.
  EXPECT_EQ(TakeRequests(), Requests{Order({{kItemA, 4}, {kItemB, 2}})});
  EXPECT_EQ(mall.Cart.Count(), 0);
  EXPECT_TRUE(mall.PendingOrder.empty()) << "nothing waits for a coupon answer";
  // Without a coupon in the bag the order leaves at once, then the cart is emptied and the window
  // hidden.
  EXPECT_FALSE(mall.Visible);
  // An empty cart sends nothing.
  mall.Checkout();
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(MallStoreTest, TheCartRefusesPastFiftyPiecesThePointsOrTheWeight) {
  TWex_store& mall = Open();
  Buy(0, 48);
  // 48 + 3 would be 51. The purchase is refused as a whole rather than filled up to 50, which is
  // why the next two pieces still fit.
  Buy(0, 3);
  EXPECT_EQ(NoticeTexts(), Strings{"超出商城可购买上限！"});
  Buy(0, 2);
  EXPECT_EQ(mall.Cart.Count(), 50);
  mall.ClearCart();
  // One point short of the two pieces of B bought next, so the border of the points check is hit
  // exactly.
  role().pointsBalance = 39;
  Buy(1, 2);  // 40 points
  EXPECT_EQ(NoticeTexts().back(), "游戏点数不足");
  EXPECT_EQ(mall.Cart.Count(), 0);
  Buy(2, 11);  // 110 of 100
  EXPECT_EQ(NoticeTexts().back(), "超出负重");
  // Ten pieces weigh exactly the 100 the role can carry, so reaching the limit is still allowed.
  Buy(2, 10);
  EXPECT_EQ(mall.Cart.WeightTotal(), 100);
  EXPECT_EQ(mall.InfoLine(10), "100/100");
  // A cancelled prompt adds nothing.
  mall.BuyButtons[0]->MouseDown(kLeftButton, 0, 0);
  CancelNumber();
  EXPECT_EQ(mall.Cart.Count(), 10);
}

TEST_F(MallStoreTest, TheCartChecksTableAndTotals) {
  struct Case {
    const char* name;
    int32_t held;  // pieces of the 10-point, weight-10 item already in the cart
    int32_t n;
    MallBuyer buyer;
    const char* refusal;
  };
  // The buyer is written as points, weight already carried and weight limit. The checks run in the
  // order pieces, weight, points, and rows that break several rules show it by the notice they
  // expect. For the weight, 95 + 10 is 105 against 104; for the points, three pieces cost 30
  // against 29. The huge count would come to 20000000000 points, more than 32 bits hold, so the
  // piece limit has to stop it before a product in that width could wrap.
  const Case cases[] = {
      {"fits", 0, 5, {50, 0, 50}, nullptr},
      {"one piece too many", 45, 6, {1000, 0, 1000}, "超出商城可购买上限！"},
      {"limit comes before weight", 45, 6, {0, 0, 0}, "超出商城可购买上限！"},
      {"carried weight counts", 0, 1, {1000, 95, 104}, "超出负重"},
      {"weight comes before points", 0, 1, {0, 95, 104}, "超出负重"},
      {"points short by one", 2, 1, {29, 0, 1000}, "游戏点数不足"},
      {"huge count", 0, 2000000000, {~0u, 0, 1000}, "超出商城可购买上限！"},
  };
  for (const Case& c : cases) {
    MallCart cart;
    // Fills the cart with a generous buyer so that only the second call is under test. With
    // nothing held this adds 0 pieces, which is accepted as well.
    ASSERT_EQ(cart.Add(kHeavy, 10, c.held, {1000, 0, 1000}), nullptr) << c.name;
    const char* refusal = cart.Add(kHeavy, 10, c.n, c.buyer);
    // EXPECT_STREQ takes null pointers, so an accepted purchase compares equal to nullptr.
    EXPECT_STREQ(refusal, c.refusal) << c.name;
    // A refusal must leave the count and both totals as they were.
    EXPECT_EQ(cart.Count(), c.refusal ? c.held : c.held + c.n) << c.name;
    EXPECT_EQ(cart.PointTotal(), 10 * cart.Count()) << c.name;
    EXPECT_EQ(cart.WeightTotal(), 10 * cart.Count()) << c.name;
  }
}

TEST_F(MallStoreTest, ACartCellRemovesTheEntryItShowsAndAnEmptyCellNothing) {
  TWex_store& mall = Open();
  Buy(0, 6);  // row 0: five of A, row 1: one of A
  Buy(1, 1);
  // Seven pieces need two rows of five, and the cart has scrolled to the second. The cells
  // therefore start at entry 5: the sixth A, then B, then nothing.
  ASSERT_EQ(mall.CartScroll->Position, 1);
  EXPECT_EQ(mall.CartCells[0]->Picture, kItemA);
  EXPECT_EQ(mall.CartCells[1]->Picture, kItemB);
  EXPECT_EQ(mall.CartCells[2]->Picture, 0);
  mall.CartCells[2]->MouseDown(kLeftButton, 0, 0);  // empty
  EXPECT_EQ(mall.Cart.Count(), 7);
  mall.CartCells[1]->MouseDown(kLeftButton, 0, 0);  // entry 6, the piece of B
  EXPECT_EQ(mall.Cart.Count(), 6);
  EXPECT_EQ(mall.Cart.PointTotal(), 60);
  EXPECT_EQ(mall.CartCells[1]->Picture, 0);
  // Back on the first row, cell 0 stands for entry 0, so the same cell now removes a different
  // piece.
  mall.CartScroll->StepBack();
  mall.CartCells[0]->MouseDown(kLeftButton, 0, 0);
  EXPECT_EQ(mall.Cart.Count(), 5);
  mall.ClearButton->MouseDown(kLeftButton, 0, 0);
  EXPECT_EQ(mall.Cart.Count(), 0);
  EXPECT_EQ(mall.Cart.PointTotal(), 0);
}

TEST_F(MallStoreTest, TheCouponIsAskedForAndTheSameOrderGoesEitherWay) {
  role().AddItem(TWex_store::kCoupon, 0, 0, 0);
  for (const bool use : {true, false}) {
    TWex_store& mall = Open();
    Buy(1, 2);
    mall.Checkout();
    // The order is held back until the question is answered.
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(OKCancelForm->Prompt, "是否使用商城「八折」优待卷？");
    AnswerQuestion(use);
    const Requests sent = TakeRequests();
    // Accepting sends the use of the coupon and then the order; declining sends the order alone.
    // The order's bytes are the same in both rounds.
    ASSERT_EQ(sent.size(), use ? 2u : 1u) << use;
    EXPECT_EQ(sent.back(), Order({{kItemB, 2}})) << use;
    if (use) {
      EXPECT_EQ(sent[0].substr(0, 3), "\x0B" + Word(TWex_store::kCoupon)) << "used first";
    }
    EXPECT_TRUE(mall.PendingOrder.empty());
  }
}

TEST_F(MallStoreTest, TabsPastTheCategoriesAndAnEmptyCatalogueKeepTheTabShown) {
  TWex_store& mall = Open();
  EXPECT_EQ(mall.Tab, 1);
  // There is one category, so tab 3 has no page. The press must leave both the selection and the
  // look of the tabs unchanged.
  mall.Tabs[3]->MouseDown(kLeftButton, 0, 0);
  EXPECT_EQ(mall.Tab, 1);
  EXPECT_EQ(mall.Tabs[1]->Down, 1);
  EXPECT_EQ(mall.Tabs[3]->Down, 0);
  EXPECT_EQ(mall.Tabs[3]->State, 0) << "the pressed tab is not shown pressed";
  EXPECT_TRUE(mall.GoodsCells[0]->Visible);
  mall.Tabs[0]->MouseDown(kLeftButton, 0, 0);
  EXPECT_EQ(mall.Tab, 0);
  EXPECT_FALSE(mall.BuyButtons[0]->Visible);

  MallStore->CloseForm();  // closing gives the modality back before the window goes
  MallStore.Free();
  MallCatalogue.clear();
  OpenMallStore(false);
  EXPECT_FALSE(MallStore->CatalogueReady);
  // With no catalogue there is no goods page to go to, so the store stays on the bulletin tab.
  MallStore->SelectTab(1);
  EXPECT_EQ(MallStore->Tab, 0);
  // The catalogue arrives later: the pages are built then.
  MallCatalogue = {{"cat", {{"series", {{kItemA, 10}}}}}};
  OpenMallStore(true);
  MallStore->SelectTab(1);
  EXPECT_EQ(MallStore->Tab, 1);
}

TEST_F(MallStoreTest, SeriesAndGoodsPagesStayInTheirRanges) {
  std::vector<TWex_Series> series(6);
  for (size_t s = 0; s < series.size(); ++s) series[s].name = "s" + std::to_string(s + 1);
  // Prices run from 1 to 23, so a price read from a cell tells which goods it shows.
  for (uint16_t g = 0; g < 23; ++g) series[0].goods.push_back({uint16_t(kItemA), uint16_t(g + 1)});
  series[0].goods[21].item = 0;  // an id of 0 shows nothing
  MallCatalogue = {{"cat", series}};
  TWex_store& mall = Open();
  EXPECT_FALSE(mall.SeriesArrows[0]->Visible);
  EXPECT_TRUE(mall.SeriesArrows[1]->Visible);
  EXPECT_EQ(mall.SeriesButtons[3]->Text, "s4");
  EXPECT_TRUE(mall.SeriesButtons[0]->Selected);
  mall.ScrollGoodsPage(1);
  EXPECT_EQ(mall.GoodsPage, 0);
  mall.ScrollGoodsPage(2);
  mall.ScrollGoodsPage(2);
  mall.ScrollGoodsPage(2);
  // Ten goods fit on a page, so 23 fill pages 0 to 2 and the third step forward has no effect.
  EXPECT_EQ(mall.GoodsPage, 2);
  // Page 2 starts at index 20. Index 21 has the id 0 and leaves a gap in cell 1; the goods after
  // it do not move up.
  EXPECT_EQ(mall.PriceTexts[0], "21");
  EXPECT_EQ(mall.PriceTexts[1], "");
  EXPECT_EQ(mall.GoodsCells[1]->Picture, 0);
  EXPECT_EQ(mall.PriceTexts[2], "23");
  mall.BuyButtons[1]->MouseDown(kLeftButton, 0, 0);  // the id-0 goods asks nothing
  // A number prompt would have taken modality from the store.
  EXPECT_EQ(MenuHandler->Modal, &mall);
  mall.ScrollSeries(2);
  // Four series fit on a page and series are counted from 1, so the second page starts at 5.
  // Turning it also returns the goods to their first page.
  EXPECT_EQ(mall.Series, 5);
  EXPECT_EQ(mall.GoodsPage, 0);
  EXPECT_FALSE(mall.SeriesArrows[1]->Visible);
  EXPECT_TRUE(mall.SeriesButtons[1]->Visible);
  EXPECT_FALSE(mall.SeriesButtons[2]->Visible);
  mall.SeriesButtons[1]->MouseDown(kLeftButton, 0, 0);
  EXPECT_EQ(mall.Series, 6);
  mall.ScrollSeries(1);
  mall.ScrollSeries(1);
  EXPECT_EQ(mall.SeriesPage, 0);
}

TEST(MallBulletinTest, TextIsCutInThirtyEightByteLinesWithoutSplittingACharacter) {
  const std::string hundred(100, 'a');
  std::vector<size_t> sizes;
  for (const std::string& line : CutBulletinText(hundred)) sizes.push_back(line.size());
  // 38 + 38 + 24 is 100, so the last line is simply what remains.
  EXPECT_EQ(sizes, (std::vector<size_t>{38, 38, 24}));
  // 37 single bytes, then double-byte characters: the first cut moves back before one.
  const std::string mixed = std::string(37, 'a') + "\xC4\xE3\xC4\xE3";
  EXPECT_EQ(CutBulletinText(mixed), (Strings{std::string(37, 'a'), "\xC4\xE3\xC4\xE3"}));
  // Broken text: a lead byte at the end, lead bytes all through.
  for (const std::string& broken : {std::string(39, 'a') + "\xC4", std::string(81, '\xC4')}) {
    std::string joined;
    for (const std::string& line : CutBulletinText(broken)) {
      // A line must be neither too long nor empty, even where characters cannot be paired; an
      // empty one would mean the cutting made no progress. Joined again, the lines must give back
      // every byte.
      EXPECT_LE(line.size(), kBulletinLineBytes);
      EXPECT_FALSE(line.empty());
      joined += line;
    }
    EXPECT_EQ(joined, broken);
  }
}

TEST(MallBulletinTest, EntriesBeginAfterTheMarkAndTakeTheirTextLines) {
  // The first line is only the beginning of the mark and must not start the entries, so the line
  // after it is lost. Past the mark, lines with text but no number or title continue the current
  // entry, and are dropped while there is none.
  const std::string file =
      "\xB9\xAB\xB8\xE6\r\n"  // a line before the mark
      "x\tlost\ttext\r\n"
      "\xB9\xAB\xB8\xE6\xCF\xEE\xC4\xBF\r\n"  // the mark
      "\tbefore any entry\r\n"
      "\t\torphan\r\n"
      "\r\n"
      "1\tFirst\tline one\r\n"
      "\t\tline two\r\n"
      "2\tSecond\r\n"
      "3\t" +
      std::string(70, 't') + "\t" + std::string(40, 'b') + "\n";
  const std::vector<TWex_Bulletin> bulletin = ParseBulletin(file);
  ASSERT_EQ(bulletin.size(), 3u);
  EXPECT_EQ(bulletin[0].title, "First");
  EXPECT_EQ(bulletin[0].lines, (Strings{"line one", "line two"}));
  EXPECT_TRUE(bulletin[1].lines.empty());
  // The title of 70 bytes is cut to 60, and the text of 40 is split into lines of 38 and 2.
  EXPECT_EQ(bulletin[2].title, std::string(60, 't'));
  EXPECT_EQ(bulletin[2].lines, (Strings{std::string(38, 'b'), "bb"}));
  EXPECT_TRUE(ParseBulletin("1\tno mark\ttext\n").empty());
}

}  // namespace
