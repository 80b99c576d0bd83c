/*
 * Opens one face of a font file through FreeType and turns single characters into coverage
 * bitmaps. Handles owns the library and the face from constructor to destructor, along with the
 * pixel size last set. A render looks up the glyph, sets the size if it differs, loads the glyph
 * and copies its pixels out of FreeType's slot, which the next load overwrites.
 */
#include "tools/make_content/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

struct FontFace::Handles {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  int pixelSize = 0;
};

FontFace::FontFace(const std::string& path, int faceIndex) : handles_(new Handles) {
  if (FT_Init_FreeType(&handles_->library) != 0 ||
      FT_New_Face(handles_->library, path.c_str(), faceIndex, &handles_->face) != 0) {
    if (handles_->library) FT_Done_FreeType(handles_->library);
    delete handles_;
    throw std::runtime_error("cannot open the font " + path +
                             " (install the package fonts-wqy-zenhei)");
  }
}

FontFace::~FontFace() {
  // The face goes first, as it belongs to the library.
  FT_Done_Face(handles_->face);
  FT_Done_FreeType(handles_->library);
  delete handles_;
}

bool FontFace::HasGlyph(char32_t c) const {
  return FT_Get_Char_Index(handles_->face, c) != 0;
}

bool FontFace::Render(char32_t c, int pixelSize, bool mono, GlyphBitmap& out) {
  FT_Face face = handles_->face;
  const FT_UInt index = FT_Get_Char_Index(face, c);
  if (index == 0) return false;
  if (handles_->pixelSize != pixelSize) {
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize)) != 0) return false;
    handles_->pixelSize = pixelSize;
  }
  const FT_Int32 flags =
      FT_LOAD_RENDER | (mono ? FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME : FT_LOAD_NO_BITMAP);
  if (FT_Load_Glyph(face, index, flags) != 0) return false;
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  out.width = int(bitmap.width);
  out.rows = int(bitmap.rows);
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  // FreeType gives the advance in 1/64 pixel, so 832 becomes 13.
  out.advance = int(slot->advance.x >> 6);
  out.coverage.assign(size_t(out.width) * size_t(out.rows), 0);
  for (int y = 0; y < out.rows; ++y) {
    // Rows lie pitch bytes apart, not width, because they can be padded.
    const unsigned char* row = bitmap.buffer + ptrdiff_t(y) * bitmap.pitch;
    for (int x = 0; x < out.width; ++x) {
      // Mono rows pack eight pixels to a byte, highest bit first: x = 10 is bit 5 of byte 1.
      const bool monoPixel = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
      out.coverage[size_t(y) * size_t(out.width) + size_t(x)] =
          monoPixel ? ((row[x / 8] >> (7 - x % 8)) & 1 ? 255 : 0) : row[x];
    }
  }
  return true;
}
