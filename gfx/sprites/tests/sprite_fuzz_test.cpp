// Random and damaged sprite sets and palette files: loading and drawing them must neither crash
// nor touch memory it does not own.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "gfx/sprites/mainrole.h"
#include "gfx/tests/sprite_world.h"
#include "platform/surface.h"

namespace {

using sprite_test::Scene;
using sprite_test::SolidSet;
using sprite_test::SpriteWorld;

std::string RandomBytes(std::mt19937& rng, size_t n) {
  std::string s(n, '\0');
  for (char& c : s) c = char(rng());
  return s;
}

// A valid set with a few bytes changed, often in the header and frame table.
std::string Damaged(std::mt19937& rng) {
  // One set in eight gets 14 to 21 frames per direction, the others 1 to 3, so both long and short
  // frame tables are damaged.
  const int perDirection = rng() % 8 == 0 ? 14 + int(rng() % 8) : 1 + int(rng() % 3);
  std::string entry =
      SolidSet(uint16_t(rng()), perDirection, int16_t(rng() % 200) - 100,
               int16_t(rng() % 200) - 100, uint16_t(rng() % 40), uint16_t(rng() % 40));
  const int changes = 1 + int(rng() % 6);
  for (int i = 0; i < changes; ++i) {
    // Half of the changes are confined to the first 2436 bytes, or to the whole entry if it is
    // shorter; the rest may fall anywhere, pixel data included.
    const size_t limit = rng() % 2 ? std::min<size_t>(entry.size(), 516 + 12 * 160) : entry.size();
    entry[rng() % limit] = char(rng());
  }
  // Cutting comes last, because the changes above need a non-empty entry for their modulo. The new
  // length is less than the old one and may be 0.
  if (rng() % 4 == 0) entry.resize(rng() % entry.size());
  return entry;
}

std::string RandomEntry(std::mt19937& rng) {
  switch (rng() % 3) {
    case 0:
      return RandomBytes(rng, rng() % 3000);
    case 1:
      return Damaged(rng);
    default: {
      std::string entry = RandomBytes(rng, 516 + rng() % 2000);
      // The first byte becomes a multiple of 8 from 8 to 160 and the next three become 0, so the
      // entry begins with a small little-endian number while the rest stays noise. Pure noise
      // would seldom start that way. The length of at least 516 keeps these writes in range.
      entry[0] = char(8 * (1 + rng() % 20)), entry[1] = entry[2] = entry[3] = 0;
      return entry;
    }
  }
}

TEST(SpriteFuzzTest, RandomSetsAndPalettesLoadAndDrawSafely) {
  int loadedBodies = 0, loadedNpcs = 0;  // the damage must leave some sets loadable
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    // The generator starts from the seed alone, so the traced seed is enough to repeat a failing
    // round in the same build.
    std::mt19937 rng(seed);
    SpriteWorld world;
    for (const char* file : {"role/girl.pal", "role/boy01.pal", "role/boy02.pal", "role/girl3.pal"})
      world.Palettes(file, RandomBytes(rng, rng() % 20000));
    // These are the body, under and costume names of model 1, the model that the figure draws
    // below ask for.
    for (int action = 1; action <= 4; ++action) {
      world.Add("role\\boy01.mrg", "role\\m10000.cp" + std::to_string(action), RandomEntry(rng));
      world.Add("role\\boy01.mrg", "role\\b10s.cp" + std::to_string(action), RandomEntry(rng));
      world.Add("role\\boy01.mrg", "role\\m1MA01.cp" + std::to_string(action), RandomEntry(rng));
    }
    for (const char* name : {"role\\10002w.cp", "role\\10002s.cp", "role\\10002a.cp",
                             "role\\65005.cp", "role\\66002.cp", "role\\41026.cp"})
      world.Add("role\\NPC.mrg", name, RandomEntry(rng));
    // Keeps whatever is written to stderr about damaged sets out of the test log. Googletest
    // allows one stderr capture at a time, so each round must end its own before the next begins.
    testing::internal::CaptureStderr();
    Tmainrole& role = world.Build();
    role.BodyBudget = role.NpcBudget = role.CostumeBudget = int32_t(rng() % 4000);
    auto pic = Scene();
    platform::Surface surface(800, 600);
    for (int i = 0; i < 300; ++i) {
      // x runs from -100 to 899 and y from -100 to 699, so frames cross or miss every edge of the
      // 800 x 600 target.
      const int x = int(rng() % 1000) - 100, y = int(rng() % 800) - 100;
      // Action 0 has no set here, and directions -1 and 8 lie just outside the valid 0 to 7; both
      // are drawn on purpose.
      const int action = int(rng() % 5), direction = int(rng() % 10) - 1, frame = int(rng() % 30);
      const int effect = int(rng() % 45), checker = int(rng() % 2);
      std::array<uint16_t, 3> items{uint16_t(rng() % 2 ? 0 : 65535), 0, 0};
      const int sprite = rng() % 2 ? 10002 : rng() % 2 ? 65005 : 41026;
      switch (rng() % 6) {
        case 0:
          role.DrawManFrame(x, y, nullptr, 1, action, direction, frame, items, *pic, effect, false,
                            1, true, uint8_t(rng() % 7), uint8_t(rng()));
          break;
        case 1:
          role.DrawManFrame2(x, y, nullptr, 1, action, direction, frame, items, *pic, effect, false,
                             1, true, uint8_t(rng() % 7), uint8_t(rng()));
          break;
        case 2:
          role.DrawSpritePart(x, y, nullptr, sprite, action, direction, frame, *pic, effect,
                              checker, 1, 1, uint8_t(rng() % 4), uint8_t(rng()));
          break;
        case 3:
          role.DrawSpritePart2(x, y, nullptr, sprite, action, direction, frame, *pic, effect,
                               checker, 1, 1, uint8_t(rng() % 4), uint8_t(rng()));
          break;
        case 4:
          // The clip rectangle may be empty or lie partly or wholly off the surface.
          role.DrawRoleInRect(x, y, 1, action, direction, frame, items, surface,
                              Rect{x, y, x + int(rng() % 100), y + int(rng() % 100)}, effect,
                              false);
          break;
        default:
          role.DrawRoleOnCanvas(x, y, sprite, action, direction, frame, surface, Rect{}, effect);
          break;
      }
    }
    testing::internal::GetCapturedStderr();
    EXPECT_LE(role.CostumePaletteCount, kCostumePaletteCapacity);
    loadedBodies += role.BodySlots[0].Filled();
    loadedNpcs += role.NpcSlots[0].Filled();
  }
  // The counts are summed over all eight seeds, so a single round may load nothing. Without these
  // checks the test could pass while every set was rejected before any drawing code ran.
  EXPECT_GT(loadedBodies, 0);
  EXPECT_GT(loadedNpcs, 0);
}

}  // namespace
