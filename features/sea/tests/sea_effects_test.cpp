// The deck fire's frames, flicker and glow, the rain drop's loop, and the bouncing number's
// digits, lifetime and refusal of numbers without a cell for every digit.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/now_time.h"
#include "features/sea/boat_fire.h"
#include "features/sea/hit_num_jump.h"
#include "features/sea/sea_rain.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "ui/ports/shell_port.h"

namespace {

// Numbers as digit pictures or as text.
class DigitOption : public ShellPort {
 public:
  // Only option 31 answers with the test's setting. Any other option reads as off, so code that
  // asked for the wrong number would draw no digits.
  uint8_t RoleOption(int32_t n) const override { return n == 31 ? pictures : 0; }
  uint8_t pictures = 1;
};

// A strip of `frames` frames of w x h, frame f filled with the colour f + 1.
std::string EffectStrip(int32_t w, int32_t h, int32_t frames) {
  // Colour 0 stays free for the empty palette entry, and frame f uses index and colour f + 1. A
  // pixel read back from the screen thus tells which frame was drawn.
  std::vector<uint16_t> palette{0};
  std::vector<uint8_t> indices;
  for (int32_t f = 0; f < frames; ++f) {
    palette.push_back(uint16_t(f + 1));
    indices.insert(indices.end(), size_t(w) * size_t(h), uint8_t(f + 1));
  }
  // The frames are stacked downwards, so the picture is as wide as one frame and as high as all of
  // them together.
  return EightBitEntry(w, h * frames, palette, indices);
}

class SeaEffectsTest : public ::testing::Test {
 protected:
  // With this view origin, an effect at (1000, 2000) in the world is drawn at (100, 100) on the
  // screen, the point most checks read.
  static constexpr int32_t kViewX = 900, kViewY = 1900;

  void SetUp() override {
    savedRoot_ = DataRoot;
    DataRoot = dir_.Path();
    dir_.MakeDir("pic");
    wb_NowTime = 100000;
    FramePic.Create().SetSize(kFramePicWidth, kFramePicHeight);
    ClearScreen();
    MaskLayerPic.Create().SetSize(kFramePicWidth, kFramePicHeight);
    // The neutral light level is 64, which is the value the tests expect wherever no glow has been
    // drawn.
    MaskLayerPic->MakeNeutral();
    option_ = &LayerAnswer<ShellPort>(std::make_unique<DigitOption>());
    MrgWriter ship;
    // The strips have fourteen and seventeen frames, enough for the highest frames the fire tests
    // reach, 12 and 16.
    ship.Add("Ammu02", EffectStrip(230, 210, 14)).Add("Ammu03", EffectStrip(250, 210, 17));
    // Rain picture i in red i, to tell them apart after an additive draw.
    for (int i = 1; i <= 5; ++i) {
      ship.Add("rain0" + std::to_string(i),
               EightBitEntry(4, 4, {0, uint16_t(i << 11)}, std::vector<uint8_t>(16, 1)));
    }
    dir_.Write("pic/VornShip.mrg", ship.Build());
    shipArchive_ = std::make_unique<Twb_MrgFile>("pic\\VornShip.mrg");
    dir_.Write("pic/FlashPic02.mrg", MrgWriter().Add("613", EffectStrip(15, 15, 12)).Build());
    for (int i = 0; i < 2; ++i) {
      glow_[i].SetSize(300, 250);
      // The glow pictures are flat, 100 for the first and 200 for the second, so one pixel of the
      // light layer shows which of them was used.
      std::fill_n(glow_[i].Pixels, 300 * 250, uint16_t(100 * (i + 1)));
    }
  }
  void TearDown() override {
    shipArchive_.reset();
    FreeAllGlobals();
    wb_NowTime = 0;
    DataRoot = savedRoot_;
  }

  static void ClearScreen() { std::fill_n(FramePic->Pixels, kFramePicWidth * kFramePicHeight, 0); }
  static uint16_t Screen(int32_t x, int32_t y) { return FramePic->Pixels[y * kFramePicWidth + x]; }
  static uint16_t Light(int32_t x, int32_t y) {
    return MaskLayerPic->Pixels[y * kFramePicWidth + x];
  }
  // Makes a fire from the archive and glow pictures that the fixture owns. For an unknown kind the
  // result is null, so tests must check it before use.
  std::unique_ptr<TVorn_BoatFire> Fire(uint8_t kind) {
    return TVorn_BoatFire::Create(kind, shipArchive_.get(), {&glow_[0], &glow_[1]});
  }

  TempDir dir_;
  std::string savedRoot_;
  DigitOption* option_ = nullptr;
  std::unique_ptr<Twb_MrgFile> shipArchive_;
  std::array<Twb_PlainPic, 2> glow_;
};

TEST_F(SeaEffectsTest, AFireCyclesItsKindsFramesEvery100MsAndShowsTheCurrentOne) {
  const struct {
    uint8_t kind;
    uint8_t first, last;
  } kinds[] = {{1, 4, 12}, {2, 8, 16}};
  for (const auto& k : kinds) {
    std::unique_ptr<TVorn_BoatFire> fire = Fire(k.kind);
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->frame, k.first);
    fire->x = 1000;
    fire->y = 2000;
    std::set<int> seen;
    std::vector<int> order;
    // Each kind has nine frames, so thirty draws go round more than three times. The draws are 101
    // ms apart, just over the limit, so each of them may move on by a frame.
    for (int i = 0; i < 30; ++i) {
      wb_NowTime = 100000 + 101 * uint32_t(i);
      ClearScreen();
      fire->Draw(kViewX, kViewY);
      seen.insert(fire->frame);
      order.push_back(fire->frame);
      EXPECT_EQ(Screen(100, 100), fire->frame + 1) << "the frame's strip part at (x - view x)";
      EXPECT_EQ(Screen(99, 100), 0);
    }
    EXPECT_EQ(*seen.begin(), k.first) << int(k.kind);
    EXPECT_EQ(*seen.rbegin(), k.last) << int(k.kind);
    EXPECT_EQ(seen.size(), size_t(k.last - k.first + 1));
    // The last draw moved the frame on and so restarted the wait. A draw exactly 100 ms later must
    // keep the frame.
    wb_NowTime += 100;
    const uint8_t held = fire->frame;
    fire->Draw(kViewX, kViewY);
    EXPECT_EQ(fire->frame, held) << "100 ms is not more than 100 ms";
  }
  EXPECT_EQ(Fire(0), nullptr);
  EXPECT_EQ(Fire(3), nullptr);
}

TEST_F(SeaEffectsTest, TheGlowFlickersEvery250MsIntoTheLightLayerKeepingTheBrighterValue) {
  std::unique_ptr<TVorn_BoatFire> fire = Fire(1);
  fire->x = 1000;
  fire->y = 2000;
  fire->Draw(kViewX, kViewY);
  EXPECT_EQ(fire->flicker, 1);
  EXPECT_EQ(Light(100, 150), 200) << "the second glow picture 50 below the flames";
  EXPECT_EQ(Light(100, 149), 64);
  // The glow starts at (100, 150), so its last column is 100 + 270 - 1 = 369 and its last row 150
  // + 224 - 1 = 373. The glow pictures themselves are larger, 300 x 250.
  EXPECT_EQ(Light(369, 373), 200);
  EXPECT_EQ(Light(370, 200), 64) << "only 270 columns of the glow";
  EXPECT_EQ(Light(100, 374), 64) << "only 224 rows of the glow";
  // The layer has to be reset here. As the brighter value wins, the 200 from the first draw would
  // otherwise hide the 100 of the other picture.
  MaskLayerPic->MakeNeutral();
  MaskLayerPic->Pixels[200 * kFramePicWidth + 120] = 300;
  wb_NowTime += 251;
  fire->Draw(kViewX, kViewY);
  EXPECT_EQ(fire->flicker, 0);
  EXPECT_EQ(Light(100, 200), 100) << "the first glow picture";
  EXPECT_EQ(Light(120, 200), 300) << "a brighter level stays";
  wb_NowTime += 250;
  fire->Draw(kViewX, kViewY);
  EXPECT_EQ(fire->flicker, 0) << "250 ms is not more than 250 ms";
}

TEST_F(SeaEffectsTest, AHiddenFireNeitherAnimatesNorDraws) {
  std::unique_ptr<TVorn_BoatFire> fire = Fire(1);
  fire->x = 1000;
  fire->y = 2000;
  fire->hidden = true;
  fire->Draw(kViewX, kViewY);
  // Frame 4 and flicker 0 are the values a kind-1 fire starts with. A visible fire would have
  // changed the flicker at its first draw.
  EXPECT_EQ(fire->frame, 4);
  EXPECT_EQ(fire->flicker, 0);
  EXPECT_EQ(Screen(100, 100), 0);
  EXPECT_EQ(Light(100, 150), 64);
}

TEST_F(SeaEffectsTest, ARainDropLoopsItsFivePicturesEvery60MsAdded) {
  TVorn_SeaRain drop(shipArchive_.get());
  drop.x = 300;
  drop.y = 100;
  std::vector<int> frames;
  for (int i = 0; i < 7; ++i) {
    wb_NowTime = 100000 + 61 * uint32_t(i);
    // The pixel is set back to 1 before each draw. The pictures use only the red bits, so the sum
    // is the red value with the low bit kept; a plain copy would lose that bit.
    FramePic->Pixels[100 * kFramePicWidth + 300] = 0x0001;
    drop.Draw();
    frames.push_back(drop.frame);
    EXPECT_EQ(Screen(300, 100), ((drop.frame + 1) << 11) | 1) << "added onto what was there";
  }
  // The drop starts at frame 0 and moves on before it is drawn, so the first picture seen is frame
  // 1, and frame 0 comes only after 4.
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 0, 1, 2}));
  wb_NowTime += 60;
  drop.Draw();
  EXPECT_EQ(drop.frame, 2);
}

TEST_F(SeaEffectsTest, ANumberShowsItsDigitsFromTheUnitsLeftwardsAndEachBouncesInTurn) {
  TZUL_HitNumJump number;
  number.Show(123456, 1000, 2000);
  EXPECT_EQ(number.digitCount, 6);
  number.Draw(kViewX, kViewY);
  // Digit k starts at bounce step k, counted from the units. At the first draw only the leftmost
  // digit, at step 5, is off the ground, by 5 pixels.
  const int bounceAtFirstDraw[6] = {0, 0, 0, 0, 0, 5};  // steps 0..5
  for (int k = 0; k < 6; ++k) {
    // The units cell starts at x = 160 and each further digit lies 15 to its left, so the sixth is
    // at 160 - 75 = 85. The check reads the middle of the cell.
    const int32_t left = 160 - 15 * k, top = 100 - bounceAtFirstDraw[k];
    // Digit d is frame d + 2 of its strip, and frame f has colour f + 1, so the 6 in the units
    // cell shows colour 9.
    EXPECT_EQ(Screen(left + 7, top + 7), 6 - k + 2 + 1) << "digit " << 6 - k << " at " << k;
    EXPECT_EQ(number.digits[k]->step, k + 1);
  }
  // Forty more draws are far more than any digit needs. The step stops at 21 and does not count
  // on.
  for (int i = 0; i < 40; ++i) number.Draw(kViewX, kViewY);
  EXPECT_EQ(number.digits[0]->step, 21) << "the bounce ends on the ground";
}

TEST_F(SeaEffectsTest, OnlyTheValuesDigitsAreDrawn) {
  TZUL_HitNumJump number;
  number.Show(7, 1000, 2000);
  EXPECT_EQ(number.digitCount, 1);
  number.Draw(kViewX, kViewY);
  EXPECT_EQ(Screen(167, 107), 7 + 3);
  EXPECT_EQ(Screen(152, 107), 0) << "no leading zero";
  // Its starting step is also 1, so an unchanged value means that a digit outside the number is
  // left out of the bouncing as well as the drawing.
  EXPECT_EQ(number.digits[1]->step, 1) << "not stepped";
  number.Show(0, 1000, 2000);
  ClearScreen();
  number.Draw(kViewX, kViewY);
  EXPECT_EQ(Screen(167, 107), 0 + 3) << "zero is one digit";
}

TEST_F(SeaEffectsTest, ANumberIsGone2000MsAfterItsFirstDrawingUntilShownAgain) {
  TZUL_HitNumJump number;
  number.Show(42, 1000, 2000);
  // The clock jumps far ahead between Show and the first Draw. The start time becomes 200000, so
  // the lifetime does not run while a number waits to be drawn.
  wb_NowTime = 200000;
  number.Draw(kViewX, kViewY);
  EXPECT_EQ(number.startTime, 200000u);
  // At exactly 2000 ms the number is still drawn, and one millisecond later it is done.
  wb_NowTime = 202000;
  ClearScreen();
  number.Draw(kViewX, kViewY);
  EXPECT_FALSE(number.done);
  EXPECT_NE(Screen(167, 107), 0);
  wb_NowTime = 202001;
  ClearScreen();
  number.Draw(kViewX, kViewY);
  EXPECT_TRUE(number.done);
  EXPECT_EQ(Screen(167, 107), 0);
  number.Show(42, 1000, 2000);
  EXPECT_FALSE(number.done);
  // Show puts the start time back to 0, so the next drawing begins a full new lifetime.
  EXPECT_EQ(number.startTime, 0u);
  number.Draw(kViewX, kViewY);
  EXPECT_NE(Screen(167, 107), 0) << "shown again";
}

TEST_F(SeaEffectsTest, ANumberWithoutACellForEveryDigitDrawsNothing) {
  TZUL_HitNumJump number;
  // There are six cells. 1000000 needs seven, and a negative value has no cell for its sign.
  // INT32_MIN is tried as well because its positive counterpart does not fit into 32 bits.
  for (int32_t value : {1000000, -1, -999999, INT32_MIN}) {
    number.Show(value, 1000, 2000);
    ClearScreen();
    number.Draw(kViewX, kViewY);
    EXPECT_TRUE(number.done) << value;
    // One cell more than the six is looked at, so a seventh digit drawn on the left would be
    // noticed too.
    for (int k = 0; k < 7; ++k) EXPECT_EQ(Screen(160 - 15 * k + 7, 107), 0) << value;
  }
  // The same object is shown again, so this also proves that a refused value does not block the
  // next one. The leftmost 9 is read at 85, 95, lifted by its 5 pixels.
  number.Show(999999, 1000, 2000);
  number.Draw(kViewX, kViewY);
  EXPECT_EQ(Screen(85 + 7, 95 + 7), 9 + 3) << "the largest shown number";
}

TEST_F(SeaEffectsTest, WithTheOptionOffTheDigitsStillBounceWithoutPictures) {
  option_->pictures = 0;
  TZUL_HitNumJump number;
  number.Show(5, 1000, 2000);
  number.Draw(kViewX, kViewY);
  EXPECT_EQ(Screen(167, 107), 0) << "no digit picture";
  // The step still goes from 0 to 1, so the option affects only the drawing and the bounce runs on
  // without it.
  EXPECT_EQ(number.digits[0]->step, 1);
}

}  // namespace
