/*
 * Reads a piece count and a sum of money from two editors and turns them into one buy-up order.
 * Enter in the second editor and the OK button both lead to Confirm, which checks the digits, then
 * the limits, and only then closes the window, takes a slot and sends. The item is not held here:
 * it comes from selectedCatalogue in the shared HomeStalls, which the stall window sets before it
 * opens this one.
 */
#include "features/housing/buy_up_quantity.h"

#include <algorithm>
#include <string>

#include "base/file_log.h"
#include "features/housing/home_stalls.h"
#include "gfx/simplified_chinese.h"
#include "net/requests_home.h"
#include "ui/form_drop.h"
#include "ui/game_text_utils.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_edit.h"
#include "windows/items/picture_button.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kQuantityTextBytes = 16;
constexpr uint16_t kQuantityYellow = 0xFFE0;

Twb_Editor* QuantityEditor(Twb_GrBasic* parent, int32_t top) {
  auto* editor = new Twb_Editor(parent);
  editor->SetBounds(15, top, 132, 18);
  editor->SetMaxLength(kQuantityTextBytes);
  editor->SetFontColor(kQuantityYellow);
  editor->SetBackColor(0);
  editor->Visible = editor->Enabled = true;
  return editor;
}

void QuantityFocus(Twb_Editor* editor) {
  if (MenuHandler) MenuHandler->SetFocus(editor);
}

// Numbers past every limit stop growing, so no length of digits wraps round to a small one.
uint64_t QuantityNumber(const std::string& digits) {
  // Below this cap the next step, value * 10 + 9, still fits 64 bits, and the cap itself lies far
  // above both order limits, so a capped number is refused like any other large one.
  constexpr uint64_t kQuantityCeiling = uint64_t{1} << 40;
  uint64_t value = 0;
  for (const char c : digits) value = std::min(value * 10 + uint64_t(c - '0'), kQuantityCeiling);
  return value;
}

void QuantityNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// The lowest free slot number, marked used; 0 when all twelve are taken.
uint8_t TakeBuyUpSlot(HomeStallLists& stalls) {
  // With slots 1 and 3 marked this returns 2. Marking at once keeps a second order from getting
  // the same number before the server's list comes back.
  for (uint8_t slot = 1; slot <= HomeStallLists::kBuyEntries; ++slot) {
    if (stalls.buyMarks[slot] != 0) continue;
    stalls.buyMarks[slot] = slot;
    return slot;
  }
  return 0;
}

}  // namespace

Tmev_InPutQForm::Tmev_InPutQForm() {
  SetBounds(300, 200, 192, 192);
  SetBorderWidth(8);
  Visible = Enabled = true;
  const bool simplified = IsSimplifiedChinese(0);
  Picture = FindKitPicture(simplified ? "home13s" : "home13");
  CountEditor = QuantityEditor(this, 48);
  AmountEditor = QuantityEditor(this, 118);
  // Enter moves on from the count to the amount and confirms there, while Tab goes back and forth
  // between the two.
  CountEditor->OnEnter = CountEditor->OnTab = [this] { QuantityFocus(AmountEditor); };
  AmountEditor->OnEnter = [this] { Confirm(); };
  AmountEditor->OnTab = [this] { QuantityFocus(CountEditor); };
  OkButton = MakePictureButton(this, FindKitPicture(simplified ? "flw002s" : "flw002"), 25, 150,
                               48, 20, [this] { Confirm(); });
  CancelButton = MakePictureButton(this, FindKitPicture(simplified ? "flw003s" : "flw003"), 107,
                                   150, 48, 20, [this] { Close(); });
  OkButton->Visible = OkButton->Enabled = CancelButton->Visible = CancelButton->Enabled = true;
}

bool Tmev_InPutQForm::IsDigits(std::string_view text) {
  return text.empty() || IsAllDigits(text);
}

void Tmev_InPutQForm::Popup() {
  if (!MenuHandler) return;
  MenuHandler->SetFocus(CountEditor);
  MenuHandler->SetModal(1, this);
}

// Drops the global that holds this window, so a caller must not touch its members afterwards.
void Tmev_InPutQForm::Close() {
  DropForm(InPutQForm);
}

void Tmev_InPutQForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
}

void Tmev_InPutQForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}

void Tmev_InPutQForm::Confirm() {
  const std::string countText = CountEditor->RawText, amountText = AmountEditor->RawText;
  // IsDigits lets an empty text through, hence the separate tests. QuantityNumber subtracts '0'
  // from each byte without looking, so nothing but digits may get past this point.
  if (countText.empty() || amountText.empty() || !IsDigits(countText) || !IsDigits(amountText)) {
    CountEditor->Clear();
    AmountEditor->Clear();
    return QuantityNotice("请输入正确数字");
  }
  const uint64_t count = QuantityNumber(countText), amount = QuantityNumber(amountText);
  // Without an own role the money counts as 0, which refuses any amount above 0.
  const uint64_t money = wb_Role1 ? wb_Role1->money : 0;
  // The amount is compared as the total for the order, not as a price per piece. With 5000 money,
  // 200 pieces for 5000 pass, while 201 pieces or an amount of 5001 are refused. The typed texts
  // stay for correction.
  if (amount > money || count > kMostPieces || amount > kMostAmount) {
    return QuantityNotice(
        "你的金钱不足或超过收购数量(最多200个)或超过收购金额(最多6百万), 收购失败");
  }
  if (!HomeStalls) HomeStalls.Create();
  HomeStallLists& stalls = *HomeStalls;
  const int32_t selected = stalls.selectedCatalogue;
  const uint16_t item = selected >= 0 && selected < stalls.catalogueCount
                            ? stalls.catalogue[size_t(selected)].itemId
                            : 0;
  // The numbers are already in locals and the lists belong to HomeStalls, so nothing below needs
  // the window.
  Close();
  const uint8_t slot = TakeBuyUpSlot(stalls);
  if (slot == 0) return WriteErrorLog("buy-up order: all twelve slots taken, nothing sent");
  if (HomeRequests* sender = HomeSender()) {
    // The limits checked above make both casts lossless: at most 200 pieces and 6000000 money.
    sender->SendBuyUpStall(slot, item, uint16_t(count), int32_t(amount));
  }
}

void OpenBuyUpQuantity() {
  RegisteredForm(InPutQForm).Popup();
}
