// The own walk or jump to a cell: ordered by a field click and reported to the server, or only
// prepared locally.
#include <cmath>
#include <cstdint>

#include "battle/engine/battle_sender.h"
#include "battle/engine/battle_state.h"

namespace {

constexpr uint8_t kMoveMessage = 211;
constexpr uint8_t kPlayers = 1;
constexpr uint8_t kMoving = 1;

}  // namespace

void TLUMEK_Fight::OrderOwnMove(uint8_t row, uint8_t column) {
  MoveOrdered = MoveOrderedToo = 1;
  StartOwnMove(row, column, OwnMoveKind());
  SendBattleCommand(kMoveMessage, row, column);
}

void TLUMEK_Fight::StartOwnMove(uint8_t row, uint8_t column, uint8_t jumpKind) {
  if (!InGrid(row, column)) return;
  Human& own = Players[0];
  MoveOrdered = MoveOrderedToo = 1;
  NoteZoneMove(row, column);
  TracePath(row, column, 0, kPlayers, own.CellX, own.CellY);
  const CellRecord& target = CellRecordAt(row, column);
  own.DestX = target.PixelX - kAnchorDX - ViewX;
  own.DestY = target.PixelY - kAnchorDY - ViewY;
  own.JumpKind = jumpKind;
  // A jump keeps the fighter standing until its walk begins: the walk starts only from a
  // standing fighter, and sets it walking itself.
  if (jumpKind != 0) {
    own.JumpLength = int32_t(
        std::lround(std::hypot(double(own.DestX - own.RestX), double(own.DestY - own.RestY))));
  }
  BreakOwnFormation();
  own.ActionCode = 0;
  FinishOwnAction(true);
  own.CurrentAction = kMoving;
  BeginOwnMove(row, column);
}
