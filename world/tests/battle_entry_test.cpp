/*
 * Drives the scene into a battle and out of it through the services fixture. StartBattleAt leaves
 * a BattleSetup with the services, a running effect sends a request and waits, and
 * ReturnFromBattle clears that wait.
 */
#include <gtest/gtest.h>

#include "world/man.h"
#include "world/tests/services_fixture.h"

namespace {

using BattleEntryTest = ServicesTest;

TEST_F(BattleEntryTest, AnNpcTargetIsOffsetAndMap1801FightsOnTheFixedGround) {
  int32_t target = 5012;
  scene->StartBattleAt(target, 1, 2, 0, 3, 4);
  // The NPC target gains 100000000, written back into the caller's variable: 5012 becomes
  // 100005012.
  EXPECT_EQ(target, 100005012);
  int32_t man = 77;
  scene->mapNumber = 1801;
  scene->StartBattleAt(man, 1, 2, 1, 3, 4);
  EXPECT_EQ(man, 77);
  // Index 0 holds the first battle and index 1 the one on map 1801.
  ASSERT_EQ(services->setups.size(), 2u);
  const BattleSetup& s = services->setups[1];
  EXPECT_EQ(s.groundSource, 8);
  EXPECT_EQ(s.groundPicture, 990200);
  EXPECT_EQ(s.setupByte2, 3);
  EXPECT_EQ(s.setupByte3, 4);
  EXPECT_GE(s.seed, 0);
  EXPECT_LT(s.seed, 113465536);
}

TEST_F(BattleEntryTest, AnEventBattleAsksTheServerAndWaitsForItsEnd) {
  Own().SetMap(1000);
  TRusk_Effect& battle = Push(2);
  battle.Id = 33;
  battle.EventId = 7;
  Run();
  EXPECT_TRUE(scene->effectBusy);
  EXPECT_TRUE(scene->battleRequestPending);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u) << "the event answer, then the battle";
  EXPECT_EQ(sent[1].substr(0, 2), "30");
  // Ends the wait: the request flag drops and the effect that asked leaves the queue.
  scene->ReturnFromBattle();
  EXPECT_EQ(services->battlesLeft, 1);
  EXPECT_FALSE(scene->battleRequestPending);
  EXPECT_EQ(scene->EffectCount(), 0);
}

TEST_F(BattleEntryTest, ReturningFromTheRideScenesEntersSceneMode) {
  Own().SetMap(6457);
  scene->sceneMode = 2;
  scene->ReturnFromBattle();
  EXPECT_EQ(scene->sceneMode, 1);
  EXPECT_FALSE(scene->awaitingArrival);
}

}  // namespace
