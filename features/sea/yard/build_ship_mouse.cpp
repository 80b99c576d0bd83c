// Presses and releases on the shipyard screen: the captain drags parts between the hold's stock
// row, the ship's slots and the discard box; every move is a request the server confirms.
#include <string>

#include "features/sea/yard/build_ship.h"
#include "features/sea/yard/build_ship_strip.h"
#include "features/sea/yard/desk_requests.h"
#include "ui/ports/chat_port.h"

namespace {

constexpr const char* kNotCaptain = "你不是船长，无法使用";
constexpr uint8_t kDiscardRequest = 5, kInstallRequest = 6, kTakeOffRequest = 20;


void YardMouseNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// The two fixed side slots and the cabin take no press.
bool TakesNoPress(int32_t rectangle) {
  return rectangle == 7 || rectangle == 8 || rectangle == 13;
}

}  // namespace

// Rectangles 1..12 are fixed, 13..17 show the upper row and 18..21 the lower. With the lower row
// starting at 28, rectangle 21 is slot 28 + 21 - 18 = 31.
int32_t TVorn_BuildShip::RectangleSlot(int32_t rectangle) const {
  if (rectangle <= 12) return rectangle;
  if (rectangle <= 17) return firstUpper + rectangle - 13;
  return firstLower + rectangle - 18;
}

void TVorn_BuildShip::MouseDown(int32_t x, int32_t y) {
  PressAt(x, y);
}

void TVorn_BuildShip::PressAt(int32_t x, int32_t y) {
  // While the part-making window is open neither presses nor releases do anything.
  if (busy) return;
  const int32_t builder = HitTest(builderRects.data(), kYardBuilders, x, y);
  if (builder > 0) return PressBuilder(builder);
  const int32_t column = HitTest(stockRects.data(), kYardColumns, x, y);
  // An empty column counts as no hit, and the press goes on to the ship slots.
  if (column > 0 && StockPart(firstPage, column)) {
    if (!IsCaptain()) return YardMouseNotice(kNotCaptain);
    pressed = column;
    if (column != selectedColumn) {
      ShowStripPlaceArrows();
      // The column's page depends on the scrolling: with firstPage 3, column 2 is page 4.
      SetStripShownPlace(selection[size_t(firstPage + column - 1)]);
    }
    selectedColumn = column;
    return;
  }
  const int32_t rectangle = HitTest(slotRects.data(), kYardSlotRects, x, y);
  if (rectangle <= 0 || TakesNoPress(rectangle)) return;
  if (!IsCaptain()) return YardMouseNotice(kNotCaptain);
  const int32_t slot = RectangleSlot(rectangle);
  // Only a filled slot starts a drag. The rectangle is stored, not the slot, and MouseUp converts
  // it back.
  if (slot >= 1 && slot <= kYardShipSlots && slots[size_t(slot)].partId != 0)
    pressed = kYardPressedSlot + rectangle;
}

void TVorn_BuildShip::PressBuilder(int32_t builder) {
  if (builders[size_t(builder)].partId != 0) return;
  if (!IsCaptain()) return YardMouseNotice(kNotCaptain);
  if (!holdHasRoom) return YardMouseNotice("仓库已满，无法建造");
  if (MakePartWindowOpen()) return;
  // Set before the window opens, so that presses are already blocked by then.
  busy = true;
  OpenMakePartWindow();
}

void TVorn_BuildShip::MouseUp(int32_t x, int32_t y) {
  if (busy || pressed == 0 || !IsCaptain()) return;
  const bool slotPressed = pressed >= kYardPressedSlot;
  // For example 114 is rectangle 14, which is slot 14 while the upper row starts at 13.
  const int32_t pressedSlot = slotPressed ? RectangleSlot(pressed - kYardPressedSlot) : 0;
  ShipPartRd* stockPart = slotPressed ? nullptr : StockPart(firstPage, pressed);
  const std::string yardByte(1, char(yard));
  // 1. A ship slot's part taken off onto the stock row.
  if (HitTest(stockRects.data(), kYardColumns, x, y) > 0 && slotPressed) {
    // Only a copy is taken; the slot stays filled until TakenOff reports success, which empties it
    // and stores this copy in the hold.
    heldPart = slots[size_t(pressedSlot)];
    holding = true;
    SendDeskRequest(kTakeOffRequest, yardByte + char(pressedSlot));
    pressed = 0;
    return;
  }
  // 2. A hold part put onto a ship slot of its kind; pressed until the server's answer.
  const int32_t rectangle = HitTest(slotRects.data(), kYardSlotRects, x, y);
  // A ship slot's part dropped on another ship slot does not enter here; it runs down to the end,
  // where the press is cleared.
  if (rectangle > 0 && rectangle != 7 && rectangle != 8 && !slotPressed) {
    const int32_t slot = RectangleSlot(rectangle);
    // The cabin is under rectangle 13 only while the upper row is unscrolled. The slot's upper
    // limit is tested before the slot is read.
    if ((rectangle == 13 && firstUpper == kYardUpperFirst) || !stockPart || slot > kYardShipSlots ||
        !slots[size_t(slot)].present) {
      pressed = 0;
      return;
    }
    if (stockPart->kind != slots[size_t(slot)].kind) {
      YardMouseNotice("装错位置");
      pressed = 0;
      return;
    }
    // The part being replaced is kept aside; Installed returns it to the hold once the new one has
    // left.
    if (slots[size_t(slot)].partId != 0) {
      heldPart = slots[size_t(slot)];
      holding = true;
    }
    SendDeskRequest(kInstallRequest, yardByte + char(slot) + char(stockPart->partId) +
                                         char(stockPart->durability));
    return;
  }
  // 3. Either part thrown away on the discard box.
  if (discardRect.Contains(x, y)) {
    if (stockPart) {
      // Slot byte 0 says that the part comes from the hold, which is how Discarded reads it too.
      SendDeskRequest(kDiscardRequest, yardByte + char(0) + char(stockPart->partId) +
                                           char(stockPart->durability));
    } else if (slotPressed) {
      const ShipPartRd& part = slots[size_t(pressedSlot)];
      SendDeskRequest(kDiscardRequest,
                      yardByte + char(pressedSlot) + char(part.partId) + char(part.durability));
    }
  }
  // Reached after a discard or a release on nothing useful; an install request has returned
  // before, with its press kept.
  pressed = 0;
}
