// The portable stall's goods window, in its two variants: TB_ for the trade-skill stall (item
// 58257) and TK_ for the rented stall (item 37148, with a rental term, a money box and a
// pack-up-only state the server may impose). Carried items on the left, the stall's goods on
// the right, text buttons below. The window only asks: every change of the goods arrives from
// the server through the own role's stall.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"
#include "world/role/role_stall.h"

class TB_ListBox;
class TVorn_Grid;

// The text buttons' actions.
enum class StallAction : uint8_t { kPrice = 0, kSlogan = 1, kSetUp = 2, kPackUp = 3, kMoney = 5 };

class StallInOutItemForm : public Twb_Form {
 public:
  static constexpr int32_t kLeft = 200, kTop = 70;
  static constexpr uint16_t kPricedColour = 0xF800;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Reload, then focused and modal.
  void ShowStall();
  void Reload();
  // One goods entry's line brought up to date; with giveBack, pieces that left the goods go
  // back into the carried items.
  void UpdateEntry(const StallEntry& entry, bool giveBack);
  int32_t FindEntry(uint16_t id, uint16_t value) const;
  int32_t EntryCount(uint16_t id, uint16_t value) const;
  // An accepted price change: the variant's pending price of the goods into their line.
  void ApplyPendingPrice(uint16_t id, uint16_t value);

  // Left button released on a carried-items cell, right button pressed on one.
  void PutOnePiece(uint16_t id, uint16_t value, uint16_t cell, uint8_t condition);
  void AskPutCount(uint16_t id, uint16_t value, uint8_t condition);
  // Left and right press on a goods line.
  void TakeOnePiece(int32_t line);
  void AskTakeCount(int32_t line);
  void HoverEntry(int32_t line);
  void DoAction(StallAction action);

  // Whether the stall stands (the own man's stall mark), and for the rented stall whether only
  // packing up is left.
  bool StallSetUp() const;
  bool CloseOnly() const;

  const bool Rented;
  TVorn_Grid* Grid = nullptr;
  TB_ListBox* Goods = nullptr;
  std::vector<StallEntry> Lines;  // the goods in line order
  int32_t HoverLine = -1;
  std::string PriceCaption, PriceText;

 protected:
  explicit StallInOutItemForm(bool rented);

 private:
  struct TextButton {
    StallAction action;
    const char* caption;
    int32_t x, y, width;
  };
  // The buttons drawn and answering now, by the stall's state.
  std::vector<TextButton> ActiveButtons() const;
  bool MouseOn(const TextButton& button, int32_t x, int32_t y) const;
  // The refusal of a put-in or take-out by the stall's state; true when refused.
  bool GoodsLocked() const;
  // The refusal of putting the item in at all (before counting); true when refused.
  bool RefusePutIn(uint16_t id, uint16_t value) const;
  void SetUp();
  void PackUp();
};

class TB_StallInOutItemForm final : public StallInOutItemForm {
 public:
  TB_StallInOutItemForm() : StallInOutItemForm(false) {}
};

class TK_StallInOutItemForm final : public StallInOutItemForm {
 public:
  TK_StallInOutItemForm() : StallInOutItemForm(true) {}
};

inline FormGlobal<TB_StallInOutItemForm> TBStallGoodsWindow;
inline FormGlobal<TK_StallInOutItemForm> TKStallGoodsWindow;

// The variant's window, nullptr when it is not open.
StallInOutItemForm* StallGoodsWindow(bool rented);
// Made and registered when missing, then ShowStall.
void OpenStallGoodsWindow(bool rented);
// Modality cleared, unregistered and freed at the window manager's next tick.
void CloseStallGoodsWindow(bool rented);
// The window made modal again, when it is open.
void MakeStallGoodsWindowModal(bool rented);
// "<name> X <count>" for a name of at most 10 bytes; a longer one keeps 10 bytes (rented: 20)
// followed by ".. X " (rented: ".. x ") and the count.
std::string StallGoodsLine(const StallEntry& entry, bool rented);
