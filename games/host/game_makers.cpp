#include "games/host/game_makers.h"

#include "games/action/arrow_dodge.h"
#include "games/action/hit_light.h"
#include "games/action/jigsaw.h"
#include "world/scene/services/hosted_game.h"

void InstallGameMakers() {
  if (!HostedGames) HostedGames.Create();
  // Each game adds the registration of its numbers here, one line each.
  RegisterHitLightGames(*HostedGames);
  RegisterArrowDodgeGame(*HostedGames);
  RegisterJigsawGames(*HostedGames);
}
