/*
 * Keeps one process-wide folder of rendered fonts, so each set-up only copies two files before it
 * rebuilds the global drawing state.
 */
#include "bench/text_screen.h"

#include <string>

#include "gfx/back_surface.h"
#include "gfx/glyph_cache_setup.h"
#include "gfx/wb_tpu_chin.h"
#include "platform/files.h"
#include "tests/support/temp_dir.h"
#include "tools/make_content/bitmap_fonts.h"
#include "tools/make_content/output_folder.h"

namespace {

// The generated font files, rendered on first use.
const TempDir& GeneratedFonts() {
  static const TempDir folder;
  // The comma operator gives the static a value, so its one-time initialisation does the writing;
  // folder must be declared first.
  static const bool written = (WriteBitmapFonts(OutputFolder(folder.Path())), true);
  (void)written;
  return folder;
}

}  // namespace

void SetUpTextScreen(const TempDir& dir) {
  for (const char* name : {"font/tatpc1.jpc", "font/tatpc2.jpc"}) {
    std::string bytes;
    platform::ReadWholeFile(GeneratedFonts() / name, bytes);
    dir.Write(name, bytes);
  }
  // DataRoot is not set here; the text benchmark points it at dir before calling.
  InitFonts();
  CreateGlyphCacheSurfaces(2);
  TextRenderer.Create();
  BackSurface.Create(800, 600);
}
