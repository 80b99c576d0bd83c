// The resource radar: after an exploration the server tells the direction and distance class of
// the nearest resource spot. The radar sweeps for twelve steps, showing the direction once per
// step, then blinks a blip whose colour, speed and beep tell the distance. On the spot the zone
// may be claimed; the search may be given up on the spot at once, elsewhere after five minutes.
// Not modal and without a close button; it closes when the own zone object arrives.
#pragma once

#include <array>
#include <cstdint>

#include "platform/rect.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;

class Tmev_Radar : public Twb_Form {
 public:
  static constexpr int32_t kLeft = 690, kTop = 344, kWidth = 101, kHeight = 102;
  static constexpr uint8_t kOnTheSpot = 0, kFarthest = 5, kSweepSteps = 12;
  static constexpr uint32_t kSweepStepMs = 400, kCancelLockMs = 300000;

  Tmev_Radar();

  // A result of the server: the distance class (0 on the spot .. 5) and zone, both times now.
  // A class outside 0..5 is logged and keeps the one shown.
  void SetResult(uint8_t distanceClass, uint16_t zone);
  // The direction (1 up, then clockwise to 8) shown by the sweep; another value keeps the last
  // offset. Takes the focus, leaves the window manager without modality and hides both buttons
  // until the next frame.
  void ShowResult(uint8_t direction);
  // The server's later state byte: the distance class.
  void SetDistanceClass(uint8_t distanceClass);
  void ApplyClicked();
  void CancelClicked();
  void CloseForm();

  void Paint() override;
  // Paints and draws the buttons only while visible.
  void Draw(Twb_MenuHandler& handler) override;

  std::array<int32_t, 6> Pictures{};  // radar01, radarR, radarG, radarY, UnApp, UnCan
  Rect DirectionFrame{};
  int32_t DirectionX = 0, DirectionY = 0;
  uint8_t SweepSteps = 0;
  uint8_t BlipFrame = 0;
  Twb_Button* ApplyButton = nullptr;
  Twb_Button* CancelButton = nullptr;
  uint32_t BeepTime = 0;
  uint8_t DistanceClass = kFarthest;
  uint16_t Zone = 0;
  uint32_t FrameTimer = 0;
  uint32_t ResultTime = 0;

 private:
  void DrawBlip(int32_t strip, uint32_t periodMs);
};

inline FormGlobal<Tmev_Radar> RadarWindow;

// The exploration's result: the radar made and registered when absent, then the result shown.
void StartRadar(uint8_t distanceClass, uint16_t zone, uint8_t direction);
