// End to end, the headquarters windows: the bids of message 180/1 scrolled by the down arrow
// and closed by the close button, the siege booking of message 181/11 whose pop-up picks a slot
// that OK sends, the war news of message 173/10 and the schedule of message 181/9.
#include <string>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientHqWindowsTest : public ClientTest {};

constexpr uint16_t kHqYellow = 0xFFE0, kHqWhite = 0xFFFF, kHqBlue = 0x001F, kHqRed = 0xF800,
                   kHqGreen = 0x07E0;
// The bids window at (105, 65).
constexpr int kBidsX = 105, kBidsY = 65;

std::string TwelveBids() {
  std::string send = "send 180 b:1 b:2";
  for (int i = 1; i <= 12; ++i)
    send += " s1:Org" + std::to_string(i) + " l:" + std::to_string(1000 * i) + " l:0";
  return send + "\n";
}

// HQ 2's bids: the title names it; the first page shows bids 1 to 11; the down arrow scrolls
// once and the thumb then sits at the bottom of its track; the close button closes the window.
TEST_F(ClientHqWindowsTest, TheBidsScrollOnceAndClose) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps + "enter-world 51 9001 300 400\narrive\n" + TwelveBids(),
                            {{300, "move 700 560"},
                             {304, "shot hq_bids.bmp"},
                             {306, "move 630 387"},
                             {308, "click 630 387"},  // the down arrow
                             {312, "move 700 560"},
                             {316, "shot hq_bids_down.bmp"},
                             {318, "move 668 100"},
                             {320, "click 668 100"},  // the close button
                             {330, "shot hq_bids_closed.bmp"},
                             {335, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image bids = Shot("hq_bids.bmp"), down = Shot("hq_bids_down.bmp"),
              closed = Shot("hq_bids_closed.bmp");
  EXPECT_TRUE(drawing.Shows(bids, "alf001", kBidsX, kBidsY, Rect{0, 0, 500, 40}));
  EXPECT_TRUE(
      drawing.ShowsLargeText(bids, "「贪狼城」竞标情况", kHqYellow, kBidsX + 180, kBidsY + 41, 300));
  EXPECT_TRUE(drawing.ShowsText(bids, "---------组织名称---------", kHqYellow, kBidsX + 80,
                                kBidsY + 90, 300));
  EXPECT_TRUE(drawing.ShowsText(bids, "1_Org1", kHqWhite, kBidsX + 80, kBidsY + 110, 192));
  EXPECT_TRUE(drawing.ShowsText(bids, "1000", kHqWhite, kBidsX + 488 - 32, kBidsY + 110, 192));
  EXPECT_TRUE(drawing.ShowsText(bids, "11_Org11", kHqWhite, kBidsX + 80, kBidsY + 310, 192));
  EXPECT_TRUE(drawing.Shows(bids, "scr005", kBidsX + 520, kBidsY + 100, Rect{0, 0, 10, 10}));
  EXPECT_TRUE(drawing.ShowsText(down, "2_Org2", kHqWhite, kBidsX + 80, kBidsY + 110, 192));
  EXPECT_TRUE(drawing.ShowsText(down, "12_Org12", kHqWhite, kBidsX + 80, kBidsY + 310, 192));
  EXPECT_TRUE(drawing.Shows(down, "scr005", kBidsX + 520, kBidsY + 305, Rect{0, 0, 10, 10}));
  EXPECT_FALSE(drawing.Shows(closed, "alf001", kBidsX, kBidsY, Rect{0, 0, 500, 40}));
}

// The booking window at (290, 110) for day 40252 (2010-3-15) with slot 1 booked by HQ 3: the
// pick button opens the pop-up at (402, 280), its first line red; line 3 is picked and OK sends
// [148][10][3].
TEST_F(ClientHqWindowsTest, TheBookingPicksAFreeSlotAndSendsIt) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\narrive\n"
                                "send 181 b:11 w:40252 b:1 b:3\n"
                                "expect 148 10\n",
                            {{300, "move 700 560"},
                             {304, "shot hq_booking.bmp"},
                             {306, "move 514 271"},
                             {308, "click 514 271"},  // the pick button
                             {310, "move 700 560"},
                             {312, "shot hq_booking_pop.bmp"},
                             {314, "move 412 295"},  // over the booked first line
                             {316, "shot hq_booking_hint.bmp"},
                             {318, "move 412 331"},
                             {319, "shot hq_booking_hot.bmp"},
                             {320, "click 412 331"},  // the third line
                             {324, "move 700 560"},
                             {328, "shot hq_booking_chosen.bmp"},
                             {330, "move 374 370"},
                             {332, "click 374 370"},  // OK
                             {340, "shot hq_booking_sent.bmp"},
                             {345, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image booking = Shot("hq_booking.bmp"), pop = Shot("hq_booking_pop.bmp"),
              hint = Shot("hq_booking_hint.bmp"), hot = Shot("hq_booking_hot.bmp"),
              chosen = Shot("hq_booking_chosen.bmp"), sent = Shot("hq_booking_sent.bmp");
  EXPECT_TRUE(drawing.Shows(booking, "add007", 290, 110, Rect{0, 0, 238, 14}));
  EXPECT_TRUE(drawing.ShowsText(booking, "预定下次开放攻坛时间", kHqBlue, 290 + 47, 110 + 35, 300));
  EXPECT_TRUE(drawing.ShowsText(booking, "2010-3-15", kHqBlue, 290 + 15, 110 + 153, 300));
  EXPECT_TRUE(drawing.ShowsText(booking, "预定时间：", kHqRed, 290 + 15, 110 + 65, 300));
  EXPECT_TRUE(drawing.ShowsText(booking, "修改时间：", kHqBlue, 290 + 15, 110 + 105, 300));
  EXPECT_TRUE(drawing.ShowsText(pop, "14:00?5:30", kHqRed, 402 + 4, 280 + 10, 96));
  EXPECT_TRUE(drawing.ShowsText(pop, "18:00°19:30", 0x0841, 402 + 4, 280 + 10 + 36, 96));
  EXPECT_TRUE(
      drawing.ShowsOutlinedText(hint, "天魁城已预定", kHqWhite, kHqBlue, 412 + 15, 295, 300, false, 0));
  EXPECT_TRUE(drawing.ShowsOutlinedText(hot, "18:00°19:30", kHqGreen, kHqRed, 402 + 4, 280 + 10 + 36,
                                        96, false, 0))
      << "a free line under the mouse: green on red";
  EXPECT_TRUE(drawing.ShowsText(chosen, "18:00°19:30", kHqWhite, 290 + 115, 110 + 153, 300));
  // The offered date and the chosen slot, wrapped at 96 pixels into two lines 18 apart.
  EXPECT_TRUE(drawing.ShowsText(chosen, "2010-3-15", 0x0841, 290 + 100, 110 + 105, 96));
  EXPECT_TRUE(drawing.ShowsText(chosen, "18:00°19:30", 0x0841, 290 + 100, 110 + 105 + 18, 96));
  const std::vector<std::string> requests = Received(148);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0], std::string("\x94\x0A\x03", 3));
  EXPECT_FALSE(drawing.Shows(sent, "add007", 290, 110, Rect{0, 0, 238, 14}));
}

// The war news of message 173/10 with one ally and no war: the two-column list at (105, 65)
// under its title picture names it on the left and "结盟" on the right.
TEST_F(ClientHqWindowsTest, TheWarNewsListsAnAlly) {
  boxClicksUntil_ = 0;
  // The 30 ally fields of 21 bytes, then A, B, C with their 2 bytes each and the end time.
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\narrive\n"
                                "send 173 b:10 s1:Ally z:16 z:609 z:73\n",
                            {{300, "move 700 560"}, {304, "shot hq_news.bmp"}, {310, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image news = Shot("hq_news.bmp");
  EXPECT_TRUE(drawing.Shows(news, "alf001", kBidsX, kBidsY, Rect{0, 0, 100, 20}));
  EXPECT_TRUE(drawing.Shows(news, "alf004s", kBidsX + 121, kBidsY + 26, Rect{0, 0, 200, 40}))
      << "the title picture";
  EXPECT_TRUE(
      drawing.ShowsText(news, "----------状态----------", kHqYellow, kBidsX + 312, kBidsY + 90, 300));
  EXPECT_TRUE(drawing.ShowsText(news, "Ally", kHqWhite, kBidsX + 80, kBidsY + 110, 192));
  EXPECT_TRUE(drawing.ShowsText(news, "结盟", kHqWhite, kBidsX + 312, kBidsY + 110, 192));
}

// The schedule of message 181/9 for a role that leads no organisation: HQ 1 opens on
// 2010-03-15 at 20:00 and has no holder; HQ 2's time is 0 and stays empty.
TEST_F(ClientHqWindowsTest, TheScheduleShowsTheOpeningTimes) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\narrive\n"
                                "send 181 b:9 b:0 x:abaaaaaa9aa7e340 z:63\n",
                            {{300, "move 700 560"}, {304, "shot hq_schedule.bmp"}, {310, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image schedule = Shot("hq_schedule.bmp");
  EXPECT_TRUE(drawing.ShowsText(schedule, "开放攻坛时间", kHqYellow, kBidsX + 300, kBidsY + 95, 300));
  EXPECT_TRUE(drawing.ShowsText(schedule, "破军城", kHqWhite, kBidsX + 80, kBidsY + 132, 300));
  EXPECT_TRUE(drawing.ShowsText(schedule, "无", kHqWhite, kBidsX + 145, kBidsY + 132, 300));
  EXPECT_TRUE(drawing.ShowsText(schedule, "2010/03/15 , 20:00:00", kHqWhite, kBidsX + 300,
                                kBidsY + 132, 300));
  EXPECT_TRUE(drawing.ShowsText(schedule, "贪狼城", kHqWhite, kBidsX + 80, kBidsY + 162, 300));
}

}  // namespace
