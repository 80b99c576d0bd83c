// End to end, the wedding booking calendar: message 174/1 with a base time on the 27th of the
// twelfth month and one booking opens the calendar; a free slot of the third day is booked,
// the deposit question answered OK, and the window's OK sends the slot's time.
#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientWeddingTest : public ClientTest {};

constexpr uint16_t kYellow = 0xFFE0, kWhite = 0xFFFF;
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
constexpr uint32_t kBase = 11 * 2880 + 26 * 96 + 5;

TEST_F(ClientWeddingTest, AFreeSlotIsBookedAndSent) {
  boxClicksUntil_ = 0;
  // Slot 5 (the second day's first row) booked by Bob, prizes none: 1 + 4 + 17 + 15 bytes.
  const std::string bookings =
      "send 174 b:1 l:" + std::to_string(kBase) + " b:5 l:0 s1:Bob z:13 z:15\n";
  const int exitCode =
      Play(kLoginSteps + "enter-world 51 9001 300 400\narrive\n" + bookings + "expect 138 2\n",
           {{300, "move 700 560"},
            {304, "shot wedding_calendar.bmp"},
            {305, "move " + std::to_string(kHoverX) + " " + std::to_string(kHoverY)},
            {306, "shot wedding_hover.bmp"},
            {307, "move " + std::to_string(CellX(2) + 30) + " " + std::to_string(CellY(1) + 20)},
            {308, "click " + std::to_string(CellX(2) + 30) + " " + std::to_string(CellY(1) + 20)},
            {316, "shot wedding_question.bmp"},
            {318, "move 350 297"},
            {320, "click 350 297"},  // the question's OK
            {324, "move 700 560"},
            {328, "shot wedding_booked.bmp"},
            {330, "move 343 418"},
            {332, "click 343 418"},  // the window's OK
            {340, "shot wedding_sent.bmp"},
            {345, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const std::vector<std::string> requests = Received(138);
  ASSERT_EQ(requests.size(), 1u) << ClientLogs();
  EXPECT_EQ(requests[0], Bytes({138, 2}).U32(kBase + 96 * 2 + 24 * 1).str());

  const ClientDrawing drawing = Drawing();
  const Image calendar = Shot("wedding_calendar.bmp"), hover = Shot("wedding_hover.bmp"),
              question = Shot("wedding_question.bmp"), booked = Shot("wedding_booked.bmp"),
              sent = Shot("wedding_sent.bmp");
  const Rect band{0, 0, 739, 20};
  EXPECT_TRUE(drawing.Shows(calendar, "mag002s", kLeft, kTop, band)) << "the calendar";
  EXPECT_TRUE(drawing.ShowsText(calendar, "12月27日", kYellow, kLeft + 102, kTop + 99, 64));
  EXPECT_TRUE(drawing.ShowsText(calendar, " 1月 4日", kYellow, kLeft + 102 + 72 * 7, kTop + 99, 64))
      << "the eighth day in the next year";
  EXPECT_TRUE(drawing.ShowsText(calendar, "Bob", kYellow, CellX(1), CellY(0), 64)) << "slot 5";
  EXPECT_TRUE(drawing.ShowsText(calendar, "   空   ", kWhite, CellX(2), CellY(1), 64));
  // The question wraps after "确定要".
  EXPECT_GE(
      drawing.FindText(question, "预约金2000两，确定要", 0x0841, Rect{300, 200, 494, 333}).first, 0)
      << "the deposit question";
  EXPECT_TRUE(drawing.ShowsOutlinedText(hover, "抽奖礼品：无_无_无", kWhite, 0xA800, kHoverX,
                                        kHoverY - 16, 600, false, 0))
      << "a booked slot's prizes beside the mouse";
  EXPECT_FALSE(drawing.ShowsText(booked, "   空   ", kWhite, CellX(2), CellY(1), 64))
      << "the slot holds the own name";
  EXPECT_TRUE(drawing.ShowsText(booked, "Tester", kYellow, CellX(2), CellY(1), 64));
  EXPECT_TRUE(drawing.ShowsText(booked, "   空   ", kWhite, CellX(2), CellY(2), 64));
  EXPECT_FALSE(drawing.Shows(sent, "mag002s", kLeft, kTop, band)) << "OK closed it";
}

}  // namespace
