// End to end, the apprentice's view of a master's offer: the server's offer, school features,
// teaching list and introduction open the view; it lists the arts the apprentice's combat
// experience lets him learn, and its buttons answer the offer ([153][17]).
#include <cstdio>
#include <string>
#include <vector>

#include "gfx/wb_tpu_chin.h"
#include "platform/surface.h"
#include "tests/support/bmp_image.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

// Both windows stand at (25, 52).
constexpr int kWindowLeft = 25, kWindowTop = 52;
constexpr uint16_t kRowBack = 0xFFFF, kNameBack = 2113, kTextBack = 21;

class ClientLearnConditionsTest : public ClientTest {
 protected:
  // Whether the shot shows the text as the windows write it: boxes of the back colour with the
  // letters cut out (the colour 0 of the text is the glyphs' transparent colour).
  static bool ShowsCutText(const ClientDrawing&, const Image& shot, const std::string& text,
                           uint16_t back, int x, int y, int width, int lineHeight) {
    platform::Surface drawn(kShotWidth, kShotHeight);
    drawn.Fill(0);
    TextRenderer->DrawText(x, y, 0, 0, back, width, lineHeight, text, drawn, 1);
    const platform::LockedPixels pixels = drawn.Lock();
    int seen = 0, differing = 0;
    for (int py = 0; py < kShotHeight; ++py) {
      const auto* row = reinterpret_cast<const uint16_t*>(
          reinterpret_cast<const uint8_t*>(pixels.pixels) + py * pixels.pitch);
      for (int px = 0; px < kShotWidth; ++px) {
        if (row[px] == 0) continue;
        ++seen;
        differing += Rgb565Of(shot.At(px, py)) != row[px];
      }
    }
    drawn.Unlock();
    return seen > 0 && differing == 0;
  }
};

std::string Row(const char* name, unsigned level) {
  char text[64];
  std::snprintf(text, sizeof text, "%-28s%3u", name, level);
  return text;
}

// Bob (man 20002) offers to take the role as apprentice, with his school features, the arts he
// teaches and his introduction.
std::string OfferScript(const std::string& answer) {
  return kLoginSteps + "enter-world 51 9001 300 400 attr:43:5000000 skill:0:1043:7\narrive\n" +
         kBobOnScene +
         "send 185 b:17 l:20002\n"
         "send 185 b:28 b:105 b:100 b:110 b:120 b:100 b:95 b:100 b:100 b:130 b:100\n"
         "send 185 b:12 w:1041 w:90 w:1042 w:60 w:1043 w:50 w:8003 w:40\n" +
         reinterpret_cast<const char*>(u8"send 185 b:15 t:诚心收徒\n") +
         "expect 153 = 11 22 4E 00 00 " + answer + "\n";
}

// The apprentice (combat experience 5,000,000, 铁布衫 at level 7) is offered four arts by Bob:
// 金刚掌 (strength 35) needs more experience than he has, 玄铁剑法 (28) he may learn from level 0,
// 铁布衫 (20) at his own level, and 基本剑法 as a basic art at his basic level. Refusing sends
// [153][17][Bob's id][2].
TEST_F(ClientLearnConditionsTest, AnOfferShowsTheLearnableArtsAndIsRefused) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(OfferScript("02"), {{300, "move 600 500"},
                                                {310, "shot offer.bmp"},
                                                {312, "move 397 182"},
                                                {314, "click 397 182"},  // 不愿意
                                                {330, "shot refused.bmp"},
                                                {335, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(153).size(), 1u);
  const Image offer = Shot("offer.bmp"), refused = Shot("refused.bmp");
  const ClientDrawing drawing = Drawing();
  const int rowX = kWindowLeft + 393, rowY = kWindowTop + 201;
  EXPECT_TRUE(ShowsCutText(drawing, offer, "Bob要收你为徒 请点选愿意或不愿意", kNameBack,
                           kWindowLeft + 69, kWindowTop + 48, 320, 16));
  EXPECT_TRUE(ShowsCutText(drawing, offer, "诚心收徒", kTextBack, kWindowLeft + 418,
                           kWindowTop + 75, 240, 16));
  EXPECT_TRUE(ShowsCutText(drawing, offer, "剑20", kTextBack, kWindowLeft + 140,
                           kWindowTop + 73 + 16 * 3, 240, 16))
      << "the fourth school feature, 120 - 100";
  const std::string learnable[] = {Row("玄铁剑法", 0), Row("铁布衫", 7), Row("基本剑法", 0)};
  for (int r = 0; r < 3; ++r) {
    EXPECT_TRUE(ShowsCutText(drawing, offer, learnable[r], kRowBack, rowX, rowY + 21 * r, 256, 20))
        << "learnable row " << r;
  }
  EXPECT_FALSE(ShowsCutText(drawing, offer, learnable[0], kRowBack, rowX, rowY + 21 * 3, 256, 20))
      << "three learnable arts, no fourth row";
  EXPECT_TRUE(
      ShowsCutText(drawing, offer, Row("金刚掌", 90), kRowBack, kWindowLeft + 64, rowY, 256, 20))
      << "the offered arts begin with 金刚掌 at 90";
  EXPECT_TRUE(
      drawing.Shows(offer, "yes002", kWindowLeft + 348, kWindowTop + 120, Rect{0, 0, 48, 20}));
  EXPECT_FALSE(
      drawing.Shows(refused, "yes002", kWindowLeft + 348, kWindowTop + 120, Rect{0, 0, 48, 20}))
      << "the view is gone";
}

// 愿意 accepts, 不愿意 and the close button refuse; each sends its one answer.
TEST_F(ClientLearnConditionsTest, EachWayOutOfTheOfferAnswersOnce) {
  boxClicksUntil_ = 0;
  const struct {
    const char* at;
    const char* answer;
  } ways[] = {{"397 142", "01"}, {"397 182", "02"}, {"718 103", "02"}};
  for (const auto& way : ways) {
    const int exitCode = Play(OfferScript(way.answer), {{300, std::string("move ") + way.at},
                                                        {304, std::string("click ") + way.at},
                                                        {320, "quit"}});
    EXPECT_EQ(exitCode, 0) << way.at << ClientLogs();
    const std::vector<std::string> answers = Received(153);
    ASSERT_EQ(answers.size(), 1u) << way.at;
    EXPECT_EQ(uint8_t(answers[0].back()), way.answer[1] - '0') << way.at;
  }
}

}  // namespace
