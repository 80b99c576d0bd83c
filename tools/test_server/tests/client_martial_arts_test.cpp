// End to end, the martial-arts window: the skills button opens it on the page of the role's
// first category, a category button names its category under the mouse and turns the page, and a
// click on an art line chooses that art in use ([97]).
#include <string>

#include "platform/rect.h"
#include "tests/support/bmp_image.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

// The window stands at (150, 30); its category buttons at (92, 133 + 24 x row), its art lines
// at (300, 180 + 30 x row), the mark 12 pixels left of a line.
constexpr int kLeft = 150, kTop = 30;
constexpr int kButtonX = kLeft + 92, kFirstButtonY = kTop + 133, kSecondButtonY = kTop + 157;
constexpr int kLineX = kLeft + 300, kFirstLineY = kTop + 180;
constexpr uint16_t kNormalText = 0x0841, kMarkedText = 0xF800, kHoverText = 0xFFFF;
constexpr uint16_t kHintBox = 0xFFE0;

// Whether art line `row` shows the text in that colour: outlined off the mouse, plain on the
// hover box.
bool LineShows(const ClientDrawing& drawing, const Image& shot, const std::string& text,
               uint16_t colour, int row) {
  const int y = kFirstLineY + 30 * row;
  const uint8_t style = colour == kHoverText ? 0 : 1;
  return drawing.FindText(shot, text, colour, Rect{kLineX, y, kLineX + 1, y + 1}, style).first >= 0;
}

int PixelsOf(const Image& shot, uint16_t colour, const Rect& area) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) count += Rgb565Of(shot.At(x, y)) == colour;
  }
  return count;
}

class ClientMartialArtsTest : public ClientTest {};

// Two sword arts and an inner-force art in use: the window opens on the sword page; the second
// category button shows "内功" under the mouse and turns to its page, where the art in use is
// marked in red. Back on the sword page a click on 太极剑法 (1027) sends it as the sword
// category's art in use; the line under the mouse stays white on its red box and shows its
// red mark once the mouse has left. The close button hides the window.
TEST_F(ClientMartialArtsTest, TheWindowShowsTwoCategoriesAndALineChoosesItsArt) {
  boxClicksUntil_ = 0;
  const std::string button0 = std::to_string(kButtonX + 12) + " ";
  const std::string swordButton = button0 + std::to_string(kFirstButtonY + 12);
  const std::string innerButton = button0 + std::to_string(kSecondButtonY + 12);
  const std::string close = std::to_string(kLeft + 440) + " " + std::to_string(kTop + 78);
  const std::string firstLine = std::to_string(kLineX + 10) + " " + std::to_string(kFirstLineY + 3);
  const int exitCode =
      Play(kLoginSteps +
               "enter-world 51 9001 300 400 skill:0:1027:10 skill:1:1028:10 skill:2:2101:20 "
               "slot:5:2101\n"
               "arrive\n"
               "expect 97 = 02 03 04\n",
           {{300, "move 778 30"},          {302, "click 778 30"},
            {304, "move 600 420"},         {320, "shot sword.bmp"},
            {322, "move " + innerButton},  {350, "shot hint.bmp"},
            {352, "click " + innerButton}, {354, "move 600 420"},
            {370, "shot inner.bmp"},       {372, "move " + swordButton},
            {374, "click " + swordButton}, {376, "move " + firstLine},
            {380, "click " + firstLine},   {390, "shot chosen.bmp"},
            {392, "move 600 420"},         {400, "shot left.bmp"},
            {402, "move " + close},        {404, "click " + close},
            {430, "shot closed.bmp"},      {432, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();

  const Image sword = Shot("sword.bmp");
  EXPECT_TRUE(drawing.Shows(sword, "wug003", kLeft + 70, kTop + 62, Rect{70, 62, 250, 90}))
      << "the sword page's title";
  EXPECT_TRUE(drawing.Shows(sword, "wug023s", kButtonX, kFirstButtonY, Rect{24, 0, 48, 24}))
      << "its button in the selected frame";
  EXPECT_TRUE(drawing.Shows(sword, "wug029s", kButtonX, kSecondButtonY, Rect{0, 0, 24, 24}))
      << "the inner-force button below it";
  EXPECT_TRUE(LineShows(drawing, sword, "太极剑法 10级", kNormalText, 0));
  EXPECT_TRUE(LineShows(drawing, sword, "两仪剑法 10级", kNormalText, 1));
  EXPECT_TRUE(drawing.Shows(sword, "arr202", kLeft + 380, kTop + 100, Rect{0, 0, 36, 20}))
      << "the next page's arrow";
  EXPECT_FALSE(drawing.Shows(sword, "arr201", kLeft + 150, kTop + 100, Rect{0, 0, 36, 20}))
      << "no previous page";

  const Image hint = Shot("hint.bmp");
  EXPECT_GT(
      PixelsOf(hint, kHintBox, Rect{kButtonX, kSecondButtonY, kButtonX + 36, kSecondButtonY + 19}),
      200)
      << "the hint's box";
  EXPECT_TRUE(drawing.ShowsText(hint, "内功", kNormalText, kButtonX + 2, kSecondButtonY + 2, 36))
      << "the category's name on it";

  const Image inner = Shot("inner.bmp");
  EXPECT_TRUE(drawing.Shows(inner, "wug009", kLeft + 70, kTop + 62, Rect{70, 62, 250, 90}))
      << "the inner-force page's title";
  EXPECT_TRUE(drawing.Shows(inner, "arr201", kLeft + 150, kTop + 100, Rect{0, 0, 36, 20}))
      << "the previous page's arrow";
  EXPECT_TRUE(drawing.Shows(inner, "wug029s", kButtonX, kSecondButtonY, Rect{24, 0, 48, 24}));
  EXPECT_TRUE(LineShows(drawing, inner, "紫霞神功 20级", kMarkedText, 0)) << "the art in use";
  EXPECT_TRUE(drawing.Shows(inner, "wug041", kLineX - 12, kFirstLineY, Rect{0, 0, 10, 15}))
      << "and its mark";

  EXPECT_EQ(Received(97).size(), 1u);
  const Image chosen = Shot("chosen.bmp");
  EXPECT_TRUE(LineShows(drawing, chosen, "太极剑法 10级", kHoverText, 0))
      << "white on the hover box";
  EXPECT_GT(
      PixelsOf(chosen, kMarkedText, Rect{kLineX, kFirstLineY, kLineX + 128, kFirstLineY + 15}), 500)
      << "the hover box";
  EXPECT_TRUE(drawing.Shows(chosen, "wug041", kLineX - 12, kFirstLineY, Rect{0, 0, 10, 15}));

  const Image left = Shot("left.bmp");
  EXPECT_TRUE(LineShows(drawing, left, "太极剑法 10级", kMarkedText, 0)) << "the mark's colour";
  EXPECT_TRUE(LineShows(drawing, left, "两仪剑法 10级", kNormalText, 1));

  EXPECT_FALSE(
      drawing.Shows(Shot("closed.bmp"), "wug003", kLeft + 70, kTop + 62, Rect{70, 62, 250, 90}))
      << "the close button hides the window";
}

}  // namespace
