/*
 * Plays the draw as a chain of animation callbacks. NextBall runs the machine once, the end of its
 * frames calls ReleaseBall, the ball's waypoints lead to BallEvent at the last point, and the end
 * of the reveal picture calls BallShown, which starts the next ball or marks the draw finished.
 * SetResult has to come before the first ball arrives, since BallEvent copies its number from
 * Drawn. Draw watches for a battle or the end of the hold time, then logs the result and hides the
 * window along with its summary.
 */
#include "features/trade/lottery_anim.h"

#include <string>
#include <vector>

#include "base/now_time.h"
#include "battle/engine/battle_state.h"
#include "features/trade/b_animation.h"
#include "features/trade/lottery_data_form.h"
#include "features/trade/lotto_listing.h"
#include "features/trade/unregister_window.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"

namespace {

constexpr int32_t kDrawLogChannel = 12;
constexpr int32_t kBallCellWidth = 25, kBallCellHeight = 24;
constexpr uint32_t kMachineFrameMs = 150, kBallFrameMs = 40, kBallRevealMs = 1000;
constexpr uint8_t kBallSpeed = 130;
const std::vector<uint16_t> kMachineReleaseFrames = {3, 4, 5, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 0};
const std::vector<uint16_t> kMachineRollFrames = {3, 4, 5, 6, 7, 8, 9};
const std::vector<Point> kBallPath = {{49, 1},   {22, 3},  {20, 31}, {143, 54},
                                      {142, 83}, {80, 95}, {8, 97}};
// Index of the last of the seven points in kBallPath; the reveal hangs on it, so a longer or
// shorter path needs a new value.
constexpr int32_t kBallLastPoint = 6;

}  // namespace

TB_LotteryAnim::TB_LotteryAnim() {
  SetBounds(320, 170, 199, 172);
  Enabled = true;
  Background = FindKitPicture("lote10");
  BallStrip = FindKitPicture("lote_k1");
  Machine = new TB_Animation(this);
  Machine->SetBounds(0, 0, 84, 63);
  Machine->X = 10;
  Machine->Y = -60;
  Machine->SetupStrip(1, 10, {FindKitPicture("lote07")}, kMachineFrameMs);
  Machine->OnFramesEnd = [this](int32_t) { ReleaseBall(); };
  Ball = new TB_Animation(this);
  Ball->OnWaypoint = [this](int32_t, int32_t point) { BallWaypoint(point); };
  Ball->OnFramesEnd = [this](int32_t) { BallShown(); };
}

bool LotteryAnimShowing() {
  return LotteryAnim && LotteryAnim->Visible;
}

void TB_LotteryAnim::Open() {
  if (LotteryAnim) CloseForm();
  TB_LotteryAnim& window = LotteryAnim.Create();
  if (MenuHandler) MenuHandler->AddForm(&window);
  TB_DataForm::Open();
}

void TB_LotteryAnim::Start() {
  if (MenuHandler) MenuHandler->ShowForm(this, true);
  Ball->SetVisible(false);
  NextBall();
  if (DataForm && MenuHandler) MenuHandler->ShowForm(DataForm.get(), true);
}

void TB_LotteryAnim::SetResult(uint16_t period, const Numbers& drawn) {
  Period = period;
  Drawn = drawn;
}

void TB_LotteryAnim::NextBall() {
  Ball->SetVisible(false);
  Ball->SetBounds(0, 0, 35, 35);
  Machine->SetFrameOrder(kMachineReleaseFrames);
  Machine->Loop = false;
  Machine->Restart();
}

void TB_LotteryAnim::ReleaseBall() {
  Ball->SetupStrip(1, 8, {FindKitPicture("lote09")}, kBallFrameMs);
  Ball->SetBounds(0, 0, 35, 35);
  Ball->Loop = true;
  Ball->Backward = 0;
  // The ball drops from -30 to the first point at y 1 with its frames at rest; BallWaypoint starts
  // them there.
  Ball->StopFrames();
  Ball->X = 49;
  Ball->Y = -30;
  Ball->SetVisible(true);
  Ball->SetSpeed(kBallSpeed);
  Ball->SetPath(kBallPath);
  Ball->StartMove();
  Machine->SetFrameOrder(kMachineRollFrames);
  Machine->Loop = true;
  Machine->Restart();
}

// The ball's frames start rolling at the first point and then turn with its direction of
// travel, going on from the frame they show.
void TB_LotteryAnim::BallWaypoint(int32_t point) {
  switch (point) {
    case 0:
      Ball->Backward = 1;
      Ball->Restart();
      break;
    case 2:
      Ball->Backward = 0;
      break;
    case 4:
      Ball->Backward = 1;
      break;
    case kBallLastPoint:
      BallEvent();
      break;
    default:
      break;
  }
}

void TB_LotteryAnim::BallEvent() {
  Ball->StopMove();
  // A strip of one frame that does not loop, so its end comes after the reveal time and leads to
  // BallShown.
  Ball->SetupStrip(1, 1, {FindKitPicture("lote08")}, kBallRevealMs);
  Ball->SetBounds(0, 0, 37, 24);
  Ball->X = 10;
  Ball->Y = 105;
  Ball->Loop = false;
  Ball->Backward = 0;
  Ball->Restart();
  const size_t i = Ball->Tag;
  if (i < kBalls) Shown[i] = Drawn[i];
}

void TB_LotteryAnim::BallShown() {
  Ball->SetVisible(false);
  // Tag is the index of the ball in play: after ball 5 it becomes 6 for the special number, and
  // after 6 the draw is over.
  if (Ball->Tag + 1 < kBalls) {
    ++Ball->Tag;
    return NextBall();
  }
  EndTime = wb_NowTime;
  Finished = true;
}

void TB_LotteryAnim::WriteResult() const {
  for (const std::string& line : DrawResultLines(Period, Drawn))
    Reach<ChatPort>().AddLogLine(line, kDrawLogChannel, 1, -1);
}

void TB_LotteryAnim::Finish() {
  // Keeps the result from being logged again by a later Draw or by a click while the window is
  // still there.
  Ended = true;
  if (MenuHandler) {
    if (MenuHandler->Modal == this) MenuHandler->SetModal(0, this);
    MenuHandler->HideLater(this);
  }
  TB_DataForm::HideForm();
}

void TB_LotteryAnim::CloseForm() {
  TB_DataForm::CloseForm();
  if (!LotteryAnim) return;
  UnregisterWindow(LotteryAnim.get());
  LotteryAnim.FreeLater();
}

void TB_LotteryAnim::MouseDown(TShiftState, int32_t, int32_t) {
  if (!Ended) WriteResult();
  CloseForm();
}

void TB_LotteryAnim::Paint() {
  DrawKitPicture(Background, Left, Top, true);
  for (size_t i = 0; i < kBalls; ++i) {
    if (Shown[i] == 0) continue;
    // The first six lie 25 apart, from 10 to 135; the seventh stands apart at 165. Number 7 is cut
    // from the strip at 175 to 200.
    const int32_t x = i + 1 < kBalls ? 10 + kBallCellWidth * int32_t(i) : 165;
    const int32_t cell = kBallCellWidth * Shown[i];
    DrawKitPictureRect(BallStrip, Left + x, Top + 135,
                       Rect{cell, 0, cell + kBallCellWidth, kBallCellHeight}, true);
  }
}

void TB_LotteryAnim::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  const bool over = Finished && wb_NowTime - EndTime > HoldTime;
  // A battle ends the draw even with balls still to come; the logged result is complete all the
  // same, since WriteResult reads Drawn, not Shown.
  if (!Ended && (BattleState || over)) {
    WriteResult();
    Finish();
  }
  Paint();
  DrawChildren(handler);
}
