#include "base/special_attacks.h"

#include <gtest/gtest.h>

namespace {

// The edges of every range, the gaps between them and the ends of 5500-5532.
TEST(SpecialAttackIdTest, OnlyTheTrainableAttacks) {
  struct Case {
    int32_t art;
    bool trainable;
  };
  const Case cases[] = {{5499, false}, {5500, true},  {5505, true},   {5506, false},
                        {5507, true},  {5508, false}, {5509, true},   {5510, true},
                        {5511, false}, {5520, false}, {5521, true},   {5532, true},
                        {5533, false}, {0, false},    {-5500, false}, {655000, false}};
  for (const Case& c : cases) EXPECT_EQ(IsSpecialAttackId(c.art), c.trainable) << c.art;
}

}  // namespace
