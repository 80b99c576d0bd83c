// The stall's buyer window: one goods of another player's stall as the server offers it, its
// price, and how many pieces the own role can take (money, barter pieces, room and carrying
// capacity); buying sends the count and closes the window. One window of each stall variant.
#pragma once

#include <cstdint>
#include <string>

#include "ui/form_global.h"
#include "ui/wb_menu.h"
#include "world/role/role_stall.h"

class Twb_Button;
class Twb_Editor;

class StallTradeForm : public Twb_Form {
 public:
  static constexpr int32_t kMaxCarried = 300;

  explicit StallTradeForm(bool rented);

  void Paint() override;

  // Fills the window with the offer, focused and modal; the count editor and the buy button
  // only when something can be bought.
  void ShowGood(const StallEntry& goods);
  // The largest count the own role can take of the goods, 0 when none.
  static int32_t MaxPurchase(const StallEntry& goods);
  void BuyClick();
  void CloseForm();

  const bool Rented;
  StallEntry Goods;
  std::string StockText, PriceText, Prompt;
  int32_t MaxCount = 0;
  bool ItemInfoShown = false;
  Twb_Editor* CountEditor = nullptr;
  Twb_Button* BuyButton = nullptr;

 private:
  // The item pop-up while the mouse is over the goods' picture.
  void FollowPicturePopup();
};

class TB_StallTradeForm : public StallTradeForm {
 public:
  TB_StallTradeForm() : StallTradeForm(false) {}
};

class TK_StallTradeForm : public StallTradeForm {
 public:
  TK_StallTradeForm() : StallTradeForm(true) {}
};

inline FormGlobal<TB_StallTradeForm> StallTradeFormB;
inline FormGlobal<TK_StallTradeForm> StallTradeFormK;

// The server's offer: the variant's window made and registered when missing, then filled.
void ShowStallTradeOffer(bool rented, const StallEntry& goods);
// The variant's window closed, when open.
void CloseStallTradeForm(bool rented);
