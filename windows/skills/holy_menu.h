// The holy-beast zone windows: the five-line holy-beast menu a headquarters building opens
// (Ttal_ZoneCompound_Pop), which hands the chosen line to the menu action, and the attribute
// upgrade window (Ttal_ZoneCompound), where the zone's necklace and attribute stone are dropped
// into two slots and sent together.
#pragma once

#include <cstdint>
#include <string>

#include "base/globals.h"
#include "ui/form_global.h"
#include "ui/item_grid.h"
#include "ui/wb_menu.h"

class Twb_Button;

class Ttal_ZoneCompound_Pop : public Twb_Form {
 public:
  static constexpr int32_t kLines = 5;

  Ttal_ZoneCompound_Pop();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The line (0..4) whose hit rectangle holds the screen point; the last such line, -1 none.
  int32_t LineAt(int32_t x, int32_t y) const;
  void Close();

  uint16_t ToolItemId = 0;
  uint16_t BandHeight = 110;
};

inline FormGlobal<Ttal_ZoneCompound_Pop> HolyMenu;

// A piece in a slot: id, value and count byte; all 0 when empty.
struct SlotPiece {
  uint16_t id = 0, value = 0;
  uint8_t count = 0;
};

// The zones' upgrade windows: a bag list, two one-cell slots under their captions, the title
// "属性升级", and confirm and cancel. Each slot, and the list for pieces dragged back, asks the
// window before it takes a piece.
class TwoSlotWindow : public Twb_Form {
 public:
  TwoSlotWindow(const char* firstCaption, const char* secondCaption);
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  virtual void Confirm() = 0;
  virtual void Close() = 0;
  virtual bool FirstAccepts(uint16_t id, uint16_t value, uint8_t count) = 0;
  virtual bool SecondAccepts(uint16_t id, uint16_t value, uint8_t count) = 0;
  virtual bool BagAccepts(uint16_t id) = 0;

  TVorn_Grid* BagGrid = nullptr;
  TVorn_Grid* FirstSlot = nullptr;
  TVorn_Grid* SecondSlot = nullptr;

 private:
  const char* firstCaption_;
  const char* secondCaption_;
};

// The necklace and the attribute stone of the zone.
class Ttal_ZoneCompound : public TwoSlotWindow {
 public:
  Ttal_ZoneCompound();

  void Open();
  void FillGrid();
  void Confirm() override;
  void Close() override;
  bool FirstAccepts(uint16_t id, uint16_t value, uint8_t count) override {
    return NecklaceAccepts(id, value, count);
  }
  bool SecondAccepts(uint16_t id, uint16_t value, uint8_t count) override {
    return StoneAccepts(id, value, count);
  }
  bool NecklaceAccepts(uint16_t id, uint16_t value, uint8_t count);
  bool StoneAccepts(uint16_t id, uint16_t value, uint8_t count);
  bool BagAccepts(uint16_t id) override;

  SlotPiece Necklace, Stone;
};

inline FormGlobal<Ttal_ZoneCompound> ZoneCompound;

// The menu made and registered for the clicked building's kind, unless it is open.
void OpenHolyMenu(uint16_t toolItemId);
// The upgrade window made, registered and opened, unless it is open.
void OpenZoneCompound();
// Puts the used slots of an own-role bag that pass the test into a grid section (1-based).
void PutBagItems(TVorn_Grid& grid, int32_t section, int32_t bag,
                 bool (*keep)(uint16_t id, int32_t map));
// Empties a slot grid.
void EmptyGrid(TVorn_Grid& grid);
// A free grid of the window: place, size and set-up (rows, columns, mode), its drop check.
TVorn_Grid* MakeSlotGrid(Twb_GrBasic& parent, int32_t left, int32_t top, int32_t width,
                         int32_t height, uint8_t rows, uint8_t columns, uint8_t mode,
                         TGridCheck check);
