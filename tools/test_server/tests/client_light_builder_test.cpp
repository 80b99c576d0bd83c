// End to end, the light builder of a self-created art: after the wizard's sword category and
// the self-challenge won (message 182 sub-code 7), the reference art and the name lead to the
// builder, where four lights dragged onto the slots and a sound finish the art ([150][4]).
#include <string>
#include <utility>

#include "platform/rect.h"
#include "tests/support/bmp_image.h"
#include "tools/test_server/tests/client_fixture.h"
#include "tools/test_server/tests/creator_world.h"

namespace {

// The kind and category windows at (280, 130): drop-down button, its first row and OK.
const std::string kKindDrop = At(501, 226), kKindRow = At(340, 264), kKindOk = At(371, 275);
// The settings window at (280, 110): drop-down button, its first row (the list at (335, 255))
// and the create button.
const std::string kArtDrop = At(511, 247), kArtRow = At(395, 283), kCreate = At(427, 381);
// The builder: cell i of the first row at (84 i - 18, 204), slot j at (160 j - 40, 98); the
// bar at (0, 380) with its sound drop-down at (332, 18), the list opening at (164, 37) of it,
// and its OK at (302, 66).
const std::string kSoundDrop = At(340, 407), kSoundRow = At(224, 447), kBarOk = At(326, 456);
// The bar's preview button at (575, 16); the demonstration window's close at (700, 40).
const std::string kPreview = At(620, 408), kDemoClose = At(725, 52);
std::string Cell(int i) {
  return At(84 * i - 18 + 40, 244);
}
std::string Slot(int j) {
  return At(160 * j - 40 + 40, 138);
}

constexpr uint16_t kRowNumber = 0x0841, kCaptionBlue = 0x001F;

class ClientLightBuilderTest : public ClientTest {};

TEST_F(ClientLightBuilderTest, TheBuilderFinishesAGeneralArtWithFourLightsAndASound) {
  boxClicksUntil_ = 0;
  std::vector<std::pair<int, std::string>> steps = {
      {320, "move " + kKindDrop},    {322, "click " + kKindDrop},    {324, "move " + kKindRow},
      {326, "click " + kKindRow},    {328, "move " + kKindOk},       {330, "click " + kKindOk},
      {334, "move " + kKindDrop},    {336, "click " + kKindDrop},    {338, "move " + kKindRow},
      {340, "click " + kKindRow},    {342, "move " + kKindOk},       {344, "click " + kKindOk},
      {350, "move " + kQuestionYes}, {352, "click " + kQuestionYes}, {380, "move " + kArtDrop},
      {382, "click " + kArtDrop},    {384, "move " + kArtRow},       {386, "click " + kArtRow},
      {390, "type Feilong"},         {396, "move " + kCreate},       {398, "click " + kCreate},
      {404, "move 700 560"},         {410, "shot builder.bmp"},
  };
  int tick = 412;
  for (int light = 1; light <= 4; ++light) {
    steps.push_back({tick, "move " + Cell(light)});
    steps.push_back({tick + 1, "press " + Cell(light)});
    steps.push_back({tick + 2, "move " + Slot(light)});
    steps.push_back({tick + 3, "release " + Slot(light)});
    tick += 5;
  }
  steps.insert(steps.end(), {{tick, "move " + kSoundDrop},
                             {tick + 2, "click " + kSoundDrop},
                             {tick + 4, "move " + kSoundRow},
                             {tick + 6, "click " + kSoundRow},
                             {tick + 8, "move 700 560"},
                             {tick + 20, "shot filled.bmp"},
                             {tick + 22, "move " + kPreview},
                             {tick + 24, "click " + kPreview},
                             {tick + 26, "move 400 300"},
                             {tick + 34, "shot preview.bmp"},
                             {tick + 36, "move " + kDemoClose},
                             {tick + 38, "click " + kDemoClose},
                             {tick + 42, "move 700 560"},
                             {tick + 50, "shot back.bmp"},
                             {tick + 52, "move " + kBarOk},
                             {tick + 54, "click " + kBarOk},
                             {tick + 58, "move " + kQuestionYes},
                             {tick + 60, "click " + kQuestionYes},
                             {tick + 90, "quit"}});
  const int exitCode = Play(kLoginSteps + kCreatorWorld +
                                "send 182 b:18 b:0\n"
                                "expect 150 = 0D 02\n"
                                "send 182 b:7 b:1 b:1\n"
                                "expect 150 = 04 12 04 02 01 02 03 04 .. 46 65 69 6C 6F 6E 67\n",
                            steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();

  const Image builder = Shot("builder.bmp");
  EXPECT_NE(drawing.FindText(builder, "音效挑选", kCaptionBlue, Rect{80, 395, 160, 420}).first, -1)
      << "the bar's sound caption";
  EXPECT_NE(drawing.FindText(builder, "8", kRowNumber, Rect{745, 288, 775, 310}).first, -1)
      << "the art's eight rows";
  EXPECT_TRUE(drawing.Shows(builder, "yes001", 302, 446, Rect{0, 0, 48, 20})) << "the bar's OK";
  const Image filled = Shot("filled.bmp");
  EXPECT_NE(Rgb565Of(filled.At(130, 108)), Rgb565Of(builder.At(130, 108)))
      << "a light stands in the first slot";
  const Image preview = Shot("preview.bmp");
  EXPECT_TRUE(drawing.Shows(preview, "cwugon5", 565, 10, Rect{0, 0, 200, 20}))
      << "the preview's demonstration window";
  EXPECT_EQ(drawing.FindText(preview, "音效挑选", kCaptionBlue, Rect{80, 395, 160, 420}).first, -1)
      << "the bar hides during the preview";
  // The three target figures stand on the left, their robes 40 pixels above their feet.
  for (const auto& [x, y] : {std::pair{280, 160}, std::pair{180, 200}, std::pair{80, 240}})
    EXPECT_EQ(preview.At(x, y - 40), 0x906C38u) << "the target figure at " << x << ", " << y;
  EXPECT_NE(
      drawing.FindText(Shot("back.bmp"), "音效挑选", kCaptionBlue, Rect{80, 395, 160, 420}).first,
      -1)
      << "closing the preview shows the bar again";
  EXPECT_EQ(Received(150).size(), 2u);
}

}  // namespace
