/*
 * Moves items and money between the player and the selected pet through a modal drag-and-drop
 * window and a small amount input. Opening copies the pet's stored load into the form's own array;
 * each drop then shifts an entry between that array and the role's bags and notes it in a list for
 * its direction, with weights and counts adjusted by hand. No item request leaves until the moves
 * are confirmed, when opposite moves have been struck out. Confirming and cancelling both end in
 * Close, which withdraws the shared pointer to the array before the form is freed. The amount
 * input keeps its direction flags on the bank form.
 */
#include "windows/items/pets/pet_bank_form.h"

#include <algorithm>

#include "base/errors.h"
#include "base/globals.h"
#include "base/id_ranges.h"
#include "base/item_table.h"
#include "gfx/text_setting.h"
#include "net/requests_pets.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_edit.h"
#include "ui/wb_scroll.h"
#include "windows/items/item_rules.h"
#include "world/men/followers/pet.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/pet_load.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr uint16_t kPetBackpack = 58205;
constexpr uint16_t kWaistPouchItem = 40943;
constexpr uint16_t kBankBarredIds[] = {48012, 48013, 48015};
// Single ids are written as ranges with equal ends, so one InRanges lookup covers both kinds.
constexpr IdRange kUnsavedIds[] = {{28019, 28019}, {28032, 28032}, {28041, 28041}, {28062, 28062},
                                   {35053, 35053}, {38101, 38105}, {40322, 40322}, {40781, 40781},
                                   {40840, 40840}, {40916, 40916}, {43086, 43086}, {45018, 45027},
                                   {48005, 48009}};
constexpr IdRange kManualIds[] = {
    {33553, 33557}, {33624, 33635}, {56001, 56999}, {57001, 57699}, {57701, 57999}};
constexpr uint8_t kUnsavedClass = 10;
constexpr int32_t kRoleItemLimit = 300;
// The limit itself is still allowed: a pet holding 999000 can receive 1000 but not 1001.
constexpr int64_t kPetMoneyLimit = 1000000;
// The starting limit for a withdrawal; OK replaces it with a larger one for certain looks.
constexpr int64_t kRoleMoneyLimit = 6000000;
constexpr int32_t kMoneyIconLeft = 417, kMoneyIconRight = 441, kMoneyIconTop = 72,
                  kMoneyIconBottom = 104;
constexpr uint16_t kBankYellow = 0xFFE0;

// Pixel corrections per figure sprite, added to a common anchor in Draw so that figures of
// different shape sit properly in the frame.
constexpr PetFigureOffset kBankFigure[20] = {{35, -13}, {35, -24}, {35, -8},  {28, -10}, {27, -8},
                                             {33, -12}, {34, -20}, {35, -20}, {40, -40}, {35, -3},
                                             {40, 1},   {32, 18},  {38, -30}, {33, -40}, {34, -15},
                                             {35, 15},  {42, -42}, {35, -2},  {35, 10},  {0, 0}};

uint8_t WeightOf(uint16_t item) {
  uint16_t index = 0;
  return GetItemDef(item, index).Weight();
}

const ItemDef& DefOf(uint16_t item) {
  uint16_t index = 0;
  return GetItemDef(item, index);
}

void BankNotice(const char* text, int32_t colour) {
  Reach<ChatPort>().AddNotice(text, colour);
}

// A carry weight that raises RangeError counts as 65535, so Take can go on comparing weights
// instead of letting the exception escape from a drop handler.
int32_t RoleCarryCapacity(const Twb_Role& role) {
  try {
    return role.GetCarryWeight();
  } catch (const RangeError&) {
    return UINT16_MAX;
  }
}

// Entries cleared by CancelPairs have item 0 and are left out. If every entry was cleared the text
// is empty, which Send uses as the sign that no request is needed.
std::string Records(const std::vector<PetItemEntry>& list) {
  std::string body;
  for (const PetItemEntry& e : list) {
    if (e.item == 0) continue;
    body += PetItemRecord(e.item, e.value, e.kind);
  }
  return body;
}

}  // namespace

Ttal_PetBankForm::Ttal_PetBankForm() {
  SetBounds(100, 30, 549, 435);
  Visible = true;
  Enabled = true;
  MakePetCloseButton(this, 484, 38, 16, 20, [this] { Cancel(); });
  MakePetButton(this, "saf001", false, 333, 342, 56, 30, [this] { Send(); });
  MakePetButton(this, "saf002", false, 405, 342, 56, 30, [this] { Cancel(); });
  Tabs = MakeBagTabs(this, 16, 187, [this](int32_t t) { ChangeTab(t); });
  for (int32_t r = 0; r < 4; ++r) {
    for (int32_t c = 0; c < 5; ++c) {
      // Column and row are captured by value in the drop handlers, since the loop variables are
      // gone when a drop happens. They are positions on screen; Give and Take add the scroll
      // offset at the time of the drop.
      auto* picture = new Tvwo_PetItemImage(this, *this, kPetBagMode, 0, c, r);
      picture->SetBounds(66 + 40 * c, 210 + 40 * r, 36, 36);
      picture->OnDrop = [this, c, r](Twb_GrBasic*, Twb_GrBasic*) { Give(c, r); };
    }
  }
  for (int32_t r = 0; r < 6; ++r) {
    for (int32_t c = 0; c < kGroups; ++c) {
      auto* picture = new Tvwo_PetItemImage(this, *this, kPetBankMode, 1, c, r);
      picture->SetBounds(320 + 40 * c, 80 + 40 * r, 36, 36);
      picture->OnDrop = [this, c, r](Twb_GrBasic*, Twb_GrBasic*) { Take(c, r); };
    }
  }
  BagBar = new Twb_ScrollBar(this);
  BagBar->SetBounds(269, 205, 26, 166);
  SetUpKitBar(*BagBar, {"scr001", "scr002", "scr003"}, 110);
  // The position is kept per tab, so returning to a bag finds it scrolled where it was left.
  BagBar->OnChange = [this] { TopRow[size_t(Tab)] = BagBar->Position; };
  PetBar = new Twb_ScrollBar(this);
  PetBar->SetBounds(480, 66, 20, 262);
  SetUpKitBar(*PetBar, {"seaf02", "seaf03", "seaf04"}, 222);
  PetBar->OnChange = [this] { PetTopRow = PetBar->Position; };
  for (Twb_ScrollBar* bar : {BagBar, PetBar}) {
    bar->Visible = true;
    bar->Enabled = true;
  }
  UpdateBagRanges();
  // Six of the 25 rows are visible, so the last top row is 19: 19 + 5 = 24, the final place of a
  // column.
  PetBar->SetRange(0, kMaxPetTop, 0);
  // The bag weight is read once here. From then on Give and Take keep it up to date by subtracting
  // and adding item weights, so a new way of moving items must do the same.
  if (wb_Role1) CarriedWeight = wb_Role1->GetItemsWeight();
  Open();
}

void Ttal_PetBankForm::Open() {
  Taken.clear();
  Given.clear();
  PetItemCount = 0;
  Figure.Reset();
  LoadPetItems();
  Withdraw = 0;
  Deposit = 1;
  // Shares the address of this form's own array. The pointer is valid only while the form lives,
  // which is why Close has to clear it.
  if (PetLoadStore) PetLoadStore->openBankLoad = &Load;
  ShowPetWindowModal(*this);
}

// Rebuilds the working copy together with its count and weight, which must agree with the array
// because the limits in Give and Take rely on them. Later moves change this copy, not the store's
// bank. Without a store the load stays empty.
void Ttal_PetBankForm::LoadPetItems() {
  PetItemCount = 0;
  LoadWeight = 0;
  Load = {};
  if (!PetLoadStore) return;
  for (size_t i = 0; i < Load.size(); ++i) {
    const PetItemEntry& from = PetLoadStore->bank[i];
    Load[i] = {from.item, from.value, from.kind, 0, {}, 0, from.state};
    if (from.item == 0) continue;
    ++PetItemCount;
    LoadWeight += WeightOf(from.item);
  }
}

void Ttal_PetBankForm::UpdateBagRanges() {
  for (int32_t t = 1; t <= kTabs; ++t) {
    const int32_t used = wb_Role1 ? wb_Role1->bagLen[size_t(t)] : 0;
    // Rounds the used slots up to whole rows of five and takes the last row's index: 12 slots give
    // (12 + 4) / 5 - 1 = 2. An empty bag would give -1, which is raised to 0. Index 0 of these
    // arrays is unused, as tabs count from 1.
    HighestTopRow[size_t(t)] = std::max((used + 4) / 5 - 1, 0);
  }
  BagBar->SetRange(0, HighestTopRow[size_t(Tab)], TopRow[size_t(Tab)]);
}

// Tab numbers run from 1 to 4 but the button array starts at 0, hence the t - 1. Changing the bag
// also scrolls the pet's side back to the top.
void Ttal_PetBankForm::ChangeTab(int32_t tab) {
  Tab = std::clamp(tab, 1, kTabs);
  for (int32_t t = 1; t <= kTabs; ++t) Tabs[size_t(t - 1)]->SetDown(t == Tab ? 1 : 0);
  UpdateBagRanges();
  PetTopRow = 0;
  PetBar->SetRange(0, kMaxPetTop, 0);
}

PetItemEntry Ttal_PetBankForm::PetEntryAt(uint8_t mode, int32_t column, int32_t row) const {
  if (mode == kPetBankMode) {
    const int32_t place = PetTopRow + row;
    if (place >= kGroupPlaces) return {};
    // The load is stored column after column, 25 places each. With the top row at 19, column 3 and
    // row 5 read 3 * 25 + 24 = 99, the last entry.
    return Load[size_t(column * kGroupPlaces + place)];
  }
  const int32_t slot = PetBagSlotAt(column, row).slot;
  // Slots at or past the used length read as empty, so stale contents behind the end of a bag are
  // not shown or given away.
  if (!wb_Role1 || slot >= wb_Role1->bagLen[size_t(Tab)]) return {};
  const ItemSlot& s = wb_Role1->bags[size_t(Tab)][size_t(slot)];
  return {s.id, s.value, s.variant, s.extra, {}, 0, s.state};
}

BagSlotRef Ttal_PetBankForm::PetBagSlotAt(int32_t column, int32_t row) const {
  // Bag slots run row by row, unlike the pet's load: top row 2, row 1 and column 3 give (2 + 1) *
  // 5 + 3 = 18.
  return {Tab, (TopRow[size_t(Tab)] + row) * 5 + column};
}

// Tries the same place in all four columns before going one row down, so the order is 0, 25, 50,
// 75, 1, 26 and so on. New items therefore fill the grid from the top, row by row. Returns -1 when
// all 100 places are taken.
int32_t Ttal_PetBankForm::FreePetPlace() const {
  for (int32_t p = 0; p < kGroupPlaces; ++p) {
    for (int32_t g = 0; g < kGroups; ++g) {
      if (Load[size_t(g * kGroupPlaces + p)].item == 0) return g * kGroupPlaces + p;
    }
  }
  return -1;
}

// All refusals come before the first change, so a refused drop leaves bags, load, lists and
// weights as they were. The entry is a copy, which stays usable after RemoveItem has altered the
// bag. A new rule belongs above the line that builds the moved entry.
void Ttal_PetBankForm::Give(int32_t column, int32_t row) {
  Twb_Role* role = wb_Role1 ? wb_Role1.get() : nullptr;
  const RolePet* pet = role ? role->SelectedPetRecord() : nullptr;
  const PetItemEntry entry = PetEntryAt(kPetBagMode, column, row);
  if (!role || entry.item == 0) return;
  const uint16_t item = entry.item;
  const bool bag3 = Tab == 3;
  const int32_t capacity = role->GetPetCarryCapacity();
  // A pet already at its limit refuses everything, even an item that weighs nothing.
  if (capacity <= LoadWeight) return BankNotice("宠物无足够负重！", 2);
  if (pet && pet->sickness == 1) return BankNotice("宠物生病了无法帮你背负物品！", 2);
  if (pet && pet->fatigue > 200) return BankNotice("宠物太累了无法帮你背负物品！", 2);
  if (pet && pet->mood == 4) return BankNotice("宠物难过中无法帮你背负物品！", 2);
  // The backpack may only be given to an empty pet. Take has the matching rule: it comes off only
  // when it is the last item left.
  if (bag3 && item == kPetBackpack && PetItemCount > 0) {
    return BankNotice("放入宠物背包失败,请先清空宠物身上其他物品", 0);
  }
  if (bag3 && std::find(std::begin(kBankBarredIds), std::end(kBankBarredIds), item) !=
                  std::end(kBankBarredIds)) {
    return BankNotice("此物品不可存放", 0);
  }
  if (bag3 && item == kWaistPouchItem && role->HasPocketItems()) {
    return BankNotice("请先卸下霹雳腰包上的东西", 0);
  }
  if (!IsItemKindStorable(item, 0)) return BankNotice("此物品不可存放", 0);
  if (InRanges(kUnsavedIds, item) || DefOf(item).ItemClass() == kUnsavedClass) {
    return BankNotice("此物品不可储存", 0);
  }
  if (PetItemCount >= kPlaces) return;
  if (InRanges(kManualIds, item)) return BankNotice("秘笈手札只能存放于书柜", 0);
  const uint8_t weight = WeightOf(item);
  // Filling the capacity exactly is allowed: with capacity 100 and load 95, weight 5 passes and
  // weight 6 is refused.
  if (capacity < weight + LoadWeight) return BankNotice("宠物负重量不足", 2);
  if (bag3 && item == kPetBackpack &&
      std::any_of(Load.begin(), Load.end(),
                  [](const PetItemEntry& e) { return e.item == kPetBackpack; })) {
    return BankNotice("宠物身上已背背包", 2);
  }
  if (RefuseActivatedItem(item, entry.value, entry.kind)) return;
  const int32_t place = FreePetPlace();
  if (place < 0) return;
  const PetItemEntry moved{item, entry.value, entry.kind, 0, {}, 0, 0};
  // The list entry is what Send reports and Cancel returns, while the array entry is what the
  // window shows. Both must be written, along with the two weights and the count.
  Given.push_back(moved);
  Load[size_t(place)] = moved;
  LoadWeight += weight;
  CarriedWeight -= weight;
  ++PetItemCount;
  role->RemoveItem(item, entry.value, entry.kind, 0);
}

void Ttal_PetBankForm::Take(int32_t column, int32_t row) {
  Twb_Role* role = wb_Role1 ? wb_Role1.get() : nullptr;
  const int32_t place = PetTopRow + row;
  if (!role || place >= kGroupPlaces) return;
  // A reference into the load, so the entry must not be cleared until its fields have gone to the
  // role and the Taken list.
  PetItemEntry& entry = Load[size_t(column * kGroupPlaces + place)];
  if (entry.item == 0) return;
  // The count includes the backpack itself, so more than 1 means something else is still carried.
  // This refusal also cancels the whole session and closes the window, undoing earlier moves.
  if (PetItemCount > 1 && DefOf(entry.item).Id() == kPetBackpack) {
    BankNotice("取下宠物背包失败,请先清空宠物身上其他物品", 2);
    return Cancel();
  }
  if (role->CountAllItems() >= kRoleItemLimit) return BankNotice("空间不足", 2);
  const uint8_t weight = WeightOf(entry.item);
  if (RoleCarryCapacity(*role) < weight + CarriedWeight) return BankNotice("玩家负重量不足", 2);
  // Close sets the count to 0 but leaves the array filled. A Take that runs after it would reach
  // -1 here and stop before moving anything.
  if (--PetItemCount < 0) {
    PetItemCount = 0;
    return;
  }
  LoadWeight -= weight;
  CarriedWeight += weight;
  role->AddItem(entry.item, entry.value, entry.kind, 0);
  Taken.push_back({entry.item, entry.value, entry.kind, 0, {}, 0, entry.state});
  entry = {};
}

// With A and B taken and B and C given, B is cleared on both sides, leaving A taken and C given.
// Entries are blanked rather than erased, so whoever reads the lists must skip item 0.
void Ttal_PetBankForm::CancelPairs() {
  for (PetItemEntry& taken : Taken) {
    if (taken.item == 0) continue;
    auto given = std::find_if(Given.begin(), Given.end(),
                              [&](const PetItemEntry& e) { return e.item == taken.item; });
    if (given == Given.end()) continue;
    *given = {};
    taken = {};
  }
}

void Ttal_PetBankForm::Send() {
  if (Taken.empty() && Given.empty()) return Close();
  CancelPairs();
  Tvwo_Pet* pet = OwnPetObject();
  // Updates the pet object's backpack mark locally, after the pairs are struck out, so a backpack
  // moved there and back does not touch it.
  for (const PetItemEntry& e : Taken) {
    if (e.item == kPetBackpack && pet) pet->extraBag = 0;
  }
  for (const PetItemEntry& e : Given) {
    if (e.item == kPetBackpack && pet) pet->extraBag = 1;
  }
  // The texts are built before Close empties the lists. Without a sender nothing goes out, yet the
  // window still closes.
  const std::string taken = Records(Taken), given = Records(Given);
  if (PetSender() && !taken.empty()) PetSender()->SendPetBankCommand(29, taken);
  if (PetSender() && !given.empty()) PetSender()->SendPetBankCommand(28, given);
  Close();
}

// Both lists may still hold items after the pairs cancel: both are undone, so the bags end as
// they were when the window opened.
void Ttal_PetBankForm::Cancel() {
  CancelPairs();
  if (Twb_Role* role = wb_Role1 ? wb_Role1.get() : nullptr) {
    for (const PetItemEntry& e : Given) {
      if (e.item != 0) role->AddItem(e.item, e.value, e.kind, 0);
    }
    for (const PetItemEntry& e : Taken) {
      if (e.item != 0) role->RemoveItem(e.item, e.value, e.kind, 0);
    }
  }
  Close();
}

void Ttal_PetBankForm::Close() {
  Taken.clear();
  Given.clear();
  PetItemCount = 0;
  // Another owner may have set the pointer meanwhile, so it is cleared only if it still points at
  // this form's array.
  if (PetLoadStore && PetLoadStore->openBankLoad == &Load) PetLoadStore->openBankLoad = nullptr;
  DropPetWindow(*this);
  // Close is reached from the form's own button and drop handlers, so destruction is put off
  // rather than done while such a handler is still running.
  PetBankForm.FreeLater();
}

void Ttal_PetBankForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  const bool onIcon =
      x >= kMoneyIconLeft && x <= kMoneyIconRight && y >= kMoneyIconTop && y <= kMoneyIconBottom;
  if (onIcon) {
    // A second click on the icon is ignored while an amount input exists. Clicks outside the icon
    // bring the bank forward again.
    if (InputEditForm) return;
    InputEditForm.Create();
    if (MenuHandler) MenuHandler->AddForm(InputEditForm.get());
    InputEditForm->Open();
    return;
  }
  ShowPetWindowModal(*this);
}

void Ttal_PetBankForm::Paint() {
  DrawKitPicture(FindKitPicture("ivt001"), Left, Top, true);
  DrawKitPicture(FindKitPicture("pad023"), 150, 70, true);
  const int32_t track = FindKitPicture("seaf05");
  // The track is put together from two slices of one picture: 170 rows drawn at 104 end at 274,
  // where source rows 125 to 217 continue it down to 366.
  DrawKitPictureRect(track, 580, 104, Rect{0, 0, 17, 170}, true);
  DrawKitPictureRect(track, 580, 274, Rect{0, 125, 17, 217}, true);
  DrawKitPictureRect(FindKitPicture("pad024"), 415, 70, Rect{0, 0, 24, 32}, true);
  DrawKitPicture(FindKitPicture("seaf18"), 445, 76, true);
  const std::string money = std::to_string(Pet.money);
  // Right-aligned at 538 by reckoning 8 pixels per digit, so a seven-digit sum starts at 482.
  DrawKitText(0, 538 - 8 * int32_t(money.size()), 80, 1, money, 30, 250, 0, kBankYellow, 0);
  DrawKitText(0, 142, 413, 1, "请点选左键将装备,及金额 存放于宠物身上", 30, 320, 0, kBankYellow, 0);
  const int32_t capacity = wb_Role1 ? wb_Role1->GetPetCarryCapacity() : 0;
  DrawKitText(0, 450, 413, 1,
              "宠物负重：" + std::to_string(LoadWeight) + "/" + std::to_string(capacity), 30, 320,
              0, 0xFD55, 0);
}

void Ttal_PetBankForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // The record is copied afresh on every draw, so changes to money or mood appear without
  // reopening. If no pet is selected, the last copy remains.
  if (const RolePet* pet = wb_Role1 ? wb_Role1->SelectedPetRecord() : nullptr) Pet = *pet;
  if (const Tvwo_Pet* object = OwnPetObject()) Figure.sprite = object->figure;
  Paint();
  if (Figure.sprite > 0) {
    Figure.interval = PetFigure::IntervalOf(Pet.sickness, Pet.mood);
    Figure.Advance(true);
    const PetFigureOffset at = FigureOffset(kBankFigure, Figure.sprite);
    Figure.Draw(Left + 145 + at.dx, Top + 145 + at.dy);
  }
  DrawChildren(handler);
  // The tabs overlap by six pixels: the current one lies over both its neighbours.
  Tabs[size_t(Tab - 1)]->Draw(handler);
}

void OpenPetBankForm() {
  if (PetBankForm) return;
  // The constructor already calls Open, so only the registration with the menu handler is left to
  // do.
  PetBankForm.Create();
  if (MenuHandler) MenuHandler->AddForm(PetBankForm.get());
}

// ---- The amount input ----

Ttal_InputEditForm::Ttal_InputEditForm() {
  SetBounds(300, 200, 194, 133);
  SetBorderWidth(8);
  Visible = true;
  Enabled = true;
  Editor = new Twb_Editor(this);
  Editor->SetBounds(18, 45, 140, 32);
  Editor->Picture = FindKitPicture("yes003");
  Editor->SetFontColor(kBankYellow);
  Editor->SetMaxLength(7);
  Editor->Visible = true;
  Editor->Enabled = true;
  Editor->OnEnter = [this] { OK(); };
  MakePetButton(this, "flw002", true, 30, 102, 48, 20, [this] { OK(); });
  MakePetButton(this, "flw003", true, 112, 102, 48, 20, [this] { Close(); });
  // Each new input starts as a deposit, matching the starting positions of the two dots.
  if (PetBankForm) {
    PetBankForm->Withdraw = 0;
    PetBankForm->Deposit = 1;
  }
}

void Ttal_InputEditForm::Open() {
  ShowPetWindowModal(*this);
  if (MenuHandler) MenuHandler->SetFocus(Editor);
}

void Ttal_InputEditForm::Close() {
  DropPetWindow(*this);
  // Hands modality back to the bank beneath before this form is released.
  if (PetBankForm) ShowPetWindowModal(*PetBankForm);
  InputEditForm.FreeLater();
}

void Ttal_InputEditForm::ChooseWithdraw(bool withdraw) {
  if (PetBankForm) {
    PetBankForm->Withdraw = withdraw ? 1 : 0;
    PetBankForm->Deposit = withdraw ? 0 : 1;
  }
  ChosenDotX = withdraw ? 330 : 420;
  OtherDotX = withdraw ? 420 : 330;
  // Opening again returns the focus to the editor, which the click on a choice may have taken
  // away.
  Open();
}

void Ttal_InputEditForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  // The hit boxes are absolute screen positions, one pixel inside the dots drawn at 330 and 420.
  // Moving the window means changing these numbers as well.
  if (y < 291 || y > 300) return;
  if (x >= 331 && x <= 342) ChooseWithdraw(true);
  if (x >= 421 && x <= 432) ChooseWithdraw(false);
}

void Ttal_InputEditForm::OK() {
  const std::string text = Editor->RawText;
  if (text.empty()) return BankNotice("请输入正确数字", 2);
  const auto refuse = [this](const char* notice) {
    if (notice) BankNotice(notice, 2);
    Editor->Clear();
  };
  // Only digits pass, so the amount cannot be negative. Other text is wiped without a notice.
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return refuse(nullptr);
  }
  const int64_t amount = std::stoll(text);
  const Twb_Role* role = wb_Role1 ? wb_Role1.get() : nullptr;
  const RolePet* pet = role ? role->SelectedPetRecord() : nullptr;
  // Without a role both balances count as 0, so any positive amount is refused below.
  const int64_t petMoney = pet ? pet->money : 0;
  const int64_t roleMoney = role ? role->money : 0;
  const bool withdraw = PetBankForm && PetBankForm->Withdraw == 1;
  if (withdraw) {
    int64_t limit = kRoleMoneyLimit;
    const Twb_Man* own = GetOwnMan();
    const int32_t look = own ? own->GetLook() : 0;
    const int32_t raise = Reach<TradePort>().MoneyLimitValue();
    if (((look >= 11 && look <= 18) || (look >= 138 && look <= 145)) && raise >= 10) {
      // Integer division drops the last digit of the raise: 25 gives 2 * 100000000 = 200000000.
      // The quotient is widened first, as a 32-bit product would overflow from 22 upwards.
      limit = int64_t(raise / 10) * 100000000;
    }
    if (amount + roleMoney > limit) return refuse("玩家金额上限已满");
    if (petMoney < amount) return refuse("宠物身上无那么多金额！");
    // An amount of 0 sends nothing but still closes the window. Balances are not changed here;
    // only the request goes out. The editor's seven digits keep the value within 32 bits.
    if (amount != 0 && PetSender()) PetSender()->SendPetBankCommand(32, {}, int32_t(amount));
  } else {
    if (petMoney + amount > kPetMoneyLimit) return refuse("宠物金额上限已满");
    if (roleMoney < amount) return refuse("玩家身上无足够金额！");
    if (amount != 0 && PetSender()) PetSender()->SendPetBankCommand(31, {}, int32_t(amount));
  }
  Close();
}

void Ttal_InputEditForm::Paint() {
  DrawKitPicture(FindKitPicture("add004"), Left, Top, true);
  const Twb_Role* role = wb_Role1 ? wb_Role1.get() : nullptr;
  const RolePet* pet = role ? role->SelectedPetRecord() : nullptr;
  constexpr uint16_t kInputText = 0x001F;
  DrawKitText(0, 320, 215, 1, "玩家身上:" + std::to_string(role ? role->money : 0), 12, 160, 0,
              kInputText, 0);
  DrawKitText(0, 320, 234, 1, "宠物身上:" + std::to_string(pet ? pet->money : 0), 12, 160, 0,
              kInputText, 0);
  DrawKitText(0, 320, 290, 1, "   提领       存放", 12, 160, 0, kInputText, 0);
  DrawKitPicture(FindKitPicture("ash008"), ChosenDotX, 290, true);
  DrawKitPicture(FindKitPicture("ash007"), OtherDotX, 290, true);
}

void Ttal_InputEditForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}
