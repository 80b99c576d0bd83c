/*
 * Lets the player trade quiz points for prizes: a tier is picked by radio button, a count typed or
 * spun, and the request sent on OK. The text of CountEditor is the source of the count; each Paint
 * runs ValidateCount, which derives Count and Total from it before the remaining points are drawn.
 * MouseDown changes the tier or writes Count and text together, and the next Paint checks them
 * against Points. SetScores has to supply the points, since with 0 points every count falls back
 * to 0.
 */
#include "features/events/quiz_exchange_form.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/item_table.h"
#include "gfx/item_pic_db.h"
#include "net/msg_sender.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_edit.h"
#include "windows/items/picture_button.h"

namespace {

constexpr size_t kPrizeNameBytes = 66;
// Window-relative points of the controls drawn without widgets.
constexpr int32_t kSpinX = 170, kSpinUpY = 360, kSpinDownY = 372, kSpinSize = 11;
constexpr int32_t kListX = 30, kListY = 135, kRowStep = 36;

// The first bytes of a GBK text, never splitting a double-byte character.
std::string CutGbkText(const std::string& text, size_t bytes) {
  size_t end = 0;
  while (end < text.size()) {
    // A byte from 0x81 up starts a two-byte character. With a limit of 66 and 65 single bytes
    // before it, such a character is left out whole and the cut falls at 65.
    const size_t step = uint8_t(text[end]) >= 0x81 ? 2 : 1;
    if (end + step > bytes) break;
    end += step;
  }
  return text.substr(0, end);
}

std::string PrizeLine(uint16_t id) {
  uint16_t index = 0;
  return "<<" + CutGbkText(GetItemDef(id, index).Name(), kPrizeNameBytes) + ">>";
}

bool InSquare(int32_t x, int32_t y, int32_t left, int32_t top, int32_t size) {
  return x >= left && x < left + size && y >= top && y < top + size;
}

std::string DecimalText(int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  return text;
}

}  // namespace

// A tier's index is also its place in the grid of six radio buttons a row: index 8, cost 1000,
// sits in row 1, column 2. The first item of a tier must be set, because Draw shows it when no
// prize is hovered.
const std::array<QuizPrizeTier, 15> Ttal_QA_Exchange::kTiers = {{
    {100, {48015, 48014}},
    {300, {58518}},
    {400, {58519}},
    {500, {28055, 28056}},
    {600, {31122}},
    {700, {58399}},
    {800, {44001, 44023, 44169}},
    {900, {28176}},
    {1000, {58182, 63555}},
    {1100, {28168, 28173}},
    {1200, {28345}},
    {1300, {40270}},
    {1500, {63023}},
    {1600, {63024}},
    {2000, {28311}},
}};

Ttal_QA_Exchange::Ttal_QA_Exchange() {
  SetBounds(150, 60, 500, 399);
  SetBorderWidth(8);
  Visible = true;
  Picture = FindKitPicture("clrball3");
  OkButton = MakePictureButton(this, FindKitPicture("famark24"), 400, 345, 70, 30,
                               [this] { Confirm(); });
  auto* close = new Twb_CloseButton(this);
  close->SetBounds(470, 0, 16, 16);
  close->Picture = FindKitPicture("cls002");
  close->OnClick = [this] { CloseForm(); };
  CloseButton = close;
  RadioOff = FindKitPicture("ash007");
  RadioOn = FindKitPicture("ash008");
  SpinUp = FindKitPicture("lottery2");
  SpinDown = FindKitPicture("lottery3");
  CountBack = FindKitPicture("Life05");
  CountEditor = new Twb_Editor(this);
  CountEditor->SetBounds(82, 345, 80, 32);
  CountEditor->SetMaxLength(4);
  CountEditor->SetFontColor(0xFFE0);
  CountEditor->SetBackColor(0);
  CountEditor->SetText("0");
}

void Ttal_QA_Exchange::SetScores(int32_t correct, int32_t points) {
  Correct = correct;
  Points = points;
}

bool Ttal_QA_Exchange::IsNumber(std::string_view text) {
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The request names the tier by its cost, not its index, so the costs in kTiers must stay
// distinct. Without a count the window stays open after the notice.
void Ttal_QA_Exchange::Confirm() {
  if (Count == 0 || CountEditor->RawText.empty())
    return Reach<ChatPort>().AddNotice("未选择需兑换的数量！", 0);
  const std::string request = {char(49), char(11)};
  if (MsgSender) {
    MsgSender->SendRaw(request + Twb_MsgSender::WordBytes(Tier().cost) +
                       Twb_MsgSender::WordBytes(Count));
  }
  CloseForm();
}

void Ttal_QA_Exchange::CloseForm() {
  if (QuizExchangeForm.get() == this) DropForm(QuizExchangeForm);
}

void Ttal_QA_Exchange::MouseDown(TShiftState, int32_t x, int32_t y) {
  // These 11 by 9 boxes must follow the grid Paint draws: tier 8 is hit from Left + 180, Top + 60.
  for (size_t t = 0; t < kTiers.size(); ++t) {
    const int32_t c = int32_t(t % 6), r = int32_t(t / 6);
    const int32_t left = Left + 30 + 75 * c, top = Top + 40 + 20 * r;
    if (x >= left && x < left + 11 && y >= top && y < top + 9) Selected = uint8_t(t);
  }
  // An emptied field counts as 0 here because ValidateCount leaves the old Count standing for it.
  const int32_t count = CountEditor->RawText.empty() ? 0 : Count;
  if (InSquare(x, y, Left + kSpinX, Top + kSpinUpY, kSpinSize)) {
    // The second half of the picture shows the button pressed until the next Paint draws the first
    // half over it.
    DrawKitPictureRect(SpinUp, Left + kSpinX, Top + kSpinUpY, Rect{11, 0, 22, 11}, true);
    // The step is refused when the new total would pass the points: with 1000 points and cost 300,
    // 3 is reached but 4 would need 1200.
    if ((count + 1) * int32_t(Tier().cost) <= Points) {
      Count = uint16_t(count + 1);
      CountEditor->SetText(DecimalText(Count));
    }
  } else if (InSquare(x, y, Left + kSpinX, Top + kSpinDownY, kSpinSize)) {
    DrawKitPictureRect(SpinDown, Left + kSpinX, Top + kSpinDownY, Rect{11, 0, 22, 11}, true);
    if (count > 0) {
      Count = uint16_t(count - 1);
      CountEditor->SetText(DecimalText(Count));
    }
  }
}

// Empty text is left alone so that the field can be cleared and retyped. Count then keeps its last
// value, which is why Confirm and MouseDown test the text themselves.
void Ttal_QA_Exchange::ValidateCount() {
  const std::string& text = CountEditor->RawText;
  if (!text.empty()) {
    if (IsNumber(text)) {
      long value = 0;
      // Capping at every digit keeps the sum from overflowing and the result within Count's 16
      // bits: 70000 becomes 65535.
      for (const char c : text) value = std::min(value * 10 + (c - '0'), 65535L);
      Count = uint16_t(value);
    } else {
      Count = 0;
      Total = 0;
      CountEditor->SetText("0");
    }
  }
  Total = int32_t(Tier().cost) * Count;
  // Too high a count is reset, not lowered to what is affordable: 2 at cost 300 with 500 points
  // becomes 0. Changing to a dearer tier can cause this too.
  if (Points < Total) {
    Count = 0;
    Total = 0;
    CountEditor->SetText("0");
  }
}

void Ttal_QA_Exchange::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitText(2, Left + 180, Top + 12, 1, "积分兑换选单", 30, 250, 0, 0xFC00, 1);
  for (size_t t = 0; t < kTiers.size(); ++t) {
    const int32_t c = int32_t(t % 6), r = int32_t(t / 6);
    DrawKitPicture(RadioOff, Left + 30 + 75 * c, Top + 40 + 20 * r, true);
    DrawKitText(0, Left + 45 + 75 * c, Top + 40 + 20 * r, 0, DecimalText(kTiers[t].cost), 16, 200,
                0x07E0, 0x001F, 0);
  }
  const int32_t c = Selected % 6, r = Selected / 6;
  DrawKitPicture(RadioOn, Left + 30 + 75 * c, Top + 40 + 20 * r, true);
  // This must run before the line below uses Total, or the remainder would belong to the previous
  // frame's count or tier.
  ValidateCount();
  DrawKitPictureRect(CountBack, Left + 90, Top + 360, Rect{50, 5, 100, 21}, true);
  char line[96];
  std::snprintf(line, sizeof line, "目前累计积分：%d  兑换后剩余：%d", Points, Points - Total);
  DrawKitText(0, Left + 30, Top + 340, 0, line, 16, 350, 0x07E0, 0x001F, 0);
  DrawKitText(0, Left + 30, Top + 360, 0, DecimalText(Tier().cost), 16, 200, 0xF800, 0xFFFF, 0);
  DrawKitText(0, Left + 70, Top + 360, 1, "X", 16, 200, 0, 0x001F, 0);
  DrawKitText(0, Left + 145, Top + 360, 1, "份", 16, 200, 0, 0x001F, 0);
  DrawKitPictureRect(SpinUp, Left + kSpinX, Top + kSpinUpY, Rect{0, 0, 11, 11}, true);
  DrawKitPictureRect(SpinDown, Left + kSpinX, Top + kSpinDownY, Rect{0, 0, 11, 11}, true);
}

void Ttal_QA_Exchange::ShowPrize(size_t i) {
  const uint16_t id = Tier().items[i];
  if (DXSurItemDB) DXSurItemDB->DrawLargeItemPicture(Left + 250, Top + 140, id);
  uint16_t index = 0;
  DrawKitText(0, Left + 375, Top + 150, 1, GetItemDef(id, index).Description(), 16, 112, 0,
              0xFFE0, 1);
}

void Ttal_QA_Exchange::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  bool shown = false;
  for (size_t i = 0; i < Tier().items.size(); ++i) {
    const uint16_t id = Tier().items[i];
    if (id == 0) continue;
    const int32_t top = Top + kListY + kRowStep * int32_t(i);
    if (DXSurItemDB) DXSurItemDB->DrawItemIcon(Left + kListX, top, id, true);
    const std::string line = PrizeLine(id);
    DrawKitText(0, Left + 67, top + 10, 1, line, 16, 300, 0, 0xF81F, 0);
    // The hover area reaches from the icon to the estimated end of the text at 8 pixels a byte: a
    // 20-byte line ends at Left + 242.
    const Rect hover{Left + kListX, top, Left + 82 + 8 * int32_t(line.size()), top + 36};
    if (hover.Contains(handler.MouseX, handler.MouseY)) {
      ShowPrize(i);
      shown = true;
    }
  }
  if (!shown) ShowPrize(0);
  // Focus and modality are taken again on every visible frame, so the count field regains the
  // focus if it was lost.
  handler.SetFocus(CountEditor);
  handler.SetModal(1, this);
  DrawChildren(handler);
}
