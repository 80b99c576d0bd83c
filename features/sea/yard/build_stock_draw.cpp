// The hold strip's painting: the chat frame, the names, the builders' bars and names, and over
// the screen the discard box, the selection and hover frames, the part tooltips and key hints.
#include <cstdio>
#include <string>
#include <vector>

#include "features/sea/ship_types.h"
#include "features/sea/yard/build_ship.h"
#include "features/sea/yard/build_stock.h"
#include "features/sea/yard/build_stock_tips.h"
#include "gfx/wb_tpu_chin.h"
#include "ui/kit_draw.h"
#include "ui/wb_edit.h"

namespace {

constexpr uint16_t kTipColour = 0xFFFF, kTipBack = 0x001F, kPlaceBack = 0x0540;
constexpr uint16_t kHintColour = 0x0841, kHintBack = 0xFFE0;
constexpr int32_t kTipLineHeight = 16, kTipWidth = 200, kTipStep = 20;

void StockText(int32_t x, int32_t y, std::string_view text, int32_t lineHeight, int32_t width,
               uint16_t colour, uint16_t back) {
  // A back colour of 0 switches the fourth argument to 1; CentredText relies on this.
  DrawKitText(0, x, y, back == 0 ? 1 : 0, text, lineHeight, width, back, colour, 0);
}

// Centred in `width` pixels from x.
void CentredText(int32_t x, int32_t y, int32_t width, std::string_view text, uint16_t colour) {
  // Half of the spare width goes before the text: 40 pixels of text in 112 leave 72, so it starts
  // 36 from x. Text wider than the width starts left of x.
  StockText(x + (width - Twb_Chinese::TextWidth(text, 0)) / 2, y, text, 20, width, colour, 0);
}

std::string StockNumber(const char* label, int32_t value) {
  char text[48];
  std::snprintf(text, sizeof text, "%s%d", label, value);
  return text;
}

// A tooltip's lines from (x, y), 20 pixels apart; `place` not 0 adds the shown place number.
void PaintTip(int32_t x, int32_t y, const std::vector<std::string>& lines, int32_t place) {
  for (size_t line = 0; line < lines.size(); ++line) {
    StockText(x, y + kTipStep * int32_t(line), lines[line], kTipLineHeight, kTipWidth, kTipColour,
              kTipBack);
  }
  if (place != 0) {
    // The number goes one step below the last line, at y + 60 after three lines.
    StockText(x, y + kTipStep * int32_t(lines.size()), StockNumber("", place), kTipLineHeight, 24,
              kTipColour, kPlaceBack);
  }
}

void DrawFrameAt(int32_t picture, const Rect& rect) {
  DrawKitPicture(picture, rect.left, rect.top, true);
}

}  // namespace

void TVorn_BuildStock::Paint() {
  if (!Shipyard) return;
  const TVorn_BuildShip& yard = *Shipyard;
  // The frame and the ship type go with the chat line, so HideForPartMaking removes them too.
  if (ChatLine->Visible) {
    DrawKitPicture(ChatFramePicture, 152, 490, true);
    CentredText(142, 342, 112, ShipTypeName(yard.shipType), 0x0015);
  }
  CentredText(75, 19, 138, yard.shipName, 0xFFE0);
  // Painting also drives the bars: this call can send a report to the server and free a filled
  // bar.
  PaintBuilderBars();
  for (int32_t slot = 1; slot <= kBuilderSlots; ++slot) {
    const ShipPartRd& builder = yard.builders[size_t(slot)];
    if (builder.partId == 0) continue;
    // Slots 1 to 4 give y 148, 253, 358 and 463; the first three names start at the bottom edge of
    // their time bars.
    StockText(730, 43 + 105 * slot, builder.owner, 16, 128, 0xFFFF, 0x0540);
  }
}

void TVorn_BuildStock::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // Everything below reads the screen, so without one only the children are drawn.
  if (!Shipyard) return DrawChildren(handler);
  const TVorn_BuildShip& yard = *Shipyard;
  const int32_t x = handler.MouseX, y = handler.MouseY;
  if (yard.discardRect.Contains(x, y)) {
    if (yard.pressed != 0) DrawKitPicture(DiscardPicture, 716, 540, true);
    StockText(748, 564, "丢弃", 20, kTipWidth, kHintColour, kHintBack);
  }
  // Columns count from 1 and stockRects from 0; column 0 means none is selected. This frame is
  // drawn before the children and so lies under them.
  if (yard.selectedColumn >= 1 && yard.selectedColumn <= kYardColumns) {
    DrawFrameAt(SelectionPicture, yard.stockRects[size_t(yard.selectedColumn - 1)]);
  }
  DrawChildren(handler);
  if (!yard.busy && yard.pressed == 0) DrawHoverHelp(x, y);
  DrawKeyHints(x, y);
  // Values above kYardPressedSlot stand for a pressed slot rectangle: kYardPressedSlot + 3 is
  // rectangle 3, at index 2.
  if (yard.pressed > kYardPressedSlot && yard.pressed <= kYardPressedSlot + kYardSlotRects) {
    DrawFrameAt(SelectionPicture, yard.slotRects[size_t(yard.pressed - kYardPressedSlot - 1)]);
  }
  // Drawn last, so the frame following the mouse lies over the rest.
  if (yard.pressed != 0) DrawKitPicture(HoverPicture, x - 30, y - 30, true);
}

void TVorn_BuildStock::DrawHoverHelp(int32_t x, int32_t y) const {
  // Needs an existing screen; Draw returns before this call when there is none.
  const TVorn_BuildShip& yard = *Shipyard;
  // Builders, stock columns and slot rectangles are tested in this order, and the first hit ends
  // the search, so at most one tip appears.
  const int32_t builder = TVorn_BuildShip::HitTest(yard.builderRects.data(), kBuilderSlots, x, y);
  if (builder > 0) {
    const ShipPartRd& part = yard.builders[size_t(builder)];
    // Shifted left by its own width, the name ends at the mouse.
    StockText(x - Twb_Chinese::TextWidth(part.name, 0), y - 20, part.name, kTipLineHeight,
              kTipWidth, kTipColour, kTipBack);
    if (part.partId == 0) DrawFrameAt(HoverPicture, yard.builderRects[size_t(builder - 1)]);
    return;
  }
  const int32_t column = TVorn_BuildShip::HitTest(yard.stockRects.data(), kYardColumns, x, y);
  if (column > 0) {
    const size_t page = size_t(yard.firstPage + column - 1);
    // A page past the last gives place 0, which the next test turns away before hold is indexed.
    const int32_t place = page <= kYardPages ? yard.selection[page] : 0;
    if (place < 1 || place > kYardPlaces || yard.hold[page][size_t(place)].partId == 0) return;
    DrawFrameAt(HoverPicture, yard.stockRects[size_t(column - 1)]);
    // ShownPlace follows the selected column alone, so other columns get 0 and no number.
    PaintTip(x + 15, y - 40, PartTipLines(yard, yard.hold[page][size_t(place)]),
             column == yard.selectedColumn ? ShownPlace : 0);
    return;
  }
  const int32_t rectangle = TVorn_BuildShip::HitTest(yard.slotRects.data(), kYardSlotRects, x, y);
  if (rectangle < 1) return;
  const std::vector<std::string> lines = SlotTipLines(yard, rectangle);
  if (lines.empty()) return;
  DrawFrameAt(HoverPicture, yard.slotRects[size_t(rectangle - 1)]);
  PaintTip(x + 15, y - 40, lines, 0);
}

void TVorn_BuildStock::DrawKeyHints(int32_t x, int32_t y) const {
  struct KeyHint {
    Rect area;  // relative to the strip
    const char* text;
  };
  static constexpr KeyHint kKeyHints[] = {{{62, 72, 72, 83}, "快键 按「↑」"},
                                          {{62, 89, 72, 100}, "快键 按「↓」"},
                                          {{23, 74, 51, 108}, "快键 按「←」"},
                                          {{658, 74, 686, 108}, "快键 按「→」"}};
  for (const KeyHint& hint : kKeyHints) {
    // The mouse is in screen coordinates and the areas are relative to the strip. With the strip
    // at (0, 480), a mouse at (65, 555) becomes (65, 75) and lies in the first area.
    if (!hint.area.Contains(x - Left, y - Top)) continue;
    StockText(x + 15, y, hint.text, 20, kTipWidth, kHintColour, kHintBack);
    return;
  }
}
