// Crystal refining: the player drags up to three items from the bag grid into three slots, each
// taking only its kind of stone, and starts the refining; fire and smoke play for five seconds,
// then the three item ids go to the server and the slots are emptied. Opened, modal, by using
// the refining item; it lives until its close button.
#pragma once

#include <array>
#include <cstdint>

#include "gfx/wb_pic.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;
class Twb_CloseButton;
class TVorn_Grid;

class Tmev_StoneMaker : public Twb_Form {
 public:
  static constexpr int32_t kLeft = 140, kTop = 100, kWidth = 516, kHeight = 326;
  static constexpr int32_t kSlots = 3;
  static constexpr uint32_t kRefineMs = 5000, kStepMs = 60;
  static constexpr int32_t kRefineCursor = 15;

  Tmev_StoneMaker();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void Show();
  void Close();

  // Slot n (0..2) takes the item when its rule lets it, else the notice; false refuses.
  bool AcceptSlot(int32_t n, uint16_t id, uint8_t place);
  // The item goes back to the bag grid with its place byte; the slot is empty.
  void RemoveSlot(int32_t n, uint16_t id, uint16_t value, uint8_t place);
  // Slots 1 and 2 must hold an item: the server told, the button hidden, the animation started.
  void Start();
  // Both timers at the tick (the server's answer to the start).
  void SetTimers(uint32_t tick);

  Twb_Button* RefineButton = nullptr;
  Twb_CloseButton* CloseButton = nullptr;
  TVorn_Grid* ItemGrid = nullptr;
  std::array<TVorn_Grid*, kSlots> SlotGrids{};
  std::array<uint16_t, kSlots> SlotIds{};
  std::array<uint16_t, kSlots> SlotPlaces{};
  uint8_t FireFrame = 0, SmokeFrame = 0;
  Twb_Mem8bit Fire, Smoke;
  Rect FireRect{}, SmokeRect{};
  uint32_t StepTime = 0;
  uint32_t StartTime = 0;  // 0: not refining

 private:
  void Animate();
};

inline FormGlobal<Tmev_StoneMaker> StoneMakerWindow;

// Whether slot n (0..2) accepts the item.
bool StoneSlotAccepts(int32_t n, uint16_t id);
// The refining item's use: made and registered when absent, then shown modal.
void OpenStoneMaker();
