#include "gfx/sprites/light_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "gfx/pixel_routines.h"

namespace {

constexpr int32_t kW = 800, kH = 600;

// Light levels other than neutral in rows top .. bottom - 1, as a light leaves them.
void Light(LightLayer& layer, int32_t top, int32_t bottom, uint16_t level) {
  for (int32_t y = std::max(top, 0); y < std::min(bottom, kH); ++y)
    std::fill_n(layer.Pixels + size_t(y) * kW + 100, 300, level);
  layer.MarkLit(top, bottom);
}

bool AllNeutral(const LightLayer& layer) {
  return std::all_of(layer.Pixels, layer.Pixels + kW * kH,
                     [](uint16_t level) { return level == LightLayer::kNeutral; });
}

// A new layer's levels are unknown until it is made neutral; afterwards only the rows lights
// were drawn into (clamped to the layer) need it again, and get it.
TEST(LightLayerTest, MakingNeutralReachesEveryRowALightReached) {
  LightLayer layer;
  layer.SetSize(kW, kH);
  std::fill_n(layer.Pixels, kW * kH, uint16_t(999));
  layer.MakeNeutral();
  EXPECT_TRUE(AllNeutral(layer));
  Light(layer, 10, 20, 200);
  Light(layer, 300, 305, 90);  // joined with the rows above into one band
  Light(layer, -5, 3, 120);
  Light(layer, 590, 700, 130);
  layer.MakeNeutral();
  EXPECT_TRUE(AllNeutral(layer));
}

// The shading through the layer equals the shading of every row with its levels, lit or not,
// in both display formats.
TEST(LightLayerTest, ShadesAsEveryRowWithItsLevels) {
  std::mt19937 rng(5);
  std::vector<uint16_t> frame(size_t(kW) * kH);
  for (uint16_t& p : frame) p = uint16_t(rng());
  LightLayer layer;
  layer.SetSize(kW, kH);
  layer.MakeNeutral();
  for (const bool lit : {false, true}) {
    if (lit) {
      Light(layer, 100, 140, 200);
      Light(layer, 0, 2, 20);
    }
    for (const bool is555 : {false, true}) {
      for (const uint16_t colour : {0x0000, 0x18E3}) {
        std::vector<uint16_t> shaded(size_t(kW) * kH), expected(size_t(kW) * kH);
        layer.Shade(frame.data(), shaded.data(), kW * 2, colour, is555);
        (is555 ? MmxShadeRows555 : MmxShadeRows565)(frame.data(), expected.data(), layer.Pixels,
                                                    colour, kH, kW * 2);
        EXPECT_EQ(shaded, expected) << lit << is555 << colour;
      }
    }
  }
}

}  // namespace
