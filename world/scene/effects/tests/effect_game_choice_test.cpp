/*
 * Checks which mini game ChooseEffectGame picks for an effect's kind and value, and the refusal it
 * gives instead. The facts go in as plain data and callbacks built by Facts, so no scene or role
 * has to exist. A game of -1 means that none starts, with or without a refusal text.
 */
#include "world/scene/effects/effect_game_choice.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// An art missing from the map reads as level -1, which keeps an unlearnt art apart from one at
// level 0: {3202, 0} starts game 6, an empty map is refused.
EffectGameFacts Facts(int32_t school, std::map<uint16_t, int32_t> levels = {}) {
  EffectGameFacts f;
  f.school = school;
  // The map is captured by value because the lambda is called after Facts has returned.
  f.artLevel = [levels](uint16_t art) {
    const auto it = levels.find(art);
    return it == levels.end() ? -1 : it->second;
  };
  f.artName = [](uint16_t art) { return "art" + std::to_string(art); };
  return f;
}

TEST(EffectGameChoiceTest, PlainValuesMapToTheirGames) {
  const std::pair<int32_t, int32_t> cases[] = {
      {0, 1},   {1, -1},  {2, 3},   {3, -1},  {9, 8},   {10, 9},  {11, 11}, {17, 17},
      {18, 18}, {19, 19}, {35, 35}, {36, -1}, {45, -1}, {46, 46}, {49, 49}, {50, -1},
      {51, -1}, {52, 52}, {54, 54}, {55, -1}, {59, -1}, {60, 60}, {61, -1}, {-1, -1}};
  for (const auto& [value, game] : cases) {
    const EffectGameChoice c = ChooseEffectGame(18, value, Facts(10));
    EXPECT_EQ(c.game, game) << value;
    EXPECT_TRUE(c.refusal.empty());
  }
  // Holding the ticket turns value 18 from game 18 into no game.
  EffectGameFacts ticket = Facts(10);
  ticket.holdsOneTicket50660 = true;
  EXPECT_EQ(ChooseEffectGame(18, 18, ticket).game, -1);
}

// Value 5 shows why the kind matters: school 10 gets game 4 under kind 26 but a refusal under kind
// 18.
TEST(EffectGameChoiceTest, SchoolGamesAskForTheirSchoolAndArt) {
  const struct {
    uint8_t kind;
    int32_t value, school;
    std::map<uint16_t, int32_t> levels;
    int32_t game;
    const char* refusal;
  } cases[] = {
      {18, 7, 32, {{3202, 0}}, 6, ""},
      {18, 7, 32, {{3202, 45}}, 6, ""},
      {18, 7, 32, {{3202, 85}}, 6, ""},
      {18, 7, 32, {{3202, 60}}, -1, "art3202等级不符"},
      {18, 7, 32, {{3202, 91}}, -1, "art3202等级不符"},
      {18, 7, 32, {{3202, 39}}, -1, "art3202等级不足"},
      {18, 7, 32, {}, -1, "你没有art3202武功"},
      {18, 7, 33, {{3202, 45}}, -1, "你不是血刀门弟子"},
      {26, 5, 10, {}, 4, ""},
      {18, 5, 26, {}, 4, ""},
      {18, 5, 12, {{1208, 1}}, 4, ""},
      {18, 5, 12, {}, -1, "你没有art1208武功"},
      {18, 5, 10, {}, -1, "你不是恒山派或华山派或血刀门或峨嵋派或武当派或星宿派或灵鹫宫弟子"},
      {18, 4, 36, {}, 2, ""},
      {18, 4, 19, {}, -1, "你没有art1904武功"},
      {18, 4, 19, {{1904, 3}}, 2, ""},
      {18, 4, 10, {}, -1, "你不是恒山派或灵鹫宫或古墓派弟子"},
      {18, 6, 25, {{2503, 1}}, 5, ""},
      {18, 6, 25, {}, -1, "你没有art2503武功"},
      {18, 8, 33, {}, 7, ""},
  };
  for (const auto& c : cases) {
    const EffectGameChoice choice = ChooseEffectGame(c.kind, c.value, Facts(c.school, c.levels));
    SCOPED_TRACE(testing::Message() << int(c.kind) << " " << c.value << " " << c.school);
    EXPECT_EQ(choice.game, c.game);
    EXPECT_EQ(choice.refusal, c.refusal);
  }
}

}  // namespace
