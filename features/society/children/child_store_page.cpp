// The store and take-out pages of the child window: kind 5 moves the own role's pieces onto the
// child, kind 6 takes the child's pieces off it. Pieces move from the source grid into the
// target grid after the carrying checks, and OK hands the target list to the server.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "features/society/children/child_manager.h"
#include "features/society/children/child_menu.h"
#include "net/msg_sender.h"
#include "ui/item_grid.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Only this kind is tested for; any other kind is handled as the take-out page.
constexpr uint8_t kStore = 5;
constexpr uint8_t kStoreRequest = 8, kTakeRequest = 9;
constexpr uint16_t kLargeCarryBag = 58413, kSmallCarryBag = 58415;
// The role's item limits on the take-out page: one piece, and a counted answer.
constexpr int32_t kRoleItemLimit = 300, kRoleCountedLimit = 500;
// The text dialog is shared with other questions, so the three-digit limit set for a count has to
// be put back to 16 afterwards.
constexpr int32_t kCountDigits = 3, kEditorLength = 16;
constexpr uint16_t kTitleColour = 0xFFE0;

// What the child may carry: the store test's weight limit, 50 more than the status card's with
// a carrying bag; the item-count limit; the load the remaining-load line counts from (0 without
// a bag).
struct ChildLimits {
  int32_t weight, items, load;
};

ChildLimits ChildLimitsNow() {
  constexpr int32_t kBagless = 50, kStoreMargin = 50;
  const int32_t carried = TVorn_ChildMenu::ChildWeightLimit();
  // A limit of 50 or less means no carrying bag: weight 50 and load 0. A limit of 150 gives weight
  // 200 and load 150.
  if (carried <= kBagless) return {kBagless, TVorn_ChildMenu::ChildItemLimit(), 0};
  return {carried + kStoreMargin, TVorn_ChildMenu::ChildItemLimit(), carried};
}

// Maps where the special tokens 58404 to 58406 stay on the child.
bool SpecialScene(uint16_t map) {
  return map == 1744 || map == 1755 || (map >= 1706 && map <= 1721);
}

// A piece the server may move: not locked, not on sale, not being equipped.
bool FreeCell(const GridCell& cell, uint16_t item, uint8_t kindByte) {
  // Only the low seven bits of State must be zero; bit 0x80 does not hold a piece back. Value is
  // not compared, so pieces that differ only in value count as the same goods.
  return cell.Id == item && cell.Extra == kindByte && (cell.State & 0x7F) == 0;
}

// The verb text brings the opening bracket 「 and the closing one is added here after the item
// name.
std::string CountQuestion(const char* verb, uint16_t item, int32_t n) {
  char range[32];
  std::snprintf(range, sizeof range, "(1..%d)", int(n));
  return std::string(verb) + ItemName(item) + "」" + "物品的数量" + range;
}

// Returns before the player has answered; the move itself happens in the callback. Without the
// dialog no question is asked and nothing moves.
void AskCount(const std::string& question, TNumberAnswer answer) {
  if (!TextInputForm) return;
  TextInputForm->AskNumber(question, 0, std::move(answer));
  if (TextInputForm->TextEditor) TextInputForm->TextEditor->SetMaxLength(kCountDigits);
}

void RestoreEditorLength() {
  if (TextInputForm && TextInputForm->TextEditor)
    TextInputForm->TextEditor->SetMaxLength(kEditorLength);
}

void Notice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// Each occupied cell counts as one piece with the weight of its item id; the cell's value plays no
// part.
int32_t WeightOf(const TVorn_Grid& grid) {
  int32_t weight = 0;
  for (const auto& section : grid.Sections) {
    for (const GridCell& cell : section) {
      if (cell.Id != 0) weight += ItemWeight(cell.Id);
    }
  }
  return weight;
}

int32_t PiecesIn(const TVorn_Grid& grid) {
  int32_t pieces = 0;
  for (const auto& section : grid.Sections) {
    for (const GridCell& cell : section) pieces += cell.Id != 0;
  }
  return pieces;
}

}  // namespace

// The source grid shows the giver, the target grid the list to be moved. Only the source setup
// depends on the kind: the child's own layout is used when taking out, while the target grid is
// the same on both pages.
void TVorn_ChildMenu::CreateTransferPage() {
  SourceGrid = new TVorn_Grid(*this);
  SourceGrid->SetBounds(77, 121, 202, 185);
  if (Kind == kStore) {
    SourceGrid->Setup(0, 0, 0, 0);
  } else {
    SourceGrid->SetupForChild();
  }
  TargetGrid = new TVorn_Grid(*this);
  TargetGrid->SetBounds(330, 121, 202, 185);
  TargetGrid->Setup(4, 5, 0, 2);
  TargetGrid->SetPictures({208, 0, 27, 168}, "scr001", {212, 5, 18, 20}, "scr002",
                          {212, 144, 18, 20}, "scr003", {209, 28, 24, 20}, 120, 4);
  TargetGrid->ScrollBar->SetBackPicture("vscrBG1");
  for (TVorn_Grid* grid : {SourceGrid, TargetGrid}) {
    grid->SetPicture("market03");
    grid->Locked = true;  // pieces move by right-click only
  }
  SourceGrid->OnCellRightClick = [this](uint16_t item, uint16_t value, uint8_t kindByte, uint8_t,
                                        uint16_t cell, const std::string&) {
    PickFromSource(item, value, cell, kindByte);
  };
  TargetGrid->OnCellRightClick = [this](uint16_t item, uint16_t value, uint8_t kindByte, uint8_t,
                                        uint16_t cell, const std::string&) {
    PutBack(item, value, cell, kindByte);
  };
  // Refuses goods that can't be stored when they are dropped in, as StoreFits does for pieces
  // picked from the role.
  TargetGrid->OnDropIn = [](uint16_t item, uint16_t, uint8_t, uint8_t, uint16_t,
                            const std::string&) {
    if (!IsUnstorable(item)) return true;
    Notice("此物品不可存放");
    return false;
  };
  const auto button = [this](const char* picture, int32_t left) {
    auto* b = new Twb_Button(this);
    b->SetBounds(left, 332, 74, 32);
    b->Picture = FindKitPicture(picture);
    b->Visible = true;
    b->Enabled = true;
    return b;
  };
  OkButton = button("pad020", 170);
  OkButton->OnClick = [this] { TransferOk(); };
  CancelButton = button("pad021", 377);
  CancelButton->OnClick = [this] { TransferCancel(); };
}

// Both totals describe the receiver: the child when storing, the role when taking out. The checks
// add the target grid's contents on top, so raising these totals as pieces move would count the
// listed pieces twice.
void TVorn_ChildMenu::FillTransferPage() {
  if (Kind == kStore) {
    CurrentWeight = ChildManager ? ChildManager->TotalWeight() : 0;
    CurrentCount = ChildManager ? ChildManager->ItemCount() : 0;
  } else {
    CurrentWeight = wb_Role1 ? wb_Role1->GetItemsWeight() : 0;
    CurrentCount = wb_Role1 ? wb_Role1->CountAllItems() : 0;
  }
}

void TVorn_ChildMenu::PaintTransferPage() {
  const bool store = Kind == kStore;
  DrawKitText(2, Left + 265, Top + 43, 1, store ? "放置物品" : "取出物品", 24, 120, 0,
              kTitleColour, 0);
  DrawKitText(0, Left + 123, Top + 75, 1, store ? "本身物品" : "小孩物品", 16, 80, 0,
              kTitleColour, 0);
  DrawKitText(0, Left + 407, Top + 75, 1, store ? "小孩" : "本身", 16, 80, 0, kTitleColour, 0);
  const int32_t strip = FindKitPicture("itmscrl");
  DrawKitPicture(strip, Left + 282, Top + 120, true);
  DrawKitPicture(strip, Left + 538, Top + 120, true);
  SourceGrid->Paint();
  TargetGrid->Paint();
}

// Counts by id and kind byte alone. Cell states are not looked at here, unlike in FreeCell, which
// decides what MovePieces may take.
int32_t TVorn_ChildMenu::TargetPieces(uint16_t item, uint8_t kindByte) const {
  int32_t pieces = 0;
  for (const auto& section : TargetGrid->Sections) {
    for (const GridCell& cell : section) pieces += cell.Id == item && cell.Extra == kindByte;
  }
  return pieces;
}

int32_t TVorn_ChildMenu::SourcePieces(uint16_t item, uint8_t kindByte) const {
  int32_t pieces = 0;
  for (const auto& section : SourceGrid->Sections) {
    for (const GridCell& cell : section) pieces += cell.Id == item && cell.Extra == kindByte;
  }
  return pieces;
}

// Looks only in the third section and gives 0 when the grid has fewer than three.
int32_t TVorn_ChildMenu::SourceBagPieces(uint16_t item) const {
  if (SourceGrid->Sections.size() < 3) return 0;
  int32_t pieces = 0;
  for (const GridCell& cell : SourceGrid->Sections[2]) pieces += cell.Id == item;
  return pieces;
}

int32_t TVorn_ChildMenu::SourceWeight() const {
  return WeightOf(*SourceGrid);
}

// Returns true only when one piece has moved at once. With several to choose from it opens a count
// question and returns false, and SourceCountEntered makes the move later.
bool TVorn_ChildMenu::PickFromSource(uint16_t item, uint16_t value, uint16_t cell,
                                     uint8_t kindByte) {
  if (item == 0) return false;
  const int32_t section = SourceGrid->CurrentSection() + 1;
  // Saved before the question because the answer arrives after this call has ended. The section is
  // the one shown at the click, counted from 1, so switching sections meanwhile does not change
  // where the pieces come from.
  Pending = {item, value, kindByte, section, cell};
  if (Kind == kStore) {
    if (RefuseActivatedItem(item, value, kindByte)) return false;
    int32_t n = wb_Role1 ? wb_Role1->CountFreeItemByIdVariant(item, kindByte) : 0;
    if (n > 1) {
      // The count comes from the role, not from the grid, so pieces already listed have to be
      // taken off: 5 free with 2 listed asks for 1..3.
      n -= TargetPieces(item, kindByte);
      PendingMax = n;
      AskCount(CountQuestion("请输入要存放於小孩身上「", item, n), [this](bool ok, int32_t number) {
        if (ChildMenu.get() == this) SourceCountEntered(ok, number);
      });
      const ChildLimits limits = ChildLimitsNow();
      // Shown only with a carrying bag: a load of 150 with 120 carried reads 30.
      if (limits.load > 0) {
        const std::string left = std::to_string(limits.load - CurrentWeight);
        Reach<ChatPort>().AddNotice("小孩剩余负重:" + left, 2);
      }
      return false;
    }
    if (n < 1 || !StoreFits(item, 1)) return false;
  } else {
    if (item >= 58404 && item <= 58406 && SceneCtrl && SpecialScene(SceneCtrl->mapNumber)) {
      Notice("特殊场景,不能取出此物品");
      return false;
    }
    // Counted in the source grid, which listed pieces have already left, so nothing is subtracted
    // here.
    int32_t n = SourcePieces(item, kindByte);
    // Carrying bags go one at a time without a question, because only the single-piece path below
    // runs TakeKeepsBagLoad.
    if ((item == kLargeCarryBag || item == kSmallCarryBag) && n > 0) n = 1;
    if (n > 1) {
      PendingMax = n;
      AskCount(CountQuestion("请输入要取出「", item, n), [this](bool ok, int32_t number) {
        if (ChildMenu.get() == this) SourceCountEntered(ok, number);
      });
      return false;
    }
    if (n < 1 || !TakeKeepsBagLoad(item)) return false;
    // The pieces already listed come to the role as well.
    const int32_t load = CurrentWeight + WeightOf(*TargetGrid) + ItemWeight(item);
    if (wb_Role1 && wb_Role1->GetCarryWeight() < load) {
      Notice("负重不足");
      return false;
    }
    // The limit itself is still allowed: 298 carried and 1 listed plus this one make 300; the next
    // is refused.
    if (CurrentCount + PiecesIn(*TargetGrid) + 1 > kRoleItemLimit) {
      Notice("空间不足");
      return false;
    }
  }
  SourceGrid->RemoveItem(item, value, kindByte, section, cell);
  TargetGrid->AddItem(1, item, value, kindByte, 1);
  return true;
}

// Serves both the single click and the counted answer. The first test to fail gives its notice and
// ends the check, so the player sees one reason at a time.
bool TVorn_ChildMenu::StoreFits(uint16_t item, int32_t pieces) const {
  if (IsUnstorable(item)) {
    Notice("此物品不可存放");
    return false;
  }
  const ChildLimits limits = ChildLimitsNow();
  // Reaching the limit exactly is allowed: 120 carried, 50 listed and 3 pieces of 10 fit a limit
  // of 200.
  if (CurrentWeight + WeightOf(*TargetGrid) + pieces * ItemWeight(item) > limits.weight) {
    Notice("负重不足");
    return false;
  }
  // The pieces already listed count as well: the list goes to the child as a whole.
  if (limits.items < CurrentCount + PiecesIn(*TargetGrid) + pieces) {
    Notice("空间不足");
    return false;
  }
  return true;
}

// Refuses to take out a bag while the child's goods still need it. The last large bag may go at a
// weight of 150 or less if a small one remains, otherwise at 50 or less. The small bag matters
// only when there is no large one. At 120 with one of each, the large bag may go; without the
// small one it may not. The weight includes the bag itself, which is still in the grid. Other
// items pass at once.
bool TVorn_ChildMenu::TakeKeepsBagLoad(uint16_t item) const {
  const int32_t w = SourceWeight();
  const int32_t large = SourceBagPieces(kLargeCarryBag), small = SourceBagPieces(kSmallCarryBag);
  bool allowed = true;
  if (item == kLargeCarryBag && large == 1) {
    allowed = small == 0 ? w <= 50 : w <= 150;
  } else if (item == kSmallCarryBag && small == 1 && large == 0) {
    allowed = w <= 50;
  }
  if (!allowed) Notice("取出后负重将不足,请先取出其它物品");
  return allowed;
}

void TVorn_ChildMenu::SourceCountEntered(bool ok, int32_t number) {
  // Comes before any return, so that cancelled and wrong answers also give the dialog its usual
  // length back.
  RestoreEditorLength();
  if (!ok) return;
  // PendingMax is the upper end of the range shown in the question, so the answer is held to what
  // the player was told.
  if (number <= 0 || number > PendingMax) {
    Notice("请输入正确数量");
    return;
  }
  // The wanted number was not known when the question opened, so room is checked only now, for all
  // the pieces together: either the whole number moves or none.
  if (Kind == kStore) {
    if (!StoreFits(Pending.item, number)) return;
  } else if (CurrentCount + PiecesIn(*TargetGrid) + number > kRoleCountedLimit) {
    Notice("空间不足");
    return;
  }
  MovePieces(*SourceGrid, Pending.section, *TargetGrid, number);
  // Set only after a move; a cancelled or refused answer leaves it as it was.
  CountAnswered = true;
}

// The way back from the list, built like PickFromSource: true means one piece moved at once, false
// that nothing moved or a count was asked for.
bool TVorn_ChildMenu::PutBack(uint16_t item, uint16_t value, uint16_t cell, uint8_t kindByte) {
  if (item == 0) return false;
  if (IsUnstorable(item)) {
    Notice("此物品不可存放");
    return false;
  }
  const int32_t n = TargetPieces(item, kindByte);
  if (n > 1) {
    // Section 1 is fixed because pieces are added to the target list there.
    Pending = {item, value, kindByte, 1, cell};
    PendingMax = n;
    // The wording is the reverse of PickFromSource: undoing a store is asked as taking out,
    // undoing a take-out as storing.
    const char* verb = Kind == kStore ? "请输入要取出「" : "请输入要存放於小孩身上「";
    AskCount(CountQuestion(verb, item, n), [this](bool ok, int32_t number) {
      if (ChildMenu.get() == this) TargetCountEntered(ok, number);
    });
    return false;
  }
  if (n < 1) return false;
  TargetGrid->RemoveItem(item, value, kindByte, 1, cell);
  SourceGrid->AddItemByKind(item, value, kindByte, 0, 1);
  return true;
}

// Weight and room are not tested, since the pieces go back to the side they came from and lighten
// the list.
void TVorn_ChildMenu::TargetCountEntered(bool ok, int32_t number) {
  RestoreEditorLength();
  if (!ok) return;
  if (number <= 0 || number > PendingMax) {
    Notice("请输入正确数量");
    return;
  }
  MovePieces(*TargetGrid, 1, *SourceGrid, number);
  CountAnswered = true;
}

// Moves up to `pieces` free cells that match Pending, in cell order. Pending must therefore still
// describe the goods that were asked about when this runs.
void TVorn_ChildMenu::MovePieces(TVorn_Grid& from, int32_t section, TVorn_Grid& to,
                                 int32_t pieces) {
  // Sections count from 1; 0 or a number past the last moves nothing.
  if (section < 1 || size_t(section) > from.Sections.size()) return;
  std::vector<GridCell>& cells = from.Sections[size_t(section - 1)];
  // Ends when enough have moved or the cells run out: asked for 5 with 3 free ones, it moves 3.
  for (size_t i = 0; i < cells.size() && pieces > 0; ++i) {
    // Each piece keeps its own value; only pieces that are there move.
    const GridCell cell = cells[i];
    if (!FreeCell(cell, Pending.item, Pending.kindByte)) continue;
    // The lines below use the copied cell, as the piece has left its slot by then. The loop relies
    // on the other cells keeping their places; if they closed up, the next piece would be passed
    // over.
    from.RemoveItem(cell.Id, cell.Value, cell.Extra, section, int32_t(i));
    // The list takes pieces in its section 1; on the way back AddItemByKind is given the kind byte
    // and no old place.
    if (&to == TargetGrid) {
      to.AddItem(1, cell.Id, cell.Value, cell.Extra, 1);
    } else {
      to.AddItemByKind(cell.Id, cell.Value, cell.Extra, 0, 1);
    }
    --pieces;
  }
}

// Empties the list into the source grid without closing the window or telling the server.
void TVorn_ChildMenu::TransferCancel() {
  TargetGrid->MoveAllTo(1, *SourceGrid);
}

// Writes five bytes for each listed piece: id and value with the low byte first, then the kind
// byte. Id 58413 is 0xE42D and goes out as 2D E4. No count is put in front, unlike in the sell
// list.
void TVorn_ChildMenu::TransferOk() {
  std::string records;
  for (const auto& section : TargetGrid->Sections) {
    for (const GridCell& cell : section) {
      if (cell.Id == 0) continue;
      records += char(cell.Id & 0xFF);
      records += char(cell.Id >> 8);
      records += char(cell.Value & 0xFF);
      records += char(cell.Value >> 8);
      records += char(cell.Extra);
    }
  }
  // An empty list sends nothing, but the window still closes.
  if (!records.empty() && MsgSender)
    MsgSender->SendChildCommand(Kind == kStore ? kStoreRequest : kTakeRequest, records);
  CloseWindow();
}
