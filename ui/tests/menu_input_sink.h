// Input handed straight to the window manager's entry points, for the tests that inject events
// (the program's main window routes its input through the stage controller's routes).
#pragma once

#include "platform/keys.h"

class MenuInputSink : public platform::InputSink {
 public:
  // Every event is dropped while the window manager does not exist.
  void KeyDown(uint16_t& key, uint8_t shift) override;
  void KeyUp(uint16_t& key, uint8_t shift) override;
  void Char(uint16_t code) override;
  void MouseDown(int32_t button, uint8_t shift, int32_t x, int32_t y) override;
  void MouseUp(int32_t button, uint8_t shift, int32_t x, int32_t y) override;
  void MouseMove(uint8_t shift, int32_t x, int32_t y) override;
  void DblClick() override;
};
