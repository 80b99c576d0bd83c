/*
 * Generates font files whose glyphs carry their own number and a mark, scrambles them and writes
 * them out. FakeFontRoot points the global data roots at such files for its lifetime, loads the
 * fonts, and undoes this when it ends.
 */
#include "tests/support/fake_font.h"

#include "gfx/text_setting.h"
#include "gfx/wb_file.h"
#include "gfx/wb_tpu_chin.h"
#include "tests/support/temp_dir.h"

namespace {

// singleCount glyphs of singleBytes, then doubleCount glyphs of doubleBytes.
std::string FakeFont(int singleBytes, int singleRow, int doubleCount, int doubleBytes,
                     int doubleRow, uint8_t mark) {
  std::string font;
  font.reserve(256 * singleBytes + size_t(doubleCount) * doubleBytes);
  for (int c = 0; c < 256; ++c) {
    std::string glyph(singleBytes, '\0');
    glyph[0] = char(c);
    // The mark goes at the start of the last row: byte 14 of a 15-byte glyph with one byte per
    // row.
    glyph[singleBytes - singleRow] = char(mark);
    font += glyph;
  }
  for (int g = 0; g < doubleCount; ++g) {
    std::string glyph(doubleBytes, '\0');
    // Glyph 300 is stored as 1, 44.
    glyph[0] = char(g >> 8);
    glyph[1] = char(g & 0xFF);
    glyph[doubleBytes - doubleRow] = char(mark);
    font += glyph;
  }
  return font;
}

}  // namespace

std::string FakeSmallFont(uint8_t mark) {
  return FakeFont(15, 1, 13910, 30, 2, mark);
}
std::string FakeLargeFont(uint8_t mark) {
  return FakeFont(48, 2, 13867, 72, 3, mark);
}

std::string ScrambleFont(std::string plain, uint8_t key) {
  // XOR with the same key also turns scrambled bytes back into plain ones.
  for (char& c : plain) c = char(uint8_t(c) ^ key);
  return plain;
}

void WriteFakeFontSet(const TempDir& dir, std::string_view suffix, uint8_t mark, uint8_t key) {
  dir.Write("font/tatpc1" + std::string(suffix), ScrambleFont(FakeSmallFont(mark), key));
  dir.Write("font/tatpc2" + std::string(suffix), ScrambleFont(FakeLargeFont(mark), key));
}

FakeFontRoot::FakeFontRoot(const TempDir& dir) : savedDataRoot_(DataRoot), savedMainRoot_(MainRoot) {
  // The roots, the files and the text setting must be in place before InitFonts loads the
  // simplified set.
  DataRoot = MainRoot = dir.Path();
  WriteFakeFontSet(dir, ".jpc", kSimplifiedMark, kFontScrambleKey);
  WriteFakeFontSet(dir, ".twn", kTraditionalMark, kFontScrambleKey);
  TraditionalTextSetting = 0;
  InitFonts();
}

FakeFontRoot::~FakeFontRoot() {
  FreeFonts();
  DataRoot = savedDataRoot_;
  MainRoot = savedMainRoot_;
  TraditionalTextSetting = 0;
}
