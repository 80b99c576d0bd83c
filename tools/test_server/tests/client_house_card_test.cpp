// End to end, the house card: the own role stands in its house (interior 23001 of plot 1, kind
// 1), the panel's house command opens the card with the owner's name, the card's door button
// asks the server to open the door ([158][10][1]), and a rent offer then shown is accepted
// ([158][12]).
#include <string>

#include "tools/test_server/tests/client_fixture.h"

namespace {

// The card stands at (135, 58); its points are given relative to it.
constexpr int kCardLeft = 135, kCardTop = 58;
constexpr uint16_t kCardYellow = 0xFFE0, kCardWhite = 0xFFFF;

std::string OnCard(int x, int y) {
  return At(kCardLeft + x, kCardTop + y);
}

// The own role in its house with money for it; the house list of village 21000 makes role
// 10001 the owner of plot 1 (kind 1, doors open), and the door answer loads the house.
const std::string kCardEntry = kLoginSteps +
                               "enter-world 51 23001 816 304 attr:60:5000000\n"
                               "arrive\n"
                               "send 188 b:16 w:21000 l:10001 l:0 b:1 b:1 b:1 b:1 b:0 b:0 z:16\n"
                               "send 188 b:10 w:0 b:1\n";

// 指令 at the right edge, the action page's tab, then its icon 29 (家的状态, command 2022).
// The offer's window stands at (300, 200); its OK button inside the 8-pixel border.
const std::string kOfferOk = At(300 + 8 + 24 + 24, 200 + 8 + 150 + 10);

const EventSteps kOpenCard = {{296, "move 778 213"}, {298, "click 778 213"},
                              {302, "move 311 193"}, {304, "click 311 193"},
                              {308, "move 453 346"}, {310, "click 453 346"}};

class ClientHouseCardTest : public ClientTest {};

TEST_F(ClientHouseCardTest, ThePanelOpensTheCardAndItsButtonOpensTheDoor) {
  boxClicksUntil_ = 0;
  const std::string door = OnCard(172 + 24, 390 + 10);
  EventSteps steps = kOpenCard;
  steps.push_back({320, "move 700 580"});
  steps.push_back({326, "shot card.bmp"});
  steps.push_back({328, "move " + door});
  steps.push_back({330, "click " + door});
  steps.push_back({346, "move 700 580"});
  steps.push_back({350, "shot offer.bmp"});
  steps.push_back({352, "move " + kOfferOk});
  steps.push_back({354, "click " + kOfferOk});
  steps.push_back({420, "quit"});
  const int exitCode = Play(kCardEntry +
                                "expect 158 10\n"
                                "send 188 b:11 w:23001 l:7 l:5000\n"
                                "expect 158 12\n",
                            steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  ASSERT_EQ(Received(158).size(), 2u) << ClientLogs();
  EXPECT_EQ(Received(158)[0], std::string("\x9E\x0A\x01", 3)) << "the door opened";
  EXPECT_EQ(Received(158)[1],
            std::string("\x9E\x0C\xD9\x59\x07\x00\x00\x00\x88\x13\x00\x00\x01", 13))
      << "the rent offer accepted";
  const ClientDrawing drawing = Drawing();
  const Image card = Shot("card.bmp");
  EXPECT_TRUE(drawing.Shows(card, "pad001", kCardLeft, kCardTop, Rect{0, 0, 100, 30}));
  EXPECT_TRUE(drawing.ShowsText(card, "房主", kCardYellow, kCardLeft + 280, kCardTop + 75, 48));
  EXPECT_TRUE(drawing.ShowsText(card, "Tester", kCardWhite, kCardLeft + 385, kCardTop + 75, 72))
      << "the own name as the owner";
  EXPECT_TRUE(drawing.ShowsText(card, "村庄大房子", kCardWhite, kCardLeft + 385, kCardTop + 105, 120));
  EXPECT_TRUE(drawing.ShowsText(card, "20000 两", kCardWhite, kCardLeft + 385, kCardTop + 215, 96))
      << "the tax of a big village house";
  EXPECT_TRUE(drawing.ShowsText(card, "0期", kCardWhite, kCardLeft + 385, kCardTop + 275, 36))
      << "no instalment counted yet";
  EXPECT_TRUE(drawing.Shows(card, "Market15", kCardLeft + 172, kCardTop + 390,
                            Rect{0, 0, 48, 20}));
  const Image offer = Shot("offer.bmp");
  EXPECT_TRUE(drawing.ShowsText(offer, "5000 两", 31, 300 + 85, 200 + 108, 200))
      << "the offer's price";
  EXPECT_TRUE(drawing.Shows(offer, "flw002s", 300 + 8 + 24, 200 + 8 + 150, Rect{0, 0, 48, 20}))
      << "the offer's OK button";
}

}  // namespace
