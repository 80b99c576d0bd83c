/*
 * Tests the bitmap-font text renderer from the font files up to finished text on pictures and
 * surfaces. FontTest puts fake fonts in a temporary directory, and RendererTest adds the glyph
 * caches, a renderer and a canvas. The fake glyphs carry their own number in their first bytes, so
 * reading row 0 of a drawn glyph back as bits tells which glyph was drawn, and a mark in the last
 * row tells which font set it came from. Cache surfaces must exist before a renderer is
 * constructed, and TearDown frees the globals while the font directory is still there. The last
 * test feeds random fonts, texts and positions through the drawing calls.
 */
#include "gfx/wb_tpu_chin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/gb_big5.h"
#include "base/globals.h"
#include "gfx/display_mode.h"
#include "gfx/glyph_cache_setup.h"
#include "gfx/text_setting.h"
#include "gfx/wb_file.h"
#include "platform/surface.h"
#include "tests/support/bytes.h"
#include "tests/support/fake_font.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr uint8_t kSimplifiedMark = FakeFontRoot::kSimplifiedMark;
constexpr uint8_t kTraditionalMark = FakeFontRoot::kTraditionalMark;
// A colour that the drawing tests do not use for text or background, so a pixel still holding it
// was not touched.
constexpr uint16_t kCanvas = 0x0001;

// Fonts of both sets under a temporary data root; the renderer and its caches are made by the
// tests that draw.
class FontTest : public ::testing::Test {
 protected:
  // Runs before the fixture's members are destroyed. The display flag is reset before the
  // conversion tables are refilled, so a test that switched to 555 does not affect the next one.
  void TearDown() override {
    FreeAllGlobals();
    DisplayIs555 = false;
    FillConversionTables();
  }

  // The mark of the set a raw small single-byte glyph comes from.
  static uint8_t LoadedMark() {
    uint8_t glyph[15] = {};
    // The second argument is the offset of the glyph's last byte, not its first: the 15 bytes of
    // 'A' end at 15 * 65 + 14 = 989. The mark sits in that last byte.
    Twb_Chinese::GetGlyphBits(glyph, 15 * 'A' + 14, 2);
    return glyph[14];
  }

  // Declared before fonts_, which is constructed from it and therefore also destroyed before it.
  TempDir dir_;
  FakeFontRoot fonts_{dir_};
};

class RendererTest : public FontTest {
 protected:
  void SetUp() override {
    FontTest::SetUp();
    // The surfaces come first, then the renderer. Tests that construct a renderer of their own
    // keep the same order.
    CreateGlyphCacheSurfaces(0);
    renderer_ = &TextRenderer.Create();
    pic_.SetSize(120, 60);
    std::fill_n(pic_.Pixels, 120 * 60, kCanvas);
  }

  uint16_t At(int x, int y) const { return pic_.Pixels[y * pic_.Width + x]; }
  // n pixels from (x, y) as bits, leftmost first: set where the pixel has the colour.
  uint32_t Bits(int x, int y, int n, uint16_t colour) const {
    uint32_t bits = 0;
    // The first pixel ends up in the highest bit, so a row showing 01000001 reads as 0x41, the
    // code of 'A'. At most 32 pixels fit.
    for (int i = 0; i < n; ++i) bits = bits << 1 | (At(x + i, y) == colour);
    return bits;
  }

  Twb_Chinese* renderer_ = nullptr;
  Twb_PlainPic pic_;
};

// ---- Fonts ----

TEST_F(FontTest, GlyphBitsOfEveryKindComeUnscrambled) {
  struct Case {
    uint8_t kind;
    int32_t first;
    int size;
    uint8_t first0, first1, lastByte;
  };
  // Kinds 1 and 3 are double-byte glyphs, 2 and 4 single-byte ones. The double-byte glyphs follow
  // 256 single-byte glyphs: 256 * 15 = 3840 in the small font and 256 * 48 = 12288 in the large
  // one. Glyph 300 starts with the bytes 1 and 44.
  const Case cases[] = {
      {1, 3840 + 30 * 5, 30, 0, 5, 0},                             // small double-byte glyph 5
      {1, kSmallFontSymbolBase, 30, 13094 >> 8, 13094 & 0xFF, 0},  // first symbol
      {2, 15 * 'A', 15, 'A', 0, kSimplifiedMark},
      {3, 12288 + 72 * 300, 72, 300 >> 8, 300 & 0xFF, 0},
      {4, 48 * 'B', 48, 'B', 0, 0},
  };
  for (const Case& c : cases) {
    // Prefilled with a value that none of the checked bytes should have, so bytes that were not
    // copied stand out.
    std::vector<uint8_t> glyph(c.size, 0xEE);
    Twb_Chinese::GetGlyphBits(glyph.data(), c.first + c.size - 1, c.kind);
    EXPECT_EQ(glyph[0], c.first0) << int(c.kind);
    EXPECT_EQ(glyph[1], c.first1) << int(c.kind);
    EXPECT_EQ(glyph[c.size - 1], c.lastByte) << int(c.kind);
  }
}

TEST_F(FontTest, GlyphBitsOutsideTheFontCopyNothing) {
  struct Case {
    int32_t last;
    uint8_t kind;
  };
  // Offsets name the last byte, so 28 for a 30-byte glyph, 13 for a 15-byte one and 70 for a
  // 72-byte one would each start at -1. Kinds 0 and 5 do not exist, and the extreme values must
  // not overflow when the start is worked out.
  const Case cases[] = {
      {28, 1},
      {-1, 2},
      {13, 2},
      {kSmallFontFileSize, 2},
      {kSmallFontFileSize + 29, 1},
      {70, 3},
      {kLargeFontFileSize, 4},
      {100, 0},
      {100, 5},
      {INT32_MIN, 3},
      {INT32_MAX, 4},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> glyph(72, 0xEE);
    Twb_Chinese::GetGlyphBits(glyph.data(), c.last, c.kind);
    EXPECT_EQ(glyph, std::vector<uint8_t>(72, 0xEE)) << c.last << " kind " << int(c.kind);
  }
  uint8_t glyph[15];
  Twb_Chinese::GetGlyphBits(glyph, kSmallFontFileSize - 1, 2);  // the font's very last bytes
  // These 15 bytes are the second half of a 30-byte double-byte glyph. Its mark is byte 28, the
  // first byte of the last row, hence index 13 here instead of 14.
  EXPECT_EQ(glyph[13], kSimplifiedMark);                        // the last glyph's mark
}

TEST_F(FontTest, StartUpFollowsTheTextSetting) {
  EXPECT_EQ(CurrentFontSetting(), 0);
  EXPECT_EQ(LoadedMark(), kSimplifiedMark);
  // Changing the variable alone loads nothing; InitFonts picks it up and reads the matching files.
  TraditionalTextSetting = 1;
  InitFonts();
  EXPECT_EQ(CurrentFontSetting(), 1);
  EXPECT_EQ(LoadedMark(), kTraditionalMark);
}

TEST_F(FontTest, SetFontSettingLoadsAndSavesTheSetting) {
  dir_.Write("GameSetting.ini", "[Other]\r\nA=1\r\n[ChineseTranslate]\r\nChineseType=0\r\n");
  // Loading and saving go together: the fonts change at once, and in the file only the value of
  // ChineseType changes, with the other section and the line ends kept.
  SetFontSetting(1);
  EXPECT_EQ(CurrentFontSetting(), 1);
  EXPECT_EQ(LoadedMark(), kTraditionalMark);
  EXPECT_EQ(dir_.Read("GameSetting.ini"),
            "[Other]\r\nA=1\r\n[ChineseTranslate]\r\nChineseType=1\r\n");
  // The number is saved as given even though it selects the same fonts as 0.
  SetFontSetting(7);  // anything but 1 reads the simplified set
  EXPECT_EQ(LoadedMark(), kSimplifiedMark);
  EXPECT_EQ(dir_.Read("GameSetting.ini"),
            "[Other]\r\nA=1\r\n[ChineseTranslate]\r\nChineseType=7\r\n");
}

TEST_F(FontTest, SaveTextSettingAddsTheKeyButNeverTheFile) {
  // There is no settings file yet, and saving must not create one.
  SaveTextSetting(1);
  EXPECT_FALSE(platform::FileExists(dir_ / "GameSetting.ini"));
  dir_.Write("GameSetting.ini", "");
  SaveTextSetting(1);
  EXPECT_EQ(dir_.Read("GameSetting.ini"), "[ChineseTranslate]\r\nChineseType=1\r\n");
  // The section name is matched without regard to case and keeps its spelling. The missing key
  // goes to the end of its own section, ahead of [Next].
  dir_.Write("GameSetting.ini", "[chinesetranslate]\r\nOther=2\r\n[Next]\r\n");
  SaveTextSetting(0);
  EXPECT_EQ(dir_.Read("GameSetting.ini"),
            "[chinesetranslate]\r\nOther=2\r\nChineseType=0\r\n[Next]\r\n");
}

// The file a failed load names, and whether it was missing; empty when nothing failed.
std::pair<std::string, bool> FailedFontFile(void (*load)()) {
  // Only DataFileError is turned into a result; any other exception passes through and fails the
  // test.
  try {
    load();
  } catch (const DataFileError& error) {
    return {error.file, error.missing};
  }
  return {"", false};
}

TEST_F(FontTest, AFailedLoadNamesTheFileAndKeepsFontsAndSetting) {
  dir_.Write("GameSetting.ini", "[ChineseTranslate]\r\nChineseType=0\r\n");
  struct Case {
    const char* file;
    std::string content;
    const char* named;
  };
  // The first file is a single byte short. In the second case the small font is fine and the large
  // one is short, so a loader that replaced the small font right away would leave a mixture of
  // both sets.
  const Case cases[] = {
      {"font/tatpc1.twn", std::string(kSmallFontFileSize - 1, '\0'), "font\\tatpc1.twn"},
      {"font/tatpc2.twn", std::string(10, '\0'), "font\\tatpc2.twn"},
  };
  for (const Case& c : cases) {
    // Both files are written anew in each round, so the file spoiled in the previous round cannot
    // cause the next failure.
    WriteFakeFontSet(dir_, ".twn", kTraditionalMark, kFontScrambleKey);
    dir_.Write(c.file, c.content);
    // The false says that the file was found but unusable. The reported name uses a backslash
    // although the file is written with a forward slash.
    EXPECT_EQ(FailedFontFile([] { SetFontSetting(1); }),
              std::make_pair(std::string(c.named), false))
        << c.file;
    EXPECT_EQ(CurrentFontSetting(), 0);
    EXPECT_EQ(LoadedMark(), kSimplifiedMark);
  }
  // The load comes before the save, so a failed switch must leave the stored setting at 0 too.
  EXPECT_EQ(dir_.Read("GameSetting.ini"), "[ChineseTranslate]\r\nChineseType=0\r\n");

  // With setting 0 the .jpc files are read. Removing one gives the missing case, and the fonts
  // already in memory must stay usable.
  std::remove((dir_ / "font/tatpc2.jpc").c_str());
  EXPECT_EQ(FailedFontFile(LoadFonts), std::make_pair(std::string("font\\tatpc2.jpc"), true));
  EXPECT_EQ(LoadedMark(), kSimplifiedMark);
  EXPECT_TRUE(FontsLoaded());
}

TEST_F(FontTest, LongerFilesAreReadToTheirSizeOnly) {
  // The five extra bytes lie behind the last glyph, so the length check must accept a longer file
  // and still refuse a shorter one.
  dir_.Write("font/tatpc1.twn",
             ScrambleFont(FakeSmallFont(kTraditionalMark) + "extra", kFontScrambleKey));
  SetFontSetting(1);
  EXPECT_EQ(LoadedMark(), kTraditionalMark);
}

// ---- Glyph index ----

TEST(GlyphIndexTest, BigFiveOrder) {
  struct Case {
    uint16_t pair;
    uint16_t index;
  };
  // A lead byte covers 157 trail bytes, 40 to 7E and then A1 to FE, so A4A1 follows A47E as 63,
  // and C67E is 34 * 157 + 62 = 5400. Symbols start at 13094, and FA40 shares that index with
  // A140. Here 0xFFFE stands for a pair without a glyph and 65500 for a first byte that starts no
  // pair.
  const Case cases[] = {
      {0xA440, 0},      {0xA47E, 62},     {0xA4A1, 63},     {0xC67E, 5400},   {0xC940, 5401},
      {0xF9FE, 13093},  {0xA140, 13094},  {0xA3BF, 13501},  {0xC6A1, 13502},  {0xC740, 13499},
      {0xC8FE, 13783},  {0xFA40, 13094},  {0xFEFE, 13878},  {0x8140, 0xFFFE}, {0xA0A1, 0xFFFE},
      {0xA13F, 0xFFFE}, {0xC53F, 0xFFFE}, {0xC63F, 0xFFFE}, {0x4142, 65500},  {0x00FF, 65500},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Twb_Chinese::GetGlyphIndex(c.pair >> 8, c.pair & 0xFF), c.index)
        << std::hex << c.pair;
  }
}

// ---- Caches ----

TEST_F(RendererTest, CellsAreReplacedStrictlyInTurn) {
  ASSERT_EQ(renderer_->CellsInUse(kSmallSingleCache), 100);
  // One draw per cell fills the cache exactly, key c in slot c.
  for (int c = 0; c < 100; ++c) renderer_->DrawSmallSingleToPic(0, 0, uint8_t(c), pic_, 0);
  renderer_->DrawSmallSingleToPic(0, 0, 0, pic_, 0);  // a hit: the order stays
  EXPECT_EQ(renderer_->Cell(kSmallSingleCache, 0).key, 0);
  // The cache is full, so the turn is back at slot 0, and key 0 is dropped although it was used
  // last. Drawing it again takes slot 1 from key 1, while slot 2 keeps its key.
  renderer_->DrawSmallSingleToPic(0, 0, 100, pic_, 0);
  EXPECT_EQ(renderer_->Cell(kSmallSingleCache, 0).key, 100);
  renderer_->DrawSmallSingleToPic(0, 0, 0, pic_, 0);
  EXPECT_EQ(renderer_->Cell(kSmallSingleCache, 1).key, 0);
  EXPECT_EQ(renderer_->Cell(kSmallSingleCache, 2).key, 2);
}

// The cache as a plain list of records searched from slot 0, with the turn of the next fill:
// the index must give the same slots and fill the same ones in the same order.
TEST_F(RendererTest, IndexedLookupAgreesWithAScanOfTheSlots) {
  // The default values describe a slot that has never been filled, and the model must start out
  // with exactly these.
  struct Record {
    uint16_t key = 0xFFFF;
    uint8_t style = 0;
    uint16_t back = 0, font = 0, setting = 0;
    bool operator==(const Record&) const = default;
  };
  const GlyphCacheId cache = kSmallDoubleCache;
  const int32_t inUse = renderer_->CellsInUse(cache);
  ASSERT_GT(inUse, 0);
  std::vector<Record> model(static_cast<size_t>(inUse));
  int32_t next = 0;
  // The slot the scan finds, or the slot a miss hands out.
  const auto expect = [&](const Record& want, bool fills) {
    for (int32_t slot = 0; slot < inUse; ++slot)
      if (model[size_t(slot)] == want) return std::pair{slot, -1};
    const int32_t fill = next;
    next = (next + 1) % inUse;
    if (fills) model[size_t(fill)] = want;
    return std::pair{-1, fill};
  };
  // Compares every slot's record and names the first that differs, which also catches a fill that
  // went to the wrong slot without affecting a look-up yet.
  const auto sameRecords = [&] {
    for (int32_t slot = 0; slot < inUse; ++slot) {
      const auto& cell = renderer_->Cell(cache, slot);
      const Record got{cell.key, cell.style, cell.backColor, cell.fontColor, cell.fontSetting};
      if (!(got == model[size_t(slot)])) return testing::AssertionFailure() << "slot " << slot;
    }
    return testing::AssertionSuccess();
  };
  const uint16_t colours[] = {0, 0xFFFF, 0, 0xF800};
  // The fixed seed makes a failing step number repeatable.
  std::mt19937 rng(36);
  for (int step = 0; step < 4000; ++step) {
    // Cells of both font sets then live side by side in the cache, and the setting in the record
    // must keep them apart.
    if (step % 500 == 499) SetFontSetting(uint16_t(rng() % 2));
    if (rng() % 16 == 0) renderer_->SetColors(colours[rng() % 4], colours[rng() % 4]);
    // Read after the possible changes above, since the renderer searches with its current state.
    const uint16_t setting = CurrentFontSetting();
    const uint16_t font = renderer_->FontColor(), back = renderer_->BackColor();
    if (rng() % 8 == 0) {
      // A bare look-up with any style, now and then of the never-filled key itself.
      const bool neverFilled = rng() % 2 == 0;
      // The never-filled key matches an empty slot only while both colours and the font setting
      // are 0 as well; otherwise it is an ordinary miss.
      const uint8_t style = neverFilled ? 0 : uint8_t(rng() % 3);
      const uint16_t key = neverFilled ? 0xFFFF : uint16_t(rng() % 1200);
      const auto [slot, fill] = expect({key, style, back, font, setting}, false);
      const auto found = renderer_->FindCell(cache, key, style);
      ASSERT_EQ(found.slot, slot) << "step " << step;
      ASSERT_EQ(found.fill, fill) << "step " << step;
      continue;
    }
    // 1200 keys compete for far fewer cells, so hits, misses and replacements all occur often.
    const uint16_t key = uint16_t(rng() % 1200);
    // The model has to be asked before the draw, as the draw changes the renderer's cache.
    const auto [slot, fill] = expect({key, renderer_->Style(), back, font, setting}, true);
    renderer_->DrawSmallDoubleToPic(1, 0, 0, key, pic_, 0);
    // After the draw the key must be found, either in its old slot or in the one the miss filled.
    // Being a hit, this look-up does not move the turn.
    ASSERT_EQ(renderer_->FindCell(cache, key, renderer_->Style()).slot, slot < 0 ? fill : slot)
        << "step " << step;
    // The full comparison visits every slot, so it runs at every hundredth step instead of each
    // one.
    if (step % 100 == 0) {
      ASSERT_TRUE(sameRecords()) << "step " << step;
    }
  }
  EXPECT_TRUE(sameRecords());
}

TEST_F(RendererTest, LookupMatchesStyleColoursAndFontSet) {
  // Looks up without drawing. The misses below hand out slots but fill none, so the cell in slot 0
  // survives them.
  const auto slotOf = [&](uint8_t style) {
    return renderer_->FindCell(kSmallSingleCache, 'A', style).slot;
  };
  renderer_->DrawSmallSingleToPic(0, 0, 'A', pic_, 0);
  EXPECT_EQ(slotOf(0), 0);
  EXPECT_EQ(slotOf(1), -1);
  // Back colour and style are unchanged here, so the font colour alone must make the look-up miss.
  renderer_->SetColors(0xF800, 0);
  EXPECT_EQ(slotOf(0), -1);
  renderer_->SetColors(0xFFFF, 0);
  SetFontSetting(1);
  EXPECT_EQ(slotOf(0), -1);
  SetFontSetting(0);
  EXPECT_EQ(slotOf(0), 0);  // the cell rendered before the switch serves again
  const Twb_Chinese::CellRecord& cell = renderer_->Cell(kSmallSingleCache, 0);
  EXPECT_EQ(cell.fontColor, 0xFFFF);
  EXPECT_EQ(cell.backColor, 0);
  EXPECT_EQ(cell.fontSetting, 0);
}

TEST_F(RendererTest, DoubleByteKeys) {
  renderer_->DrawTextToPic(0, 0, 0, 0xFFFF, 0, 100, 16, Bytes{0xA3, 0xAC}, pic_, 0);  // Big5 A141
  renderer_->DrawTextToPic(0, 0, 0, 0xFFFF, 0, 100, 16, "国", pic_, 0);  // Big5 B0EA: index 2,020
  renderer_->DrawTextToPic(0, 0, 0, 0xFFFF, 0, 100, 16, Bytes{0xFE, 0xFE}, pic_, 0);  // 13,878
  // Symbols are keyed as 20000 plus their distance from index 13094: 13095 gives 20001 and 13878
  // gives 20784. Other glyphs use the index itself, such as 2020.
  EXPECT_EQ(renderer_->Cell(kSmallDoubleCache, 0).key, 20001);                        // symbol 1
  EXPECT_EQ(renderer_->Cell(kSmallDoubleCache, 1).key, 2020);
  EXPECT_EQ(renderer_->Cell(kSmallDoubleCache, 2).key, 20784);
  // The key differs from the glyph's own number, so this shows that the key is turned back into
  // the right font position.
  EXPECT_EQ(Bits(0, 0, 16, 0xFFFF), 13878u);
}

TEST_F(RendererTest, CachesAreSizedByVideoClass) {
  struct Case {
    int32_t videoClass;
    int32_t cells[kGlyphCacheCount];
    int32_t smallDoubleHeight;
  };
  // Cells lie 20 to a row, so the height follows from the count: 360 cells are 18 rows of 17
  // pixels, 306 in all, and 800 cells give 680. The unknown class 7 gets the sizes of class 0.
  const Case cases[] = {
      {0, {100, 100, 40, 360, 400, 40}, 306},
      {1, {100, 100, 60, 500, 400, 60}, 425},
      {2, {100, 100, 100, 800, 400, 240}, 680},
      {7, {100, 100, 40, 360, 400, 40}, 306},
  };
  for (const Case& c : cases) {
    GlyphCacheSurfaces& caches = CreateGlyphCacheSurfaces(c.videoClass);
    // Constructed after the surfaces of this class, because its cell counts are compared with
    // them. The fixture's own renderer is not used here.
    Twb_Chinese renderer;
    for (int id = 0; id < kGlyphCacheCount; ++id) {
      EXPECT_EQ(renderer.CellsInUse(GlyphCacheId(id)), c.cells[id]);
      EXPECT_EQ(caches.surfaces[id]->Width(), 20 * kGlyphCacheShapes[id].cellWidth);
    }
    EXPECT_EQ(caches.surfaces[kSmallDoubleCache]->Height(), c.smallDoubleHeight);
    EXPECT_EQ(caches.surfaces[kSmallSingleCache]->Height(), 85);
  }
}

TEST_F(RendererTest, WithoutCacheSurfacesNothingIsDrawn) {
  GlyphCaches.Free();
  Twb_Chinese renderer;
  // The layout is still worked out and returned, y 0 plus one line of 16, though no pixel changes.
  EXPECT_EQ(renderer.DrawTextToPic(0, 0, 0, 0xFFFF, 0, 100, 16, "A国", pic_, 0), 16);
  EXPECT_EQ(Bits(0, 0, 24, 0xFFFF), 0u);
}

// ---- Text ----

TEST_F(RendererTest, TextPlacesGlyphsByAdvance) {
  // The result is the y below the last line, 5 + 20 = 25. With 8 columns per glyph, 'B' starts at
  // 18 and the text ends before column 26.
  EXPECT_EQ(renderer_->DrawTextToPic(10, 5, 0, 0xFFFF, 0, 100, 20, "AB", pic_, 0), 25);
  EXPECT_EQ(Bits(10, 5, 8, 0xFFFF), uint32_t('A'));
  EXPECT_EQ(Bits(18, 5, 8, 0xFFFF), uint32_t('B'));
  // Row 19 is the glyph's last row, 5 + 14, where the fake font keeps its mark.
  EXPECT_EQ(Bits(10, 19, 8, 0xFFFF), kSimplifiedMark);
  EXPECT_EQ(At(10, 6), 0);        // the box of the back colour
  EXPECT_EQ(At(26, 5), kCanvas);  // nothing past the second glyph
  EXPECT_EQ(At(9, 5), kCanvas);
}

// An outlined cell is one column wider: the next glyph starts one column later and a line holds
// one column less.
TEST_F(RendererTest, OutlinedTextAdvancesOneColumnMore) {
  renderer_->DrawTextToPic(10, 5, 1, 0xFFFF, 0, 100, 20, "AB", pic_, 0);
  EXPECT_EQ(Bits(10, 5, 8, 0xFFFF), uint32_t('A'));
  EXPECT_EQ(Bits(19, 5, 8, 0xFFFF), uint32_t('B'));
  // Two outlined glyphs need 2 * 9 = 18 columns. At 17 the second one wraps and the result grows
  // by a line, to 5 + 2 * 20 = 45.
  EXPECT_EQ(renderer_->DrawTextToPic(0, 5, 1, 0xFFFF, 0, 18, 20, "AB", pic_, 0), 25);
  EXPECT_EQ(renderer_->DrawTextToPic(0, 5, 1, 0xFFFF, 0, 17, 20, "AB", pic_, 0), 45);
}

TEST_F(RendererTest, Wrapping) {
  struct Case {
    std::string text;
    int32_t width;
    int32_t result;
    int x2, y2;
  };
  // The second character's place: a double-byte character that does not fit moves whole.
  const Case cases[] = {
      {"AB", 100, 25, 8, 5}, {"AB", 16, 25, 8, 5}, {"AB", 15, 45, 0, 25}, {"A国", 23, 45, 0, 25},
      {"A国", 24, 25, 8, 5}, {"AB", 0, 65, 0, 45},  // every character, the first too, starts a line
  };
  for (const Case& c : cases) {
    std::fill_n(pic_.Pixels, 120 * 60, kCanvas);
    EXPECT_EQ(renderer_->DrawTextToPic(0, 5, 0, 0xFFFF, 0, c.width, 20, c.text, pic_, 0), c.result)
        << c.text << " " << c.width;
    // Relies on the literal being compiled to two bytes for the Chinese character, which makes
    // "A国" three bytes long. In an encoding with another length these cases would be checked as if
    // their second character were 'B'.
    const bool doubleByte = c.text.size() == 3;
    EXPECT_EQ(Bits(c.x2, c.y2, doubleByte ? 16 : 8, 0xFFFF), doubleByte ? 2020u : uint32_t('B'))
        << c.text << " " << c.width;
  }
  // Empty text still counts as one line: 7 + 11 = 18.
  EXPECT_EQ(renderer_->DrawTextToPic(3, 7, 0, 0xFFFF, 0, 100, 11, "", pic_, 0), 18);
}

TEST_F(RendererTest, OddPiecesOfText) {
  // The last byte a lead byte: drawn alone. An unknown pair: "?" over both bytes. A GB2312 pair
  // without counterpart: its lead byte alone, the trail byte starts the next piece.
  renderer_->DrawTextToPic(0, 0, 0, 0xFFFF, 0, 200, 20, Bytes{'A', 0xB0}, pic_, 0);
  EXPECT_EQ(Bits(8, 0, 8, 0xFFFF), 0xB0u);
  std::fill_n(pic_.Pixels, 120 * 60, kCanvas);
  renderer_->DrawTextToPic(0, 0, 0, 0xFFFF, 0, 200, 20, Bytes{0x81, 0x40, 'C'}, pic_, 0);
  // The unknown pair takes up one cell of 8 columns, not two, so 'C' follows at 8.
  EXPECT_EQ(Bits(0, 0, 8, 0xFFFF), uint32_t('?'));
  EXPECT_EQ(Bits(8, 0, 8, 0xFFFF), uint32_t('C'));
  std::fill_n(pic_.Pixels, 120 * 60, kCanvas);
  renderer_->DrawTextToPic(0, 0, 0, 0xFFFF, 0, 200, 20, Bytes{0xA1, 0xA1, 'B'}, pic_, 0);
  EXPECT_EQ(Bits(0, 0, 8, 0xFFFF), 0xA1u);
  // After the lone lead byte, the second A1 pairs up with 'B' (0x42) and gives a double-byte
  // glyph. The width is therefore 8 + 16 = 24, and measuring must split the text in the same way
  // as drawing.
  EXPECT_EQ(Bits(8, 0, 16, 0xFFFF), uint32_t(13094 + 2));  // A1 42 is a Big5 symbol
  EXPECT_EQ(Twb_Chinese::TextWidth(Bytes{0xA1, 0xA1, 'B'}, 0), 24);
}

TEST_F(RendererTest, LargeFontEndsBeforeTheSmallOne) {
  renderer_->DrawTextLargeToPic(0, 0, 0, 0xFFFF, 0, 200, 30, Bytes{0xFE, 0xFE}, pic_, 0);
  // The byte fills 8 of the 12 columns and the last four are blank, hence the shift by 4. The
  // small font has a double-byte glyph for the same pair and measures 16.
  EXPECT_EQ(Bits(0, 0, 12, 0xFFFF), 0xFEu << 4);  // two single-byte glyphs, 12 columns each
  EXPECT_EQ(Bits(12, 0, 12, 0xFFFF), 0xFEu << 4);
  EXPECT_EQ(Twb_Chinese::TextWidthLarge(Bytes{0xFE, 0xFE}, 0), 24);
  EXPECT_EQ(Twb_Chinese::TextWidth(Bytes{0xFE, 0xFE}, 0), 16);
}

TEST(TextWidthTest, AdvancesByFontAndStyle) {
  struct Case {
    int font;
    std::string text;
    int32_t style;
    int32_t width;
  };
  const std::string four = "国国国国";
  // A double-byte character advances 16, 20 or 24 columns in the three fonts, and style 1 adds 2
  // to that but 1 to a single-byte one. The last case is 26 + 13 = 39. Line breaks are not treated
  // specially: "\r\n" counts as two cells of 8.
  const Case cases[] = {
      {0, four, 1, 72},
      {0, four, 0, 64},
      {0, four, 2, 64},
      {1, four, 0, 80},
      {1, four, 1, 88},
      {2, four, 0, 96},
      {2, four, 1, 104},
      {0, "", 1, 0},
      {0, "ab\r\n", 0, 32},
      {0, Bytes{'a', 0xB0}, 0, 16},   // lone lead byte at the end
      {0, Bytes{0x81, 0x40}, 0, 8},   // an invalid pair is one cell
      {0, Bytes{0xB9, 0xFA}, 0, 16},  // raw bytes, no conversion: B9FA has a glyph
      {2, Bytes{0xA1, 0x40, 0x41}, 1, 39},
  };
  for (const Case& c : cases) {
    const int32_t width = c.font == 0   ? Twb_Chinese::TextWidth(c.text, c.style)
                          : c.font == 1 ? Twb_Chinese::TextWidthMedium(c.text, c.style)
                                        : Twb_Chinese::TextWidthLarge(c.text, c.style);
    EXPECT_EQ(width, c.width) << c.font << " " << c.text.size() << " " << c.style;
  }
}

TEST_F(RendererTest, ColoursAndOutlineColours) {
  struct Case {
    int32_t font, back;
    uint16_t wantFont, wantBack, wantOutline;
  };
  // Colours outside 0 to 0xFFFF, here 70000, -5 and -1, turn into 0xFFFF. Several font colours
  // have an outline colour of their own; the last two cases have none and come back unchanged.
  const Case cases[] = {
      {0xFFFF, 0, 0xFFFF, 0, 0x8410},       {70000, -5, 0xFFFF, 0xFFFF, 0x8410},
      {-1, 0xFFFE, 0xFFFF, 0xFFFE, 0x8410}, {0xF800, 1, 0xF800, 1, 0xA800},
      {0x07E0, 0, 0x07E0, 0, 0x0540},       {0x001F, 0, 0x001F, 0, 0x0015},
      {0xF81F, 0, 0xF81F, 0, 0xA815},       {0xFD55, 0, 0xFD55, 0, 0xAD55},
      {0xFFE0, 0, 0xFFE0, 0, 0xAD60},       {0xFC00, 0, 0xFC00, 0, 0xAAA0},
      {0x07FF, 0, 0x07FF, 0, 0x0575},       {0xC618, 0, 0xC618, 0, 0x528A},
      {0x8410, 0, 0x8410, 0, 0x528A},       {0xFE04, 0, 0xFE04, 0, 0xFE04},
      {0x1234, 0, 0x1234, 0, 0x1234},
  };
  for (const Case& c : cases) {
    renderer_->SetColors(c.font, c.back);
    EXPECT_EQ(renderer_->FontColor(), c.wantFont);
    EXPECT_EQ(renderer_->BackColor(), c.wantBack);
    EXPECT_EQ(renderer_->OutlineColor(), c.wantOutline) << std::hex << c.font;
  }
  // The draw below uses its own style and colours. Afterwards the renderer must have its previous
  // ones back, the outline colour included.
  renderer_->SetColors(0xF800, 5);
  renderer_->DrawTextToPic(0, 0, 1, 0x07E0, 9, 100, 16, "A", pic_, 0);
  EXPECT_EQ(renderer_->FontColor(), 0xF800);
  EXPECT_EQ(renderer_->BackColor(), 5);
  EXPECT_EQ(renderer_->OutlineColor(), 0xA800);
  EXPECT_EQ(renderer_->Style(), 0);
}

// A glyph whose row 0 is the byte, drawn at (0, 0): the cell's styles pixel by pixel.
TEST_F(RendererTest, StylesPixelByPixel) {
  struct Pixel {
    int x, y;
    uint16_t colour;
  };
  struct Case {
    const char* what;
    uint8_t byte, style;
    uint16_t font, back;
    std::vector<Pixel> pixels;
  };
  // The outline touches the glyph pixel on the right, below and diagonally, and the shadow colour
  // forms a ring one pixel further out.
  const uint16_t shadow = 0x1082, outline = 0x8410;
  // 0x80 sets just the leftmost pixel of row 0 and 0x01 just the rightmost, so each effect can be
  // seen alone. In the shadow cases empty cell pixels are 0 although the back colour is 7.
  const Case cases[] = {
      {"box",
       0x80,
       0,
       0xFFFF,
       7,
       {{0, 0, 0xFFFF}, {1, 0, 7}, {3, 14, 7}, {8, 0, kCanvas}, {0, 15, kCanvas}}},
      {"shadow", 0x80, 2, 0xFFFF, 7, {{0, 0, 0xFFFF}, {1, 1, shadow}, {1, 0, 0}, {8, 0, kCanvas}}},
      // the shadow of the rightmost column lies outside the 8 drawn columns
      {"shadow edge", 0x01, 2, 0xFFFF, 7, {{7, 0, 0xFFFF}, {6, 1, 0}, {8, 1, kCanvas}}},
      {"outline",
       0x80,
       1,
       0xFFFF,
       0,
       {{0, 0, 0xFFFF},
        {1, 0, outline},
        {1, 1, outline},
        {0, 1, outline},
        {2, 0, shadow},
        {2, 1, shadow},
        {2, 2, shadow},
        {0, 2, shadow},
        {1, 2, shadow},
        {3, 0, 0},
        {9, 0, kCanvas}}},
      // on a back colour the shadow ring is not written
      {"outline on back", 0x80, 1, 0xFFFF, 9, {{1, 0, outline}, {2, 0, 9}, {0, 2, 9}}},
      // black text: the outline is black too and the ring covers glyph pixels drawn before
      {"black outline",
       0xA0,
       1,
       0,
       0,
       {{0, 0, 0}, {1, 0, 0}, {2, 0, shadow}, {3, 0, 0}, {4, 0, shadow}}},
      // the outline of the rightmost column shows, its ring does not
      {"outline edge", 0x01, 1, 0xFFFF, 0, {{7, 0, 0xFFFF}, {8, 0, outline}, {9, 0, kCanvas}}},
  };
  for (const Case& c : cases) {
    // The canvas is restored for each case, as the pixels outside the cell are checked as well.
    std::fill_n(pic_.Pixels, 120 * 60, kCanvas);
    renderer_->DrawTextToPic(0, 0, c.style, c.font, c.back, 100, 16, std::string(1, char(c.byte)),
                             pic_, 0);
    for (const Pixel& p : c.pixels) {
      EXPECT_EQ(At(p.x, p.y), p.colour) << c.what << " at " << p.x << "," << p.y;
    }
  }
}

// Fonts of random bits through every cache, style and colour choice; the pictures' checksums
// were taken from the per-pixel renderer that the bit-row renderer replaced.
TEST_F(RendererTest, RandomGlyphsRenderAsBefore) {
  // The seed and the order of all draws from it, small font, large font, then text, determine the
  // checksum. An extra or moved rng() call changes the expected value.
  std::mt19937 rng(2106);
  const auto randomFont = [&](size_t size) {
    std::string bytes(size, '\0');
    for (char& b : bytes) b = char(rng());
    return ScrambleFont(bytes, kFontScrambleKey);
  };
  dir_.Write("font/tatpc1.jpc", randomFont(FakeSmallFont(kSimplifiedMark).size()));
  dir_.Write("font/tatpc2.jpc", randomFont(FakeLargeFont(kSimplifiedMark).size()));
  LoadFonts();
  std::string text;
  for (int i = 0; i < 120; ++i) {
    // Every fourth piece is a single printable byte, 0x21 to 0x7E. The others are pairs with a
    // lead byte of A1 to F7 and a trail byte of A1 to FE.
    if (i % 4 == 0) {
      text.push_back(char(0x21 + rng() % 94));
    } else {
      text.push_back(char(0xA1 + rng() % 87));
      text.push_back(char(0xA1 + rng() % 94));
    }
  }
  Twb_PlainPic pic;
  pic.SetSize(400, 400);
  uint64_t checksum = 1469598103934665603ull;
  for (uint8_t style = 0; style < 3; ++style) {
    for (const auto& [font, back] : {std::pair{0xFFFF, 0}, {0xF800, 0x0841}}) {
      for (uint8_t transparent = 0; transparent < 2; ++transparent) {
        // Each of the 12 combinations of style, colours and transparency starts from a clean
        // canvas, so none depends on what the one before it drew.
        std::fill_n(pic.Pixels, 400 * 400, kCanvas);
        renderer_->DrawTextToPic(0, 0, style, font, back, 390, 20, text, pic, transparent);
        // The three fonts share one picture: small from row 0, large from row 130, and medium
        // copied into rows 260 to 399.
        renderer_->DrawTextLargeToPic(0, 130, style, font, back, 390, 27, text, pic, transparent);
        platform::Surface surface(400, 140);
        renderer_->DrawTextMedium(0, 0, style, font, back, 390, 22, text, surface, transparent);
        const platform::LockedPixels locked = surface.Lock();
        // Copied row by row because the surface's pitch may exceed the 800 bytes that 400 pixels
        // take.
        for (int y = 0; y < 140; ++y)
          std::memcpy(pic.Pixels + (260 + y) * 400,
                      reinterpret_cast<const char*>(locked.pixels) + y * locked.pitch, 800);
        surface.Unlock();
        for (int i = 0; i < 400 * 400; ++i)
          checksum = (checksum ^ pic.Pixels[i]) * 1099511628211ull;
      }
    }
  }
  // A deliberate change to how glyphs look needs a new value here; a mere speed-up must keep it.
  EXPECT_EQ(checksum, 13990097126427858339ull);
}

TEST_F(RendererTest, TransparentDrawingKeysOnTheBackColour) {
  // 0x81 sets columns 0 and 7. The pixels between them have the back colour 7 in the cache and
  // must leave the canvas visible.
  renderer_->DrawTextToPic(0, 0, 0, 0xFFFF, 7, 100, 16, std::string(1, char(0x81)), pic_, 1);
  EXPECT_EQ(At(0, 0), 0xFFFF);
  EXPECT_EQ(At(7, 0), 0xFFFF);
  EXPECT_EQ(At(1, 0), kCanvas);
  EXPECT_EQ(At(3, 5), kCanvas);
}

TEST_F(RendererTest, LargeSingleGlyphsShowTwelveOrThirteenColumns) {
  renderer_->DrawTextLargeToPic(0, 0, 0, 0xFFFF, 0, 100, 30, std::string(1, char(0xFF)), pic_, 0);
  EXPECT_EQ(Bits(0, 0, 8, 0xFFFF), 0xFFu);
  // Glyph bits cover 8 columns, but the box reaches to column 11 in the back colour.
  EXPECT_EQ(At(11, 0), 0);
  EXPECT_EQ(At(12, 0), kCanvas);
  std::fill_n(pic_.Pixels, 120 * 60, kCanvas);
  renderer_->DrawTextLargeToPic(0, 0, 1, 0xFFFF, 0, 100, 30, std::string(1, char(0xFF)), pic_, 0);
  EXPECT_EQ(Bits(0, 0, 8, 0xFFFF), 0xFFu);
  EXPECT_EQ(At(12, 0), 0);  // column 12 of the cell shows only when outlined
  EXPECT_EQ(At(13, 0), kCanvas);
}

// ---- Surfaces ----

class SurfaceTextTest : public RendererTest {
 protected:
  uint16_t SurfaceAt(platform::Surface& s, int x, int y) {
    const platform::LockedPixels p = s.Lock();
    // Pitch is in bytes, so the row is found with a byte pointer and each pixel counts 2. The
    // value is read before Unlock, after which the pointer may no longer be used.
    const uint16_t v = *reinterpret_cast<const uint16_t*>(
        reinterpret_cast<const uint8_t*>(p.pixels) + y * p.pitch + x * 2);
    s.Unlock();
    return v;
  }
  uint32_t SurfaceBits(platform::Surface& s, int x, int y, int n, uint16_t colour) {
    uint32_t bits = 0;
    // Same reading order as Bits, but every pixel locks the surface anew, which is fine for a few
    // pixels and slow for whole pictures.
    for (int i = 0; i < n; ++i) bits = bits << 1 | (SurfaceAt(s, x + i, y) == colour);
    return bits;
  }
};

TEST_F(SurfaceTextTest, GlyphsComeFromTheCacheSurface) {
  platform::Surface target(100, 50);
  target.Fill(kCanvas);
  EXPECT_EQ(renderer_->DrawText(4, 3, 0, 0xFFFF, 0, 100, 18, "A国", target, 0), 21);
  EXPECT_EQ(SurfaceBits(target, 4, 3, 8, 0xFFFF), uint32_t('A'));
  EXPECT_EQ(SurfaceBits(target, 12, 3, 16, 0xFFFF), 2020u);
  EXPECT_EQ(SurfaceAt(target, 28, 3), kCanvas);
  // The glyph is rendered into the cache first, then copied. As the first double-byte cell it
  // takes slot 0, the top left corner of the cache surface.
  platform::Surface& cache = *GlyphCaches->surfaces[kSmallDoubleCache];
  EXPECT_EQ(SurfaceBits(cache, 0, 0, 16, 0xFFFF), 2020u);  // slot 0
  EXPECT_EQ(SurfaceBits(target, 4, 17, 8, 0xFFFF), kSimplifiedMark);
}

// An outlined cell copied from the cache takes its outline column along, and the next glyph
// starts after it.
TEST_F(SurfaceTextTest, OutlinedCellsCarryTheirOutlineColumn) {
  platform::Surface target(100, 50);
  target.Fill(kCanvas);
  renderer_->DrawText(4, 3, 1, 0xFFFF, 0, 100, 18, "国A", target, 0);
  EXPECT_EQ(SurfaceBits(target, 4, 3, 16, 0xFFFF), 2020u);
  // The outlined double-byte glyph advances 16 + 2 columns, so 'A' starts at 4 + 18 = 22.
  EXPECT_EQ(SurfaceBits(target, 22, 3, 8, 0xFFFF), uint32_t('A'));
  target.Fill(kCanvas);
  // The byte 0x01 sets the glyph's last column, 4 + 7 = 11, which puts its outline into the cell's
  // extra column 12.
  renderer_->DrawText(4, 3, 1, 0xFFFF, 0, 100, 18, std::string(1, '\x01'), target, 0);
  EXPECT_EQ(SurfaceAt(target, 11, 3), 0xFFFF);  // the glyph's last column
  EXPECT_EQ(SurfaceAt(target, 12, 3), 0x8410);  // its outline
  EXPECT_EQ(SurfaceAt(target, 13, 3), kCanvas);
}

TEST_F(SurfaceTextTest, MediumGlyphsAreScaled) {
  platform::Surface target(100, 50);
  target.Fill(kCanvas);
  // '!' = 0x21: small-font columns 2 and 7 of row 0 become medium columns 3 and 9.
  EXPECT_EQ(renderer_->DrawTextMedium(0, 0, 0, 0xFFFF, 0, 100, 20, "!A", target, 0), 20);
  EXPECT_EQ(SurfaceBits(target, 0, 0, 10, 0xFFFF), 0b0001000001u);
  // Eight small columns spread over ten: column 1 is doubled into medium columns 1 and 2, while
  // column 7 appears once, at 9.
  EXPECT_EQ(SurfaceBits(target, 10, 0, 10, 0xFFFF), 0b0110000001u);  // 'A' = 0x41
  EXPECT_EQ(SurfaceBits(target, 0, 18, 10, 0xFFFF), 0b0000000001u);  // the mark, small row 14
  // Small row 14 became row 18, the last of the medium glyph, so row 19 stays untouched.
  EXPECT_EQ(SurfaceAt(target, 0, 19), kCanvas);
  target.Fill(kCanvas);
  renderer_->DrawTextMedium(0, 0, 0, 0xFFFF, 0, 100, 20, "国", target, 0);
  // 2020 = 0x07E4 across 16 small columns, read through the double-byte column map
  EXPECT_EQ(SurfaceBits(target, 0, 0, 20, 0xFFFF), 0b00000011111110001000u);
}

TEST_F(SurfaceTextTest, A555DisplayGetsConvertedCells) {
  // Set before the surfaces and the renderer are made, since both are needed in the new format.
  // TearDown switches it back.
  DisplayIs555 = true;
  CreateGlyphCacheSurfaces(0);
  Twb_Chinese renderer;
  platform::Surface target(50, 20, platform::PixelFormat::kRgb555);
  renderer.DrawText(0, 0, 0, 0xF81F, 0x07E0, 100, 16, "A", target, 0);
  // Green loses one bit and red moves down by one: 31 << 10 | 31 = 0x7C1F, and full green becomes
  // 31 << 5 = 0x03E0.
  EXPECT_EQ(SurfaceAt(target, 1, 0), 0x7C1F);  // 0xF81F in 555
  EXPECT_EQ(SurfaceAt(target, 0, 0), 0x03E0);  // 0x07E0 in 555
}

// ---- Fuzz ----

// Random font contents, random texts (odd lengths, lone lead bytes, lead bytes FA..FF),
// styles, colours and places: nothing reads or writes outside the fonts, the caches or the
// target (the sanitizers watch), and the target's spare bytes keep their values.
TEST_F(RendererTest, RandomFontsAndTexts) {
  std::mt19937 rng(11);
  const auto randomFile = [&](size_t size) {
    std::string data(size, '\0');
    for (char& c : data) c = char(rng());
    return data;
  };
  // Written without scrambling, as any bytes of the right length load; the glyph contents do not
  // matter here.
  dir_.Write("font/tatpc1.twn", randomFile(kSmallFontFileSize));
  dir_.Write("font/tatpc2.twn", randomFile(kLargeFontFileSize));
  SetFontSetting(1);

  Twb_PlainPic target;
  target.SetSize(37, 23);
  uint8_t spare[8];
  // Points just behind the 37 * 23 pixels. The target must not be resized after this, or the
  // pointer would refer to the old buffer.
  const auto spareBytes = reinterpret_cast<uint8_t*>(target.Pixels) + 37 * 23 * 2;
  std::memcpy(spare, spareBytes, 8);
  platform::Surface surface(41, 19);

  for (int round = 0; round < 1500; ++round) {
    std::string text(rng() % 9, '\0');
    for (char& c : text) {
      const uint32_t r = rng();
      // A third of the bytes are FA to FF, a third 81 to FF, and the rest anything, so broken and
      // unusual pairs are frequent.
      c = char(r % 3 == 0 ? 0xFA + (r >> 8) % 6 : r % 3 == 1 ? 0x81 + (r >> 8) % 0x7F : r >> 8);
    }
    // Positions from -40 to 39 and -30 to 29 put many glyphs partly or wholly outside the small
    // targets.
    const int32_t x = int32_t(rng() % 80) - 40, y = int32_t(rng() % 60) - 30;
    // One in four styles is an arbitrary byte, so values beyond the three known styles are drawn
    // as well.
    const uint8_t style = uint8_t(rng() % 4 == 0 ? rng() : rng() % 3);
    // The back colour runs from -0x8000 to 0x17FFF, past both ends of the 16-bit range.
    const int32_t font = int32_t(rng()), back = int32_t(rng() % 0x20000) - 0x8000;
    // Widths from -5 to 54 include zero and negative ones; INT32_MAX checks that adding to it does
    // not overflow.
    const int32_t width = round % 50 == 0 ? INT32_MAX : int32_t(rng() % 60) - 5;
    const int32_t lineHeight = round % 70 == 0 ? INT32_MAX : int32_t(rng() % 40) - 10;
    const uint8_t transparent = uint8_t(rng() % 2);
    switch (round % 5) {
      case 0:
        renderer_->DrawTextToPic(x, y, style, font, back, width, lineHeight, text, target,
                                 transparent);
        break;
      case 1:
        renderer_->DrawTextLargeToPic(x, y, style, font, back, width, lineHeight, text, target,
                                      transparent);
        break;
      case 2:
        renderer_->DrawText(x, y, style, font, back, width, lineHeight, text, surface, transparent);
        break;
      case 3:
        renderer_->DrawTextMedium(x, y, style, font, back, width, lineHeight, text, surface,
                                  transparent);
        break;
      case 4:
        renderer_->DrawTextLarge(x, y, style, font, back, width, lineHeight, text, surface,
                                 transparent);
        break;
    }
    EXPECT_GE(Twb_Chinese::TextWidth(text, style), 0);
    EXPECT_GE(Twb_Chinese::TextWidthMedium(text, style), 0);
    EXPECT_GE(Twb_Chinese::TextWidthLarge(text, style), 0);
    // Sized for the largest glyph, 72 bytes. The offsets below run up to 100 past either end of
    // the large font, and the kinds include the invalid 0 and 5.
    uint8_t glyph[72];
    Twb_Chinese::GetGlyphBits(glyph, int32_t(rng() % (kLargeFontFileSize + 200)) - 100,
                              uint8_t(rng() % 6));
    renderer_->DrawSmallDoubleToPic(int32_t(rng() % 4), x, y, int32_t(rng() % 30000) - 1000, target,
                                    transparent);
    renderer_->DrawLargeDouble(int32_t(rng() % 4), x, y, int32_t(rng() % 30000) - 1000, surface,
                               transparent);
  }
  // Catches writes just behind the last pixel, which lie inside the allocation and so go unnoticed
  // by a sanitizer.
  EXPECT_EQ(std::memcmp(spare, spareBytes, 8), 0);
  // After all the random colours the renderer must be back at its own font colour.
  EXPECT_EQ(renderer_->FontColor(), 0xFFFF);
}

}  // namespace
