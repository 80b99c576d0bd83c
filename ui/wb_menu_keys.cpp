// The window manager's keyboard routing and the client's hot keys.
#include <cstdio>
#include <string>
#include <utility>

#include "platform/keys.h"
#include "ui/gm_repeat.h"
#include "ui/kit_records.h"
#include "ui/ports/assistant_port.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/net_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/war_port.h"
#include "ui/screenshot.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "ui/wb_menu.h"

namespace {

using namespace platform;

constexpr int32_t kWarHudBattleKind = 19;  // its HUD takes ESC as well

// The range test relies on the four arrow codes being consecutive, in the order left, up, right,
// down; PlainKey indexes its direction table by the same order.
bool IsArrow(uint16_t key) {
  return key >= kVkLeft && key <= kVkDown;
}

bool IsFunctionKey(uint16_t key) {
  return key >= kVkF1 && key <= kVkF12;
}

// Control-bar shortcuts that the function keys press whatever else is going on.
bool AlwaysPressable(int32_t value) {
  return value == 1010 || value == 2024;
}

KitInput KeyInput(InputKind kind, uint16_t key, TShiftState shift) {
  KitInput input;
  input.kind = kind;
  input.key = key;
  input.shift = shift;
  return input;
}

bool Showing(const Twb_GrBasic* window) {
  return window && window->Visible;
}

// The answer to "scene-seconds": both numbers, or false when it is not of that form.
bool ReadHqAnswer(const std::string& text, int32_t& scene, int32_t& seconds) {
  char rest = 0;
  // The trailing %c detects leftover text: "9602-300" converts 2 items and is accepted,
  // "9602-300x" converts 3 and "9602" only 1, so both are refused. The outputs may already be
  // partly written when the answer is false.
  return std::sscanf(text.c_str(), "%d-%d%c", &scene, &seconds, &rest) == 2;
}

}  // namespace

void Twb_MenuHandler::CharInput(uint16_t code) {
  if (!Reach<ShellPort>().Stage().exists) return;
  // The character of the key that moved the focus to the chat line is not typed there.
  if (std::exchange(dropNextChar_, false)) return;
  // The cast yields nullptr both without a focus and for a widget that takes no typed text, so the
  // character is dropped in either case.
  if (auto* target = dynamic_cast<TypedTextTarget*>(Focus)) target->CharInput(code);
}

void Twb_MenuHandler::KeyUp(uint16_t& key, TShiftState shift) {
  // A key that moved the focus but produced no character must not swallow the next one typed, so
  // the mark ends with the release.
  dropNextChar_ = false;
  if (!Reach<ShellPort>().Stage().exists) return;
  const KitScene scene = Reach<ScenePort>().Scene();
  if (key == kVkControl) {
    if (scene.exists) Reach<ChatPort>().SetControlBarCtrl(false);
    // Undoes the switch from kind 10 to kind 2 that HotKey makes when Ctrl goes down.
    if (Cursor && Cursor->Kind == 2) Cursor->SetCursorKind(10);
  }
  if (IsArrow(key)) Reach<ScenePort>().SetKeyboardScroll(0);
  const KitInput input = KeyInput(InputKind::kKeyUp, key, shift);
  const bool battle = Reach<BattlePort>().BattleRunning();
  // Also past a modal window: a key held while one opened would stay held in the battle (Ctrl,
  // a scrolling arrow).
  if (battle) Reach<ShellPort>().Forward(InputTarget::kBattleScreen, input);
  // Under a modal window only a focus inside it hears the release. Focus is tested for null first
  // because Contains accepts nullptr.
  if (Modal) {
    if (Focus && Modal->Contains(Focus)) Focus->KeyUp(key, shift);
    return;
  }
  if (Focus) Focus->KeyUp(key, shift);
  if (!battle && scene.exists && scene.mode == 3) {
    Reach<ShellPort>().Forward(InputTarget::kMiniGame, input);
  }
}

// Offers the key to one receiver after another, and a return marks the point where it is used up.
// The order matters: the hot keys come before the modal check, so each of them has to test Modal
// itself where it must not work under a modal window.
void Twb_MenuHandler::KeyDown(uint16_t& key, TShiftState shift) {
  dropNextChar_ = false;
  const KitStage stage = Reach<ShellPort>().Stage();
  if (!stage.exists || stage.serverSwitch) return;
  // At stage 0 any key leaves the stage and does nothing else.
  if (stage.stage == 0) {
    Reach<ShellPort>().LeaveStage();
    return;
  }
  // The next key press after the map opened closes it, whichever key it is, and goes no further;
  // Ctrl+M therefore cannot reopen the map with that same press.
  if (MapKeyOpen) {
    MapKeyOpen = false;
    HideLater(Reach<ChatPort>().Window(GameWindow::kMapWindow));
    return;
  }
  if (ShowMapOpen) {
    ShowMapOpen = false;
    HideLater(Reach<ChatPort>().Window(GameWindow::kMazeMap));
    return;
  }
  // The shared message box closes on Enter and on Esc, before anything else takes the key.
  if ((key == kVkReturn || key == kVkEscape) && Modal && Modal == MessageForm.get()) {
    // Modal is also tested for null in this condition, because two null pointers would compare
    // equal and Close would be called without a message box.
    MessageForm->Close();
    return;
  }
  const KitInput input = KeyInput(InputKind::kKeyDown, key, shift);
  if (Reach<ShellPort>().Forward(InputTarget::kPlayAssistant, input)) return;
  if (HotKey(key, shift)) return;
  // The answer is ignored here, so the key travels on even if the battle widgets used it.
  Reach<ShellPort>().Forward(InputTarget::kBattleWidgets, input);
  const KitScene scene = Reach<ScenePort>().Scene();
  if (scene.exists && scene.mode == 10 && Reach<ChatPort>().Window(GameWindow::kDemoWindow)) {
    Reach<ShellPort>().Forward(InputTarget::kDemoWindow, input);
  }
  if (Modal) {
    Twb_Cursor* cursor = Cursor.get();
    // In command mode, except kind 3, typing goes to the chat editor although it need not belong
    // to the modal window. Otherwise the key reaches the focus only if that lies inside the modal
    // window.
    if (cursor && cursor->CommandMode && cursor->CommandKind != 3) {
      if (Twb_GrBasic* chat = Reach<ChatPort>().Window(GameWindow::kChatEditor)) {
        if (Focus != chat) SetFocus(chat);
        chat->KeyDown(key, shift);
      }
    } else if (Focus && Modal->Contains(Focus)) {
      Focus->KeyDown(key, shift);
    }
    return;
  }
  // In mode 3 the mini-game gets the key and PlainKey is never reached, which is why Delete is
  // handled here as well.
  if (scene.exists && scene.mode == 3) {
    Reach<ShellPort>().Forward(InputTarget::kMiniGame, input);
    if (key == kVkDelete) {
      Reach<ChatPort>().ClearMessageLog();
      Reach<ChatPort>().AddNotice("荧幕对话清除", 0);
    }
    return;
  }
  PlainKey(key, shift);
}

// The last station of KeyDown, reached only without a modal window and outside mode 3.
void Twb_MenuHandler::PlainKey(uint16_t& key, TShiftState shift) {
  const KitScene scene = Reach<ScenePort>().Scene();
  // Without a scene the mode is -1, which equals none of the modes tested below but does pass the
  // "not 5" tests.
  const int32_t mode = scene.exists ? scene.mode : -1;
  const KitInput input = KeyInput(InputKind::kKeyDown, key, shift);
  const bool ctrl = shift & kCtrlKey;
  // Forwarding to the battle screen does not end the routing; the focus and the scrolling below
  // still see the key.
  if (Reach<BattlePort>().BattleRunning())
    Reach<ShellPort>().Forward(InputTarget::kBattleScreen, input);
  if (key == kVkControl && scene.exists) Reach<ChatPort>().SetControlBarCtrl(true);
  if (Showing(Reach<ChatPort>().Window(GameWindow::kSailingPanel)) &&
      Reach<ShellPort>().Forward(InputTarget::kSailingPanel, input)) {
    return;
  }
  // The hold strip takes the arrow keys also while its chat line has the focus.
  if (mode == 5 && !ctrl && IsArrow(key) &&
      Reach<ShellPort>().Forward(InputTarget::kShipHold, input)) {
    return;
  }
  // A focused editor takes every remaining key, so Delete edits its text instead of clearing the
  // message log, and arrows move nothing in the scene.
  if (dynamic_cast<TypedTextTarget*>(Focus)) {
    Focus->KeyDown(key, shift);
    return;
  }
  Twb_GrBasic* bar = Reach<ChatPort>().Window(GameWindow::kControlBar);
  // Ctrl combinations are caught first, so an arrow with Ctrl never scrolls the scene, even when
  // the control bar is hidden.
  if (ctrl && (key == kVkPrior || key == kVkNext || IsArrow(key))) {
    if (Showing(bar)) Reach<ShellPort>().Forward(InputTarget::kControlBarRows, input);
  } else if (IsArrow(key) && mode != 5) {  // the shipyard screen never scrolls
    const int32_t busy = Reach<MenPort>().Role().busy;
    // Busy values 1 to 499 leave the scroll direction untouched; 0 and 500 upwards may change it.
    if (busy == 0 || busy > 499) {
      // Down 1, right 2, up 3, left 4.
      static constexpr int32_t kDirections[] = {4, 3, 2, 1};
      // The table is indexed by the distance from the left arrow: left is 0 and gives 4, down is 3
      // and gives 1. With the setting off, 0 is passed, the same value that KeyUp sends on
      // release.
      Reach<ScenePort>().SetKeyboardScroll(
          Reach<ShellPort>().KeyboardScrollSetting() ? kDirections[key - kVkLeft] : 0);
    }
    // The editors receive the arrow in addition to the scrolling, and also while the role is busy.
    if (mode == 7 || mode == 9) {
      Reach<ShellPort>().Forward(mode == 7 ? InputTarget::kHqEditor : InputTarget::kHomeEditor,
                                 input);
    } else if (mode == 12) {
      Reach<ShellPort>().Forward(InputTarget::kSeaZoneEditor, input);
    }
  } else if (key == kVkDelete) {
    Reach<ChatPort>().ClearMessageLog();
    Reach<ChatPort>().AddNotice("荧幕对话清除", 0);
  } else if (!ctrl && mode != 5 && Showing(bar)) {
    // The key only moves the focus; it is not typed into the chat line.
    if (Twb_GrBasic* chat = Reach<ChatPort>().Window(GameWindow::kChatEditor)) {
      SetFocus(chat);
      // Set after SetFocus and consumed by the next CharInput; the next key press or release
      // clears it if no character came.
      dropNextChar_ = true;
    }
  }
}

// True ends the routing in KeyDown. False does not mean that nothing happened: some game-master
// keys act and still let the key travel on.
bool Twb_MenuHandler::HotKey(uint16_t key, TShiftState shift) {
  const KitStage stage = Reach<ShellPort>().Stage();
  const KitScene scene = Reach<ScenePort>().Scene();
  const bool alt = shift & kAltKey, ctrl = shift & kCtrlKey;
  const bool battle = Reach<BattlePort>().BattleRunning();
  const bool gm = Reach<ShellPort>().GameMaster();
  Twb_Cursor* cursor = Cursor.get();
  // At stage 3 Esc always ends here, so neither a modal window nor the focus sees it; only the
  // receivers asked earlier in KeyDown do.
  if (key == kVkEscape && stage.stage == 3) {
    Reach<ChatPort>().EscapeToggles();
    if (battle && Reach<BattlePort>().BattleKind() == kWarHudBattleKind)
      Reach<WarPort>().LeaveWarLearnMode();
    return true;
  }
  // There is no return: the key goes on to FunctionKey, which forwards it in a battle and
  // otherwise answers false.
  if (key == kVkF1 + 3 && alt)
    Reach<ShellPort>().SetAltF4Flag();  // then the function-key rows below
  if (key == kVkSpace && alt) {
    Reach<ChatPort>().StepNoteMode();
    return true;
  }
  if (key == 'M' && ctrl && !battle) {
    // Integer division selects maps 9500 to 9599: 9512 / 100 is 95, and the map is refused with a
    // notice.
    if (scene.map / 100 == 95) {
      Reach<ChatPort>().AddNotice("农场内无法使用地图", 0);
    } else {
      // Tells KeyDown that the next key press closes the map.
      MapKeyOpen = true;
      if (Twb_GrBasic* map = Reach<ChatPort>().Window(GameWindow::kMapWindow)) SetFocus(map);
      Reach<ChatPort>().ResetMapPage();
      Reach<NetPort>().SendMapOpen();
    }
    return true;
  }
  if (key == 'P' && alt && scene.exists) {
    TakeScreenshot();
    return true;
  }
  if (key == 'J' && alt && scene.exists && scene.mode == 0 && !battle) {
    const KitRole role = Reach<MenPort>().Role();
    // If one of these conditions fails, the key is not used up and continues through the routing;
    // a failed leap check only shows the notice and ends it.
    if (!role.riding && !role.aboardShip && role.busy == 0 && !Modal &&
        !(cursor && cursor->TargetPick)) {
      if (Reach<RolePort>().RoleCanLeap()) {
        Reach<MenPort>().SetMovementFlag();
        if (Twb_GrBasic* bar = Reach<ChatPort>().Window(GameWindow::kControlBar)) SetFocus(bar);
      } else {
        Reach<ChatPort>().AddNotice("内力不足", 0);
      }
      return true;
    }
  }
  if (key == 'T' && alt && gm && scene.exists) {
    // A target of 0 sends no command, yet the key counts as used.
    if (const int32_t target = Reach<ShellPort>().GmWindowTarget())
      Reach<ShellPort>().GmCommand(target, 3);
    return true;
  }
  if (key == 'Z' && alt && gm && Reach<ShellPort>().OwnIdIn(GmSet::kRepeat)) {
    RepeatGmFunction(*this);
    return false;
  }
  // Holding Ctrl switches the cursor from kind 10 to 2 until KeyUp switches it back. A repeated
  // press finds kind 2 and is passed on.
  if (key == kVkControl && cursor && cursor->Kind == 10) {
    cursor->SetCursorKind(2);
    return true;
  }
  if (IsFunctionKey(key)) return FunctionKey(key, shift);
  // The subtraction is done in int, so keys below '0' become negative and fail the range tests
  // below.
  const int32_t digit = key - '0';
  // Alt+1 to Alt+8 address shortcuts 8 to 15 through digit + 7, directly after the 0 to 7 that F1
  // to F8 use. With the control bar hidden the key is not used up.
  if (alt && digit >= 1 && digit <= 8 && stage.stage == 3) {
    Twb_GrBasic* bar = Reach<ChatPort>().Window(GameWindow::kControlBar);
    if (Showing(bar)) {
      // Buttons 9..14, then the two extra buttons.
      if (Twb_GrBasic* button = Reach<ChatPort>().Shortcut(digit + 7).button) {
        button->RightMouseDown(shift, MouseX, MouseY);
      }
      return true;
    }
  }
  if (ctrl && digit >= 1 && digit <= 5 && !battle &&
      !Reach<ChatPort>().Window(GameWindow::kPracticeWindow) && !Modal) {
    // Ctrl+1 gives kSystemButton1 itself and Ctrl+5 the value four higher, so the five button
    // entries must stay consecutive in GameWindow.
    const auto which = GameWindow(uint8_t(GameWindow::kSystemButton1) + (digit - 1));
    if (Twb_GrBasic* button = Reach<ChatPort>().Window(which)) button->MouseDown(0, MouseX, MouseY);
    return true;
  }
  if ((key == kVkEnd || key == kVkHome) && gm && Reach<ShellPort>().OwnIdIn(GmSet::kHeadquarters) &&
      !battle) {
    if (key == kVkEnd) {
      if (TextInputForm) {
        TextInputForm->AskText("总坛场景-秒数", [this](bool confirmed, const std::string& text) {
          // Parsed into locals because a refused answer such as "9602-" can still fill the first
          // number; the stored values change only when both parts are valid.
          int32_t hqScene = 0, seconds = 0;
          if (confirmed && ReadHqAnswer(text, hqScene, seconds)) {
            GmHqScene = hqScene;
            GmHqSeconds = seconds;
          }
        });
      }
    } else {
      // Home works without a previous End: the initial values 0 and 0 become scene 9602 and 300
      // seconds. Scenes outside 9601 to 9613 are replaced in the same way.
      if (GmHqScene < 9601 || GmHqScene > 9613) GmHqScene = 9602;
      if (GmHqSeconds <= 0) GmHqSeconds = 300;
      Reach<NetPort>().SendGmSceneTimer(GmHqScene, GmHqSeconds);
    }
    return false;
  }
  return false;
}

// Handles F1 to F12 for HotKey, with the same meaning of the result. The numbered rows apply only
// without Alt and Ctrl; with either one held, the key goes to the battle, or is left unused
// outside it.
bool Twb_MenuHandler::FunctionKey(uint16_t key, TShiftState shift) {
  const KitStage stage = Reach<ShellPort>().Stage();
  const KitScene scene = Reach<ScenePort>().Scene();
  const bool alt = shift & kAltKey, ctrl = shift & kCtrlKey;
  const bool battle = Reach<BattlePort>().BattleRunning();
  const bool gm = Reach<ShellPort>().GameMaster();
  const int32_t number = key - kVkF1 + 1;
  if ((alt || ctrl) && battle) {
    Reach<ShellPort>().Forward(InputTarget::kBattleHotKey,
                               KeyInput(InputKind::kKeyDown, key, shift));
    return true;
  }
  if (alt || ctrl) return false;
  if (number <= 8) {
    const KitShortcut shortcut = Reach<ChatPort>().Shortcut(number - 1);
    const Twb_Cursor* cursor = Cursor.get();
    // A missing cursor counts as idle.
    const bool idle =
        !(cursor && (cursor->TargetPick || cursor->CommandMode || cursor->Kind == 22));
    // The two always-pressable values skip all these conditions, including a modal window and a
    // hidden control bar.
    const bool pressable =
        AlwaysPressable(shortcut.value) ||
        (idle && !Modal && Showing(Reach<ChatPort>().Window(GameWindow::kControlBar)));
    if (shortcut.button && pressable) shortcut.button->MouseDown(0, 0, 0);
    // F1 to F8 are used up even when no button was pressed.
    return true;
  }
  if (number == 9 && gm) {
    if (Reach<ShellPort>().OwnIdIn(GmSet::kWindow)) {
      Reach<ShellPort>().ShowGmWindow();
      return true;
    }
    // Reached only when the own id is not in the window set; the key then travels on whether or
    // not the display was toggled.
    if (Reach<ShellPort>().OwnIdIn(GmSet::kDisplay)) Reach<ShellPort>().GmToggleDisplay();
    return false;
  }
  if ((number == 10 || number == 11) && gm && scene.exists &&
      Reach<ShellPort>().OwnIdIn(GmSet::kJump)) {
    if (TextInputForm) {
      if (number == 10) {
        TextInputForm->AskText("场景号码-X-Y", [](bool confirmed, const std::string& text) {
          if (confirmed) Reach<ShellPort>().GmJump(text);
        });
      } else {
        TextInputForm->AskText("EvtNO:", [](bool confirmed, const std::string& text) {
          int32_t event = 0;
          char rest = 0;
          // The whole answer has to be one number: "120" converts one item and runs the event,
          // "120x" converts two and is ignored.
          if (confirmed && std::sscanf(text.c_str(), "%d%c", &event, &rest) == 1) {
            Reach<ShellPort>().GmRunEvent(event);
          }
        });
      }
    }
    // F10 always ends the routing here, while F11 during a battle is passed on as well.
    return number == 10 || !battle;
  }
  if (number == 12 && stage.stage == 3) {
    if (gm) Reach<ShellPort>().ReloadSettings();
    Reach<AssistantPort>().ToggleAssistant();
    return true;
  }
  return false;
}
