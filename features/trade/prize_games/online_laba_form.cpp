/*
 * Runs a ring-shaped slot game whose draw comes from outside: clicks only send two-byte commands,
 * and StartSpin later sets the light going. State moves from kReady to kSpinning in StartSpin and
 * to kResultShown in Paint, once the runner stops on its target. Each visible Draw steps and
 * paints the game, raises the window and reports the hovered cell through OnHover. Prizes are read
 * from the own role by cell number, counted from 1, while the cell coordinates sit in an array
 * counted from 0.
 */
#include "features/trade/prize_games/online_laba_form.h"

#include <array>
#include <cstdio>
#include <string>

#include "base/item_classes.h"
#include "base/item_table.h"
#include "base/now_time.h"
#include "base/port.h"
#include "gfx/item_pic_db.h"
#include "gfx/sound_form.h"
#include "net/msg_sender.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/items_port.h"
#include "ui/wb_dialog_buttons.h"
#include "windows/items/item_info_form.h"
#include "world/role/own_role.h"

namespace {

constexpr uint8_t kOnlineActivity = 0x31, kOnlinePlay = 0x80, kOnlinePlayAgain = 0x81,
                  kOnlineLeave = 0x82;
constexpr int32_t kOnlineCellSize = 36;
constexpr uint16_t kOnlineRed = 0xF800, kOnlineWhite = 0xFFFF, kOnlinePrizeColour = 0xFE04;
// The collect strip's frame, drawn at (122, 170) of the window; clicked on the screen.
constexpr int32_t kCollectLeft = 122, kCollectTop = 170, kCollectWidth = 70, kCollectHeight = 30;
// The strip's frame in screen coordinates: 310 + 122 = 432 and 150 + 170 = 320, then 70 wide and
// 30 high. It must follow a change of the window's bounds or of the frame above.
constexpr Rect kCollectArea{432, 320, 502, 350};
constexpr int32_t kSpecialGearFamily = 2, kSpecialGearValue = 1000, kSpecialGearKind = 10;

struct OnlineCell {
  int32_t x, y;
};
// Clockwise from the top left, on the screen.
constexpr std::array<OnlineCell, TRYV_Online_Laba::kCells> kOnlineCells = {{
    {325, 160}, {366, 160}, {407, 160}, {448, 160}, {489, 160}, {530, 160}, {571, 160}, {571, 201},
    {571, 242}, {571, 283}, {571, 324}, {571, 365}, {530, 365}, {489, 365}, {448, 365}, {407, 365},
    {366, 365}, {325, 365}, {325, 324}, {325, 283}, {325, 242}, {325, 201},
}};

void SendOnline(uint8_t command) {
  // The braces make a string of exactly these two characters; with parentheses the first would be
  // taken as a repeat count.
  if (MsgSender) MsgSender->SendRaw(std::string{char(kOnlineActivity), char(command)});
}

// Gives an empty entry when there is no own role or the cell lies outside 1..22, so callers need
// only test itemId for 0.
PrizeEntry OnlinePrize(int32_t cell) {
  if (!wb_Role1 || cell < 1 || cell > TRYV_Online_Laba::kCells) return {};
  return wb_Role1->activity.onlineSlotBoard[size_t(cell)];
}

// The prize's name, " X " and its count.
std::string OnlinePrizeText(const PrizeEntry& prize) {
  uint16_t index = 0;
  // Room for seven digits and the closing zero; snprintf cuts a longer count instead of writing
  // past the buffer.
  char count[8];
  std::snprintf(count, sizeof count, "%u", unsigned(prize.count));
  return GetItemDef(prize.itemId, index).Name() + " X " + count;
}

}  // namespace

TRYV_Online_Laba::TRYV_Online_Laba() {
  SetBounds(310, 150, 313, 264);
  SetBorderWidth(8);
  Visible = Enabled = true;
  background_ = FindKitPicture("trbox03");
  runnerPicture_ = FindKitPicture("trbox05");
  readyPicture_ = FindKitPicture("trbox06");
  collectPicture_ = FindKitPicture("trbox07");
  CloseButton = new Twb_CloseButton(this);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->SetBounds(293, 0, 16, 16);
  CloseButton->OnClick = [] { CloseWindow(); };
  StartButton = new Twb_Button(this);
  StartButton->Picture = FindKitPicture("trbox04");
  StartButton->SetBounds(136, 102, 24, 24);
  StartButton->OnClick = [this] { StartClicked(); };
}

TRYV_Online_Laba& TRYV_Online_Laba::Open() {
  return RegisteredForm(OnlineLabaForm);
}

// Sends the leave command before dropping the form, and does nothing when no window is open. Being
// static, it needs no live instance, so both the close button and the collect strip can use it.
void TRYV_Online_Laba::CloseWindow() {
  if (!OnlineLabaForm) return;
  SendOnline(kOnlineLeave);
  DropForm(OnlineLabaForm);
}

void TRYV_Online_Laba::BringToFront() {
  ShowModalForm(this);
}

// Sends a request and leaves State alone; the light moves only when StartSpin is called. Clicks
// during a spin, or after a result with Plays other than 1, send nothing.
void TRYV_Online_Laba::StartClicked() {
  if (State == kReady && Runner.Target() == 0) {
    SendOnline(kOnlinePlay);
  } else if (State == kResultShown && Plays == 1) {
    SendOnline(kOnlinePlayAgain);
  }
}

void TRYV_Online_Laba::StartSpin(uint8_t target, uint32_t now) {
  // The runner only visits cells 1..22, so a target outside them would never be reached and the
  // spin would never end.
  if (target < 1 || target > kCells) return;
  Runner.Start(target, now);
  State = kSpinning;
}

// Cells are 36 pixels wide but 41 apart, so the gaps belong to none: at y 170, x 370 gives cell 2,
// while x 363 gives 0.
int32_t TRYV_Online_Laba::CellAt(int32_t x, int32_t y) {
  for (size_t k = 0; k < kOnlineCells.size(); ++k) {
    const OnlineCell& c = kOnlineCells[k];
    if (Rect{c.x, c.y, c.x + kOnlineCellSize, c.y + kOnlineCellSize}.Contains(x, y)) {
      return int32_t(k + 1);
    }
  }
  return 0;
}

void TRYV_Online_Laba::ShowPrizeInfo(int32_t cell) {
  // Hovering calls this on every frame, so the open information is left alone while the same cell
  // stays hovered. Once it is hidden, the same cell shows it again.
  if (ItemInfoForm && ItemInfoForm->Visible && cell == LastInfoCell) return;
  const PrizeEntry prize = OnlinePrize(cell);
  if (prize.itemId == 0) return;
  const bool gear = GetSpecialGearKind(prize.itemId) == kSpecialGearFamily;
  uint16_t index = 0;
  // Items of the special gear family skip the item table and use the fixed kind 10, together with
  // the value 1000 below.
  const uint8_t kind = gear ? uint8_t(kSpecialGearKind) : GetItemDef(prize.itemId, index).Kind();
  Reach<ItemsPort>().ShowItemInfo(prize.itemId, gear ? kSpecialGearValue : 0, -1, 10, Top + 200,
                                  kind);
}

void TRYV_Online_Laba::Paint() {
  // The spin advances only here, so it needs Paint to keep running. Step returns true once, on the
  // frame the light stops, which makes the state change and the sound's end happen once a spin.
  // The time must come from the same clock as the one given to StartSpin.
  if (State == kSpinning && Runner.Step(wb_NowTime)) {
    State = kResultShown;
    StopSound("labarun");
  }
  DrawKitPicture(background_, Left, Top, false);
  DrawRing();
  DrawStateMarks();
}

void TRYV_Online_Laba::DrawRing() const {
  for (size_t k = 0; k < kOnlineCells.size(); ++k) {
    const uint16_t item = OnlinePrize(int32_t(k + 1)).itemId;
    if (item != 0 && DXSurItemDB) {
      DXSurItemDB->DrawItemIcon(kOnlineCells[k].x + 2, kOnlineCells[k].y + 2, item, true);
    }
  }
  // Runner counts cells from 1, so cell 1 is array element 0; a runner of 0 would index outside
  // the array. The light is drawn after the icons to lie over them.
  const OnlineCell& runner = kOnlineCells[size_t(Runner.Runner() - 1)];
  DrawKitPicture(runnerPicture_, runner.x - 1, runner.y - 1, true);
}

void TRYV_Online_Laba::DrawStateMarks() const {
  if (State == kResultShown) {
    DrawKitPictureRect(collectPicture_, Left + kCollectLeft, Top + kCollectTop,
                       Rect{0, 0, kCollectWidth, kCollectHeight}, true);
    if (Plays == 1) DrawKitText(2, 419, 235, 1, "再玩一次", 24, 200, 0, kOnlineRed, 0);
    if (Runner.Target() != 0) {
      DrawKitText(0, 414, 211, 1, OnlinePrizeText(OnlinePrize(Runner.Target())), 16, 300, 0,
                  kOnlinePrizeColour, 0);
    }
    // Leaves before the ready picture, which takes the same place as the collect strip and also
    // stays up during a spin.
    return;
  }
  DrawKitPicture(readyPicture_, Left + kCollectLeft, Top + kCollectTop, true);
  if (State == kReady) DrawKitText(0, 482, 258, 1, "←币笆", 16, 100, 0, kOnlineRed, 0);
}

void TRYV_Online_Laba::DrawHoverTip(int32_t cell, int32_t mouseX, int32_t mouseY) const {
  const std::string tip = OnlinePrizeText(OnlinePrize(cell));
  // The width allows 12 pixels for each byte of the text, not each character: a tip of 10 bytes
  // gets 120.
  DrawKitText(0, mouseX + 10, mouseY - 5, 1, tip, 16, int32_t(12 * tip.size()), kOnlineRed,
              kOnlineWhite, 0);
}

void TRYV_Online_Laba::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  BringToFront();
  const int32_t cell = CellAt(handler.MouseX, handler.MouseY);
  if (cell != 0 && OnlinePrize(cell).itemId != 0) {
    DrawHoverTip(cell, handler.MouseX, handler.MouseY);
    // The event must fire before LastInfoCell changes. ShowPrizeInfo compares the cell with the
    // previous one, and would take a newly entered cell for the one already shown if the order
    // were reversed.
    FireEvent(OnHover, cell);
    LastInfoCell = cell;
  }
  DrawChildren(handler);
}

// Collecting needs a finished spin with a target; x and y are compared as screen coordinates, like
// kCollectArea.
void TRYV_Online_Laba::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (State != kResultShown || Runner.Target() == 0) return;
  if (kCollectArea.Contains(x, y)) CloseWindow();
}
