// The invitation results and the invitation card: the lists the server's results fill, their
// scrolling and clicks, the card's date and prizes, and payloads cut at every length.
#include "features/society/weddings/invitation_results.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/society/weddings/invitation_card.h"
#include "features/society/weddings/tests/wedding_windows_fixture.h"
#include "tests/support/bytes.h"
#include "ui/ports/society_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_scroll.h"

namespace {

using Strings = std::vector<std::string>;

std::string NameList(const Strings& names) {
  std::string payload;
  // Each name follows its length byte, so "Ann" takes four bytes. The length must fit into one
  // byte.
  for (const std::string& name : names) payload += char(name.size()) + name;
  return payload;
}

Strings Names(int32_t n) {
  Strings names;
  for (int32_t i = 0; i < n; ++i) names.push_back("n" + std::to_string(i));
  return names;
}

std::string Record(uint32_t time, const std::string& booker, uint16_t p1, uint16_t p2,
                   uint16_t p3) {
  // Four bytes of time, 17 of name and three prizes of five bytes each make 36 in all.
  Bytes record;
  record.U32(time).ShortText(booker, 17);
  for (uint16_t prize : {p1, p2, p3}) record.U16(prize).Zeros(3);
  return record.str();
}

// The two lists arrive apart and their order matters: successes open the window or start it again,
// failures only add to an open one and report false without it.
class InvitationResultsTest : public WeddingWindowsTest {
 protected:
  void Successes(const Strings& names) { Reach<SocietyPort>().LoadSuccesses(NameList(names)); }
  bool Failures(const Strings& names) { return Reach<SocietyPort>().AddFailures(NameList(names)); }
};

TEST_F(InvitationResultsTest, SuccessesThenFailuresMakeOneList) {
  EXPECT_FALSE(Failures({"x"})) << "no list open";
  Successes({"Ann", "Bo"});
  ASSERT_TRUE(RcvInvitForm);
  EXPECT_EQ(MenuHandler->Modal, RcvInvitForm.get());
  EXPECT_TRUE(Failures({"Cy", "Di", "Ed"}));
  TVorn_RcvInvit& list = *RcvInvitForm;
  EXPECT_EQ(list.Names, (Strings{"Ann", "Bo", "Cy", "Di", "Ed"}));
  EXPECT_EQ(list.States, (Strings{"成功", "成功", "失败", "失败", "失败"}));
  EXPECT_EQ(list.EntryCount, 5);
  EXPECT_EQ(list.RowsShown, 5);
  // A new success result starts the list again.
  Successes({"Fay"});
  // The window is reused, so the reference taken before still holds; the earlier failures go with
  // the old successes.
  EXPECT_EQ(RcvInvitForm.get(), &list);
  EXPECT_EQ(list.Names, Strings{"Fay"});
  EXPECT_EQ(list.States, Strings{"成功"});
}

TEST_F(InvitationResultsTest, ThirteenNamesShowTwelveRowsAndScrollByOne) {
  Successes(Names(13));
  TVorn_RcvInvit& list = *RcvInvitForm;
  EXPECT_EQ(list.RowsShown, 12);
  EXPECT_EQ(list.Thumb->Top, 78);
  // With 13 names and 12 rows there is a single step, so the thumb jumps over its whole way, from
  // 78 to 300.
  list.DownButton->MouseDown(0, 0, 0);
  EXPECT_EQ(list.FirstEntry, 1);
  EXPECT_EQ(list.Thumb->Top, 300);
  list.ScrollDown();
  EXPECT_EQ(list.FirstEntry, 1) << "no further";
  list.UpButton->MouseDown(0, 0, 0);
  EXPECT_EQ(list.FirstEntry, 0);
  list.ScrollUp();
  EXPECT_EQ(list.FirstEntry, 0) << "no further";
  EXPECT_EQ(list.Thumb->Top, 78);
}

TEST_F(InvitationResultsTest, TheThumbFollowsTheListBothWays) {
  Successes(Names(12));
  TVorn_RcvInvit& list = *RcvInvitForm;
  list.ScrollDown();
  EXPECT_EQ(list.FirstEntry, 0);
  EXPECT_EQ(list.Thumb->Top, 78) << "twelve names fit";
  Successes(Names(34));
  // The thumb's way is 222 pixels and 34 names leave 34 - 12 = 22 steps, so 111 pixels down is
  // half of them, entry 11.
  list.Thumb->Top = 78 + 111;
  list.ThumbMoved();
  EXPECT_EQ(list.FirstEntry, 11);
  list.FirstEntry = 22;
  list.UpdateThumb();
  EXPECT_EQ(list.Thumb->Top, 300);
}

TEST_F(InvitationResultsTest, AClickOnARowSelectsItsEntry) {
  Successes(Names(20));
  TVorn_RcvInvit& list = *RcvInvitForm;
  list.ScrollDown();
  // Rows are 21 apart and start 80 below the top. Row 3 after one step of scrolling is entry 1 + 3
  // = 4.
  const int32_t x = list.Left + 10, y = list.Top + 80 + 21 * 3;
  list.MouseDown(0, x, y);
  EXPECT_EQ(list.SelectedEntry, 4);
  list.MouseDown(0, list.Left + 225, y);
  list.MouseDown(0, x, y + 17);
  EXPECT_EQ(list.SelectedEntry, 4) << "right of the row and between rows";
  // Twenty names are loaded, but no more than twelve rows take clicks, so a thirteenth row does
  // not exist.
  EXPECT_EQ(list.RowAt(x, list.Top + 80 + 21 * 12), -1) << "below the last shown row";
}

TEST_F(InvitationResultsTest, TheCloseButtonClosesTheList) {
  Successes(Names(2));
  RcvInvitForm->CloseButton->MouseDown(0, 0, 0);
  EXPECT_FALSE(RcvInvitForm);
  EXPECT_EQ(MenuHandler->Modal, nullptr);
  MenuHandler->Tick();
}

// A payload cut anywhere keeps the whole names before the cut.
TEST_F(InvitationResultsTest, NameListsCutAtEveryLength) {
  const std::string payload = NameList({"Ann", "Bobby", "C"});
  const size_t ends[] = {0, 4, 10, 12};  // where each whole name ends
  for (size_t length = 0; length <= payload.size(); ++length) {
    // Counts the names that end at or before the cut: 9 bytes keep only "Ann", 10 keep "Bobby"
    // too.
    size_t whole = 0;
    while (whole + 1 < std::size(ends) && ends[whole + 1] <= length) ++whole;
    EXPECT_EQ(ReadInvitationNames(payload.substr(0, length)).size(), whole) << length;
  }
}

TEST_F(InvitationResultsTest, TheCardShowsTheDayPartAndPrizes) {
  DefineItem(501);
  DefineItem(502);
  const struct {
    // Whole years drop out, month and day count from 1, and the rest of the day divided by 24
    // picks one of four parts of three hours. In the first case 50 / 24 = 2 gives the third part,
    // "午" to "申"; the last case is the final unit of a day.
    uint32_t time;
    const char* month;
    const char* day;
    const char* first;
    const char* last;
  } cases[] = {
      {2 * 2880 + 5 * 96 + 50, "3", "6", "午", "申"},
      {1, "1", "1", "子", "寅"},
      {11 * 2880 + 29 * 96 + 24, "12", "30", "卯", "巳"},
      {34560 + 95, "1", "1", "酉", "亥"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    Reach<SocietyPort>().LoadInvitationCard(Record(c.time, "Ann", 501, 0, 502));
    ASSERT_TRUE(ReadInvitForm);
    TVorn_ReadInvit& card = *ReadInvitForm;
    EXPECT_EQ(card.MonthText, c.month);
    EXPECT_EQ(card.DayText, c.day);
    EXPECT_EQ(card.FirstHourName, c.first);
    EXPECT_EQ(card.LastHourName, c.last);
    EXPECT_EQ(card.BookerName, "Ann");
    // The name is centred in 128 pixels at 8 for each byte, so three letters take 24 and start at
    // 52.
    EXPECT_EQ(card.NameOffset, (128 - 24) / 2);
    EXPECT_EQ(card.PrizeName1 + "," + card.PrizeName2 + "," + card.PrizeName3,
              "item501,无,item502");
    EXPECT_EQ(MenuHandler->Modal, &card);
    // The click frees the card, so it must not be used afterwards, and the next case opens a new
    // one.
    card.MouseDown(0, 0, 0);
    EXPECT_FALSE(ReadInvitForm) << "any click closes the card";
    MenuHandler->Tick();
  }
}

TEST_F(InvitationResultsTest, AnEndedWeddingShowsNoCard) {
  // Only time 0 together with an empty name means that the wedding is over; the prizes in the
  // record do not matter.
  Reach<SocietyPort>().LoadInvitationCard(Record(0, "", 1, 2, 3));
  EXPECT_FALSE(ReadInvitForm);
  EXPECT_EQ(NoticeTexts(), Strings{"婚礼已经结束"});
  MenuHandler->Tick();
  // Time 0 with a name, or a name-less time, still shows the card.
  Reach<SocietyPort>().LoadInvitationCard(Record(0, "Ann", 0, 0, 0));
  EXPECT_TRUE(ReadInvitForm);
  EXPECT_EQ(ReadInvitForm->PrizeName1, "无");
  // Closed first, so that the check below sees a card opened by the next record.
  ReadInvitForm->CloseWindow();
  Reach<SocietyPort>().LoadInvitationCard(Record(96, "", 0, 0, 0));
  ASSERT_TRUE(ReadInvitForm);
  EXPECT_EQ(ReadInvitForm->PrizeName1, "") << "no prizes are looked up without a name";
}

TEST_F(InvitationResultsTest, ACardCutAtEveryLengthShowsNothing) {
  const std::string record = Record(96, "Ann", 0, 0, 0);
  for (size_t length = 0; length < record.size(); ++length) {
    Reach<SocietyPort>().LoadInvitationCard(record.substr(0, length));
    EXPECT_FALSE(ReadInvitForm) << length;
  }
  // A cut record must not pass for an ended wedding, which would have brought up its notice.
  EXPECT_TRUE(NoticeTexts().empty());
  // The same record uncut does open the card, so it was the missing bytes that kept it shut.
  Reach<SocietyPort>().LoadInvitationCard(record);
  EXPECT_TRUE(ReadInvitForm);
}

}  // namespace
