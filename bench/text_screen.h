// The drawing state a window benchmark needs: generated fonts under a data folder, the glyph
// cache, the text renderer and an 800 x 600 back surface.
#pragma once

#include "gfx/back_surface.h"
#include "gfx/glyph_cache_setup.h"
#include "gfx/wb_tpu_chin.h"
#include "tests/support/fake_font.h"
#include "tests/support/temp_dir.h"

inline void SetUpTextScreen(TempDir& dir) {
  WriteFakeFontSet(dir, ".jpc", 1, kFontScrambleKey);
  InitFonts();
  CreateGlyphCacheSurfaces(2);
  TextRenderer.Create();
  BackSurface.Create(800, 600);
}
