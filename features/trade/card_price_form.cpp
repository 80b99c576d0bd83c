/*
 * Lets the player enter a card's number and password with the price wanted for it, in pieces of an
 * item, money or both, and sends the offer to the server. SubmitOffer checks the five editors in
 * turn; the first bad one gets a notice and the focus, and nothing is sent. A complete offer is
 * packed into one request, after which this form and the market window close. Privileged roles
 * also keep the last request in LastCardOffer, which outlives the form and can be sent again.
 */
#include "features/trade/card_price_form.h"

#include <cstdio>
#include <optional>

#include "base/item_table.h"
#include "base/port.h"
#include "base/text_utils.h"
#include "features/trade/card_market.h"
#include "gfx/simplified_chinese.h"
#include "net/msg_fields.h"
#include "net/msg_sender.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"
#include "windows/items/pets/pet_widgets.h"
#include "world/role/own_role_id.h"
#include "world/scene/client_switches.h"

namespace {

constexpr uint16_t kPriceFormBlue = 0x001F, kPriceFormDark = 0x0841;
constexpr int32_t kPriceNoticeColour = 2;
constexpr uint8_t kCardOfferCode = 155, kShortNumberOffer = 59, kLongNumberOffer = 65;
constexpr size_t kLongNumber = 16, kShortNumberMax = 10, kShortPasswordMax = 8;
constexpr int32_t kCountLimit = 65000, kMoneyLimit = 6000000;

// One editor's place inside the window, its picture and its longest input.
struct PriceEditorSpec {
  int32_t x, y, width;
  const char* picture;
  int32_t maxBytes;
};
// The order must match the Field values, because the constructor stores the editors by this index
// and Text, Clear and FocusField look them up by field. The last two rows limit the count to 5
// bytes and the money to 7, so both numbers stay well inside an int32_t.
constexpr PriceEditorSpec kPriceEditors[] = {{130, 45, 140, "yes003", 16},
                                             {130, 80, 140, "yes003", 16},
                                             {60, 196, 198, "cwugon26", 20},
                                             {100, 254, 140, "yes003", 5},
                                             {100, 310, 140, "yes003", 7}};

// The role record's privilege byte.
bool Privileged() {
  return GmSwitch != 0;
}

void PriceNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, kPriceNoticeColour);
}

}  // namespace

// Brings a short card number to its sent form: the first two bytes stay as typed and the rest is
// padded with zeros to 8 digits, so "AB123" becomes "AB00000123". An empty result means the length
// is not 2 to 10 bytes or the rest is not a number; SubmitOffer takes it as a refusal.
std::string CardNumberText(std::string_view number) {
  if (number.size() < 2 || number.size() > kShortNumberMax) return {};
  const std::optional<int32_t> rest = DecimalName(TrimBlanks(number.substr(2)));
  if (!rest) return {};
  char digits[16];
  std::snprintf(digits, sizeof digits, "%.8d", int(*rest));
  return std::string(number.substr(0, 2)) + digits;
}

Ttal_InputPriceForm::Ttal_InputPriceForm() {
  SetBounds(350, 80, 300, 400);
  Visible = Enabled = true;
  background_ = FindKitPicture("ash004");
  for (size_t i = 0; i < Editors.size(); ++i) {
    const PriceEditorSpec& spec = kPriceEditors[i];
    auto* editor = new Twb_Editor(this);
    editor->SetBounds(spec.x, spec.y, spec.width, 32);
    editor->Picture = FindKitPicture(spec.picture);
    editor->SetMaxLength(spec.maxBytes);
    editor->SetFontSize(0);
    editor->Visible = true;
    // Only the number and password editors get these colours; the other three keep their defaults.
    if (i <= kPassword) {
      editor->FontColor = 0xFFE0;
      editor->BackColor = 0;
    }
    Editors[i] = editor;
  }
  const bool simplified = IsSimplifiedChinese(0);
  OKButton = MakePetButton(this, simplified ? "flw002s" : "flw002", false, 56, 358, 48, 20,
                           [this] { SubmitOffer(); });
  CancelButton = MakePetButton(this, simplified ? "flw003s" : "flw003", false, 178, 358, 48, 20,
                               [this] { CloseForm(); });
  // Decided once, when the form is built; a switch changed later does not add or remove the
  // button.
  if (Privileged()) {
    ResendButton =
        MakePetButton(this, "flw002", false, 0, 0, 48, 20, [this] { ResendLastOffer(); });
  }
}

std::string Ttal_InputPriceForm::Text(Field field) const {
  return Editors[size_t(field)]->RawText;
}

void Ttal_InputPriceForm::CloseForm() {
  if (CardPriceForm.get() == this) DropForm(CardPriceForm);
}

// Puts the cursor in a field and makes the form modal. A field outside the range skips the focus
// but still sets the modal state; without a menu handler nothing happens.
void Ttal_InputPriceForm::FocusField(int32_t field) {
  if (!MenuHandler) return;
  if (field >= 0 && field < kFields) MenuHandler->SetFocus(Editors[size_t(field)]);
  MenuHandler->SetModal(1, this);
}

// Empty text passes, so callers test for it first. Signs and blanks fail, which leaves TextToInt
// only plain digits to convert.
bool Ttal_InputPriceForm::IsDigits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Index 0 means that no item has this name. A known item must also be of class 1, 2, 10 or 11 to
// be offered as a price. Each failure shows its own notice, and the caller sets the focus.
bool Ttal_InputPriceForm::CheckItemName() {
  const uint16_t index = FindItemByName(Text(kItemName));
  if (index == 0) {
    PriceNotice("无此样物品,请输入正确的物品名称");
    return false;
  }
  const uint8_t tradeClass = ItemTable->Slot(index).ItemClass();
  if (tradeClass == 1 || tradeClass == 2 || tradeClass == 10 || tradeClass == 11) return true;
  PriceNotice("此样物品不能交易");
  return false;
}

// Leaves the typed text in place for correction, unlike Clear, which empties the field.
void Ttal_InputPriceForm::Refuse(Field field) {
  PriceNotice("请输入正确数字");
  FocusField(field);
}

void Ttal_InputPriceForm::Clear(Field field) {
  Editors[size_t(field)]->Clear();
  FocusField(field);
}

void Ttal_InputPriceForm::SubmitOffer() {
  const std::string number = Text(kNumber), password = Text(kPassword);
  const std::string name = Text(kItemName), count = Text(kCount), money = Text(kMoney);
  if (number.empty()) return Refuse(kNumber);
  if (password.size() <= kShortPasswordMax) return Refuse(kPassword);
  if (!name.empty() && !CheckItemName()) return FocusField(kItemName);
  // From here to the money check the price must be coherent: a count needs an item name, a name
  // needs a count, and without an item there must be money.
  if (name.empty() && !count.empty()) {
    PriceNotice("请输入物品名称");
    return FocusField(kItemName);
  }
  if (!name.empty() && count.empty()) return Refuse(kCount);
  if (count.empty() && money.empty()) return Refuse(kMoney);
  if (!count.empty()) {
    if (!IsDigits(count)) return Clear(kCount);
    // The limit also keeps the count within the 16-bit field it is cast to below, whose maximum is
    // 65535; five typed digits could reach 99999.
    if (TextToInt(count) > kCountLimit) {
      PriceNotice("交易数量不能超过 65000");
      return Clear(kCount);
    }
  }
  if (!money.empty()) {
    if (!IsDigits(money)) return Clear(kMoney);
    if (TextToInt(money) > kMoneyLimit) {
      PriceNotice("交易金额不能超过 6000000");
      return Clear(kMoney);
    }
  }
  std::string sentNumber;
  uint8_t sub = kShortNumberOffer;
  // The length of the number selects the request. Numbers of 2 to 10 bytes are padded and go out
  // under sub code 59; a number of 16 bytes with a password of 16 goes out unchanged under 65.
  // Anything else, such as 12 bytes, is refused.
  if (number.size() >= 2 && number.size() <= kShortNumberMax) {
    sentNumber = CardNumberText(number);
    if (sentNumber.empty()) return Refuse(kNumber);
    Editors[kNumber]->SetText(sentNumber);
  } else if (number.size() == kLongNumber && password.size() == kLongNumber) {
    sentNumber = number;
    sub = kLongNumberOffer;
  } else {
    return Refuse(kNumber);
  }
  // With no item asked, item, count and kind stay 0, which the market list shows as no item
  // wanted.
  uint16_t item = 0, pieces = 0;
  uint8_t kind = 0;
  if (!name.empty() && !count.empty()) {
    // The name was already found by CheckItemName, so the slot is valid. The request carries the
    // item's id, not its table index.
    const ItemDef& def = ItemTable->Slot(FindItemByName(name));
    item = def.Id();
    kind = def.Kind();
    pieces = uint16_t(TextToInt(count));
  }
  // Field order is fixed by the protocol. The count, item, zero word and kind at the end follow
  // the same order in which Ttal_MonthCardOffer::Parse reads itemCount, item, itemValue and
  // itemKind.
  const std::string request = std::string{char(kCardOfferCode), char(sub)} +
                              MsgPackInt(OwnRoleId()) + sentNumber + password +
                              MsgPackInt(TextToInt(money)) + MsgPackWord(pieces) +
                              MsgPackWord(item) + MsgPackWord(0) + char(kind);
  if (MsgSender) MsgSender->SendRaw(request);
  if (Privileged()) {
    if (!LastCardOffer) LastCardOffer.Create();
    *LastCardOffer = request;
  }
  CloseForm();
  // The form may already be gone here, so only the global market handle is used, and no member.
  // The market closes too, as its list does not contain the new offer.
  if (CardMarketForm) CardMarketForm->CloseForm();
}

// Sends the stored bytes unchanged, without validating them again or reading the editors. The
// tests run left to right, so LastCardOffer is known to exist before it is read.
void Ttal_InputPriceForm::ResendLastOffer() {
  if (!Privileged() || !LastCardOffer || LastCardOffer->empty() || !MsgSender) return;
  MsgSender->SendRaw(*LastCardOffer);
}

void Ttal_InputPriceForm::Paint() {
  DrawKitPicture(background_, Left, Top, true);
  // Label positions are relative to the window, as are the editors' in kPriceEditors; moving an
  // editor means moving its label here too.
  const auto text = [this](int32_t x, int32_t y, const char* t, uint16_t colour) {
    DrawKitText(0, Left + x, Top + y, 1, t, 16, 260, 0, colour, 0);
  };
  text(30, 20, "请确定身上或钱庄尚有足够空间", kPriceFormBlue);
  text(30, 56, "储值卡卡号", kPriceFormBlue);
  text(30, 90, "储值卡密码", kPriceFormBlue);
  text(30, 140, "《请输入购买此储值卡所需价格》", kPriceFormDark);
  text(116, 170, "物品名称", kPriceFormDark);
  text(140, 234, "X", kPriceFormDark);
  text(140, 290, "+", kPriceFormDark);
  text(52, 264, "数量", kPriceFormDark);
  text(52, 320, "金额", kPriceFormDark);
}

void Ttal_InputPriceForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  handler.ClaimMouseOver(this);
  // Children are drawn from the last index to the first, so where two overlap the one with the
  // lower index ends up on top.
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
}
