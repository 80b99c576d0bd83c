/*
 * Runs one player's window of a pet trade. BeginPetTrade opens it for a side, and ShowPet then
 * fills in the pet and the names. The trade buttons mostly send requests through PetSender, while
 * AddEntry and SetMoney store the offer, Complete pays it out and Cancel gives it back. Side
 * decides which list and which sign of the money apply, and Editable locks the partner's changes
 * once a player has confirmed. Draw animates the figure and prints the current status page.
 */
#include "windows/items/pets/pet_trade_form.h"

#include <algorithm>

#include "base/file_log.h"
#include "base/item_table.h"
#include "gfx/text_setting.h"
#include "net/requests_pets.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_label.h"
#include "ui/wb_scroll.h"
#include "windows/items/item_select_form.h"
#include "world/role/own_role.h"
#include "world/role/pet_records.h"
#include "world/scene/events/offered_items.h"

namespace {

constexpr int32_t kItemThumbX = 443, kItemThumbLo = 136, kItemThumbHi = 289;
constexpr int32_t kTradePageY = 330, kTradePageLo = 97, kTradePageHi = 262;
constexpr uint16_t kTradeBlue = 0x001F, kTradeYellow = 0xFFE0, kTradeWhite = 0xFFFF;

// Indexed by sprite minus 20500, with the last row for any other sprite. Sprite 20502 takes {2,
// 5}, so Draw puts it at Left + 184, Top + 154.
constexpr PetFigureOffset kTradeFigure[20] = {
    {0, 0},  {0, -3}, {2, 5},   {6, 7},    {7, 11},  {0, 1},  {4, 2},   {8, -10}, {4, -26}, {5, 0},
    {6, 16}, {2, 18}, {8, -18}, {-3, -22}, {4, -10}, {2, 18}, {2, -24}, {5, 0},   {5, 18},  {0, 0}};

void TradeRefusal() {
  Reach<ChatPort>().AddNotice("拥有Q宝的交易方,无法使用此按钮!", 0);
}

}  // namespace

Tvwo_PetTradeForm::Tvwo_PetTradeForm() {
  SetBounds(150, 50, 536, 425);
  Visible = true;
  Enabled = true;
  // The close button only sends 0 and does not hide the window itself; the confirm button sends 1
  // and the one beside it 2.
  MakePetButton(this, "cls002", false, 477, 45, 16, 16, [] {
    if (auto* sender = PetSender()) sender->SendPetTradeButton(0);
  });
  MakePetButton(this, "pad013", false, 73, 329, 21, 17, [this] {
    if (Page > 1) --Page;
    PlacePageThumb();
  });
  MakePetButton(this, "pad014", false, 280, 329, 21, 17, [this] {
    if (Page < PageCount) ++Page;
    PlacePageThumb();
  });
  PageThumb = MakePetThumb(this, 0, kTradePageY, kTradePageLo, kTradePageHi);
  PageThumb->OnMove = [this] {
    // The division rounds down over a 165-pixel track: Left 97 gives page 1, 180 gives page 2, and
    // page 3 needs the far end, 262.
    Page = uint8_t((PageThumb->Left - kTradePageLo) * 2 / (kTradePageHi - kTradePageLo) + 1);
  };
  PageThumb->OnRelease = [this] { PlacePageThumb(); };
  MakePetButton(this, "pad015", false, 145, 368, 76, 30, [this] { Confirm(); });
  MakePetButton(this, "pad016", false, 322, 367, 76, 30, [] {
    if (auto* sender = PetSender()) sender->SendPetTradeButton(2);
  });
  MakePetButton(this, "sil001", true, 417, 329, 38, 23, [this] { AskMoney(); });
  MoneyLabel = new Twb_FixedLabel(this);
  MoneyLabel->SetBounds(313, 333, 100, 16);
  MoneyLabel->SetAlign(2);
  MoneyLabel->SetFontColor(0x0841);
  MoneyLabel->SetBackColor(0);
  MoneyLabel->Visible = true;
  MakePetButton(this, "pad23", false, 443, 74, 24, 38, [this] { AddItems(); });
  MakePetButton(this, "pad018", false, 445, 116, 17, 20, [this] { ScrollUp(); });
  MakePetButton(this, "pad019", false, 445, 301, 17, 20, [this] { ScrollDown(); });
  ItemThumb = MakePetThumb(this, 1, kItemThumbX, kItemThumbLo, kItemThumbHi);
  ItemThumb->OnMove = [this] { Items.DragTo(ItemThumb->Top, kItemThumbLo, kItemThumbHi); };
  ItemThumb->OnRelease = [this] { PlaceItemThumb(); };
  // Reset writes the money label's caption, so it has to run after the label is made.
  Reset();
  for (int32_t r = 0; r < kVisibleRows; ++r) {
    for (int32_t c = 0; c < kColumns; ++c) {
      // A picture knows only its column and visible row and asks PetEntryAt for its content.
      // Scrolling therefore changes what it shows without moving it.
      auto* picture = new Tvwo_PetItemImage(this, *this, kPetTradeMode, 0, c, r);
      picture->SetBounds(358 + 40 * c, 76 + 40 * r, 36, 36);
    }
  }
}

Tvwo_PetTradeForm::~Tvwo_PetTradeForm() {
  // The window manager holds a plain pointer to the selection window, so it is unregistered before
  // the unique_ptr frees it.
  if (SelectForm && MenuHandler) MenuHandler->RemoveForm(SelectForm.get());
}

// Returns the trade to empty and unlocked, with a row count equal to the visible rows so that
// nothing scrolls. Side and the two names are not touched; Open and ShowPet set them.
void Tvwo_PetTradeForm::Reset() {
  Items.top = 0;
  Items.count = kVisibleRows;
  Status = {};
  Mood = Sick = 0;
  Page = 1;
  PageCount = 3;
  Figure.Reset();
  Money = 0;
  ItemList.clear();
  PetList.clear();
  ItemCount = PetCount = 0;
  PartnerConfirmed = 0;
  MoneyLabel->SetCaption("");
  TradeReport = 1;
  Editable = 1;
}

void Tvwo_PetTradeForm::Open(uint8_t side) {
  Reset();
  Side = side;
  ShowPetWindowModal(*this);
}

void Tvwo_PetTradeForm::Close() {
  ClosePetWindowModal(*this);
}

// Call this after Open, whose Reset would wipe these values. A kind without a sprite gives 0, and
// Draw then leaves the figure out.
void Tvwo_PetTradeForm::ShowPet(const PetTradeStatus& status, const std::string& owner,
                                const std::string& partner) {
  Status = status;
  OwnerName = owner;
  PartnerName = partner;
  Figure.sprite = PetSprite(status.kind);
  Mood = PercentBand(status.moodValue);
  Sick = status.state == 1 ? 1 : 0;
}

void Tvwo_PetTradeForm::OfferPet() {
  const RolePet* pet = wb_Role1 ? wb_Role1->SelectedPetRecord() : nullptr;
  if (!pet || pet->itemId <= 0 || !PetSender()) return;
  const uint16_t kind = uint16_t(pet->itemId);
  uint16_t index = 0;
  // The leading 1 marks an offer, where TakeBack sends 2. The pet's record has value 0 and carries
  // the item table's MaxCount in the kind byte.
  PetSender()->SendPetTradeItems(1,
                                 PetItemRecord(kind, 0, GetItemDef(kind, index).MaxCount(), true));
}

void Tvwo_PetTradeForm::AddEntry(uint8_t list, uint16_t item, uint16_t value, uint8_t kind) {
  if (list != kOwnerSide && list != kPartnerSide) return;
  const bool owners = list == kOwnerSide;
  std::vector<PetItemEntry>& entries = owners ? PetList : ItemList;
  // The first emptied place is reused before the list grows, so the other entries keep their index
  // and their picture.
  auto free = std::find_if(entries.begin(), entries.end(),
                           [](const PetItemEntry& e) { return e.item == 0; });
  const PetItemEntry entry{item, value, kind, 0, {}, 0, 0};
  if (free != entries.end()) {
    *free = entry;
  } else if (entries.size() < kMaxEntries) {
    entries.push_back(entry);
  } else {
    WriteErrorLog("pet trade: a list already holds 350 entries, item " + std::to_string(item) +
                  " dropped");
    // Leaving here skips the count and the bag removal below, so a dropped item stays in the
    // partner's bag.
    return;
  }
  ++(owners ? PetCount : ItemCount);
  // The partner's offered items are held by the window until the trade ends.
  if (!owners && Side == kPartnerSide && wb_Role1) wb_Role1->RemoveItem(item, value, kind, 0);
  // The five extra rows let the last filled row scroll up to the top. Three items fill 2 rows,
  // giving 7 in all, one more than the 6 visible.
  Items.count = RowsFor(ItemCount, kColumns) + 5;
}

void Tvwo_PetTradeForm::SetMoney(uint32_t amount) {
  Money = amount;
  MoneyLabel->SetCaption(std::to_string(amount));
}

void Tvwo_PetTradeForm::Complete() {
  Twb_Role* role = wb_Role1 ? wb_Role1.get() : nullptr;
  // The partner pays by adding the unsigned negation: for Money 500 that is 4294966796, which in
  // 32-bit arithmetic takes 500 away.
  if (role) role->money += Side == kOwnerSide ? Money : uint32_t(0) - Money;
  std::vector<PetItemEntry>& received = Side == kOwnerSide ? ItemList : PetList;
  for (PetItemEntry& e : received) {
    // The owner receives ItemList and the partner PetList. Pet kinds are passed over on the
    // owner's side only, so the partner does get the pet as an item.
    if (e.item == 0 || (Side == kOwnerSide && IsPetKind(e.item))) continue;
    if (role) role->AddItem(e.item, e.value, e.kind, e.state);
    e = {};
  }
  TradeReport = 1;
}

void Tvwo_PetTradeForm::Cancel() {
  ReturnItems();
  TradeReport = 0;
}

// Undoes the bag removal made by AddEntry, which happens on the partner's side only. Each entry is
// emptied once handled, so a second call adds nothing twice.
void Tvwo_PetTradeForm::ReturnItems() {
  if (Side != kPartnerSide) return;
  for (PetItemEntry& e : ItemList) {
    if (e.item != 0 && wb_Role1) wb_Role1->AddItem(e.item, e.value, e.kind, 0);
    e = {};
  }
  ItemCount = 0;
}

int32_t Tvwo_PetTradeForm::ReleaseBagItem(uint16_t item, uint16_t value, uint8_t kind) {
  return UnmarkOfferedItem(item, value, kind);
}

void Tvwo_PetTradeForm::PlayerConfirmed(bool ownRole) {
  // The own confirmation needs no work here, because Confirm has already cleared Editable.
  if (ownRole) return;
  Editable = 0;
  PartnerConfirmed = 1;
}

void Tvwo_PetTradeForm::PlayerWithdrew() {
  Editable = 1;
  PartnerConfirmed = 0;
}

void Tvwo_PetTradeForm::AskMoney() {
  if (Side == kOwnerSide) return TradeRefusal();
  if (!Editable || !TextInputForm) return;
  TextInputForm->AskNumber("请输入交易金额", 0, [](bool confirmed, int32_t amount) {
    // The sender is looked up again because the answer arrives after this method has returned.
    // Money and its label stay as they are until SetMoney is called.
    if (confirmed && PetSender()) PetSender()->SendPetTradeMoney(amount);
  });
}

void Tvwo_PetTradeForm::AddItems() {
  if (Side == kOwnerSide) return TradeRefusal();
  if (!Editable) return;
  // The selection window is made and registered once, then kept for later openings.
  if (!SelectForm) {
    SelectForm = std::make_unique<Tvwo_ItemSelectForm>();
    if (MenuHandler) MenuHandler->AddForm(SelectForm.get());
  }
  SelectForm->Open(0);
}

void Tvwo_PetTradeForm::Confirm() {
  // Locks money, adding and taking back before the request goes out; PlayerWithdrew or the next
  // Reset unlocks them.
  Editable = 0;
  if (auto* sender = PetSender()) sender->SendPetTradeButton(1);
}

// Only asks for the item back; the list is not changed here. The owner, an index outside the list
// and an empty place send nothing.
void Tvwo_PetTradeForm::TakeBack(int32_t index) {
  if (Side == kOwnerSide || index < 0 || index > ItemCount || size_t(index) >= ItemList.size())
    return;
  const PetItemEntry& e = ItemList[size_t(index)];
  if (e.item != 0 && PetSender())
    PetSender()->SendPetTradeItems(2, PetItemRecord(e.item, e.value, e.kind, true));
}

PetItemEntry Tvwo_PetTradeForm::PetEntryAt(uint8_t mode, int32_t column, int32_t row) const {
  // With top 3, the picture in row 2, column 1 shows entry (3 + 2) * 2 + 1 = 11. A negative index
  // would turn into a huge size_t and fail the range check below.
  const size_t index = size_t((Items.top + row) * kColumns + column);
  if (mode != kPetTradeMode || index >= ItemList.size()) return {};
  return ItemList[index];
}

void Tvwo_PetTradeForm::PetPictureRightClicked(uint8_t mode, int32_t column, int32_t row) {
  if (mode == kPetTradeMode && Editable) TakeBack((Items.top + row) * kColumns + column);
}

void Tvwo_PetTradeForm::ScrollUp() {
  Items.Up();
  PlaceItemThumb();
}

void Tvwo_PetTradeForm::ScrollDown() {
  Items.Down();
  PlaceItemThumb();
}

void Tvwo_PetTradeForm::PlaceItemThumb() {
  // With 10 rows, 6 visible and top 2, the thumb goes to 136 + 153 * 2 / 4 = 212. When nothing
  // scrolls it stays where it is.
  if (Items.count != Items.visible) ItemThumb->Top = Items.ThumbAt(kItemThumbLo, kItemThumbHi);
}

void Tvwo_PetTradeForm::PlacePageThumb() {
  // Pages 1, 2 and 3 put the thumb at 97, 179 and 262.
  PageThumb->Left = kTradePageLo + (kTradePageHi - kTradePageLo) * (Page - 1) / 2;
}

void Tvwo_PetTradeForm::Paint() {
  DrawKitPicture(FindKitPicture("pad012"), Left, Top, true);
  const int32_t track = FindKitPicture("scr004");
  DrawKitPictureRect(track, Left + 449, Top + 136, Rect{0, 0, 10, 100}, true);
  // The second 100-pixel piece starts 70 below the first and covers its last 30, making a track
  // 170 pixels high.
  DrawKitPictureRect(track, Left + 449, Top + 206, Rect{0, 200, 10, 300}, true);
}

void Tvwo_PetTradeForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (Figure.sprite > 0) {
    // The interval is taken anew at each drawing, so a change of mood or sickness shows at once.
    Figure.interval = PetFigure::IntervalOf(Sick, Mood);
    Figure.Advance();
    const PetFigureOffset at = FigureOffset(kTradeFigure, Figure.sprite);
    Figure.Draw(Left + 182 + at.dx, Top + 149 + at.dy);
  }
  DrawPages();
  DrawChildren(handler);
}

void Tvwo_PetTradeForm::DrawPages() {
  // Centres the name in 154 pixels at 9 per byte, not per character: 12 bytes start at 112 + (154
  // - 108) / 2 = 135. From 18 bytes on the name starts left of 112.
  DrawPetText(*this, 112 + (154 - 9 * int32_t(OwnerName.size())) / 2, 47, OwnerName, kTradeBlue);
  DrawPetText(*this, 333 + (119 - 9 * int32_t(PartnerName.size())) / 2, 47, PartnerName,
              kTradeBlue);
  struct Row {
    const char* label;
    std::string value;
    uint16_t colour;
  };
  const PetStatusText mood = MoodText(Mood);
  const PetStatusText sick = SicknessText(Sick);
  const std::vector<Row> pages[3] = {
      {{"驯服度", std::to_string(Status.taming), kTradeWhite},
       {"成长值", std::to_string(Status.growth), kTradeWhite},
       {"饱食度", std::to_string(Status.satiety), kTradeWhite},
       {"疲劳值", std::to_string(Status.fatigue), kTradeWhite},
       {"学习力", std::to_string(Status.learning), kTradeWhite}},
      {{"力量", std::to_string(Status.strength), kTradeWhite},
       {"体能", std::to_string(Status.stamina), kTradeWhite},
       {"速度", std::to_string(Status.speed), kTradeWhite},
       {"情绪", mood.text, mood.colour},
       {"状态", sick.text, sick.colour}},
      {{"成长点数", std::to_string(Status.growthPoints), kTradeWhite}}};
  // Page indexes the array below, so a value outside 1..3 must stop here.
  if (Page < 1 || Page > 3) return;
  const std::vector<Row>& rows = pages[Page - 1];
  for (size_t i = 0; i < rows.size(); ++i) {
    const int32_t y = 210 + 20 * int32_t(i);
    DrawPetText(*this, 86, y, rows[i].label, kTradeYellow);
    DrawPetText(*this, Page == 3 ? 166 : 146, y, rows[i].value, rows[i].colour);
  }
}

void BeginPetTrade(int32_t ownerId, const PetTradeStatus& status, const std::string& owner,
                   const std::string& partner) {
  if (!PetTradeForm) {
    PetTradeForm.Create();
    if (MenuHandler) MenuHandler->AddForm(PetTradeForm.get());
  }
  const bool ownerSide = wb_Role1 && wb_Role1->roleId == ownerId;
  if (ownerSide) PetTradeForm->OfferPet();
  PetTradeForm->Open(ownerSide ? Tvwo_PetTradeForm::kOwnerSide : Tvwo_PetTradeForm::kPartnerSide);
  // Has to follow Open, which resets the status and the figure.
  PetTradeForm->ShowPet(status, owner, partner);
}
