// The home buy-up stall (Tmev_RegraterForm): on the left the catalogue of item kinds a stall may
// buy, ten rows a page, whose rows the stall's keeper clicks to order; on the right the twelve
// cells of the orders, through which visitors sell and the keeper cancels. The server opens it
// and keeps its orders; it lives until its close button or a visitor's sale closes it.
#pragma once

#include <array>
#include <cstdint>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Tmev_FurnitureItemImage;
class Twb_Button;
class Twb_CloseButton;
class Twb_ScrollButton;

class Tmev_RegraterForm final : public Twb_Form {
 public:
  static constexpr int32_t kPageRows = 10;
  static constexpr int32_t kThumbTop = 107, kThumbBottom = 306;

  // Clears the stall's catalogue and orders: each opening starts afresh.
  Tmev_RegraterForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  // The keeper's order on the catalogue row under the mouse.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The catalogue built, the rows counted, the window focused and modal.
  void Open();
  // Ends the stall: the cells serve the house card again, the window goes and the server hears.
  void Close();
  void PageUp();
  void PageDown();
  void ThumbMoved();
  void PlaceThumb();
  // The catalogue row under a surface point; -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;

  Twb_CloseButton* CloseButton = nullptr;
  Twb_Button* UpButton = nullptr;
  Twb_Button* DownButton = nullptr;
  Twb_ScrollButton* Thumb = nullptr;
  std::array<Tmev_FurnitureItemImage*, 12> Cells{};
  int32_t Picture2 = -1;
  int32_t FirstRow = 0;
  int32_t RowCount = 0;
  int32_t CatalogueSize = 0;

 private:
  void CreateCells();
  void DrawRow(const Twb_MenuHandler& handler, int32_t row);
};

inline FormGlobal<Tmev_RegraterForm> RegraterForm;

// The stall window, made and registered when absent.
Tmev_RegraterForm& RegraterStall();
// The stall closed as its close button closes it; nothing when it is not open.
void CloseRegraterStall();
// Whether the own role keeps the house's stalls: the tenant, or the owner of a house not let.
bool KeepsHomeStalls();
