/*
 * Checks how a text is laid out as sparks and how its show runs and ends. Start puts a text into a
 * free slot of the global CharFireSlots and returns the show, so its layout can be checked before
 * a frame is drawn. RunShow then moves wb_NowTime on and draws until the slot is empty. Slots
 * count from 1 but Shows from 0, so slot n is Shows[n - 1].
 */
#include "gfx/char_fire.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "gfx/particle_system.h"
#include "gfx/text_setting.h"
#include "gfx/wb_file.h"
#include "gfx/wb_tpu_chin.h"
#include "tests/support/fake_font.h"
#include "tests/support/temp_dir.h"

namespace {

// The fixture fonts with no set mark: a single-byte glyph shows only its code in its first row
// ('A' is two dots), the glyph of byte 0 shows nothing.
class CharFireTest : public ::testing::Test {
 protected:
  // The roots point at the temporary directory and the font set is written there before InitFonts
  // runs. The fixed clock and seed give each test the same start.
  void SetUp() override {
    savedDataRoot_ = DataRoot;
    savedMainRoot_ = MainRoot;
    DataRoot = MainRoot = dir_.Path();
    WriteFakeFontSet(dir_, ".jpc", 0, kFontScrambleKey);
    TraditionalTextSetting = 0;
    InitFonts();
    wb_NowTime = 10000;
    SeedSharedRandom(5);
  }
  void TearDown() override {
    FreeFonts();
    FreeAllGlobals();
    DataRoot = savedDataRoot_;
    MainRoot = savedMainRoot_;
    wb_NowTime = 0;
  }

  // The slot owns the show, so the returned reference dangles once the slot is reset or a draw
  // frees the show.
  static TVorn_LetCharFire& Start(const std::string& text, uint8_t type = 1, int32_t x = 1000,
                                  int32_t y = 800) {
    const int slot = FreeCharFireSlot();
    StartCharFireShow(slot, type, x, y, 3, text);
    return *CharFireSlots->Shows[size_t(slot - 1)];
  }
  // Frames every 20 ms, as the particle system's drawing runs them, until the slot is free.
  // Each line change is written down with its time.
  static std::vector<uint32_t> RunShow(int slot, uint32_t limitMs = 120000) {
    std::vector<uint32_t> changes;
    TParticleSystem particles;
    for (uint32_t t = 0; t < limitMs && CharFireSlots->Shows[size_t(slot - 1)]; t += 20) {
      wb_NowTime += 20;
      TVorn_LetCharFire* show = CharFireSlots->Shows[size_t(slot - 1)].get();
      const int32_t before = show->LineChanges;
      particles.Draw(0, 0);
      // The draw may have freed the show and left the raw pointer dangling, so the slot is tested
      // before LineChanges is read.
      if (CharFireSlots->Shows[size_t(slot - 1)] && show->LineChanges != before) {
        changes.push_back(wb_NowTime);
      }
    }
    return changes;
  }

  TempDir dir_;
  std::string savedDataRoot_, savedMainRoot_;
};

TEST_F(CharFireTest, LinesHoldEightBytesEach) {
  // Eight bytes fill a line and any rest opens another: 88 bytes make 11 lines, 89 make 12.
  const std::pair<size_t, int32_t> cases[] = {{1, 1}, {8, 1}, {9, 2}, {88, 11}, {89, 12}, {96, 12}};
  for (const auto& [length, lines] : cases) {
    TVorn_LetCharFire& show = Start(std::string(length, 'A'));
    EXPECT_EQ(show.Lines, lines) << length;
    CharFireSlots->Shows[0].reset();
  }
}

TEST_F(CharFireTest, LongTextsAreCutAt96BytesOnACharacterBoundary) {
  std::string chinese;
  for (int i = 0; i < 48; ++i) chinese += "火";
  // Each 火 takes two bytes here. After one A, 47 of them fit in 1 + 47 x 2 = 95 bytes and the next
  // would end at 97. After 95 A's the character would end at 97 too, so it is dropped whole.
  const std::pair<std::string, int32_t> cases[] = {
      {std::string(100, 'A'), 96},
      {std::string(95, 'A') + "火", 95},
      {chinese + "A", 96},
      {"A" + chinese, 95},
  };
  for (const auto& [text, kept] : cases) {
    Start(text);
    EXPECT_EQ(CharFireSlots->TextLength[0], kept) << text.size();
    CharFireSlots->Shows[0].reset();
  }
}

TEST_F(CharFireTest, NineBytesMakeTwoLinesSideBySideInTheDotPlane) {
  const TVorn_LetCharFire& show = Start("AAAAAAAAA");
  EXPECT_EQ(show.OriginX, 1000 - 185);
  EXPECT_EQ(show.OriginY, 800 - 260);
  EXPECT_EQ(show.LineWidths, (std::vector<uint16_t>{80, 10}));
  // 'A' is 0b01000001: dots at columns 1 and 7 of its first row.
  ASSERT_EQ(show.Sparks.size(), 18u);
  // LineEnds holds the index of each line's last spark: 8 glyphs of two dots end at 15, the ninth
  // at 17.
  EXPECT_EQ(show.LineEnds, (std::vector<int32_t>{15, 17}));
  for (int32_t i = 0; i < 18; ++i) {
    const TVorn_CharFire& spark = *show.Sparks[size_t(i)];
    // Glyphs are 10 dots wide, so spark 5 is the right dot of glyph 2, at column 2 x 10 + 7 = 27.
    // Columns start again from 0 on the second line.
    const int32_t col = i < 16 ? (i / 2) * 10 + (i % 2 ? 7 : 1) : (i % 2 ? 7 : 1);
    EXPECT_EQ(spark.DotRow, 0);
    EXPECT_EQ(spark.DotCol, col) << i;
    EXPECT_EQ(spark.TargetX, show.OriginX + 5 * col);
    EXPECT_EQ(spark.TargetY, show.OriginY);
    EXPECT_EQ(spark.State, TVorn_CharFire::kResting);
    if (i < 16) {
      EXPECT_EQ(spark.X, show.OriginX + 170) << "the first line flies in";
      EXPECT_EQ(spark.Y, show.OriginY - 20);
      EXPECT_TRUE(spark.Visible);
      EXPECT_EQ(spark.Speed, 120);
    } else {
      EXPECT_EQ(spark.X, spark.TargetX) << "later lines wait on their dots";
      EXPECT_FALSE(spark.Visible);
    }
  }
  // The launch order covers the first line alone, the removal order all 18 sparks.
  EXPECT_EQ(show.LaunchOrder.size(), 16u);
  EXPECT_EQ(show.RemovalOrder.size(), 18u);
}

TEST_F(CharFireTest, FourChineseCharactersMakeOneLine72DotsWide) {
  const TVorn_LetCharFire& show = Start("烟花大会");
  EXPECT_EQ(show.Lines, 1);
  EXPECT_EQ(show.LineWidths, std::vector<uint16_t>{72});
  EXPECT_FALSE(show.Sparks.empty());
  for (const auto& spark : show.Sparks) {
    EXPECT_EQ((spark->TargetX - show.OriginX) % 5, 0);
    EXPECT_LT(spark->TargetX - show.OriginX, 360);
  }
}

TEST_F(CharFireTest, TheLargeTypeKeepsItsOriginOnTheMap) {
  const TVorn_LetCharFire& show = Start("AB", 2, 100, 900);
  EXPECT_EQ(show.OriginX, 100) << "100 - 250 is below 1";
  EXPECT_EQ(show.OriginY, 600);
  EXPECT_EQ(show.Colour, 5);
  // Each letter takes 16 dots in this type, against 10 in type 1.
  EXPECT_EQ(show.LineWidths, std::vector<uint16_t>{32});
  EXPECT_EQ(show.Sparks[0]->X, show.OriginX + 210);
  EXPECT_EQ(show.Sparks[0]->Speed, 250);
}

TEST_F(CharFireTest, AOneLineShowChangesItsLineTenTimesThenGoesOut) {
  Start("AAAA");
  const std::vector<uint32_t> changes = RunShow(1);
  ASSERT_EQ(changes.size(), 10u);
  for (size_t i = 1; i < changes.size(); ++i) {
    EXPECT_GE(changes[i] - changes[i - 1], 1200u);
    EXPECT_LE(changes[i] - changes[i - 1], 1400u);
  }
  EXPECT_FALSE(CharFireSlots->Shows[0]) << "freed from its slot";
  // RunShow stopped at the draw that freed the show; Running is checked after one more draw, with
  // the slots empty.
  TParticleSystem particles;
  particles.Draw(0, 0);
  EXPECT_FALSE(CharFireSlots->Running);
}

TEST_F(CharFireTest, SparksOfLaterLinesNeverFly) {
  TVorn_LetCharFire& show = Start("AAAAAAAAAA");
  TParticleSystem particles;
  bool flown = false;
  for (int frame = 0; frame < 3000 && CharFireSlots->Shows[0]; ++frame) {
    wb_NowTime += 20;
    // Sparks from index 16 on belong to the second line. A spark's pointer may be null while the
    // show still lives, hence the test before it is read.
    for (size_t i = 16; i < show.Sparks.size(); ++i) {
      const auto& spark = show.Sparks[i];
      if (spark) flown = flown || spark->State != 1 || spark->X != spark->TargetX;
    }
    particles.Draw(0, 0);
  }
  EXPECT_FALSE(flown);
  EXPECT_FALSE(CharFireSlots->Shows[0]);
}

TEST_F(CharFireTest, AShowWithoutAnyDotStillEnds) {
  Start(std::string(12, '\0'));
  EXPECT_TRUE(CharFireSlots->Shows[0]->Sparks.empty());
  // The limit ends the loop even if the show does not, and the slot would then still be taken
  // below.
  RunShow(1, 10000);
  EXPECT_FALSE(CharFireSlots->Shows[0]) << "its slot is free again";
}

TEST_F(CharFireTest, TenShowsTakeEverySlot) {
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(FreeCharFireSlot(), i);
    StartCharFireShow(i, 1, 0, 0, 1, "A");
  }
  EXPECT_EQ(FreeCharFireSlot(), 0);
  // Index 6 is slot 7, now the one free slot; the 0 above means that none was free.
  CharFireSlots->Shows[6].reset();
  EXPECT_EQ(FreeCharFireSlot(), 7);
}

}  // namespace
