/*
 * Sends the table-leave pair while the game is still hosted, then ends it.
 */
#include "games/host/table_game_end.h"

#include "games/action/game_end.h"
#include "world/scene/services/table_leaving.h"

void LeaveHostedTable() {
  SendLeaveTablePair();
  EndHostedGame();
}
