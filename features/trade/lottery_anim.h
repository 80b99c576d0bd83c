// The number lottery's draw TB_LotteryAnim: a machine releases seven balls one after the other,
// each revealing a drawn number (the seventh the special number), beside the purchase summary;
// the result goes into the message log when the player clicks it, when a battle starts or three
// seconds after the last ball.
#pragma once

#include <array>
#include <cstdint>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TB_Animation;

class TB_LotteryAnim : public Twb_Form {
 public:
  static constexpr uint8_t kBalls = 7;
  using Numbers = std::array<uint8_t, kBalls>;

  TB_LotteryAnim();

  void Paint() override;
  // Ends the draw (a battle, or the hold after the last ball), then paints.
  void Draw(Twb_MenuHandler& handler) override;
  // Writes the result at once and frees both windows.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // An animation that exists is closed first; a fresh purchase summary opens with it.
  static void Open();
  void Start();
  void SetResult(uint16_t period, const Numbers& drawn);
  // Hidden with the summary at the next tick; it stays until the next Open.
  void Finish();
  static void CloseForm();

  void NextBall();
  void ReleaseBall();
  void BallWaypoint(int32_t point);
  void BallEvent();
  void BallShown();
  void WriteResult() const;

  uint16_t Period = 0;
  Numbers Drawn{};
  Numbers Shown{};  // 0: not revealed yet
  bool Finished = false;
  bool Ended = false;  // the result was written; the window is on its way out
  uint32_t EndTime = 0;
  uint32_t HoldTime = 3000;
  TB_Animation* Machine = nullptr;
  TB_Animation* Ball = nullptr;
  int32_t Background = -1;
  int32_t BallStrip = -1;
};

inline FormGlobal<TB_LotteryAnim> LotteryAnim;

// The window shows: purchase listings then go to its summary.
bool LotteryAnimShowing();
