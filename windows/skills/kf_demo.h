// The demonstration window: the small bar of the light preview in the top right corner with
// the replay and close buttons and the names of the people on the stage. Closing it ends the
// preview and returns to the light builder (the creator) or to the scene left (the partner).
#pragma once

#include <cstdint>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;

class TTAL_KFDemo : public Twb_Form {
 public:
  static constexpr uint16_t kNameColour = 0xFFE0;
  // A click inside this rectangle moves the light.
  static constexpr Rect kStage{17, 95, 781, 441};

  TTAL_KFDemo();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // A press on the stage (scene mode 10): the left button centres the light on it and replays.
  void ClickScene(int32_t x, int32_t y, int32_t button);
  void ArrowKey(uint16_t key);
  void Replay();
  // Only the creator closes the preview.
  void CloseClicked();
  // The window and the preview close: the builder's bar comes back for the creator (the scene
  // mode saved at opening when the bar is gone), the partner returns to the scene he left; the
  // system buttons come back. Also the server's end of a joint creation.
  static void Close();

  Twb_Button* replayButton = nullptr;
  Twb_Button* closeButton = nullptr;
};

inline FormGlobal<TTAL_KFDemo> DemoWindow;

// Made, registered and shown unless it exists.
void OpenDemoWindow();
