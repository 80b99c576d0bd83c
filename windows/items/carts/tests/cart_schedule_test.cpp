// The timetable window: the line list of coach stations and ports, the arrival lines of the
// capital lines by departure, of the long coach lines and ferries by the current double-hour,
// the station lit, and the scrolling of long timetables.
#include "windows/items/carts/cart_schedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/globals.h"
#include "ui/wb_menu.h"
#include "ui/wb_scroll.h"
#include "world/scene/scene_ctrl.h"

namespace {

class CartScheduleTest : public ::testing::Test {
 protected:
  // The timetable takes the current double-hour from SceneCtrl, so it must exist before a window
  // opens.
  void SetUp() override { SceneCtrl.Create(); }
  void TearDown() override { FreeAllGlobals(); }

  // Sets the hour before opening, because a port works out its ferry times at once. The reference
  // returned is good until the next Open, which closes that window.
  TVorn_CartSchedule& Open(int32_t station, uint8_t doubleHour = 0) {
    SceneCtrl->gameHour = doubleHour;
    // OpenCartSchedule leaves an open timetable as it is, so without this the old station would
    // stay.
    if (CartSchedule) CartSchedule->Close();
    OpenCartSchedule(station);
    return *CartSchedule;
  }
};

TEST_F(CartScheduleTest, ACoachStationListsTheDeparturesAndAPortShowsItsFerry) {
  TVorn_CartSchedule& coach = Open(3);
  const std::vector<std::string>& entries = coach.LineList->Entries;
  // Entries 0 to 8 are route 1 at its nine departures from 丑 to 酉, 9 to 17 are route 2 at the same
  // nine, and the two long lines follow without a departure.
  ASSERT_EQ(entries.size(), 20u);
  EXPECT_EQ(entries[0], "京华上行线(丑)");
  EXPECT_EQ(entries[8], "京华上行线(酉)");
  EXPECT_EQ(entries[9], "京衡下行线(丑)");
  EXPECT_EQ(entries[18], "西高上行线");
  EXPECT_EQ(entries[19], "西雁下行线");
  // A coach station waits for a choice: no line is shown and there are no stop lines yet.
  EXPECT_EQ(coach.Shown, 0);
  EXPECT_EQ(coach.LineCount(), 0);

  TVorn_CartSchedule& port = Open(14, 3);
  EXPECT_EQ(port.LineList->Entries, (std::vector<std::string>{"扬州艋舯线", "扬州赤嵌线"}));
  EXPECT_EQ(port.Title, "扬州艋舯线");
  // A port shows its first ferry line on opening, with no entry chosen. Station 14 is stop 1 of
  // that line and station 16 is stop 2.
  EXPECT_EQ(port.Highlight, 1);
  EXPECT_EQ(port.StopLines, (std::vector<std::string>{"1.扬州港", "2.艋舯港"}));
  EXPECT_EQ(Open(16).Highlight, 2);
  OpenCartSchedule(1);
  EXPECT_EQ(CartSchedule->Station, 16) << "an open timetable stays";
}

TEST_F(CartScheduleTest, TheCapitalLinesArriveByTheirDeparture) {
  TVorn_CartSchedule& schedule = Open(1);
  schedule.ChooseEntry(8);  // route 1 leaving at 酉
  EXPECT_EQ(schedule.Title, "京华上行(酉)");
  EXPECT_EQ(schedule.Note, "(每日的丑时到酉时，每隔一个时辰发一班车)");
  ASSERT_EQ(schedule.LineCount(), 10);
  EXPECT_EQ(schedule.StopLines[0], "1.京 城 站");
  EXPECT_EQ(schedule.TimeLines[0], "约 酉时 0 刻");
  // Eight 刻 make one double-hour, so the sixth stop lies 8 刻 after departure, the ninth 16 and the
  // tenth 17.
  EXPECT_EQ(schedule.TimeLines[5], "约 戌时 0 刻");
  EXPECT_EQ(schedule.TimeLines[8], "约 亥时 0 刻");
  EXPECT_EQ(schedule.TimeLines[9], "约 亥时 1 刻");
  EXPECT_EQ(schedule.Highlight, 1);
  EXPECT_EQ(schedule.Shown, 1);

  TVorn_CartSchedule& yangzhou = Open(10);
  // Entry 9 is the first one after route 1's nine, which gives route 2 at its first departure.
  yangzhou.ChooseEntry(9);  // route 2 leaving at 丑
  EXPECT_EQ(yangzhou.Title, "京衡下行(丑)");
  // Station 10 is the ninth stop here, although it is the second on route 1. The highlight follows
  // the route's own stop order.
  EXPECT_EQ(yangzhou.Highlight, 9);
  EXPECT_EQ(yangzhou.StopLines[8], "9.扬 州 站");
  EXPECT_EQ(yangzhou.TimeLines[8], "约 卯时 0 刻");
  EXPECT_EQ(yangzhou.TimeLines[4], "约 寅时 1 刻");
  EXPECT_EQ(yangzhou.Shown, 2);
}

TEST_F(CartScheduleTest, TheLongCoachLinesLeaveByTheCurrentDoubleHour) {
  // Hours count from 子 as 0, so 5 is 巳. A station that the coach left in the double-hour before
  // uses the hour less one, 5 giving 辰. The result is then held within 1 to 10, with 0 and 11 both
  // turning into 丑.
  const struct {
    int32_t station;
    uint8_t hour;
    int32_t entry;
    const char* first;  // the time line of stop 1
  } cases[] = {
      {3, 5, 18, "约 辰时 2 刻"},                                // an hour ago at station 3
      {3, 0, 18, "约 丑时 2 刻"},                                // 0 stays 0, then becomes 1
      {3, 11, 18, "约 戌时 2 刻"},                               // 11 less one
      {1, 5, 18, "约 巳时 2 刻"},  {1, 11, 18, "约 丑时 2 刻"},  // above 10 becomes 1
      {1, 5, 19, "约 辰时 2 刻"},  {3, 5, 19, "约 巳时 2 刻"},
  };
  for (const auto& c : cases) {
    TVorn_CartSchedule& schedule = Open(c.station, c.hour);
    schedule.ChooseEntry(c.entry);
    ASSERT_EQ(schedule.LineCount(), 12);
    EXPECT_EQ(schedule.TimeLines[0], c.first) << c.station << " " << int(c.hour) << " " << c.entry;
  }
  // The stations where each line's coach left in the double-hour before.
  for (int32_t station = 1; station <= 13; ++station) {
    const bool west = station == 3 || station == 6 || station == 7 || station == 8 || station == 11;
    const bool east = station == 1 || station == 9 || station == 10 || station == 13;
    TVorn_CartSchedule& schedule = Open(station, 5);
    schedule.ChooseEntry(18);
    EXPECT_EQ(schedule.TimeLines[0], west ? "约 辰时 2 刻" : "约 巳时 2 刻") << station;
    schedule.ChooseEntry(19);
    EXPECT_EQ(schedule.TimeLines[0], east ? "约 辰时 2 刻" : "约 巳时 2 刻") << station;
  }
  TVorn_CartSchedule& schedule = Open(3, 5);
  schedule.ChooseEntry(18);
  EXPECT_EQ(schedule.Title, "西高上行线");
  EXPECT_EQ(schedule.Note, "(每日的丑时到戌时，每隔一个时辰发一班车)");
  EXPECT_EQ(schedule.Highlight, 9) << "大理站 is route 4's ninth stop";
  // The last stop comes 13 刻 after the first: 辰 2 plus 13 is 巳 7.
  EXPECT_EQ(schedule.TimeLines[11], "约 巳时 7 刻");
  schedule.ChooseEntry(19);
  EXPECT_EQ(schedule.Title, "西雁下行线");
  EXPECT_EQ(schedule.Highlight, 4);
  // Station 3 is not set back on this line, so it starts at 巳 2, and the ninth stop is 9 刻 later
  // at 午 3.
  EXPECT_EQ(schedule.TimeLines[8], "约 午时 3 刻");
}

TEST_F(CartScheduleTest, TheFerriesShowTheirEighthsByPortAndHour) {
  // Two ships sail in each double-hour, at 0 and 4 刻, except at 戌 (10), where just the first is
  // listed. Hours 0 and 11 show the times of 丑.
  const struct {
    int32_t station;
    uint8_t hour;
    int32_t entry;
    std::vector<std::string> times;
  } cases[] = {
      {15, 10, 0, {"约 戌时0刻", "约 戌时3刻"}},    {15, 10, 1, {"约 戌时0刻", "约 戌时3刻"}},
      {15, 3, 1, {"约 卯时0,4刻", "约 卯时3,7刻"}}, {16, 3, 0, {"约 卯时0,4刻", "约 卯时3,6刻"}},
      {14, 3, 0, {"约 卯时0,4刻", "约 卯时3,6刻"}}, {14, 3, 1, {"约 卯时0,4刻", "约 卯时3,7刻"}},
      {14, 0, 0, {"约 丑时0,4刻", "约 丑时3,6刻"}}, {14, 11, 0, {"约 丑时0,4刻", "约 丑时3,6刻"}},
  };
  for (const auto& c : cases) {
    TVorn_CartSchedule& schedule = Open(c.station, c.hour);
    schedule.ChooseEntry(c.entry);
    EXPECT_EQ(schedule.TimeLines, c.times) << c.station << " " << int(c.hour) << " " << c.entry;
    EXPECT_EQ(schedule.Note, "(每日的丑时到戌时，每隔半个时辰发一艘船)");
  }
  // The window of the last case, station 14 with entry 0, is still the open one.
  EXPECT_EQ(CartSchedule->Title, "扬州艋舯线");
  EXPECT_EQ(CartSchedule->StopLines, (std::vector<std::string>{"1.扬州港", "2.艋舯港"}));
}

TEST_F(CartScheduleTest, TwelveLinesScrollThroughFirstLinesZeroToFive) {
  TVorn_CartSchedule& schedule = Open(1, 4);
  schedule.ChooseEntry(19);
  std::vector<int32_t> firsts, thumbs;
  // Each pass reads before it scrolls, so the seventh reading follows six scrolls and proves the
  // stop at 5.
  for (int i = 0; i < 7; ++i) {
    firsts.push_back(schedule.FirstLine);
    thumbs.push_back(schedule.Thumb->Top);
    schedule.ScrollDown();
  }
  EXPECT_EQ(firsts, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 5}));
  const int32_t span = TVorn_CartSchedule::kThumbBottom - TVorn_CartSchedule::kThumbTop;
  EXPECT_EQ(thumbs[2], TVorn_CartSchedule::kThumbTop + span * 2 / 5);
  EXPECT_EQ(thumbs[5], TVorn_CartSchedule::kThumbBottom);
  schedule.ScrollUp();
  EXPECT_EQ(schedule.FirstLine, 4);
  // Dragging the thumb half way down shows the lines from the third.
  Twb_ScrollButton& thumb = *schedule.Thumb;
  // The drag counts from where the thumb was grabbed. Pressing at 500 and moving by the missing
  // distance sets it exactly half way down.
  thumb.MouseDown({}, 0, 500);
  thumb.MouseDrag({}, 0, 500 + (TVorn_CartSchedule::kThumbTop + span / 2 - thumb.Top));
  thumb.MouseUp({}, 0, 0);
  EXPECT_EQ(thumb.Top, TVorn_CartSchedule::kThumbTop + span / 2);
  // Half of 5 is 2.5 and is cut to 2, while the thumb stays where it was dropped.
  EXPECT_EQ(schedule.FirstLine, 2);
  // A new line starts from the top; a short one does not scroll.
  schedule.ChooseEntry(0);
  EXPECT_EQ(schedule.FirstLine, 0);
  EXPECT_EQ(schedule.Thumb->Top, TVorn_CartSchedule::kThumbTop);
  for (int i = 0; i < 5; ++i) schedule.ScrollDown();
  EXPECT_EQ(schedule.FirstLine, 3) << "ten lines scroll to 3";
  TVorn_CartSchedule& port = Open(14);
  port.ScrollDown();
  port.Thumb->Top = TVorn_CartSchedule::kThumbBottom;
  port.TrackThumb();
  EXPECT_EQ(port.FirstLine, 0);
  port.ScrollUp();
  EXPECT_EQ(port.FirstLine, 0);
}

TEST_F(CartScheduleTest, TheLineListTurnsPagesAndAClickShowsTheEntry) {
  // The clicks below are read from MenuHandler's mouse position, so it must exist first.
  MenuHandler.Create();
  TVorn_CartSchedule& schedule = Open(3, 5);
  TVorn_CartSchedulePop& list = *schedule.LineList;
  list.TurnPage(-1);
  EXPECT_EQ(list.Page, 0);
  list.TurnPage(1);
  list.TurnPage(1);
  EXPECT_EQ(list.Page, 1) << "twenty entries make two pages";
  // Rows start 10 below the list's top and are 18 high, so this point is 3 into row 8. On page 1
  // that is entry 10 + 8 = 18.
  MenuHandler->SetMousePos(list.Left + 20, list.Top + 10 + 18 * 8 + 3);
  EXPECT_EQ(list.EntryAtMouse(), 18);
  list.MouseDown({}, 0, 0);
  EXPECT_EQ(schedule.Title, "西高上行线");
  MenuHandler->SetMousePos(list.Left + 20, list.Top + 10 + 18 * 9 + 3);
  list.MouseDown({}, 0, 0);
  EXPECT_EQ(schedule.Title, "西雁下行线");
  list.TurnPage(-1);
  // The point lies just below the tenth row. It must not reach over to entry 10, which belongs to
  // the next page.
  MenuHandler->SetMousePos(list.Left + 20, list.Top + 10 + 18 * 10 + 3);
  EXPECT_EQ(list.EntryAtMouse(), -1) << "ten rows a page";
  MenuHandler->SetMousePos(list.Left + 20, list.Top + 5);
  EXPECT_EQ(list.EntryAtMouse(), -1);
  // Timed entries end at 17, so 18 changes nothing and the title from the last click stays.
  schedule.ShowTimed(18);
  EXPECT_EQ(schedule.Title, "西雁下行线") << "no timed entry past the capital lines";
}

}  // namespace
