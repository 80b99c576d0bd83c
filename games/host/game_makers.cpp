#include "games/host/game_makers.h"

#include "games/action/drink_wine.h"
#include "games/action/vorn_paper.h"
#include "world/scene/services/hosted_game.h"

void InstallGameMakers() {
  if (!HostedGames) HostedGames.Create();
  // Each game adds the registration of its numbers here, one line each.
  RegisterDrinkWine(*HostedGames);
  RegisterPaperGame(*HostedGames);
}
