/*
 * Feeds finished mini games to the reward rules and compares what they pay, with no scene or
 * fixture needed. A game end goes in as a plain record, and the outcome comes back with an
 * optional training message, the notices and an optional event result. The training flag decides
 * which side is filled, so training and event ends have their own tables. The last test checks
 * separately which games are counted.
 */
#include "world/scene/services/mini_game_rewards.h"

#include <gtest/gtest.h>

namespace {

// Rows that name no school get 10. The fish, game master, event and needle fields keep their
// defaults, and the tests that need them set them afterwards.
MiniGameEnd End(int32_t game, int32_t result, bool training, int32_t school = 10) {
  MiniGameEnd e;
  e.game = game;
  e.result = result;
  e.training = training;
  e.school = school;
  return e;
}

TEST(MiniGameRewardsTest, TrainingGamesPayByResultAndSchool) {
  // The message value and the number in the notice can differ: game 7 with result 4 expects value
  // 4 but a gain of 5, and game 6 with result 11 expects value 0 but a gain of 110. A result of
  // 300 in game 7 is held at 127 in both.
  const struct {
    MiniGameEnd end;
    TrainingResult message;
    std::vector<std::string> notices;
  } cases[] = {
      {End(2, 7, true, 36), {1, 3}, {"搏击格斗熟练度加12"}},
      {End(2, 11, true, 19), {1, 5}, {"恒山身法熟练度加25"}},
      {End(2, 4, true, 36), {1, 0}, {"能力太差尚待加强"}},
      {End(5, 27, true), {6, 30}, {"天罗地网势熟练度加50"}},
      {End(5, 28, true), {6, 0}, {"古墓弟子为你感到惭愧"}},
      {End(1, 1, true), {4, 1}, {"基本内功熟练度加10，酒醉度加最大的一半"}},
      {End(4, 1, true, 12), {3, 1}, {"峨嵋身法熟练度加12"}},
      {End(4, 0, true, 15), {3, 0}, {"华山身法熟练度加2"}},
      {End(6, 3, true), {2, 3}, {"血刀刀法熟练度加30"}},
      {End(6, 11, true), {2, 0}, {"血刀刀法熟练度加110"}},
      {End(7, 300, true), {5, 127}, {"毒术熟练度加127"}},
      {End(7, 4, true), {5, 4}, {"毒术熟练度加5"}},
      {End(8, 12, true, 23), {7, 9}, {"金雁功熟练度加90"}},
      {End(12, 6, true), {11, 6}, {"基本身法熟练度加6", "门派技能熟练度加50"}},
      {End(13, 4, true), {9, 4}, {"天罗地网势熟练度加40", "门派技能熟练度加50"}},
      {End(1, 0, true), {4, 0}, {"酒量尚需练习"}},
      {End(2, 3, true, 25), {1, 1}, {"基本暗器熟练度加3"}},
      {End(6, 0, true), {2, 0}, {"血刀弟子为你感到惭愧"}},
      {End(7, 10, true), {5, 10}, {"毒术熟练度加10"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.end.game << " " << c.end.result);
    const MiniGameOutcome out = MiniGameRewards(c.end);
    // The message is dereferenced next, so an empty one must end the test here.
    ASSERT_TRUE(out.training);
    EXPECT_EQ(*out.training, c.message);
    EXPECT_EQ(out.notices, c.notices);
    EXPECT_FALSE(out.eventResult) << "training games report nothing to the event pack";
  }
}

TEST(MiniGameRewardsTest, TheFishGameCountsScoreAndCatches) {
  MiniGameEnd e = End(11, 0, true);
  e.fishScore = 4;
  e.fishCatches = 2;
  MiniGameOutcome out = MiniGameRewards(e);
  EXPECT_EQ(*out.training, (TrainingResult{10, 10}));
  EXPECT_EQ(out.notices, std::vector<std::string>{"基本内功熟练度上升100点"});
  // The fish value goes up to 255, the most one byte holds, unlike the 127 of game 7.
  e.fishScore = 250;
  EXPECT_EQ(MiniGameRewards(e).training->value, 255);
}

TEST(MiniGameRewardsTest, EventGamesReportSuccessFailureOrTheirResult) {
  // An empty report differs from 0: zero tells the event of a failure, empty tells it nothing.
  // Success starts at 9 for game 8, 10 for game 26 and 7 for game 46, while games 3 and 29 pass
  // their result on.
  const struct {
    MiniGameEnd end;
    std::optional<int32_t> report;
  } cases[] = {
      {End(1, 1, false), 1},
      {End(1, 0, false), 0},
      {End(3, 5, false), 5},
      {End(6, 0, false), 2},
      {End(8, 8, false), 0},
      {End(8, 9, false), 1},
      {End(26, 10, false), 1},
      {End(26, 9, false), 0},
      {End(46, 7, false), 1},
      {End(46, 6, false), 0},
      {End(25, 3, false), 1},
      {End(29, 4, false), 4},
      {End(37, 1, false), std::nullopt},
      {End(0, 1, false), std::nullopt},
      {End(18, 1, true), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.end.game << " " << c.end.result);
    EXPECT_EQ(MiniGameRewards(c.end).eventResult, c.report);
  }
  MiniGameEnd gm = End(26, 0, false);
  gm.gameMaster = true;
  EXPECT_EQ(MiniGameRewards(gm).eventResult, 1) << "a game master's game 26 ends with 10";
  MiniGameEnd race = End(49, 30, false);
  EXPECT_FALSE(MiniGameRewards(race).eventResult) << "only an event game of kind 26 reports";
  race.eventGame26 = true;
  EXPECT_EQ(MiniGameRewards(race).eventResult, 1);
  EXPECT_TRUE(MiniGameRewards(race).cursorReset);
  // The game master's fixed 20 replaces the 30 that has just succeeded, so the same race now
  // reports failure.
  race.gameMaster = true;
  EXPECT_EQ(MiniGameRewards(race).eventResult, 0) << "a game master's game 49 ends with 20";
  MiniGameEnd lights = End(46, 0, false);
  lights.gameMaster = true;
  EXPECT_EQ(MiniGameRewards(lights).eventResult, 1) << "a game master's game 46 ends with 7";
  // The result is 0, so the value of 1 comes from the needle mark.
  MiniGameEnd needle = End(9, 0, true);
  needle.needleMarkX = true;
  EXPECT_EQ(*MiniGameRewards(needle).training, (TrainingResult{8, 1}));
}

TEST(MiniGameRewardsTest, CountedGames) {
  // The host pays nothing for a counted game that ends within ten seconds of the previous end, so
  // this list decides which games that wait applies to.
  for (int32_t g : {1, 9, 11, 17, 19, 20, 47, 53, 54, 60}) EXPECT_TRUE(MiniGameIsCounted(g)) << g;
  for (int32_t g : {0, 10, 18, 21, 25, 26, 36, 46, 49, 57, 64})
    EXPECT_FALSE(MiniGameIsCounted(g)) << g;
}

}  // namespace
