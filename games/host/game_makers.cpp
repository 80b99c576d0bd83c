/*
 * Fills the one shared table from which hosted games are made by number. Each call below hands the
 * table to a game's own registration function, so the game numbers stay with the games and do not
 * appear here. RegisterSharkFeeding, for one, assigns to entry 58 a function that builds a
 * TWex_SharkGame when called, so registering it loads no pictures and starts no countdown. Because
 * that is a plain assignment, a later registration under the same number would replace the earlier
 * maker.
 */
#include "games/host/game_makers.h"

#include "games/action/arrow_dodge.h"
#include "games/action/assassin_run.h"
#include "games/action/ball_puzzle.h"
#include "games/action/bee_swat.h"
#include "games/action/bird_game.h"
#include "games/action/catch_fish.h"
#include "games/action/clinic.h"
#include "games/action/drink_wine.h"
#include "games/action/duel.h"
#include "games/action/falling_people.h"
#include "games/action/find_cake.h"
#include "games/action/fire_toad.h"
#include "games/action/fly_stab.h"
#include "games/action/fly_stone_jump.h"
#include "games/action/fruit_catch.h"
#include "games/action/hit_light.h"
#include "games/action/inner_force.h"
#include "games/action/jigsaw.h"
#include "games/action/mud_dolls.h"
#include "games/action/needle_carving.h"
#include "games/action/odd_even.h"
#include "games/action/poison_catch.h"
#include "games/action/river_crossing.h"
#include "games/action/spot_differences.h"
#include "games/action/valley_flight.h"
#include "games/action/vorn_paper.h"
#include "games/board/chess_mj_table.h"
#include "games/board/go_game.h"
#include "games/board/gobang_table.h"
#include "games/board/poker_table.h"
#include "games/shark/shark_feeding.h"
#include "games/shark/shark_race.h"
#include "games/shark/shark_training.h"
#include "world/scene/services/hosted_game.h"

void InstallGameMakers() {
  // The table must exist before the first registration dereferences it. It is created only when
  // absent, so a second call keeps the makers already there and works on the same table.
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
  RegisterFireToadGame(*HostedGames);
  RegisterPoisonGames(*HostedGames);
  RegisterValleyFlightGame(*HostedGames);
  RegisterAssassinGames(*HostedGames);
  RegisterOddEvenGame(*HostedGames);
  RegisterInnerForceGame(*HostedGames);
  RegisterRiverCrossingGame(*HostedGames);
  RegisterMudDollsGame(*HostedGames);
  RegisterSharkTraining(*HostedGames);
  // Takes number 58, which no other game may use; its maker ignores the argument it is called
  // with.
  RegisterSharkFeeding(*HostedGames);
  RegisterSharkRaceGame(*HostedGames);
  RegisterBeeGame(*HostedGames);
  RegisterFlyStabGame(*HostedGames);
  RegisterDuelGame(*HostedGames);
  RegisterSpotDifferencesGame(*HostedGames);
  RegisterFindCake(*HostedGames);
  RegisterNeedleCarving(*HostedGames);
  RegisterBallPuzzle(*HostedGames);
  RegisterClinicGame(*HostedGames);
  RegisterCatchFishGame(*HostedGames);
  RegisterFruitGame(*HostedGames);
  RegisterFallingPeopleGame(*HostedGames);
}
