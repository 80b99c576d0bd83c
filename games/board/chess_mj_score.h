// The tile table's score sheet: the win, fed-by-a-discard or drawn-game mark, the winner's and
// the feeder's names, the scoring items the server's bits name, the total and a 15-second
// countdown; "again" or "over" (also when the countdown ends) answer it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/board/wex_msg_form.h"

class TWex_Num;

class TWex_ScoreForm : public TWex_MsgForm {
 public:
  // At (x, y), 370 x 270, with its "again" and "over" buttons.
  TWex_ScoreForm(Twb_MrgFile* archive, uint16_t x, uint16_t y);
  ~TWex_ScoreForm() override;

  // Kind 1 self-drawn win, 2 win on a discard, 3 drawn game. The total is points times the
  // amount per point plus the base stake.
  void ShowResult(uint8_t kind, int32_t points, uint8_t bits, int32_t perPoint, int32_t baseStake);
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  // Runs the countdown while visible.
  void Tick();
  void PlayAgain();
  void Quit();

  std::unique_ptr<Twb_Mem8bit> WinPicture, FedPicture, DrawnPicture;
  uint8_t ResultKind = 0;
  std::unique_ptr<TWex_Num> Countdown;
  std::vector<WexMsgLine> ScoreLines;
  WexMsgLine TotalLine;
  // The table's answers: the requests, the state and the end of the game are the table's.
  std::function<void()> OnPlayAgain;
  std::function<void()> OnQuit;
};
