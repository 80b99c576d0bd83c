// End to end, the character sheet: the character button opens it on page 0 with the role's
// data; four presses on the next arrow (apart, so that none is a double click) reach the special
// skills, whose first plus button asks to take a point back, and the box's OK sends [49][29][1];
// three more reach page 9, past the advanced pages the role does not have.
#include <string>

#include "platform/rect.h"
#include "tests/support/bmp_image.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

// The sheet stands at (150, 30): its next arrow at (340, 95), the first plus button of page 4
// at (400, 167); the question box's OK button at (330, 289).
constexpr int kLeft = 150, kTop = 30;
constexpr uint16_t kCaption = 0xFFE0, kValue = 0xFFFF, kPromptText = 0x0841;

// Whether the shot shows the text somewhere in the 40 x 20 pixels from the sheet's (x, y).
bool SheetShows(const ClientDrawing& drawing, const Image& shot, const std::string& text,
                uint16_t colour, int x, int y) {
  const Rect area{kLeft + x - 2, kTop + y - 2, kLeft + x + 40, kTop + y + 18};
  return drawing.FindText(shot, text, colour, area).first >= 0;
}

class ClientSheetTest : public ClientTest {};

TEST_F(ClientSheetTest, TheSheetShowsTheRoleAndItsPlusButtonTakesASpecialSkillPointBack) {
  boxClicksUntil_ = 0;
  const std::string next = std::to_string(kLeft + 358) + " " + std::to_string(kTop + 105);
  const std::string plus = std::to_string(kLeft + 405) + " " + std::to_string(kTop + 172);
  const int exitCode = Play(
      kLoginSteps +
          "enter-world 51 9001 300 400 attr:64:1 attr:230:3 attr:21:90 attr:22:40\n"
          "send 50 b:43 b:5 b:0 b:0 b:0 b:0\n"
          "send 50 b:44 w:205\n"
          "arrive\n"
          "expect 49 = 1D 01\n",
      {{300, "move 778 91"},   {302, "click 778 91"},   {304, "move 600 520"},
       {320, "shot page0.bmp"}, {322, "move " + next},   {324, "click " + next},
       {344, "click " + next},  {364, "click " + next},  {384, "click " + next},
       {386, "move 600 520"},   {400, "shot page4.bmp"}, {402, "move " + plus},
       {404, "click " + plus},  {406, "move 354 299"},   {420, "shot asked.bmp"},
       {422, "click 354 299"},  {450, "move " + next},   {452, "click " + next},
       {472, "click " + next},  {492, "click " + next},  {494, "move 600 520"},
       {510, "shot page9.bmp"}, {520, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();

  const Image page0 = Shot("page0.bmp");
  EXPECT_TRUE(drawing.Shows(page0, "inf007", kLeft + 200, kTop + 60, Rect{200, 60, 260, 90}))
      << "the sheet's body";
  EXPECT_TRUE(drawing.Shows(page0, "hbd103", kLeft + 103, kTop + 130, Rect{0, 0, 64, 64}))
      << "figure 3's portrait";
  EXPECT_TRUE(SheetShows(drawing, page0, "性别", kCaption, 217, 136));
  EXPECT_TRUE(SheetShows(drawing, page0, "男", kValue, 257, 136));
  EXPECT_TRUE(SheetShows(drawing, page0, "精/精Max", kCaption, 217, 170));
  EXPECT_TRUE(SheetShows(drawing, page0, "40/90", kValue, 247, 187));
  EXPECT_TRUE(SheetShows(drawing, page0, "负重/负重Max", kCaption, 217, 306));
  EXPECT_FALSE(drawing.Shows(page0, "arr201", kLeft + 267, kTop + 95, Rect{0, 0, 36, 20}))
      << "no previous page";
  EXPECT_TRUE(drawing.Shows(page0, "arr202", kLeft + 340, kTop + 95, Rect{0, 0, 36, 20}));

  const Image page4 = Shot("page4.bmp");
  EXPECT_TRUE(SheetShows(drawing, page4, "抗流血", kCaption, 230, 165));
  EXPECT_TRUE(SheetShows(drawing, page4, "5", kValue, 360, 165)) << "special skill 1's points";
  EXPECT_TRUE(SheetShows(drawing, page4, "205", kValue, 356, 320)) << "the points left";
  EXPECT_TRUE(SheetShows(drawing, page4, "/210", kCaption, 380, 320));
  EXPECT_FALSE(SheetShows(drawing, page4, "性别", kCaption, 217, 136)) << "page 0 is hidden";

  const Image asked = Shot("asked.bmp");
  EXPECT_GE(drawing.FindText(asked, "确定扣除", kPromptText, Rect{300, 200, 500, 340}).first, 0)
      << "the question";
  EXPECT_EQ(Received(49).size(), 1u);

  // Three more presses: page 5, then (no advanced skills) straight to 8, then 9 with the last
  // basic skills, reading and trading, and the status lines.
  const Image page9 = Shot("page9.bmp");
  EXPECT_TRUE(SheetShows(drawing, page9, "基本暗器", kCaption, 217, 204));
  EXPECT_TRUE(SheetShows(drawing, page9, "读书识字", kCaption, 217, 221));
  EXPECT_TRUE(SheetShows(drawing, page9, "交易之道", kCaption, 217, 238));
  EXPECT_TRUE(SheetShows(drawing, page9, "无", kCaption, 217, 272)) << "no status";
  EXPECT_FALSE(SheetShows(drawing, page9, "抗流血", kCaption, 230, 165)) << "page 4 is hidden";
}

}  // namespace
