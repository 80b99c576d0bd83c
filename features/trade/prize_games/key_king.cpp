/*
 * Lists a ranking table one scrolled page at a time, with the hovered row lit and the player's own
 * count beneath. Show sets the row range and scroll place, Draw runs Paint for the fixed parts and
 * then adds the rows, and RowEntry turns a row and ScrollTop into a table entry. The records are
 * read from StageTables at each draw and not kept here, so a changed table shows on the next
 * frame.
 */
#include "features/trade/prize_games/key_king.h"

#include <algorithm>
#include <string>

#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/wb_dialog_buttons.h"
#include "world/scene/stage_tables.h"

namespace {

constexpr KingListLayout kKeyKingLayout = {
    TWOP_KeyKing::kShownRows, 452, 455, 32, 370, 453, 42, 345};
constexpr uint16_t kKeyKingTitleColour = 0x07FF, kKeyKingHeaderColour = 0xFE04,
                   kKeyKingWhite = 0xFFFF, kKeyKingHoverFront = 0xFFE0, kKeyKingHoverBack = 0xF800;
constexpr int32_t kKeyKingRowLeft = 45, kKeyKingRowRight = 450, kKeyKingNumberRight = 72;
// The row's columns stand at fixed screen places, as the window never moves.
constexpr int32_t kKeyKingServerX = 390, kKeyKingNameX = 538, kKeyKingCountX = 670;
constexpr int32_t kKeyKingTitleX = 465;

struct KeyKingHeader {
  const char* text;
  int32_t x;
};
constexpr KeyKingHeader kKeyKingHeaders[] = {
    {"名次", 45}, {"伺服器名称", 110}, {"玩家姓名", 260}, {"开盒数", 380}};

// A back colour of 0 stands for an unlit row and switches the fourth argument to 1, so black can't
// serve as a highlight colour here.
void DrawKeyKingCell(int32_t x, int32_t y, const std::string& text, uint16_t back, uint16_t front) {
  DrawKitText(0, x, y, back == 0 ? 1 : 0, text, 20, 192, back, front, 0);
}

}  // namespace

TWOP_KeyKing& OpenKeyKing() {
  return RegisteredForm(KeyKing);
}

TWOP_KeyKing::TWOP_KeyKing() : KingListForm(kKeyKingLayout) {
  // The left edge 280 is also built into the screen columns: kKeyKingServerX 390 is 280 + 110, the
  // x of its header. Moving the window means changing those constants and kKeyKingTitleX too.
  SetBounds(280, 40, 500, 450);
  UseFrameSet2();
  Picture = FindKitPicture("cser_1");
  PlatePicture = FindKitPicture("cser_3");
  CloseButton->OnClick = [this] { CloseWindow(); };
}

void TWOP_KeyKing::Show() {
  RowCount = kEntries;
  // Keeps the reader's place when the window is shown again. It must come before PlaceSlider,
  // which would otherwise work from a stale ScrollTop.
  ScrollTop = std::clamp(ScrollTop, 0, MostScrolled());
  FirstRow = 0;
  LastRow = kShownRows;
  PlaceSlider();
  if (MenuHandler) MenuHandler->SetFocus(this);
}

// Table entries count from 1: with ScrollTop 6, row 13 reads entry 6 + 13 + 1 = 20, the last one.
// The range is tested before the table is indexed.
const BoxRankingRecord* TWOP_KeyKing::RowEntry(int32_t r) const {
  const int32_t entry = ScrollTop + r + 1;
  if (!StageTables || r < FirstRow || r >= LastRow || entry < 1 || entry > kEntries) return nullptr;
  const BoxRankingRecord& record = StageTables->boxRanking[size_t(entry)];
  return record.name.empty() ? nullptr : &record;
}

void TWOP_KeyKing::CloseWindow() {
  Unregister();
  // Only the window held by the global is released through it; another instance is merely
  // unregistered.
  if (KeyKing.get() == this) KeyKing.FreeLater();
}

void TWOP_KeyKing::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitPicture(PlatePicture, Left + 24, Top + 40, true);
  DrawKitText(2, kKeyKingTitleX, Top + 15, 1, "宝盒风云榜", 24, 250, 0, kKeyKingTitleColour, 0);
  for (const KeyKingHeader& h : kKeyKingHeaders)
    DrawKitText(0, Left + h.x, Top + 55, 1, h.text, 16, 200, 0, kKeyKingHeaderColour, 1);
  DrawKitText(0, Left + 45, Top + 400, 1, "目前开盒数:" + std::to_string(OwnCount), 16, 300, 0,
              kKeyKingWhite, 1);
}

void TWOP_KeyKing::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t hovered = RowAt(kKeyKingRowLeft, kKeyKingRowRight, handler.MouseX, handler.MouseY);
  for (int32_t r = FirstRow; r < LastRow; ++r) {
    const BoxRankingRecord* entry = RowEntry(r);
    // A blank row also loses its rank number, as the number is drawn below this test.
    if (!entry) continue;
    const bool lit = r == hovered;
    const uint16_t back = lit ? kKeyKingHoverBack : 0;
    const uint16_t front = lit ? kKeyKingHoverFront : kKeyKingWhite;
    const int32_t y = RowY(r);
    const std::string number = std::to_string(ScrollTop + r + 1);
    // Right-aligns the rank at 8 pixels a digit: "5" starts at Left + 64 and "12" at Left + 56,
    // both ending at Left + 72.
    DrawKeyKingCell(Left + kKeyKingNumberRight - 8 * int32_t(number.size()), y, number, back,
                    front);
    DrawKeyKingCell(kKeyKingServerX, y, entry->text, back, front);
    DrawKeyKingCell(kKeyKingNameX, y, entry->name, back, front);
    DrawKeyKingCell(kKeyKingCountX, y, std::to_string(entry->values[2]), back, front);
  }
  handler.ClaimMouseOver(this);
  DrawChildren(handler);
}
