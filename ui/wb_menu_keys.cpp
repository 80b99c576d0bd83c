// The window manager's keyboard routing and the client's hot keys.
#include <cstdio>
#include <string>
#include <utility>

#include "platform/keys.h"
#include "ui/gm_repeat.h"
#include "ui/kit_link.h"
#include "ui/screenshot.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "ui/wb_menu.h"

namespace {

using namespace platform;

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
  return std::sscanf(text.c_str(), "%d-%d%c", &scene, &seconds, &rest) == 2;
}

}  // namespace

void Twb_MenuHandler::CharInput(uint16_t code) {
  if (!Kit().Stage().exists) return;
  // The character of the key that moved the focus to the chat line is not typed there.
  if (std::exchange(dropNextChar_, false)) return;
  if (auto* target = dynamic_cast<TypedTextTarget*>(Focus)) target->CharInput(code);
}

void Twb_MenuHandler::KeyUp(uint16_t& key, TShiftState shift) {
  dropNextChar_ = false;
  KitGameLink& kit = Kit();
  if (!kit.Stage().exists) return;
  const KitScene scene = kit.Scene();
  if (key == kVkControl) {
    if (scene.exists) kit.SetControlBarCtrl(false);
    if (Cursor && Cursor->Kind == 2) Cursor->SetCursorKind(10);
  }
  if (IsArrow(key)) kit.SetKeyboardScroll(0);
  if (Modal) {
    if (Focus && Modal->Contains(Focus)) Focus->KeyUp(key, shift);
    return;
  }
  if (Focus) Focus->KeyUp(key, shift);
  const KitInput input = KeyInput(InputKind::kKeyUp, key, shift);
  if (kit.BattleRunning()) {
    kit.Forward(InputTarget::kBattleScreen, input);
  } else if (scene.exists && scene.mode == 3) {
    kit.Forward(InputTarget::kMiniGame, input);
  }
}

void Twb_MenuHandler::KeyDown(uint16_t& key, TShiftState shift) {
  dropNextChar_ = false;
  KitGameLink& kit = Kit();
  const KitStage stage = kit.Stage();
  if (!stage.exists || stage.serverSwitch) return;
  if (stage.stage == 0) {
    kit.LeaveStage();
    return;
  }
  if (MapKeyOpen) {
    MapKeyOpen = false;
    HideLater(kit.Window(GameWindow::kMapWindow));
    return;
  }
  if (ShowMapOpen) {
    ShowMapOpen = false;
    HideLater(kit.Window(GameWindow::kMazeMap));
    return;
  }
  const KitInput input = KeyInput(InputKind::kKeyDown, key, shift);
  if (kit.Forward(InputTarget::kPlayAssistant, input)) return;
  if (HotKey(key, shift)) return;
  kit.Forward(InputTarget::kBattleWidgets, input);
  const KitScene scene = kit.Scene();
  if (scene.exists && scene.mode == 10 && kit.Window(GameWindow::kDemoWindow)) {
    kit.Forward(InputTarget::kDemoWindow, input);
  }
  if (Modal) {
    Twb_Cursor* cursor = Cursor.get();
    if (cursor && cursor->CommandMode && cursor->CommandKind != 3) {
      if (Twb_GrBasic* chat = kit.Window(GameWindow::kChatEditor)) {
        if (Focus != chat) SetFocus(chat);
        chat->KeyDown(key, shift);
      }
    } else if (Focus && Modal->Contains(Focus)) {
      Focus->KeyDown(key, shift);
    }
    return;
  }
  if (scene.exists && scene.mode == 3) {
    kit.Forward(InputTarget::kMiniGame, input);
    if (key == kVkDelete) {
      kit.ClearMessageLog();
      kit.AddNotice("荧幕对话清除", 0);
    }
    return;
  }
  PlainKey(key, shift);
}

void Twb_MenuHandler::PlainKey(uint16_t& key, TShiftState shift) {
  KitGameLink& kit = Kit();
  const KitScene scene = kit.Scene();
  const int32_t mode = scene.exists ? scene.mode : -1;
  const KitInput input = KeyInput(InputKind::kKeyDown, key, shift);
  const bool ctrl = shift & kCtrlKey;
  if (kit.BattleRunning()) kit.Forward(InputTarget::kBattleScreen, input);
  if (key == kVkControl && scene.exists) kit.SetControlBarCtrl(true);
  if (Showing(kit.Window(GameWindow::kSailingPanel)) &&
      kit.Forward(InputTarget::kSailingPanel, input)) {
    return;
  }
  if (dynamic_cast<TypedTextTarget*>(Focus)) {
    Focus->KeyDown(key, shift);
    return;
  }
  Twb_GrBasic* bar = kit.Window(GameWindow::kControlBar);
  if (ctrl && (key == kVkPrior || key == kVkNext || IsArrow(key))) {
    if (Showing(bar)) kit.Forward(InputTarget::kControlBarRows, input);
  } else if (mode == 5 && IsArrow(key)) {
    kit.Forward(InputTarget::kShipHold, input);
  } else if (IsArrow(key)) {
    const int32_t busy = kit.Role().busy;
    if (busy == 0 || busy > 499) {
      // Down 1, right 2, up 3, left 4.
      static constexpr int32_t kDirections[] = {4, 3, 2, 1};
      kit.SetKeyboardScroll(kit.KeyboardScrollSetting() ? kDirections[key - kVkLeft] : 0);
    }
    if (mode == 7 || mode == 9) {
      kit.Forward(mode == 7 ? InputTarget::kHqEditor : InputTarget::kHomeEditor, input);
    } else if (mode == 12) {
      kit.Forward(InputTarget::kSeaZoneEditor, input);
    }
  } else if (key == kVkDelete) {
    kit.ClearMessageLog();
    kit.AddNotice("荧幕对话清除", 0);
  } else if (!ctrl && mode != 5 && Showing(bar)) {
    // The key only moves the focus; it is not typed into the chat line.
    if (Twb_GrBasic* chat = kit.Window(GameWindow::kChatEditor)) {
      SetFocus(chat);
      dropNextChar_ = true;
    }
  }
}

bool Twb_MenuHandler::HotKey(uint16_t key, TShiftState shift) {
  KitGameLink& kit = Kit();
  const KitStage stage = kit.Stage();
  const KitScene scene = kit.Scene();
  const bool alt = shift & kAltKey, ctrl = shift & kCtrlKey;
  const bool battle = kit.BattleRunning();
  const bool gm = kit.GameMaster();
  Twb_Cursor* cursor = Cursor.get();
  if (key == kVkEscape && stage.stage == 3) {
    kit.EscapeToggles();
    return true;
  }
  if (key == kVkF1 + 3 && alt) kit.SetAltF4Flag();  // then the function-key rows below
  if (key == kVkSpace && alt) {
    kit.StepNoteMode();
    return true;
  }
  if (key == 'M' && ctrl && !battle) {
    if (scene.map / 100 == 95) {
      kit.AddNotice("农场内无法使用地图", 0);
    } else {
      MapKeyOpen = true;
      if (Twb_GrBasic* map = kit.Window(GameWindow::kMapWindow)) SetFocus(map);
      kit.ResetMapPage();
      kit.SendRaw("z");  // the one-byte map request, code 122
    }
    return true;
  }
  if (key == 'P' && alt && scene.exists) {
    TakeScreenshot();
    return true;
  }
  if (key == 'J' && alt && scene.exists && scene.mode == 0 && !battle) {
    const KitRole role = kit.Role();
    if (!role.riding && !role.aboardShip && role.busy == 0 && !Modal &&
        !(cursor && cursor->TargetPick)) {
      if (kit.RoleCanLeap()) {
        kit.SetMovementFlag();
        if (Twb_GrBasic* bar = kit.Window(GameWindow::kControlBar)) SetFocus(bar);
      } else {
        kit.AddNotice("内力不足", 0);
      }
      return true;
    }
  }
  if (key == 'T' && alt && gm && scene.exists) {
    if (const int32_t target = kit.GmWindowTarget()) kit.GmCommand(target, 3);
    return true;
  }
  if (key == 'Z' && alt && gm && kit.OwnIdIn(GmSet::kRepeat)) {
    RepeatGmFunction(*this);
    return false;
  }
  if (key == kVkControl && cursor && cursor->Kind == 10) {
    cursor->SetCursorKind(2);
    return true;
  }
  if (IsFunctionKey(key)) return FunctionKey(key, shift);
  const int32_t digit = key - '0';
  if (alt && digit >= 1 && digit <= 8 && stage.stage == 3) {
    Twb_GrBasic* bar = kit.Window(GameWindow::kControlBar);
    if (Showing(bar)) {
      // Buttons 9..14, then the two extra buttons.
      if (Twb_GrBasic* button = kit.Shortcut(digit + 7).button) {
        button->RightMouseDown(shift, MouseX, MouseY);
      }
      return true;
    }
  }
  if (ctrl && digit >= 1 && digit <= 5 && !battle && !kit.Window(GameWindow::kPracticeWindow) &&
      !Modal) {
    const auto which = GameWindow(uint8_t(GameWindow::kSystemButton1) + (digit - 1));
    if (Twb_GrBasic* button = kit.Window(which)) button->MouseDown(0, MouseX, MouseY);
    return true;
  }
  if ((key == kVkEnd || key == kVkHome) && gm && kit.OwnIdIn(GmSet::kHeadquarters) && !battle) {
    if (key == kVkEnd) {
      if (TextInputForm) {
        TextInputForm->AskText("总坛场景-秒数", [this](bool confirmed, const std::string& text) {
          int32_t hqScene = 0, seconds = 0;
          if (confirmed && ReadHqAnswer(text, hqScene, seconds)) {
            GmHqScene = hqScene;
            GmHqSeconds = seconds;
          }
        });
      }
    } else {
      if (GmHqScene < 9601 || GmHqScene > 9613) GmHqScene = 9602;
      if (GmHqSeconds <= 0) GmHqSeconds = 300;
      const std::string message{char(149), char(GmHqScene % 10), char(GmHqSeconds & 0xFF),
                                char((GmHqSeconds >> 8) & 0xFF)};
      kit.SendRaw(message);
      kit.SetHqRequestFlag();
    }
    return false;
  }
  return false;
}

bool Twb_MenuHandler::FunctionKey(uint16_t key, TShiftState shift) {
  KitGameLink& kit = Kit();
  const KitStage stage = kit.Stage();
  const KitScene scene = kit.Scene();
  const bool alt = shift & kAltKey, ctrl = shift & kCtrlKey;
  const bool battle = kit.BattleRunning();
  const bool gm = kit.GameMaster();
  const int32_t number = key - kVkF1 + 1;
  if ((alt || ctrl) && battle) {
    kit.Forward(InputTarget::kBattleHotKey, KeyInput(InputKind::kKeyDown, key, shift));
    return true;
  }
  if (alt || ctrl) return false;
  if (number <= 8) {
    const KitShortcut shortcut = kit.Shortcut(number - 1);
    const Twb_Cursor* cursor = Cursor.get();
    const bool idle =
        !(cursor && (cursor->TargetPick || cursor->CommandMode || cursor->Kind == 22));
    const bool pressable = AlwaysPressable(shortcut.value) ||
                           (idle && !Modal && Showing(kit.Window(GameWindow::kControlBar)));
    if (shortcut.button && pressable) shortcut.button->MouseDown(0, 0, 0);
    return true;
  }
  if (number == 9 && gm) {
    if (kit.OwnIdIn(GmSet::kWindow)) {
      kit.ShowGmWindow();
      return true;
    }
    if (kit.OwnIdIn(GmSet::kDisplay)) kit.GmToggleDisplay();
    return false;
  }
  if ((number == 10 || number == 11) && gm && scene.exists && kit.OwnIdIn(GmSet::kJump)) {
    if (TextInputForm) {
      if (number == 10) {
        TextInputForm->AskText("场景号码-X-Y", [](bool confirmed, const std::string& text) {
          if (confirmed) Kit().GmJump(text);
        });
      } else {
        TextInputForm->AskText("EvtNO:", [](bool confirmed, const std::string& text) {
          int32_t event = 0;
          char rest = 0;
          if (confirmed && std::sscanf(text.c_str(), "%d%c", &event, &rest) == 1) {
            Kit().GmRunEvent(event);
          }
        });
      }
    }
    return number == 10 || !battle;
  }
  if (number == 12 && stage.stage == 3) {
    if (gm) kit.ReloadSettings();
    kit.ToggleAssistant();
    return true;
  }
  return false;
}
