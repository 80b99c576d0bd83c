// The quiz challenge's score query window, opened from the command panel: it asks the server
// for the totals at once, shows a two-line menu, then the correct answers and points, or hands
// them to the points exchange window.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/rect.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Ttal_Inquire_QA : public Twb_Form {
 public:
  static constexpr std::array<const char*, 2> kMenuLines = {"1.「 查询答对题数与积分 」",
                                                            "2.「 积分兑换奖品 」"};

  // Sends the score query [49][10].
  Ttal_Inquire_QA();

  void CloseForm();
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // Menu line i's rectangle for a press (from 42 below the top) and for the hover colour (from
  // 45); its right edge is 12 pixels a byte from the window's left.
  Rect LineRect(size_t i, int32_t fromTop) const;
  // The last line whose press rectangle holds the point; -1 none.
  int32_t LineAt(int32_t x, int32_t y) const;

  bool ShowingScores = false;
  int32_t Correct = 0;
  int32_t Points = 0;
};

inline FormGlobal<Ttal_Inquire_QA> QuizScoreForm;

// The command panel's entry: the window made, registered, focused and modal.
void OpenQuizScoreForm();
