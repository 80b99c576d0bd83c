// End to end, the shipyard desk on scene 1001: the NPC service opens the desk window with its
// three services, a click on the refit row sends [156][9] and closes the desk, and the new-ship
// row opens the order window, whose pointed type shows its requirements.
#include <string>
#include <vector>

#include "tools/make_content/event_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

// The desk stands at (280, 45); its rows start 135 pixels down, 63 apart, text 135 in.
constexpr int kDeskLeft = 280, kDeskTop = 45, kDeskRowX = 135, kDeskFirstRow = 135, kDeskPitch = 63;
// Pure blue in RGB565. The rows are matched in this colour while the pointer is parked at (400,
// 580), clear of all three.
constexpr uint16_t kDeskRowColour = 0x001F;

// The grant carries a service's index in kSceneServices, not its number, so the table is searched
// for 63 and the first match's position is sent as the word. Looking it up keeps the tests right
// when the table is reordered.
std::string ShipyardDeskEffect() {
  for (size_t i = 0; i < std::size(kSceneServices); ++i) {
    if (kSceneServices[i] == 63) return "send 125 l:0 w:" + std::to_string(i) + "\n";
  }
  // With no 63 in the table the script simply has no grant line. The tests then fail later, on the
  // desk's picture and text, not here.
  return {};
}

// A point inside a row's text, rows counted from 0. Row 1 gives x = 280 + 135 + 20 = 435 and y =
// 45 + 135 + 63 + 8 = 251.
std::string DeskRow(int row) {
  return At(kDeskLeft + kDeskRowX + 20, kDeskTop + kDeskFirstRow + row * kDeskPitch + 8);
}

class ClientHarbourDeskTest : public ClientTest {};

TEST_F(ClientHarbourDeskTest, TheShipyardDeskListsItsServicesAndSendsTheRefit) {
  boxClicksUntil_ = 0;
  // The first shot is taken before the click because the click closes the desk. The second comes
  // ten steps after it, with the pointer still on the row.
  const int exitCode = Play(kLoginSteps + "enter-world 51 1001 800 600\narrive\n" +
                                ShipyardDeskEffect() + "expect 156 9\n",
                            {{320, "move 400 580"},
                             {324, "shot desk_open.bmp"},
                             {326, "move " + DeskRow(1)},
                             {330, "click " + DeskRow(1)},
                             {340, "shot desk_closed.bmp"},
                             {360, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  // Stops the test here when nothing arrived, since the next line indexes the first message.
  ASSERT_EQ(Received(156).size(), 1u) << ClientLogs();
  // 0x9C is message 156 and 0x09 its subcommand 9, the same pair the script expects in decimal.
  EXPECT_EQ(Received(156)[0], std::string("\x9C\x09"));
  const ClientDrawing drawing = Drawing();
  const Image open = Shot("desk_open.bmp"), closed = Shot("desk_closed.bmp");
  // The compared patch ends 120 pixels down, above the first row at 135, so the row text cannot
  // disturb the match.
  EXPECT_TRUE(drawing.Shows(open, "seaf01", kDeskLeft + 20, kDeskTop + 30, Rect{20, 30, 280, 120}));
  const char* rows[] = {"造 新 船", "改    造", "修    理"};
  for (int r = 0; r < 3; ++r) {
    EXPECT_TRUE(drawing.ShowsText(open, rows[r], kDeskRowColour, kDeskLeft + kDeskRowX,
                                  kDeskTop + kDeskFirstRow + r * kDeskPitch, 144))
        << rows[r];
  }
  // The same text at the same place was found in the open shot, so its absence here means the desk
  // has gone.
  EXPECT_FALSE(drawing.ShowsText(closed, rows[0], kDeskRowColour, kDeskLeft + kDeskRowX,
                                 kDeskTop + kDeskFirstRow, 144))
      << "the desk closes with the click";
}

TEST_F(ClientHarbourDeskTest, TheNewShipRowOpensTheOrderShowingThePointedTypesNeeds) {
  boxClicksUntil_ = 0;
  // The order window stands at (180, 100); type 1's name is centred 84 pixels in, 90 down.
  const std::string typeOne = At(180 + 84 + 8, 100 + 90 + 6);
  // The script has no expect line because neither opening the order nor pointing at a type sends
  // message 156. The pointer stays on type 1 until the shot, as the requirements belong to the
  // pointed type.
  const int exitCode =
      Play(kLoginSteps + "enter-world 51 1001 800 600\narrive\n" + ShipyardDeskEffect(),
           {{320, "move " + DeskRow(0)},
            {324, "click " + DeskRow(0)},
            {330, "move " + typeOne},
            {336, "shot order.bmp"},
            {350, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_TRUE(Received(156).empty()) << "pointing sends nothing";
  const ClientDrawing drawing = Drawing();
  const Image order = Shot("order.bmp");
  EXPECT_TRUE(drawing.ShowsText(order, "虎级战船", 0x0015, 180 + 68, 100 + 90 + 52, 256));
  EXPECT_TRUE(drawing.ShowsText(order, "【所需材料与技能等级】", 0x07E0, 180 + 220, 100 + 57, 256));
  EXPECT_TRUE(drawing.ShowsText(order, "船耐久度：", 0xFFE0, 180 + 335, 100 + 112, 256))
      << "type 1 has no craftsman line";
  EXPECT_TRUE(drawing.ShowsText(order, "杉木 10", 0xFFFF, 180 + 233, 100 + 203, 256))
      << "the wood named from the item table";
}

TEST_F(ClientHarbourDeskTest, TheShipMarketListsShipsSendsThePickAndTheClosing) {
  boxClicksUntil_ = 0;
  // The market stands at (280, 15); its rows start 100 pixels down, 21 apart, text 40 in; its
  // close button is 296 pixels in.
  constexpr int kLeft = 280, kTop = 15, kRowX = 40, kFirstRow = 100, kPitch = 21;
  const std::string secondRow = At(kLeft + kRowX + 40, kTop + kFirstRow + kPitch + 6);
  const std::string closeButton = At(kLeft + 296 + 11, kTop + 1 + 11);
  // Each ship is a number, a type, a price and a name. The pick must answer with the second ship's
  // number, 5, not its row index 1. Bytes after "=" are hexadecimal.
  const int exitCode = Play(kLoginSteps + "enter-world 51 1001 800 600\narrive\n"
                                "send 186 b:104 b:3 b:1 l:5000 s1:Hailong b:5 b:6 l:123456 s1:Iron\n"
                                "expect 156 = 44 05\nexpect 156 = 45\n",
                            {{320, "move 400 580"},
                             {324, "shot market.bmp"},
                             {326, "move " + secondRow},
                             {330, "click " + secondRow},
                             {336, "move " + closeButton},
                             {340, "click " + closeButton},
                             {350, "shot market_closed.bmp"},
                             {370, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  // Comparing the whole list checks count and order together, and a missing message fails without
  // indexing past the end.
  EXPECT_EQ(Received(156), (std::vector<std::string>{std::string("\x9C\x44\x05", 3), "\x9C\x45"}))
      << "the picked ship, then the closing";
  const ClientDrawing drawing = Drawing();
  const Image market = Shot("market.bmp"), closed = Shot("market_closed.bmp");
  EXPECT_TRUE(drawing.Shows(market, "seaf17", kLeft + 20, kTop + 30, Rect{20, 30, 380, 60}));
  EXPECT_TRUE(drawing.ShowsText(market, "船名", 0x07FF, kLeft + 40, kTop + 60, 200));
  EXPECT_TRUE(drawing.ShowsText(market, "价钱", 0x07FF, kLeft + 310, kTop + 60, 200));
  // Each row is matched as one padded string. Counting a Chinese character as two columns, the
  // type starts at column 18 and both prices end at column 38, so a change in padding fails the
  // match.
  const char* rows[] = {"Hailong           小艇            5000",
                        "Iron              铁甲大战船    123456"};
  for (int r = 0; r < 2; ++r) {
    EXPECT_TRUE(drawing.ShowsText(market, rows[r], 0xFFFF, kLeft + kRowX,
                                  kTop + kFirstRow + r * kPitch, 350))
        << rows[r];
  }
  EXPECT_FALSE(drawing.ShowsText(closed, rows[0], 0xFFFF, kLeft + kRowX, kTop + kFirstRow, 350))
      << "the market closes with its button";
}

}  // namespace
