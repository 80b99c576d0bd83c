#include "games/host/game_makers.h"

#include "games/action/arrow_dodge.h"
#include "games/action/bird_game.h"
#include "games/action/catch_fish.h"
#include "games/action/clinic.h"
#include "games/action/drink_wine.h"
#include "games/action/falling_people.h"
#include "games/action/fly_stone_jump.h"
#include "games/action/fruit_catch.h"
#include "games/action/hit_light.h"
#include "games/action/jigsaw.h"
#include "games/action/vorn_paper.h"
#include "games/board/chess_mj_table.h"
#include "games/board/go_game.h"
#include "games/board/gobang_table.h"
#include "games/board/poker_table.h"
#include "world/scene/services/hosted_game.h"

void InstallGameMakers() {
  if (!HostedGames) HostedGames.Create();
  // Each game adds the registration of its numbers here, one line each.
  RegisterGoBangGame(*HostedGames);
  RegisterChessMjGame(*HostedGames);
  RegisterHitLightGames(*HostedGames);
  RegisterArrowDodgeGame(*HostedGames);
  RegisterJigsawGames(*HostedGames);
  RegisterGoGame(*HostedGames);
  RegisterDrinkWine(*HostedGames);
  RegisterPaperGame(*HostedGames);
  RegisterJumpGame(*HostedGames);
  RegisterBirdGame(*HostedGames);
  RegisterPokerGame(*HostedGames);
  RegisterClinicGame(*HostedGames);
  RegisterCatchFishGame(*HostedGames);
  RegisterFruitGame(*HostedGames);
  RegisterFallingPeopleGame(*HostedGames);
}
