/*
 * Maps an effect's value to a mini-game number, or to -1 with or without a refusal text. Values 4
 * to 8 go through SchoolGame, which tests the role's school and, for some schools, a martial art;
 * the rest need no school. Everything about the role comes in through the facts, so the choice
 * itself shows nothing and changes nothing.
 */
#include "world/scene/effects/effect_game_choice.h"

#include <algorithm>
#include <initializer_list>

#include "base/text_tables.h"

namespace {

// Joins the school names with "或" between them, so three codes read "你不是A或B或C弟子"; each code is
// used directly as an index into the name table.
std::string NotOfSchools(std::initializer_list<int32_t> schools) {
  std::string text = "你不是";
  bool first = true;
  for (const int32_t school : schools) {
    if (!first) text += "或";
    text += SchoolNamesByCode[school];
    first = false;
  }
  return text + "弟子";
}

EffectGameChoice Refused(std::string text) {
  return {-1, std::move(text)};
}

// The school game g for a role of the school that knows the art.
EffectGameChoice WhenArtKnown(int32_t game, uint16_t art, const EffectGameFacts& facts) {
  // Level 0 counts as known; only a negative level means not learnt.
  if (facts.artLevel(art) >= 0) return {game, {}};
  return Refused("你没有" + facts.artName(art) + "武功");
}

bool InList(int32_t school, std::initializer_list<int32_t> list) {
  return std::find(list.begin(), list.end(), school) != list.end();
}

EffectGameChoice SchoolGame(uint8_t kind, int32_t value, const EffectGameFacts& f) {
  const int32_t school = f.school;
  switch (value) {
    case 4:
      if (school == 25 || school == 36) return {2, {}};
      if (school == 19) return WhenArtKnown(2, 1904, f);
      return Refused(NotOfSchools({19, 36, 25}));
    case 5: {
      // Kind 26 skips the school test for this value, and for no other.
      if (kind == 26 || InList(school, {19, 26, 33})) return {4, {}};
      constexpr struct {
        int32_t school;
        uint16_t art;
      } kArts[] = {{11, 1103}, {12, 1208}, {15, 1509}, {32, 3204}, {36, 3604}};
      for (const auto& a : kArts)
        if (school == a.school) return WhenArtKnown(4, a.art, f);
      return Refused(NotOfSchools({19, 15, 32, 12, 11, 33, 36}));
    }
    case 6:
      if (school == 25) return WhenArtKnown(5, 2503, f);
      return Refused(NotOfSchools({25}));
    case 7: {
      if (school != 32) return Refused(NotOfSchools({32}));
      const int32_t level = f.artLevel(3202);
      if (level < 0) return Refused("你没有" + f.artName(3202) + "武功");
      // Level 0, 40 to 50 and 81 to 90 may play: level 20 is refused as too low, level 60 as not
      // matching.
      if (level == 0 || (level >= 40 && level <= 50) || (level >= 81 && level <= 90))
        return {6, {}};
      return Refused(f.artName(3202) + (level < 40 ? "等级不足" : "等级不符"));
    }
    default:  // 8
      if (school == 33) return {7, {}};
      return Refused(NotOfSchools({33}));
  }
}

}  // namespace

EffectGameChoice ChooseEffectGame(uint8_t effectKind, int32_t value, const EffectGameFacts& facts) {
  if (value >= 4 && value <= 8) return SchoolGame(effectKind, value, facts);
  switch (value) {
    case 0:
      return {1, {}};
    case 2:
      return {3, {}};
    case 9:
      return {8, {}};
    case 10:
      return {9, {}};
    case 18:
      // This -1 carries no refusal text, so the caller ends the effect silently.
      return {facts.holdsOneTicket50660 ? -1 : 18, {}};
    default:
      break;
  }
  // These values are their own game numbers, so 12 starts game 12; the others, such as 1 or 3,
  // start none.
  const bool same = (value >= 11 && value <= 35) || (value >= 46 && value <= 49) ||
                    (value >= 52 && value <= 54) || value == 60;
  return {same ? value : -1, {}};
}
