#include "tools/make_content/bitmap_fonts.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string_view>

#include "base/gb_big5.h"
#include "gfx/wb_tpu_chin.h"
#include "platform/codepage.h"
#include "tools/make_content/font_face.h"
#include "tools/make_content/output_folder.h"

namespace {

// The geometry of one font file and how its glyphs are rendered.
struct FontShape {
  const char* file;  // without the set's suffix
  int32_t fileSize;
  int32_t glyphCount;  // double-byte glyphs
  int rows;
  int singleBytes, singleRowBytes, singleColumns;  // columns: those the renderer shows
  int doubleBytes, doubleRowBytes, doubleColumns;
  int singleBaseline, doubleBaseline;  // rows from the top of the cell
  int face;
  bool mono;                       // else anti-aliased, cut at kInkLevel
  int singlePixels, doublePixels;  // pixel sizes; single glyphs shrink until they fit
};

constexpr FontShape kSmall{.file = "font\\tatpc1",
                           .fileSize = kSmallFontFileSize,
                           .glyphCount = kSmallFontLastGlyph + 1,
                           .rows = 15,
                           .singleBytes = 15,
                           .singleRowBytes = 1,
                           .singleColumns = 8,
                           .doubleBytes = 30,
                           .doubleRowBytes = 2,
                           .doubleColumns = 16,
                           .singleBaseline = 11,
                           .doubleBaseline = 13,
                           .face = kSharpFace,
                           .mono = true,
                           .singlePixels = 13,
                           .doublePixels = 15};
constexpr FontShape kLarge{.file = "font\\tatpc2",
                           .fileSize = kLargeFontFileSize,
                           .glyphCount = kLargeFontLastGlyph + 1,
                           .rows = 24,
                           .singleBytes = 48,
                           .singleRowBytes = 2,
                           .singleColumns = 12,
                           .doubleBytes = 72,
                           .doubleRowBytes = 3,
                           .doubleColumns = 24,
                           .singleBaseline = 19,
                           .doubleBaseline = 20,
                           .face = kOutlineFace,
                           .mono = false,
                           .singlePixels = 20,
                           .doublePixels = 22};
constexpr int kSingleGlyphs = 256;
constexpr uint8_t kInkLevel = 110;

bool IsPrivateUse(char16_t c) {
  return c >= 0xE000 && c <= 0xF8FF;
}

// Stands for "no character" in the pair lists: blank in every font anyway.
constexpr char16_t kIdeographicSpace = 0x3000;
constexpr uint16_t kGbSpace = 0xA1A1;

bool Shown(char16_t c) {
  return c != u'?' && c != kIdeographicSpace && !IsPrivateUse(c);
}

// Each pair of the text as one character, 0 for one that has none to show. The code pages turn
// every double-byte pair into one character, unknown ones into '?'.
std::vector<char32_t> PairsToCharacters(int codePage, const std::string& pairs) {
  std::vector<char32_t> out(pairs.size() / 2, 0);
  const std::u16string whole = platform::MultiByteToWide(codePage, pairs);
  if (whole.size() != out.size()) throw std::runtime_error("code page conversion out of step");
  for (size_t i = 0; i < out.size(); ++i) {
    if (Shown(whole[i])) out[i] = whole[i];
  }
  return out;
}

// Every Big5 code that the client's glyph order sends to each glyph index. Several codes share
// an index (the rows from 0xFA on fold onto the symbol block and the extension rows), so the
// codes that GB texts reach through the conversion table come first, then the others, each
// group in code order.
std::vector<std::vector<uint16_t>> Big5CodesByGlyph(int glyphCount) {
  std::vector<bool> reached(0x10000, false);
  for (const uint16_t code : GBToBig5Table()) reached[code] = code != kNoCounterpart;
  std::vector<std::vector<uint16_t>> codes;
  codes.resize(size_t(glyphCount));
  for (const bool reachedGroup : {true, false}) {
    for (int lead = 0xA1; lead <= 0xFE; ++lead) {
      for (int trail = 0x40; trail <= 0xFE; ++trail) {
        if (trail > 0x7E && trail < 0xA1) continue;
        const uint16_t code = uint16_t(lead << 8 | trail);
        const uint16_t g = Twb_Chinese::GetGlyphIndex(uint8_t(lead), uint8_t(trail));
        if (g < glyphCount && reached[code] == reachedGroup) codes[g].push_back(code);
      }
    }
  }
  return codes;
}

// For each Big5 code, the first GB code whose text the conversion table sends there (0 for
// none): the simplified set shows what a GB text drawn there means.
std::vector<uint16_t> GbCodesByBig5Code() {
  std::vector<uint16_t> gb(0x10000, 0);
  const auto& table = GBToBig5Table();
  for (int lead = 0xA1; lead <= 0xFE; ++lead) {
    for (int trail = 0xA1; trail <= 0xFE; ++trail) {
      const int32_t i = GBCodeIndex(std::string{char(lead), char(trail)});
      if (i < 0 || i >= kGBTableSize) continue;
      const uint16_t big5 = table[size_t(i)];
      if (big5 != kNoCounterpart && gb[big5] == 0) gb[big5] = uint16_t(lead << 8 | trail);
    }
  }
  return gb;
}

// Sets pixel (x, y) of a glyph whose rows are rowBytes wide, leftmost pixel in the top bit.
void SetBit(std::string& glyph, size_t at, int rowBytes, int x, int y) {
  glyph[at + size_t(y * rowBytes + x / 8)] |= char(0x80 >> (x % 8));
}

// Copies the inked pixels of a rendered character into a cell of the font, its advance centred
// in `columns` and its baseline on `baseline`; what falls outside the cell is cut.
void PutGlyph(const GlyphBitmap& bitmap, std::string& font, size_t at, int rowBytes, int columns,
              int rows, int baseline) {
  const int x0 = bitmap.left + (columns - bitmap.advance) / 2;
  const int y0 = baseline - bitmap.top;
  for (int y = 0; y < bitmap.rows; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const int cx = x0 + x, cy = y0 + y;
      if (cx < 0 || cy < 0 || cx >= columns || cy >= rows) continue;
      if (bitmap.At(x, y) >= kInkLevel) SetBit(font, at, rowBytes, cx, cy);
    }
  }
}

class FontRenderer {
 public:
  explicit FontRenderer(const FontShape& shape) : shape_(shape), face_(kCjkFontPath, shape.face) {}

  // The font file of one set, plain.
  std::string Build(const std::vector<char32_t>& characters) {
    std::string font(size_t(shape_.fileSize), '\0');
    for (int c = 0x21; c < 0x7F; ++c) PutSingle(char32_t(c), font, size_t(c * shape_.singleBytes));
    const size_t doubleBase = size_t(kSingleGlyphs * shape_.singleBytes);
    for (size_t g = 0; g < characters.size(); ++g) {
      const std::string& glyph = DoubleGlyph(characters[g]);
      std::copy(glyph.begin(), glyph.end(),
                font.begin() + ptrdiff_t(doubleBase + g * size_t(shape_.doubleBytes)));
    }
    return font;
  }

 private:
  void PutSingle(char32_t c, std::string& font, size_t at) {
    GlyphBitmap bitmap;
    // The largest size whose character fits the columns the renderer shows.
    for (int size = shape_.singlePixels; size > shape_.singlePixels - 4; --size) {
      if (!face_.Render(c, size, shape_.mono, bitmap)) return;
      if (bitmap.width <= shape_.singleColumns) break;
    }
    PutGlyph(bitmap, font, at, shape_.singleRowBytes, shape_.singleColumns, shape_.rows,
             shape_.singleBaseline);
  }

 public:
  // Both sets share most characters: each is rendered once.
  const std::string& DoubleGlyph(char32_t c) {
    auto [it, added] = glyphs_.try_emplace(c, size_t(shape_.doubleBytes), '\0');
    GlyphBitmap bitmap;
    if (added && c != 0 && face_.Render(c, shape_.doublePixels, shape_.mono, bitmap)) {
      PutGlyph(bitmap, it->second, 0, shape_.doubleRowBytes, shape_.doubleColumns, shape_.rows,
               shape_.doubleBaseline);
    }
    return it->second;
  }

 private:
  const FontShape& shape_;
  FontFace face_;
  std::map<char32_t, std::string> glyphs_;
};

std::string Scramble(std::string bytes) {
  for (char& c : bytes) c = char(uint8_t(c) ^ kFontScrambleKey);
  return bytes;
}

}  // namespace

std::vector<char32_t> GlyphCharacters(bool traditional, int glyphCount) {
  const std::vector<std::vector<uint16_t>> candidates = Big5CodesByGlyph(glyphCount);
  const std::vector<uint16_t> reachingGb = GbCodesByBig5Code();
  std::string big5, gb;
  for (const std::vector<uint16_t>& codes : candidates) {
    for (const uint16_t code : codes) {
      const std::string pair = CodeToPair(code);
      big5 += pair;
      const int32_t index = Big5CodeIndex(pair);
      uint16_t counterpart = reachingGb[code];
      if (counterpart == 0 && index >= 0 && index < kBig5TableSize)
        counterpart = Big5ToGBTable()[size_t(index)];
      gb += CodeToPair(counterpart == 0 || counterpart == kNoCounterpart ? kGbSpace : counterpart);
    }
  }
  const std::vector<char32_t> fromBig5 = PairsToCharacters(platform::kCodePageBig5, big5);
  const std::vector<char32_t> fromGb = PairsToCharacters(platform::kCodePageGbk, gb);
  // Each index shows the first of its codes that has a character to show.
  std::vector<char32_t> out(candidates.size(), 0);
  size_t next = 0;
  for (size_t g = 0; g < candidates.size(); ++g) {
    for (size_t k = 0; k < candidates[g].size(); ++k, ++next) {
      const char32_t first = traditional ? fromBig5[next] : fromGb[next];
      const char32_t shown = first ? first : (traditional ? fromGb[next] : fromBig5[next]);
      if (out[g] == 0) out[g] = shown;
    }
  }
  return out;
}

std::string RenderDoubleGlyph(char32_t c, bool large) {
  return FontRenderer(large ? kLarge : kSmall).DoubleGlyph(c);
}

void WriteBitmapFonts(const OutputFolder& data) {
  for (const FontShape* shape : {&kSmall, &kLarge}) {
    FontRenderer renderer(*shape);
    for (const bool traditional : {false, true}) {
      const std::string name = std::string(shape->file) + (traditional ? ".twn" : ".jpc");
      data.Write(name, Scramble(renderer.Build(GlyphCharacters(traditional, shape->glyphCount))));
    }
  }
}
