/*
 * Runs the rounds of the voucher slot machine. OpenEvent picks a board, a pull of the knob sends a
 * request through PlayRequest, and ShowResult, called with the prize, aims the three reels.
 * StepReels moves them frame by frame and calls Announce when the last one stops; a waiting bonus
 * or item-machine result then leads to PrepareNextRound. Spinning and Idle decide which clicks
 * count, while PendingResult and BonusResult hold item ids, with 0 meaning none. Event variants
 * add their prize to the bags here, the item machine does not.
 */
#include "features/trade/prize_games/vorn_laba.h"

#include "base/item_table.h"
#include "base/now_time.h"
#include "base/shared_random.h"
#include "gfx/item_pic_db.h"
#include "net/msg_sender.h"
#include "net/requests_role.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/wb_dialog_buttons.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr const char* kLabaRolling = "开奖中...";
constexpr uint8_t kLabaVoucherPlay = 0x32;
constexpr uint8_t kLabaItemFamily = 0xA2;
constexpr uint8_t kLabaActivityFamily = 0x31;
constexpr int32_t kLabaNoLineContent = 10;  // the record's content after the nine board items
constexpr uint8_t kLabaNoStop = 255;

std::string LabaItemName(uint16_t id) {
  uint16_t index = 0;
  return GetItemDef(id, index).Name();
}

uint8_t LabaItemKind(uint16_t id) {
  uint16_t index = 0;
  return GetItemDef(id, index).MaxCount();
}

// Variant 5 shows a prize on one of the cells that stand for it: the first such cell, each later
// one taking over by a draw that grows less likely the more cells were seen before it.
int32_t LabaVariant5Cell(uint16_t item) {
  int32_t chosen = -1, seen = 0;
  for (size_t cell = 0; cell < kLabaCells; ++cell) {
    if (kLabaVariant5Prizes[cell] != item) continue;
    // The first match is taken without a draw, which also keeps seen from dividing by zero. For
    // the second match the test is a draw from 100 above 50, for the third a draw from 50 above
    // 25.
    if (seen == 0 || SharedRandom(100 / seen) > 50 / seen) chosen = int32_t(cell);
    ++seen;
  }
  return chosen;
}

}  // namespace

TVorn_Laba::TVorn_Laba() {
  SetBounds(75, 50, kWidth, kHeight);
  Enabled = true;
  Visible = true;
  Background = FindKitPicture("Laba01");
  LeverPicture = FindKitPicture("Laba02");
  CloseButton = new Twb_CloseButton(this);
  CloseButton->SetBounds(592, 13, 16, 16);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->OnClick = [this] { CloseAndCollect(); };
  for (Twb_PlainPic& picture : CellPictures) picture.SetSize(kLabaCellSide, kLabaCellSide);
  Status = kLabaRolling;
}

void TVorn_Laba::OpenEvent(uint16_t value) {
  if (LabaWindow) return;
  TVorn_Laba& window = RegisteredForm(LabaWindow);
  const LabaMachine* machine = LabaMachineOf(value);
  // Variant has to be set before Setup, which uses it to find the machine again; when none is
  // found, Setup switches to the item-defined variant.
  if (machine) window.Variant = uint8_t(value);
  window.Setup(machine ? machine->voucher : value);
  ShowModalForm(&window);
}

void TVorn_Laba::UseNightPictures() {
  Background = FindKitPicture("Laba01n");
  LeverPicture = FindKitPicture("Laba02n");
}

void TVorn_Laba::Setup(uint16_t voucher) {
  VoucherItem = voucher;
  if (const LabaMachine* machine = LabaMachineOf(Variant)) {
    Title = machine->title;
    if (Variant == 9) UseNightPictures();
  } else {
    Variant = kLabaItemVariant;
    Title = LabaItemName(voucher);
  }
  // The cells must be loaded first, since ResetReels takes the pictures from them.
  LoadCells(GetPrizeList());
  ResetReels();
}

// For an item machine this also sets NoLinePrize. Record contents count from 1, so cell 0 takes
// content 1 and cell 8 content 9.
LabaBoard TVorn_Laba::GetPrizeList() {
  if (const LabaMachine* machine = LabaMachineOf(Variant)) return machine->board;
  uint16_t index = 0;
  const ItemDef& voucher = GetItemDef(VoucherItem, index);
  LabaBoard board{};
  for (size_t cell = 0; cell < kLabaCells; ++cell) board[cell] = voucher.ContentId(int(cell) + 1);
  NoLinePrize = voucher.ContentId(kLabaNoLineContent);
  return board;
}

void TVorn_Laba::LoadCells(const LabaBoard& board) {
  for (size_t cell = 0; cell < kLabaCells; ++cell) {
    Cells[cell] = {board[cell], LabaItemKind(board[cell])};
    CellNames[cell] = LabaItemName(board[cell]);
  }
}

// Gives each reel a new order and loads one picture per board cell. The strips hold cell numbers,
// so all three reels share these pictures. Call it after the board changes, or the reels keep
// showing the old items.
void TVorn_Laba::ResetReels() {
  for (LabaReel& reel : Reels) reel.Shuffle();
  for (size_t cell = 0; cell < kLabaCells; ++cell) {
    if (DXSurItemDB) DXSurItemDB->LoadLargeItemPicture(Cells[cell].item, CellPictures[cell]);
  }
  for (LabaReel& reel : Reels) reel.Restart();
}

bool TVorn_Laba::IsNoLinePrize(uint16_t item) const {
  if (Variant == kLabaItemVariant) return item == NoLinePrize;
  const LabaMachine* machine = LabaMachineOf(Variant);
  // With no machine to ask, the prize counts as one without a line, so ShowResult uses three
  // different cells.
  if (!machine) return true;
  for (uint16_t prize : machine->noLine)
    if (prize != 0 && prize == item) return true;
  return false;
}

// Reel 0 has to be asked first, because in variant 5 it picks the board item that the other two
// reuse. Each strip has its own order, so the same item usually gives a different position per
// reel.
uint8_t TVorn_Laba::StopPosition(size_t reel, uint16_t item) {
  if (Variant == 5) {
    if (reel == 0) {
      const int32_t cell = LabaVariant5Cell(item);
      Variant5BoardItem = cell >= 0 ? Cells[size_t(cell)].item : 0;
    }
    if (Variant5BoardItem != 0) item = Variant5BoardItem;
  }
  const LabaReel& shown = Reels[reel];
  for (size_t p = 0; p < kLabaCells; ++p)
    if (Cells[shown.strip[p]].item == item) return uint8_t(p + 1);
  return kLabaNoStop;
}

// An event prize enters the bags here, before the reels stop, so closing later need not add it
// again. The order below matters: RestartRound clears Spinning, which is set again only after the
// reels are aimed.
void TVorn_Laba::ShowResult(uint16_t item) {
  PrizeName = LabaItemName(item);
  if (Variant < kLabaItemVariant && wb_Role1) wb_Role1->AddItem(item, 0, LabaItemKind(item), 0);
  std::array<uint8_t, kReels> stops{};
  bool line = !IsNoLinePrize(item);
  for (size_t r = 0; line && r < kReels; ++r) {
    stops[r] = StopPosition(r, item);
    line = stops[r] != kLabaNoStop;
  }
  // A result on no cell is shown as a no-line prize: a reel never aims past its strip.
  if (!line) {
    std::array<int32_t, kReels> cells{};
    size_t held = 0;
    while (held < kReels) {
      const int32_t cell = SharedRandom(int32_t(kLabaCells));
      bool fresh = true;
      // A repeated cell is drawn again, so draws of 4, 4, 7, 2 leave cells 4, 7 and 2. The loop
      // can end because there are more cells than reels.
      for (size_t i = 0; i < held; ++i) fresh = fresh && cells[i] != cell;
      if (fresh) cells[held++] = cell;
    }
    for (size_t r = 0; r < kReels; ++r) stops[r] = Reels[r].PositionOf(uint8_t(cells[r]));
  }
  // Every spin is a fresh round from the top of the strips, a bonus spin after a stop too, so
  // that it is announced when it stops (an item machine's bonus follows an announced round).
  RestartRound();
  for (size_t r = 0; r < kReels; ++r) {
    Reels[r].Restart();
    Reels[r].Aim(stops[r], wb_NowTime);
  }
  Spinning = true;
  Idle = false;
  if (Variant == kLabaItemVariant) {
    PendingResult = item;
  } else {
    // Hidden until Announce shows it again, so an event round cannot be closed from the button
    // while the reels turn.
    CloseButton->SetVisible(false);
  }
}

bool TVorn_Laba::OnKnob(int32_t x, int32_t y) const {
  return Rect{Left + kWidth + 4, Top + 30, Left + kWidth + 48, Top + 70}.Contains(x, y);
}

// Cells run down the columns: cell 4 is column 1, row 1, at Left + 225 and Top + 336. The 40-pixel
// box starts 5 pixels inside the icon's corner in DrawBoard, so change both together.
int32_t TVorn_Laba::CellAt(int32_t x, int32_t y) const {
  for (int32_t cell = 0; cell < int32_t(kLabaCells); ++cell) {
    const int32_t left = Left + 25 + 200 * (cell / 3), top = Top + 280 + 56 * (cell % 3);
    if (Rect{left, top, left + 40, top + 40}.Contains(x, y)) return cell;
  }
  return -1;
}

void TVorn_Laba::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Twb_Form::MouseDown(shift, x, y);
  // An event round without a bonus leaves Spinning set and Idle clear after it stops, so further
  // clicks end here.
  if (Spinning && !Idle) return;
  const bool knob = OnKnob(x, y);
  if (knob && BonusResult != 0) {
    const uint16_t bonus = BonusResult;
    // Cleared before the reveal, so that Announce and CloseAndCollect do not treat the same bonus
    // as still waiting.
    BonusResult = 0;
    return ShowResult(bonus);
  }
  // Puts a finished item-machine round away. A click on the knob goes on to ask for the next play
  // at once.
  if (PendingResult != 0) {
    ResetReels();
    RestartRound();
    PendingResult = 0;
  }
  if (knob) PlayRequest();
}

void TVorn_Laba::RestartRound() {
  for (LabaReel& reel : Reels) reel.stopped = false;
  Announced = LeverDone = Spinning = false;
  Status = kLabaRolling;
}

// Only asks; the reels do not move until ShowResult is called. Variants without a case of their
// own use up a voucher from the bags.
void TVorn_Laba::PlayRequest() {
  switch (Variant) {
    case 4:
      if (MsgSender) MsgSender->SendRaw({char(kLabaActivityFamily), char(0x88)});
      return;
    case 9:
      if (MsgSender) MsgSender->SendRaw({char(kLabaActivityFamily), char(0xB7)});
      return;
    case kLabaItemVariant:
      if (!wb_Role1 || !wb_Role1->HasItem(VoucherItem, 0, 1)) {
        return Reach<ChatPort>().AddNotice("拉霸券不足!", 0);
      }
      if (MsgSender) {
        MsgSender->SendRaw(std::string{char(kLabaItemFamily), char(kLabaVoucherPlay)} +
                           Twb_MsgSender::WordBytes(VoucherItem));
      }
      return;
    default:
      return UseVoucher();
  }
}

// Sends a use request for the first matching slot only, count 1. A piece in the shown state loses
// its quick slot beforehand, and a voucher that is not found sends nothing.
void TVorn_Laba::UseVoucher() {
  if (Variant == 5 && wb_Role1 && wb_Role1->family.voucherSlotStop != 0) return CloseAndCollect();
  const int32_t bag = ItemBagOf(VoucherItem);
  if (!wb_Role1 || bag < 1 || bag > Twb_Role::kBags) return;
  Twb_Role& role = *wb_Role1;
  const auto& slots = role.bags[size_t(bag)];
  for (int32_t slot = 0; slot < role.bagLen[size_t(bag)]; ++slot) {
    const ItemSlot& piece = slots[size_t(slot)];
    if (piece.id != VoucherItem) continue;
    if (StateBits(piece) == kShownState) {
      role.ClearQuickSlotOfItem(piece.id, piece.value, uint16_t(slot), piece.variant);
    }
    if (RoleRequests* sender = RoleSender()) {
      sender->SendUseItem(piece.id, piece.value, piece.variant, 1);
    }
    return;
  }
}

void TVorn_Laba::StepReels() {
  for (LabaReel& reel : Reels) reel.Step(wb_NowTime);
  for (const LabaReel& reel : Reels)
    if (!reel.stopped) return;
  // Paint keeps calling this while Spinning is set, so the flag limits the notice to once per
  // round.
  if (!Announced) Announce();
}

void TVorn_Laba::Announce() {
  const std::string line = "获得" + PrizeName;
  Reach<ChatPort>().AddNotice(line, 0);
  Status = line;
  Announced = true;
  CloseButton->SetVisible(true);
  if (PendingResult != 0 || BonusResult != 0) PrepareNextRound();
}

// Gets the lever ready for another pull. The item machine skips ResetReels and RestartRound, so
// its stopped reels and status line stay on view until the next click.
void TVorn_Laba::PrepareNextRound() {
  if (Variant == 4) {
    UseNightPictures();
    LoadCells(kLabaBonusBoard);
    Title = kLabaBonusTitle;
    ResetReels();
  } else if (Variant == kLabaItemVariant) {
    LoadCells(GetPrizeList());
  }
  if (Variant != kLabaItemVariant) RestartRound();
  Idle = true;
  LeverFrame = 0;
  // The return stroke counts down from 4 to 0; left at 0, the next pull would never set LeverDone.
  LeverReturnFrame = 4;
}

// An unrevealed bonus goes before an unannounced result, and only one of them is announced.
void TVorn_Laba::CloseAndCollect() {
  uint16_t item = BonusResult;
  if (item == 0 && !Announced) item = PendingResult;
  if (HoveredCell >= 0) Reach<ItemsPort>().HideItemInfo();
  if (item != 0) {
    PrizeName = LabaItemName(item);
    Reach<ChatPort>().AddNotice("获得" + PrizeName, 0);
    if (Variant < kLabaItemVariant && wb_Role1) {
      wb_Role1->AddItem(item, 0, LabaItemKind(item), 0);
    }
  }
  // Kept last, because dropping the form can free this object.
  if (LabaWindow.get() == this) DropForm(LabaWindow);
}
