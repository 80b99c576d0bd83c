// The window in which a visitor of a house's sales stall buys (Tmev_Chandlery_BuyerForm): the
// stall's goods with their asking prices, the own money, the total of the picked goods and the
// picks (at most 12) in item cells; the buy button sends the picks in one request. The goods,
// marks, picks and total are the model's (HomeStalls' visitor side).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Tmev_FurnitureItemImage;
class Twb_ScrollButton;

class Tmev_Chandlery_BuyerForm final : public Twb_Form {
 public:
  static constexpr int32_t kLines = 10, kThumbMin = 95, kThumbMax = 295;
  // The most a visitor may spend in one purchase.
  static constexpr int64_t kMostTotal = 6000000;

  // Made with its goods, picks and total cleared; its cells show the visitor's picks.
  Tmev_Chandlery_BuyerForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  // A press on a goods line marks that good (surface coordinates).
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The goods count taken from the housing handler, the shown lines set; focused and modal.
  void ShowStall();
  // The picks sent as one purchase and emptied; the marks and the total stay.
  void Buy();
  // Both the leave and the close button: the cells give up the picks, the window is freed and
  // the stall left.
  void CloseStall();

  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();

  int32_t TopLine = 0, ShownLines = 0, GoodsCount = 0, ChosenLine = -1;
  Twb_ScrollButton* Thumb = nullptr;
  std::array<Tmev_FurnitureItemImage*, 12> Cells{};

 private:
  void DrawLines(const Twb_MenuHandler& handler);
  int32_t background_ = -1, purchase_ = -1, prices_ = -1;
};

inline FormGlobal<Tmev_Chandlery_BuyerForm> ChandleryBuyerForm;

// The stall's goods came for a visitor: the window, made and registered when absent.
void OpenChandleryBuyerForm();
void ShowChandleryBuyerForm();
// The purchase succeeded: when the window exists it closes (leaving the stall), then the line
// telling so.
void ChandleryPurchaseDone();
// The purchase failed for the goods of these slot numbers: each marked one is unmarked and its
// price leaves the total; the picks are emptied.
void ReturnUnboughtGoods(const std::vector<uint8_t>& slots);
