#include "games/host/game_makers.h"

#include "games/board/go_game.h"
#include "world/scene/services/hosted_game.h"

void InstallGameMakers() {
  if (!HostedGames) HostedGames.Create();
  // Each game adds the registration of its numbers here, one line each.
  RegisterGoGame();
}
