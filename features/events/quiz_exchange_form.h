// The quiz challenge's points exchange window: fifteen prize tiers at fixed costs, a count that
// never lets the total pass the points, and the exchange request [49][11][cost:2][count:2].
// Its spin buttons, count field and prize list sit at fixed points of the window.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;
class Twb_Editor;

struct QuizPrizeTier {
  uint16_t cost;
  std::array<uint16_t, 6> items;  // 0 unused
};

class Ttal_QA_Exchange : public Twb_Form {
 public:
  static const std::array<QuizPrizeTier, 15> kTiers;

  Ttal_QA_Exchange();

  void SetScores(int32_t correct, int32_t points);
  void Confirm();
  void CloseForm();
  // Every byte a digit; an empty text is a number too.
  static bool IsNumber(std::string_view text);

  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // The typed count read, or reset to 0 when it is not a number or its total passes the points.
  void ValidateCount();
  // The large picture and description of item i of the selected tier.
  void ShowPrize(size_t i);
  const QuizPrizeTier& Tier() const { return kTiers[Selected]; }

  Twb_Button* OkButton = nullptr;
  Twb_Button* CloseButton = nullptr;
  int32_t Correct = 0, Points = 0;
  int32_t Total = 0;
  int32_t RadioOff = -1, RadioOn = -1, SpinUp = -1, SpinDown = -1, CountBack = -1;
  uint8_t Selected = 0;
  Twb_Editor* CountEditor = nullptr;
  uint16_t Count = 0;
};

inline FormGlobal<Ttal_QA_Exchange> QuizExchangeForm;
