/*
 * Keeps the radar's state and draws it, with Paint doing all the timing. StartRadar stores the
 * class, zone and direction; Paint then runs the sweep and, once its steps are used up, the blip
 * with its beep, choosing strip and rhythm by DistanceClass. Both phases share FrameTimer and
 * BeepTime, so the sweep leaves them freshly set for the blip. A button click only sends an answer
 * for the stored zone and leaves the window open.
 */
#include "windows/skills/radar_form.h"

#include "base/file_log.h"
#include "base/now_time.h"
#include "gfx/simplified_chinese.h"
#include "gfx/sound_form.h"
#include "net/requests_advanced_work.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"

namespace {

// The order must match kRadarPictureNames: the constructor loads the pictures by index and Paint
// picks them by these values.
enum RadarPic { kRadarSweep, kRadarRed, kRadarGreen, kRadarYellow, kRadarNoApply, kRadarNoCancel };
constexpr const char* kRadarPictureNames[] = {"radar01", "radarR", "radarG",
                                              "radarY",  "UnApp",  "UnCan"};

constexpr int32_t kRadarFrameSize = 41, kRadarBlipWidth = 93, kRadarBlipHeight = 94,
                  kRadarBlipFrames = 6;
constexpr int32_t kRadarButtonTop = 102, kRadarCancelLeft = 60;
constexpr uint8_t kRadarClaim = 1, kRadarGiveUp = 2;

// Where direction d (1..8) draws its frame inside the window.
constexpr Point kRadarDirectionOffsets[9] = {{0, 0},   {28, 7}, {55, 5}, {55, 29}, {55, 56},
                                             {30, 54}, {4, 56}, {4, 29}, {4, 5}};

struct RadarDistanceLook {
  RadarPic strip;
  uint32_t periodMs;
  const char* sound;
  uint32_t beepMs;
  bool repeatGuard;
};
// Indexed by DistanceClass, so it needs one entry for each class from 0 to kFarthest. Class 3, for
// instance, steps the yellow strip after more than 200 ms and beeps after more than 1000 ms.
constexpr RadarDistanceLook kRadarDistanceLooks[] = {
    {kRadarRed, 50, "radars1", 80, false},     {kRadarRed, 80, "radars1", 400, true},
    {kRadarYellow, 160, "radars2", 800, true}, {kRadarYellow, 200, "radars3", 1000, true},
    {kRadarGreen, 280, "radars4", 1500, true}, {kRadarGreen, 330, "radars5", 2000, true},
};

Twb_Button* MakeRadarButton(Tmev_Radar& radar, const char* picture, int32_t left,
                            TNotifyEvent click) {
  auto* button = new Twb_Button(&radar);
  button->SetBounds(left, kRadarButtonTop, 40, 20);
  button->Picture = FindKitPicture(picture);
  button->OnClick = std::move(click);
  return button;
}

void SendRadarAnswer(uint16_t zone, uint8_t answer) {
  if (AdvancedWorkRequests* sender = AdvancedWorkSender()) sender->SendRadarCommand(zone, answer);
}

}  // namespace

Tmev_Radar::Tmev_Radar() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  Visible = true;
  Enabled = true;
  Picture = FindKitPicture("radar");
  for (size_t i = 0; i < Pictures.size(); ++i) Pictures[i] = FindKitPicture(kRadarPictureNames[i]);
  const bool simplified = IsSimplifiedChinese(0);
  ApplyButton =
      MakeRadarButton(*this, simplified ? "AppRes_s" : "AppRes", 0, [this] { ApplyClicked(); });
  CancelButton = MakeRadarButton(*this, simplified ? "CanSer_s" : "CanSer", kRadarCancelLeft,
                                 [this] { CancelClicked(); });
}

// The zone is taken even when the class is refused. Resetting ResultTime also restarts the lock on
// giving up.
void Tmev_Radar::SetResult(uint8_t distanceClass, uint16_t zone) {
  FrameTimer = ResultTime = wb_NowTime;
  SetDistanceClass(distanceClass);
  Zone = zone;
}

// Called alone, this leaves ResultTime and the running lock untouched. The check also keeps the
// index into kRadarDistanceLooks in range.
void Tmev_Radar::SetDistanceClass(uint8_t distanceClass) {
  if (distanceClass > kFarthest) {
    WriteClientLog("radar: distance class " + std::to_string(distanceClass) +
                   " out of range, ignored");
    return;
  }
  DistanceClass = distanceClass;
}

void Tmev_Radar::ShowResult(uint8_t direction) {
  if (direction >= 1 && direction <= 8) {
    // Frame 0 of the strip is the plain sweep, so direction 3 cuts x 123 to 164 and is drawn at
    // offset 55, 29.
    const int32_t x = direction * kRadarFrameSize;
    DirectionFrame = Rect{x, 0, x + kRadarFrameSize, kRadarFrameSize};
    DirectionX = kRadarDirectionOffsets[direction].x;
    DirectionY = kRadarDirectionOffsets[direction].y;
  }
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(0, this);
  }
  ApplyButton->SetVisible(false);
  CancelButton->SetVisible(false);
}

void Tmev_Radar::ApplyClicked() {
  SendRadarAnswer(Zone, kRadarClaim);
}

void Tmev_Radar::CancelClicked() {
  SendRadarAnswer(Zone, kRadarGiveUp);
}

void Tmev_Radar::CloseForm() {
  if (RadarWindow.get() == this) DropForm(RadarWindow);
}

void Tmev_Radar::Paint() {
  const uint32_t now = wb_NowTime;
  DrawKitPicture(Picture, Left, Top, true);
  const bool onTheSpot = DistanceClass == kOnTheSpot;
  if (!onTheSpot) DrawKitPicture(Pictures[kRadarNoApply], Left, Top + kRadarButtonTop, true);
  ApplyButton->SetVisible(onTheSpot);
  // The unsigned difference stays right when the clock wraps. At exactly 300000 ms the lock still
  // holds; being on the spot lifts it at once.
  const bool cancelLocked = now - ResultTime <= kCancelLockMs && !onTheSpot;
  if (cancelLocked)
    DrawKitPicture(Pictures[kRadarNoCancel], Left + kRadarCancelLeft, Top + kRadarButtonTop, true);
  CancelButton->SetVisible(!cancelLocked);

  if (SweepSteps < kSweepSteps) {
    DrawKitPictureRect(Pictures[kRadarSweep], Left + 29, Top + 31,
                       Rect{0, 0, kRadarFrameSize, kRadarFrameSize}, true);
    // The direction is drawn only in the paint that completes a step, so it flashes. BeepTime
    // moves with each step, which makes the first beep wait its full interval after the sweep.
    if (now - FrameTimer > kSweepStepMs) {
      FrameTimer = BeepTime = now;
      ++SweepSteps;
      DrawKitPictureRect(Pictures[kRadarSweep], Left + DirectionX, Top + DirectionY, DirectionFrame,
                         true);
    }
    return;
  }
  const RadarDistanceLook& look = kRadarDistanceLooks[DistanceClass];
  DrawBlip(Pictures[look.strip], look.periodMs);
  if (now - BeepTime > look.beepMs) {
    PlaySound(look.sound, look.repeatGuard);
    BeepTime = now;
  }
}

void Tmev_Radar::DrawBlip(int32_t strip, uint32_t periodMs) {
  const uint32_t now = wb_NowTime;
  // Moves one frame at most per paint, however late it comes; frame 5 is followed by (5 + 1) % 6 =
  // 0.
  if (now - FrameTimer > periodMs) {
    FrameTimer = now;
    BlipFrame = uint8_t((BlipFrame + 1) % kRadarBlipFrames);
  }
  const int32_t x = BlipFrame * kRadarBlipWidth;
  DrawKitPictureRect(strip, Left + 4, Top + 4, Rect{x, 0, x + kRadarBlipWidth, kRadarBlipHeight},
                     true);
}

void Tmev_Radar::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}

void StartRadar(uint8_t distanceClass, uint16_t zone, uint8_t direction) {
  Tmev_Radar& radar = RegisteredForm(RadarWindow);
  radar.SetResult(distanceClass, zone);
  radar.ShowResult(direction);
}
