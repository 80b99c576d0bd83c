/*
 * Carries one pending store order from a press on a bag picture to the message that stores the
 * goods. A press picks a piece or counts a stock and asks the server for the fee; FeeAnswered then
 * asks for a number or a yes, and StoreAnswered sends the order or hands the item to the porter.
 * The NPC window leaves out the fee step. The answers come back later through callbacks, so the
 * Store fields and Groups are the memory that links the steps, and a new press overwrites them.
 * The porter's record lies outside the window and is reached through PorterJob.
 */
#include "windows/items/storage_form.h"

#include <algorithm>

#include "base/globals.h"
#include "base/item_table.h"
#include "base/now_time.h"
#include "gfx/text_setting.h"
#include "net/msg_sender.h"
#include "net/request_bytes.h"
#include "net/requests_home.h"
#include "net/requests_masters.h"
#include "net/requests_trade.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_scroll.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/item_rules.h"
#include "windows/items/pets/pet_widgets.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/services/high_level_skill.h"

namespace {

constexpr uint8_t kQuickSlotState = 20;
constexpr uint8_t kUnstorableClass = 10;
constexpr int32_t kPorterBatch = 50;
constexpr int64_t kPorterMoneyFloor = 1000;
constexpr uint32_t kStoreTipDelayMs = 400;
constexpr int32_t kStoreOneByteShare = 255;

// The hire ends (the goods handed over stay listed).
void StopPorter(AdvancedSkillState* porter) {
  // StoreAnswered passes the result of PorterJob unchecked, so no record has to be accepted here.
  if (!porter) return;
  porter->autoWorkKind = 0;
  porter->autoWorkStart = 0;
}

void StoreNotice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

std::string FeeQuestion(const std::string& name, int64_t total) {
  return name + " " + "此物品储存的费用共要" + std::to_string(total) + "元" + "请问您愿意储存吗";
}

std::string QuantityPrompt(const std::string& name, int32_t pieces) {
  return "您将存入" + name + "  请输入数量 1.." + std::to_string(pieces);
}

// One order entry [id:2][value:2][count byte:1] followed by the count in the given width.
std::string StoreEntry(uint16_t id, uint16_t value, uint8_t countByte, int32_t count,
                       bool wordCount) {
  RequestBytes entry(0);
  entry.Word(id).Word(value).Byte(countByte);
  if (wordCount) {
    entry.Word(uint16_t(count));
  } else {
    entry.Byte(uint8_t(count));
  }
  // The builder's leading byte is cut off, since entries are strung together behind one message
  // head. An entry is 6 bytes long with a one-byte count and 7 with a word.
  return entry.str().substr(1);
}

// The typed number shared over the groups in order: whole groups while they fall short of
// what is left, then the rest from the next one. One-byte counts go as entries of at most 255.
std::string ShareOverGroups(const std::vector<StoreGroup>& groups, int32_t n, bool wordCount) {
  std::string entries;
  int32_t left = n;
  for (const StoreGroup& group : groups) {
    if (group.id == 0 || left <= 0) continue;
    // With groups of 300 and 40 pieces and n = 320, the first gives 300 and the second 20. In
    // one-byte counts the 300 is sent as two entries, 255 and 45; in word counts it stays one
    // entry.
    int32_t share = std::min<int32_t>(group.pieces, left);
    left -= share;
    while (share > 0) {
      const int32_t part = wordCount ? share : std::min(share, kStoreOneByteShare);
      entries += StoreEntry(group.id, group.value, group.countByte, part, wordCount);
      share -= part;
    }
  }
  return entries;
}

// The open window of a variant; nullptr once it closed.
Tmev_SaveStuffForm* OpenVariant(bool npcVariant) {
  // Looked up when the answer arrives, because the window may have been closed while the question
  // was open.
  if (npcVariant) return StorageWindow2.get();
  return StorageWindow.get();
}

void AskOkCancel(int32_t tag, const std::string& question, TNumberAnswer answer) {
  if (OKCancelForm) OKCancelForm->Ask(tag, question, std::move(answer));
}

}  // namespace

// ---- Pictures ----

Tmev_ItemImageForStrongBox::Tmev_ItemImageForStrongBox(Tmev_SaveStuffForm& owner, int32_t column,
                                                       int32_t row)
    : Twb_BagGridCell(&owner, column, row), owner_(owner) {}

void Tmev_ItemImageForStrongBox::Paint() {
  // Slots run row by row from the tab's first visible row: with top 2, row 1 and column 3 the
  // picture shows slot (2 + 1) * 5 + 3 = 18. SlotAt uses the same sum, so the picture shown and
  // the piece pressed agree.
  const int32_t slot =
      (owner_.TabTop[size_t(owner_.Tab)] + Row) * Tmev_SaveStuffForm::kColumns + Column;
  PaintBagSlot(owner_.Tab, slot, kStoreTipDelayMs);
}

void Tmev_ItemImageForStrongBox::MouseDown(TShiftState shift, int32_t, int32_t) {
  owner_.LeftPress(*this, shift);
}

void Tmev_ItemImageForStrongBox::RightMouseDown(TShiftState, int32_t, int32_t) {
  owner_.RightPress(*this);
}

void Tmev_ItemImageForStrongBox::StartDrag(TShiftState shift, int32_t x, int32_t y) {
  // The base class is named on purpose: this class's own MouseDown leads through LeftPress and
  // PickPressed back to StartDrag, and a plain call would never end.
  Twb_Image::MouseDown(shift, x, y);
  Hovering = false;
}

// ---- The window ----

Tmev_SaveStuffForm::Tmev_SaveStuffForm() {
  SetBounds(150, 30, 625, 414);
  Visible = true;
  Enabled = true;
  Background = FindKitPicture("frm004");
  Tabs = MakeBagTabs(this, 26, 139, [this](int32_t t) { SelectTab(t); });
  for (int32_t r = 0; r < kRows; ++r) {
    // No pointer is kept here; each picture is tied to the window that it gets as its owner.
    for (int32_t c = 0; c < kColumns; ++c) new Tmev_ItemImageForStrongBox(*this, c, r);
  }
  ScrollBar = MakeBagGridScrollBar(this, 280, 159, [this] { ScrollChanged(); });
  MakePetCloseButton(this, 440, 65, 16, 16, [this] { CloseForm(); });
  LowestSub = kLowestSubStart;
  // Has to follow the making of the scroll bar, because it ends by setting that bar's range.
  UpdateScrollRange();
}

void Tmev_SaveStuffForm::Paint() {
  DrawKitPicture(Background, Left, Top, true);
}

void Tmev_SaveStuffForm::Draw(Twb_MenuHandler& handler) {
  DrawBagGridWindow(*this, handler, Tabs, Tab);
}

void Tmev_SaveStuffForm::ShowMode(uint8_t mode) {
  // Stored before the handler test, so PorterActive sees the new mode even when there is no menu
  // handler to show the window with.
  PorterMode = mode;
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

void Tmev_SaveStuffForm::SelectTab(int32_t tab) {
  Tab = PressBagTab(Tabs, tab);
  // Besides the limits, this loads the new tab's remembered top row into the one scroll bar that
  // the tabs share.
  UpdateScrollRange();
}

void Tmev_SaveStuffForm::ScrollChanged() {
  TabTop[size_t(Tab)] = ScrollBar->Position;
}

void Tmev_SaveStuffForm::UpdateScrollRange() {
  // Tabs and bags count from 1, which is why the arrays have one element more than there are tabs
  // and index 0 stays unused.
  for (int32_t t = 1; t <= kTabs; ++t) {
    const int32_t used = wb_Role1 ? wb_Role1->bagLen[size_t(t)] : 0;
    // The used slots rounded up to rows, less one, so the last used row can be scrolled up to the
    // top. 12 used slots give (12 + 4) / 5 - 1 = 2; an empty bag would give -1 and is held at 0.
    TabLastTop[size_t(t)] = std::max((used + 4) / 5 - 1, 0);
    // A bag that has shrunk since the last look would otherwise leave its tab scrolled past the
    // new end.
    TabTop[size_t(t)] = std::min(TabTop[size_t(t)], TabLastTop[size_t(t)]);
  }
  ScrollBar->SetRange(0, TabLastTop[size_t(Tab)], TabTop[size_t(Tab)]);
}

const ItemSlot* Tmev_SaveStuffForm::SlotAt(int32_t column, int32_t row) const {
  if (!wb_Role1) return nullptr;
  const int32_t slot = (TabTop[size_t(Tab)] + row) * kColumns + column;
  // Scrolled far down, the lower pictures can stand for slots beyond the bag's end; they count as
  // showing nothing.
  if (slot < 0 || slot >= Twb_Role::kBagSlots) return nullptr;
  return &wb_Role1->bags[size_t(Tab)][size_t(slot)];
}

const ItemSlot* Tmev_SaveStuffForm::PressedSlot(const Tmev_ItemImageForStrongBox& picture) const {
  const ItemSlot* slot = SlotAt(picture.Column, picture.Row);
  // The top bit of the state is masked off before the comparison, so 20 and 148 both mark a slot
  // that presses leave alone.
  if (!slot || slot->id == 0 || (slot->state & 0x7F) == kQuickSlotState) return nullptr;
  return slot;
}

int32_t Tmev_SaveStuffForm::CollectGroups(uint16_t id, int32_t bag) {
  // Cleared before the checks, so a call with a wrong bag or without a role leaves an empty order
  // and not the groups of the previous one.
  Groups.clear();
  LowestSub = kLowestSubStart;
  if (!wb_Role1 || bag < 1 || bag > kTabs) return 0;
  int32_t pieces = 0;
  for (int32_t i = 0; i < wb_Role1->bagLen[size_t(bag)]; ++i) {
    const ItemSlot* s = &wb_Role1->bags[size_t(bag)][size_t(i)];
    if (s->id == 0 || s->id != id) continue;
    LowestSub = std::min(LowestSub, s->variant);
    // One group per variant, in the order in which the variants first turn up. Slots with variants
    // 3, 5 and 3 give a group of 2 pieces and one of 1, a LowestSub of 3 and a result of 3.
    auto group = std::find_if(Groups.begin(), Groups.end(),
                              [&](const StoreGroup& g) { return g.countByte == s->variant; });
    if (group == Groups.end()) group = Groups.insert(Groups.end(), StoreGroup{});
    group->id = s->id;
    group->value = s->value;
    group->countByte = s->variant;
    ++group->pieces;
    ++pieces;
  }
  return pieces;
}

bool Tmev_SaveStuffForm::Storable(uint16_t id) {
  uint16_t index = 0;
  // One failed test of the three is enough to refuse, and the player gets the same notice for
  // each. The index is there because GetItemDef needs somewhere to write it.
  if (Reach<ShellPort>().IsUnstorableItem(0, id) ||
      GetItemDef(id, index).ItemClass() == kUnstorableClass || !IsItemKindStorable(id, 1)) {
    StoreNotice("此物品不可储存");
    return false;
  }
  return true;
}

bool Tmev_SaveStuffForm::PorterActive() const {
  const AdvancedSkillState* porter = PorterJob();
  // The hire alone is not enough: a window opened with mode 0 stores in the normal way even while
  // a porter is at work.
  return porter && porter->autoWorkKind != 0 && PorterMode != 0;
}

bool Tmev_SaveStuffForm::PickPressed(Tmev_ItemImageForStrongBox& picture, TShiftState shift) {
  // The drag starts whatever the tests below decide; they settle just whether an order follows.
  picture.StartDrag(shift, 0, 0);
  const ItemSlot* slot = PressedSlot(picture);
  if (!slot || RefuseActivatedItem(slot->id, slot->value, slot->variant)) return false;
  // Set before the last test, so after a false result these fields may already hold the refused
  // piece. Callers have to stop there and not use them.
  StoreId = slot->id;
  StoreValue = slot->value;
  StoreSub = slot->variant;
  return Storable(StoreId);
}

void Tmev_SaveStuffForm::LeftPress(Tmev_ItemImageForStrongBox& picture, TShiftState shift) {
  if (PorterActive() &&
      std::all_of(PorterJob()->autoWorkItems.begin(), PorterJob()->autoWorkItems.end(),
                  [](const AutoWorkItem& item) { return item.itemId != 0; })) {
    return StoreNotice("脚夫要送物品已超过上限3个物品");
  }
  if (!PickPressed(picture, shift)) return;
  // Above one batch the number is cut to whole batches of 50: 130 becomes 100, while 50 or less
  // stays as it is.
  if (PorterActive() && StorePieces > kPorterBatch) StorePieces -= StorePieces % kPorterBatch;
  StoreSingle = 1;
  // Nothing is asked yet; the dialogue goes on in FeeAnswered once the fee has come in.
  if (MsgSender) MasterSender()->SendStrongBoxItem({StoreId, StoreValue, StoreSub});
}

void Tmev_SaveStuffForm::RightPress(Tmev_ItemImageForStrongBox& picture) {
  if (PorterActive()) return;
  picture.Hovering = false;
  const ItemSlot* slot = PressedSlot(picture);
  if (!slot || !Storable(slot->id)) return;
  StoreSingle = 0;
  // A right press means the item's whole stock in the current tab. This order lives in Groups, and
  // StoreId with its companions keeps whatever an earlier left press put there.
  StorePieces = CollectGroups(slot->id, Tab);
  if (MsgSender) MasterSender()->SendStrongBoxItem({slot->id, slot->value, LowestSub});
}

void Tmev_SaveStuffForm::FeeAnswered(uint16_t id, int32_t fee) {
  FeePerPiece = fee;
  StoreItemName = ItemName(id);
  // The number passed to AskStore as its tag comes back as n in StoreAnswered, so it is the count
  // being ordered: all pieces for the porter, 1 for a left press. A right press has no count yet
  // and asks for one first.
  if (PorterActive()) {
    AskStore(StorePieces, StoreItemName + "请问您愿意储存吗");
  } else if (StoreSingle == 1) {
    AskStore(1, FeeQuestion(StoreItemName, fee));
  } else {
    AskQuantity();
  }
}

void Tmev_SaveStuffForm::AskQuantity() {
  if (!TextInputForm) return;
  TextInputForm->AskNumber(QuantityPrompt(StoreItemName, StorePieces), 0,
                           [second = IsNpcVariant()](bool ok, int32_t n) {
                             if (Tmev_SaveStuffForm* window = OpenVariant(second)) {
                               window->QuantityEntered(ok, n);
                             }
                           });
}

void Tmev_SaveStuffForm::AskStore(int32_t tag, const std::string& question) {
  AskOkCancel(tag, question, [second = IsNpcVariant()](bool ok, int32_t n) {
    if (Tmev_SaveStuffForm* window = OpenVariant(second)) window->StoreAnswered(ok, n);
  });
}

bool Tmev_SaveStuffForm::IsNpcVariant() const {
  // Decided by which global holds the window, not by its class, so the answer is of use only once
  // the window is stored there.
  return this == StorageWindow2.get();
}

std::string Tmev_SaveStuffForm::QuantityQuestion(int32_t n) const {
  // Multiplied in 64 bits: 100000 pieces at a fee of 30000 make 3000000000, more than an int32_t
  // can hold.
  return FeeQuestion(StoreItemName, int64_t(n) * FeePerPiece);
}

void Tmev_SaveStuffForm::QuantityEntered(bool ok, int32_t n) {
  // Done before the checks, so the window gets its modality back after a cancelled or refused
  // number too.
  if (MenuHandler) MenuHandler->SetModal(1, this);
  if (!ok || n <= 0) return;
  if (n > StorePieces) return StoreNotice("您没有那么多 " + StoreItemName + " 请重新输入");
  AskStore(n, QuantityQuestion(n));
}

void Tmev_SaveStuffForm::StoreAnswered(bool ok, int32_t n) {
  AdvancedSkillState* porter = PorterJob();
  if (!ok) {
    // Once the porter has a first item, a cancel drops just this question and the window stays.
    // Before that, it ends the hire and closes the window.
    if (porter && porter->autoWorkItems[0].itemId != 0) return;
    StopPorter(porter);
    if (porter && porter->servantHired && MsgSender) HomeSender()->SendDepositToPorter();
    StoreSingle = 0;
    return Release();
  }
  const int64_t total = int64_t(n) * FeePerPiece;
  const int64_t money = wb_Role1 ? int64_t(wb_Role1->money) : 0;
  // Money that exactly covers the total is enough: 10 pieces at 30 need 300, and a player with 300
  // passes.
  if (total >= 0 && total > money) {
    StopPorter(porter);
    StoreSingle = 0;
    Release();
    StoreNotice("您的钱不够喔");
    if (MsgSender) HomeSender()->SendDepositToPorter();
    return;
  }
  if (PorterActive()) return SettlePorterAnswer(money - total);
  SendStoreOrder(n);
}

void Tmev_SaveStuffForm::SettlePorterAnswer(int64_t moneyLeft) {
  AdvancedSkillState& porter = *PorterJob();  // the window is in porter mode
  // The porter needs a reserve on top of the fee: with 1000 left the hire goes on, with 999 it
  // ends.
  if (moneyLeft < kPorterMoneyFloor) {
    StopPorter(&porter);
    StoreNotice("您的钱不够喔");
    if (MsgSender) HomeSender()->SendDepositToPorter();
    return;
  }
  porter.autoWorkStart = wb_NowTime;
  // The first free entry is taken, so the list fills from the front. The tests on autoWorkItems[0]
  // in StoreAnswered and CloseForm count on that.
  auto free = std::find_if(porter.autoWorkItems.begin(), porter.autoWorkItems.end(),
                           [](const AutoWorkItem& item) { return item.itemId == 0; });
  if (free != porter.autoWorkItems.end()) *free = {StoreId, StoreValue, StoreSub};
  // Less than a full batch is not sent now; the item is on the porter's list all the same.
  if (StorePieces < kPorterBatch) return;
  if (MsgSender) {
    if (porter.autoWorkKind == 1) {
      TradeSender()->SendBankItem(0, StoreId, StoreValue, StoreSub, uint16_t(StorePieces));
    } else {
      MasterSender()->SendPorterStore(StoreEntry(StoreId, StoreValue, StoreSub, StorePieces, true));
    }
  }
  StoreNotice("脚夫正在帮你存放东西");
}

void Tmev_SaveStuffForm::SendStoreOrder(int32_t n) {
  if (!MsgSender) return;
  // A left press orders the piece in the Store fields, a right press spreads n over Groups. Both
  // use one-byte counts here, unlike the porter's and the NPC's orders.
  if (StoreSingle == 1) {
    MasterSender()->SendPorterStore(StoreEntry(StoreId, StoreValue, StoreSub, n, false));
    return;
  }
  MasterSender()->SendPorterStore(ShareOverGroups(Groups, n, false));
}

void Tmev_SaveStuffForm::Release() {
  StoreSingle = 0;
  DropPetWindow(*this);
  // FreeLater is used because Release runs inside the window's own methods, and CloseForm and
  // StoreAnswered still go on after it.
  if (IsNpcVariant()) {
    StorageWindow2.FreeLater();
  } else {
    StorageWindow.FreeLater();
  }
}

void Tmev_SaveStuffForm::CloseForm() {
  Release();
  AdvancedSkillState* porter = PorterJob();
  if (!porter || porter->autoWorkKind == 0) return;
  // Entries are filled from the front, so a set first one proves that at least one item was
  // chosen, and the hire stands. Without one the hire is undone below.
  if (porter->autoWorkItems[0].itemId != 0) return StoreNotice("脚夫运送物品设定完成 雇用成功");
  porter->EndPorterJob();
  if (MsgSender) HomeSender()->SendDepositToPorter();
  StoreNotice("脚夫运送物品尚未设定完成 雇用失败");
}

// ---- The NPC variant ----

void Ttal_SaveStuffForm::CloseForm() {
  Release();
}

void Ttal_SaveStuffForm::LeftPress(Tmev_ItemImageForStrongBox& picture, TShiftState shift) {
  if (!PickPressed(picture, shift)) return;
  StoreItemName = ItemName(StoreId);
  StoreSingle = 1;
  // The tag has no effect on the order: with StoreSingle at 1, StoreAnswered sends one piece.
  AskStore(StorePieces, StoreItemName + "请问您愿意储存吗");
}

void Ttal_SaveStuffForm::RightPress(Tmev_ItemImageForStrongBox& picture) {
  // While the other window is choosing goods for the porter, right presses here are ignored.
  if (StorageWindow && StorageWindow->PorterActive()) return;
  picture.Hovering = false;
  const ItemSlot* slot = PressedSlot(picture);
  if (!slot || !Storable(slot->id)) return;
  StoreItemName = ItemName(slot->id);
  StoreSingle = 0;
  StorePieces = CollectGroups(slot->id, Tab);
  AskQuantity();
}

std::string Ttal_SaveStuffForm::QuantityQuestion(int32_t) const {
  return StoreItemName + " " + "请问您愿意储存吗";
}

void Ttal_SaveStuffForm::StoreAnswered(bool ok, int32_t n) {
  // Unlike the strongbox window, a cancel here leaves the window open and sends nothing.
  if (!ok || !MsgSender) return;
  // Read when the answer comes, not when the window opens, so it is the context the selection list
  // has at that moment; without a list it is 0.
  const uint8_t context = SelectionList ? uint8_t(SelectionList->Context) : 0;
  const std::string entries = StoreSingle == 1 ? StoreEntry(StoreId, StoreValue, StoreSub, 1, true)
                                               : ShareOverGroups(Groups, n, true);
  // The brace list makes a string of exactly three bytes, so a context of 0 is kept as a byte and
  // does not end the text.
  MsgSender->SendRaw(std::string{char(0x31), char(0x79), char(context)} + entries);
}

// ---- Openers ----

void OpenStorageWindow(uint8_t porterMode) {
  if (!StorageWindow) {
    StorageWindow.Create();
    if (MenuHandler) MenuHandler->AddForm(StorageWindow.get());
  }
  // A window that is already open keeps its tab and scroll positions and changes just its mode.
  StorageWindow->ShowMode(porterMode);
}

void OpenStorageWindow2() {
  if (!StorageWindow2) {
    StorageWindow2.Create();
    if (MenuHandler) MenuHandler->AddForm(StorageWindow2.get());
  }
  StorageWindow2->ShowMode(0);
}

void ChoosePorterStorage(int32_t line) {
  const bool ownsStrongBox = HighLevelSkillController && HighLevelSkillController->strongBoxOwned;
  if (line == 2 && !ownsStrongBox) return StoreNotice("你没有保险箱");
  // Set before the window opens, because PorterActive needs both a kind other than 0 and the
  // porter mode. Without a porter record the window still opens, but works as a normal one.
  if (AdvancedSkillState* porter = PorterJob()) porter->autoWorkKind = line == 2 ? 2 : 1;
  OpenStorageWindow(1);
}
