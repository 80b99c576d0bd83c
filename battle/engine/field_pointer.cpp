// The battle screen's pointer: a move updates the command under the pointer, the aimed cell and
// a dragged command button; a press records the button and runs the click's steps.
#include <cstdlib>

#include "base/list_has.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/command_checks.h"
#include "battle/engine/war_field_rules.h"

namespace {

constexpr uint8_t kLeftPress = 0, kRightPress = 1;
constexpr uint8_t kWarKind = 19;
// The aim is not updated while the pointer stays this close to the aim marker.
constexpr int32_t kAimSlack = 15;
// The marker sits this far right of and below the aimed cell's anchor.
constexpr int32_t kAimMarkDX = 48, kAimMarkDY = 16;
constexpr int32_t kEffectMarks = 5;
// The pending commands whose covered cells follow the aim.
constexpr uint8_t kAimFollowingCommands[] = {2, 3, 4, 5, 6, 17, 19, 20, 27};
// A watcher's leave button and the result strip at the top of the screen.
struct Strip {
  int32_t left, right, top, bottom;
};
constexpr Strip kLeaveButton{316, 452, 6, 21}, kResultStrip{301, 499, 6, 21};
constexpr uint8_t kWatcherJoin = 6;
constexpr uint16_t kLeaveResult = 33;

}  // namespace

void TLUMEK_Fight::PointerMoved(int32_t x, int32_t y) {
  if (x != MouseX || y != MouseY) {
    MouseX = x;
    MouseY = y;
    if (CommandStage == 1) RequestedCommand = CommandButtonAt();
    if (std::abs(x - AimMarkX) > kAimSlack || std::abs(y - AimMarkY) > kAimSlack) {
      MarkRange(0, 0);
      if (AimX != PrevAimX || AimY != PrevAimY) {
        // An aim past the last cell names no cell: the marker stays.
        if (InGrid(AimY, AimX)) {
          const CellRecord& aimed = CellRecordAt(AimY, AimX);
          AimMarkX = aimed.BaseX + ViewX + kAimMarkDX;
          AimMarkY = aimed.BaseY + ViewY + kAimMarkDY;
        }
        if (ListHas(kAimFollowingCommands, PendingCommand)) MarkRange(kEffectMarks, 0);
        RefreshAimHover();
      }
    }
  }
  MoveDraggedButton(x, y);
}

void TLUMEK_Fight::ClickResultButton() {
  const auto pointerIn = [this](const Strip& s) {
    return MouseX >= s.left && MouseX <= s.right && MouseY >= s.top && MouseY <= s.bottom;
  };
  if (JoinMode == kWatcherJoin && pointerIn(kLeaveButton)) {
    SetResultCode(kLeaveResult);
    ForceResult = 1;
    UpdateResult();
  }
  if (ResultCode() != 0 && pointerIn(kResultStrip) &&
      (RequestedCommand == 0 || Players[0].Dead != 0)) {
    LeaveEarly = 1;
    UpdateResult();
  }
}

void TLUMEK_Fight::ClickField(int32_t x, int32_t y, uint8_t button) {
  MouseDown = 1;
  MouseButton = button;
  if (button == kLeftPress) {
    MarkRange(0, 0);
    ClickResultButton();
    if (OwnFighterReady()) {
      if (CommandArmed == 0)
        ContinueAction();
      else if (CommandStage == 2 && ItemAtPointer() != 0) {
        // The entry under the pointer now, not the one the last tick saw.
        RequestedItem = ItemAtPointer();
        ExecuteInnerPowerCommand();
      }
      else if (CommandStage == 1 && RequestedCommand != 0)
        ExecuteCommand(true);
    }
    if (BattleKind == kWarKind) WarFieldClick(*this, x, y);
    return;
  }
  if (button != kRightPress) return;
  CenterView(Players[0].PosX, Players[0].PosY);
  CancelAutoModeForMercenary();
  StopContinuousAction();
  StartButtonDrag(x, y);
  ReturnChosenItem();
  UpdateFighterMarks();
  ZonePostPass();
  ItemAimMode = 0;
  RepeatPending = 0;
  Human& own = Players[0];
  if (OwnFirearmTimed() && own.EffectObjectA->Running == 0) {
    ClearAimMarks();
    ExecuteSkill(0, 0);
    MarkRange(kMarkAim, 0);
    MarkRange(kMarkEffect, 0);
    own.FirearmArmed = 0;
  }
  if (BattleKind == kWarKind) WarFieldRightClick(*this);
}
