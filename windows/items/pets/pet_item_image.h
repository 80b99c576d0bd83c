// The 36 x 36 item picture of the pet windows' grids. It knows its column, row and mode; the
// window that owns it answers which entry it shows. It draws the entry's icon, opens the item
// pop-up once the mouse has rested on it for more than 400 ms, and hands clicks to its owner;
// in the grids whose items move (modes 3-7) it can be dragged while it shows an item.
#pragma once

#include <cstdint>

#include "ui/wb_button.h"
#include "world/role/pet_load.h"

enum PetPictureMode : uint8_t {
  kPetShopMode = 0,
  kPetFoodMode = 1,
  kPetTradeMode = 2,
  kPetBagMode = 3,
  kPetOfferMode = 4,
  kPetBankMode = 5,
  kPetErrandSourceMode = 6,
  kPetErrandChosenMode = 7,
};

struct BagSlotRef {
  int32_t bag = 0, slot = -1;
};

// The window that holds the pictures.
class PetPictureOwner {
 public:
  virtual ~PetPictureOwner() = default;
  // The entry a picture shows; in bag mode the entry's state is the bag slot's.
  virtual PetItemEntry PetEntryAt(uint8_t mode, int32_t column, int32_t row) const = 0;
  // The own bag and slot a bag-mode picture stands for (slot -1: none).
  virtual BagSlotRef PetBagSlotAt(int32_t /*column*/, int32_t /*row*/) const { return {}; }
  virtual void PetPictureClicked(uint8_t /*mode*/, int32_t /*column*/, int32_t /*row*/) {}
  virtual void PetPictureRightClicked(uint8_t /*mode*/, int32_t /*column*/, int32_t /*row*/) {}
  // Whether the window's modality is cleared after a right click.
  virtual bool ClearsModalityOnRightClick() const { return true; }
};

class Tvwo_PetItemImage : public Twb_Image {
 public:
  static constexpr uint32_t kHintDelayMs = 400;
  static constexpr int32_t kSide = 36;

  Tvwo_PetItemImage(Twb_GrBasic* parent, PetPictureOwner& owner, uint8_t mode, int32_t group,
                    int32_t column, int32_t row);

  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The entry as painted: modes 0-2 and pets in mode 2 and bag slots that may not be offered in
  // mode 3 are empty.
  PetItemEntry ShownEntry() const;

  int32_t Group = 0, Column = 0, Row = 0;
  uint8_t Mode = 0;
  bool Hovering = false;
  uint32_t HoverSince = 0;
  uint16_t DragItem = 0;  // the item a drag would carry

 private:
  PetPictureOwner& owner_;
};
