/*
 * Draws the batch model's captions and results and passes clicks on to it, while the window itself
 * holds the card input. A start click copies the memo into Memo1 before calling Button1Click,
 * because the model reads its cards from there. The start and stop buttons are not child controls:
 * Paint and ButtonAt shift the same two rectangles by the window's position, so the drawn and the
 * clickable areas agree. Without a model, painting and clicks do nothing.
 */
#include "app/account/batch_top_up_form.h"

#include <string>
#include <vector>

#include "app/account/account_widgets.h"
#include "app/account/batch_top_up.h"
#include "ui/general_memo.h"
#include "ui/wb_dialog_buttons.h"

namespace {

constexpr Rect kStartButton{360, 24, 460, 49};
constexpr Rect kStopButton{360, 64, 460, 89};
constexpr int32_t kResultLeft = 358, kResultTop = 118, kResultWidth = 272, kResultRows = 9;
constexpr int32_t kRowHeight = 20;
constexpr uint16_t kBatchPanel = 0x2124, kText = 0xFFFF, kBatchButton = 0x4A69,
                   kBatchDisabled = 0x8410;
constexpr uint16_t kResultBack = 0x0841;

Rect Offset(const Rect& r, int32_t x, int32_t y) {
  return {r.left + x, r.top + y, r.right + x, r.bottom + y};
}

bool BatchHolds(const Rect& r, int32_t x, int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// The memo's screen lines, each without its line end.
std::vector<std::string> MemoLines(const Tvwo_GeneralMemo& memo) {
  std::vector<std::string> lines;
  for (const std::string& line : memo.Lines) {
    lines.push_back(line.empty() ? line : line.substr(0, line.size() - 1));
  }
  return lines;
}

void DrawButton(const Rect& r, const std::string& caption, bool enabled) {
  FillKitRect(r, enabled ? kBatchButton : kBatchDisabled);
  // Centres at 8 pixels a byte: a caption of 8 bytes is 64 wide and starts 18 pixels into the
  // 100-pixel button.
  const int32_t x = r.left + (r.Width() - int32_t(caption.size()) * 8) / 2;
  DrawKitText(0, x, r.top + 5, 1, caption, 18, r.Width(), 0, kText, 0);
}

}  // namespace

Twb_BatchTopUpForm::Twb_BatchTopUpForm() {
  SetBounds(80, 124, 640, 352);
  CardMemo = new Tvwo_GeneralMemo(this);
  CardMemo->SetBounds(7, 23, 340, 281);
  // Comes to 4200, or 84 for each of the 50 cards; the longest pair the model accepts takes 41
  // bytes with its blank.
  CardMemo->MaxLength = int32_t(TForm4::kCardCapacity) * 2 * 42;
  CloseButton = new Twb_CloseButton(this);
  CloseButton->SetBounds(618, 6, 16, 16);
  CloseButton->Picture = FindKitPicture("cls002");
}

void Twb_BatchTopUpForm::SetVisible(bool visible) {
  Twb_Form::SetVisible(visible);
  // Keeps the model's flag in step with the window whenever it is shown or hidden through this
  // method.
  if (BatchTopUp) BatchTopUp->Visible = visible;
}

int32_t Twb_BatchTopUpForm::ButtonAt(int32_t x, int32_t y) const {
  if (BatchHolds(Offset(kStartButton, Left, Top), x, y)) return 1;
  if (BatchHolds(Offset(kStopButton, Left, Top), x, y)) return 2;
  return 0;
}

void Twb_BatchTopUpForm::Paint() {
  if (!BatchTopUp) return;
  const TForm4& model = *BatchTopUp;
  FillKitRect(GetBoundsRect(), kBatchPanel);
  DrawWindowText(*this, 8, 3, model.Caption + "  " + model.Label2Caption, kText, 600);
  DrawButton(Offset(kStartButton, Left, Top), model.Button1Caption, model.Button1Enabled);
  DrawButton(Offset(kStopButton, Left, Top), model.Button2Caption, true);
  DrawWindowText(*this, 360, 96, model.Label1Caption, kText);
  const Rect results{Left + kResultLeft, Top + kResultTop, Left + kResultLeft + kResultWidth,
                     Top + kResultTop + kResultRows * kRowHeight + 4};
  FillKitRect(results, kResultBack);
  const size_t first = model.Memo2.size() > kResultRows ? model.Memo2.size() - kResultRows : 0;
  for (size_t k = first; k < model.Memo2.size(); ++k) {
    DrawKitText(0, results.left + 2, results.top + 2 + int32_t(k - first) * kRowHeight, 1,
                model.Memo2[k], 18, kResultWidth - 4, 0, kText, 0);
  }
}

void Twb_BatchTopUpForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (!BatchTopUp) return;
  switch (ButtonAt(x, y)) {
    case 1:
      // Button1Click does not look at this flag itself, so without the test a click during a batch
      // would replace the card list and start over.
      if (!BatchTopUp->Button1Enabled) return;
      BatchTopUp->Memo1 = MemoLines(*CardMemo);
      BatchTopUp->Button1Click();
      break;
    case 2:
      BatchTopUp->Button2Click();
      break;
    default:
      break;
  }
}

void ShowBatchTopUp() {
  if (!BatchTopUp || !MenuHandler) return;
  // An existing window is used again, so the cards typed into it are still there.
  if (!BatchTopUpForm) MenuHandler->AddForm(&BatchTopUpForm.Create());
  // No separate show call is made here: giving the memo the focus brings up its window.
  MenuHandler->SetFocus(BatchTopUpForm->CardMemo);
}
