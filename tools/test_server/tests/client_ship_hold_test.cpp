// End to end, the shipyard's hold strip and part-making window: the own role (10001) orders a
// type-2 ship, the yard screen opens with the strip along its bottom; the page arrow hides itself
// at the last first page (paged by its button, then by the Right key while the strip's chat line
// has the focus), the upper row's "on" arrow at the first press (a type-2 ship has no slot past
// its shown ones), and the finish button asks the server to finish ([156][7][yard]).
// A press on an empty builder slot opens the part-making window, whose hire button finds nobody
// near the dock; closing it brings the chat line back.
#include <string>

#include "tools/test_server/tests/client_fixture.h"

namespace {

constexpr uint16_t kHoldNameYellow = 0xFFE0;

// The script is read as UTF-8.
const std::string kYardEntry = kLoginSteps + reinterpret_cast<const char*>(
                                                 u8"enter-world 51 9001 300 400\n"
                                                 u8"arrive\n"
                                                 u8"send 186 b:1 b:1\n"
                                                 u8"send 186 b:4 b:3 b:2 s1:海龙\n");

// The strip stands at (0, 480); its children's points on the screen.
const std::string kPageRight = At(658 + 14, 480 + 74 + 14);
const std::string kUpperRight = At(552 + 8, 480 - 88 + 8);
const std::string kFinish = At(20, 500);
const std::string kChatLine = At(246 + 100, 480 + 12 + 10);

class ClientShipHoldTest : public ClientTest {};

TEST_F(ClientShipHoldTest, TheArrowsHideAtTheirEndsAndTheCaptainFinishes) {
  boxClicksUntil_ = 0;
  EventSteps steps = {{296, "move " + kUpperRight}, {298, "click " + kUpperRight}};
  // Page right by the Right key while the strip's chat line holds the focus; the first press
  // by the arrow button (a pressed button takes no press for 250 ms).
  steps.push_back({300, "move " + kPageRight});
  steps.push_back({302, "click " + kPageRight});
  steps.push_back({318, "move " + kChatLine});
  steps.push_back({320, "click " + kChatLine});
  steps.push_back({322, "type ab"});
  for (int press = 1; press < 6; ++press) steps.push_back({324 + 2 * press, "key 39"});
  steps.push_back({400, "move 400 300"});
  steps.push_back({404, "shot hold.bmp"});
  steps.push_back({406, "move " + kFinish});
  steps.push_back({408, "click " + kFinish});
  steps.push_back({480, "quit"});
  const int exitCode = Play(kYardEntry + "expect 156 = 07 03\n", steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  ASSERT_EQ(Received(156).size(), 1u) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image hold = Shot("hold.bmp");
  EXPECT_TRUE(drawing.Shows(hold, "seaf21", 3, 488, Rect{0, 0, 55, 26})) << "the finish button";
  EXPECT_TRUE(drawing.Shows(hold, "seaf33", 152, 490, Rect{0, 0, 436, 2})) << "the chat frame";
  EXPECT_NE(drawing.FindText(hold, "海龙", kHoldNameYellow, Rect{75, 15, 213, 40}).first, -1)
      << "the ship's name";
  EXPECT_TRUE(drawing.Shows(hold, "seaf29", 23, 554, Rect{0, 0, 28, 28})) << "page left shown";
  EXPECT_FALSE(drawing.Shows(hold, "seaf30", 658, 554, Rect{0, 0, 28, 28}))
      << "page right hidden at the first page 6";
  EXPECT_TRUE(drawing.Shows(hold, "seaf27", 136, 392, Rect{0, 0, 16, 16}));
  EXPECT_FALSE(drawing.Shows(hold, "seaf28", 552, 392, Rect{0, 0, 16, 16}))
      << "a type-2 ship's upper row cannot scroll on";
}

TEST_F(ClientShipHoldTest, ThePartMakingWindowListsThePartsAndFindsNobodyToHire) {
  boxClicksUntil_ = 0;
  // The window stands at (200, 25); its first row's name at (255, 105). The builder slot's
  // right end lies under the side buttons.
  const std::string builderSlot = At(740, 107);
  const std::string firstRow = At(255 + 8, 105 + 6);
  const std::string hire = At(200 + 115 + 32, 25 + 387 + 14);
  const std::string close = At(200 + 317 + 11, 25 + 5 + 11);
  EventSteps steps = {
      {296, "move " + builderSlot}, {298, "click " + builderSlot}, {304, "move " + firstRow},
      {306, "click " + firstRow},   {310, "move 400 560"},         {314, "shot making.bmp"},
      {316, "move " + hire},        {318, "click " + hire},        {322, "move " + close},
      {324, "click " + close},      {330, "move 400 300"},         {336, "shot closed.bmp"}};
  // The window covers the notice strip: the notice is looked for once it closed.
  std::vector<std::string> strip;
  for (const auto& step : ShotsAt("hire", {350, 380, 410, 440}, strip)) steps.push_back(step);
  steps.push_back({460, "quit"});
  const int exitCode = Play(kYardEntry, steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_TRUE(Received(156).empty()) << "nothing made or hired";
  const ClientDrawing drawing = Drawing();
  const Image making = Shot("making.bmp");
  EXPECT_TRUE(drawing.Shows(making, "seaf34s", 315, 412, Rect{0, 0, 64, 28})) << "hire";
  EXPECT_TRUE(drawing.Shows(making, "seaf35s", 425, 412, Rect{0, 0, 64, 28})) << "make";
  EXPECT_NE(drawing.FindText(making, "铁木船身", 0xFFE0, Rect{250, 120, 420, 140}).first, -1)
      << "the second part listed";
  EXPECT_NE(drawing.FindText(making, "耐久度：", 0x07E0, Rect{355, 228, 460, 250}).first, -1)
      << "the chosen part's details";
  EXPECT_NE(drawing.FindText(making, "原木x20", 0xFFFF, Rect{435, 248, 600, 272}).first, -1)
      << "the material's name and count";
  EXPECT_TRUE(drawing.Shows(making, "seaf20", 517, 30, Rect{0, 0, 23, 23})) << "the close button";
  EXPECT_FALSE(drawing.Shows(making, "seaf33", 152, 490, Rect{0, 0, 436, 2}))
      << "the chat line hides while the window is open";
  EXPECT_TRUE(drawing.Shows(Shot("closed.bmp"), "seaf33", 152, 490, Rect{0, 0, 436, 2}))
      << "closed, the chat line is back";
  EXPECT_TRUE(StripShows(strip, "码头附近无人可邀请"));
}

}  // namespace
