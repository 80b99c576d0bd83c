#include "games/host/game_makers.h"

#include "games/board/chess_mj_table.h"
#include "games/board/poker_table.h"
#include "world/scene/services/hosted_game.h"

void InstallGameMakers() {
  if (!HostedGames) HostedGames.Create();
  // Each game adds the registration of its numbers here, one line each.
  RegisterChessMjGame(*HostedGames);
  RegisterPokerGame(*HostedGames);
}
