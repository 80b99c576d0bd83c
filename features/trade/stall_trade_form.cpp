/*
 * Turns a goods offer into a modal purchase window and a typed count into a buy request. ShowGood
 * keeps a copy of the offer, prepares the texts once and works out MaxCount; Paint draws from
 * these and follows the mouse, and BuyClick caps the typed number with MaxCount before sending.
 * The request names the goods by the owner and slot held in the own role, not by the copied offer.
 */
#include "features/trade/stall_trade_form.h"

#include <algorithm>
#include <optional>

#include "base/text_utils.h"
#include "features/trade/stall_editor.h"
#include "features/trade/stall_sale_requests.h"
#include "features/trade/stall_variant_forms.h"
#include "gfx/item_pic_db.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"
#include "windows/items/picture_button.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr uint16_t kOfferTextColour = 2016;
// Compared with the price item, not with the goods: paying with it is refused while the role still
// has pocket items.
constexpr uint16_t kOfferBeltPouch = 40943;
// The goods' large picture, where the item pop-up follows the mouse.
constexpr int32_t kOfferPictureX = 30, kOfferPictureY = 30, kOfferPictureSize = 120;
constexpr int32_t kOfferPopupLeft = 120;
// A count of five digits stays within the 16-bit count of the request.
constexpr int32_t kOfferCountDigits = 5;

// Joins the barter part and the money part, leaving out the one that is 0. With price1 set, price2
// = 3 and price3 = 200 the result is "<item> x 3 + 金钱 200"; without price1 the " + " goes too.
std::string OfferPriceText(const StallEntry& goods) {
  std::string text;
  if (goods.price1 != 0) text = ItemName(goods.price1) + " x " + std::to_string(goods.price2);
  if (!text.empty() && goods.price3 != 0) text += " + ";
  if (goods.price3 != 0) text += "金钱 " + std::to_string(goods.price3);
  return text;
}

}  // namespace

void ShowStallTradeOffer(bool rented, const StallEntry& goods) {
  RegisteredVariantForm<StallTradeForm>(rented, StallTradeFormB, StallTradeFormK).ShowGood(goods);
}

// Looks the window up without making one, so a call while none is open does nothing.
void CloseStallTradeForm(bool rented) {
  if (StallTradeForm* window =
          VariantForm<StallTradeForm>(rented, StallTradeFormB, StallTradeFormK))
    window->CloseForm();
}

StallTradeForm::StallTradeForm(bool rented) : Rented(rented) {
  SetBounds(300, 50, 317, 449);
  Visible = Enabled = true;
  Picture = FindKitPicture("lote04");
  CountEditor = MakeStallEditor(this, "yes003", 30, 260, 158, 32, kOfferCountDigits);
  BuyButton =
      MakePictureButton(this, FindKitPicture("Buy002"), 60, 380, 56, 30, [this] { BuyClick(); });
  MakePictureButton(this, FindKitPicture("Buy003"), 200, 380, 56, 30, [this] { CloseForm(); });
}

void StallTradeForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitPicture(FindKitPicture("vendor01"), Left + 23, Top + 23, true);
  const int32_t strip = FindKitPicture("vendor02");
  for (const int32_t y : {170, 220})
    DrawKitPictureRect(strip, Left + 10, Top + y, Rect{0, 0, 297, 4}, true);
  if (DXSurItemDB)
    DXSurItemDB->DrawLargeItemPicture(Left + kOfferPictureX, Top + kOfferPictureY, Goods.id);
  DrawKitText(2, Left + 165, Top + 75, 1, StockText, 24, 12 * int32_t(StockText.size()), 0,
              kOfferTextColour, 0);
  DrawKitText(0, Left + 22, Top + 190, 1, "单价 =", 20, 100, 0, kOfferTextColour, 0);
  DrawKitText(0, Left + 80, Top + 190, 1, PriceText, 24, 8 * int32_t(PriceText.size()), 0,
              kOfferTextColour, 0);
  DrawKitText(0, Left + 22, Top + 240, 1, Prompt, 20, 8 * int32_t(Prompt.size()), 0,
              kOfferTextColour, 0);
  FollowPicturePopup();
}

void StallTradeForm::FollowPicturePopup() {
  const int32_t x = ::MouseX - Left, y = ::MouseY - Top;
  const bool over = x >= kOfferPictureX && x < kOfferPictureX + kOfferPictureSize &&
                    y >= kOfferPictureY && y < kOfferPictureY + kOfferPictureSize;
  // Only a change of state acts, so the pop-up is requested once on entering the picture and
  // cleared once on leaving, not on every frame.
  if (over == ItemInfoShown) return;
  ItemInfoShown = over;
  if (over) {
    Reach<ItemsPort>().ShowItemInfo(Goods.id, Goods.value, -1, Left - kOfferPopupLeft, Top,
                                    Goods.variant);
  } else if (MenuHandler) {
    MenuHandler->SetPopup(nullptr);
  }
}

void StallTradeForm::ShowGood(const StallEntry& goods) {
  Goods = goods;
  StockText = "还剩" + std::to_string(goods.count) + "个";
  PriceText = OfferPriceText(goods);
  MaxCount = MaxPurchase(goods);
  ShowModalForm(this);
  const bool buys = MaxCount > 0;
  if (buys) {
    // MaxPurchase knows the role's means but not the stock, which caps the count here.
    MaxCount = std::min<int32_t>(MaxCount, goods.count);
    Prompt = "请问要买几个？(1.." + std::to_string(MaxCount) + ")";
  } else {
    Prompt = "没有足够的金钱或物品可购买或负重不足";
  }
  CountEditor->Visible = buys;
  BuyButton->Visible = buys;
  // Comes after the window was made modal, so that the editor ends up with the keyboard.
  if (buys && MenuHandler) MenuHandler->SetFocus(CountEditor);
}

// The smallest of what the price allows, the free piece room and the spare carrying weight. For a
// price of 2 pieces and 100 money, a role with 7 pieces and 250 money affords min(7 / 2, 250 /
// 100) = 2.
int32_t StallTradeForm::MaxPurchase(const StallEntry& goods) {
  if (!wb_Role1) return 0;
  const Twb_Role& role = *wb_Role1;
  const int64_t have =
      role.CountFreeItemByIdValue(goods.price1, 0, ItemDefaultVariant(goods.price1));
  const int64_t money = role.money;
  int64_t affordable = 0;
  // Each branch divides only by a part above 0. A price with neither part leaves affordable at 0,
  // so nothing can be bought.
  if (goods.price2 > 0 && goods.price3 > 0) {
    affordable = std::min(have / goods.price2, money / goods.price3);
  } else if (goods.price2 > 0) {
    affordable = have / goods.price2;
  } else if (goods.price3 > 0) {
    affordable = money / goods.price3;
  }
  if (affordable == 0) return 0;
  int64_t room = kMaxCarried - role.CountCarriedPieces(true);
  // Goods of weight 0 skip the division and are limited by the piece room alone.
  if (const uint8_t weight = ItemWeight(goods.id); weight > 0) {
    room =
        std::min<int64_t>(room, (int64_t(role.GetCarryWeight()) - role.GetItemsWeight()) / weight);
  }
  // A role already over the piece or weight limit gives a negative room, which becomes 0.
  return int32_t(std::max<int64_t>(std::min(affordable, room), 0));
}

void StallTradeForm::BuyClick() {
  const std::optional<int32_t> typed = DecimalName(CountEditor->RawText);
  // Without a number above 0 the window stays open for another try.
  if (!typed || *typed <= 0) return Reach<ChatPort>().AddNotice("请输入大于1的整数", 0);
  if (Goods.price1 == kOfferBeltPouch && wb_Role1 && wb_Role1->HasPocketItems())
    return Reach<ChatPort>().AddNotice("请先卸下霹雳腰包上的东西", 0);
  if (MaxCount <= 0 || !wb_Role1) return;
  // A typed 99 with a MaxCount of 12 buys 12. MaxCount stays within kMaxCarried, so the cast to 16
  // bits below loses nothing.
  const int32_t count = std::min(*typed, MaxCount);
  SendStallBuy(Rented, wb_Role1->viewedStallOwner, wb_Role1->viewedStallSlot, uint16_t(count));
  CloseForm();
}

void StallTradeForm::CloseForm() {
  DropVariantForm(this, StallTradeFormB, StallTradeFormK);
}
