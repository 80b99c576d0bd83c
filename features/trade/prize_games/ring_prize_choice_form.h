// The ring slot machine's prize-group choice TTal_Laba_Select2: one prize of group A, three of
// group B and five of group C. The confirmed nine go to the server and fill the ring's 22 cells
// in a random order: each A prize once, each B prize twice, each C prize three times.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "features/trade/prize_pick_column.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TTal_Laba_Select2 : public Twb_Form {
 public:
  static constexpr size_t kGroups = 3;
  static constexpr size_t kPicks = 9;

  TTal_Laba_Select2();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Made and registered when none is open, then filled.
  static void Open();
  static void CloseWindow();
  // The three lists of prize names, nothing picked; the window focused and modal.
  void FillPrizeLists();
  // With nine picks: the request, the ring's symbols, and the window closes.
  void Confirm();

  PrizePickColumn& Column(size_t group) { return *columns_[group]; }

 private:
  std::array<std::unique_ptr<PrizePickColumn>, kGroups> columns_;
  int32_t track_ = -1;  // the scroll track drawn behind each column's thumb
};

inline FormGlobal<TTal_Laba_Select2> TalLabaSelect2Form;
