// The routing tests' world: the fake game installed, the cursor, and a window with a logging
// widget, plus the control bar with its chat line. Input goes in through the same sink the
// platform's event translation feeds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/tests/fake_game.h"
#include "ui/tests/kit_fixture.h"
#include "ui/tests/menu_input_sink.h"
#include "ui/wb_edit.h"

// A widget hit on its rectangle that writes the events it receives into a log.
class LogWidget : public Twb_GrBasic {
 public:
  LogWidget(Twb_GrBasic* parent, std::string name, std::vector<std::string>& log)
      : Twb_GrBasic(parent), name_(std::move(name)), log_(log) {}
  void Paint() override {}
  void Draw(Twb_MenuHandler& handler) override {
    if (Visible && MouseInside(handler)) handler.ClaimMouseOver(this);
  }
  void MouseDown(TShiftState, int32_t, int32_t) override { Log("press"); }
  void MouseUp(TShiftState, int32_t, int32_t) override { Log("release"); }
  void RightMouseDown(TShiftState, int32_t, int32_t) override { Log("right press"); }
  void RightMouseUp(TShiftState, int32_t, int32_t) override { Log("right release"); }
  void MouseDrag(TShiftState, int32_t x, int32_t y) override {
    Log("drag " + std::to_string(x) + "," + std::to_string(y));
  }
  void DblClick() override { Log("double"); }
  void KeyDown(uint16_t& key, TShiftState) override { Log("key " + std::to_string(key)); }
  void KeyUp(uint16_t& key, TShiftState) override { Log("key up " + std::to_string(key)); }

 private:
  void Log(const std::string& what) { log_.push_back(name_ + " " + what); }
  std::string name_;
  std::vector<std::string>& log_;
};

class RoutingTest : public KitTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The mouse at (x, y) and one frame drawn, so that the thing under it is known.
  void Over(int32_t x, int32_t y);
  void Press(int32_t button, int32_t x, int32_t y, uint8_t shift = 0);
  void Release(int32_t button, int32_t x, int32_t y, uint8_t shift = 0);
  void Key(uint16_t key, uint8_t shift = 0);
  void Type(const std::string& text);
  std::vector<std::string> TakeLog() { return std::exchange(log_, {}); }

  FakeGame* game_ = nullptr;
  MenuInputSink input_;
  std::vector<std::string> log_;
  // At (100, 100), 200 x 100; its widget at (110, 110), 50 x 30.
  std::unique_ptr<Twb_Form> window_;
  LogWidget* widget_ = nullptr;
  // At (0, 500), 800 x 100; its chat line at (10, 510), 300 x 20.
  std::unique_ptr<Twb_Form> controlBar_;
  Twb_Editor* chat_ = nullptr;
};
