/*
 * Pins down what ApplySpriteRules does to a drawing's arguments, which it takes by reference and
 * rewrites in place. The first test runs a table of single calls and compares all six values and
 * the returned flag. The second makes several calls in a row, since the cycling sprites pick their
 * picture by the global SpriteCycleCounter, which lives on between calls and so is set before and
 * put back to 0 after.
 */
#include "gfx/sprites/sprite_rules.h"

#include <gtest/gtest.h>

namespace {

struct Args {
  // Rows that give only place and sprite start from 1, 5, 25, so a rule that leaves these alone
  // shows in the result, as with 10002.
  int x = 0, y = 0, sprite = 0, action = 1, direction = 5, frame = 25;
  bool operator==(const Args&) const = default;
};

void PrintTo(const Args& a, std::ostream* os) {
  *os << "(" << a.x << ", " << a.y << ") sprite " << a.sprite << " action " << a.action
      << " direction " << a.direction << " frame " << a.frame;
}

TEST(SpriteRulesTest, RulesChangeTheArgumentsInPlace) {
  const struct {
    Args in;
    // Some offsets shrink to three quarters when this is false, cut towards zero: 67 and 5 become
    // 50 and 3. Others, like 41391's -165 and -240, stay the same.
    bool full;
    Args out;
    bool fixed;
  } cases[] = {
      {{0, 0, 41026}, true, {67, 5, 41026, 4, 0, 0}, true},
      {{0, 0, 41026}, false, {50, 3, 41026, 4, 0, 0}, true},
      {{0, 0, 41003}, false, {-3, 3, 41003, 4, 0, 0}, true},  // -5 at three quarters
      {{0, 0, 43500}, true, {0, 0, 43500, 4, 0, 0}, true},
      {{0, 0, 20506}, true, {0, 67, 20506, 1, 5, 25}, false},
      {{0, 0, 20506}, false, {0, 50, 20506, 1, 5, 25}, false},
      {{0, 0, 41391, 1}, true, {-165, -240, 41391, 3, 0, 9}, true},
      {{0, 0, 41391, 1}, false, {-165, -240, 41391, 3, 0, 9}, true},
      {{0, 0, 41397, 3}, true, {-105, -220, 41397, 3, 0, 25}, true},
      {{0, 0, 41051, 2}, true, {2, -10, 41051, 3, 0, 9}, true},
      {{0, 0, 41051, 1}, true, {-45, -13, 41051, 3, 0, 9}, true},
      {{0, 0, 41293, 1}, true, {0, 0, 41293, 3, 0, 9}, true},
      {{0, 0, 44006, 3}, true, {-55, -65, 44006, 3, 0, 25}, true},
      {{0, 0, 44002, 3}, true, {-40, -60, 44002, 3, 0, 25}, true},
      {{0, 0, 44035, 3}, true, {-50, -120, 44035, 3, 0, 25}, true},
      {{0, 0, 44047, 3}, true, {-65, -110, 44047, 3, 0, 25}, true},
      {{0, 0, 44050, 3}, true, {-50, -110, 44050, 3, 0, 25}, true},
      {{0, 0, 44029, 3}, true, {-20, -225, 44029, 3, 0, 25}, true},
      {{0, 0, 44080, 3}, true, {0, 0, 44080, 3, 0, 25}, true},
      {{0, 0, 41185}, true, {0, 0, 41185, 3, 0, 25}, false},
      {{0, 0, 41193}, false, {0, 51, 41193, 3, 0, 25}, false},
      {{0, 0, 41078}, true, {0, 0, 41078, 3, 0, 5}, false},
      {{0, 0, 41079}, true, {0, 0, 41079, 3, 0, 1}, false},
      {{0, 0, 41380}, true, {0, 0, 41380, 2, 0, 0}, false},
      {{0, 0, 20603}, true, {0, 0, 20603, 1, 5, 1}, false},
      {{0, 0, 42005}, true, {0, 0, 42005, 1, 0, 1}, false},
      {{0, 0, 42017}, true, {0, 0, 42017, 1, 0, 1}, false},
      {{0, 0, 42020}, true, {0, 0, 42020, 1, 0, 1}, false},
      {{0, 0, 42024}, true, {0, 0, 42024, 1, 0, 1}, false},
      {{0, 0, 66003}, true, {0, 0, 66003, 4, 0, 0}, false},
      {{7, 8, 10002}, true, {7, 8, 10002, 1, 5, 25}, false},
  };
  for (const auto& c : cases) {
    Args a = c.in;
    const bool fixed = ApplySpriteRules(a.x, a.y, a.sprite, a.action, a.direction, a.frame, c.full);
    EXPECT_EQ(a, c.out) << c.in.sprite << (c.full ? " full" : " reduced");
    EXPECT_EQ(fixed, c.fixed) << c.in.sprite;
  }
}

TEST(SpriteRulesTest, CyclingSpritesStepThroughSubPicturesOnOneSharedCounter) {
  SpriteCycleCounter = 0;
  std::vector<int> drawn;
  for (int call = 0; call < 12; ++call) {
    Args a{0, 0, 42007};
    EXPECT_TRUE(ApplySpriteRules(a.x, a.y, a.sprite, a.action, a.direction, a.frame, true));
    // Compares a.sprite with itself, so only the other five values are tested here; the numbers
    // drawn are judged together below.
    EXPECT_EQ(a, (Args{0, 0, a.sprite, 4, 0, 0}));
    drawn.push_back(a.sprite);
  }
  // The run fits a counter raised before use and wrapped at 12, with sub-picture counter / 4 + 1:
  // calls 1 to 3 give 1, call 4 gives 2, call 8 gives 3, and call 12 is back at 0, so 1.
  EXPECT_EQ(drawn, (std::vector<int>{420071, 420071, 420071, 420072, 420072, 420072, 420072, 420073,
                                     420073, 420073, 420073, 420071}));
  // The sixteen-step sprites advance the same counter.
  SpriteCycleCounter = 11;
  Args a{0, 0, 42012};
  ApplySpriteRules(a.x, a.y, a.sprite, a.action, a.direction, a.frame, false);
  // Raised from 11 to 12, which sixteen steps allow, the counter gives 12 / 4 + 1 = 4.
  EXPECT_EQ(a.sprite, 420124);
  a = {0, 0, 42001};
  ApplySpriteRules(a.x, a.y, a.sprite, a.action, a.direction, a.frame, false);
  // One step further, 13 is past this sprite's twelve and wraps to 1.
  EXPECT_EQ(SpriteCycleCounter, 1);
  EXPECT_EQ(a.sprite, 420011);
  SpriteCycleCounter = 0;
}

}  // namespace
