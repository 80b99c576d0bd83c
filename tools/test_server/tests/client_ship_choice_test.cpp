// End to end, the shipyard's ship choice and the harbour supply: the server lists the own ships
// for a refit (186.14), the first waiting for repair; a press on the second row asks for its
// refit ([156][10][2]); the server's harbour supply (186.45) opens the supply window, one plus
// on the food row fills it to its room and OK buys the increase ([156][26][1][20]).
#include <string>

#include "tools/test_server/tests/client_fixture.h"

namespace {

// The choice stands at (300, 144), its rows from y 80 in steps of 25; the supply at (200, 25).
constexpr int kChoiceLeft = 300, kChoiceTop = 144;
constexpr int kSupplyLeft = 200, kSupplyTop = 25;
constexpr uint16_t kChoiceTitle = 0x0540, kChoiceRow = 0x001F, kWaitsRepair = 0xF800;
constexpr uint16_t kSupplyName = 0xFFFF, kSupplyPrice = 0xF800;

const std::string kSecondShip = At(kChoiceLeft + 40, kChoiceTop + 80 + 25 + 8);
const std::string kFoodPlus = At(kSupplyLeft + 244 + 7, kSupplyTop + 79 + 7);
const std::string kSupplyOk = At(kSupplyLeft + 115 + 32, kSupplyTop + 387 + 14);

class ClientShipChoiceTest : public ClientTest {};

TEST_F(ClientShipChoiceTest, TheChoiceRefitsTheShipPickedAndTheSupplyBuysItsFood) {
  boxClicksUntil_ = 0;
  const EventSteps steps = {
      {300, "move 700 580"},      {304, "shot choice.bmp"},     {306, "move " + kSecondShip},
      {308, "click " + kSecondShip}, {330, "move 700 580"},     {334, "shot supply.bmp"},
      {336, "move " + kFoodPlus}, {338, "click " + kFoodPlus},  {340, "move 700 580"},
      {344, "shot filled.bmp"},   {346, "move " + kSupplyOk},   {348, "click " + kSupplyOk},
      {400, "quit"},
  };
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400 attr:60:20000\n"
                                "arrive\n" +
                                // The script reads its texts as UTF-8.
                                reinterpret_cast<const char*>(
                                    u8"send 186 b:14 b:2 s1:海龙 b:1 b:3 s1:飞鱼 b:0\n") +
                                "expect 156 10\n"
                                "send 186 b:45 b:1 w:500 w:480 b:2 w:300 w:100\n"
                                "expect 156 26\n",
                            steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  ASSERT_EQ(Received(156).size(), 2u) << ClientLogs();
  EXPECT_EQ(Received(156)[0], std::string("\x9C\x0A\x02", 3)) << "the second ship's refit";
  EXPECT_EQ(Received(156)[1], std::string("\x9C\x1A\x01\x14\x00", 5))
      << "20 food, up to the room of 500";

  const ClientDrawing drawing = Drawing();
  const Image choice = Shot("choice.bmp");
  EXPECT_TRUE(drawing.Shows(choice, "ash002", kChoiceLeft, kChoiceTop, Rect{0, 0, 40, 20}));
  EXPECT_TRUE(drawing.ShowsText(choice, "请选择要改造的船只", kChoiceTitle, kChoiceLeft + 50,
                                kChoiceTop + 25, 300));
  EXPECT_TRUE(drawing.ShowsText(choice, "快艇", kChoiceRow, kChoiceLeft + 17, kChoiceTop + 80, 128));
  EXPECT_TRUE(
      drawing.ShowsText(choice, "海龙", kWaitsRepair, kChoiceLeft + 112, kChoiceTop + 80, 128))
      << "a ship waiting for repair";
  EXPECT_TRUE(
      drawing.ShowsText(choice, "虎级战船", kChoiceRow, kChoiceLeft + 17, kChoiceTop + 105, 128));
  EXPECT_TRUE(drawing.ShowsText(choice, "飞鱼", kChoiceRow, kChoiceLeft + 112, kChoiceTop + 105, 128));

  const Image supply = Shot("supply.bmp");
  EXPECT_TRUE(drawing.Shows(supply, "seaf11", kSupplyLeft + 115, kSupplyTop + 387,
                            Rect{0, 0, 64, 28}))
      << "the OK button";
  EXPECT_TRUE(drawing.ShowsText(supply, "粮食", kSupplyName, kSupplyLeft + 57, kSupplyTop + 82, 64));
  EXPECT_TRUE(
      drawing.ShowsText(supply, "雷火弹", kSupplyName, kSupplyLeft + 57, kSupplyTop + 155, 64));
  EXPECT_TRUE(drawing.ShowsText(supply, "0", kSupplyPrice, kSupplyLeft + 295, kSupplyTop + 82, 96));
  const Image filled = Shot("filled.bmp");
  EXPECT_TRUE(
      drawing.ShowsText(filled, "200", kSupplyPrice, kSupplyLeft + 295, kSupplyTop + 82, 96))
      << "20 food at 10 each";
}

}  // namespace
