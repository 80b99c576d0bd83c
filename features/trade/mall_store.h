// The item mall (TWex_store): the whole screen with the catalogue in tabs of categories, rows of
// series and pages of goods, the bulletin tab, the cart with its checks and the checkout that
// sends the order for game points, with the discount coupon when the role holds one. Made once
// and then hidden and shown again.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "features/trade/mall_bulletin.h"
#include "features/trade/mall_cart.h"
#include "features/trade/mall_scroll.h"
#include "ui/wb_menu.h"

class Twb_Button;
class TWex_AddButton;
class TWex_ItemImage;
class TWex_ShowBar;
class TWex_StrBtn;
class TWex_TabButton;
struct TWex_Goods;
struct TWex_Series;

// One tab's pages: its series pages and, per series (from 1), its goods pages. The bulletin
// tab keeps its last bulletin page as the goods pages of series 1.
struct FWex_Page {
  struct Series {
    int32_t lastGoodsPage = 0;
    int32_t goodsCount = 0;
  };
  int32_t lastSeriesPage = 0;
  int32_t seriesCount = 0;
  std::vector<Series> series;
};

class TWex_store : public Twb_Form {
 public:
  static constexpr int32_t kTabs = 5, kSeriesButtons = 4, kGoodsCells = 10, kBulletinBars = 7;
  static constexpr int32_t kCartCells = 20, kCartColumns = 5, kRecommended = 3;
  static constexpr uint16_t kCoupon = 63068;

  TWex_store();
  ~TWex_store() override;

  // The page table and the bulletin from the catalogue as it stands.
  void BuildPages();
  // Asks the server, shows the window modal and focused, and resets it.
  void OpenStore();
  // Hidden, not modal; the window stays registered.
  void CloseForm();
  void ResetStore();

  void SelectTab(int32_t i);
  void ShowSeriesButtons();
  void ScrollSeries(int32_t tag);
  void SelectSeries(int32_t k);
  void ScrollGoodsPage(int32_t tag);
  void ShowGoods();
  void ShowBulletin(int32_t m);
  void AskBuyCount(int32_t j);
  void AddToCart(int32_t n);
  void RemoveFromCart(int32_t t);
  void ShowCart();
  void ClearCart();
  void Checkout();
  void CouponAnswer(bool confirmed);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // The eleven information lines as ResetStore wrote them (lines 1 and 10 get their values when
  // drawn).
  std::string InfoLine(int32_t i) const;
  // The catalogue's series of the current tab, nullptr on the bulletin tab or past the end.
  const TWex_Series* CurrentSeries() const;

  int32_t Tab = 0;
  int32_t Series = 1;
  int32_t SeriesPage = 0;
  int32_t GoodsPage = 0;
  int32_t PendingGoods = -1;  // index in the current series of the goods being asked for
  std::string PendingOrder;   // the order waiting for the coupon answer
  bool CatalogueReady = false;
  std::vector<FWex_Page> Pages;
  std::vector<TWex_Bulletin> Bulletin;
  MallCart Cart;
  std::array<std::string, 11> Info;
  std::array<std::string, kGoodsCells> PriceTexts;
  std::array<uint16_t, kRecommended> RecommendedPrices{};

  Twb_Button* CloseButton = nullptr;
  Twb_Button* CheckoutButton = nullptr;
  Twb_Button* ClearButton = nullptr;
  std::array<TWex_TabButton*, kTabs> Tabs{};
  std::array<TWex_AddButton*, 2> SeriesArrows{};
  std::array<TWex_StrBtn*, kSeriesButtons> SeriesButtons{};
  std::array<TWex_ItemImage*, kGoodsCells> GoodsCells{};
  std::array<TWex_AddButton*, kGoodsCells> BuyButtons{};
  std::array<TWex_AddButton*, 2> PageArrows{};
  std::array<TWex_ShowBar*, kBulletinBars> BulletinBars{};
  std::array<TWex_ItemImage*, kCartCells> CartCells{};
  std::array<TWex_ItemImage*, kRecommended> RecommendedCells{};
  TWex_Scroll* CartScroll = nullptr;

 private:
  int32_t LastGoodsPage() const;
  int32_t CartRow() const;
  void SendOrder(const std::string& order) const;
  void DrawInfo() const;
  void DrawRank() const;

  int32_t background_ = -1, bulletinPicture_ = -1, sidePicture_ = -1, manPicture_ = -1;
};

inline Global<TWex_store> MallStore;

// The mall made and registered when missing (its pages built), then opened. With `catalogue`,
// a mall made before the catalogue came builds its pages again.
void OpenMallStore(bool catalogue);

// The first goods entry with the id in the catalogue's order; nullptr when none.
const TWex_Goods* FindMallGoods(uint16_t item);
