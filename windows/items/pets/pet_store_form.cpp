/*
 * Sells pets from a fixed list, shown as a scrolling grid of small pictures. Open clears the last
 * choice and fills the shared PetStore from the item table; the pictures then ask PetEntryAt what
 * to show. A click goes through PetPictureClicked to Choose, which sets the figure, the price and
 * Selection, and Buy turns Selection into the number sent. Rows.top links the grid to the stock,
 * so showing and clicking must both add it.
 */
#include "windows/items/pets/pet_store_form.h"

#include "base/item_table.h"
#include "net/requests_pets.h"
#include "ui/kit_draw.h"
#include "ui/wb_label.h"
#include "ui/wb_scroll.h"
#include "world/role/own_role.h"

namespace {

// The position in this list decides Selection, which ShopPetNumber turns back into a pet number,
// so a change here needs a matching change there.
constexpr int32_t kShopPets[] = {52001, 52002, 52003, 52004, 52006, 52007, 52011,
                                 52012, 52013, 52014, 52015, 52017, 52018, 52019};
constexpr int32_t kShopThumbX = 245, kShopThumbLo = 155, kShopThumbHi = 255;
constexpr uint16_t kShopLabelColour = 0x0841, kShopBlue = 0x001F;

constexpr PetFigureOffset kShopFigure[20] = {
    {0, 0},  {0, -3}, {2, 5},   {6, 7},    {7, 11},  {0, 1},  {4, 2},   {8, -10}, {4, -26}, {5, 0},
    {6, 16}, {2, 18}, {8, -21}, {-3, -23}, {4, -10}, {2, 18}, {2, -22}, {5, -3},  {5, 23},  {0, 0}};

Twb_FixedLabel* ShopLabel(Twb_GrBasic* parent, int32_t x, int32_t y) {
  auto* label = new Twb_FixedLabel(parent);
  label->SetBounds(x, y, 100, 16);
  label->SetAlign(2);
  label->SetFontColor(kShopLabelColour);
  label->SetBackColor(0);
  label->Visible = true;
  return label;
}

// The pet number the purchase names for a stock selection 1..14.
int32_t ShopPetNumber(int32_t s) {
  // The steps follow the gaps in kShopPets: selection 5 is item 52006 and gives 6, selection 7 is
  // 52011 and gives 11, selection 12 is 52017 and gives 17.
  if (s <= 4) return s;
  if (s <= 6) return s + 1;
  if (s <= 11) return s + 4;
  return s + 5;
}

}  // namespace

void Tvwo_PetStore::Add(uint16_t item, uint16_t value, uint8_t kind, int32_t price) {
  // Once the stock is full, further entries are dropped without a sign to the caller.
  if (Stock.size() < kCapacity) Stock.push_back({item, value, kind, price, {}, 0, 0});
}

Tvwo_PetStoreForm::Tvwo_PetStoreForm() {
  SetBounds(130, 60, 536, 425);
  Visible = true;
  Enabled = true;
  MakePetButton(this, "pad018", false, 249, 135, 17, 20, [this] {
    Rows.Up();
    PlaceThumb();
  });
  MakePetButton(this, "pad019", false, 249, 274, 17, 20, [this] {
    Rows.Down();
    PlaceThumb();
  });
  Thumb = MakePetThumb(this, 1, kShopThumbX, kShopThumbLo, kShopThumbHi);
  // Dragging scrolls the rows while the thumb moves; on release PlaceThumb sets the thumb to the
  // position that fits the row reached.
  Thumb->OnMove = [this] { Rows.DragTo(Thumb->Top, kShopThumbLo, kShopThumbHi); };
  Thumb->OnRelease = [this] { PlaceThumb(); };
  MakePetButton(this, "pad020", false, 136, 348, 74, 30, [this] { Buy(); });
  MakePetButton(this, "pad021", false, 324, 348, 74, 30, [this] { ClearChoice(); });
  MakePetCloseButton(this, 471, 44, 16, 16);
  MoneyLabel = ShopLabel(this, 110, 91);
  PriceLabel = ShopLabel(this, 355, 270);
  if (!PetStore) PetStore.Create();
  // Reset writes to both labels, so it has to come after they are made.
  Reset();
  for (int32_t r = 0; r < kRows; ++r) {
    for (int32_t c = 0; c < kColumns; ++c) {
      // A picture keeps its column and row, not a stock index, so scrolling changes what it shows
      // without making it anew.
      auto* picture = new Tvwo_PetItemImage(this, *this, kPetShopMode, 0, c, r);
      picture->SetBounds(45 + 40 * c, 133 + 40 * r, 36, 36);
    }
  }
}

void Tvwo_PetStoreForm::Reset() {
  Rows.top = 0;
  Selection = 0;
  Figure.Reset();
  Price = 0;
  // The money is read only here, so the label shows the amount held when the window was last
  // reset.
  MoneyLabel->SetCaption(std::to_string(wb_Role1 ? wb_Role1->money : 0));
  PriceLabel->SetCaption("");
}

void Tvwo_PetStoreForm::Fill() {
  if (!PetStore) PetStore.Create();
  PetStore->Clear();
  for (int32_t kind : kShopPets) {
    uint16_t index = 0;
    const ItemDef& def = GetItemDef(uint16_t(kind), index);
    PetStore->Add(uint16_t(kind), 0, def.MaxCount(), def.Price());
  }
  Rows.visible = kRows;
  // The three added rows let the list scroll past the stock; cells there get an empty entry from
  // PetEntryAt.
  Rows.count = RowsFor(int32_t(PetStore->Stock.size()), kColumns) + 3;
}

void Tvwo_PetStoreForm::Open() {
  Reset();
  Fill();
  ShowPetWindowModal(*this);
}

void Tvwo_PetStoreForm::Close() {
  ClosePetWindowModal(*this);
}

PetItemEntry Tvwo_PetStoreForm::PetEntryAt(uint8_t mode, int32_t column, int32_t row) const {
  // With Rows.top at 2, the cell in column 1 of row 0 is entry 2 * kColumns + 1.
  const size_t index = size_t((Rows.top + row) * kColumns + column);
  if (mode != kPetShopMode || !PetStore || index >= PetStore->Stock.size()) return {};
  return PetStore->Stock[index];
}

void Tvwo_PetStoreForm::PetPictureClicked(uint8_t, int32_t column, int32_t row) {
  const int32_t index = (Rows.top + row) * kColumns + column;
  if (index <= 255) Choose(index);
}

void Tvwo_PetStoreForm::Choose(int32_t index) {
  if (!PetStore || index < 0 || size_t(index) >= PetStore->Stock.size()) return;
  const PetItemEntry& entry = PetStore->Stock[size_t(index)];
  Figure.sprite = PetSprite(entry.item);
  Price = uint32_t(entry.extra);
  PriceLabel->SetCaption(std::to_string(Price));
  // Counted from 1, which leaves 0 free to mean that nothing is chosen; the fifth pet, index 4, is
  // stored as 5.
  Selection = uint8_t(index + 1);
}

void Tvwo_PetStoreForm::Buy() {
  if (Selection != 0 && PetSender())
    PetSender()->SendPetStore(1, uint8_t(ShopPetNumber(Selection)));
  // The window closes even when nothing was chosen and no request went out.
  Close();
}

void Tvwo_PetStoreForm::ClearChoice() {
  // A sprite of 0 stops Draw from showing the figure. Price keeps its old number, but Draw and Buy
  // go by Selection.
  Figure.sprite = 0;
  Selection = 0;
  PriceLabel->SetCaption("");
}

void Tvwo_PetStoreForm::PlaceThumb() {
  // With as many rows as fit in view there is nothing to scroll, and the thumb stays where it is.
  if (Rows.count != Rows.visible) Thumb->Top = Rows.ThumbAt(kShopThumbLo, kShopThumbHi);
}

void Tvwo_PetStoreForm::Paint() {
  DrawKitPicture(FindKitPicture("pad017"), Left, Top, true);
}

void Tvwo_PetStoreForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (Figure.sprite > 0) {
    Figure.Advance();
    const PetFigureOffset at = FigureOffset(kShopFigure, Figure.sprite);
    // The figure stands at 395, 170 in the window, moved by the offset found for its sprite.
    Figure.Draw(Left + 395 + at.dx, Top + 170 + at.dy);
  }
  DrawPetText(*this, 170, 33, "欲购买Q宝请点选Q宝小图", 0xA815, 12, 264);
  DrawPetText(*this, 73, 91, "钱财", kShopBlue);
  DrawPetText(*this, 216, 91, "两", kShopBlue);
  if (Selection != 0) {
    DrawPetText(*this, 320, 270, "价钱", kShopBlue);
    DrawPetText(*this, 464, 270, "两", kShopBlue);
  }
  DrawChildren(handler);
}

void OpenPetStoreForm() {
  if (!PetStoreForm) {
    PetStoreForm.Create();
    if (MenuHandler) MenuHandler->AddForm(PetStoreForm.get());
  }
  PetStoreForm->Open();
}
