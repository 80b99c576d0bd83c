// The bitmap fonts and the text renderer Twb_Chinese.
//
// Two fonts come from the font files: small (8x15 single-byte, 16x15 double-byte glyphs) and
// large (16x24 of which 12 columns show, 24x24); a medium size (10x19, 20x19) is scaled from the
// small font. Both fonts are in Big5 order; a GBK text finds its glyphs through the GB-to-Big5
// table. Every glyph is rendered once per style, colours and font set into a cell of a glyph
// cache's surface and blitted from there; drawing onto a picture takes the cell from a picture
// made from the same record when first needed.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/globals.h"
#include "gfx/glyph_cache_setup.h"
#include "gfx/glyph_cell_index.h"
#include "gfx/glyph_cell_pixels.h"
#include "gfx/wb_pic.h"

namespace platform {
class Surface;
}

// Every byte of the font files is stored XOR this key; the content tools use the same value.
inline constexpr uint8_t kFontScrambleKey = 0x6B;
inline constexpr int32_t kSmallFontFileSize = 421140;
inline constexpr int32_t kLargeFontFileSize = 1010712;
inline constexpr int32_t kSmallFontSymbolBase = 396660;  // file offset of glyph index 13,094
inline constexpr int32_t kLargeFontSymbolBase = 955056;

// Glyph indices: characters 0..13,093, symbols from 13,094 up to the font's last index.
inline constexpr uint16_t kGlyphNotALead = 65500;
inline constexpr uint16_t kGlyphInvalidPair = 0xFFFE;
inline constexpr int32_t kSymbolBlockStart = 13094;
inline constexpr int32_t kSmallFontLastGlyph = 13909;
inline constexpr int32_t kLargeFontLastGlyph = 13866;

// The font set: 1 reads the ".twn" (traditional) files, anything else the ".jpc" files.
uint16_t CurrentFontSetting();
// Program start: the set follows the text setting, then LoadFonts. Throws like LoadFonts.
void InitFonts();
// Loads the current set. A missing or short file throws DataFileError naming it ("font\..."),
// and the fonts held are kept.
void LoadFonts();
// Loads the given set and only then makes it current and saves it as the text setting; a failed
// load throws DataFileError and leaves fonts and setting as they were.
void SetFontSetting(uint16_t setting);
void FreeFonts();
// Whether both fonts of a set are held, so that texts can be drawn.
bool FontsLoaded();

// The named text colours of the markup (RGB565 values in kColorTypeValues).
enum class TColorType : uint8_t {
  Black,
  NearBlack,
  White,
  Red,
  DarkRed,
  Green,
  DarkGreen,
  Blue,
  DarkBlue,
  Purple,
  DarkPurple,
  Pink,
  DarkPink,
  Yellow,
  DarkYellow,
  Gold,
  Orange,
  DarkOrange,
  Sky,
  DarkSky,
  LightGray,
  Gray,
  DarkGray
};
inline constexpr std::array<uint16_t, 23> kColorTypeValues{
    0x0000, 0x0841, 0xFFFF, 0xF800, 0xA800, 0x07E0, 0x0540, 0x001F, 0x0015, 0xF81F, 0xA815, 0xFD55,
    0xAD55, 0xFFE0, 0xAD60, 0xFE04, 0xFC00, 0xAAA0, 0x07FF, 0x0575, 0xC618, 0x8410, 0x528A};

// Styles: 0 the glyph on a box of the back colour, 1 outlined, 2 with a drop shadow.
class Twb_Chinese {
 public:
  struct CellRecord {
    uint16_t key = 0xFFFF;  // 0xFFFF: never filled
    uint8_t style = 0;
    uint16_t backColor = 0;
    uint16_t fontColor = 0;
    uint16_t fontSetting = 0;
    std::unique_ptr<Twb_PlainPic> picture;  // the cell, colour-keyed, once drawn onto a picture
    bool pictureMade = false;               // the picture shows this record
  };
  struct CellLookup {
    int32_t slot;  // the slot holding the glyph, or -1
    int32_t fill;  // on a miss, the slot to render into (-1 when the cache has no cells)
  };

  // Takes the numbers of cells in use from GlyphCaches (none when it does not exist).
  Twb_Chinese();

  // Big5 order; 65,500 for a single-byte lead, 0xFFFE for an invalid pair.
  static uint16_t GetGlyphIndex(uint8_t lead, uint8_t trail);

  // A hit changes nothing; a miss hands out the cache's slots strictly in turn.
  CellLookup FindCell(GlyphCacheId cache, int32_t key, uint8_t style);
  // Makes the slot's cell on the cache's surface.
  void PutCell(GlyphCacheId cache, int32_t slot);
  const CellRecord& Cell(GlyphCacheId cache, int32_t slot) const;
  int32_t CellsInUse(GlyphCacheId cache) const { return caches_[cache].inUse; }

  // One glyph with the current style and colours at (X, Y). block 1 is the character block,
  // 2 the symbol block; an index outside its block draws nothing.
  void DrawLargeDouble(int32_t block, int32_t X, int32_t Y, int32_t index,
                       platform::Surface& target, uint8_t transparent);
  void DrawSmallSingleToPic(int32_t X, int32_t Y, uint8_t c, Twb_PlainPic& target,
                            uint8_t transparent);
  void DrawSmallDoubleToPic(int32_t block, int32_t X, int32_t Y, int32_t index,
                            Twb_PlainPic& target, uint8_t transparent);

  // Copies the raw bitmap of one glyph whose last byte lies at offset `last` of the loaded font:
  // kind 1 small double-byte (30 bytes), 2 small single-byte (15), 3 large double-byte (72),
  // 4 large single-byte (48). Copies nothing for another kind or an offset outside the font.
  static void GetGlyphBits(uint8_t* dest, int32_t last, uint8_t kind);

  // Colours outside 0..0xFFFE become 0xFFFF; the outline colour follows the font colour.
  void SetColors(int32_t fontColor, int32_t backColor);
  uint16_t FontColor() const { return fontColor_; }
  uint16_t BackColor() const { return backColor_; }
  uint16_t OutlineColor() const { return outlineColor_; }
  uint8_t Style() const { return style_; }

  // Draws a GBK text from (X, Y), wrapping before a character that would pass X + width, and
  // answers the Y where a following line starts. The current colours and style are the same
  // afterwards. Control characters are drawn as glyphs.
  int32_t DrawText(int32_t X, int32_t Y, uint8_t style, int32_t fontColor, int32_t backColor,
                   int32_t width, int32_t lineHeight, std::string_view text,
                   platform::Surface& target, uint8_t transparent);
  int32_t DrawTextMedium(int32_t X, int32_t Y, uint8_t style, int32_t fontColor, int32_t backColor,
                         int32_t width, int32_t lineHeight, std::string_view text,
                         platform::Surface& target, uint8_t transparent);
  int32_t DrawTextLarge(int32_t X, int32_t Y, uint8_t style, int32_t fontColor, int32_t backColor,
                        int32_t width, int32_t lineHeight, std::string_view text,
                        platform::Surface& target, uint8_t transparent);
  int32_t DrawTextToPic(int32_t X, int32_t Y, uint8_t style, int32_t fontColor, int32_t backColor,
                        int32_t width, int32_t lineHeight, std::string_view text,
                        Twb_PlainPic& target, uint8_t transparent);
  int32_t DrawTextLargeToPic(int32_t X, int32_t Y, uint8_t style, int32_t fontColor,
                             int32_t backColor, int32_t width, int32_t lineHeight,
                             std::string_view text, Twb_PlainPic& target, uint8_t transparent);

  // Width of the text on one line; style 1 is the outline style.
  static int32_t TextWidth(std::string_view text, int32_t style);
  static int32_t TextWidthMedium(std::string_view text, int32_t style);
  static int32_t TextWidthLarge(std::string_view text, int32_t style);

 private:
  enum class FontSize { kSmall, kMedium, kLarge };
  using CellKey = GlyphCellKey;
  struct Cache {
    std::vector<CellRecord> cells;
    // Each slot's font bits as rendered (zeros when the font did not hold them), so that the
    // cell's picture shows the same glyph whenever it is made.
    std::vector<uint8_t> bits;
    // The lowest slot in use holding each key. Only the never-filled key can be in several
    // slots; its entry moves up as those slots are filled in turn.
    GlyphCellIndex slotOf;
    int32_t inUse = 0;
    int32_t next = 0;
  };
  static CellKey KeyOf(const CellRecord& record);
  static GlyphCellLook LookOf(const CellRecord& record);
  // Points the index at the slot's new record.
  void IndexCell(Cache& cache, int32_t slot, const CellKey& old);

  template <class Target>
  void DrawGlyph(GlyphCacheId cache, int32_t key, int32_t glyphOffset, int32_t X, int32_t Y,
                 Target& target, uint8_t transparent);
  template <class Target>
  void DrawDouble(FontSize size, int32_t block, int32_t X, int32_t Y, int32_t index, Target& target,
                  uint8_t transparent);
  template <class Target>
  int32_t DrawTextIn(FontSize size, int32_t X, int32_t Y, uint8_t style, int32_t fontColor,
                     int32_t backColor, int32_t width, int32_t lineHeight, std::string_view text,
                     Target& target, uint8_t transparent);
  void RenderCell(GlyphCacheId cache, int32_t slot, int32_t key, int32_t glyphOffset);
  uint8_t* CellBits(GlyphCacheId cache, int32_t slot);
  Twb_PlainPic& CellPicture(GlyphCacheId cache, int32_t slot);
  void BlitCell(GlyphCacheId cache, int32_t slot, int32_t X, int32_t Y, platform::Surface& target,
                uint8_t transparent);
  void BlitCell(GlyphCacheId cache, int32_t slot, int32_t X, int32_t Y, Twb_PlainPic& target,
                uint8_t transparent);
  int32_t DrawnWidth(GlyphCacheId cache) const;

  std::array<Cache, kGlyphCacheCount> caches_;
  uint16_t fontColor_ = 0xFFFF;
  uint16_t backColor_ = 0;
  uint16_t outlineColor_ = 0x8410;
  uint8_t style_ = 0;
};

inline Global<Twb_Chinese> TextRenderer;
