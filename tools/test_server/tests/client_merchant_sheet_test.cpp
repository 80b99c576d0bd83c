// End to end, the merchant's character sheet: the character button shows it instead of the
// ordinary sheet for a merchant role kind, with its personal page first; the next arrow turns to
// the trade skills and is gone on that last page.
#include <string>

#include "platform/rect.h"
#include "tests/support/bmp_image.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

// The sheet stands at (150, 30); its labels are 15 pixels high with their text at the top.
constexpr int kSheetLeft = 150, kSheetTop = 30;
constexpr uint16_t kSheetCaption = 0xFFE0, kSheetValue = 0xFFFF;

class ClientMerchantSheetTest : public ClientTest {};

// A merchant (role kind 11), a woman with 5 of 60 jing: button 1 shows the sheet's first page;
// three clicks on the next arrow reach page 3, where the arrow is gone and the trade skills and
// the status header stand.
TEST_F(ClientMerchantSheetTest, TheCharacterButtonShowsTheMerchantSheet) {
  boxClicksUntil_ = 0;
  const std::string next =
      std::to_string(kSheetLeft + 340 + 18) + " " + std::to_string(kSheetTop + 95 + 10);
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400 attr:230:11 attr:64:2 attr:21:60 "
                                "attr:22:5 attr:172:3 attr:173:30\n"
                                "arrive\n",
                            {{300, "move 778 90"},
                             {302, "click 778 90"},
                             {304, "move 600 560"},
                             {320, "shot first.bmp"},
                             {322, "move " + next},
                             {324, "click " + next},
                             {354, "click " + next},
                             {384, "click " + next},
                             {386, "move 600 560"},
                             {400, "shot last.bmp"},
                             {402, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();

  const Image first = Shot("first.bmp");
  EXPECT_TRUE(
      drawing.Shows(first, "inf007", kSheetLeft + 200, kSheetTop + 60, Rect{200, 60, 260, 90}))
      << "the sheet's body";
  EXPECT_TRUE(
      drawing.ShowsText(first, "性别", kSheetCaption, kSheetLeft + 217, kSheetTop + 136, 32));
  EXPECT_TRUE(drawing.ShowsText(first, "女", kSheetValue, kSheetLeft + 257, kSheetTop + 136, 16));
  EXPECT_TRUE(
      drawing.ShowsText(first, "精/精Max", kSheetCaption, kSheetLeft + 217, kSheetTop + 170, 64));
  EXPECT_TRUE(
      drawing.ShowsText(first, "5/60", kSheetValue, kSheetLeft + 247, kSheetTop + 187, 176));
  EXPECT_TRUE(
      drawing.Shows(first, "hgd6001", kSheetLeft + 103, kSheetTop + 130, Rect{0, 0, 64, 64}))
      << "a merchant woman of kind 11: figure 2 of the merchants' group";
  EXPECT_TRUE(drawing.Shows(first, "arr202", kSheetLeft + 340, kSheetTop + 95, Rect{0, 0, 36, 20}))
      << "the next arrow";
  EXPECT_FALSE(drawing.Shows(first, "arr201", kSheetLeft + 267, kSheetTop + 95, Rect{0, 0, 36, 20}))
      << "no previous arrow on the first page";

  const Image last = Shot("last.bmp");
  EXPECT_TRUE(
      drawing.ShowsText(last, "交易之道", kSheetCaption, kSheetLeft + 217, kSheetTop + 153, 64));
  EXPECT_TRUE(
      drawing.ShowsText(last, "经商之道", kSheetCaption, kSheetLeft + 217, kSheetTop + 170, 64));
  EXPECT_TRUE(
      drawing.ShowsText(last, "炼金术", kSheetCaption, kSheetLeft + 217, kSheetTop + 187, 64));
  // Right-aligned in its 32-pixel box: one digit of 8 pixels.
  EXPECT_TRUE(drawing.ShowsText(last, "3", kSheetValue, kSheetLeft + 293 + 24, kSheetTop + 153, 8));
  EXPECT_TRUE(drawing.ShowsText(last, "-----------状态-----------", kSheetCaption, kSheetLeft + 217,
                                kSheetTop + 204, 208));
  EXPECT_FALSE(
      drawing.ShowsText(last, "性别", kSheetCaption, kSheetLeft + 217, kSheetTop + 136, 32))
      << "the first page is hidden";
  EXPECT_FALSE(drawing.Shows(last, "arr202", kSheetLeft + 340, kSheetTop + 95, Rect{0, 0, 36, 20}))
      << "no next arrow on the last page";
  EXPECT_TRUE(drawing.Shows(last, "arr201", kSheetLeft + 267, kSheetTop + 95, Rect{0, 0, 36, 20}));
}

}  // namespace
