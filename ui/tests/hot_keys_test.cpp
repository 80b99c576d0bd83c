// The client's hot keys: which key and shift state does what, in which state of the game, and
// whether the key then goes on to the chat line like any other key.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "tests/support/port_layers.h"
#include "ui/ports/war_port.h"
#include "ui/tests/routing_fixture.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"

namespace {

using Calls = std::vector<std::string>;
using namespace platform;

class HotKeyTest : public RoutingTest {
 protected:
  void SetUp() override {
    RoutingTest::SetUp();
    for (int32_t index : {3, 8, 10, 15}) {
      game_->shortcuts[index] = {Named("shortcut " + std::to_string(index)), 0};
    }
    for (int n = 0; n < 5; ++n) {
      game_->windows[GameWindow(uint8_t(GameWindow::kSystemButton1) + n)] =
          Named("system " + std::to_string(n + 1));
    }
    Handler().AddForm(&modal_);
  }
  void TearDown() override {
    Handler().SetModal(0, nullptr);
    Handler().RemoveForm(&modal_);
    RoutingTest::TearDown();
  }
  Twb_GrBasic* Named(const std::string& name) { return new LogWidget(window_.get(), name, log_); }

  // Where the focus is after a key: the chat line when the key went on to it.
  std::string FocusName() {
    if (Handler().Focus == chat_) return "chat";
    if (Handler().Focus == controlBar_.get()) return "bar";
    return Handler().Focus ? "other" : "none";
  }

  Twb_Form modal_;
};

struct HotKeyCase {
  const char* name;
  uint16_t key;
  uint8_t shift;
  std::function<void(FakeGame&)> state;  // apart from: in game on a normal map, no battle
  Calls calls;                           // what the game was asked
  Calls log;                             // the buttons pressed
  const char* focus;                     // "chat": the key went on like any other
};

TEST_F(HotKeyTest, EachKeyDoesItsWorkInItsState) {
  const auto none = [](FakeGame&) {};
  const auto gameMaster = [](GmSet set) {
    return [set](FakeGame& g) {
      g.gameMaster = true;
      g.gmSets[set] = true;
    };
  };
  const auto beforeGame = [](FakeGame& g) { g.stage.stage = 2; };
  const auto canLeap = [](FakeGame& g) { g.canLeap = true; };
  const auto riding = [](FakeGame& g) { g.role.riding = true; };
  const auto aboard = [](FakeGame& g) { g.role.aboardShip = true; };
  const auto busy = [](FakeGame& g) { g.role.busy = 1; };
  const auto offNormalMap = [](FakeGame& g) { g.scene.mode = 2; };
  const auto battle = [](FakeGame& g) { g.battle = true; };
  const auto gm = [](FakeGame& g) { g.gameMaster = true; };
  const auto gmWindow = gameMaster(GmSet::kWindow), gmDisplay = gameMaster(GmSet::kDisplay);
  const auto practising = [this](FakeGame& g) {
    g.windows[GameWindow::kPracticeWindow] = window_.get();
  };
  const std::vector<HotKeyCase> cases = {
      {"Esc", kVkEscape, 0, none, {"escape"}, {}, "none"},
      {"Esc before the game", kVkEscape, 0, beforeGame, {}, {}, "chat"},
      {"Alt+Space", kVkSpace, kAltKey, none, {"note mode"}, {}, "none"},
      {"Space", kVkSpace, 0, none, {}, {}, "chat"},
      {"Alt+J", 'J', kAltKey, canLeap, {"leap"}, {}, "bar"},
      {"Alt+J without the power", 'J', kAltKey, none, {"notice 内力不足"}, {}, "none"},
      {"Alt+J riding", 'J', kAltKey, riding, {}, {}, "chat"},
      {"Alt+J aboard", 'J', kAltKey, aboard, {}, {}, "chat"},
      {"Alt+J busy", 'J', kAltKey, busy, {}, {}, "chat"},
      {"Alt+J off the normal map", 'J', kAltKey, offNormalMap, {}, {}, "chat"},
      {"Alt+J in battle", 'J', kAltKey, battle, {"battle key"}, {}, "chat"},
      {"J", 'J', 0, canLeap, {}, {}, "chat"},
      {"Alt+F4", kVkF1 + 3, kAltKey, none, {"alt-f4"}, {}, "chat"},
      {"F4", kVkF1 + 3, 0, none, {}, {"shortcut 3 press"}, "none"},
      {"Alt+F5 in battle", kVkF1 + 4, kAltKey, battle, {"battle keys key"}, {}, "none"},
      {"Ctrl+F5 in battle", kVkF1 + 4, kCtrlKey, battle, {"battle keys key"}, {}, "none"},
      {"Ctrl+F5", kVkF1 + 4, kCtrlKey, none, {}, {}, "none"},
      {"Alt+F5", kVkF1 + 4, kAltKey, none, {}, {}, "chat"},
      {"F9 with the window set", kVkF1 + 8, 0, gmWindow, {"gm window"}, {}, "none"},
      {"F9 with the display set", kVkF1 + 8, 0, gmDisplay, {"gm display"}, {}, "chat"},
      {"F9 for a player", kVkF1 + 8, 0, none, {}, {}, "chat"},
      {"F10 for a player", kVkF1 + 9, 0, none, {}, {}, "chat"},
      {"F11 for a player", kVkF1 + 10, 0, none, {}, {}, "chat"},
      {"F11 in battle", kVkF1 + 10, 0, battle, {"battle key"}, {}, "chat"},
      {"Ctrl in battle", kVkControl, kCtrlKey, battle, {"battle key"}, {}, "none"},
      {"F12", kVkF1 + 11, 0, none, {"assistant"}, {}, "none"},
      {"F12 for a game master", kVkF1 + 11, 0, gm, {"reload settings", "assistant"}, {}, "none"},
      {"F12 before the game", kVkF1 + 11, 0, beforeGame, {}, {}, "chat"},
      {"Alt+1", '1', kAltKey, none, {}, {"shortcut 8 right press"}, "none"},
      {"Alt+3", '3', kAltKey, none, {}, {"shortcut 10 right press"}, "none"},
      {"Alt+8", '8', kAltKey, none, {}, {"shortcut 15 right press"}, "none"},
      {"Alt+9", '9', kAltKey, none, {}, {}, "chat"},
      {"Alt+0", '0', kAltKey, none, {}, {}, "chat"},
      {"Alt+3 before the game", '3', kAltKey, beforeGame, {}, {}, "chat"},
      {"Ctrl+1", '1', kCtrlKey, none, {}, {"system 1 press"}, "none"},
      {"Ctrl+5", '5', kCtrlKey, none, {}, {"system 5 press"}, "none"},
      {"Ctrl+6", '6', kCtrlKey, none, {}, {}, "none"},
      {"Ctrl+0", '0', kCtrlKey, none, {}, {}, "none"},
      {"Ctrl+2 in battle", '2', kCtrlKey, battle, {"battle key"}, {}, "none"},
      {"Ctrl+2 with the practice window", '2', kCtrlKey, practising, {}, {}, "none"},
  };
  for (const HotKeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakeGame fresh;
    game_->stage = fresh.stage;
    game_->scene = fresh.scene;
    game_->role = fresh.role;
    game_->battle = game_->gameMaster = game_->canLeap = false;
    game_->gmSets.clear();
    game_->windows.erase(GameWindow::kPracticeWindow);
    c.state(*game_);
    Handler().SetFocus(nullptr);
    uint16_t key = c.key;
    input_.KeyDown(key, c.shift);
    EXPECT_EQ(game_->Take(), c.calls);
    EXPECT_EQ(TakeLog(), c.log);
    EXPECT_EQ(FocusName(), c.focus);
  }
}

// What does not change with the state: a modal window or a target being picked stops Alt+J
// and the Ctrl+digit buttons; the Alt+digit buttons need the control bar shown.
TEST_F(HotKeyTest, ModalWindowsTargetPicksAndAHiddenBarStopTheirKeys) {
  game_->canLeap = true;
  Handler().SetModal(1, &modal_);
  Key('J', kAltKey);
  Key('2', kCtrlKey);
  EXPECT_EQ(game_->Take(), Calls{});
  EXPECT_EQ(TakeLog(), Calls{});
  Handler().SetModal(0, nullptr);
  Cursor->TargetPick = true;
  Key('J', kAltKey);
  EXPECT_EQ(game_->Take(), Calls{});
  Cursor->TargetPick = false;
  controlBar_->SetVisible(false);
  Key('3', kAltKey);
  EXPECT_EQ(TakeLog(), Calls{});
  controlBar_->SetVisible(true);
  Key('3', kAltKey);
  EXPECT_EQ(TakeLog(), Calls{"shortcut 10 right press"});
}

// F10 and F11 ask the game master for a place or an event first; the answer is acted on only
// when confirmed and, for the event, when it is a number.
TEST_F(HotKeyTest, GameMasterJumpAndEventKeysAskFirst) {
  game_->gameMaster = true;
  game_->gmSets[GmSet::kJump] = true;
  Handler().AddForm(&TextInputForm.Create());
  const auto answer = [](const std::string& text, bool confirm) {
    for (char c : text) TextInputForm->TextEditor->CharInput(uint8_t(c));
    (confirm ? TextInputForm->OKButton : TextInputForm->CancelButton)->MouseDown(0, 0, 0);
  };
  Key(kVkF1 + 9);
  answer("1000-20-30", true);
  Key(kVkF1 + 9);
  answer("1000-20-31", false);
  Key(kVkF1 + 10);
  answer("42", true);
  Key(kVkF1 + 10);
  answer("4x", true);
  EXPECT_EQ(game_->Take(), (Calls{"gm jump 1000-20-30", "event 42"}));
  // Without a scene neither key asks.
  game_->scene.exists = false;
  Key(kVkF1 + 9);
  EXPECT_EQ(Handler().Modal, nullptr);
  Handler().RemoveForm(TextInputForm.get());
}

// ESC in a kind-19 battle also takes the war HUD out of its learn mode; in another battle or
// outside one it does not.
class EscWarHud final : public BattlePort, public WarPort {
 public:
  int32_t BattleKind() const override { return kind; }
  void LeaveWarLearnMode() override { ++left; }
  int32_t kind = 19;
  int left = 0;
};

TEST_F(HotKeyTest, EscInAWarBattleLeavesTheHudsLearnMode) {
  EscWarHud& war = LayerAnswer<BattlePort, WarPort>(std::make_unique<EscWarHud>());
  const struct {
    bool battle;
    int32_t kind;
    int left;
  } cases[] = {{true, 19, 1}, {true, 18, 0}, {false, 19, 0}};
  for (const auto& c : cases) {
    game_->battle = c.battle;
    war.kind = c.kind;
    war.left = 0;
    Key(kVkEscape);
    const Calls calls = game_->Take();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "escape") << c.kind;
    EXPECT_EQ(war.left, c.left) << c.battle << " " << c.kind;
  }
}

}  // namespace
