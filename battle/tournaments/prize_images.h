// The item pictures of the prize windows: an item id (0 empty, which keeps the picture locked,
// so neither drawn nor dragged) shown as its icon, with the item pop-up once the mouse has
// rested on it for more than 400 ms.
#pragma once

#include <cstdint>

#include "ui/wb_button.h"

class PrizeItemPicture : public Twb_Image {
 public:
  static constexpr uint32_t kHoverPopupMs = 400;

  explicit PrizeItemPicture(Twb_GrBasic* parent);

  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The id with the lock that goes with it.
  void SetItem(uint16_t id);

  bool Hovering = false;
  uint32_t HoverStart = 0;
  uint16_t ItemId = 0;

 protected:
  // Draws the icon at the picture's place, then opens the pop-up when the mouse rested long
  // enough.
  void PaintIcon();
};

// The contest prize window's pictures: nothing is drawn while carried.
class Twb_PrizeImage : public PrizeItemPicture {
 public:
  using PrizeItemPicture::PrizeItemPicture;
  void Paint() override;
};

// The exchange windows' pictures: drawn also while carried, and one that holds an item is
// unlocked after every frame.
class Twb_OrderImage : public PrizeItemPicture {
 public:
  using PrizeItemPicture::PrizeItemPicture;
  void Paint() override;
};
