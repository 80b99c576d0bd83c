/*
 * Shows the own role's stall goods and turns clicks on them into price requests. Reload copies the
 * goods into Copy, where an entry's index equals its line in the list. A left press runs through
 * EditPrice, the input window and PriceEntered to SendPrice; a right press runs through
 * AskCancelSale and CancelConfirmed to SendPrice with zeros. SendPrice leaves Copy alone:
 * ApplyPendingPrice later fills the line from the pending record, so it has to run before that
 * record is removed.
 */
#include "features/trade/stall_price_forms.h"

#include <algorithm>

#include "features/trade/b_list_box.h"
#include "features/trade/stall_hawk_form.h"
#include "features/trade/stall_input_price_form.h"
#include "features/trade/stall_pending_prices.h"
#include "features/trade/stall_sale_requests.h"
#include "features/trade/stall_variant_forms.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/role_port.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr uint16_t kPricedLineColour = 0xF800;
constexpr uint16_t kPriceTitleColour = 21, kPriceHelpColour = 2016, kPriceTextColour = 0xFFFF;
constexpr int32_t kPricePopupLeft = 150;

std::string PriceListLine(const StallEntry& entry) {
  return ItemName(entry.id) + " X " + std::to_string(entry.count);
}

}  // namespace

int32_t MaxPricedKinds(int32_t tradeLevel) {
  if (tradeLevel < 1 || tradeLevel > 100) return 0;
  // Level 9 gives 0 + 1 = 1 kind, level 10 gives 2 and level 90 gives 10; level 100 would give 11
  // and is held at 10.
  return std::min(tradeLevel / 10 + 1, 10);
}

std::string StallPriceText(const StallEntry& entry) {
  std::string text;
  // Barter goods whose name comes back empty are left out of the text, and the money part then
  // stands alone.
  const std::string name = entry.price1 != 0 ? ItemName(entry.price1) : std::string();
  if (!name.empty()) text = name + " X " + std::to_string(entry.price2);
  // The leading space is there just when barter goods come first: 3 pieces and 500 money read "名称
  // X 3 金钱 500", money alone "金钱 500".
  if (entry.price3 != 0) text += (text.empty() ? "金钱 " : " 金钱 ") + std::to_string(entry.price3);
  return text;
}

StallPriceForm* StallPriceWindow(bool rented) {
  return VariantForm<StallPriceForm>(rented, StallPriceFormB, StallPriceFormK);
}

void OpenStallPriceForm(bool rented) {
  // Read before the price window is shown, because showing it makes it the modal window itself.
  Twb_Form* goods = MenuHandler ? MenuHandler->Modal : nullptr;
  RegisteredVariantForm<StallPriceForm>(rented, StallPriceFormB, StallPriceFormK).ShowFor(goods);
}

bool StallPriceFormsShown(bool rented) {
  const StallPriceForm* price = StallPriceWindow(rented);
  const StallHawkForm* hawk = StallHawkWindow(rented);
  return (price && price->Visible) || (hawk && hawk->Visible);
}

void ApplyPendingPriceToPriceForm(bool rented, uint16_t id, uint16_t value) {
  if (StallPriceForm* window = StallPriceWindow(rented)) window->ApplyPendingPrice(id, value);
}

StallPriceForm::StallPriceForm(bool rented) : Rented(rented) {
  SetBounds(300, 50, 317, 449);
  Visible = Enabled = true;
  Picture = FindKitPicture("lote04");
  auto* close = new Twb_CloseButton(this);
  close->SetBounds(291, 10, 16, 16);
  close->Picture = FindKitPicture("cls002");
  close->SetKind(9);
  close->OnClick = [this] { CloseForm(); };
  List = new TB_ListBox(*this);
  List->MoveTo(29, 80);
  List->HoverHighlight = true;
  List->OnItemClick = [this](int32_t line) { EditPrice(line); };
  List->OnItemRightClick = [this](int32_t line) { AskCancelSale(line); };
  List->OnHover = [this](int32_t line) { HoverEntry(line); };
}

void StallPriceForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitText(2, Left + 85, Top + 20, 1, "《设定价格》", 24, 200, 0, kPriceTitleColour, 0);
  DrawKitText(0, Left + 20, Top + 60, 1, "滑鼠左键=设定价格，滑鼠右键=取消贩卖", 16, 290, 0,
              kPriceHelpColour, 0);
  DrawKitText(0, Left + 30, Top + 400, 1, PriceCaption, 16, 260, 0, kPriceTextColour, 0);
  DrawKitText(0, Left + 30, Top + 420, 1, PriceText, 16, 260, 0, kPriceTextColour, 0);
}

void StallPriceForm::ShowFor(Twb_Form* goodsWindow) {
  // Shown again over itself, it keeps the goods window it gives modality back to.
  if (goodsWindow != this) GoodsWindow = goodsWindow;
  Reload();
  ShowModalForm(this);
}

void StallPriceForm::Reload() {
  HoverLine = -1;
  List->Clear();
  // Blanked so that no entry of an earlier load stays behind the end of a shorter list, where
  // FindEntry would still meet it.
  Copy.fill(StallEntry{});
  if (!wb_Role1) return;
  for (const std::optional<StallEntry>& entry : wb_Role1->stallEntries) {
    if (!entry || entry->id == 0) continue;
    const int64_t line = List->AddItem(PriceListLine(*entry));
    Copy[size_t(line)] = *entry;
    if (entry->Priced()) List->SetItemColor(line, kPricedLineColour);
  }
}

// Null for a line outside the list. The input window and the cancel question answer later with the
// line they were given, and the list may have been reloaded by then, so their handlers look it up
// again here.
const StallEntry* StallPriceForm::Line(int32_t line) const {
  if (line < 0 || line >= List->Count || size_t(line) >= kLines) return nullptr;
  return &Copy[size_t(line)];
}

int32_t StallPriceForm::FindEntry(uint16_t id, uint16_t value) const {
  for (size_t i = 0; i < kLines; ++i) {
    if (Copy[i].id == id && Copy[i].value == value) return int32_t(i);
  }
  return -1;
}

void StallPriceForm::ApplyPendingPrice(uint16_t id, uint16_t value) {
  const int32_t line = FindEntry(id, value);
  // The pending record is looked for just when the goods have a line here; without a record the
  // line keeps its price and colour.
  if (line < 0 || !TakePendingPrice(Rented, Copy[size_t(line)])) return;
  // Colour 0 puts the line back to unpriced after an accepted cancellation.
  List->SetItemColor(line, Copy[size_t(line)].Priced() ? kPricedLineColour : 0);
}

void StallPriceForm::EditPrice(int32_t line) {
  const StallEntry* entry = Line(line);
  if (!entry) return;
  // The limit holds for goods without a price, since changing an existing price adds no kind. At
  // trade level 25 three kinds are allowed: with three priced, a fourth is refused but those three
  // can still be edited.
  if (!Rented && !entry->Priced() && wb_Role1 &&
      wb_Role1->CountPricedStallEntries() >= MaxPricedKinds(Reach<RolePort>().TradingLevel())) {
    Reach<ChatPort>().AddNotice("可贩卖的物品种类已达上限，请先取消一样可贩卖的物品", 0);
    return;
  }
  const std::string priceItem = entry->price1 != 0 ? ItemName(entry->price1) : std::string();
  // The callback keeps the variant and not this window, which may be closed before the answer
  // comes; it is looked up again and the answer dropped when it is gone.
  OpenStallInputPriceForm(Rented).Ask(
      line, "《请输入" + ItemName(entry->id) + "的单价》", entry->price3, entry->price2, priceItem,
      [rented = Rented](int32_t at, uint16_t item, uint32_t money, uint16_t count) {
        if (StallPriceForm* window = StallPriceWindow(rented))
          window->PriceEntered(at, item, money, count);
      });
}

void StallPriceForm::PriceEntered(int32_t line, uint16_t priceItem, uint32_t money,
                                  uint16_t count) {
  const StallEntry* entry = Line(line);
  if (!entry) return;
  // A count means nothing without barter goods, so it is zeroed before the comparison. A price
  // equal to the shown one then sends nothing.
  if (priceItem == 0) count = 0;
  if (priceItem == entry->price1 && count == entry->price2 && money == entry->price3) return;
  SendPrice(*entry, priceItem, count, money);
}

void StallPriceForm::AskCancelSale(int32_t line) {
  const StallEntry* entry = Line(line);
  // Goods without a price are not on sale, so there is nothing to ask about.
  if (!entry || !entry->Priced() || !OKCancelForm) return;
  const std::string question = "确定要取消贩卖" + ItemName(entry->id) + (Rented ? "_" : "？");
  // The line travels through the dialog and comes back as at; as in EditPrice, the window is
  // looked up afresh.
  OKCancelForm->Ask(line, question, [rented = Rented](bool ok, int32_t at) {
    if (StallPriceForm* window = StallPriceWindow(rented)) window->CancelConfirmed(ok, at);
  });
}

void StallPriceForm::CancelConfirmed(bool ok, int32_t line) {
  const StallEntry* entry = Line(line);
  // A price of zeros is the cancellation; it takes the same path as any other change and waits for
  // the server too.
  if (ok && entry) SendPrice(*entry, 0, 0, 0);
}

void StallPriceForm::SendPrice(const StallEntry& goods, uint16_t priceItem, uint16_t count,
                               uint32_t money) {
  SendStallPrice(Rented, goods.id, goods.value, priceItem, count, money);
  // The trade-skill stall keeps one record a goods; the rented stall's answers drop theirs.
  if (!Rented) RemovePendingPrice(false, goods.id, goods.value);
  // Added at the end. If prices of 100 and then 200 are sent before an answer, the trade-skill
  // stall keeps just the 200 record, while the rented one keeps both and finds the 100 first.
  AddPendingPrice(Rented, StallPriceRecord{goods.id, goods.value, priceItem, count, money});
}

void StallPriceForm::HoverEntry(int32_t line) {
  // Staying on one line does nothing, so the pop-up and the texts are built once per line entered.
  if (line == HoverLine) return;
  PriceCaption.clear();
  PriceText.clear();
  HoverLine = line;
  if (line < 0) {
    if (MenuHandler) MenuHandler->SetPopup(nullptr);
    return;
  }
  // No pop-up while the price is being typed. The line is already remembered and the texts
  // cleared, so they come back when the mouse enters another line.
  if (StallInputPriceFormShown(Rented)) return;
  const StallEntry* entry = Line(line);
  if (!entry) return;
  // The pop-up opens kPricePopupLeft pixels left of the list, at the mouse's height.
  Reach<ItemsPort>().ShowItemInfo(entry->id, entry->value, -1,
                                  List->ScreenPos().x - kPricePopupLeft, ::MouseY, entry->variant);
  PriceText = StallPriceText(*entry);
  PriceCaption = PriceText.empty() ? "尚未设定" : "单价=";
}

void StallPriceForm::CloseForm() {
  DropVariantForm(this, StallPriceFormB, StallPriceFormK, GoodsWindow);
}
