// The sell page of the child window: goods move from the child's bags into a sell list; OK
// marks them for sale, gives the child the current city's routes and sends it to town.
#include <string>
#include <vector>

#include "base/port.h"
#include "features/society/children/child_manager.h"
#include "features/society/children/child_menu.h"
#include "net/msg_fields.h"
#include "net/requests_mail.h"
#include "ui/item_grid.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_button.h"
#include "ui/wb_scroll.h"
#include "ui/vorn_scroll.h"

namespace {

constexpr uint8_t kSellCommand = 15;
// SellOk puts this state on each listed piece in the child manager.
constexpr uint8_t kForSaleState = 16;
constexpr uint8_t kStrongBoxKinds = 1;

Twb_Button* MakeButton(TVorn_ChildMenu& menu, int32_t left, const char* picture) {
  auto* button = new Twb_Button(&menu);
  button->SetBounds(left, 310, 56, 30);
  button->Picture = FindKitPicture(picture);
  return button;
}

}  // namespace

// Right-clicks carry the traffic between the grids: the source grid's go to AddToSale, the target
// grid's to RemoveFromSale. OK and Cancel work on whatever the target grid holds at that moment.
void TVorn_ChildMenu::CreateSellPage() {
  SourceGrid = new TVorn_Grid(*this);
  SourceGrid->SetBounds(30, 120, 202, 185);
  SourceGrid->SetupForChild();
  SourceGrid->SetPicture("market03");
  SourceGrid->OnCellRightClick = [this](uint16_t item, uint16_t value, uint8_t kind, uint8_t,
                                        uint16_t cell, const std::string&) {
    AddToSale(item, value, cell, kind);
  };
  TargetGrid = new TVorn_Grid(*this);
  TargetGrid->SetBounds(330, 120, 85, 164);
  TargetGrid->Setup(4, 2, 0, 2);
  TargetGrid->SetPicture("advskl02");
  TargetGrid->SetPictures({85, 0, 27, 168}, "scr001", {89, 5, 18, 20}, "scr002",
                          {89, 144, 18, 20}, "scr003", {86, 28, 24, 20}, 120, 4);
  TargetGrid->ScrollBar->SetBackPicture("vscrBG1");
  TargetGrid->OnCellRightClick = [this](uint16_t item, uint16_t value, uint8_t kind, uint8_t,
                                        uint16_t cell, const std::string&) {
    RemoveFromSale(item, value, cell, kind);
  };
  // A dropped piece does not pass through AddToSale, so the test for goods that can't be stored is
  // hooked in here as well.
  TargetGrid->OnCanDrop = [this](uint16_t item, int32_t) { return SellAccepts(item); };
  SellStrip = FindKitPicture("itmscrl");
  OkButton = MakeButton(*this, 160, "Buy002");
  OkButton->OnClick = [this] { SellOk(); };
  CancelButton = MakeButton(*this, 290, "Buy003");
  CancelButton->OnClick = [this] { SellCancel(); };
}

void TVorn_ChildMenu::PaintSellPage() {
  DrawKitText(2, Left + 200, Top + 35, 1, "贩卖物品", 24, 200, 0, 0xFFFF, 0);
  DrawKitText(0, Left + 354, Top + 100, 1, "欲卖物品", 20, 100, 0, 0xFFFF, 0);
  DrawKitPicture(SellStrip, Left + 415, Top + 120, true);
  SourceGrid->Paint();
  TargetGrid->Paint();
}

bool TVorn_ChildMenu::IsUnstorable(uint16_t item) {
  return Reach<ShellPort>().IsUnstorableItem(kStrongBoxKinds, item);
}

// An empty cell reports item 0 and is ignored. A refused item gets a notice and stays in the
// source grid, since the test runs before anything is removed.
void TVorn_ChildMenu::AddToSale(uint16_t item, uint16_t value, uint16_t cell, uint8_t kind) {
  if (item == 0) return;
  if (IsUnstorable(item)) return Reach<ChatPort>().AddNotice("此物品不可存放", 0);
  // CurrentSection counts from 0 and RemoveItem from 1, hence the + 1. The piece then goes into
  // section 1 of the target grid, which SellOk reads as Sections[0]; adding it to another section
  // would leave it out of the sale.
  SourceGrid->RemoveItem(item, value, kind, SourceGrid->CurrentSection() + 1, cell);
  TargetGrid->AddItem(1, item, value, kind, 1);
}

bool TVorn_ChildMenu::SellAccepts(uint16_t item) {
  if (!IsUnstorable(item)) return true;
  Reach<ChatPort>().AddNotice("此物品不可存放", 0);
  return false;
}

void TVorn_ChildMenu::RemoveFromSale(uint16_t item, uint16_t value, uint16_t cell,
                                     uint8_t kind) {
  if (item == 0) return;
  TargetGrid->RemoveItem(item, value, kind, 1, cell);
  // The old section and cell are not passed on, so the piece need not return to the place it was
  // taken from.
  SourceGrid->AddItemByKind(item, value, kind, 0, 1);
}

// Hands the whole list back to the source grid but keeps the window open, so the player can start
// again.
void TVorn_ChildMenu::SellCancel() {
  TargetGrid->MoveAllTo(1, *SourceGrid);
}

// Marking the pieces and building the message share one loop, so the manager's states and the sent
// records name the same pieces. Each record is id, value and extra byte.
void TVorn_ChildMenu::SellOk() {
  std::string records;
  uint8_t count = 0;
  for (const GridCell& cell : TargetGrid->Sections[0]) {
    if (cell.Id == 0) continue;
    if (ChildManager) ChildManager->SetItemState(cell.Id, cell.Value, kForSaleState, cell.Extra);
    records += MsgPackWord(cell.Id) + MsgPackWord(cell.Value) + char(cell.Extra);
    ++count;
  }
  const uint16_t firstRoute = 0;
  // An empty list sends no command, yet the window closes all the same. The body is the route
  // word, the count and then the records; the count has to stand ahead of the records it
  // describes.
  if (count > 0) {
    if (auto* sender = MailSender())
      sender->SendChildCommand(kSellCommand, MsgPackWord(firstRoute) + char(count) + records);
  }
  CloseWindow();
}
