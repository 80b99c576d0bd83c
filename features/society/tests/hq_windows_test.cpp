// The headquarters windows: the bids list, the siege booking, the schedule and the points
// ranking, opened through the society answers as the handlers open them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "features/society/hq_schedule_windows.h"
#include "features/society/org_compete_price.h"
#include "features/society/org_fight_day.h"
#include "features/society/society_answers.h"
#include "ui/ports/society_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_scroll.h"
#include "windows/tests/store_fixture.h"
#include "world/men/man_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"

namespace {

using Strings = std::vector<std::string>;

// Gives the lowest `width` bytes of the value, low byte first, as the payloads carry their
// numbers: Le(40252, 2) is 3C 9D. Higher bytes are dropped, so a negative number is cast to
// uint32_t before it is passed with width 4.
std::string Le(uint64_t value, int width) {
  std::string bytes;
  for (int i = 0; i < width; ++i) bytes += char(value >> (8 * i) & 0xFF);
  return bytes;
}

// The double's bit pattern is copied unchanged into an integer, so NaN and huge values reach the
// payload exactly as given.
std::string Double(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return Le(bits, 8);
}

// Each test hands a payload or a list to the society port, then reads the fields of the window
// that opened, or the texts it would draw, and works its buttons, thumb and rows directly. The own
// man belongs to organisation 11; 22 is another known one, and any other id stands for an unknown
// organisation.
class HqWindowsTest : public StoreWindowTest {
 protected:
  // The order matters: the answers are installed before a test reaches for the port, and the
  // organisation manager exists before Name adds to it.
  void SetUp() override {
    StoreWindowTest::SetUp();
    InstallSocietyAnswers();
    OrgManager.Create();
    PlayerManager.Create();
    ManManager.Create(7).AddOwnMan();
    role().SetOrgId(kOwnOrg);
    Name(kOwnOrg, "Own");
    Name(kOtherOrg, "Other");
  }
  static void Name(uint16_t id, const std::string& name) {
    OrgManager->GetOrganisation(OrgManager->AddOrganisation(id))->name = name;
  }
  static SocietyPort& Society() { return Reach<SocietyPort>(); }
  // Prices rise with the index, org0 at 1000 and org1 at 1001, so a row shows which bid it came
  // from.
  static std::vector<HeadquartersBid> Bids(int n) {
    std::vector<HeadquartersBid> bids;
    for (int i = 0; i < n; ++i) bids.push_back({"org" + std::to_string(i), 1000 + i});
    return bids;
  }
  // A press at the window's point, as the window manager hands it on.
  static void Press(Twb_GrBasic& window, int32_t x, int32_t y) {
    // Tests give points relative to the window, while MouseDown takes screen points. The handler's
    // mouse position is set to the same point, so both sources agree during the press.
    const Point at = window.ScreenPos();
    MenuHandler->MouseX = at.x + x;
    MenuHandler->MouseY = at.y + y;
    window.MouseDown(kLeftButton, at.x + x, at.y + y);
  }

  static constexpr uint16_t kOwnOrg = 11, kOtherOrg = 22;
};

// ---- Bids ----

TEST_F(HqWindowsTest, BidsAreNumberedAndASecondListWhileOpenChangesNothing) {
  Society().ShowBids("「贪狼城」竞标情况", Bids(2));
  ASSERT_TRUE(Society().BidWindowOpen());
  TVorn_OrgCompetePrice& window = *OrgCompetePrice;
  EXPECT_EQ(window.Title, "「贪狼城」竞标情况");
  EXPECT_EQ(window.Names, (Strings{"1_org0", "2_org1"}));
  EXPECT_EQ(window.Seconds, (Strings{"1000", "1001"}));
  EXPECT_EQ(window.VisibleRows, 2);
  EXPECT_TRUE(window.Visible);
  EXPECT_EQ(MenuHandler->Modal, &window);
  EXPECT_EQ(MenuHandler->Focus, &window);
  // The second list has five bids, so a row count still at 2 proves that the open window ignored
  // it.
  Society().ShowBids("「破军城」竞标情况", Bids(5));
  EXPECT_EQ(OrgCompetePrice.get(), &window);
  EXPECT_EQ(window.RowCount, 2);
  window.Close();
  EXPECT_FALSE(Society().BidWindowOpen());
  EXPECT_EQ(MenuHandler->Modal, nullptr);
  // The window is closed by now; just its address is looked up here.
  EXPECT_FALSE(MenuHandler->IsRegistered(&window));
}

// The thumb's top travels from 100 to 305, and the top row goes up to the bid count less 11. With
// 23 bids, a thumb dropped at 202 gives row (202 - 100) * 12 / 205 = 5, and its release snaps it
// to 100 + 205 * 5 / 12 = 185. With 11 bids or fewer there is nothing to scroll, so the thumb
// springs back to 100.
TEST_F(HqWindowsTest, TheArrowsAndTheThumbScrollOnlyALongerListThanAPage) {
  struct Case {
    int bids;
    Strings steps;  // "down", "up", "thumb N" (dragged to N, then released)
    int top, thumb;
  };
  const Case cases[] = {
      {0, {"down", "up", "thumb 200"}, 0, 100},
      {11, {"down", "thumb 305"}, 0, 100},
      {12, {"down"}, 1, 305},
      {12, {"down", "down"}, 1, 305},
      {12, {"down", "up", "up"}, 0, 100},
      {23, {"thumb 202"}, 5, 100 + 205 * 5 / 12},
      {23, {"thumb 305", "down"}, 12, 305},
  };
  for (const Case& c : cases) {
    Society().ShowBids("t", Bids(c.bids));
    TVorn_OrgCompetePrice& window = *OrgCompetePrice;
    EXPECT_EQ(window.VisibleRows, std::min(c.bids, 11)) << c.bids;
    for (const std::string& step : c.steps) {
      if (step == "down") window.DownButton->OnClick();
      if (step == "up") window.UpButton->OnClick();
      if (step.starts_with("thumb ")) {
        // A drag is played by moving the thumb by hand and then calling its two handlers in the
        // order a real drag does: the move sets the top row, the release settles the thumb.
        window.Thumb->Top = std::stoi(step.substr(6));
        window.Thumb->OnMove();
        window.Thumb->OnRelease();
      }
    }
    EXPECT_EQ(window.TopRow, c.top) << c.bids << " " << c.steps.size();
    EXPECT_EQ(window.Thumb->Top, c.thumb) << c.bids << " " << c.steps.size();
    // Needed before the next case, because an open window would keep this case's list.
    window.Close();
  }
}

// Rows are 20 pixels high from y 110, so y 155 hits row (155 - 110) / 20 = 2. Fourteen bids leave
// three scroll steps, and a press on the track moves by one row, not by a page.
TEST_F(HqWindowsTest, APressPicksARowOrStepsOnTheTrack) {
  Society().ShowBids("t", Bids(14));
  TVorn_OrgCompetePrice& window = *OrgCompetePrice;
  Press(window, 100, 110 + 20 * 2 + 5);
  EXPECT_EQ(window.Picked, 2);
  Press(window, 600, 400);
  EXPECT_EQ(window.Picked, 2) << "a press elsewhere keeps the pick";
  Press(window, 525, 250);  // the track below the thumb
  EXPECT_EQ(window.TopRow, 1);
  // After one step the thumb's top is at 100 + 205 / 3 = 168; 20 pixels further down is already
  // track below it.
  Press(window, 525, 100 + 205 / 3 + 20);
  EXPECT_EQ(window.TopRow, 2);
  Press(window, 525, 101);  // above the thumb
  EXPECT_EQ(window.TopRow, 1);
  // The pick is an index into the whole list: screen row 0 plus top row 1 gives 1.
  Press(window, 100, 110 + 5);
  EXPECT_EQ(window.Picked, 1) << "the top row is the second bid";
}

// The row under the mouse is yellow on red; the picked row is drawn again in yellow; prices end
// at x 488.
TEST_F(HqWindowsTest, RowsShowTheHighlightThePickAndRightAlignedPrices) {
  // Prices are placed by length at 8 pixels a character: seven digits start at 488 - 7 * 8 = 432,
  // and "-7" starts at 472, the minus sign counting as a character.
  Society().ShowBids("t", {{"A", 50}, {"B", -7}, {"C", 1234567}});
  TVorn_OrgCompetePrice& window = *OrgCompetePrice;
  window.Picked = 2;
  const Point at = window.ScreenPos();
  // The mouse is on the second row while the third is picked. The picked row's two texts come
  // again after all the rows, so three bids give eight texts.
  const std::vector<OrgListText> texts = window.RowTexts(at.x + 90, at.y + 131);
  const std::vector<OrgListText> expected = {
      {80, 110, "1_A", 0xFFFF, 0},      {472, 110, "50", 0xFFFF, 0},
      {80, 130, "2_B", 0xFFE0, 0xF800}, {472, 130, "-7", 0xFFE0, 0xF800},
      {80, 150, "3_C", 0xFFFF, 0},      {432, 150, "1234567", 0xFFFF, 0},
      {80, 150, "3_C", 0xFFE0, 0},      {432, 150, "1234567", 0xFFE0, 0},
  };
  EXPECT_EQ(texts, expected);
  window.Close();
}

// A page holds eleven rows; a row is hot from its top-left corner to 16 pixels down and x 504.
TEST_F(HqWindowsTest, APageShowsElevenRowsAndARowIsHotInsideItsRectangle) {
  Society().ShowBids("t", Bids(14));
  TVorn_OrgCompetePrice& window = *OrgCompetePrice;
  const Point at = window.ScreenPos();
  // Eleven rows of a name and a price make 22 texts. Nothing is picked yet, so no row is repeated.
  EXPECT_EQ(window.RowTexts(at.x, at.y).size(), 22u);
  const struct {
    int32_t x, y;
    bool hot;
  } cases[] = {{80, 110, true},   {79, 110, false}, {503, 125, true},
               {504, 110, false}, {80, 126, false}, {80, 109, false}};
  // The hot area includes x 80 to 503 and y 110 to 125; the last four pixels of each 20-pixel row
  // are not hot, although a press there may still fall in the row's band.
  for (const auto& c : cases) {
    const std::vector<OrgListText> texts = window.RowTexts(at.x + c.x, at.y + c.y);
    EXPECT_EQ(texts[0].back, c.hot ? 0xF800 : 0) << c.x << "," << c.y;
  }
}

// ---- Booking ----

class BookingTest : public HqWindowsTest {
 protected:
  // Day 40252 is 2010-03-15.
  static std::string Payload(const std::string& records) { return Le(40252, 2) + records; }
  TVorn_SetOrgFightDay& Open(const std::string& records) {
    Society().ShowBooking(Payload(records));
    return *SetOrgFightDay;
  }
};

// With no records the window still opens, and all five lines are free.
TEST_F(BookingTest, ADateAloneBooksNothing) {
  TVorn_SetOrgFightDay& window = Open("");
  EXPECT_EQ(window.OfferedDate, "2010-3-15");
  EXPECT_TRUE(window.OwnBooking.empty());
  EXPECT_TRUE(window.Visible);
  EXPECT_EQ(MenuHandler->Focus, &window);
  for (int line = 0; line < 5; ++line) {
    EXPECT_FALSE(window.IsSlotBooked(line)) << line;
    EXPECT_EQ(window.BookedText(line), "") << line;
  }
  EXPECT_EQ(MenuHandler->Modal, &window);
}

TEST_F(BookingTest, ABookedSlotIsUnpickableAndNamesItsHeadquarters) {
  TVorn_SetOrgFightDay& window = Open("\x01\x03");
  EXPECT_TRUE(window.IsSlotBooked(0));
  EXPECT_EQ(window.BookedText(0), "天魁城已预定");
  window.PickButton->OnClick();
  TVorn_OrgFightTimePop& pop = *window.Pop;
  EXPECT_EQ(MenuHandler->Popup, &pop);
  EXPECT_EQ(pop.Texts, (std::array<std::string, 5>{"14:00?5:30", "16:00°17:30", "18:00°19:30",
                                                   "20:00°21:30", "22:00°23:30"}));
  // The slot texts' separator is the GBK degree sign; the pop-up's first line a plain '?'.
  EXPECT_EQ(pop.Texts[0][5], '?');
  EXPECT_EQ(pop.Texts[1].substr(5, 2), "\xA1\xE3");
  Press(pop, 10, 10 + 5);  // line 1
  EXPECT_EQ(pop.ChosenLine(), -1);
  Press(pop, 10, 10 + 36 + 5);  // line 3
  EXPECT_EQ(pop.ChosenLine(), 3);
  // Copies the chosen line's text into the booking window, which the OK button then turns into the
  // request with slot 3 as its last byte.
  window.TakeChosenSlot();
  EXPECT_EQ(window.ChosenSlot, "18:00°19:30");
  window.OkButton->OnClick();
  EXPECT_EQ(TakeRequests(), Strings{Raw({148, 10, 3})});
  EXPECT_FALSE(Society().BookingWindowOpen());
  EXPECT_FALSE(MenuHandler->IsRegistered(&pop));
}

TEST_F(BookingTest, OkWithoutAChosenSlotOnlyCloses) {
  TVorn_SetOrgFightDay& window = Open("");
  window.PickButton->OnClick();
  Press(*window.Pop, 200, 200);             // outside the lines
  // The five lines end at 10 + 5 * 18 = 100, so y 102 lies just under them.
  Press(*window.Pop, 10, 10 + 5 * 18 + 2);  // below the fifth line
  EXPECT_EQ(window.Pop->ChosenLine(), -1);
  window.OkButton->OnClick();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_FALSE(Society().BookingWindowOpen());
}

// The own booking line: the record of the current headquarters, when the own organisation holds
// it, the last one winning; the booking line keeps the slot table's first text.
TEST_F(BookingTest, TheOwnBookingIsTheCurrentHeldHeadquartersRecord) {
  // Records 1, 2 and 3, 2 both name headquarters 2, and the later one gives slot 3, 18:00. Slot 1
  // reads 00:00 here although the pop-up's first line begins with 14:00. A slot of 9 is outside
  // the table and leaves the line empty.
  struct Case {
    uint16_t current, holder;
    std::string records, own;
  };
  const std::string date = "2010-3-15   ";
  const Case cases[] = {
      {2, kOwnOrg, std::string("\x04\x02", 2), date + "20:00°21:30"},
      {2, kOwnOrg, std::string("\x01\x02\x05\x03", 4), date + "00:00°01:30"},
      {2, kOwnOrg, std::string("\x01\x02\x03\x02", 4), date + "18:00°19:30"},
      {2, kOwnOrg, std::string("\x04\x03", 2), ""},
      {2, kOtherOrg, std::string("\x04\x02", 2), ""},
      {2, kOwnOrg, std::string("\x09\x02", 2), ""},
      {8, kOwnOrg, std::string("\x02\x08", 2), date + "16:00°17:30"},
  };
  for (const Case& c : cases) {
    // Entry 0 holds the number of the current headquarters, and entry n the organisation holding
    // headquarters n. Both are set before the window opens, because the own booking is checked
    // right after opening.
    OrgManager->territories[0] = c.current;
    OrgManager->territories[c.current] = c.holder;
    TVorn_SetOrgFightDay& window = Open(c.records);
    EXPECT_EQ(window.OwnBooking, c.own) << c.records.size() << " " << c.holder;
    window.Close();
  }
}

// Bad input: a payload cut anywhere reads the whole records before the cut; without the date
// nothing opens.
TEST_F(BookingTest, ACutPayloadKeepsItsWholeRecords) {
  // Eight records behind the date make 18 bytes. Cut to 5 bytes, (5 - 2) / 2 = 1 record is whole:
  // the first slot is kept and the other seven stay 0.
  const std::string full =
      Payload("\x01\x01\x02\x02\x03\x03\x04\x04\x05\x05\x01\x06\x02\x07\x03\x08");
  for (size_t length = 0; length <= full.size(); ++length) {
    Society().ShowBooking(full.substr(0, length));
    if (length < 2) {
      EXPECT_FALSE(Society().BookingWindowOpen()) << length;
      continue;
    }
    ASSERT_TRUE(Society().BookingWindowOpen()) << length;
    const size_t whole = (length - 2) / 2;
    for (size_t i = 0; i < 8; ++i)
      EXPECT_EQ(SetOrgFightDay->Bookings[i].slot, i < whole ? full[2 + 2 * i] : 0) << length;
    SetOrgFightDay->Close();
  }
}

// ---- Schedule ----

TEST_F(HqWindowsTest, TheScheduleShowsHoldersAndOpeningTimes) {
  OrgManager->territories[1] = kOwnOrg;
  OrgManager->territories[2] = 99;  // unknown
  std::string payload;
  // Each record is nine bytes, one byte and then a double counting days: 40252 + 20.0 / 24 is
  // 20:00 on 2010-03-15, and 40253.5 is noon the day after. Zero means no time.
  const double times[] = {40252 + 20.0 / 24, 0, 40253.5, 0, 0, 0, 0, 0};
  for (double t : times) payload += '\0' + Double(t);
  Society().ShowSchedule(payload);
  ASSERT_TRUE(Society().ScheduleWindowOpen());
  TVorn_ViewOrgFightDay& window = *ViewOrgFightDay;
  EXPECT_EQ(window.Times[0], "2010/03/15 , 20:00:00");
  EXPECT_EQ(window.Times[1], "");
  EXPECT_EQ(window.Times[2], "2010/03/16 , 12:00:00");
  const std::vector<OrgListText> texts = window.Texts();
  // The first six texts stand before the rows. Fifteen more make five rows of name, holder and
  // time, 30 pixels apart, even though the payload carries eight records.
  const std::vector<OrgListText> rows(texts.begin() + 6, texts.end());
  ASSERT_EQ(rows.size(), 15u);
  EXPECT_EQ(rows[0], (OrgListText{80, 132, "破军城", 0xFFFF, 0}));
  EXPECT_EQ(rows[1], (OrgListText{145, 132, "Own", 0xFFFF, 0}));
  EXPECT_EQ(rows[2], (OrgListText{300, 132, "2010/03/15 , 20:00:00", 0xFFFF, 0}));
  EXPECT_EQ(rows[4], (OrgListText{145, 162, "无", 0xFFFF, 0})) << "unknown holder";
  EXPECT_EQ(rows[5].text, "") << "a time of 0 leaves the column empty";
  // Row 3's headquarters was given no holder above, so it shows the same text as an unknown one,
  // and its time is still kept.
  EXPECT_EQ(rows[7].text, "无") << "no holder";
  EXPECT_EQ(MenuHandler->Modal, &window);
  EXPECT_TRUE(window.Visible);
  window.CloseButton->OnClick();
  EXPECT_FALSE(Society().ScheduleWindowOpen());
  EXPECT_EQ(MenuHandler->Modal, nullptr);
  EXPECT_FALSE(MenuHandler->IsRegistered(&window));
}

// Bad input: each whole record keeps its time; a cut one and those after it are empty; a value
// outside the calendar is empty too.
TEST_F(HqWindowsTest, ACutScheduleKeepsItsWholeRecords) {
  std::string full;
  for (int i = 0; i < 8; ++i) full += '\0' + Double(40252 + i);
  for (size_t length = 0; length <= full.size(); ++length) {
    // The window stays open between passes and takes each new payload, unlike the bids list. With
    // 17 bytes only the first time is filled, since the second record would end at byte 18. An
    // empty payload opens the window too.
    Society().ShowSchedule(full.substr(0, length));
    for (size_t i = 0; i < 8; ++i)
      EXPECT_EQ(ViewOrgFightDay->Times[i].empty(), 9 * i + 9 > length) << length << " " << i;
  }
  // NaN compares false with every bound, so a check that merely rejects values too low or too high
  // would let it through.
  Society().ShowSchedule('\0' + Double(1e300) + '\0' + Double(std::nan("")));
  EXPECT_EQ(ViewOrgFightDay->Times[0], "");
  EXPECT_EQ(ViewOrgFightDay->Times[1], "");
}

// ---- Points ranking ----

TEST_F(HqWindowsTest, EightRankingBytesFillRankOne) {
  // A ranking record is eight bytes: a four-byte organisation id, then four bytes of points. The
  // record's place in the payload is its rank.
  Society().ShowRanking(Le(kOwnOrg, 4) + Le(345, 4));
  TVorn_IntegrationRankOrg& window = *IntegrationRankOrg;
  EXPECT_EQ(window.RankCount, 1);
  const std::vector<OrgListText> texts = window.Texts();
  // Seven texts, the title first, stand before the ranks.
  const std::vector<OrgListText> rows(texts.begin() + 7, texts.end());
  EXPECT_EQ(rows, (std::vector<OrgListText>{{80, 132, "1", 0xFFFF, 0},
                                            {145, 132, "Own", 0xFFFF, 0},
                                            {300, 132, "345", 0xFFFF, 0}}));
  EXPECT_EQ(texts[0], (OrgListText{260, 50, "总坛巅峰榜", 0xFFE0, 0}));
  window.CloseButton->OnClick();
  EXPECT_FALSE(IntegrationRankOrg);
  EXPECT_EQ(MenuHandler->Modal, nullptr);
}

// Empty ranks leave gaps; an unknown organisation shows "无" twice; nine ranks a page, the thumb
// scrolling them.
TEST_F(HqWindowsTest, TheRankingShowsNineRanksAndItsThumbScrollsThem) {
  // Rank 1's id is no organisation's, though its low 16 bits are the own one's.
  std::string payload =
      Le(0x10000 + kOwnOrg, 4) + Le(5, 4) + Le(0, 8) + Le(kOtherOrg, 4) + Le(7, 4);
  // Ranks 4 to 20 carry their own number as points, which makes 20 ranks with the three before
  // them.
  for (int n = 4; n <= 20; ++n) payload += Le(kOwnOrg, 4) + Le(uint64_t(n), 4);
  Society().ShowRanking(payload);
  TVorn_IntegrationRankOrg& window = *IntegrationRankOrg;
  std::vector<OrgListText> texts = window.Texts();
  EXPECT_EQ(texts[7], (OrgListText{80, 132, "1", 0xFFFF, 0}));
  EXPECT_EQ(texts[8].text, "无");
  EXPECT_EQ(texts[9].text, "无");
  EXPECT_EQ(texts[10], (OrgListText{80, 192, "3", 0xFFFF, 0})) << "rank 2 is a gap";
  // A page covers nine ranks, but the gap at rank 2 draws nothing, so eight ranks of three texts
  // remain. Rank 3 keeps its own place at 132 + 2 * 30 = 192.
  EXPECT_EQ(texts.size(), 7u + 3 * 8);
  window.Thumb->Top = 305;
  window.Thumb->OnMove();
  window.Thumb->OnRelease();
  // The thumb at its lowest point leaves 20 - 9 = 11 ranks above the page, so the first one drawn
  // is rank 12.
  EXPECT_EQ(window.TopRank, 11);
  texts = window.Texts();
  EXPECT_EQ(texts[7], (OrgListText{80, 132, "12", 0xFFFF, 0}));
  EXPECT_EQ(texts.back(), (OrgListText{300, 132 + 30 * 8, "20", 0xFFFF, 0}));
  EXPECT_EQ(window.Thumb->Top, 305);
}

// Bad input: whole records are read, a cut one dropped; a negative value leaves its rank empty
// and the ranks after it in place; a new ranking replaces an open one.
TEST_F(HqWindowsTest, ACutOrNegativeRankingKeepsTheWholeRecords) {
  // Record 3 has a negative id and record 4 negative points. Both ranks end up with id 0 yet still
  // count, so rank 5 keeps its place.
  const std::string full = Le(kOwnOrg, 4) + Le(1, 4) + Le(kOtherOrg, 4) + Le(2, 4) +
                           Le(uint32_t(-3), 4) + Le(3, 4) + Le(kOwnOrg, 4) + Le(uint32_t(-4), 4) +
                           Le(kOtherOrg, 4) + Le(5, 4);
  const int32_t ids[] = {kOwnOrg, kOtherOrg, 0, 0, kOtherOrg};
  for (size_t length = 0; length <= full.size(); ++length) {
    Society().ShowRanking(full.substr(0, length));
    // The window is fetched anew on each pass, because a new ranking may have replaced the one
    // before it.
    TVorn_IntegrationRankOrg& window = *IntegrationRankOrg;
    // Cut to 33 bytes, four records are whole: the count is 4 and the fifth rank stays 0.
    EXPECT_EQ(window.RankCount, int32_t(length / 8)) << length;
    for (size_t r = 0; r < 5; ++r)
      EXPECT_EQ(window.Ranks[r].first, r < length / 8 ? ids[r] : 0) << length << " " << r;
  }
  // One record more than the list takes: the 701st is dropped.
  Society().ShowRanking(std::string(8 * 701, '\1'));
  EXPECT_EQ(IntegrationRankOrg->RankCount, 700);
}

}  // namespace
