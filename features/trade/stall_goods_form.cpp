/*
 * Shows the carried items in a grid beside the stall's goods in a list, for both stall variants.
 * Clicks on either side become put-in and take-out requests, and the goods list changes when
 * UpdateEntry is handed an entry. Lines mirrors the list box row by row, so the two must be added
 * to and erased from together. ActiveButtons picks the text buttons from the stall's state; Draw
 * paints that set and MouseDown tests the same set, passing a hit to DoAction.
 */
#include "features/trade/stall_goods_form.h"

#include <cstdio>
#include <string>

#include "features/trade/b_list_box.h"
#include "features/trade/stall_pending_prices.h"
#include "features/trade/stall_price_forms.h"
#include "features/trade/stall_variant_forms.h"
#include "ui/item_grid.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/wb_dialog_buttons.h"
#include "windows/chat/stall_timers.h"
#include "world/men/man_manager.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr int32_t kGoodsWindowWidth = 500, kGoodsWindowHeight = 379;
// A text button's width is its caption's byte length times 8, so 8 bytes give 64 pixels. The money
// button has its own fixed width instead.
constexpr int32_t kGoodsButtonHeight = 20, kGoodsButtonPixelsPerByte = 8,
                  kGoodsMoneyButtonWidth = 62;
constexpr uint16_t kGoodsTitleColour = 21, kGoodsCountColour = 2016, kGoodsPriceColour = 0xFFFF;
constexpr uint16_t kGoodsButtonText = 31, kGoodsHoverText = 2113, kGoodsHoverBack = 2016;
constexpr size_t kGoodsShortName = 10, kGoodsRentedNameCut = 20;

}  // namespace

// Both variants shorten from 11 bytes on, but cut at different lengths. A 12-byte name with count
// 3 loses two bytes and ends in ".. X 3"; rented, it stays whole because the cut is at 20, and
// still gets ".. x 3".
std::string StallGoodsLine(const StallEntry& entry, bool rented) {
  const std::string name = ItemName(entry.id);
  const std::string count = std::to_string(entry.count);
  if (name.size() <= kGoodsShortName) return name + " X " + count;
  return name.substr(0, rented ? kGoodsRentedNameCut : kGoodsShortName) +
         (rented ? ".. x " : ".. X ") + count;
}

StallInOutItemForm* StallGoodsWindow(bool rented) {
  return VariantForm<StallInOutItemForm>(rented, TBStallGoodsWindow, TKStallGoodsWindow);
}

void OpenStallGoodsWindow(bool rented) {
  RegisteredVariantForm<StallInOutItemForm>(rented, TBStallGoodsWindow, TKStallGoodsWindow)
      .ShowStall();
}

void CloseStallGoodsWindow(bool rented) {
  if (rented) {
    DropForm(TKStallGoodsWindow);
  } else {
    DropForm(TBStallGoodsWindow);
  }
}

// The count prompts' callbacks call this after sending, so that input returns to the goods window.
// If the window has closed meanwhile, nothing happens.
void MakeStallGoodsWindowModal(bool rented) {
  if (StallInOutItemForm* window = StallGoodsWindow(rented); window && MenuHandler)
    MenuHandler->SetModal(1, window);
}

// ---- The window ----

StallInOutItemForm::StallInOutItemForm(bool rented) : Rented(rented) {
  SetBounds(kLeft, kTop, kGoodsWindowWidth, kGoodsWindowHeight);
  Visible = true;
  Enabled = true;
  Picture = FindKitPicture("sghost01");
  auto* close = new Twb_CloseButton(this);
  close->Picture = FindKitPicture("cls002");
  close->SetBounds(475, 10, 16, 16);
  close->Visible = true;
  close->Enabled = true;
  // Captures the variant flag by value rather than the window, because the call drops the very
  // window that owns the button.
  close->OnClick = [rented] { CloseStallGoodsWindow(rented); };

  Grid = new TVorn_Grid(*this);
  Grid->SetBounds(25, 100, 232, 168);
  Grid->SetPicture("market03");
  Grid->Setup(0, 0, 0, 0);
  Grid->Locked = true;  // nothing is dragged out: a release on a cell puts one piece in
  // A left click passes its cell on, so that exact piece can be removed. A right click leaves the
  // cell out, since the asked count is later removed by kind.
  Grid->OnCellClick = [this](uint16_t id, uint16_t value, uint8_t condition, uint8_t, uint16_t cell,
                             const std::string&) { PutOnePiece(id, value, cell, condition); };
  Grid->OnCellRightClick = [this](uint16_t id, uint16_t value, uint8_t condition, uint8_t, uint16_t,
                                  const std::string&) { AskPutCount(id, value, condition); };

  Goods = new TB_ListBox(*this);
  Goods->SetBackground("clrball4", 0, 0, 181, 201);
  Goods->SetTrack("cwugon21", 180, 0, 15, 200);
  Goods->SetUpButton("cwugon22", 180, 0, 15, 15);
  Goods->SetDownButton("cwugon23", 180, 185, 15, 15);
  Goods->SetThumb("cwugon24", 180, 15, 13, 13);
  Goods->MoveTo(270, 80);
  Goods->HoverHighlight = true;
  Goods->OnItemClick = [this](int32_t line) { TakeOnePiece(line); };
  Goods->OnItemRightClick = [this](int32_t line) { AskTakeCount(line); };
  Goods->OnHover = [this](int32_t line) { HoverEntry(line); };
}

void StallInOutItemForm::ShowStall() {
  Reload();
  if (MenuHandler) MenuHandler->ShowForm(this, true);
  ShowModalForm(this);
}

// Both the list box and Lines are emptied before refilling, so their indexes start level again.
// Without an own role the window stays empty.
void StallInOutItemForm::Reload() {
  HoverLine = -1;
  Goods->Clear();
  Lines.clear();
  if (!wb_Role1) return;
  for (const auto& place : wb_Role1->stallEntries) {
    // A place with id 0 holds nothing. giveBack has no effect on an entry that is new to the list,
    // so refilling returns no pieces to the grid.
    if (place && place->id != 0) UpdateEntry(*place, true);
  }
}

// Goods are told apart by id and value together; the variant plays no part in the match.
int32_t StallInOutItemForm::FindEntry(uint16_t id, uint16_t value) const {
  for (size_t line = 0; line < Lines.size(); ++line) {
    if (Lines[line].id == id && Lines[line].value == value) return int32_t(line);
  }
  return -1;
}

int32_t StallInOutItemForm::EntryCount(uint16_t id, uint16_t value) const {
  const int32_t line = FindEntry(id, value);
  return line < 0 ? 0 : Lines[size_t(line)].count;
}

// The entry carries the new total, not a difference. Depending on that total, the line is added,
// rewritten or removed.
void StallInOutItemForm::UpdateEntry(const StallEntry& entry, bool giveBack) {
  int32_t line = FindEntry(entry.id, entry.value);
  const std::string text = StallGoodsLine(entry, Rented);
  if (line < 0) {
    // A zero count for goods that are not listed needs no line.
    if (entry.count == 0) return;
    line = int32_t(Goods->AddItem(text));
    Lines.push_back(entry);
  } else {
    StallEntry& shown = Lines[size_t(line)];
    if (giveBack) {
      // Returns the difference one piece at a time: 5 shown and 3 now gives two pieces back. It
      // has to run before the shown entry is overwritten or erased, as the old count is lost then.
      for (int32_t n = entry.count; n < shown.count; ++n)
        Grid->AddItemByKind(entry.id, entry.value, entry.variant, 0, 1);
    }
    if (entry.count == 0) {
      Goods->DeleteItem(line);
      Lines.erase(Lines.begin() + line);
      // Erasing shifts the later lines up, so the remembered hover index no longer names the same
      // goods.
      HoverLine = -1;
      return;
    }
    Goods->SetItemText(line, text);
    shown = entry;
  }
  // Reached by both new and rewritten lines, so the colour follows the entry's current prices.
  Goods->SetItemColor(line, entry.Priced() ? kPricedColour : 0);
}

void StallInOutItemForm::ApplyPendingPrice(uint16_t id, uint16_t value) {
  const int32_t line = FindEntry(id, value);
  const int32_t pending = FindPendingPrice(Rented, id, value);
  // Needs both a listed line and a pending record; with either missing the line keeps its old
  // prices.
  if (line < 0 || pending < 0) return;
  const StallPriceRecord price = PendingPriceList(Rented)[size_t(pending)];
  StallEntry& shown = Lines[size_t(line)];
  // Just the three prices are taken over. The count stays as last shown, and the pending record is
  // not removed here.
  shown.price1 = price.price1;
  shown.price2 = price.price2;
  shown.price3 = price.price3;
  Goods->SetItemColor(line, shown.Priced() ? kPricedColour : 0);
}

void StallInOutItemForm::HoverEntry(int32_t line) {
  // Repeated hover calls for the same line stop here, so the item info is not requested again.
  if (line == HoverLine) return;
  PriceCaption.clear();
  PriceText.clear();
  HoverLine = line;
  // Leaving the lines takes the popup down; the price texts were already cleared above.
  if (line < 0 || size_t(line) >= Lines.size()) {
    if (MenuHandler) MenuHandler->SetPopup(nullptr);
    return;
  }
  // While the price windows are up, the line is remembered but neither item info nor a price is
  // shown.
  if (StallPriceFormsShown(Rented)) return;
  const StallEntry& entry = Lines[size_t(line)];
  const int32_t mouseY = MenuHandler ? MenuHandler->MouseY : 0;
  // The info sits 150 pixels left of the list's edge: with the window at 200 and the list at 270,
  // x is 320.
  Reach<ItemsPort>().ShowItemInfo(entry.id, entry.value, -1, Left + Goods->Left - 150, mouseY,
                                  entry.variant);
  PriceText = StallPriceText(entry);
  if (!PriceText.empty()) PriceCaption = "单价=";
}

// ---- The stall's state ----

bool StallInOutItemForm::StallSetUp() const {
  // The state is read from the own man's flag, not kept in the window. Without an own man the
  // stall counts as not standing.
  const Twb_Man* own = GetOwnMan();
  return own && (own->statusFlags & Twb_Man::kStallFlag) != 0;
}

bool StallInOutItemForm::CloseOnly() const {
  return Rented && BarStall().ownStallOpen;
}

// ---- Text buttons ----

std::vector<StallInOutItemForm::TextButton> StallInOutItemForm::ActiveButtons() const {
  const int32_t secondRow = Rented ? 326 : 330;
  const auto button = [](StallAction action, const char* caption, int32_t x, int32_t y) {
    return TextButton{action, caption, x, y,
                      int32_t(std::char_traits<char>::length(caption)) * kGoodsButtonPixelsPerByte};
  };
  const TextButton packUp = button(StallAction::kPackUp, "收起摊位", 180, secondRow);
  // A standing or close-only stall offers packing up alone. The other buttons, including the
  // rented money button, come back once neither state holds.
  if (StallSetUp() || CloseOnly()) return {packUp};
  std::vector<TextButton> buttons{button(StallAction::kPrice, "设定价格", 30, 300),
                                  button(StallAction::kSlogan, "设定叫卖对话", 30, secondRow),
                                  button(StallAction::kSetUp, "摆设摊位", 180, 300)};
  if (Rented) buttons.push_back({StallAction::kMoney, "提领金钱", 30, 350, kGoodsMoneyButtonWidth});
  return buttons;
}

bool StallInOutItemForm::MouseOn(const TextButton& button, int32_t x, int32_t y) const {
  const int32_t left = Left + button.x, top = Top + button.y;
  // Left and top edges count, right and bottom do not. With the window at (200, 70), the price
  // button at (30, 300) answers from x 230 and for y 370 to 389.
  return x >= left && x < left + button.width && y >= top && y < top + kGoodsButtonHeight;
}

void StallInOutItemForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (const TextButton& button : ActiveButtons()) {
    // Leaves the loop at the first hit, since the action may close this window.
    if (MouseOn(button, x, y)) return DoAction(button.action);
  }
}

void StallInOutItemForm::DoAction(StallAction action) {
  const bool changesStall = action == StallAction::kPrice || action == StallAction::kSlogan ||
                            action == StallAction::kSetUp;
  // An expired rental blocks pricing, slogans and setting up, while packing up and withdrawing
  // money still work.
  if (Rented && changesStall && BarStall().timers[0].duration <= 0)
    return Reach<ChatPort>().AddNotice("摊位期限已到期！", 0);
  switch (action) {
    case StallAction::kPrice:
      if (StallSetUp()) return Reach<ChatPort>().AddNotice("摆摊时不能做这件事", 0);
      // Pricing needs any goods at all, whereas SetUp asks for at least one priced entry.
      if (!wb_Role1 || wb_Role1->CountStallEntries() == 0)
        return Reach<ChatPort>().AddNotice("目前随身摊内无任何物品", 0);
      return OpenStallPriceForm(Rented);
    case StallAction::kSlogan:
      if (StallSetUp()) return Reach<ChatPort>().AddNotice("摆摊时不能做这件事", 0);
      return OpenHawkStringForm(Rented);
    case StallAction::kSetUp:
      return SetUp();
    case StallAction::kPackUp:
      return PackUp();
    case StallAction::kMoney:
      return Reach<TradePort>().OpenStallMoneyWindow();
  }
}

// ---- Drawing ----

void StallInOutItemForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  Grid->Paint();
  DrawKitText(2, Left + 105, Top + 30, 1, "身上", 24, 100, 0, kGoodsTitleColour, 0);
  DrawKitText(2, Left + 325, Top + 30, 1, "随身摊", 24, 100, 0, kGoodsTitleColour, 0);
  DrawKitText(0, Left + 270, Top + 60, 1, "红字-已设定价格可以贩卖", 20, 220, 0, kPricedColour, 0);
  char count[64];
  // Counts kinds of goods, one per line, not pieces.
  std::snprintf(count, sizeof count, "目前已存放%d种物品", int(Lines.size()));
  DrawKitText(0, Left + 325, Top + 340, 1, count, 20, 170, 0, kGoodsCountColour, 0);
  DrawKitText(0, Left + 280, Top + 290, 1, PriceCaption, 20, 210, 0, kGoodsPriceColour, 0);
  DrawKitText(0, Left + 280, Top + 310, 1, PriceText, 20, 210, 0, kGoodsPriceColour, 0);
}

void StallInOutItemForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  for (const TextButton& button : ActiveButtons()) {
    // Hover is worked out afresh at each draw with the same test as a click, so the highlighted
    // area is the area that answers.
    const bool over = MouseOn(button, handler.MouseX, handler.MouseY);
    DrawKitText(0, Left + button.x, Top + button.y, over ? 0 : 1, button.caption,
                kGoodsButtonHeight, button.width, over ? kGoodsHoverBack : 0,
                over ? kGoodsHoverText : kGoodsButtonText, 0);
  }
  if (Rented) {
    char money[64];
    std::snprintf(money, sizeof money, "摊位内金额:%d", int(BarStall().stallValue));
    DrawKitText(0, Left + 130, Top + 350, 1, money, 20, 200, 0, kPricedColour, 0);
  }
  // Children come last so that they lie over the background and texts.
  DrawChildren(handler);
}
