// The contest prize window: the candidates of the player's place (columns 1..15 of the contest
// prize table's row) laid out in a grid and three place slots; the player drags three of them
// into the slots and OK sends the choice.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;
class Twb_PrizeImage;
class Twb_ScrollButton;

class Twb_PrizeForm : public Twb_Form {
 public:
  static constexpr int32_t kColumns = 6, kRows = 3, kSlots = 3, kChosenLimit = 8;
  // The pictures: grid cell (column c, row r) is 3c + r, the place slots follow.
  static constexpr int32_t kGridPictures = kColumns * kRows, kFirstSlot = kGridPictures;

  Twb_PrizeForm();

  void Paint() override;

  // Every picture empty and locked.
  void ClearPrizes();
  // Place 1..3 with the ids chosen so far: without any, the first three candidates fill the
  // slots and the next twelve two grid rows; otherwise the chosen candidates fill the slots in
  // order and the rest the grid in reading order.
  void ShowPrizes(const std::vector<uint16_t>& chosen, uint8_t place);
  // OK: the three slots' ids when none is empty.
  void Confirm();
  // Two prize pictures exchange their ids; any other drop leaves everything.
  void PrizeDropped(Twb_GrBasic* source, Twb_GrBasic* target);

  Twb_PrizeImage* GridCell(int32_t column, int32_t row) const {
    return Pictures[size_t(3 * column + row)];
  }
  Twb_PrizeImage* Slot(int32_t n) const { return Pictures[size_t(kFirstSlot + n - 1)]; }

  std::array<Twb_PrizeImage*, kGridPictures + kSlots> Pictures{};
  Twb_ScrollButton* Thumb = nullptr;
  Twb_Button* UpButton = nullptr;
  Twb_Button* DownButton = nullptr;
  Twb_Button* OkButton = nullptr;
  Twb_Button* CancelButton = nullptr;
};

inline FormGlobal<Twb_PrizeForm> PrizeForm;

// The prize message's window: created and registered once, filled and focused. A place outside
// 1..3 has no candidates: it opens nothing, logged.
void ShowContestPrizes(const std::vector<uint16_t>& chosen, uint8_t place);
