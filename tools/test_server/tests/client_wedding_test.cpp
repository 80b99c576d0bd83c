// End to end, the wedding windows: message 174/1 with a base time on the 27th of the twelfth
// month and one booking opens the calendar; a free slot of the third day is booked, the deposit
// question answered OK, and the window's OK sends the slot's time. A successful booking (174/2)
// opens the prize window, where a bag piece pressed and released becomes the first prize.
#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "tools/make_content/item_content.h"
#include "tools/test_server/tests/client_fixture.h"
#include "windows/chat/colours.h"

namespace {

class ClientWeddingTest : public ClientTest {};

// The calendar at (30, 100); slot (column c, row r) at (104 + 72c, 124 + 42r), 64 x 40.
constexpr int kLeft = 30, kTop = 100;
constexpr int CellX(int column) {
  return kLeft + 104 + 72 * column;
}
constexpr int CellY(int row) {
  return kTop + 124 + 42 * row;
}
// Day 27 of the twelfth month, five quarters into the day.
// The mouse over Bob's slot.
constexpr int kHoverX = CellX(1) + 30, kHoverY = CellY(0) + 20;
// Eve's slot in the last column: the prizes hint would run past 750, so it moves 64 left.
constexpr int kLastX = CellX(7) + 30;
// The third row's label (x 64..98 of the window) and the band of the day headings.
constexpr int kRowLabelX = kLeft + 74, kRowLabelY = kTop + 121 + 42 * 2 + 20;
constexpr int kBandX = kLeft + 300, kBandY = kTop + 95;
constexpr uint32_t kBase = 11 * 2880 + 26 * 96 + 5;

TEST_F(ClientWeddingTest, AFreeSlotIsBookedAndSent) {
  boxClicksUntil_ = 0;
  // Slot 5 (the second day's first row) booked by Bob, slot 29 (the last day's) by Eve, prizes
  // none: 1 + 4 + 17 + 15 bytes each.
  const std::string bookings = "send 174 b:1 l:" + std::to_string(kBase) +
                               " b:5 l:0 s1:Bob z:13 z:15 b:29 l:0 s1:Eve z:13 z:15\n";
  const int exitCode =
      Play(kLoginSteps + "enter-world 51 9001 300 400\narrive\n" + bookings + "expect 138 2\n",
           {{300, "move 700 560"},
            {304, "shot wedding_calendar.bmp"},
            {305, "move " + At(kHoverX, kHoverY)},
            {306, "shot wedding_hover.bmp"},
            {307, "move " + At(kRowLabelX, kRowLabelY)},
            {308, "shot wedding_row_hint.bmp"},
            {309, "move " + At(kBandX, kBandY)},
            {310, "shot wedding_time_hint.bmp"},
            {311, "move " + At(kLastX, kHoverY)},
            {312, "shot wedding_last_hover.bmp"},
            {313, "move " + At(CellX(2) + 30, CellY(1) + 20)},
            {314, "click " + At(CellX(2) + 30, CellY(1) + 20)},
            {322, "shot wedding_question.bmp"},
            {324, "move 350 297"},
            {326, "click 350 297"},  // the question's OK
            {330, "move 700 560"},
            {334, "shot wedding_booked.bmp"},
            {336, "move 343 418"},
            {338, "click 343 418"},  // the window's OK
            {346, "shot wedding_sent.bmp"},
            {351, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const std::vector<std::string> requests = Received(138);
  ASSERT_EQ(requests.size(), 1u) << ClientLogs();
  EXPECT_EQ(requests[0], Bytes({138, 2}).U32(kBase + 96 * 2 + 24 * 1).str());

  const ClientDrawing drawing = Drawing();
  const Image rowHint = Shot("wedding_row_hint.bmp"), timeHint = Shot("wedding_time_hint.bmp"),
              lastHover = Shot("wedding_last_hover.bmp");
  const Image calendar = Shot("wedding_calendar.bmp"), hover = Shot("wedding_hover.bmp"),
              question = Shot("wedding_question.bmp"), booked = Shot("wedding_booked.bmp"),
              sent = Shot("wedding_sent.bmp");
  const Rect band{0, 0, 739, 20};
  EXPECT_TRUE(drawing.Shows(calendar, "mag002s", kLeft, kTop, band)) << "the calendar";
  EXPECT_TRUE(drawing.ShowsText(calendar, "12月27日", colour::kYellow, kLeft + 102, kTop + 99, 64));
  EXPECT_TRUE(drawing.ShowsText(calendar, " 1月 4日", colour::kYellow, kLeft + 102 + 72 * 7, kTop + 99, 64))
      << "the eighth day in the next year";
  EXPECT_TRUE(drawing.ShowsText(calendar, "Bob", colour::kYellow, CellX(1), CellY(0), 64)) << "slot 5";
  EXPECT_TRUE(drawing.ShowsText(calendar, "   空   ", colour::kWhite, CellX(2), CellY(1), 64));
  // The question wraps after "确定要".
  EXPECT_GE(
      drawing.FindText(question, "预约金2000两，确定要", 0x0841, Rect{300, 200, 494, 333}).first, 0)
      << "the deposit question";
  EXPECT_TRUE(drawing.ShowsOutlinedText(hover, "抽奖礼品：无_无_无", colour::kWhite, 0xA800, kHoverX,
                                        kHoverY - 16, 600, false, 0))
      << "a booked slot's prizes beside the mouse";
  EXPECT_TRUE(drawing.ShowsOutlinedText(hover, "Bob", colour::kYellow, 0x001F, CellX(1), CellY(0), 64,
                                        false, 0))
      << "the hovered slot on blue";
  EXPECT_TRUE(drawing.ShowsOutlinedText(lastHover, "抽奖礼品：无_无_无", colour::kWhite, 0xA800,
                                        kLastX - 64, kHoverY - 16, 600, false, 0))
      << "the prizes hint kept on the screen";
  EXPECT_TRUE(drawing.ShowsOutlinedText(rowHint, "午、未、申", colour::kYellow, 0xA800, kRowLabelX,
                                        kRowLabelY - 16, 80, false, 0))
      << "the row's double hours";
  EXPECT_EQ(drawing.FindText(timeHint, "游戏时间1日", colour::kYellow, Rect{kBandX - 4, kBandY - 40,
                                                                   kBandX + 130, kBandY - 20}),
            (std::pair<int, int>{kBandX, kBandY - 36}))
      << "the game day's length over the headings";
  EXPECT_FALSE(drawing.ShowsText(booked, "   空   ", colour::kWhite, CellX(2), CellY(1), 64))
      << "the slot holds the own name";
  EXPECT_TRUE(drawing.ShowsText(booked, "Tester", colour::kYellow, CellX(2), CellY(1), 64));
  EXPECT_TRUE(drawing.ShowsText(booked, "   空   ", colour::kWhite, CellX(2), CellY(2), 64));
  EXPECT_FALSE(drawing.Shows(sent, "mag002s", kLeft, kTop, band)) << "OK closed it";
}

// The prize window at (210, 25): bag cell (0, 0) at (70, 184), prize cell 1 at (94, 103), OK at
// (112, 363).
constexpr int kGiftX = 210, kGiftY = 25;
constexpr int kBagCellX = kGiftX + 70 + 18, kBagCellY = kGiftY + 184 + 18;
constexpr int kOkX = kGiftX + 112 + 24, kOkY = kGiftY + 363 + 10;

TEST_F(ClientWeddingTest, TheBookedCoupleSetsABagPieceAsItsFirstPrize) {
  boxClicksUntil_ = 0;
  const unsigned item = kSampleWeapon.id;
  const int exitCode =
      Play(kLoginSteps + "enter-world 51 9001 300 400 item:" + std::to_string(item) +
               "/0/1\n"
               "arrive\n"
               "send 174 b:2 w:1\n"
               "expect 138 3\n",
           {{300, "move 700 560"},
            {304, "shot wedding_prizes.bmp"},
            {306, "move " + At(kBagCellX, kBagCellY)},
            {308, "press " + At(kBagCellX, kBagCellY)},
            {310, "release " + At(kBagCellX, kBagCellY)},
            {312, "move 700 560"},
            {316, "shot wedding_prize_set.bmp"},
            {318, "move " + At(kOkX, kOkY)},
            {320, "click " + At(kOkX, kOkY)},
            {330, "shot wedding_prizes_sent.bmp"},
            {335, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const std::vector<std::string> requests = Received(138);
  ASSERT_EQ(requests.size(), 1u) << ClientLogs();
  EXPECT_EQ(requests[0],
            Bytes({138, 3}).U16(uint16_t(item)).U16(0).U8(1).Raw(std::string(10, '\0')).str());

  const ClientDrawing drawing = Drawing();
  const Image prizes = Shot("wedding_prizes.bmp"), set = Shot("wedding_prize_set.bmp"),
              sent = Shot("wedding_prizes_sent.bmp");
  const Rect band{0, 0, 567, 20};
  EXPECT_TRUE(drawing.Shows(prizes, "mag001s", kGiftX, kGiftY, band)) << "the prize window";
  // The sword's icon leaves the bag cell and appears in the first prize cell.
  const auto changed = [](const Image& a, const Image& b, int x, int y) {
    int count = 0;
    for (int dy = 0; dy < 36; ++dy)
      for (int dx = 0; dx < 36; ++dx) count += a.At(x + dx, y + dy) != b.At(x + dx, y + dy);
    return count;
  };
  EXPECT_GT(changed(prizes, set, kGiftX + 70, kGiftY + 184), 40) << "the bag cell emptied";
  EXPECT_GT(changed(prizes, set, kGiftX + 94, kGiftY + 103), 40) << "the first prize filled";
  EXPECT_EQ(changed(prizes, set, kGiftX + 162, kGiftY + 103), 0) << "the second prize empty";
  EXPECT_FALSE(drawing.Shows(sent, "mag001s", kGiftX, kGiftY, band)) << "OK closed it";
}

}  // namespace
