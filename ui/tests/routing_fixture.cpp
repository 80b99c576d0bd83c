/*
 * Builds the screen the routing tests click on and turns short calls into sink events. SetUp
 * installs the fake game before any window is made and tells it which windows are the control bar
 * and the chat line; afterwards Press, Release, Key and Type feed the sink.
 */
#include "ui/tests/routing_fixture.h"

#include "tests/support/port_layers.h"
#include "ui/ports/assistant_port.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/net_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"

void RoutingTest::SetUp() {
  KitTest::SetUp();
  game_ = &LayerAnswer<ShellPort, ScenePort, MenPort, BattlePort, ChatPort, NetPort, SeaPort,
                       RolePort, SkillsPort, AssistantPort>(std::make_unique<FakeGame>());
  Cursor.Create();
  window_ = std::make_unique<Twb_Form>();
  window_->SetBounds(100, 100, 200, 100);
  widget_ = new LogWidget(window_.get(), "widget", log_);
  widget_->SetBounds(10, 10, 50, 30);
  controlBar_ = std::make_unique<Twb_Form>();
  controlBar_->SetBounds(0, 500, 800, 100);
  chat_ = new Twb_Editor(controlBar_.get());
  chat_->SetBounds(10, 10, 300, 20);
  for (Twb_Form* w : {controlBar_.get(), window_.get()}) {
    Handler().AddForm(w);
    w->SetVisible(true);
  }
  game_->windows[GameWindow::kControlBar] = controlBar_.get();
  game_->windows[GameWindow::kChatEditor] = chat_;
  game_->scene.viewX = 1000;
  game_->scene.viewY = 2000;
}

void RoutingTest::TearDown() {
  // The forms are destroyed with the fixture, after this method, so the window manager must forget
  // them first.
  Handler().RemoveForm(window_.get());
  Handler().RemoveForm(controlBar_.get());
  KitTest::TearDown();
}

void RoutingTest::Over(int32_t x, int32_t y) {
  input_.MouseMove(0, x, y);
  Frame();
}

void RoutingTest::Press(int32_t button, int32_t x, int32_t y, uint8_t shift) {
  Over(x, y);
  input_.MouseDown(button, shift, x, y);
}

void RoutingTest::Release(int32_t button, int32_t x, int32_t y, uint8_t shift) {
  input_.MouseUp(button, shift, x, y);
}

void RoutingTest::Key(uint16_t key, uint8_t shift) {
  input_.KeyDown(key, shift);
  // Sends the same variable again, so a key code changed during KeyDown is the one KeyUp passes
  // on.
  input_.KeyUp(key, shift);
}

void RoutingTest::Type(const std::string& text) {
  // The cast keeps bytes above 0x7F in range: where char is signed, 0xB9 would otherwise widen to
  // 0xFFB9.
  for (char c : text) input_.Char(uint8_t(c));
}
