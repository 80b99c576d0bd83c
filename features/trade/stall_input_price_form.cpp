/*
 * Asks the seller for a unit price in goods, money or both and hands it back through a callback.
 * Ask stores the goods line and the answer and fills the three editors; OkClick checks their
 * texts, closes the window and then calls the answer. A field that fails its check puts a notice
 * in the chat and leaves the window as it is. The trade-skill stall and the rented one share this
 * code, each with a form slot of its own picked by the rented flag.
 */
#include "features/trade/stall_input_price_form.h"

#include <optional>

#include "base/gb_big5.h"
#include "base/item_table.h"
#include "base/text_utils.h"
#include "features/trade/stall_editor.h"
#include "features/trade/stall_variant_forms.h"
#include "gfx/simplified_chinese.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_edit.h"
#include "windows/items/picture_button.h"

namespace {

constexpr uint16_t kInputTextColour = 2113;
constexpr int32_t kInputWindowWidth = 250, kInputTitleTop = 20, kInputTitleHeight = 25;
constexpr const char* kPriceNotANumber = "请输入大于1的整数";

struct PriceFieldCaption {
  const char* text;
  int32_t x, y;
};
// The positions are offsets from the window's corner; Paint adds Left and Top.
constexpr PriceFieldCaption kPriceFieldCaptions[] = {
    {"物品名称", 100, 60}, {"X", 120, 120}, {"数量", 33, 148}, {"+", 120, 175}, {"金钱", 33, 210}};

// A price item may be bartered when its trade class lets it into a stall.
bool BarterableClass(uint8_t itemClass) {
  return itemClass == 1 || itemClass == 2 || itemClass == 10 || itemClass == 11;
}

// The result is false so that a check can refuse and return in one statement; OkClick, which
// returns nothing, casts it away.
bool RefusePrice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
  return false;
}

// The price item named in the name field, 0 for an empty field; false after a refusal.
bool ReadPriceItem(const std::string& name, const std::string& count, uint16_t& item) {
  // An empty name is a valid answer, a price without barter goods, so the count is not looked at
  // here; OkClick checks it for that case.
  item = 0;
  if (name.empty()) return true;
  const uint16_t slot = FindItemByName(name);
  if (slot == 0) return RefusePrice("无此样物品,请输入正确的物品名称");
  const ItemDef& def = ItemTable->Slot(slot);
  if (!BarterableClass(def.ItemClass())) return RefusePrice("此样物品不能交易");
  if (count.empty()) return RefusePrice("请输入物品数量");
  const std::optional<int32_t> pieces = DecimalName(count);
  if (!pieces || *pieces <= 0) return RefusePrice(kPriceNotANumber);
  // The slot found by name serves to reach the table entry; the price carries the item's id.
  item = def.Id();
  return true;
}

}  // namespace

StallInputPriceForm& OpenStallInputPriceForm(bool rented) {
  return RegisteredVariantForm<StallInputPriceForm>(rented, StallInputPriceFormB,
                                                    StallInputPriceFormK);
}

bool StallInputPriceFormShown(bool rented) {
  const StallInputPriceForm* window =
      VariantForm<StallInputPriceForm>(rented, StallInputPriceFormB, StallInputPriceFormK);
  return window && window->Visible;
}

StallInputPriceForm::StallInputPriceForm() {
  SetBounds(350, 150, kInputWindowWidth, 350);
  Visible = Enabled = true;
  Picture = FindKitPicture("ash001");
  // The width is reckoned as 8 pixels a byte, so a title of 14 bytes starts at (250 - 112) / 2 =
  // 69. Ask repeats the sum whenever it changes the title.
  TitleLeft = (kInputWindowWidth - 8 * int32_t(Title.size())) / 2;
  NameEditor = MakeStallEditor(this, "cwugon26", 40, 85, 198, 32, 20);
  CountEditor = MakeStallEditor(this, "yes003", 78, 140, 158, 32, 4);
  MoneyEditor = MakeStallEditor(this, "yes003", 78, 200, 158, 32, 7);
  MakePictureButton(this, FindKitPicture("pad020"), 30, 250, 74, 30, [this] { OkClick(); });
  MakePictureButton(this, FindKitPicture("pad021"), 150, 250, 74, 30, [this] { CloseForm(); });
}

void StallInputPriceForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitText(0, Left + TitleLeft, Top + kInputTitleTop, 1, Title, kInputTitleHeight,
              8 * int32_t(Title.size()), 0, kInputTextColour, 0);
  DrawKitText(0, Left + 58, Top + 40, 1, "没有价格=取消贩卖", 16, 150, 0, kInputTextColour, 0);
  for (const PriceFieldCaption& c : kPriceFieldCaptions)
    DrawKitText(0, Left + c.x, Top + c.y, 1, c.text, 16, 80, 0, kInputTextColour, 0);
}

void StallInputPriceForm::Ask(int32_t line, const std::string& title, uint32_t money,
                              uint16_t count, const std::string& priceItemName,
                              StallPriceAnswer answer) {
  ShowModalForm(this);
  Answer = std::move(answer);
  GoodsLine = line;
  // An empty title keeps the one already there, together with its position.
  if (!title.empty()) {
    Title = title;
    TitleLeft = (kInputWindowWidth - 8 * int32_t(Title.size())) / 2;
  }
  NameEditor->SetText(IsSimplifiedChinese(0) ? Big5ToGBText(priceItemName) : priceItemName);
  if (MenuHandler) MenuHandler->SetFocus(NameEditor);
  CountEditor->SetText(std::to_string(count));
  MoneyEditor->SetText(std::to_string(money));
}

void StallInputPriceForm::OkClick() {
  const std::string& name = NameEditor->RawText;
  const std::string& countText = CountEditor->RawText;
  const std::string& moneyText = MoneyEditor->RawText;
  uint16_t item = 0;
  if (!ReadPriceItem(name, countText, item)) return;
  const std::optional<int32_t> count = DecimalName(countText);
  // With a name given, ReadPriceItem has already demanded a positive count, so this part matters
  // for an empty name: a count of 0 or none passes, while 3 pieces of nothing is refused.
  if (!countText.empty()) {
    if (!count) return void(RefusePrice(kPriceNotANumber));
    if (*count > 0 && name.empty()) return void(RefusePrice("请输入物品名称"));
  }
  // An empty money field counts as 0. With no name, a count of 0 and no money the answer gets item
  // 0, money 0 and count 0, which is the price that takes the goods off sale.
  const std::optional<int32_t> money = DecimalName(moneyText);
  if (!moneyText.empty() && !money) return void(RefusePrice(kPriceNotANumber));
  // The count editor keeps four digits, the money editor seven.
  const StallPriceAnswer answer = Answer;
  // Copied out like the answer, because closing drops this form and its members must not be read
  // afterwards. The three text references point into its editors and are finished with by then as
  // well.
  const int32_t line = GoodsLine;
  CloseForm();
  if (answer) answer(line, item, uint32_t(money.value_or(0)), uint16_t(count.value_or(0)));
}

void StallInputPriceForm::CloseForm() {
  // Both slots are passed because either one may hold this form.
  DropVariantForm(this, StallInputPriceFormB, StallInputPriceFormK);
}
