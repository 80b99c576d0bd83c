// The war-loot shop of the famous-family battle (Ttal_Famous_BuyItem): eight fixed goods bought
// with the own role's war-loot money. A chosen good goes into the shortcut rows at once; the
// server decides the purchase and reports the new money.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/rect.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;

struct FamousGood {
  uint16_t item;
  uint16_t price;  // war-loot money
};

inline constexpr int32_t kFamousGoods = 8;
inline constexpr std::array<FamousGood, kFamousGoods> kFamousGoodsList{{{28055, 50},
                                                                        {28056, 50},
                                                                        {28168, 150},
                                                                        {28173, 150},
                                                                        {28170, 200},
                                                                        {28202, 300},
                                                                        {28171, 150},
                                                                        {28172, 100}}};

class Ttal_Famous_BuyItem final : public Twb_Form {
 public:
  static constexpr int32_t kNoRow = -1;

  // Takes each good's name from the item table; a good the table lacks keeps an empty name,
  // which no click reaches, and is logged.
  Ttal_Famous_BuyItem();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  // Screen coordinates: the first row 1..8 whose rectangle holds the point is selected.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void ShowModal();
  // Nothing without a selection; war-loot money below the price: a notice; else the good joins
  // the shortcut rows, the request goes out and the window closes.
  void Buy();
  void CloseWindow();

  // Row 1..8's click rectangle on the screen: from its name to 16 pixels per byte of the name
  // (counted from the window's left, plus 200 on the right-hand column).
  Rect RowRect(int32_t row) const;
  // The row whose description shows: the selected one, else the one under the mouse; kNoRow.
  int32_t DescribedRow() const;

  Twb_Button* BuyButton = nullptr;
  Twb_Button* CloseButton = nullptr;
  std::array<std::string, kFamousGoods> Names;
  int32_t Selected = kNoRow;

 private:
  void DrawRow(int32_t row) const;
};

inline FormGlobal<Ttal_Famous_BuyItem> FamousBuyItem;

// The event effect: the shop is made, registered and shown when none is open.
void OpenFamousBuyItem();
