// The shipyard screen's object: its part table, rectangles and pictures, the animation of the
// builder slots and its drawing.
#include "features/sea/yard/build_ship.h"

#include <cstdio>

#include "features/sea/ship_item_table.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "platform/clock.h"

namespace {

// A part's 52-pixel frame is drawn 5 pixels inside its 60-pixel cell, so it covers pixels 5 to 56.
constexpr int32_t kYardCell = 60, kYardFrame = 52, kYardWorker = 50;
constexpr uint32_t kPartFrameMs = 10000, kWorkerFrameMs = 60;
constexpr int32_t kLastPartFrame = 3, kLastWorkerFrame = 7;
constexpr uint16_t kWholePictureId = 100;  // parts from 100 on are one picture, not a strip
constexpr uint8_t kOpaque = 0, kKeyed = 1;

constexpr Rect kYardBuilderRects[kYardBuilders] = {
    {730, 77, 790, 137}, {730, 181, 790, 241}, {730, 286, 790, 346}, {730, 386, 790, 446}};
struct YardCorner {
  int32_t x, y;
};
// Top left corners of ship slots 1 to 12, in slot order.
constexpr YardCorner kYardSlotCorners[12] = {{143, 96}, {330, 84}, {487, 150}, {108, 202},
                                             {328, 190}, {523, 226}, {22, 110},  {610, 110},
                                             {81, 296},  {563, 296}, {36, 422},  {609, 422}};

Rect Cell(int32_t left, int32_t top) {
  return {left, top, left + kYardCell, top + kYardCell};
}

// A part picture: the whole picture for ids from 100 on, else the strip's third (finished) frame.
void DrawPartPicture(const Twb_Mem8bit& picture, uint16_t partId, int32_t x, int32_t y) {
  // Id 0 marks a place without a part, whose picture may still hold an older image.
  if (partId == 0 || !FramePic) return;
  if (partId >= kWholePictureId) {
    FramePic->DrawTo(x, y, picture, kOpaque);
  } else {
    FramePic->DrawRectTo(x, y, picture, {2 * kYardFrame, 0, 3 * kYardFrame, kYardFrame}, kOpaque);
  }
}

}  // namespace

// The number is padded to three digits, so 7 gives "B007". The remainder keeps it to three, so
// 1031 gives "B031" and the name fits the buffer.
std::string YardPartPicture(uint16_t partId) {
  char name[8];
  std::snprintf(name, sizeof name, "B%.3d", int(partId % 1000));
  return name;
}

// Slots, builders and columns count from 1 but their rectangles from 0, so number n uses index n -
// 1. Rectangles 13 to 17 and 18 to 21 are the visible places of the two rows; which slot appears
// there depends on the row's first slot.
TVorn_BuildShip::TVorn_BuildShip() : partTable(LoadShipItems()) {
  for (int32_t b = 0; b < kYardBuilders; ++b) builderRects[size_t(b)] = kYardBuilderRects[b];
  for (int32_t c = 0; c < kYardColumns; ++c) stockRects[size_t(c)] = Cell(77 + 83 * c, 529);
  for (int32_t r = 0; r < 12; ++r) slotRects[size_t(r)] = Cell(kYardSlotCorners[r].x, kYardSlotCorners[r].y);
  for (int32_t r = 13; r <= 17; ++r) slotRects[size_t(r - 1)] = Cell(162 + 79 * (r - 13), 367);
  for (int32_t r = 18; r <= 21; ++r) slotRects[size_t(r - 1)] = Cell(193 + 83 * (r - 18), 433);
  discardRect = {716, 540, 748, 584};
}

TVorn_BuildShip::~TVorn_BuildShip() = default;

// Returns the place counted from 1, or -1 when the point is in none. Where rectangles overlap, the
// first one wins.
int32_t TVorn_BuildShip::HitTest(const Rect* rects, int32_t lastIndex, int32_t x, int32_t y) {
  for (int32_t i = 0; i < lastIndex; ++i)
    if (rects[i].Contains(x, y)) return i + 1;
  return -1;
}

bool TVorn_BuildShip::LoadPicture(Twb_Mem8bit& picture, const std::string& entry) {
  // Without an archive or the entry the picture keeps what it held before, and the caller learns
  // of it only from the result.
  const int index = archive_ ? archive_->IndexOf(entry) : -1;
  if (index < 0) return false;
  archive_->Seek(index, 0);
  picture.LoadFromMrg(*archive_, index);
  picture.SetKeyFlag(1);
  picture.SetColorKey(0);
  return true;
}

int32_t TVorn_BuildShip::IndexOfShipItem(uint16_t partId) const {
  // The leading colons call the table's own function; without them the method would find itself.
  // Only the low byte of the id is looked up.
  return ::IndexOfShipItem(partTable, uint8_t(partId));
}

// Null for an id that is not in the table. The pointer leads into partTable and holds only as long
// as the table is not changed.
const ShipItemRecord* TVorn_BuildShip::PartRecord(uint16_t partId) const {
  const int32_t index = IndexOfShipItem(partId);
  return index < 0 ? nullptr : &partTable[size_t(index)];
}

std::string TVorn_BuildShip::PartName(uint16_t partId) const {
  const ShipItemRecord* record = PartRecord(partId);
  return record ? record->name : std::string();
}

// An unknown part gives 0, so callers need no check of their own.
int32_t TVorn_BuildShip::PartKind(uint16_t partId) const {
  const ShipItemRecord* record = PartRecord(partId);
  return record ? record->kind : 0;
}

void TVorn_BuildShip::ShowPartPicture(uint16_t partId) {
  char name[8];
  std::snprintf(name, sizeof name, "m%.3d", int(partId % 1000));
  // A new picture each time, so nothing of the part shown before remains if the entry is not
  // found.
  largePart = std::make_unique<Twb_Mem8bit>();
  LoadPicture(*largePart, name);
}

void TVorn_BuildShip::FreePartPicture() {
  largePart.reset();
}

void TVorn_BuildShip::RefreshStockRow(int32_t firstShownPage) {
  for (int32_t c = 1; c <= kYardColumns; ++c) {
    const ShipPartRd* part = StockPart(firstShownPage, c);
    if (part) {
      LoadPicture(stockPictures[size_t(c - 1)], part->picture);
    } else if (c == selectedColumn) {
      // A column that has become empty cannot stay selected. Its old picture stays in memory, but
      // Draw skips columns without a part.
      selectedColumn = 0;
    }
  }
}

void TVorn_BuildShip::RefreshRow(int32_t firstSlot, Twb_Mem8bit* pictures, int32_t shown) {
  for (int32_t i = 0; i < shown; ++i) {
    const int32_t slot = firstSlot + i;
    // The range is tested before the slot is read, so a row that runs past the ship's slots shows
    // "Empty" there.
    const bool filled = slot >= 1 && slot <= kYardShipSlots && slots[size_t(slot)].partId != 0;
    LoadPicture(pictures[i], filled ? slots[size_t(slot)].picture : "Empty");
  }
}

// The pictures are loaded by visible place, not by slot. Call this whenever firstUpper changes, or
// DrawRow pairs the new slots with the old pictures.
void TVorn_BuildShip::RefreshUpperRow(int32_t firstSlot) {
  RefreshRow(firstSlot, upperPictures.data(), kYardUpperShown);
}

void TVorn_BuildShip::RefreshLowerRow(int32_t firstSlot) {
  RefreshRow(firstSlot, lowerPictures.data(), kYardLowerShown);
}

void TVorn_BuildShip::LoadSlotPictures() {
  for (int32_t slot = 1; slot <= 12; ++slot) {
    const ShipPartRd& part = slots[size_t(slot)];
    if (part.partId != 0) {
      LoadPicture(slotPictures[size_t(slot)], part.picture);
    } else if (part.present) {
      // A slot that is neither filled nor present loads nothing, and Draw shows nothing for it.
      LoadPicture(slotPictures[size_t(slot)], "Empty");
    }
  }
  RefreshUpperRow(firstUpper);
  RefreshLowerRow(firstLower);
}

// Moves each busy builder on by at most one part frame and one worker frame per call. The times
// restart from now, so a late call does not catch up on missed frames.
void TVorn_BuildShip::Tick() {
  if (!loaded) return;
  const uint32_t now = platform::GetTickCount();
  for (int32_t b = 1; b <= kYardBuilders; ++b) {
    const ShipPartRd& builder = builders[size_t(b)];
    if (builder.partId == 0) continue;
    YardBuilderAnimation& a = animations[size_t(b)];
    if (now - a.partFrameTime > kPartFrameMs) {
      // The tens of the part id: 23 is in group 2. Groups 1 and 6 keep the worker's picture they
      // have.
      const int32_t group = builder.partId / 10;
      // The worker's picture changes with the part's frame: loaded once per change.
      if (a.partFrame < kLastPartFrame && ++a.partFrame >= 2 && group != 1 && group != 6) {
        LoadPicture(workerPictures[size_t(b)], a.partFrame == 2 ? "P001" : "P002");
      }
      a.partFrameTime = now;
    }
    if (now - a.workerFrameTime > kWorkerFrameMs) {
      // Runs through frames 0 to 7 and starts over.
      a.workerFrame = a.workerFrame >= kLastWorkerFrame ? 0 : a.workerFrame + 1;
      a.workerFrameTime = now;
    }
  }
}

// Paints from back to front: the background, the builders, the ship's slots, both rows, the stock,
// and last the panel shown while busy.
void TVorn_BuildShip::Draw() {
  if (!loaded || !FramePic) return;
  Twb_PlainPic& frame = *FramePic;
  frame.DrawTo(0, 0, background, kOpaque);
  frame.DrawTo(32, 12, nameBar, kKeyed);
  for (int32_t b = 1; b <= kYardBuilders; ++b) {
    const YardBuilderAnimation& a = animations[size_t(b)];
    // Part frames count from 1, so a builder still at 0 is not drawn yet.
    if (builders[size_t(b)].partId == 0 || a.partFrame <= 0) continue;
    const Rect& r = builderRects[size_t(b - 1)];
    // Part frames lie side by side: frame 2 is the strip from x 52 to 104.
    frame.DrawRectTo(r.left + 5, r.top + 5, builderPictures[size_t(b)],
                     {kYardFrame * (a.partFrame - 1), 0, kYardFrame * a.partFrame, kYardFrame},
                     kOpaque);
    // Worker frames lie one below the other and count from 0: frame 3 is y 150 to 200. They are
    // drawn keyed, over the part.
    frame.DrawRectTo(r.left + 13, r.top + 17, workerPictures[size_t(b)],
                     {0, kYardWorker * a.workerFrame, kYardWorker, kYardWorker * (a.workerFrame + 1)},
                     kKeyed);
  }
  for (int32_t slot = 1; slot <= 12; ++slot) {
    const ShipPartRd& part = slots[size_t(slot)];
    const Rect& r = slotRects[size_t(slot - 1)];
    if (part.present) frame.DrawTo(r.left, r.top, emptyFrame, kOpaque);
    DrawPartPicture(slotPictures[size_t(slot)], part.partId, r.left + 5, r.top + 5);
  }
  // The last argument is the number of the row's first rectangle, as laid out in the constructor.
  DrawRow(firstUpper, upperPictures.data(), kYardUpperShown, 13);
  DrawRow(firstLower, lowerPictures.data(), kYardLowerShown, 18);
  for (int32_t c = 1; c <= kYardColumns; ++c) {
    const ShipPartRd* part = StockPart(firstPage, c);
    const Rect& r = stockRects[size_t(c - 1)];
    if (part) DrawPartPicture(stockPictures[size_t(c - 1)], part->partId, r.left + 5, r.top + 5);
  }
  if (busy) {
    frame.DrawTo(200, 25, compBack, kKeyed);
    if (largePart) frame.DrawTo(385, 90, *largePart, kOpaque);
  }
}

// A row's slots always show their part as its finished frame.
void TVorn_BuildShip::DrawRow(int32_t firstSlot, const Twb_Mem8bit* pictures, int32_t shown,
                              int32_t firstRect) {
  for (int32_t i = 0; i < shown; ++i) {
    const int32_t slot = firstSlot + i;
    if (slot < 1 || slot > kYardShipSlots) continue;
    const ShipPartRd& part = slots[size_t(slot)];
    // The rectangle follows the place and not the slot: with the upper row starting at slot 14,
    // that slot is drawn in rectangle 13, at index 12.
    const Rect& r = slotRects[size_t(firstRect + i - 1)];
    if (part.present) FramePic->DrawTo(r.left, r.top, emptyFrame, kOpaque);
    if (part.partId != 0)
      FramePic->DrawRectTo(r.left + 5, r.top + 5, pictures[i],
                           {2 * kYardFrame, 0, 3 * kYardFrame, kYardFrame}, kOpaque);
  }
}
