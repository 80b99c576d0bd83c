// The window manager's mouse routing: who gets a press, a release, a move and a double click.
#include <algorithm>
#include <initializer_list>

#include "platform/clipboard.h"
#include "platform/keys.h"
#include "ui/kit_clock.h"
#include "ui/kit_records.h"
#include "ui/picture_label.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/kit_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/net_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "ui/ports/war_port.h"
#include "ui/wb_button.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "ui/wb_listbox.h"
#include "ui/wb_menu.h"
#include "ui/wb_scroll.h"

// This code passes shift states on unconverted, so the kit's bits and the platform's must be the
// same; if either side changes a value, the build stops here.
static_assert(kShiftKey == platform::kShiftShift && kAltKey == platform::kShiftAlt &&
              kCtrlKey == platform::kShiftCtrl && kLeftButton == platform::kShiftLeft &&
              kRightButton == platform::kShiftRight && kMiddleButton == platform::kShiftMiddle &&
              kDoubleClick == platform::kShiftDouble);

namespace {

constexpr int32_t kLeft = platform::kButtonLeft;
constexpr int32_t kRight = platform::kButtonRight;
constexpr int32_t kMiddle = platform::kButtonMiddle;

// Ground clicks this soon after entering a scene are ignored.
constexpr uint32_t kSceneEntryGraceMs = 250;

// The work kinds and the tools with which a click keeps the work going.
struct WorkTools {
  int32_t kind;
  std::initializer_list<uint16_t> tools;
};
// Keep one row per kind: WorkKeepsGoing stops at the first row whose kind matches, so tools in a
// second row for the same kind would never be found.
const WorkTools kWorkKeepsGoing[] = {
    {1, {45010, 45023, 45035, 45039, 45403, 45423}},
    {2, {45001, 45002, 45018, 45033, 45037, 45405, 45425}},
    {3, {45007, 45021, 45034, 45038, 45401, 45421}},
    {4, {45014, 45026, 45036, 45040, 45214, 45269, 45321, 45408, 45428}},
};

// Kind 1 with tool 45023 gives true; kind 1 with 45001 gives false, although kind 2 lists that
// tool; a kind without a row, such as 5, gives false.
bool WorkKeepsGoing(int32_t kind, uint16_t tool) {
  for (const WorkTools& entry : kWorkKeepsGoing) {
    if (entry.kind != kind) continue;
    return std::find(entry.tools.begin(), entry.tools.end(), tool) != entry.tools.end();
  }
  return false;
}

// Both ranges include their ends: 21009 and 22006 count, 21010 and 22007 do not.
bool IsHomeMap(uint16_t map) {
  return (map >= 21000 && map <= 21009) || (map >= 22000 && map <= 22006);
}

KitInput Input(InputKind kind, int32_t button, TShiftState shift, int32_t x, int32_t y) {
  return KitInput{kind, button, shift, x, y, 0};
}

// Whether the widget lies in the game window (which may not exist).
bool InWindow(GameWindow which, const Twb_GrBasic* widget) {
  const Twb_GrBasic* window = Reach<ChatPort>().Window(which);
  return window && widget && window->Contains(widget);
}

bool IsButtonIn(GameWindow which, Twb_GrBasic* widget) {
  return InWindow(which, widget) && dynamic_cast<Twb_Button*>(widget);
}

bool MenuShowing(const Twb_GrBasic* window) {
  return window && window->Visible;
}

// The modes compared in this code run from 0 to 12, so -1 fails every mode test and a missing
// scene needs no check of its own.
int32_t SceneMode(const KitScene& scene) {
  return scene.exists ? scene.mode : -1;
}

}  // namespace

// ---- presses ----

void Twb_MenuHandler::MouseDown(int32_t button, TShiftState shift, int32_t x, int32_t y) {
  // The flag is cleared before any early return, so even a press that nothing handles resets it.
  // From here on the order of the checks is the order of priority: a return keeps the press from
  // everything below it.
  dropNextChar_ = false;
  const KitStage stage = Reach<ShellPort>().Stage();
  if (!stage.exists || stage.serverSwitch) return;
  if (stage.stage == 0) {
    Reach<ShellPort>().LeaveStage();
    return;
  }
  const KitScene scene = Reach<ScenePort>().Scene();
  const int32_t mode = SceneMode(scene);
  const KitInput input = Input(InputKind::kMouseDown, button, shift, x, y);
  // The mini game takes the whole press before pop-ups, the modal window or ButtonState are looked
  // at, so a press in this mode sets no button bits.
  if (mode == 3) {
    Reach<ShellPort>().Forward(InputTarget::kMiniGame, input);
    return;
  }
  // Right presses reach the dice here, ahead of the pop-up and modal checks, and still go on. Left
  // presses reach them only at the end of PressTail, when no scene object is under the mouse.
  if (mode == 4 && button == kRight) Reach<ShellPort>().Forward(InputTarget::kDice, input);
  if (mode == 10 && Reach<ChatPort>().Window(GameWindow::kDemoWindow))
    Reach<ShellPort>().Forward(InputTarget::kDemoWindow, input);
  // True from PopupPress or DropDownPress means the press is used up. False lets the same press go
  // on to whatever lies under the mouse, even if the pop-up has just closed.
  if (Popup && PopupPress(button, shift, x, y)) return;
  if (DropDown && DropDownPress(button, shift, x, y)) return;
  // Only presses over a widget outside the modal window are swallowed. A press over no widget
  // passes, which is why LeftPress, RightPress and PressTail test Modal again before acting on the
  // scene.
  if (Modal && MouseOverWidget() && !Modal->Contains(MouseOverWidget())) return;
  // This must stay ahead of the ModalFlags return below, or the battle widgets would get no
  // presses while the battle menu is active.
  Reach<ShellPort>().Forward(InputTarget::kBattleWidgets, input);
  // The battle talk panel marks itself modal by the flags alone.
  if (ModalFlags != 0 && Reach<BattleStagePort>().BattleMenuActive()) return;
  if (CommandModePress(button, shift, x, y)) return;
  Twb_Cursor* cursor = Cursor.get();
  // Kind and value are both zeroed after sending, so the next press does not send the work again.
  // This press is not used up and goes on.
  if (cursor && scene.workPick && cursor->SkillWorkKind == 4) {
    Reach<RolePort>().SendAdvancedWork(3);
    cursor->SkillWorkKind = cursor->SkillWorkValue = 0;
  }
  // Middle presses end here, after pop-ups, battle widgets and command mode have seen them. The
  // code below can therefore treat a press that is not left as a right one.
  if (button == kMiddle) return;
  if (cursor && cursor->TargetPick) {
    // The flag drops before PickTarget or CancelPick runs, so one press uses up one pick and
    // whatever those calls set afterwards stands.
    cursor->TargetPick = false;
    if (button == kLeft) {
      cursor->PickTarget(button, shift, x, y);
    } else {
      cursor->CancelPick();
    }
    // Most picks end the press here. It goes on as an ordinary press only if the cursor is of kind
    // 63 after the pick and no map object lies uncovered under the mouse; the cursor then returns
    // to kind 0 first.
    const void* object = MouseOverObject();
    const bool onMapObject =
        object && !MouseOverWidget() &&
        Reach<ScenePort>().SceneObjectKindOf(object) == SceneObjectKind::kMapObject;
    if (cursor->Kind != 63 || onMapObject) return;
    cursor->SetCursorKind(0);
  }
  if (PracticeFilter()) return;
  if (WorkCursorPress(button, shift, x, y)) return;
  // A press on a map object not covered by a widget is swallowed and the skill keeps waiting. A
  // press anywhere else, widgets included, completes the skill and resets the cursor.
  if (mode == 0 && Reach<SkillsPort>().AdvancedSkillAwaitsTarget()) {
    const void* object = MouseOverObject();
    if (object && !MouseOverWidget() &&
        Reach<ScenePort>().SceneObjectKindOf(object) == SceneObjectKind::kMapObject) {
      return;
    }
    Reach<SkillsPort>().CompleteAdvancedSkill();
    if (cursor) {
      cursor->SetCursorKind(0);
      cursor->TargetPick = false;
    }
    return;
  }
  if (button == kLeft) {
    // Only one of the two buttons acts at a time: a left press is dropped while the right is held,
    // and RightPress drops a right press while the left is held.
    if (ButtonState & kRightDown) return;
    LeftPress(shift, x, y);
  } else if (RightPress(shift, x, y)) {
    return;
  }
  // This runs after each left press handled by LeftPress, even one a widget took, and after right
  // presses for which RightPress returned false.
  PressTail(button, shift, x, y);
}

// Returns true when the press is used up. A pop-up that is no Twb_PopForm counts as plain. A plain
// one stays open only for a left press on one of its children; otherwise it closes, and a press
// outside it both closes it and goes on to what lies beneath.
bool Twb_MenuHandler::PopupPress(int32_t button, TShiftState shift, int32_t x, int32_t y) {
  Twb_GrBasic* popup = Popup;
  Twb_GrBasic* over = MouseOverWidget();
  const bool left = button == kLeft;
  // This hides the pop-up and cancels its pending show but leaves the Popup member alone, so each
  // caller has to clear that itself.
  const auto close = [this, popup] {
    popup->SetVisible(false);
    CancelShow(popup);
  };
  const auto* pop = dynamic_cast<const Twb_PopForm*>(popup);
  switch (pop ? pop->RoutingKind() : PopupKind::kPlain) {
    case PopupKind::kListText:
      PopupMouseDown(button, shift, x, y);
      return false;
    case PopupKind::kSelectForm: {
      // A selection pop-up under the mouse takes a left press and closes; any button or picture
      // label takes it and leaves the pop-up open; anything else only closes it.
      const auto* overPop = dynamic_cast<const Twb_PopForm*>(over);
      const bool onSelectForm = overPop && overPop->RoutingKind() == PopupKind::kSelectForm;
      if (!onSelectForm && (dynamic_cast<Twb_Button*>(over) || dynamic_cast<TB_Image*>(over))) {
        if (left) over->MouseDown(shift, x, y);
      } else {
        if (left && onSelectForm) over->MouseDown(shift, x, y);
        close();
        Popup = nullptr;
      }
      return false;
    }
    // Any press closes this kind, wherever the mouse is, and is used up. A left press is handed to
    // the pop-up even when the mouse lies outside it.
    case PopupKind::kRankPop:
      close();
      if (left) popup->MouseDown(shift, x, y);
      Popup = nullptr;
      return true;
    case PopupKind::kPlain:
      break;
  }
  if (left && over && over != popup && popup->Contains(over)) {
    over->MouseDown(shift, x, y);
    return true;
  }
  close();
  if (over == popup) {
    if (left) popup->MouseDown(shift, x, y);
    Popup = nullptr;
    return true;
  }
  Popup = nullptr;
  return false;
}

// Returns true only for a left press on the two arrows or the thumb, which keeps the list open for
// scrolling. Any other press makes the handler let go of the drop-down and returns false, so
// MouseDown goes on with it.
bool Twb_MenuHandler::DropDownPress(int32_t button, TShiftState shift, int32_t x, int32_t y) {
  TVorn_PopForm* dropDown = DropDown;
  Twb_GrBasic* over = MouseOverWidget();
  const bool onButton = over && (over == static_cast<Twb_GrBasic*>(dropDown->UpButton) ||
                                 over == static_cast<Twb_GrBasic*>(dropDown->DownButton) ||
                                 over == static_cast<Twb_GrBasic*>(dropDown->Thumb));
  if (button == kLeft && onButton) {
    // The thumb needs the focus because MouseMove sends drags, and MouseUp the release, to Focus.
    // The arrows act on the press alone and leave the focus where it was.
    if (over == static_cast<Twb_GrBasic*>(dropDown->Thumb)) SetFocus(over);
    // While kHeldOnWidget is set, MouseMove turns moves into drags for Focus; a left release in
    // MouseUp clears it.
    ButtonState |= kHeldOnWidget | kLeftDown;
    if (Focus) over->MouseDown(shift, x, y);
    return true;
  }
  if (button == kLeft) {
    dropDown->SetVisible(false);
    CancelShow(dropDown);
    if (over == dropDown) dropDown->MouseDown(shift, x, y);
  }
  DropDown = nullptr;
  return false;
}

void Twb_MenuHandler::PopupMouseDown(int32_t button, TShiftState shift, int32_t x, int32_t y) {
  Twb_GrBasic* popup = Popup;
  if (!popup) return;
  Twb_GrBasic* over = MouseOverWidget();
  const auto* pop = dynamic_cast<const Twb_PopForm*>(popup);
  const std::array<Twb_GrBasic*, 3> buttons =
      pop ? pop->ScrollButtons() : std::array<Twb_GrBasic*, 3>{};
  // The null test on the widget matters: without a Twb_PopForm the three slots are null, and a
  // null widget would match them. Slot 2 is the one that takes the focus for dragging.
  if (over && std::find(buttons.begin(), buttons.end(), over) != buttons.end()) {
    if (over == buttons[2]) SetFocus(over);
    ButtonState |= kHeldOnWidget | kLeftDown;
    if (Focus) over->MouseDown(shift, x, y);
    return;
  }
  popup->SetVisible(false);
  CancelShow(popup);
  if (over == popup && button == kLeft) popup->MouseDown(shift, x, y);
  Popup = nullptr;
}

// A shorter path than MouseDown, without its command, work and scene checks. An open pop-up closes
// first; a press on the pop-up itself ends there, while any other goes on to the widget under the
// mouse.
void Twb_MenuHandler::WindowMouseDown(int32_t button, TShiftState shift, int32_t x, int32_t y) {
  if (Twb_GrBasic* popup = Popup) {
    popup->SetVisible(false);
    CancelShow(popup);
    Popup = nullptr;
    if (MouseOverWidget() == popup) {
      if (button == kLeft) popup->MouseDown(shift, x, y);
      return;
    }
  }
  if (ButtonState & kRightDown) return;
  FocusMouseOver();
  ButtonState |= kHeldOnWidget | kLeftDown;
  if (Focus) Focus->MouseDown(shift, x, y);
}

// Returns false outside command mode, and for command kind 3 when neither of the two window cases
// applies, so the press is then routed as usual. CommandClick's own result counts only in those
// two cases, where false changes the practice or chooser busy state.
bool Twb_MenuHandler::CommandModePress(int32_t button, TShiftState shift, int32_t x, int32_t y) {
  Twb_Cursor* cursor = Cursor.get();
  if (!cursor || !cursor->CommandMode) return false;
  const uint8_t commandKind = cursor->CommandKind;
  if (cursor->Kind == 45 && (commandKind < 1 || commandKind > 2) &&
      Reach<ChatPort>().Window(GameWindow::kPracticeWindow)) {
    if (!CommandClick(button, shift, x, y)) Reach<SkillsPort>().SetPracticeBusy();
    return true;
  }
  if (cursor->Kind == 48 && Reach<ChatPort>().Window(GameWindow::kSecondChooser)) {
    if (!CommandClick(button, shift, x, y)) Reach<ItemsPort>().ClearChooserBusy();
    return true;
  }
  if (commandKind != 3) {
    CommandClick(button, shift, x, y);
    return true;
  }
  return false;
}

// Tries the possible receivers in order and returns true once one has taken the press. The control
// bar and the message log come before the stove and skill checks, so they can be used without
// ending the command.
bool Twb_MenuHandler::CommandClick(int32_t button, TShiftState shift, int32_t x, int32_t y) {
  Twb_Cursor* cursor = Cursor.get();
  if (!cursor) return false;
  Twb_GrBasic* over = MouseOverWidget();
  // While an answer is pending, a press anywhere answers with cancel, on the untimed box if it
  // shows and otherwise on the timed one. The press is used up even if neither shows.
  if (cursor->AnswerPending) {
    if (OKCancelForm && OKCancelForm->Visible) {
      OKCancelForm->CancelButton->MouseDown(0, 0, 0);
    } else if (TimedOKCancelForm && TimedOKCancelForm->Visible) {
      TimedOKCancelForm->CancelButton->MouseDown(0, 0, 0);
    }
    return true;
  }
  if (IsButtonIn(GameWindow::kControlBar, over) || IsButtonIn(GameWindow::kWhisperPartners, over)) {
    over->MouseDown(shift, x, y);
    return true;
  }
  // A single left press on the log acts as a double click, here and in WorkCursorPress.
  if (InWindow(GameWindow::kMessageLog, over)) {
    if (button == kLeft) {
      over->DblClick();
    } else {
      over->RightMouseDown(shift, x, y);
    }
    return true;
  }
  if (MenuShowing(Reach<ChatPort>().Window(GameWindow::kStoveWindow))) {
    // InterruptStove is called only for cursor kind 89, and the notice appears only if it returns
    // true. The pending state and the cursor are reset in either case.
    if (cursor->Kind == 89 && Reach<SkillsPort>().InterruptStove())
      Reach<ChatPort>().AddNotice("合成中断", 0);
    Reach<SkillsPort>().ClearStovePending();
    cursor->SetCursorKind(0);
    cursor->SetCommandMode(false);
    return true;
  }
  if (!Reach<SkillsPort>().HasAdvancedSkill()) return false;
  // The pending state is cleared whatever the cursor's kind, but only kind 88 also leaves command
  // mode and counts as handled.
  Reach<SkillsPort>().ClearAdvancedSkillPending();
  if (cursor->Kind != 88) return false;
  cursor->SetCursorKind(0);
  cursor->SetCommandMode(false);
  return true;
}

// While the practice window or the cross-server camp chooser is open, presses reach only them
// (and the shared boxes when those show).
bool Twb_MenuHandler::PracticeFilter() const {
  // Returning true drops the press. Command kinds 1 to 3 lift the practice rule but not the camp
  // chooser's, and a showing text prompt lifts only the chooser's. Without a cursor the kind is 0,
  // so the practice rule holds. A press over no widget counts as outside.
  const Twb_Cursor* cursor = Cursor.get();
  Twb_GrBasic* over = MouseOverWidget();
  Twb_GrBasic* exempt = Reach<ChatPort>().Window(GameWindow::kPracticeExemptButton);
  const bool boxesShowing =
      (MessageForm && MessageForm->Visible) || (OKCancelForm && OKCancelForm->Visible);
  const uint8_t commandKind = cursor ? cursor->CommandKind : 0;
  if (Reach<ChatPort>().Window(GameWindow::kPracticeWindow) &&
      (commandKind < 1 || commandKind > 3)) {
    if (!InWindow(GameWindow::kPracticeWindow, over) && !(over && over == exempt) &&
        !boxesShowing) {
      return true;
    }
  }
  if (Reach<ChatPort>().Window(GameWindow::kCampChooser)) {
    const bool promptShowing = TextInputForm && TextInputForm->Visible;
    if (!InWindow(GameWindow::kCampChooser, over) && !(over && over == exempt) && !boxesShowing &&
        !promptShowing) {
      return true;
    }
  }
  return false;
}

// Once the conditions hold, the press is used up even if it does nothing. With work kind 2 and
// tool 45018, a press elsewhere stops the man but the work and its cursor stay; with kind 2 and
// tool 45010 the work also ends and the cursor returns to kind 0.
bool Twb_MenuHandler::WorkCursorPress(int32_t button, TShiftState shift, int32_t x, int32_t y) {
  Twb_Cursor* cursor = Cursor.get();
  const KitScene scene = Reach<ScenePort>().Scene();
  const KitRole role = Reach<MenPort>().Role();
  if (!cursor || SceneMode(scene) != 0 || cursor->Kind != 22 || role.busy != 0 ||
      cursor->CommandKind == 2) {
    return false;
  }
  Twb_GrBasic* over = MouseOverWidget();
  if (button == kLeft && IsButtonIn(GameWindow::kControlBar, over)) {
    over->MouseDown(shift, x, y);
  } else if (InWindow(GameWindow::kMessageLog, over)) {
    if (button == kLeft) {
      over->DblClick();
    } else {
      over->RightMouseDown(shift, x, y);
    }
  } else if (role.ownManState != 1) {
    Reach<MenPort>().StopOwnMan();
    if (!WorkKeepsGoing(role.workKind, role.workTool)) {
      Reach<RolePort>().EndWork();
      cursor->SetCursorKind(0);
    }
  }
  return true;
}

void Twb_MenuHandler::LeftPress(TShiftState shift, int32_t x, int32_t y) {
  FocusMouseOver();
  // The bits are set even if no widget takes the focus. Until the release, MouseMove then stops at
  // its drag branch and the battle gets no moves.
  ButtonState |= kHeldOnWidget | kLeftDown;
  if (Focus) {
    Focus->MouseDown(shift, x, y);
    return;
  }
  // A widget in no registered window leaves the focus unset; it is no scene object either.
  if (MouseOverWidget()) return;
  void* object = MouseOverObject();
  const KitScene scene = Reach<ScenePort>().Scene();
  const KitRole role = Reach<MenPort>().Role();
  const bool battle = Reach<BattlePort>().BattleRunning();
  const bool locked = scene.interactionLocked;
  SceneObjectKind kind =
      object ? Reach<ScenePort>().SceneObjectKindOf(object) : SceneObjectKind::kUnknown;
  // Under the locks, NPCs and horses are pressed like the ground.
  if (locked && (kind == SceneObjectKind::kNpc || kind == SceneObjectKind::kHorse))
    object = nullptr;
  // A press on an object ends here even when nothing comes of it, as for a monster, a home object
  // outside mode 8 or an NPC behind a modal window. It never turns into a walk.
  if (object) {
    switch (kind) {
      case SceneObjectKind::kGroundItem:
      case SceneObjectKind::kBody:
        // The coma limits differ by action: at 50 the role can still press an NPC (limit 70) but
        // not pick things up (limit 30), and any value other than 0 stops walking in WalkToGround.
        // A running battle lifts the two limits here.
        if (role.coma > 30 && !battle) {
          Reach<ChatPort>().AddNotice("昏迷中......", 0);
        } else {
          Reach<MenPort>().PickUp(object, shift, x, y);
        }
        break;
      case SceneObjectKind::kNpc:
        if (role.coma > 70 && !battle) {
          Reach<ChatPort>().AddNotice("昏迷中......", 0);
        } else if ((scene.map == 15044 || scene.map == 15049) &&
                   Reach<NetPort>().UsesSecondarySocket()) {
          // On the championship's second map an NPC only asks the server for its page.
          if (scene.map == 15049) {
            // The braces build a string of exactly these two bytes; parentheses would make 49
            // copies of the character 97.
            Reach<NetPort>().SendRaw(std::string{49, 97});
          } else {
            Reach<WarPort>().ChampionNpcClick(Reach<MenPort>().NpcNumber(object));
          }
        } else if (!Modal) {
          Reach<MenPort>().SelectNpc(object);
        }
        break;
      case SceneObjectKind::kHorse:
        if (!Modal) Reach<MenPort>().ToggleHoveredHorseRiding();
        break;
      case SceneObjectKind::kMan:
        Reach<MenPort>().ManClicked(object);
        break;
      case SceneObjectKind::kHomeObject:
        if (SceneMode(scene) == 8) Reach<ScenePort>().ClickObject(object);
        break;
      case SceneObjectKind::kCart:
      case SceneObjectKind::kCarriage:
      case SceneObjectKind::kPet:
      case SceneObjectKind::kHqObject:
      case SceneObjectKind::kRiddleLantern:
      case SceneObjectKind::kWishLantern:
      case SceneObjectKind::kShip:
      case SceneObjectKind::kMapObject:
      case SceneObjectKind::kSeaFacility:
        Reach<ScenePort>().ClickObject(object);
        break;
      case SceneObjectKind::kChild:
        Reach<SocietyPort>().ClickChild(object);
        break;
      case SceneObjectKind::kMonster:
      case SceneObjectKind::kUnknown:
        break;
    }
    return;
  }
  const KitStage stage = Reach<ShellPort>().Stage();
  const bool inSurface = x >= 0 && x < 800 && y >= 0 && y < 600;
  // The grace period is exclusive: after an entry at 1000, a click at 1250 is ignored and one at
  // 1251 walks. The surface is 800 by 600, so x = 799 is inside and x = 800 is not.
  if (!Modal && !scene.walkLocked && MainLoopClock - LastSceneEntryTime > kSceneEntryGraceMs &&
      role.busy == 0 && stage.stage == 3 && inSurface) {
    WalkToGround(kLeft, shift, x, y);
  }
}

void Twb_MenuHandler::WalkToGround(int32_t button, TShiftState shift, int32_t x, int32_t y) {
  const KitScene scene = Reach<ScenePort>().Scene();
  const KitRole role = Reach<MenPort>().Role();
  const int32_t mode = SceneMode(scene);
  int32_t mapX = x + scene.viewX;
  const int32_t mapY = y + scene.viewY;
  // HomeClick needs the point as clicked, so it is kept before mapX is moved to a walkable cell.
  const int32_t rawX = mapX;
  // These are the modes whose clicks end in WalkTo. The editor modes 7, 9 and 12 skip the refusals
  // and the cell correction.
  if (mode == 0 || mode == 1 || mode == 6 || mode == 8) {
    // The first condition that holds picks the notice, so a role both paralysed and in a coma is
    // told only of the paralysis.
    const char* refusal = role.paralysis        ? "麻痹中......"
                          : role.sealedPoints   ? "封穴中......"
                          : role.coma           ? "昏迷中......"
                          : role.waitsForAnswer ? "稍待对方回应"
                                                : nullptr;
    if (refusal) {
      Reach<ChatPort>().AddNotice(refusal, 0);
      return;
    }
    if (Reach<ShellPort>().Stage().walkLock) return;
    // Walk targets lie on cells whose coordinates sum to an even number.
    if ((mapX + mapY) % 2 != 0) ++mapX;
  }
  if (Cursor) Cursor->KeepGroundPoint(mapX, mapY);
  const KitInput input = Input(InputKind::kMouseDown, button, shift, x, y);
  switch (mode) {
    case 0:
      // These refusals give no notice, and the point has already been kept in the cursor by then.
      if (role.refusesTargets || role.busy != 0 || role.workState == 5) return;
      Reach<MenPort>().WalkTo(role.aboardShip ? WalkKind::kAboard : WalkKind::kMap, mapX, mapY);
      return;
    case 1:
      // On home maps HomeClick gets the first try, and the man walks only if it returns false.
      if (IsHomeMap(scene.map) && Reach<HousingPort>().HomeClick(shift, rawX, mapY)) return;
      Reach<MenPort>().WalkTo(WalkKind::kScene, mapX, mapY);
      return;
    case 6:
    case 8:
      Reach<MenPort>().WalkTo(WalkKind::kZone, mapX, mapY);
      return;
    case 7:
    case 9:
      if (button == kLeft) {
        Reach<ShellPort>().Forward(mode == 7 ? InputTarget::kHqEditor : InputTarget::kHomeEditor,
                                   input);
      }
      return;
    case 12:
      if (button == kLeft) Reach<ShellPort>().Forward(InputTarget::kSeaZoneEditor, input);
      return;
    default:
      return;
  }
}

// Returns true to keep PressTail from running: when the left button is held, or when an editor
// lies under the mouse. The three work windows are told before the held-button check, so they hear
// of right presses even then.
bool Twb_MenuHandler::RightPress(TShiftState shift, int32_t x, int32_t y) {
  const KitScene scene = Reach<ScenePort>().Scene();
  const int32_t mode = SceneMode(scene);
  const KitInput input = Input(InputKind::kMouseDown, kRight, shift, x, y);
  if (mode == 7) Reach<ShellPort>().Forward(InputTarget::kHqWorkWindow, input);
  if (mode == 9) Reach<ShellPort>().Forward(InputTarget::kHomeWorkWindow, input);
  if (mode == 12) Reach<ShellPort>().Forward(InputTarget::kSeaBaseWindow, input);
  if (ButtonState & kLeftDown) return true;
  ButtonState |= kRightDown;
  Twb_GrBasic* over = MouseOverWidget();
  void* object = MouseOverObject();
  if (over) {
    over->RightMouseDown(shift, x, y);
  } else if (object) {
    const SceneObjectKind kind = Reach<ScenePort>().SceneObjectKindOf(object);
    if (kind == SceneObjectKind::kHomeObject) Reach<HousingPort>().RightClickHomeObject(object);
    if (kind == SceneObjectKind::kChild) Reach<SocietyPort>().RightClickChild(object);
    if (kind == SceneObjectKind::kHorse && !scene.interactionLocked && !Modal)
      Reach<MenPort>().RightClickObject(object);
  } else if (Cursor) {
    Cursor->RepeatLast();
  }
  if (auto* editor = dynamic_cast<Twb_Editor*>(over)) {
    // A right press on the chat line pastes the clipboard's text.
    const std::string text = platform::GetClipboardText();
    // Text goes only into an editor in the control bar, but any editor ends the press. It is fed
    // byte by byte, so a multi-byte character takes several CharInput calls, and the cast keeps
    // bytes above 127 from turning negative.
    if (!text.empty() && InWindow(GameWindow::kControlBar, editor)) {
      for (char c : text) editor->CharInput(uint8_t(c));
    }
    return true;
  }
  return false;
}

void Twb_MenuHandler::PressTail(int32_t button, TShiftState shift, int32_t x, int32_t y) {
  Twb_GrBasic* over = MouseOverWidget();
  // A press on either map closes the one opened by key; it is the map window that gets hidden,
  // even when the press was on the small map.
  if (MapKeyOpen &&
      (InWindow(GameWindow::kMapWindow, over) || InWindow(GameWindow::kSmallMap, over))) {
    MapKeyOpen = false;
    HideLater(Reach<ChatPort>().Window(GameWindow::kMapWindow));
  }
  if (ShowMapOpen && InWindow(GameWindow::kMazeMap, over)) {
    ShowMapOpen = false;
    HideLater(Reach<ChatPort>().Window(GameWindow::kMazeMap));
  }
  const KitScene scene = Reach<ScenePort>().Scene();
  const int32_t mode = SceneMode(scene);
  const KitInput input = Input(InputKind::kMouseDown, button, shift, x, y);
  if (!Modal && mode == 5) Reach<ShellPort>().Forward(InputTarget::kShipBuilding, input);
  if (!Modal && mode == 11) Reach<ShellPort>().Forward(InputTarget::kLightBuilder, input);
  if (MouseOverObject()) return;
  if (mode == 2 && Reach<BattlePort>().BattleRunning()) {
    Reach<ShellPort>().Forward(InputTarget::kBattleScreen, input);
    return;
  }
  if (mode == 4 && button == kLeft) Reach<ShellPort>().Forward(InputTarget::kDice, input);
  const KitRole role = Reach<MenPort>().Role();
  if (button == kRight && mode == 0 && scene.map == 6457 && role.racing && !role.raceFinished) {
    // The casts are needed because 155 does not fit a signed char, and braces do not allow
    // narrowing.
    Reach<NetPort>().SendRaw(std::string{char(155), char(42)});
  }
}

// ---- releases, moves and double clicks ----

void Twb_MenuHandler::MouseUp(int32_t button, TShiftState shift, int32_t x, int32_t y) {
  dropNextChar_ = false;
  if (!Reach<ShellPort>().Stage().exists) return;
  const KitInput input = Input(InputKind::kMouseUp, button, shift, x, y);
  Reach<ShellPort>().Forward(InputTarget::kBattleWidgets, input);
  const int32_t mode = SceneMode(Reach<ScenePort>().Scene());
  if (mode == 4) {
    Reach<ShellPort>().Forward(InputTarget::kDice, input);
    return;
  }
  if (mode == 3) {
    if (button == kRight) ButtonState &= uint8_t(~kRightDown);
    Reach<ShellPort>().Forward(InputTarget::kMiniGame, input);
    return;
  }
  if (mode == 5) Reach<ShellPort>().Forward(InputTarget::kShipBuilding, input);
  if (mode == 11) Reach<ShellPort>().Forward(InputTarget::kLightBuilder, input);
  if (mode == 7) Reach<ShellPort>().Forward(InputTarget::kHqEditor, input);
  if (mode == 9) Reach<ShellPort>().Forward(InputTarget::kHomeEditor, input);
  if (mode == 12) Reach<ShellPort>().Forward(InputTarget::kSeaZoneEditor, input);
  Twb_Cursor* cursor = Cursor.get();
  // In command mode no widget gets the release, but the button's bit must still be cleared, or
  // later presses of the other button would be dropped.
  if (cursor && cursor->CommandMode) {
    if (button == kLeft) ButtonState &= uint8_t(~kLeftDown);
    if (button == kRight) ButtonState &= uint8_t(~kRightDown);
    return;
  }
  // A drop or a dragged widget takes the release; the focus only hears of it, so a release over
  // the bare battle screen still ends the battle's press (and its button drag).
  bool taken = false;
  if (button == kRight) {
    // With the other button still down, only the bits are cleared: MouseDown ignored the second
    // press, so its release has no receiver. The left branch mirrors this.
    const bool leftDown = ButtonState & kLeftDown;
    ButtonState &= uint8_t(~kRightDown);
    if (leftDown) return;
    taken = RightDragSource != nullptr;
    if (Twb_GrBasic* target = RightDragSource ? RightDragSource : Focus)
      target->RightMouseUp(shift, x, y);
  } else if (button == kLeft) {
    const bool rightDown = ButtonState & kRightDown;
    ButtonState &= uint8_t(~(kHeldOnWidget | kLeftDown));
    if (rightDown) return;
    // A carried object comes first, then the source of a right drag, then the focus. The drag
    // source is noted before MouseUp is called, because that call may change it.
    if (cursor && cursor->Carrying && cursor->CarriedObject) {
      Reach<MenPort>().Drop(cursor->CarriedObject, shift, x, y);
      taken = true;
    } else if (Twb_GrBasic* target = RightDragSource ? RightDragSource : Focus) {
      taken = RightDragSource != nullptr;
      target->MouseUp(shift, x, y);
    }
  }
  // Middle releases get here too, since neither branch above handles them.
  if (!taken && !MouseOverObject() && Reach<BattlePort>().BattleRunning()) {
    Reach<ShellPort>().Forward(InputTarget::kBattleScreen, input);
  }
}

void Twb_MenuHandler::MouseMove(TShiftState shift, int32_t x, int32_t y) {
  SetMousePos(x, y);
  const KitScene scene = Reach<ScenePort>().Scene();
  const int32_t mode = SceneMode(scene);
  const KitInput input = Input(InputKind::kMouseMove, 0, shift, x, y);
  if (mode == 6 || mode == 7) Reach<ShellPort>().Forward(InputTarget::kHqEditor, input);
  if (mode == 8 || mode == 9) Reach<ShellPort>().Forward(InputTarget::kHomeEditor, input);
  if (mode == 12) Reach<ShellPort>().Forward(InputTarget::kSeaZoneEditor, input);
  if (mode == 3) {
    Reach<ShellPort>().Forward(InputTarget::kMiniGame, input);
    return;
  }
  if (mode == 4) Reach<ShellPort>().Forward(InputTarget::kDice, input);
  if (mode == 5) Reach<ShellPort>().Forward(InputTarget::kShipBuilding, input);
  if (mode == 11) Reach<ShellPort>().Forward(InputTarget::kLightBuilder, input);
  if (!Reach<ShellPort>().Stage().exists) return;
  // A held widget keeps the moves even when the mouse leaves it, and the battle widgets and screen
  // hear nothing until the release.
  if (ButtonState & kHeldOnWidget) {
    if (Focus) Focus->MouseDrag(shift, x, y);
    return;
  }
  Reach<ShellPort>().Forward(InputTarget::kBattleWidgets, input);
  if (Reach<BattlePort>().BattleRunning()) {
    Reach<ShellPort>().Forward(InputTarget::kBattleScreen, input);
    return;
  }
  Twb_GrBasic* over = MouseOverWidget();
  std::array<Twb_GrBasic*, 3> campButtons{};
  if (!scene.exists || !dynamic_cast<Twb_Button*>(over)) return;
  // The call fills the three buttons and returns the role's camp; outside 1 to 3 their looks stay
  // as they are. Camp 2, for example, owns campButtons[1].
  const int32_t camp = Reach<WarPort>().FamousFightCamp(campButtons);
  if (camp < 1 || camp > 3) return;
  // All three go to kind 8 first, so the button left behind loses its highlight before the hovered
  // one gets kind 0, and that only if it belongs to the role's own camp.
  for (Twb_GrBasic* campButton : campButtons) {
    if (campButton) campButton->SetKind(8);
  }
  if (over == campButtons[size_t(camp - 1)]) over->SetKind(0);
}

void Twb_MenuHandler::DblClick() {
  dropNextChar_ = false;
  if (!Reach<ShellPort>().Stage().exists) return;
  Twb_GrBasic* over = MouseOverWidget();
  // With a modal window open, only a widget inside it gets the double click; focus, battle and
  // scene objects get nothing.
  if (Modal) {
    if (over && Modal->Contains(over)) over->DblClick();
    return;
  }
  // The focus gets the double click, not the widget under the mouse, and the click still goes on
  // to the battle or the scene object.
  if (Focus) Focus->DblClick();
  if (Reach<BattlePort>().BattleRunning()) {
    Reach<ShellPort>().Forward(InputTarget::kBattleScreen, KitInput{InputKind::kDblClick});
    return;
  }
  void* object = MouseOverObject();
  if (object && !over) Reach<MenPort>().DoubleClickObject(object);
}
