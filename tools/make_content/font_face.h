// One face of a TrueType font file, rendered through FreeType into coverage bitmaps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Where the generator finds its CJK font (Debian's fonts-wqy-zenhei) and the faces it uses:
// the outline face for large and anti-aliased text, the face with hand-tuned bitmap strikes
// for the small font.
inline constexpr const char* kCjkFontPath = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc";
inline constexpr int kOutlineFace = 0;
inline constexpr int kSharpFace = 2;

// A rendered character: coverage 0..255 for each of width x rows pixels, placed `left` pixels
// right of the pen and `top` rows above the baseline.
struct GlyphBitmap {
  int width = 0, rows = 0, left = 0, top = 0, advance = 0;
  std::vector<uint8_t> coverage;
  uint8_t At(int x, int y) const { return coverage[size_t(y) * size_t(width) + size_t(x)]; }
};

class FontFace {
 public:
  // Throws std::runtime_error when the file or face cannot be opened.
  FontFace(const std::string& path, int faceIndex);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  bool HasGlyph(char32_t c) const;
  // False when the face has no glyph for c. Mono renders two-level pixels (and takes embedded
  // bitmaps where the face has them at that size); otherwise the pixels are anti-aliased.
  bool Render(char32_t c, int pixelSize, bool mono, GlyphBitmap& out);

 private:
  struct Handles;
  Handles* handles_;
};
