// The wedding booking calendar: headings, the filled grid, the time rules of booking and taking
// back, and what OK sends, opened through the society answers as message 174 opens it.
#include "features/society/weddings/book_wedding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/byte_order.h"
#include "features/society/society_answers.h"
#include "features/society/weddings/wedding_record.h"
#include "ui/ports/society_port.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/tests/store_fixture.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/scene/scene_ctrl.h"

namespace {

using Strings = std::vector<std::string>;

// Times count units, 96 to a day and 30 * 96 = 2880 to a month, so a year is 12 * 2880 = 34560. A
// day holds four booking rows of 24 units each.
constexpr uint32_t kDay = 96, kMonth = 2880;
constexpr char kOwn[] = "我们";

// One 37-byte booking record: slot, wedding time, booker, three prizes.
std::string Record(uint8_t slot, const std::string& booker, std::array<uint16_t, 3> prizes = {}) {
  // Slots count from 1, column by column: slot 5 lands in column (5 - 1) / 4 = 1, row (5 - 1) % 4
  // = 0, and slot 32 in the last cell, column 7, row 3.
  std::string bytes(1, char(slot));
  AppendLe32(bytes, 0);
  // A length byte, then 16 bytes padded with zeros. A booker over 16 bytes would make the field
  // grow and shift the prizes behind it.
  std::string name(17, '\0');
  name[0] = char(booker.size());
  name.replace(1, booker.size(), booker);
  bytes += name;
  for (uint16_t id : prizes) {
    AppendLe16(bytes, id);
    bytes += std::string(3, '\0');
  }
  return bytes;
}

std::string Payload(uint32_t base, const std::string& records = {}) {
  std::string bytes;
  AppendLe32(bytes, base);
  return bytes + records;
}

class BookWeddingTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    InstallSocietyAnswers();
    PlayerManager.Create();
    ManManager.Create(7).AddOwnMan();
    // The own booking is told by the booker's name, so role 7 must carry kOwn for a loaded booking
    // to count as its own.
    PlayerManager->GetPlayer(PlayerManager->AddPlayer(7))->name = kOwn;
    SceneCtrl.Create();
    DefineItem(100);
  }
  static void Open(const std::string& payload, uint8_t mode = 1) {
    Reach<SocietyPort>().LoadBookings(mode, payload);
  }
  static TVorn_BookWedding& Window() { return *BookWedding; }
  // A press at the middle of the cell, as the window manager hands it on.
  static void Click(int32_t column, int32_t row) {
    TVorn_BookWedding& w = Window();
    // Cells start at 104, 124 inside the window, 72 by 42 apart, and measure 64 by 40, so Click(2,
    // 3) presses at Left + 278, Top + 270.
    w.MouseDown(kLeftButton, w.Left + 104 + 72 * column + 30, w.Top + 124 + 42 * row + 20);
  }
  // The open question; empty while none is asked.
  static std::string Asked() {
    return MenuHandler->Modal == OKCancelForm.get() ? OKCancelForm->Prompt : std::string();
  }
  static void SetHour(uint8_t hour) { SceneCtrl->gameHour = hour; }
  std::string Booking(uint32_t time) {
    std::string bytes = Raw({138, 2});
    AppendLe32(bytes, time);
    return bytes;
  }
};

TEST(WeddingCalendarTest, HeadingsRunIntoTheNextMonthAndYear) {
  struct Case {
    // The part of a base below a whole day does not count: 11 * 2880 + 26 * 96 + 5 is month 12,
    // day 27, and four days on the heading turns to month 1, day 1. A whole year of 34560 drops
    // out as well.
    uint32_t base;
    Strings headings;
  } cases[] = {
      {11 * kMonth + 26 * kDay + 5,
       {"12月27日", "12月28日", "12月29日", "12月30日", " 1月 1日", " 1月 2日", " 1月 3日",
        " 1月 4日"}},
      {34560 + 2 * kMonth + 0,
       {" 3月 1日", " 3月 2日", " 3月 3日", " 3月 4日", " 3月 5日", " 3月 6日", " 3月 7日",
        " 3月 8日"}},
      {5 * kMonth + 22 * kDay,
       {" 6月23日", " 6月24日", " 6月25日", " 6月26日", " 6月27日", " 6月28日", " 6月29日",
        " 6月30日"}},
  };
  for (const Case& c : cases) {
    TVorn_BookWedding window;
    window.SetDates(c.base);
    for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(window.Heading(i), c.headings[size_t(i)]) << i;
  }
}

// A name of up to eight bytes stays on one line. In a longer one, a character that begins within a
// line's seven bytes is kept whole, so with two-byte Chinese characters a line can reach eight
// bytes: "abcdef" and one more character make 6 + 2. What the second line cannot hold is dropped,
// as "op" is here.
TEST(WeddingCalendarTest, NamesSplitOnWholeCharactersWithinSevenBytes) {
  struct Case {
    std::string name, first, second;
  } cases[] = {
      {"abcdefgh", "abcdefgh", ""},
      {"abcdefghijklmnop", "abcdefg", "hijklmn"},
      {"一二三四五六七八", "一二三四", "五六七八"},
      {"abcdef一二三", "abcdef一", "二三"},
      {"a一二三四", "a一二三", "四"},
      {"ab一二三四x", "ab一二三", "四x"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const auto lines = SplitBookerName(c.name);
    EXPECT_EQ(lines[0], c.first) << c.name;
    EXPECT_EQ(lines[1], c.second) << c.name;
  }
}

// The cases fit one rule. A cell starts at hour 12 * column + 3 * row, counted from the first day;
// booking needs at least four hours until then and taking back at least two. Column 1, row 0
// starts at 12: at hour 8 both are allowed, at 9 and 10 only taking back, at 11 neither.
TEST(WeddingCalendarTest, TheFirstCellsCloseAsTheDayGoesOn) {
  struct Case {
    int32_t column, row, hour;
    bool book, cancel;
  } cases[] = {
      {0, 0, 0, false, false}, {0, 1, 1, false, true},   {0, 1, 2, false, false},
      {0, 2, 2, true, true},   {0, 2, 3, false, true},   {0, 2, 5, false, false},
      {0, 3, 3, true, true},   {0, 3, 5, true, true},    {0, 3, 6, false, true},
      {0, 3, 8, false, false}, {1, 0, 8, true, true},    {1, 0, 9, false, true},
      {1, 0, 10, false, true}, {1, 0, 11, false, false}, {1, 1, 11, true, true},
      {7, 3, 11, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WeddingBookingAllowed(c.column, c.row, c.hour), c.book)
        << c.column << "," << c.row << " at " << c.hour;
    EXPECT_EQ(WeddingCancelAllowed(c.column, c.row, c.hour), c.cancel)
        << c.column << "," << c.row << " at " << c.hour;
  }
}

TEST(WeddingCalendarTest, TheGridTakesPointsWithinEachCellOnly) {
  TVorn_BookWedding w;  // at (30, 100): cells from (134, 224), 64 x 40 every 72 x 42
  // Right and bottom edges are outside: 197 = 134 + 63 is the first cell's last pixel and 198
  // already lies in the gap. The last cell ends at 134 + 72 * 7 + 63 = 701 and 224 + 42 * 3 + 39 =
  // 389.
  struct Case {
    int32_t x, y, column, row;
  } cases[] = {{134, 224, 0, 0},  {197, 263, 0, 0},   {198, 224, -1, -1}, {133, 224, -1, -1},
               {134, 223, -1, -1}, {134, 264, -1, -1}, {206, 266, 1, 1},   {701, 389, 7, 3},
               {702, 389, -1, -1}};
  for (const Case& c : cases) {
    const TVorn_BookWedding::CellRef cell = w.CellAt(c.x, c.y);
    EXPECT_EQ(cell.Holds() ? int32_t(cell.column) : -1, c.column) << c.x << "," << c.y;
    EXPECT_EQ(cell.Holds() ? int32_t(cell.row) : -1, c.row) << c.x << "," << c.y;
  }
}

TEST_F(BookWeddingTest, RecordsFillTheirSlotsWithBookerAndPrizes) {
  // The records need not come in slot order, and both an empty prize id 0 and the undefined item
  // 999 read "无".
  Open(Payload(100 * kDay, Record(5, "张三", {100, 0, 999}) + Record(4, "abcdefghijklmnop")));
  ASSERT_TRUE(BookWedding);
  TVorn_BookWedding& w = Window();
  EXPECT_EQ(w.Cells[1][0].name, "张三");
  EXPECT_EQ(w.PrizeText[1][0], "item100_无_无");
  EXPECT_EQ(w.Cells[0][3].name, "abcdefghijklmnop");
  EXPECT_EQ(w.NameLine1[0][3], "abcdefg");
  EXPECT_EQ(w.NameLine2[0][3], "hijklmn");
  EXPECT_EQ(w.PrizeText[0][3], "无_无_无");
  EXPECT_TRUE(w.Cells[0][0].name.empty());
  EXPECT_EQ(w.Mode, 1);
  EXPECT_EQ(MenuHandler->Modal, &w);
  EXPECT_FALSE(Panel().ownWeddingBooked);
  EXPECT_FALSE(w.OwnAtLoad.Holds());
}

TEST_F(BookWeddingTest, LateCellsAreRefusedAndAFreeOneAsksForTheDeposit) {
  Open(Payload(10 * kDay));
  // The hour is read at the click, not at opening. At hour 3, row 2 is three hours away (6 - 3)
  // and too late, while row 3 is six hours away (9 - 3) and still free to book.
  SetHour(3);
  Click(0, 2);
  EXPECT_EQ(NoticeTexts(), Strings{"预约时间已过"});
  EXPECT_EQ(Asked(), "");
  Click(0, 3);
  EXPECT_EQ(Asked(), "预约金2000两，确定要预约吗？");
  AnswerQuestion(false);
  EXPECT_TRUE(Window().Cells[0][3].name.empty());
  EXPECT_EQ(MenuHandler->Modal, &Window());
  Window().ConfirmClick();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_FALSE(BookWedding);
}

TEST_F(BookWeddingTest, AConfirmedSlotIsSentWithItsTimeOnOk) {
  // The odd 40 units stay in the time that is sent: the base is 9352, and column 2, row 3 adds 192
  // + 72, which gives 9616.
  const uint32_t base = 3 * kMonth + 7 * kDay + 40;
  Open(Payload(base));
  Click(2, 3);
  AnswerQuestion(true);
  EXPECT_EQ(Window().Cells[2][3].name, kOwn);
  EXPECT_EQ(Window().MonthText[0], " 4");
  // This cell is free and far enough ahead; it is refused only because the tentative booking
  // already uses up the one allowed in the eight days.
  Click(5, 1);
  EXPECT_EQ(NoticeTexts(), Strings{"这八天内不能重复预约"});
  Window().ConfirmClick();
  EXPECT_EQ(TakeRequests(), Strings{Booking(base + 96 * 2 + 24 * 3)});
  EXPECT_FALSE(BookWedding);
}

TEST_F(BookWeddingTest, ATentativeBookingIsTakenBackUntilItsHourPasses) {
  Open(Payload(kDay));
  // The cell starts at hour 12, so hour 8 is the last at which it can be booked and hour 10 the
  // last at which it can be taken back. The clock is turned back after 11 to do so.
  SetHour(8);
  Click(1, 0);
  AnswerQuestion(true);
  SetHour(10);
  Click(1, 0);
  EXPECT_EQ(Asked(), "确定要取消预约吗？");
  AnswerQuestion(false);
  EXPECT_EQ(Window().Cells[1][0].name, kOwn);
  EXPECT_EQ(MenuHandler->Modal, &Window()) << "the calendar holds the screen again";
  SetHour(11);
  Click(1, 0);
  EXPECT_EQ(Asked(), "");
  SetHour(10);
  Click(1, 0);
  AnswerQuestion(true);
  EXPECT_TRUE(Window().Cells[1][0].name.empty());
  EXPECT_FALSE(Window().OwnNow.Holds());
  EXPECT_EQ(MenuHandler->Modal, &Window());
  // The cell is empty again, but three hours ahead is too late to book it anew.
  SetHour(9);
  Click(1, 0);
  EXPECT_EQ(NoticeTexts(), Strings{"预约时间已过"});
  Window().ConfirmClick();
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(BookWeddingTest, AWindowFilledWithTheOwnBookingNeverSends) {
  Open(Payload(kDay, Record(10, kOwn)));
  TVorn_BookWedding& w = Window();
  EXPECT_TRUE(Panel().ownWeddingBooked);
  EXPECT_EQ(w.HadOwnBooking, 1);
  EXPECT_EQ(w.OwnAtLoad.column, 2);
  EXPECT_EQ(w.OwnAtLoad.row, 1);
  // A booking that came with the list cannot be taken back here, unlike a tentative one, so no
  // question comes up.
  Click(2, 1);
  EXPECT_EQ(Asked(), "");
  Click(4, 0);
  EXPECT_EQ(NoticeTexts(), Strings{"这八天内不能重复预约"});
  w.ConfirmClick();
  EXPECT_TRUE(TakeRequests().empty());
  // This list is read because OK has closed the calendar before; an open one would ignore it. The
  // flag follows the newest list read.
  Open(Payload(kDay, Record(10, "别人")));
  EXPECT_FALSE(Panel().ownWeddingBooked);
}

// A second list while the calendar is open changes nothing: the tentative choice stands.
TEST_F(BookWeddingTest, AnOpenCalendarKeepsItsChoiceWhenAnotherListComes) {
  Open(Payload(kDay));
  Click(2, 0);
  AnswerQuestion(true);
  // Base, mode and records all differ from the first list, so taking over any of them would show
  // below. The time sent would be 480 + 192 instead of 96 + 192.
  Open(Payload(5 * kDay, Record(9, "别人")), 2);
  TVorn_BookWedding& w = Window();
  EXPECT_EQ(w.Cells[2][0].name, kOwn);
  EXPECT_TRUE(w.Cells[2][1].name.empty()) << "slot 9 of the second list is not read";
  EXPECT_EQ(w.Mode, 1);
  w.ConfirmClick();
  EXPECT_EQ(TakeRequests(), Strings{Booking(kDay + 96 * 2)});
}

TEST_F(BookWeddingTest, ViewOnlyIgnoresClicksAndOkOnlyCloses) {
  Open(Payload(kDay), 2);
  Click(3, 3);
  EXPECT_EQ(Asked(), "");
  Window().ConfirmClick();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_FALSE(BookWedding);
}

// Every cut of two records: whole records fill, a cut one is dropped, no byte past the end.
TEST_F(BookWeddingTest, BookingsCutAtEveryLengthReadOnlyWholeRecords) {
  const std::string whole = Payload(kDay, Record(1, "甲", {100, 100, 100}) + Record(32, "乙"));
  for (size_t n = 0; n <= whole.size(); ++n) {
    Open(whole.substr(0, n));
    if (n < 4) {
      EXPECT_FALSE(BookWedding) << n;
      continue;
    }
    ASSERT_TRUE(BookWedding) << n;
    // The four base bytes come first: 40 bytes hold no whole record, 41 hold one and 78 hold both.
    const size_t records = (n - 4) / TVorn_BookWedding::kRecordBytes;
    EXPECT_EQ(Window().Cells[0][0].name, records >= 1 ? "甲" : "") << n;
    EXPECT_EQ(Window().Cells[7][3].name, records >= 2 ? "乙" : "") << n;
    // An open calendar ignores the next list, so without closing it the longer cuts would never be
    // read.
    Window().CloseWindow();
  }
}

// Slots outside 1 to 32 end the reading: the record before stays, the one after is not read even
// though its slot 4 is valid. A base that is negative as a signed number still opens the window
// but fills no cell.
TEST_F(BookWeddingTest, AWrongSlotOrNegativeBaseStopsTheFill) {
  struct Case {
    uint32_t base;
    std::string records;
    bool first;
  } cases[] = {
      {kDay, Record(3, "甲") + Record(0, "乙") + Record(4, "丙"), true},
      {kDay, Record(3, "甲") + Record(33, "乙") + Record(4, "丙"), true},
      {0x80000000u, Record(3, "甲"), false},
  };
  for (const Case& c : cases) {
    Open(Payload(c.base, c.records));
    ASSERT_TRUE(BookWedding);
    EXPECT_EQ(Window().Cells[0][2].name, c.first ? "甲" : "");
    EXPECT_TRUE(Window().Cells[0][3].name.empty());
    Window().CloseWindow();
  }
}

TEST(WeddingRecordTest, ReadsTheFieldsAndNothingFromAShortRecord) {
  // The reader takes a record from its time on, without the slot byte in front.
  std::string bytes = Record(1, "张三", {7, 8, 65535}).substr(1);
  StoreLe32(bytes.data(), 12345);
  const auto record = ReadWeddingRecord(bytes);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->time, 12345u);
  EXPECT_EQ(record->booker, "张三");
  EXPECT_EQ(record->prizes, (std::array<uint16_t, 3>{7, 8, 65535}));
  bytes[4] = char(40);  // a length beyond the field is cut to 16 bytes
  EXPECT_EQ(ReadWeddingRecord(bytes)->booker.size(), 16u);
  for (size_t n = 0; n < WeddingRecord::kBytes; ++n)
    EXPECT_FALSE(ReadWeddingRecord(bytes.substr(0, n))) << n;
}

}  // namespace
