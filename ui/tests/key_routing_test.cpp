/*
 * Sends keys and characters through the input layer and checks who receives them: the chat line, a
 * focused widget, a modal window, the map, the battle or a game master function. The game side
 * records its calls as text, which Take returns, and the widgets write to a log of their own,
 * which TakeLog returns. The handler's focus and modal window, together with the scene mode,
 * decide the route, so each test sets these before pressing a key.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "ui/tests/routing_fixture.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"

namespace {

using Calls = std::vector<std::string>;
using namespace platform;

TEST_F(RoutingTest, ALetterWithNothingFocusedMovesTheFocusToTheChatLineUntyped) {
  ASSERT_EQ(Handler().Focus, nullptr);
  uint16_t key = 'A';
  input_.KeyDown(key, 0);
  input_.Char('a');
  input_.KeyUp(key, 0);
  EXPECT_EQ(Handler().Focus, chat_);
  EXPECT_EQ(chat_->RawText, "");
  key = 'B';
  input_.KeyDown(key, 0);
  input_.Char('b');
  input_.KeyUp(key, 0);
  EXPECT_EQ(chat_->RawText, "b");
  // A key that makes no character does not swallow the next one.
  Handler().SetFocus(nullptr);
  key = kVkShift;
  input_.KeyDown(key, kShiftKey);
  // Shift was the press that moved the focus, so the skipping of its character must end here.
  // Otherwise the C would be lost as the first 'a' was.
  key = 'C';
  input_.KeyDown(key, kShiftKey);
  input_.Char('C');
  EXPECT_EQ(chat_->RawText, "bC");
}

TEST_F(RoutingTest, TheControlBarMustShowForTheChatLineToTakeTheFocus) {
  controlBar_->SetVisible(false);
  Key('A');
  Type("a");
  EXPECT_EQ(Handler().Focus, nullptr);
  EXPECT_EQ(chat_->RawText, "");
}

TEST_F(RoutingTest, AKeyAfterCtrlMOnlyClosesTheMap) {
  Twb_Form map;
  Handler().AddForm(&map);
  game_->windows[GameWindow::kMapWindow] = &map;
  Key('M', kCtrlKey);
  EXPECT_TRUE(Handler().MapKeyOpen);
  EXPECT_EQ(game_->Take(), (Calls{"map page", "map request"}));
  // The request is recorded at once, but the window shows or hides at the manager's tick, hence a
  // tick before each visibility check.
  Handler().Tick();
  EXPECT_TRUE(map.Visible);
  Key('A');
  EXPECT_FALSE(Handler().MapKeyOpen);
  // The closing key is used up: it does not move the focus to the chat line as a letter otherwise
  // would.
  EXPECT_NE(Handler().Focus, chat_);
  Handler().Tick();
  EXPECT_FALSE(map.Visible);
  // On the farm maps the map does not open.
  game_->scene.map = 9512;
  Key('M', kCtrlKey);
  EXPECT_EQ(game_->Take(), Calls{"notice 农场内无法使用地图"});
  // The form lives on the stack, so the handler must let go of it before the test returns.
  Handler().RemoveForm(&map);
}

TEST_F(RoutingTest, FunctionKeysPressTheShortcutsWhenAllowed) {
  Twb_Form modal;
  Handler().AddForm(&modal);
  auto* third = new LogWidget(controlBar_.get(), "shortcut 3", log_);
  struct Case {
    int32_t value;
    bool modal;
    bool pressed;
  };
  // Shortcut values 1010 and 2024 work even under a modal window, whereas 5 works only without
  // one.
  const std::vector<Case> cases = {
      {1010, true, true},
      {2024, true, true},
      {5, true, false},
      {5, false, true},
  };
  for (const Case& c : cases) {
    game_->shortcuts[2] = KitShortcut{third, c.value};
    Handler().SetModal(c.modal ? 1 : 0, c.modal ? &modal : nullptr);
    // Shortcuts count from 0, so F3 presses the one at index 2.
    Key(kVkF1 + 2);
    EXPECT_EQ(TakeLog(), c.pressed ? Calls{"shortcut 3 press"} : Calls{}) << c.value;
  }
  Handler().SetModal(0, nullptr);
  Handler().RemoveForm(&modal);
}

TEST_F(RoutingTest, ArrowKeysScrollTheMapWhileTheSettingIsOn) {
  const std::vector<std::pair<uint16_t, int32_t>> arrows = {
      {kVkDown, 1}, {kVkRight, 2}, {kVkUp, 3}, {kVkLeft, 4}};
  for (const auto& [key, direction] : arrows) {
    Key(key);
    // The press starts a scroll in the arrow's direction and the release stops it with direction
    // 0.
    EXPECT_EQ(game_->Take(), (Calls{"scroll " + std::to_string(direction), "scroll 0"}));
  }
  game_->keyboardScroll = false;
  Key(kVkDown);
  // With the setting off the press is still sent, but as direction 0, so two stops are recorded.
  EXPECT_EQ(game_->Take(), (Calls{"scroll 0", "scroll 0"}));
  game_->role.busy = 3;
  Key(kVkDown);
  EXPECT_EQ(game_->Take(), (Calls{"scroll 0"}));
}

// On the shipyard screen the hold strip's chat line keeps the focus; the arrow keys still page
// and step the strip's stock row, and they never scroll the map.
TEST_F(RoutingTest, OnTheShipyardScreenTheArrowKeysReachTheHoldStripPastTheChatLine) {
  game_->scene.mode = 5;
  Handler().SetFocus(chat_);
  // The typed text gives the caret room to move left, which the second case depends on.
  Type("ab");
  game_->Take();
  struct Case {
    bool hold;
    bool chatFocused;
    int32_t caretStep;  // the chat line's caret moves only when the line gets the key
  };
  // The strip is asked in each case, and its answer decides. If it takes the key, the chat line's
  // caret stays; if it does not, a focused chat line moves its caret one step left.
  const std::vector<Case> cases = {{true, true, 0}, {false, true, -1}, {false, false, 0}};
  for (const Case& c : cases) {
    game_->shipHold = c.hold;
    Handler().SetFocus(c.chatFocused ? chat_ : nullptr);
    const int32_t caret = chat_->Caret;
    Key(kVkLeft);
    EXPECT_EQ(game_->Take(), (Calls{"ship hold key", "scroll 0"})) << c.hold << c.chatFocused;
    EXPECT_EQ(chat_->Caret, caret + c.caretStep) << c.hold << c.chatFocused;
  }
  // With Ctrl the arrow is the chat line's.
  game_->shipHold = true;
  Handler().SetFocus(chat_);
  Key(kVkLeft, kCtrlKey);
  // With Ctrl the strip is not even asked, so the release's stop is the single call left.
  EXPECT_EQ(game_->Take(), Calls{"scroll 0"});
}

TEST_F(RoutingTest, WhileAWindowIsModalKeysReachOnlyTheFocusInsideIt) {
  Twb_Form modal;
  auto* inside = new LogWidget(&modal, "inside", log_);
  Handler().AddForm(&modal);
  // The focus starts outside the modal window, so the first key must reach nobody, not even the
  // focused widget.
  Handler().SetFocus(widget_);
  Handler().SetModal(1, &modal);
  Key('A');
  EXPECT_EQ(TakeLog(), Calls{});
  Handler().SetFocus(inside);
  Key('A');
  EXPECT_EQ(TakeLog(), (Calls{"inside key 65", "inside key up 65"}));
  Handler().SetModal(0, nullptr);
  Handler().RemoveForm(&modal);
}

// A key let go in battle reaches the battle also while a window is modal, so that Ctrl or an
// arrow held when the window opened does not stay held there; presses stay the window's.
TEST_F(RoutingTest, InBattleAReleaseReachesTheBattlePastAModalWindow) {
  game_->battle = true;
  game_->scene.mode = 2;
  Twb_Form modal;
  Handler().AddForm(&modal);
  Handler().SetModal(1, &modal);
  for (uint16_t key : {uint16_t(kVkControl), uint16_t(kVkLeft)}) {
    uint16_t pressed = key;
    Handler().KeyDown(pressed, 0);
    uint16_t released = key;
    Handler().KeyUp(released, 0);
    const Calls calls = game_->Take();
    // The battle calls are counted instead of comparing the whole list, so other calls made for
    // the same key do not matter.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "battle key"), 0) << key;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "battle key up"), 1) << key;
  }
  Handler().SetModal(0, nullptr);
  Handler().RemoveForm(&modal);
}

TEST_F(RoutingTest, DeleteClearsTheMessageLog) {
  Key(kVkDelete);
  EXPECT_EQ(game_->Take(), (Calls{"clear log", "notice 荧幕对话清除"}));
  game_->scene.mode = 3;
  Key(kVkDelete);
  // A mini-game sees both the press and the release, and the log is cleared in between all the
  // same.
  EXPECT_EQ(game_->Take(),
            (Calls{"mini-game key", "clear log", "notice 荧幕对话清除", "mini-game key up"}));
}

TEST_F(RoutingTest, GameMasterHeadquartersKeys) {
  game_->gameMaster = true;
  game_->gmSets[GmSet::kHeadquarters] = true;
  Handler().AddForm(&TextInputForm.Create());
  Key(kVkHome);  // nothing chosen yet: scene 9602 for 300 seconds
  EXPECT_EQ(game_->Take(), Calls{"hq request 9602 300"});
  Key(kVkEnd);
  // An answer reads as scene, dash, seconds. The second one is no number, and the values of the
  // first must survive it.
  for (const char* answer : {"9605-60", "x-1"}) {
    Key(kVkEnd);
    for (char c : std::string(answer)) TextInputForm->TextEditor->CharInput(uint8_t(c));
    TextInputForm->OKButton->MouseDown(0, 0, 0);
  }
  EXPECT_EQ(Handler().GmHqScene, 9605);
  EXPECT_EQ(Handler().GmHqSeconds, 60);
  game_->Take();
  Key(kVkHome);
  EXPECT_EQ(game_->Take(), Calls{"hq request 9605 60"});
  Handler().RemoveForm(TextInputForm.get());
}

TEST_F(RoutingTest, AltZRepeatsTheLastGameMasterFunction) {
  game_->gameMaster = true;
  game_->gmSets[GmSet::kRepeat] = true;
  struct Case {
    uint8_t function;
    int32_t ownId;
    Calls calls;
  };
  // Target and value are sent low byte first: 0x01020304 goes out as 4 3 2 1 and 0x0506 as 6 5.
  // Where they are passed as numbers they appear as 16909060 and 1286.
  Handler().GmLastTarget = 0x01020304;
  Handler().GmLastValue = 0x0506;
  Handler().GmLastText = "ab";
  Handler().GmLastExtra = 7;
  // The code sent is not always the function's number, as 21 sends 20. Function 12 sends its
  // message for own id 95 but not for 1, though the notice appears in both cases. Functions 0 and
  // 22 do nothing at all.
  const std::vector<Case> cases = {
      {9, 1, {"notice 使用了GM 特异功能 查询玩家被锁状况 colour 2", "send 115 8 0 0 0 9"}},
      {5, 1, {"notice 使用了GM 特异功能 锁帐号 colour 2", "send 115 4 3 2 1 5 6 5 1"}},
      {8, 1, {"notice 使用了GM 特异功能 帮玩家改名字 colour 2", "send 115 4 3 2 1 8 97 98"}},
      {10, 1, {"notice 使用了GM 特异功能 关人 colour 2", "gm item 16909060 10 1286"}},
      {12, 1, {"notice 使用了GM 特异功能 要物品 colour 2"}},
      {12, 95, {"notice 使用了GM 特异功能 要物品 colour 2", "send 115 4 3 2 1 12 6 5 7"}},
      {21, 1, {"notice 使用了GM 特异功能 查询实战经验 colour 2", "send 115 4 3 2 1 20"}},
      {0, 1, {}},
      {22, 1, {}},
  };
  for (const Case& c : cases) {
    Handler().GmLastFunction = c.function;
    game_->role.ownId = c.ownId;
    uint16_t key = 'Z';
    input_.KeyDown(key, kAltKey);
    Calls calls = game_->Take();
    // The key then goes on to the widgets and the scene: only the function's calls count here.
    std::erase_if(calls, [](const std::string& call) { return call.rfind("scroll", 0) == 0; });
    EXPECT_EQ(calls, c.calls) << int(c.function);
  }
}

}  // namespace
