/*
 * Lists the prizes in KingData and lets the player withdraw some of one. FillKingBox creates the
 * box when needed and sets its row count; Draw and MouseDown then read the prizes afresh from the
 * shared table. A click stores the item id and opens the number prompt, whose answer comes back to
 * Withdraw, which checks it against the current list and sends the request.
 */
#include "battle/tournaments/king_box.h"

#include <algorithm>
#include <string>

#include "battle/tournaments/king_tables.h"
#include "net/commute.h"
#include "net/request_bytes.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"

namespace {

constexpr KingListLayout kKingBoxLayout = {
    TZQI_KingBox::kShownRows, 262, 260, 32, 302, 260, 42, 264};
constexpr uint16_t kKingBoxTitleColour = 0xFC00, kKingBoxRowFront = 0x0841,
                   kKingBoxHoverBack = 0xF800, kKingBoxHoverFront = 0xFFE0;
constexpr int32_t kKingBoxRowLeft = 45, kKingBoxRowRight = 260;
constexpr int32_t kKingBoxNumberRight = 42, kKingBoxNameLeft = 50, kKingBoxCountLeft = 210;
constexpr uint8_t kKingBoxRequest = 0x31, kKingBoxWithdraw = 'j', kKingBoxPrizeKind = 0x01;
constexpr int32_t kKingBoxDigits = 3, kKingBoxPromptBytes = 16;

}  // namespace

TZQI_KingBox::TZQI_KingBox() : KingListForm(kKingBoxLayout) {
  SetBounds(280, 120, 290, 340);
  Picture = FindKitPicture("child02");
  CloseButton->OnClick = [] { CloseKingBox(); };
}

void TZQI_KingBox::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitText(2, 330, Top + 15, 1, "请选择欲提领物品", 24, 250, 0, kKingBoxTitleColour, 0);
}

void TZQI_KingBox::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t hovered = RowAt(kKingBoxRowLeft, kKingBoxRowRight, handler.MouseX, handler.MouseY);
  for (int32_t r = FirstRow; r < LastRow; ++r) {
    // A row r is a place in the window and e the prize's number in the list, counted from 1: with
    // ScrollTop 5, row 0 shows prize 6.
    const int32_t e = r + ScrollTop + 1, y = RowY(r);
    const bool lit = r == hovered;
    const uint16_t back = lit ? kKingBoxHoverBack : 0,
                   front = lit ? kKingBoxHoverFront : kKingBoxRowFront;
    const KingPrize prize = KingData().Prize(e);
    DrawKingTextRight(Left + kKingBoxNumberRight, y, std::to_string(e) + ".", back, front);
    DrawKingText(Left + kKingBoxNameLeft, y, prize.itemName, back, front);
    DrawKingText(Left + kKingBoxCountLeft, y, "x" + std::to_string(prize.count), back, front);
  }
  DrawChildren(handler);
}

void TZQI_KingBox::MouseDown(TShiftState, int32_t x, int32_t y) {
  SelectedRow = -1;
  const int32_t r = RowAt(kKingBoxRowLeft, kKingBoxRowRight, x, y);
  if (r < 0) return;
  // SelectedRow counts list entries from 0, unlike the number Prize takes, hence the + 1 below.
  SelectedRow = r + ScrollTop;
  const KingPrize prize = KingData().Prize(SelectedRow + 1);
  if (prize.itemId == 0 || !TextInputForm) return;
  // The id is kept rather than the row, because the list may be replaced before the player
  // answers.
  SelectedItemId = prize.itemId;
  TextInputForm->AskNumber("  请输入数量 1.." + std::to_string(prize.count), 0,
                           [](bool confirmed, int32_t count) {
                             // The prompt is shared with other questions, so its usual 16-byte
                             // field is put back on either answer.
                             if (TextInputForm)
                               TextInputForm->TextEditor->SetMaxLength(kKingBoxPromptBytes);
                             // The box may have been closed while the question was open, so it is
                             // reached through the global and not through a captured this.
                             if (KingBox) KingBox->Withdraw(confirmed, count);
                           });
  TextInputForm->TextEditor->SetMaxLength(kKingBoxDigits);
}

void TZQI_KingBox::Withdraw(bool confirmed, int32_t count) {
  const std::vector<KingPrize>& prizes = KingData().prizes;
  // Looks the item up again in the present list; if the prize has gone meanwhile, the answer is
  // dropped without a notice.
  const auto prize = std::find_if(prizes.begin(), prizes.end(), [this](const KingPrize& p) {
    return p.itemId == SelectedItemId;
  });
  if (prize == prizes.end()) return;
  if (count < 1 || count > prize->count) return Reach<ChatPort>().AddNotice("请输入正确数字", 0);
  if (!confirmed || !Commute) return;
  RequestBytes request(kKingBoxRequest);
  request.Byte(kKingBoxWithdraw).Byte(kKingBoxPrizeKind).Word(SelectedItemId).Word(uint16_t(count));
  Commute->Send(request.str());
}

void TZQI_KingBox::SetCount(int32_t n) {
  RowCount = std::max(n, 0);
  // A shorter list than the last one pulls the scrolled rows back inside it.
  ScrollTop = std::clamp(ScrollTop, 0, std::max(MostScrolled(), 0));
  // With ScrollTop already clamped, this is the smaller of RowCount and 10. For 25 prizes an old
  // ScrollTop of 20 becomes 15, and 25 < 25 fails, so 10 rows are drawn; for 6 prizes ScrollTop is
  // 0 and 6 rows are drawn.
  LastRow = RowCount < ScrollTop + kShownRows ? RowCount : kShownRows;
  PlaceSlider();
  if (MenuHandler) MenuHandler->SetFocus(this);
}

// Can run inside the click of the box's own close button, so the box is taken off the menu handler
// now and its release is left to FreeLater.
void TZQI_KingBox::CloseWindow() {
  Unregister();
  KingBox.FreeLater();
}

// An existing box is refilled in place and keeps its scroll position as far as the new list
// allows.
void FillKingBox(int32_t n) {
  if (!KingBox) {
    KingBox.Create();
    if (MenuHandler) MenuHandler->AddForm(KingBox.get());
  }
  KingBox->SetCount(n);
}

void CloseKingBox() {
  if (KingBox) KingBox->CloseWindow();
}
