/*
 * Shows the card offers sent by the server as a scrolling list and turns clicks into requests to
 * buy one, withdraw the own one, open the mall or open the price form. ShowCardMarket parses the
 * records into Offers. TopLine, RowsShown and the scroll thumb then decide which offers Draw
 * paints, and MouseDown uses the same numbers to turn a click into an index in Offers. UpdateRows
 * has to run after every change of Offers or TopLine, because DrawRow indexes the list without a
 * check of its own. Cancelling, buying and opening the mall end in CloseForm, which empties the
 * list and drops the window.
 */
#include "features/trade/card_market.h"

#include <algorithm>
#include <cstdio>

#include "base/file_log.h"
#include "base/item_table.h"
#include "base/text_utils.h"
#include "features/trade/card_price_form.h"
#include "features/trade/mall_store.h"
#include "net/msg_fields.h"
#include "net/msg_sender.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "ui/wb_cursor.h"
#include "ui/wb_scroll.h"
#include "windows/items/pets/pet_widgets.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"

namespace {

constexpr uint16_t kMarketTitleColour = 0x07FF, kMarketEmptyColour = 0xF81F,
                   kMarketHeadColour = 0xFE04;
constexpr uint16_t kMarketLabelColour = 0x07E0, kMarketWhite = 0xFFFF, kMarketYellow = 0xFFE0,
                   kMarketRed = 0xF800;
constexpr int32_t kMarketCharWidth = 8;
constexpr uint8_t kCardMarketCode = 155;

// One clickable caption under the list. MouseDown and Paint both walk the table, so a new entry
// becomes clickable and visible together, but Paint spaces the captions by index and does not read
// the area.
struct MarketAction {
  const char* label;
  Rect area;  // on the screen
  void (Ttal_MonthCard_info_type::*run)();
};
constexpr MarketAction kMarketActions[] = {
    {"贩卖储值卡", {330, 454, 420, 472}, &Ttal_MonthCard_info_type::OfferCard},
    {"取消贩卖", {463, 454, 514, 472}, &Ttal_MonthCard_info_type::CancelOffer},
    {"购买储值卡", {538, 454, 626, 472}, &Ttal_MonthCard_info_type::BuyCard},
    {"点数兑换宝物", {643, 454, 748, 472}, &Ttal_MonthCard_info_type::OpenMall},
};

// Both edges count as inside, so an area from 330 to 420 is 91 pixels wide.
bool InMarketArea(const Rect& r, int32_t x, int32_t y) {
  return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

void MarketText(int32_t font, int32_t x, int32_t y, const std::string& text, uint16_t colour,
                uint16_t back = 0) {
  // The drawn width is one cell more than the text: 8 bytes in font 2 give 12 * 8 + 12 = 108
  // pixels.
  const int32_t cell = font == 2 ? 12 : kMarketCharWidth;  // a byte's width
  DrawKitText(font, x, y, back == 0 ? 1 : 0, text, font == 2 ? 24 : 16,
              cell * int32_t(text.size()) + cell, back, colour, 0);
}

// The number ending at x, then " " and the unit.
void MarketNumberThen(int32_t x, int32_t y, int64_t number, const char* unit, uint16_t colour,
                      uint16_t back) {
  // Right alignment relies on digits of 8 pixels each: 500 with x = 224 starts at 200, and the
  // unit starts at 232, one blank after the number. A longer number grows to the left, so the
  // units stay in one column.
  const std::string digits = std::to_string(number);
  MarketText(0, x - kMarketCharWidth * int32_t(digits.size()), y, digits + " " + unit, colour,
             back);
}

// A request is the code byte, the sub byte and then the packed fields. Without a sender it is
// dropped silently, yet the callers still close the window.
void SendMarketRequest(uint8_t sub, const std::string& fields = {}) {
  if (MsgSender) MsgSender->SendRaw(std::string{char(kCardMarketCode), char(sub)} + fields);
}

std::string MarketItemName(uint16_t item) {
  uint16_t index = 0;
  return GetItemDef(item, index).Name();
}

}  // namespace

std::optional<Ttal_MonthCardOffer> Ttal_MonthCardOffer::Parse(std::string_view record) {
  if (record.size() != kSize) {
    WriteErrorLog("card market: an offer record of " + std::to_string(record.size()) +
                  " bytes ignored");
    return std::nullopt;
  }
  // The order of the reads is the layout of the record: 4 + 2 + 2 + 4 + 2 + 2 + 2 + 1 + 17 + 1 =
  // 37 bytes. A field added, moved or resized here has to match kSize and the server.
  MsgFieldReader r(record);
  Ttal_MonthCardOffer offer;
  offer.seller = r.Int();
  offer.points = r.Word();
  offer.days = r.Word();
  offer.price = r.Int();
  offer.itemCount = r.Word();
  offer.item = r.Word();
  offer.itemValue = r.Word();
  offer.itemKind = r.Byte();
  offer.sellerName = r.Field(17);
  offer.type = r.Byte();
  return offer;
}

void ShowCardMarket(const std::vector<std::string>& records) {
  Ttal_MonthCard_info_type& window = RegisteredForm(CardMarketForm);
  window.ClearOffers();
  // A record of the wrong size is skipped alone; the others are still listed.
  for (const std::string& record : records) {
    if (const std::optional<Ttal_MonthCardOffer> offer = Ttal_MonthCardOffer::Parse(record))
      window.AddOffer(*offer);
  }
  window.UpdateRows();
  // Comes after the list is filled, since the thumb's position depends on the number of offers.
  window.PlaceThumb();
}

Ttal_MonthCard_info_type::Ttal_MonthCard_info_type() {
  SetBounds(280, 40, 500, 450);
  SetBorderWidth(8);
  Visible = Enabled = true;
  background_ = FindKitPicture("cser_1");
  inner_ = FindKitPicture("cser_3");
  underline_ = FindKitPicture("Life07");
  MakePetButton(this, "cls002", false, 470, 0, 16, 16, [this] { CloseForm(); });
  MakePetButton(this, "scr007", false, 455, 32, 12, 12, [this] { ScrollUp(); });
  MakePetButton(this, "scr008", false, 455, 370, 12, 12, [this] { ScrollDown(); });
  Thumb = new Twb_ScrollButton(this);
  Thumb->SetBounds(453, kThumbMin, 15, 27);
  Thumb->Picture = FindKitPicture("cser_2");
  Thumb->Orientation = 1;
  // The thumb's Top runs from 42 to 345, a travel of 303 pixels; PlaceThumb and ThumbMoved convert
  // between this range and TopLine.
  Thumb->SetMin(kThumbMin);
  Thumb->SetMax(kThumbMax);
  Thumb->Visible = Thumb->Enabled = true;
  Thumb->OnMove = [this] { ThumbMoved(); };
}

// Selection and top line are indexes into the old list, so they are reset with it. RowsShown must
// drop to 0 as well, or the next Draw would read offers that are gone.
void Ttal_MonthCard_info_type::ClearOffers() {
  Offers.clear();
  Selected = -1;
  TopLine = 0;
  UpdateRows();
  if (MenuHandler) MenuHandler->SetFocus(this);
}

void Ttal_MonthCard_info_type::UpdateRows() {
  // Only the offers from the top line on fill rows: a row past the list shows nothing.
  RowsShown = std::clamp(OfferCount() - TopLine, 0, kRows);
}

void Ttal_MonthCard_info_type::CloseForm() {
  Offers.clear();
  if (Cursor) Cursor->CancelCarry();
  // Only the registered window is dropped. The window may be gone after this call, so callers make
  // it their last step and touch no member afterwards.
  if (CardMarketForm.get() == this) DropForm(CardMarketForm);
}

// Takes screen coordinates and makes them relative to the window. Rows repeat every 21 pixels but
// only the first 17 of each respond: 117 below the window's top is still row 1, while 118 to 121
// fall in the gap and give -1. The row may still be an empty one, which MouseDown checks against
// RowsShown.
int32_t Ttal_MonthCard_info_type::RowAt(int32_t x, int32_t y) const {
  const int32_t wx = x - Left, wy = y - Top;
  if (wx < 45 || wx > 450 || wy < 80) return -1;
  const int32_t row = (wy - 80) / 21;
  if (row >= kRows || wy > 96 + 21 * row) return -1;
  return row;
}

void Ttal_MonthCard_info_type::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (const MarketAction& action : kMarketActions) {
    // Returns at once because the action may have dropped this window.
    if (InMarketArea(action.area, x, y)) return (this->*action.run)();
  }
  const int32_t row = RowAt(x, y);
  // Selected is an index into the whole list, not a screen row, so the selection stays with its
  // offer while scrolling.
  if (row >= 0 && row < RowsShown) Selected = TopLine + row;
}

void Ttal_MonthCard_info_type::OfferCard() {
  RegisteredForm(CardPriceForm).FocusField(0);
}

// Looks for the first offer whose seller is the own role; the selected row plays no part. Type 0
// is withdrawn with sub code 60 and type 1 with 66. An unknown type is logged and leaves the
// window open.
void Ttal_MonthCard_info_type::CancelOffer() {
  const int32_t own = OwnRoleId();
  const auto mine = std::find_if(Offers.begin(), Offers.end(),
                                 [own](const Ttal_MonthCardOffer& o) { return o.seller == own; });
  if (mine == Offers.end()) return Reach<ChatPort>().AddNotice("你并未贩卖储值卡", 0);
  if (mine->type > 1) {
    return WriteErrorLog("card market: own offer of type " + std::to_string(mine->type) +
                         " not withdrawn");
  }
  SendMarketRequest(mine->type == 0 ? 60 : 66);
  CloseForm();
}

// Buys the selected offer after checking locally that the own role has the money and the pieces
// asked for. Only the seller's id is sent, so that id alone names the offer to the server.
void Ttal_MonthCard_info_type::BuyCard() {
  if (Offers.empty()) return;
  if (Selected < 0 || Selected >= OfferCount()) {
    return Reach<ChatPort>().AddNotice("请选择欲购买的储值卡", 0);
  }
  const Ttal_MonthCardOffer offer = Offers[size_t(Selected)];
  const Twb_Role* role = wb_Role1.get();
  // Without an own role any price of 0 or more counts as unaffordable. The sign is tested before
  // the cast because a negative price would turn into a huge unsigned number.
  const bool moneyShort = offer.price >= 0 && (!role || role->money < uint32_t(offer.price));
  const bool itemsShort =
      offer.item != 0 && (!role || role->CountFreeItemByIdValue(offer.item, offer.itemValue,
                                                                offer.itemKind) < offer.itemCount);
  if (moneyShort || itemsShort || offer.seller <= 0) {
    return Reach<ChatPort>().AddNotice("金额或所需物品数量不足", 0);
  }
  if (offer.type > 1) {
    return WriteErrorLog("card market: offer of type " + std::to_string(offer.type) +
                         " not bought");
  }
  // As in CancelOffer, the type picks the sub code: 61 for type 0, 67 for type 1.
  SendMarketRequest(offer.type == 0 ? 61 : 67, MsgPackInt(offer.seller));
  CloseForm();
}

void Ttal_MonthCard_info_type::OpenMall() {
  OpenMallStore(false);
  CloseForm();
}

void Ttal_MonthCard_info_type::ScrollUp() {
  if (TopLine >= 1) --TopLine;
  PlaceThumb();
}

void Ttal_MonthCard_info_type::ScrollDown() {
  // TopLine stops at OfferCount() - 14, where the last offer fills the last row. With 14 offers or
  // fewer the limit is 0 or below and the list does not move.
  if (TopLine < OfferCount() - kRows) ++TopLine;
  PlaceThumb();
}

// Maps TopLine onto the thumb's travel: with 34 offers the last top line is 20, so TopLine 10
// gives 42 + 303 * 10 / 20 = 193. A list that fits goes to the top, which also avoids dividing by
// 0 at exactly 14 offers.
void Ttal_MonthCard_info_type::PlaceThumb() {
  UpdateRows();
  Thumb->Top = OfferCount() <= kRows
                   ? kThumbMin
                   : kThumbMin + (kThumbMax - kThumbMin) * TopLine / (OfferCount() - kRows);
}

void Ttal_MonthCard_info_type::ThumbMoved() {
  if (OfferCount() <= kRows) return;
  TopLine = (OfferCount() - kRows) * (Thumb->Top - kThumbMin) / (kThumbMax - kThumbMin);
  UpdateRows();
}

void Ttal_MonthCard_info_type::Paint() {
  DrawKitPicture(background_, Left, Top, true);
  DrawKitPicture(inner_, Left + 24, Top + 40, true);
  MarketText(2, Left + 200, Top + 15, "储值交易", kMarketTitleColour);
  if (Offers.empty()) {
    MarketText(0, Left + 180, Top + 130, "尚未有储值卡交易", kMarketEmptyColour);
  } else {
    const char* heads[] = {"卖家名称", "点数", "天数", "所需价格", "+物品"};
    const int32_t xs[] = {84, 210, 270, 330, 410};
    for (size_t i = 0; i < 5; ++i)
      MarketText(0, Left + xs[i], Top + 55, heads[i], kMarketHeadColour);
  }
  for (size_t a = 0; a < std::size(kMarketActions); ++a) {
    // These captions use fixed screen positions, like the click areas, while the rest of the
    // window is drawn from Left and Top. Moving the window means changing both.
    const int32_t x = 332 + 104 * int32_t(a);
    MarketText(0, x, 456, kMarketActions[a].label, kMarketLabelColour);
    DrawKitPictureRect(underline_, x, 474, Rect{0, 0, 86, 2}, true);
  }
}

// Needs a row below RowsShown. The printed number is the place on the screen, so the first visible
// row reads "1." even after scrolling. The item column shows only that something is needed until
// the mouse is over the row; then the name and count appear there and again in the window's head.
void Ttal_MonthCard_info_type::DrawRow(int32_t row, bool hovered) const {
  const Ttal_MonthCardOffer& offer = Offers[size_t(TopLine + row)];
  const int32_t y = Top + 80 + 21 * row;
  const bool selected = TopLine + row == Selected;
  const uint16_t colour = hovered || selected ? kMarketYellow : kMarketWhite;
  const uint16_t back = hovered ? kMarketRed : 0;
  MarketText(0, Left + 40, y, std::to_string(row + 1) + "." + TrimBlanks(offer.sellerName), colour, back);
  MarketNumberThen(Left + 224, y, offer.points, "点", colour, back);
  MarketNumberThen(Left + 284, y, offer.days, "天", colour, back);
  MarketNumberThen(Left + 374, y, offer.price, "两", colour, back);
  if (offer.item == 0) return MarketText(0, Left + 424, y, "无", colour, back);
  if (!hovered) return MarketText(0, Left + 416, y, "需要", colour, back);
  char wanted[64];
  std::snprintf(wanted, sizeof wanted, "%s%d个", MarketItemName(offer.item).c_str(),
                int(offer.itemCount));
  DrawKitText(0, Left + 416, y, 0, wanted, 16, 80, back, colour, 0);
  MarketText(0, Left + 316, Top + 20, wanted, kMarketLabelColour);
}

void Ttal_MonthCard_info_type::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t hovered = MouseInside(handler) ? RowAt(handler.MouseX, handler.MouseY) : -1;
  // Rows come after Paint, whose background would cover them, and before the child buttons and
  // thumb.
  for (int32_t row = 0; row < RowsShown; ++row) DrawRow(row, row == hovered);
  DrawChildren(handler);
}
