/*
 * Runs the window in which two players exchange items, money, training points and coins. Cells
 * keep no item of their own: at each paint they read the role's bag or the offers in
 * PlayerTradeHandle. Drops and button clicks become requests to the server, and the item offers
 * are not altered here. Money is the exception, since its click changes the role's purse and the
 * offer at once and MoneyEntered settles both. Amounts are typed in the shared input form, whose
 * answer finds the window again through PlayerTradeWindow.
 */
#include "features/trade/player_trade_form.h"

#include <algorithm>

#include "features/trade/player_trade_checks.h"
#include "features/trade/player_trade_handle.h"
#include "gfx/simplified_chinese.h"
#include "net/msg_sender.h"
#include "net/net_common.h"
#include "net/requests_pets.h"
#include "net/requests_trade.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_scroll.h"
#include "windows/items/pets/pet_widgets.h"
#include "windows/items/use/ghost_form.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr int32_t kTradeFormLeft = 150, kTradeFormTop = 30;
constexpr uint32_t kTradeTipDelayMs = 400;
constexpr uint16_t kTradeRed = 0xF800, kTradeWhite = 0xFFFF, kTradeYellow = 0xFFE0;
constexpr int32_t kTradeLineHeight = 20;
// First argument of SendTradeItem: putting a piece into the own offer or taking it back.
constexpr uint8_t kOfferPut = 1, kOfferTake = 2;
constexpr uint8_t kAnswerCancel = 0, kAnswerConfirm = 1, kAnswerUnconfirm = 2;
constexpr uint16_t kGhostItem = 45030;
constexpr uint8_t kGhostLeaves = 41;
constexpr uint8_t kCoinsStep = 5, kTrainPointsStep = 6;

void TradeFormNotice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

bool OwnIsTradeGameMaster() {
  return wb_Role1 && IsTradeGameMaster(wb_Role1->roleId);
}

void SendTradeStepAnswer(uint8_t answer) {
  if (auto* sender = TradeSender()) sender->SendTradeStep(answer);
}

// [28][1][step][amount:4], as the trade's other amounts go.
void SendTradeAmount(uint8_t step, int32_t amount) {
  TNetCommon_Write& w = SharedNetWriter();
  // The writer is shared between requests, so what the previous one left has to be cleared first.
  w.Clear();
  w.WriteByte(28);
  w.WriteByte(1);
  w.WriteByte(step);
  w.WriteInt(amount);
  QueueRequest(w.GetData());
}

// The plain name for traditional texts, the simplified one otherwise.
int32_t TradePicture(const char* traditional, const char* simplified) {
  return FindKitPicture(IsSimplifiedChinese(0) ? simplified : traditional);
}

Twb_Button* MakeTradeButton(Twb_GrBasic* parent, int32_t picture, int32_t x, int32_t y,
                            int32_t width, int32_t height, TNotifyEvent onClick) {
  auto* button = new Twb_Button(parent);
  button->Picture = picture;
  button->SetBounds(x, y, width, height);
  button->Visible = true;
  button->Enabled = true;
  button->OnClick = std::move(onClick);
  return button;
}

void MakeAmountButton(Twb_GrBasic* parent, int32_t picture, int32_t x, int32_t y, int32_t width,
                      const char* hint, TNotifyEvent onClick) {
  auto* button = new NQV_TradeMoneyButton(parent);
  button->Picture = picture;
  button->SetBounds(x, y, width, 23);
  button->Visible = true;
  button->Enabled = true;
  button->SetHint(hint);
  button->SetShowHint(true);
  button->OnClick = std::move(onClick);
}

// One path for the three amounts: the member function passed in receives the answer, with ok false
// when the input was not confirmed.
void AskTradeAmount(const std::string& prompt,
                    void (NQV_PlayerTradeItemForm::*entered)(bool, int32_t)) {
  if (!TextInputForm) return;
  // The window may be gone when the answer comes.
  TextInputForm->AskNumber(prompt, 0, [entered](bool ok, int32_t amount) {
    if (PlayerTradeWindow) (PlayerTradeWindow.get()->*entered)(ok, amount);
  });
}

void DrawTradeNumber(int32_t x, int32_t y, int64_t number) {
  DrawKitText(0, x, y, 1, std::to_string(number), kTradeLineHeight, 100, 0, kTradeRed, 0);
}

}  // namespace

// ---- Cells ----

NQV_PlayerTradeItemImage::NQV_PlayerTradeItemImage(NQV_PlayerTradeItemForm& owner, CellKind kind,
                                                   int32_t column, int32_t row)
    : Twb_ItemTipCell(&owner), Kind(kind), Column(column), Row(row), owner_(owner) {
  // Both tables are indexed by CellKind and must keep its order. Cells sit 40 pixels apart and are
  // 36 wide, so column 1, row 2 of the own offer lies at 295 + 40 = 335 and 79 + 80 = 159.
  static constexpr int32_t kCellLeft[] = {56, 295, 404};
  static constexpr int32_t kCellTop[] = {134, 79, 79};
  SetBounds(kCellLeft[kind] + 40 * column, kCellTop[kind] + 40 * row, 36, 36);
  Visible = true;
  Enabled = true;
  OnDrop = [this](Twb_GrBasic*, Twb_GrBasic*) { owner_.CellDropped(*this); };
}

void NQV_PlayerTradeItemImage::Paint() {
  // A cell being dragged keeps its picture and lock state, which the lines below would otherwise
  // reset in the middle of the drag.
  if (Dragging) return;
  // Locked with no picture until the slot or entry shows a piece: nothing to drag or carry.
  Locked = true;
  Picture = 0;
  uint16_t item = 0, value = 0;
  uint8_t kind = 0;
  if (Kind == kBagCell) {
    int32_t index = 0;
    const ItemSlot* slot = owner_.BagSlotAt(Column, Row, &index);
    // BagSlotAt returns null without a role, so wb_Role1 can be used after the first test. A slot
    // whose item is not active is shown as empty.
    if (!slot || slot->id == 0 || !wb_Role1->IsSlotItemActive(owner_.CurrentBag, index)) return;
    item = slot->id, value = slot->value, kind = slot->variant;
  } else {
    const TradeOfferEntry* entry = owner_.OfferEntryAt(Kind, Column, Row);
    if (!entry || entry->item == 0) return;
    item = entry->item, value = entry->value, kind = entry->kind;
  }
  DrawPiece(item, value, kind, kTradeTipDelayMs);
}

// ---- The window ----

NQV_PlayerTradeItemForm::NQV_PlayerTradeItemForm() {
  SetBounds(kTradeFormLeft, kTradeFormTop, 549, 433);
  Visible = true;
  Enabled = true;
  Background = TradePicture("frm005", "frm005s");
  NumberBox = FindKitPicture("NumBx");
  MakeTradeButton(this, FindKitPicture("saf001"), 325, 361, 56, 30, [this] { ConfirmClick(); });
  MakeTradeButton(this, FindKitPicture("saf002"), 398, 361, 56, 30, [this] { UnconfirmClick(); });
  MakeAmountButton(this, TradePicture("sil001", "sil001s"), 370, 330, 38, "请按钮输入交易金额",
                   [this] { MoneyClick(); });
  MakeAmountButton(this, TradePicture("TrainP", "TrainP_s"), 120, 370, 76, "请按钮输入交易点数",
                   [this] { TrainPointsClick(); });
  MakeAmountButton(this, TradePicture("Wex_Coin", "Wex_Coins"), 120, 305, 76, "请按钮输入交易金额",
                   [this] { CoinsClick(); });
  Tabs = MakeBagTabs(this, 4, 111, [this](int32_t bag) { TabClick(bag); });
  for (int32_t r = 0; r < kBagRows; ++r) {
    for (int32_t c = 0; c < kBagColumns; ++c)
      new NQV_PlayerTradeItemImage(*this, NQV_PlayerTradeItemImage::kBagCell, c, r);
  }
  for (const auto kind :
       {NQV_PlayerTradeItemImage::kOwnCell, NQV_PlayerTradeItemImage::kPartnerCell}) {
    for (int32_t c = 0; c < 2; ++c) {
      for (int32_t r = 0; r < NQV_PlayerTradeHandle::kRows; ++r)
        new NQV_PlayerTradeItemImage(*this, kind, c, r);
    }
  }
  ScrollBar = MakeBagGridScrollBar(this, 257, 130, [this] { ScrollChanged(); });
  auto* close = new Twb_CloseButton(this);
  close->Picture = FindKitPicture("cls002");
  close->SetBounds(510, 17, 16, 16);
  close->Visible = true;
  close->Enabled = true;
  close->OnClick = [this] { CloseClick(); };
}

void NQV_PlayerTradeItemForm::Open() {
  // An older window is dropped first, so each trade starts with a fresh bag choice and scroll
  // positions.
  Close();
  NQV_PlayerTradeItemForm& window = PlayerTradeWindow.Create();
  // Done before the window is shown, so the scroll bar already has the range of the first bag.
  window.RefreshScrollRanges();
  if (!MenuHandler) return;
  MenuHandler->AddForm(&window);
  MenuHandler->ShowForm(&window, true);
  MenuHandler->SetModal(1, &window);
}

// Does nothing without a window, which lets Open call it every time. The handler lets go of the
// form before it is freed.
void NQV_PlayerTradeItemForm::Close() {
  if (!PlayerTradeWindow) return;
  if (MenuHandler) {
    MenuHandler->RemoveForm(PlayerTradeWindow.get());
    MenuHandler->HideLater(PlayerTradeWindow.get());
  }
  PlayerTradeWindow.FreeLater();
}

void NQV_PlayerTradeItemForm::MakeModal() {
  if (PlayerTradeWindow && MenuHandler) MenuHandler->SetModal(1, PlayerTradeWindow.get());
}

// Walks the name as double-byte text: a byte from 0x80 up is a lead byte and takes the next byte
// with it. The pair A1 40 becomes A1 B7, and other pairs stay as they are.
std::string NQV_PlayerTradeItemForm::CleanName(std::string_view text) {
  std::string name(text);
  for (size_t i = 0; i < name.size(); ++i) {
    if (uint8_t(name[i]) < 0x80) continue;
    if (i + 1 < name.size() && uint8_t(name[i]) == 0xA1 && uint8_t(name[i + 1]) == 0x40)
      name[i + 1] = char(0xB7);
    // Steps over the second byte of the pair, which could otherwise be taken for a character or
    // lead byte of its own.
    ++i;
  }
  return name;
}

std::string NQV_PlayerTradeItemForm::AmountPrompt(std::string_view title, uint32_t most,
                                                  std::string_view unit) {
  std::string range = "0~" + std::to_string(most) + std::string(unit);
  // Padding depends on the length in bytes, halved: a range of 7 bytes gives 3 places and gets 7
  // blanks in front. From 20 bytes on there is none, and the test keeps the unsigned subtraction
  // from wrapping.
  const size_t places = range.size() / 2;
  if (places < 10) range.insert(0, 10 - places, ' ');
  return "     " + std::string(title) + "     " + range;
}

void NQV_PlayerTradeItemForm::Paint() {
  DrawKitPicture(Background, Left, Top, true);
  for (const Point box : {Point{49, 371}, Point{199, 371}, Point{49, 306}, Point{199, 306}})
    DrawKitPicture(NumberBox, Left + box.x, Top + box.y, true);
  if (PlayerTradeHandle)
    DrawKitText(0, Left + 58, Top + 366, 1, PlayerTradeHandle->StatusText, kTradeLineHeight, 300, 0,
                kTradeYellow, 0);
}

void NQV_PlayerTradeItemForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // The children are drawn before the names and numbers, which therefore lie on top of the cells
  // and buttons.
  DrawChildren(handler);
  // Screen positions: they match the window only where it opens.
  if (PlayerTradeHandle) {
    const NQV_PlayerTradeHandle& trade = *PlayerTradeHandle;
    DrawKitText(0, 434, 80, 0, CleanName(trade.OwnName), kTradeLineHeight, 100, kTradeRed,
                kTradeWhite, 0);
    DrawKitText(0, 550, 80, 0, CleanName(trade.PartnerName), kTradeLineHeight, 100, kTradeRed,
                kTradeWhite, 0);
    DrawTradeNumber(455, 365, trade.OwnMoneyOffer);
    DrawTradeNumber(565, 365, trade.PartnerMoneyOffer);
  }
  if (wb_Role1) DrawTradeNumber(312, 371, wb_Role1->money);
  // These positions belong to the number boxes in Paint. The box at 49, 371 lands on screen at
  // 199, 401 with the window at 150, 30, and its number starts at 200, 405. A change to the
  // window's place or to a box needs the same change here.
  DrawTradeNumber(200, 405, OwnTrainPoints);
  DrawTradeNumber(350, 405, PartnerTrainPoints);
  DrawTradeNumber(200, 340, OwnCoins);
  DrawTradeNumber(350, 340, PartnerCoins);
}

void NQV_PlayerTradeItemForm::RefreshScrollRanges() {
  for (int32_t bag = 1; bag <= kBags; ++bag) {
    const int32_t count = wb_Role1 ? wb_Role1->bagLen[size_t(bag)] : 0;
    // The maximum is the index of the last row, with the item count rounded up to rows of five: 23
    // items make 5 rows and a maximum of 4. An empty bag would give -1 and is held at 0.
    ScrollMaximum[size_t(bag)] = std::max(0, (count + 4) / 5 - 1);
  }
  ScrollBar->SetMax(ScrollMaximum[size_t(CurrentBag)]);
  ScrollBar->SetPosition(ScrollPosition[size_t(CurrentBag)]);
}

void NQV_PlayerTradeItemForm::TabClick(int32_t bag) {
  // CurrentBag has to change first, because the range and position set below are looked up by it.
  // Each bag keeps its own scroll position, so coming back to a tab returns to the same rows.
  CurrentBag = PressBagTab(Tabs, bag);
  RefreshScrollRanges();
  ScrollBar->SetRange(0, ScrollMaximum[size_t(CurrentBag)], ScrollPosition[size_t(CurrentBag)]);
}

void NQV_PlayerTradeItemForm::ScrollChanged() {
  ScrollPosition[size_t(CurrentBag)] = ScrollBar->Position;
}

const ItemSlot* NQV_PlayerTradeItemForm::BagSlotAt(int32_t column, int32_t row,
                                                   int32_t* index) const {
  if (!wb_Role1) return nullptr;
  // The scroll position counts rows, not slots. With five columns, position 2, row 1 and column 3
  // give slot (2 + 1) * 5 + 3 = 18.
  const int32_t slot = (ScrollPosition[size_t(CurrentBag)] + row) * kBagColumns + column;
  if (slot < 0 || slot >= Twb_Role::kBagSlots) return nullptr;
  // Written only on success; on a null return the caller's index is unchanged.
  if (index) *index = slot;
  return &wb_Role1->bags[size_t(CurrentBag)][size_t(slot)];
}

const TradeOfferEntry* NQV_PlayerTradeItemForm::OfferEntryAt(
    NQV_PlayerTradeItemImage::CellKind kind, int32_t column, int32_t row) const {
  if (!PlayerTradeHandle || kind == NQV_PlayerTradeItemImage::kBagCell) return nullptr;
  // Offers run down the columns, unlike the bag: column 1, row 0 is entry kRows. A different order
  // would show pieces in the wrong cells and make WithdrawItem take back the wrong one.
  const int32_t index = column * NQV_PlayerTradeHandle::kRows + row;
  if (index < 0 || index >= NQV_PlayerTradeHandle::kEntries) return nullptr;
  const auto& offer = kind == NQV_PlayerTradeItemImage::kOwnCell ? PlayerTradeHandle->OwnOffer
                                                                 : PlayerTradeHandle->PartnerOffer;
  return &offer[size_t(index)];
}

// A dropped own-offer cell takes its piece back, and a dropped bag cell offers its piece. Cells of
// the partner's offer do nothing, and a game master cannot offer.
void NQV_PlayerTradeItemForm::CellDropped(NQV_PlayerTradeItemImage& cell) {
  if (cell.Kind == NQV_PlayerTradeItemImage::kOwnCell) return WithdrawItem(cell.Column, cell.Row);
  if (cell.Kind != NQV_PlayerTradeItemImage::kBagCell || OwnIsTradeGameMaster()) return;
  const ItemSlot* slot = BagSlotAt(cell.Column, cell.Row);
  if (!slot || slot->id == 0) return;
  // The refusal comes before the test for a full offer, so the player is told why a piece cannot
  // be traded even when there is no room; a full offer ends without a notice.
  const std::string refusal = TradeRefusal(CurrentBag, slot->id);
  if (!refusal.empty()) return TradeFormNotice(refusal);
  if (PlayerTradeHandle && PlayerTradeHandle->OwnCount >= NQV_PlayerTradeHandle::kEntries) return;
  OfferItem(slot->id, slot->value, slot->variant);
}

void NQV_PlayerTradeItemForm::OfferItem(uint16_t item, uint16_t value, uint8_t kind) {
  // An item refused here never reaches the server.
  if (RefuseActivatedItem(item, value, kind)) return;
  if (auto* sender = TradeSender()) sender->SendTradeItem(kOfferPut, item, value, kind, 1);
}

void NQV_PlayerTradeItemForm::WithdrawItem(int32_t column, int32_t row) {
  const TradeOfferEntry* entry = OfferEntryAt(NQV_PlayerTradeItemImage::kOwnCell, column, row);
  // Empty cells can be dropped as well, and they must not send a request for item 0.
  if (!entry || entry->item == 0) return;
  if (auto* sender = TradeSender())
    sender->SendTradeItem(kOfferTake, entry->item, entry->value, entry->kind, 1);
}

void NQV_PlayerTradeItemForm::ConfirmClick() {
  SendTradeStepAnswer(kAnswerConfirm);
  // The confirmation has already gone out whatever this test says. What follows is only for a role
  // that holds the ghost item and has a GhostForm with NotNamed unset.
  if (!wb_Role1 || !wb_Role1->HasItem(kGhostItem, 0, 1) || !GhostForm || GhostForm->NotNamed)
    return;
  TradeFormNotice("小鬼离开了");
  if (auto* sender = PetSender()) sender->SendDevilCommand(kGhostLeaves);
}

void NQV_PlayerTradeItemForm::UnconfirmClick() {
  SendTradeStepAnswer(kAnswerUnconfirm);
}

void NQV_PlayerTradeItemForm::CloseClick() {
  // Only the cancel answer is sent; the window itself stays until Close is called.
  SendTradeStepAnswer(kAnswerCancel);
}

void NQV_PlayerTradeItemForm::MoneyClick() {
  if (OwnIsTradeGameMaster() || !wb_Role1 || !PlayerTradeHandle) return;
  // The old offer goes back into the purse before the question, so the prompt shows all that can
  // be offered. With 1000 held and 200 offered, the purse becomes 1200 and the prompt reads 0 to
  // 1200. The old amount is remembered in case the new one is too high.
  PreviousMoneyOffer = PlayerTradeHandle->OwnMoneyOffer;
  wb_Role1->money += PreviousMoneyOffer;
  PlayerTradeHandle->OwnMoneyOffer = 0;
  AskTradeAmount(AmountPrompt("请输入金额", wb_Role1->money, "两"),
                 &NQV_PlayerTradeItemForm::MoneyEntered);
}

void NQV_PlayerTradeItemForm::MoneyEntered(bool ok, int32_t amount) {
  if (wb_Role1 && PlayerTradeHandle) {
    uint32_t& offer = PlayerTradeHandle->OwnMoneyOffer;
    // An unconfirmed input counts as 0, as does a negative number, so cancelling withdraws the
    // money offer and tells the server so.
    const uint32_t asked = ok ? uint32_t(std::max(amount, 0)) : 0;
    if (asked <= wb_Role1->money) {
      // In this branch only the offer is written; the purse stays at the value MoneyClick raised
      // it to.
      offer = asked;
      if (auto* sender = TradeSender()) sender->SendTradeMoney(int32_t(asked));
    } else if (PreviousMoneyOffer <= wb_Role1->money) {
      // The server still holds the previous offer: it is shown as offered again.
      offer = PreviousMoneyOffer;
      wb_Role1->money -= PreviousMoneyOffer;
    }
  }
  // Reached on every path, as the input form has been in front and the trade window must be modal
  // again.
  MakeModal();
}

void NQV_PlayerTradeItemForm::TrainPointsClick() {
  if (!wb_Role1) return;
  AskTradeAmount(AmountPrompt("请输入点数", wb_Role1->pointBalance, "点"),
                 &NQV_PlayerTradeItemForm::TrainPointsEntered);
}

void NQV_PlayerTradeItemForm::TrainPointsEntered(bool ok, int32_t amount) {
  // Unlike the money, a cancelled input changes nothing and sends nothing, because the click did
  // not touch the balance.
  if (ok && wb_Role1) {
    amount = std::max(amount, 0);
    if (amount > wb_Role1->pointBalance) {
      TradeFormNotice("你没这么多点数喔!");
    } else {
      SendTradeAmount(kTrainPointsStep, amount);
    }
  }
  MakeModal();
}

void NQV_PlayerTradeItemForm::CoinsClick() {
  if (OwnIsTradeGameMaster() || !wb_Role1) return;
  AskTradeAmount(AmountPrompt("请输入金额", wb_Role1->funCoins, "两"),
                 &NQV_PlayerTradeItemForm::CoinsEntered);
}

void NQV_PlayerTradeItemForm::CoinsEntered(bool ok, int32_t amount) {
  if (ok && wb_Role1) {
    // Raised to at least 0 before the cast below, where a negative amount would turn into a huge
    // unsigned one.
    amount = std::max(amount, 0);
    if (uint32_t(amount) > wb_Role1->funCoins) {
      TradeFormNotice("你没这么多娱乐币喔!");
    } else {
      // The coins on the role are not reduced here; only the request goes out.
      SendTradeAmount(kCoinsStep, amount);
    }
  }
  MakeModal();
}
