#include "games/host/game_makers.h"

#include "games/action/bird_game.h"
#include "games/action/fly_stone_jump.h"
#include "world/scene/services/hosted_game.h"

void InstallGameMakers() {
  if (!HostedGames) HostedGames.Create();
  // Each game adds the registration of its numbers here, one line each.
  RegisterJumpGame(*HostedGames);
  RegisterBirdGame(*HostedGames);
}
