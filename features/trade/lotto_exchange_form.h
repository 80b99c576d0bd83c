// The lotto exchange menu TTal_Lotto2 ("乐透兑换选单"): a number-lottery win is exchanged for one
// prize of each of four prize classes; some lines carry a multiplier, fixed or the class count
// the server sent. The choice goes out with the lottery number and prize row of the number
// lottery's prize window.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/globals.h"
#include "features/trade/prize_pick_column.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;

// The four class counts of message 151/42; kept across openings of the menu.
using LottoClassCounts = std::array<int32_t, 4>;
inline Global<LottoClassCounts> LottoCounts;

class TTal_Lotto2 : public Twb_Form {
 public:
  static constexpr size_t kClasses = 4;

  TTal_Lotto2();

  // The background, the tracks, the title and the class headers; modal again.
  void Paint() override;
  // Paints, then the rows of the four classes.
  void Draw(Twb_MenuHandler& handler) override;
  // A shown row's line is picked or unpicked, class by class.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  static TTal_Lotto2& Open();
  // The four classes' lines with the kept class counts; focused and modal.
  void FillLists();
  // Four picks send the exchange and close; fewer are refused.
  void Confirm();
  static void CloseWindow();

  std::array<std::unique_ptr<PrizePickColumn>, kClasses> Classes;
  Twb_Button* ConfirmButton = nullptr;
  Twb_Button* CloseButton = nullptr;

 private:
  int32_t background_ = -1, track_ = -1;
};

inline FormGlobal<TTal_Lotto2> Lotto2Form;
