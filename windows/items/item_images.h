// The pictures of the own role's items: a cell of a bag page of the inventory window, an
// equipment slot, a row of the waist pouch. Each reads its piece from the own role every time
// it draws, can be dragged while it shows an item, and opens the item pop-up once the pointer
// has rested on it for more than 400 ms.
#pragma once

#include <cstdint>

#include "ui/wb_button.h"

// A piece as the pictures read it: id, value, count byte and state byte.
struct ItemPiece {
  uint16_t id = 0;
  uint16_t value = 0;
  uint8_t count = 0;
  uint8_t state = 0;
  bool operator==(const ItemPiece&) const = default;
};

// What the four pictures share: the hint, the drawing of the piece and the Ctrl-click link.
class ItemPicture : public Twb_Image {
 public:
  static constexpr uint32_t kHintDelayMs = 400;

  static constexpr int32_t kSide = 36;

  ItemPicture(Twb_GrBasic* parent, int32_t slot);

  // Draws the piece (nothing while it is carried), then opens the pop-up when the pointer has
  // rested long enough.
  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;

  virtual ItemPiece ReadPiece() const = 0;

  bool HintPending = false;
  uint32_t HintSince = 0;

 protected:
  // Whether a piece read is drawn.
  virtual bool Shows(const ItemPiece& /*piece*/) const { return true; }
  // Drawn after the piece (the equipment slot's name).
  virtual void PaintOver(const ItemPiece& /*piece*/) {}
  // The Ctrl-click: the piece goes into the chat line as an item link; true when the press
  // was used so.
  static bool InsertItemLink(TShiftState shift, const ItemPiece& piece);
  // The summons items: the request when a target is stored, else (bag cells only) the pick;
  // false for other items. storedCount is the count byte that means "a target is stored".
  bool Summon(const ItemPiece& piece, bool stored);
};

// One of the 20 cells of the inventory window's bag page; its slot is the cell number.
class Twb_ItemImage : public ItemPicture {
 public:
  using ItemPicture::ItemPicture;

  ItemPiece ReadPiece() const override;
  void DblClick() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  uint16_t LastId = 0;  // the id it drew last

 protected:
  bool Shows(const ItemPiece& piece) const override;
};

// One of the equipment slots 1..9 (slot 5 has no cell).
class Twb_EquipImage : public ItemPicture {
 public:
  static constexpr int32_t kNameArea = 40;

  using ItemPicture::ItemPicture;

  ItemPiece ReadPiece() const override;
  void DblClick() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

 protected:
  // An empty slot under the pointer shows its name.
  void PaintOver(const ItemPiece& piece) override;
};

// One of the seven rows 0..6 of the waist pouch.
class TVorn_PocketImage : public ItemPicture {
 public:
  using ItemPicture::ItemPicture;

  ItemPiece ReadPiece() const override;
  void DblClick() override;
};

// One of the eight quick-use places 0..7 of the control bar, which places it and sets its
// end-of-drag event.
class Twb_ShortCutImage : public ItemPicture {
 public:
  using ItemPicture::ItemPicture;

  ItemPiece ReadPiece() const override;
  // Asks how many of the pieces the slot stands for.
  void DblClick() override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;
};

// The name of equipment slot 1..9 shown over its empty cell; empty for other slots.
const char* EquipSlotName(int32_t slot);
