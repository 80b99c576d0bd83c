/*
 * Decides what one grid cell shows and when it can be dragged, asking the owning window afresh on
 * every paint instead of keeping a copy. Paint settles both the icon and the drag state, so a cell
 * whose entry vanishes stops being draggable at its next paint. The mouse handlers only start or
 * cancel the hover time that Paint checks, and pass clicks to the owner.
 */
#include "windows/items/pets/pet_item_image.h"

#include "base/item_table.h"
#include "base/now_time.h"
#include "ui/kit_draw.h"
#include "ui/ports/items_port.h"
#include "world/scene/events/offered_items.h"

namespace {

constexpr uint16_t kFirstPetKind = 52001, kLastPetKind = 52019;

}  // namespace

Tvwo_PetItemImage::Tvwo_PetItemImage(Twb_GrBasic* parent, PetPictureOwner& owner, uint8_t mode,
                                     int32_t group, int32_t column, int32_t row)
    : Twb_Image(parent), Group(group), Column(column), Row(row), Mode(mode), owner_(owner) {
  Width = Height = kSide;
  Visible = true;
  Enabled = true;
  Locked = mode >= kPetBagMode;
}

PetItemEntry Tvwo_PetItemImage::ShownEntry() const {
  PetItemEntry entry = owner_.PetEntryAt(Mode, Column, Row);
  if (Mode == kPetTradeMode && entry.item >= kFirstPetKind && entry.item <= kLastPetKind) {
    return {};
  }
  if (Mode == kPetBagMode) {
    const BagSlotRef at = owner_.PetBagSlotAt(Column, Row);
    if (!IsOfferableSlot(at.bag, at.slot)) return {};
  }
  return entry;
}

void Tvwo_PetItemImage::Paint() {
  const PetItemEntry entry = ShownEntry();
  const bool moves = Mode >= kPetBagMode;
  // Drag state is withdrawn before the empty check below, so an empty cell returns still locked
  // and with nothing to carry.
  if (moves) {
    Locked = true;
    DragItem = 0;
  }
  if (entry.item == 0) return;
  uint16_t index = 0;
  Picture = GetItemDef(entry.item, index).Picture();
  const Point at = ScreenPos();
  if (Dragging) {
    SetKitCursorIcon(Picture);
  } else {
    DrawKitItemIcon(at.x, at.y, Picture, true);
  }
  if (moves) {
    Locked = false;
    DragItem = entry.item;
  }
  if (!Dragging && Hovering && wb_NowTime - HoverSince > kHintDelayMs) {
    // Clearing the flag makes the pop-up open once per hover; MouseEnter must set it again.
    Hovering = false;
    const int32_t price = moves ? -1 : entry.extra;
    Reach<ItemsPort>().ShowItemInfo(entry.item, entry.value, price, at.x, at.y,
                                    Mode == kPetShopMode ? 0 : entry.kind);
  }
}

void Tvwo_PetItemImage::MouseEnter() {
  Twb_Image::MouseEnter();
  // A repeated enter keeps the first start time, so the delay is not restarted.
  if (Hovering) return;
  HoverSince = wb_NowTime;
  Hovering = true;
}

void Tvwo_PetItemImage::MouseLeave() {
  Twb_Image::MouseLeave();
  Hovering = false;
  if (MenuHandler) MenuHandler->SetPopup(nullptr);
}

void Tvwo_PetItemImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  if (Mode == kPetShopMode) {
    owner_.PetPictureClicked(Mode, Column, Row);
  } else if (Mode >= kPetBagMode) {
    Twb_Image::MouseDown(shift, x, y);
    // A press ends the wait for the pop-up, which would otherwise open during the drag.
    Hovering = false;
  }
}

void Tvwo_PetItemImage::RightMouseDown(TShiftState, int32_t, int32_t) {
  owner_.PetPictureRightClicked(Mode, Column, Row);
  if (!owner_.ClearsModalityOnRightClick() || !MenuHandler) return;
  MenuHandler->SetModal(0, nullptr);
}
