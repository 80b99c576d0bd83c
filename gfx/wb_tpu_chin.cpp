/*
 * Draws text of mixed single-byte and double-byte characters from bitmap fonts held in memory.
 * DrawTextIn turns byte pairs into glyph numbers, wraps the lines and passes each visible glyph to
 * DrawGlyph, which expands it into a cache cell only when no cell matches. A cell keeps its font
 * bits, a place on a cache surface and, once needed, a picture, so it can be drawn to a surface or
 * to a Twb_PlainPic. Colours, style and the file-wide font setting belong to a cell's key.
 * GlyphCaches must be set up before a renderer is constructed, and fonts loaded before glyphs are
 * rendered.
 */
#include "gfx/wb_tpu_chin.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/gb_big5.h"
#include "gfx/display_mode.h"
#include "gfx/glyph_cell_pixels.h"
#include "gfx/text_setting.h"
#include "gfx/wb_file.h"
#include "platform/files.h"
#include "platform/surface.h"

namespace {

// ---- Font files ----

struct FontSet {
  // Serves both the small and the medium text size; the other font serves the large size alone.
  std::vector<uint8_t> small;
  std::vector<uint8_t> large;
};

FontSet fonts;
uint16_t fontSetting = 0;

std::vector<uint8_t> ReadFontFile(const char* name, const char* suffix, size_t size) {
  const std::string relative = std::string("font\\") + name + suffix;
  std::vector<uint8_t> buffer(size);
  platform::File file;
  const bool opened = file.Open(DataRoot + relative, platform::File::Mode::Read);
  // Reads exactly size bytes: a longer file is accepted and its rest ignored, a shorter one is an
  // error.
  if (!opened || !file.ReadExact(buffer.data(), size)) {
    char line[160];
    std::snprintf(line, sizeof line, "LoadFonts: %s is missing or shorter than %d bytes",
                  relative.c_str(), static_cast<int>(size));
    WriteErrorLog(line);
    // The last argument tells the two faults apart: true when the file could not be opened, false
    // when it was too short.
    throw DataFileError(line, relative, !opened);
  }
  for (uint8_t& b : buffer) b ^= kFontScrambleKey;
  return buffer;
}

// Both files of a set, or an exception with nothing changed.
FontSet ReadFontSet(uint16_t setting) {
  // Any setting other than 1 selects the .jpc files.
  const char* suffix = setting == 1 ? ".twn" : ".jpc";
  FontSet set;
  set.large = ReadFontFile("tatpc2", suffix, kLargeFontFileSize);
  set.small = ReadFontFile("tatpc1", suffix, kSmallFontFileSize);
  return set;
}

// The `count` bytes at `offset` of a font, or nullptr when the font does not hold them.
const uint8_t* FontBytes(bool large, int64_t offset, int64_t count) {
  const std::vector<uint8_t>& font = large ? fonts.large : fonts.small;
  // A font that is not loaded has size 0, so a request for its glyphs ends here with nullptr.
  if (offset < 0 || offset + count > static_cast<int64_t>(font.size())) return nullptr;
  return font.data() + offset;
}

// ---- Glyph geometry ----

constexpr int32_t kSmallDoubleBase = 3840;
// The 256 single-byte glyphs come first in each font: 256 * 15 = 3840 bytes in the small one and
// 256 * 48 = 12288 in the large one.
constexpr int32_t kLargeDoubleBase = 12288;
// Keeps the two blocks apart in the cache they share: index 5 has key 5 in block 1 and key 20005
// in block 2.
constexpr int32_t kDoubleKeyOffset = 20000;  // keys of symbol-block glyphs

// Relies on the double-width caches standing after the single-width ones in the enum.
constexpr bool IsDoubleCache(GlyphCacheId cache) {
  return cache >= kSmallDoubleCache;
}

constexpr int32_t kAdvance[3] = {8, 10, 12};  // small, medium, large; one more when outlined

// The step of a single-byte glyph; a double-byte glyph takes two of them. Outlined medium text
// therefore moves on by 11 or 22 pixels.
int32_t Advance(int size, int32_t style) {
  return kAdvance[size] + (style == 1 ? 1 : 0);
}

constexpr int32_t LastGlyph(bool largeFont) {
  return largeFont ? kLargeFontLastGlyph : kSmallFontLastGlyph;
}

// Text positions far outside any picture: nothing there can be seen, and further arithmetic
// must not overflow.
constexpr int64_t kFarAway = int64_t{1} << 30;

int32_t ClampToInt32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// Values outside 0 to 0xFFFE, -1 among them, become 0xFFFF. That value maps to itself, so colours
// saved from a renderer pass through SetColors unchanged.
uint16_t ValidColor(int32_t colour) {
  return colour < 0 || colour > 0xFFFE ? 0xFFFF : static_cast<uint16_t>(colour);
}

// Compares colour values, not types, and the first matching pair wins. A colour without a pair is
// its own outline.
uint16_t OutlineFor(uint16_t fontColour) {
  using C = TColorType;
  constexpr std::pair<C, C> kOutlines[] = {
      {C::White, C::Gray},         {C::Red, C::DarkRed},       {C::Green, C::DarkGreen},
      {C::Blue, C::DarkBlue},      {C::Purple, C::DarkPurple}, {C::Pink, C::DarkPink},
      {C::Yellow, C::DarkYellow},  {C::Orange, C::DarkOrange}, {C::Sky, C::DarkSky},
      {C::LightGray, C::DarkGray}, {C::Gray, C::DarkGray},
  };
  for (const auto& [font, outline] : kOutlines) {
    if (kColorTypeValues[static_cast<int>(font)] == fontColour) {
      return kColorTypeValues[static_cast<int>(outline)];
    }
  }
  return fontColour;
}

// A cell's key, style, colours and the low byte of its font set in one word; the full font set
// is compared on a match.
uint64_t CellTag(uint16_t key, uint8_t style, uint16_t back, uint16_t font, uint16_t setting) {
  // From the low end: 16 bits of key, 8 of style, 16 of back colour, 16 of font colour, 8 of
  // setting. Key 0x41, style 1, back 0, font 0xFFFF and setting 1 give 0x01FFFF0000010041.
  return key | uint64_t{style} << 16 | uint64_t{back} << 24 | uint64_t{font} << 40 |
         uint64_t{setting & 0xFFu} << 56;
}

}  // namespace

// ---- Fonts ----

uint16_t CurrentFontSetting() {
  return fontSetting;
}

void InitFonts() {
  // Any non-zero TraditionalTextSetting counts as 1.
  fontSetting = TraditionalTextSetting == 0 ? 0 : 1;
  LoadFonts();
}

void LoadFonts() {
  // Both files are read before the assignment, so when reading throws the fonts in use stay.
  fonts = ReadFontSet(fontSetting);
}

void SetFontSetting(uint16_t setting) {
  // Reading comes first: if it throws, the setting is neither changed nor saved. Cells cached
  // under the old setting need no clearing, because the setting is part of their key and they
  // simply stop matching.
  fonts = ReadFontSet(setting);
  fontSetting = setting;
  SaveTextSetting(setting);
}

// Cells already rendered can still be drawn afterwards, since each holds its own copy of its
// glyph's bits.
void FreeFonts() {
  fonts = FontSet{};
}

bool FontsLoaded() {
  return !fonts.small.empty() && !fonts.large.empty();
}

// ---- Renderer ----

Twb_Chinese::Twb_Chinese() {
  for (int id = 0; id < kGlyphCacheCount; ++id) {
    const GlyphCacheShape& shape = kGlyphCacheShapes[id];
    Cache& cache = caches_[id];
    cache.cells.resize(shape.capacity);
    cache.bits.resize(size_t(shape.capacity * FontBitsOf(GlyphCacheId(id)).bytes));
    // Without GlyphCaches no cell is in use and this renderer draws nothing, not even into
    // pictures. The clamp keeps the slot numbers within the arrays sized above.
    cache.inUse = GlyphCaches ? std::clamp(GlyphCaches->cellsInUse[id], 0, shape.capacity) : 0;
    // The fresh cells all have the same key, and the index can hold one slot for it. It starts
    // with slot 0, and IndexCell hands the entry on as slots are filled.
    if (cache.inUse > 0) cache.slotOf.Set(KeyOf(cache.cells[0]), 0);
  }
}

uint16_t Twb_Chinese::GetGlyphIndex(uint8_t lead, uint8_t trail) {
  if (lead < 0x80) return kGlyphNotALead;
  if (lead <= 0xA0) return kGlyphInvalidPair;
  // These rows count 94 trail bytes from 0xA1: the pair C6 A1 is 13502 and C7 A1 is 13596. The
  // test must precede the 157-wide rows, whose range of lead bytes also takes in 0xC6.
  if ((lead == 0xC6 && trail >= 0xA1) || lead == 0xC7 || lead == 0xC8) {
    return static_cast<uint16_t>(13502 + (lead - 0xC6) * 94 + (trail - 0xA1));
  }
  if (trail < 0x40) return kGlyphInvalidPair;
  // A row has 157 places in two stretches: trails 0x40 to 0x7E give 0 to 62, and 0xA1 carries on
  // with 63.
  const int32_t t = trail <= 0x7E ? trail - 0x40 : trail - 0x62;
  if (lead <= 0xA3) return static_cast<uint16_t>(kSymbolBlockStart + (lead - 0xA1) * 157 + t);
  // The pair A4 40 is glyph 0 and C6 7E is 34 * 157 + 62 = 5400, so the rows from lead byte 0xC9
  // on continue at 5401.
  if (lead <= 0xC6) return static_cast<uint16_t>((lead - 0xA4) * 157 + t);
  return static_cast<uint16_t>(5401 + (lead - 0xC9) * 157 + t);
}

// Answers the matching slot, or the slot to fill when there is none. A miss also moves the fill
// position on, so the caller should render into the slot it was given.
Twb_Chinese::CellLookup Twb_Chinese::FindCell(GlyphCacheId cache, int32_t key, uint8_t style) {
  Cache& c = caches_[cache];
  const CellKey want{
      CellTag(static_cast<uint16_t>(key), style, backColor_, fontColor_, fontSetting), fontSetting};
  if (const int32_t hit = c.slotOf.Find(want); hit >= 0) return {hit, -1};
  if (c.inUse == 0) return {-1, -1};
  // Cells are replaced in turn, however recently they were used: with three in use, misses
  // starting at slot 0 fill 0, 1, 2 and then 0 again.
  const int32_t fill = c.next;
  if (++c.next == c.inUse) c.next = 0;
  return {-1, fill};
}

// Must build the key from the same fields as FindCell does, or rendered cells would not be found
// again.
Twb_Chinese::CellKey Twb_Chinese::KeyOf(const CellRecord& record) {
  return {CellTag(record.key, record.style, record.backColor, record.fontColor, record.fontSetting),
          record.fontSetting};
}

// To be called after the record has been rewritten, with the key it had before: the new key is
// read from the record itself.
void Twb_Chinese::IndexCell(Cache& c, int32_t slot, const CellKey& old) {
  // Only the never-filled key is held by several slots; the next of them becomes its entry.
  if (c.slotOf.Erase(old, slot) && old == KeyOf(CellRecord{})) {
    for (int32_t next = slot + 1; next < c.inUse; ++next) {
      if (KeyOf(c.cells[next]) == old) {
        c.slotOf.Set(old, next);
        break;
      }
    }
  }
  c.slotOf.SetLowest(KeyOf(c.cells[slot]), slot);
}

// Takes the colours from the record, so a picture expanded long after the cell was rendered still
// gets the colours of its key.
GlyphCellLook Twb_Chinese::LookOf(const CellRecord& record) {
  return {record.style, record.fontColor, record.backColor, OutlineFor(record.fontColor)};
}

const Twb_Chinese::CellRecord& Twb_Chinese::Cell(GlyphCacheId cache, int32_t slot) const {
  // at() throws std::out_of_range for a slot beyond the cache's capacity.
  return caches_[cache].cells.at(slot);
}

void Twb_Chinese::PutCell(GlyphCacheId cache, int32_t slot) {
  platform::Surface* surface = GlyphCaches ? GlyphCaches->surfaces[cache].get() : nullptr;
  if (!surface || slot < 0 || slot >= caches_[cache].inUse) return;
  const GlyphCacheShape& shape = kGlyphCacheShapes[cache];
  // Slots run from left to right, then down. The surface version of BlitCell works out the same
  // position and has to change along with this.
  const int32_t x = slot % kGlyphCellsPerRow * shape.cellWidth;
  const int32_t y = slot / kGlyphCellsPerRow * shape.cellHeight;
  // A surface too small for the whole grid is tolerated: a cell that would stick out is not
  // written.
  if (x + shape.cellWidth > surface->Width() || y + shape.cellHeight > surface->Height()) return;
  const platform::LockedPixels locked = surface->Lock();
  if (!locked.pixels) return;  // cannot be written now; the cell is uploaded when next rendered
  // The lock gives the pitch in bytes, while the pointer arithmetic below counts 16-bit pixels.
  const ptrdiff_t pitch = locked.pitch / 2;
  const CellRecord& record = caches_[cache].cells[slot];
  // Cache surfaces are expanded in the display's pixel format; CellPicture passes false instead,
  // because pictures are RGB565.
  MakeGlyphCell(cache, CellBits(cache, slot), LookOf(record), locked.pixels + y * pitch + x, pitch,
                DisplayIs555);
  surface->Unlock();
}

uint8_t* Twb_Chinese::CellBits(GlyphCacheId cache, int32_t slot) {
  return caches_[cache].bits.data() + size_t(slot * FontBitsOf(cache).bytes);
}

// The picture is created on the first draw into a Twb_PlainPic, so cells used only on surfaces
// cost none. The record owns it, and its contents change once the slot is filled with another
// glyph.
Twb_PlainPic& Twb_Chinese::CellPicture(GlyphCacheId cache, int32_t slot) {
  CellRecord& record = caches_[cache].cells[slot];
  const GlyphCacheShape& shape = kGlyphCacheShapes[cache];
  if (!record.picture) {
    record.picture = std::make_unique<Twb_PlainPic>();
    // Matches the mode 1 that BlitCell passes for a transparent draw; without it the background
    // would be copied too.
    record.picture->SetKeyFlag(1);
    record.picture->SetSize(shape.cellWidth, shape.cellHeight);
  }
  // RenderCell clears pictureMade when the slot gets a new glyph. The buffer is kept, as all cells
  // of a cache have the same size.
  if (!record.pictureMade) {
    MakeGlyphCell(cache, CellBits(cache, slot), LookOf(record), record.picture->Pixels,
                  shape.cellWidth, false);
    record.pictureMade = true;
  }
  return *record.picture;
}

void Twb_Chinese::RenderCell(GlyphCacheId cache, int32_t slot, int32_t key, int32_t glyphOffset) {
  const GlyphFontBits source = FontBitsOf(cache);
  const uint8_t* bits = FontBytes(source.largeFont, glyphOffset, source.bytes);
  // A miss seldom finds the glyph's bits in the processor's caches: fetching them first lets the
  // wait overlap the index work.
  if (bits) {
    __builtin_prefetch(bits);
    // The last byte is fetched as well because a glyph may straddle a cache-line boundary.
    __builtin_prefetch(bits + source.bytes - 1);
  }
  CellRecord& record = caches_[cache].cells[slot];
  // Has to be taken before the record is overwritten, as IndexCell needs it to remove the old
  // entry.
  const CellKey old = KeyOf(record);
  record.key = static_cast<uint16_t>(key);
  record.style = style_;
  record.backColor = backColor_;
  record.fontColor = fontColor_;
  record.fontSetting = fontSetting;
  IndexCell(caches_[cache], slot, old);
  uint8_t* kept = CellBits(cache, slot);
  if (bits) {
    // A copy, so that CellPicture can expand the cell later without going back to the font.
    std::memcpy(kept, bits, size_t(source.bytes));
  } else {
    // A glyph the font does not hold becomes an empty cell; without this the slot's previous glyph
    // would show under the new key.
    std::memset(kept, 0, size_t(source.bytes));
  }
  record.pictureMade = false;
  // Comes last, since PutCell expands the cell from the record and the bits stored above.
  PutCell(cache, slot);
}

int32_t Twb_Chinese::DrawnWidth(GlyphCacheId cache) const {
  const int size = cache % 3;  // small, medium, large in each half of the cache order
  // An outlined medium double-byte glyph is (10 + 1) * 2 = 22 pixels wide.
  return Advance(size, style_) * (IsDoubleCache(cache) ? 2 : 1);
}

void Twb_Chinese::BlitCell(GlyphCacheId cache, int32_t slot, int32_t X, int32_t Y,
                           platform::Surface& target, uint8_t transparent) {
  platform::Surface* surface = GlyphCaches ? GlyphCaches->surfaces[cache].get() : nullptr;
  if (!surface) return;
  const GlyphCacheShape& shape = kGlyphCacheShapes[cache];
  const int32_t x = slot % kGlyphCellsPerRow * shape.cellWidth;
  const int32_t y = slot / kGlyphCellsPerRow * shape.cellHeight;
  target.Blit(X, Y, *surface, Rect{x, y, x + DrawnWidth(cache), y + shape.glyphHeight},
              transparent != 0);
}

void Twb_Chinese::BlitCell(GlyphCacheId cache, int32_t slot, int32_t X, int32_t Y,
                           Twb_PlainPic& target, uint8_t transparent) {
  Twb_PlainPic& cell = CellPicture(cache, slot);
  // The cell was found or rendered with the current backColor_, so this key is the colour its
  // background was expanded with.
  if (transparent) cell.SetColorKey(backColor_);
  target.DrawRectTo(X, Y, cell, Rect{0, 0, DrawnWidth(cache), kGlyphCacheShapes[cache].glyphHeight},
                    transparent ? 1 : 0);
}

template <class Target>
void Twb_Chinese::DrawGlyph(GlyphCacheId cache, int32_t key, int32_t glyphOffset, int32_t X,
                            int32_t Y, Target& target, uint8_t transparent) {
  // transparent is not part of the key: one cell serves both kinds of draw, because the background
  // is left out only when it is blitted.
  const CellLookup found = FindCell(cache, key, style_);
  int32_t slot = found.slot;
  if (slot < 0) {
    if (found.fill < 0) return;  // a cache without cells draws nothing
    slot = found.fill;
    RenderCell(cache, slot, key, glyphOffset);
  }
  BlitCell(cache, slot, X, Y, target, transparent);
}

template <class Target>
void Twb_Chinese::DrawDouble(FontSize size, int32_t block, int32_t X, int32_t Y, int32_t index,
                             Target& target, uint8_t transparent) {
  const bool large = size == FontSize::kLarge;
  // Block 1 holds the glyphs below kSymbolBlockStart and block 2 those from there to the font's
  // last; index counts from the start of its block.
  const int32_t blockSize =
      block == 1 ? kSymbolBlockStart : LastGlyph(large) - kSymbolBlockStart + 1;
  if ((block != 1 && block != 2) || index < 0 || index >= blockSize) return;
  const int32_t glyphBytes = large ? 72 : 30;
  int32_t base;
  if (block == 1) {
    base = large ? kLargeDoubleBase : kSmallDoubleBase;
  } else {
    base = large ? kLargeFontSymbolBase : kSmallFontSymbolBase;
  }
  const GlyphCacheId cache = size == FontSize::kSmall    ? kSmallDoubleCache
                             : size == FontSize::kMedium ? kMediumDoubleCache
                                                         : kLargeDoubleCache;
  // Index 2 of block 1 in the small font lies at 3840 + 30 * 2 = 3900. The medium size reads the
  // same bytes but has a cache of its own.
  DrawGlyph(cache, block == 1 ? index : index + kDoubleKeyOffset, base + glyphBytes * index, X, Y,
            target, transparent);
}

void Twb_Chinese::DrawSmallSingleToPic(int32_t X, int32_t Y, uint8_t c, Twb_PlainPic& target,
                                       uint8_t transparent) {
  // Style and colours are those the renderer holds at the moment; nothing is set here.
  DrawGlyph(kSmallSingleCache, c, 15 * c, X, Y, target, transparent);
}
void Twb_Chinese::DrawLargeDouble(int32_t block, int32_t X, int32_t Y, int32_t index,
                                  platform::Surface& target, uint8_t transparent) {
  DrawDouble(FontSize::kLarge, block, X, Y, index, target, transparent);
}
void Twb_Chinese::DrawSmallDoubleToPic(int32_t block, int32_t X, int32_t Y, int32_t index,
                                       Twb_PlainPic& target, uint8_t transparent) {
  DrawDouble(FontSize::kSmall, block, X, Y, index, target, transparent);
}

void Twb_Chinese::GetGlyphBits(uint8_t* dest, int32_t last, uint8_t kind) {
  static constexpr struct {
    bool largeFont;
    int32_t bytes;
  } kKinds[] = {{false, 30}, {false, 15}, {true, 72}, {true, 48}};
  // An unknown kind, like a glyph outside the font below, leaves dest untouched.
  if (kind < 1 || kind > 4) return;
  const auto& k = kKinds[kind - 1];
  // last is the offset of the glyph's final byte. For kind 2 and character 65 the glyph fills
  // bytes 975 to 989, so last = 989 gives 989 - 15 + 1 = 975.
  const uint8_t* bits = FontBytes(k.largeFont, int64_t{last} - k.bytes + 1, k.bytes);
  if (bits) std::memcpy(dest, bits, k.bytes);
}

void Twb_Chinese::SetColors(int32_t fontColor, int32_t backColor) {
  fontColor_ = ValidColor(fontColor);
  backColor_ = ValidColor(backColor);
  outlineColor_ = OutlineFor(fontColor_);
}

template <class Target>
int32_t Twb_Chinese::DrawTextIn(FontSize size, int32_t X, int32_t Y, uint8_t style,
                                int32_t fontColor, int32_t backColor, int32_t width,
                                int32_t lineHeight, std::string_view text, Target& target,
                                uint8_t transparent) {
  // Put back at the end, so that drawing text does not change the look of glyphs drawn directly
  // afterwards.
  const uint16_t savedFont = fontColor_, savedBack = backColor_;
  const uint8_t savedStyle = style_;
  SetColors(fontColor, backColor);
  style_ = style;

  const bool large = size == FontSize::kLarge;
  const int32_t advance = Advance(static_cast<int>(size), style);
  const int32_t last = LastGlyph(large);
  const auto drawSingle = [&](int64_t x, int64_t y, uint8_t c) {
    // A glyph this far off is skipped, but the caller still moves x on, so wrapping and the
    // returned y do not depend on what is visible.
    if (std::abs(x) > kFarAway || std::abs(y) > kFarAway) return;
    const GlyphCacheId cache = size == FontSize::kSmall    ? kSmallSingleCache
                               : size == FontSize::kMedium ? kMediumSingleCache
                                                           : kLargeSingleCache;
    DrawGlyph(cache, c, (large ? 48 : 15) * c, int32_t(x), int32_t(y), target, transparent);
  };

  int64_t x = X, y = Y;
  const auto wrapBefore = [&](int32_t cells) {
    // Small plain text with width 20: a double-byte glyph ends at 16 and fits, a following single
    // one would end at 24 and goes to the next line. A glyph ending exactly at width stays.
    if (x + int64_t{cells} * advance - X > width) {
      x = X;
      y += lineHeight;
    }
  };
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  size_t i = 0;
  while (i < text.size()) {
    // Stays -1 for a last byte without a partner, which is then drawn as a single-byte glyph.
    int32_t g = -1;
    if (i + 1 < text.size()) {
      // The text holds GB pairs while GetGlyphIndex numbers glyphs by their Big5 codes, so the
      // pair is converted first.
      const uint16_t big5 = GBPairToBig5Code(byte(i), byte(i + 1));
      g = GetGlyphIndex(static_cast<uint8_t>(big5 >> 8), static_cast<uint8_t>(big5 & 0xFF));
    }
    // An invalid pair uses up both bytes for one question mark. The next branch uses up one byte
    // only, so the second byte may still begin a pair of its own.
    if (g == kGlyphInvalidPair) {
      wrapBefore(1);
      drawSingle(x, y, '?');
      x += advance;
      i += 2;
    } else if (g < 0 || g > last) {
      wrapBefore(1);
      drawSingle(x, y, byte(i));
      x += advance;
      i += 1;
    } else {
      wrapBefore(2);
      if (std::abs(x) <= kFarAway && std::abs(y) <= kFarAway) {
        // A glyph number from kSymbolBlockStart on becomes block 2 with the start subtracted, the
        // form DrawDouble expects.
        DrawDouble(size, g < kSymbolBlockStart ? 1 : 2, int32_t(x), int32_t(y),
                   g < kSymbolBlockStart ? g : g - kSymbolBlockStart, target, transparent);
      }
      x += 2 * advance;
      i += 2;
    }
  }

  style_ = savedStyle;
  SetColors(savedFont, savedBack);
  // The y just below the last line: Y = 10 and lineHeight 16 with one wrap give 26 + 16 = 42.
  // Empty text still counts as one line.
  return ClampToInt32(y + lineHeight);
}

int32_t Twb_Chinese::DrawText(int32_t X, int32_t Y, uint8_t style, int32_t fontColor,
                              int32_t backColor, int32_t width, int32_t lineHeight,
                              std::string_view text, platform::Surface& target,
                              uint8_t transparent) {
  return DrawTextIn(FontSize::kSmall, X, Y, style, fontColor, backColor, width, lineHeight, text,
                    target, transparent);
}

int32_t Twb_Chinese::DrawTextMedium(int32_t X, int32_t Y, uint8_t style, int32_t fontColor,
                                    int32_t backColor, int32_t width, int32_t lineHeight,
                                    std::string_view text, platform::Surface& target,
                                    uint8_t transparent) {
  return DrawTextIn(FontSize::kMedium, X, Y, style, fontColor, backColor, width, lineHeight, text,
                    target, transparent);
}

int32_t Twb_Chinese::DrawTextLarge(int32_t X, int32_t Y, uint8_t style, int32_t fontColor,
                                   int32_t backColor, int32_t width, int32_t lineHeight,
                                   std::string_view text, platform::Surface& target,
                                   uint8_t transparent) {
  return DrawTextIn(FontSize::kLarge, X, Y, style, fontColor, backColor, width, lineHeight, text,
                    target, transparent);
}

int32_t Twb_Chinese::DrawTextToPic(int32_t X, int32_t Y, uint8_t style, int32_t fontColor,
                                   int32_t backColor, int32_t width, int32_t lineHeight,
                                   std::string_view text, Twb_PlainPic& target,
                                   uint8_t transparent) {
  // With a Twb_PlainPic as target the overload of BlitCell that draws from the cell's own picture
  // is chosen, not the one that reads the cache surface.
  return DrawTextIn(FontSize::kSmall, X, Y, style, fontColor, backColor, width, lineHeight, text,
                    target, transparent);
}

int32_t Twb_Chinese::DrawTextLargeToPic(int32_t X, int32_t Y, uint8_t style, int32_t fontColor,
                                        int32_t backColor, int32_t width, int32_t lineHeight,
                                        std::string_view text, Twb_PlainPic& target,
                                        uint8_t transparent) {
  return DrawTextIn(FontSize::kLarge, X, Y, style, fontColor, backColor, width, lineHeight, text,
                    target, transparent);
}

namespace {

int32_t MeasureText(int size, std::string_view text, int32_t style) {
  // A double-byte glyph followed by a lone last byte measures 16 + 8 = 24 in small plain text and
  // 18 + 9 = 27 when outlined. Lines are not wrapped here, and empty text measures 0.
  const int32_t advance = Advance(size, style);
  const int32_t last = LastGlyph(size == 2);
  // Summed in 64 bits and clamped on return, so a very long text gives the largest int32_t instead
  // of overflowing.
  int64_t total = 0;
  size_t i = 0;
  while (i < text.size()) {
    int32_t g = -1;
    if (i + 1 < text.size()) {
      g = Twb_Chinese::GetGlyphIndex(static_cast<uint8_t>(text[i]),
                                     static_cast<uint8_t>(text[i + 1]));
    }
    if (g == kGlyphInvalidPair) {
      total += advance;
      i += 2;
    } else if (g < 0 || g > last) {
      total += advance;
      i += 1;
    } else {
      total += 2 * advance;
      i += 2;
    }
  }
  return ClampToInt32(total);
}

}  // namespace

int32_t Twb_Chinese::TextWidth(std::string_view text, int32_t style) {
  // The number is the place of the size in kAdvance: 0 small, 1 medium, 2 large.
  return MeasureText(0, text, style);
}
int32_t Twb_Chinese::TextWidthMedium(std::string_view text, int32_t style) {
  return MeasureText(1, text, style);
}
int32_t Twb_Chinese::TextWidthLarge(std::string_view text, int32_t style) {
  return MeasureText(2, text, style);
}
