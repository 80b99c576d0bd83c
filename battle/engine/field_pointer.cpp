// The battle screen's pointer: a move updates the command under the pointer, the aimed cell and
// a dragged command button; a press records the button and runs the click's steps.
#include <cstdlib>

#include "base/list_has.h"
#include "base/port.h"
#include "battle/engine/battle_state.h"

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

void TLUMEK_Fight::ClickField(int32_t x, int32_t y, uint8_t button) {
  MouseDown = 1;
  MouseButton = button;
  if (button == kLeftPress) {
    MarkRange(0, 0);
    NotBuilt("ClickResultButton");
    if (OwnFighterReady()) {
      if (CommandArmed == 0)
        ContinueAction();
      else if (CommandStage == 2 && ItemAtPointer() != 0)
        ExecuteInnerPowerCommand();
      else if (CommandStage == 1 && RequestedCommand != 0)
        ExecuteCommand(true);
    }
    if (BattleKind == kWarKind) NotBuilt("WarFieldClick");
    return;
  }
  if (button != kRightPress) return;
  CenterView(Players[0].PosX, Players[0].PosY);
  NotBuilt("CancelAutoModeForMercenary");
  StopContinuousAction();
  StartButtonDrag(x, y);
  ReturnChosenItem();
  UpdateFighterMarks();
  ZonePostPass();
  ItemAimMode = 0;
  RepeatPending = 0;
  NotBuilt("FirearmReloadCancel");
  if (BattleKind == kWarKind) NotBuilt("WarFieldRightClick");
}
