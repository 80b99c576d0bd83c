// The overlay passes' target for the drawing tests: the fonts made for tests, the text renderer
// and an 800 x 600 back surface whose pixels are looked at.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "gfx/back_surface.h"
#include "gfx/glyph_cache_setup.h"
#include "gfx/text_setting.h"
#include "gfx/wb_file.h"
#include "gfx/wb_tpu_chin.h"
#include "tests/support/fake_font.h"
#include "tests/support/temp_dir.h"

namespace overlay_fixture {

// Fonts under dir (DataRoot must name it while they load), renderer and surface.
inline void Create(const TempDir& dir) {
  WriteFakeFontSet(dir, ".jpc", 1, kFontScrambleKey);
  TraditionalTextSetting = 0;
  InitFonts();
  CreateGlyphCacheSurfaces(2);
  TextRenderer.Create();
  BackSurface.Create(800, 600);
  BackSurface->Fill(0);
}

inline std::vector<uint16_t> Pixels() {
  std::vector<uint16_t> out(size_t(800) * 600);
  const platform::LockedPixels p = BackSurface->Lock();
  for (int32_t y = 0; y < 600; ++y) {
    const auto* row = reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(p.pixels) + y * p.pitch);
    std::copy_n(row, 800, out.begin() + y * 800);
  }
  BackSurface->Unlock();
  return out;
}
inline int32_t Drawn() {
  const std::vector<uint16_t> px = Pixels();
  return int32_t(std::count_if(px.begin(), px.end(), [](uint16_t c) { return c != 0; }));
}
inline bool HasColour(uint16_t colour) {
  const std::vector<uint16_t> px = Pixels();
  return std::find(px.begin(), px.end(), colour) != px.end();
}

}  // namespace overlay_fixture
