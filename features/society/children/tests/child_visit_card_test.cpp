// The visit card: which children the server's list shows or hands to the take-home list, the
// texts of one child, the arrows, cut payloads, and the small figure's walk and run-off.
#include "features/society/children/child_visit_card.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "features/society/society_answers.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_button.h"
#include "windows/tests/store_fixture.h"

namespace {

// Feeds hand-built server payloads to the visit card through SocietyPort and checks the texts,
// sprites, arrows and figure movement that follow. Small builders turn plain values into the
// payload bytes, and a recorder in place of the chat port catches the list that the take-home mode
// hands on. A child list has to be loaded first, because it creates the card; visit records are
// then matched to its children by key. The tests advance wb_NowTime themselves and seed the shared
// random numbers, so the figure's timing does not depend on the real clock.
struct ListCall {
  uint8_t code, sub;
  std::string data;
  bool operator==(const ListCall&) const = default;
};

class ListRecorder final : public ChatPort {
 public:
  void ShowServerList(uint8_t code, uint8_t sub, const std::string& data) override {
    lists.push_back({code, sub, data});
  }
  std::vector<ListCall> lists;
};

// The defaults describe a small child that the visit list shows, so a test names only the fields
// it is about.
struct Child {
  uint16_t key = 1;
  uint8_t guardian = 0, sex = 1, stage = 1, takeHome = 0;
  uint32_t birthday = 0;
  std::string name = "Kid", father = "Dad", mother = "Mum";
  uint8_t fatherCloseness = 0, motherCloseness = 0;
};

// The write order is the wire order: fixed-size numbers first, then the three names, then the two
// closeness bytes.
std::string Record(const Child& c) {
  Bytes b;
  b.U16(c.key).U8(c.guardian).U8(c.sex).U8(c.stage).U8(c.takeHome).U32(c.birthday);
  b.ShortText(c.name, 17).ShortText(c.father, 17).ShortText(c.mother, 17);
  b.U8(c.fatherCloseness).U8(c.motherCloseness);
  return b.str();
}

std::string List(const std::vector<Child>& children) {
  // One count byte goes ahead of the records, so a list can announce at most 255 children.
  std::string list(1, char(children.size()));
  for (const Child& c : children) list += Record(c);
  return list;
}

// A count byte, then 18 bytes per record: a 2-byte key and the father's and mother's times as the
// raw bits of two 8-byte doubles.
std::string Visits(const std::vector<std::tuple<uint16_t, double, double>>& visits) {
  Bytes b;
  b.U8(uint8_t(visits.size()));
  for (const auto& [key, father, mother] : visits)
    b.U16(key).U64(std::bit_cast<uint64_t>(father)).U64(std::bit_cast<uint64_t>(mother));
  return b.str();
}

class VisitCardTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    InstallSocietyAnswers();
    // The port layer takes ownership of the recorder; the fixture keeps only a plain pointer for
    // reading the calls back.
    lists = &LayerAnswer<ChatPort>(std::make_unique<ListRecorder>());
    SeedSharedRandom(7);
  }

  // The card as the server's list opens it.
  TVorn_ViewChild* Open(uint8_t mode, const std::string& payload) {
    // The result is null when the list opens no card. If a card is already open, the new list is
    // ignored and the old card comes back, so tests close a card before opening the next.
    Reach<SocietyPort>().LoadChildren(mode, payload);
    return ViewChild.get();
  }
  // Runs the figure for `ms` in 20 ms frames.
  static void Run(TVorn_ViewChild& card, uint32_t ms) {
    // Time passes before each Animate call, and a part of a frame counts as a whole one. A change
    // that falls due between two frames shows up to 20 ms late.
    for (uint32_t t = 0; t < ms; t += 20) {
      wb_NowTime += 20;
      card.Animate();
    }
  }

  ListRecorder* lists = nullptr;
};

TEST_F(VisitCardTest, TheVisitListLeavesOutGrownChildrenTheirParentsAreCloseTo) {
  // A stage 5 child is left out only when both closeness values reach 16; with 16 and 15 it stays,
  // as key 2 shows. If nobody is left, a notice appears instead of the card.
  const struct {
    std::vector<Child> children;
    std::vector<uint16_t> shown;  // keys
    const char* notice;
  } cases[] = {
      {{}, {}, "目前没有未成年小孩可以探视"},
      {{{.key = 1, .stage = 5, .fatherCloseness = 16, .motherCloseness = 16}},
       {},
       "目前没有未成年小孩可以探视"},
      {{{.key = 1, .stage = 5, .fatherCloseness = 16, .motherCloseness = 16},
        {.key = 2, .stage = 5, .fatherCloseness = 16, .motherCloseness = 15},
        {.key = 3, .stage = 2}},
       {2, 3},
       nullptr},
  };
  for (const auto& c : cases) {
    TVorn_ViewChild* card = Open(1, List(c.children));
    if (c.notice) {
      EXPECT_FALSE(ViewChild);
      EXPECT_EQ(NoticeTexts().back(), c.notice);
      continue;
    }
    ASSERT_TRUE(card);
    std::vector<uint16_t> keys;
    for (const ChildSummary& child : card->Records) keys.push_back(child.key);
    EXPECT_EQ(keys, c.shown);
    EXPECT_EQ(card->Records[0].stage, 4) << "a grown child not yet close plays as stage 4";
    EXPECT_EQ(card->Sprite, 10593);
    EXPECT_EQ(MenuHandler->Modal, card);
    EXPECT_TRUE(card->Visible);
    card->CloseWindow();
  }
  EXPECT_EQ(MenuHandler->Modal, nullptr);
}

TEST_F(VisitCardTest, TheTakeHomeModeHandsTheGrownChildrenToTheSharedList) {
  Open(2, List({{.key = 12, .stage = 5, .takeHome = 1, .name = "Ann"},
                {.key = 14, .stage = 3, .name = "Small"},
                {.key = 13, .stage = 5, .takeHome = 0, .name = "Bo"}}));
  EXPECT_FALSE(ViewChild);
  // Each grown child adds three fields, its takeHome flag, key and name, each led by the "@#@"
  // separator. The stage 3 child is skipped and the order of the list is kept.
  EXPECT_EQ(lists->lists,
            (std::vector<ListCall>{{255, 117, "@#@1@#@12@#@Ann@#@0@#@13@#@Bo"}}));
  // Stage 4 does not count as grown, so this list and the empty one both end in the notice and
  // nothing more reaches the recorder.
  Open(2, List({{.stage = 4}}));
  Open(2, List({}));
  EXPECT_EQ(NoticeTexts(),
            (std::vector<std::string>{"目前没有成年小孩可以领回", "目前没有成年小孩可以领回"}));
  EXPECT_EQ(lists->lists.size(), 1u);
}

TEST_F(VisitCardTest, OneChildsTexts) {
  // The birthday counts units of which 96 make a day, 2880 a month of 30 days and 34560 a year of
  // 12 months. One of each gives year 2, month 2, day 2, as all three start at 1; the remaining 9
  // is one double hour of 8 units plus 1.
  Child boy{.key = 5, .guardian = 1, .sex = 1, .stage = 3, .birthday = 34560 + 2880 + 96 + 9,
            .fatherCloseness = 8, .motherCloseness = 15};
  Child girl{.key = 6, .guardian = 2, .sex = 2, .stage = 1};
  Child missing{.key = 7, .sex = 2, .stage = 2};
  TVorn_ViewChild& card = *Open(1, List({boy, girl, missing}));
  EXPECT_EQ(card.SexText, "男");
  EXPECT_EQ(card.Sprite, 10592);
  // Guardian 1 shows the mother's name and guardian 2, the girl's value, the father's.
  EXPECT_EQ(card.GuardianText, "Mum");
  EXPECT_EQ(card.BirthdayText, "Tarvel2年2月2日丑时1刻");
  // Closeness is shown as a share of 16, cut to whole percent: 8 gives 50, and 15 gives 93.75,
  // shown as 93.
  EXPECT_EQ(card.FatherClosenessText, "50 %");
  EXPECT_EQ(card.MotherClosenessText, "93 %");
  EXPECT_EQ(card.Position, (CardPoint{115, 260}));
  // The records come in another order than the children, so a match by position would fail. Times
  // are days since 1899/12/30 with the time of day as fraction: 40000.5 is noon on 2009/7/6. 0.0
  // and 0.5 both read as never visited, while 1.0 is already shown as a date.
  Reach<SocietyPort>().LoadVisits(Visits({{6, 1.0, 0.5}, {5, 0.0, 40000.5}}));
  EXPECT_EQ(card.FatherVisitText, "没有探视过");
  EXPECT_EQ(card.MotherVisitText, "2009/7/6,12:00");
  card.NextClick();
  EXPECT_EQ(card.SexText, "女");
  // At stage 1 girls and boys share sprite 10590; from stage 2 on girls have their own, starting
  // at 10594.
  EXPECT_EQ(card.Sprite, 10590);
  EXPECT_EQ(card.GuardianText, "Dad");
  EXPECT_EQ(card.FatherVisitText, "1899/12/31,00:00");
  EXPECT_EQ(card.MotherVisitText, "没有探视过");
  card.NextClick();
  EXPECT_EQ(card.Sprite, 10594);
  EXPECT_EQ(card.FatherVisitText, "") << "no visit record: no text";
  EXPECT_EQ(card.Path[1].y, 417);
  // The visits follow the first child listed, whichever is shown.
  Reach<SocietyPort>().LoadVisits(Visits({{5, 40000.5, 0}}));
  EXPECT_EQ(card.FatherVisitText, "2009/7/6,12:00");
}

TEST_F(VisitCardTest, TheArrowsShowWhereTheListGoesOn) {
  TVorn_ViewChild& one = *Open(1, List({{}}));
  EXPECT_FALSE(one.PrevButton->Visible);
  EXPECT_FALSE(one.NextButton->Visible);
  one.CloseWindow();
  TVorn_ViewChild& card = *Open(1, List({{.key = 1}, {.key = 2}, {.key = 3}}));
  EXPECT_FALSE(card.PrevButton->Visible);
  EXPECT_TRUE(card.NextButton->Visible);
  card.NextClick();
  EXPECT_TRUE(card.PrevButton->Visible);
  EXPECT_TRUE(card.NextButton->Visible);
  card.NextClick();
  EXPECT_EQ(card.Index, 2);
  EXPECT_FALSE(card.NextButton->Visible);
  // A click past the last child must leave the index where it is.
  card.NextClick();
  EXPECT_EQ(card.Index, 2);
  card.PrevClick();
  card.PrevClick();
  EXPECT_EQ(card.Index, 0);
  EXPECT_FALSE(card.PrevButton->Visible);
  EXPECT_TRUE(card.NextButton->Visible);
}

TEST_F(VisitCardTest, ACutListClosesTheCardAndCutVisitsKeepTheWholeRecords) {
  const std::string list = List({{.key = 1}, {.key = 2}});
  // Cuts the list after every possible byte. Even when the first record is whole the card must not
  // open, unlike visit records, where the whole ones are kept.
  for (size_t n = 0; n < list.size(); ++n) {
    Open(1, list.substr(0, n));
    EXPECT_FALSE(ViewChild) << n;
  }
  // A cut list closes silently; the notice about no children belongs to a list that was read
  // completely.
  EXPECT_TRUE(NoticeTexts().empty());
  Open(1, std::string(1, char(255)) + Record({}));
  EXPECT_FALSE(ViewChild) << "a count past the records";
  TVorn_ViewChild& card = *Open(1, list);
  EXPECT_FALSE(Open(1, List({{.key = 9}}))->Records.empty());
  EXPECT_EQ(card.Records[0].key, 1) << "a second list while the card is open is ignored";
  const std::string visits = Visits({{1, 40000.5, 0}, {2, 0, 0}});
  for (size_t n = 0; n < visits.size(); ++n) {
    card.LoadVisits(visits.substr(0, n));
    // The first record is whole from 1 + 18 = 19 bytes on. The second would need 37, the full
    // length, which the loop never reaches.
    EXPECT_EQ(card.Visits.size(), n < 19 ? 0u : 1u) << n;
  }
  card.LoadVisits(Visits({{1, 1e300, 0}}));
  EXPECT_EQ(card.FatherVisitText, "") << "a time outside the calendar shows nothing";
}

TEST_F(VisitCardTest, AnUnknownModeClosesTheCard) {
  // Only modes 1 and 2 are known, so a valid list under mode 3 opens nothing.
  Open(3, List({{}}));
  EXPECT_FALSE(ViewChild);
  EXPECT_FALSE(Reach<SocietyPort>().ChildCardOpen());
  Open(1, List({{}}));
  EXPECT_TRUE(Reach<SocietyPort>().ChildCardOpen());
}

TEST_F(VisitCardTest, TheToddlerTurnsThenWalksThePlayPathAndTalksOrWalksOn) {
  TVorn_ViewChild& card = *Open(1, List({{.sex = 1, .stage = 1}}));
  ASSERT_EQ(card.Sprite, 10590);
  ASSERT_GE(card.FullTurns, 1);
  ASSERT_LE(card.FullTurns, 3);
  // A full turn takes 8 steps of 820 ms, 6560 ms in all, so three turns last 19680 ms. The extra
  // 100 ms carries the figure past the end of its turning.
  Run(card, uint32_t(card.FullTurns) * 8 * 820 + 100);
  ASSERT_NE(card.State, TVorn_ViewChild::kTurning);
  EXPECT_TRUE(card.TurningDone);
  EXPECT_EQ(card.PathWalks, 1);
  EXPECT_EQ(card.Start, (CardPoint{120, 260}));
  const CardPoint target = card.Target;
  // The first walk goes to one of path points 1 to 6, picked at random; points 7 to 9 serve the
  // run-off.
  EXPECT_NE(std::find(card.Path.begin() + 1, card.Path.begin() + 7, target),
            card.Path.begin() + 7);
  // Halfway the figure stands between start and target, on a cell of even x + y.
  const double dx = target.x - 120, dy = target.y - 260;
  // Walking takes 20 ms per pixel of straight distance: a target 30 across and 40 down is 50
  // pixels away and takes 1000 ms.
  const uint32_t walk = uint32_t(std::sqrt(dx * dx + dy * dy) * 20);
  // Restarts the walk at the current time, so that half the duration means half the way. The
  // tolerance of 2 pixels leaves room for moving onto a cell of even x + y.
  card.WalkTime = wb_NowTime;
  wb_NowTime += walk / 2;
  card.Animate();
  EXPECT_EQ((card.Position.x + card.Position.y) % 2, 0);
  EXPECT_NEAR(card.Position.x, 120 + dx / 2, 2);
  EXPECT_NEAR(card.Position.y, 260 + dy / 2, 2);
  // A long pause never runs past the target.
  wb_NowTime += 10 * walk;
  card.Animate();
  // Chance decides what follows an arrival, so both outcomes are accepted: talking, or a new walk
  // that starts at the old target.
  EXPECT_TRUE(card.State == TVorn_ViewChild::kTalking || card.Start == target);
  if (card.State == TVorn_ViewChild::kTalking) {
    EXPECT_EQ(card.BubbleText, "我要喝Ne..Ne..");
    Run(card, 3100);
    EXPECT_EQ(card.State, TVorn_ViewChild::kWalking);
    EXPECT_EQ(card.BubbleText, "Ma..Ma..") << "the own role is no man";
  }
}

TEST_F(VisitCardTest, AfterItsWalksTheToddlerRunsOffAndComesBack) {
  TVorn_ViewChild& card = *Open(1, List({{.sex = 1, .stage = 1}}));
  // Sets the walk counters by hand to the point where the next target begins the run-off, instead
  // of playing all the walks before it.
  card.State = TVorn_ViewChild::kWalking;
  card.PathWalks = 5;
  card.RandomWalks = 4;
  card.NextTarget();
  EXPECT_TRUE(card.RunningOff);
  EXPECT_GE(card.Target.y, 61);
  // The run-off passes path points 7, 8 and 9, each shifted down by 50; only the last one changes
  // the speed to 1500.
  for (int step = 1; step <= 3; ++step) {
    card.NextTarget();
    const CardPoint point = card.Path[size_t(6 + step)];
    EXPECT_EQ(card.Target, (CardPoint{point.x, point.y + 50})) << step;
    EXPECT_EQ(card.Speed, step == 3 ? 1500 : 100);
  }
  card.NextTarget();
  EXPECT_TRUE(card.Hidden);
  EXPECT_EQ(card.State, TVorn_ViewChild::kAway);
  // After exactly 5000 ms the figure is still away; two more frames bring it back to its starting
  // point with the walk count restarted at 1.
  Run(card, 5000);
  EXPECT_EQ(card.State, TVorn_ViewChild::kAway);
  Run(card, 40);
  EXPECT_FALSE(card.Hidden);
  EXPECT_EQ(card.State, TVorn_ViewChild::kWalking);
  EXPECT_EQ(card.Start, (CardPoint{120, 260}));
  EXPECT_EQ(card.Speed, 100);
  EXPECT_EQ(card.PathWalks, 1);
  EXPECT_TRUE(card.BubbleOn);
  EXPECT_EQ(card.BubbleText, "好好玩...");
}

TEST_F(VisitCardTest, ABiggerChildStopsTurningOrKeepsTurning) {
  const struct {
    Child child;
    int32_t sprite;
    uint8_t state;
    const char* bubble;
  } cases[] = {
      {{.sex = 2, .stage = 3}, 10595, TVorn_ViewChild::kStopped, "转得好累，不想转啦！"},
      {{.sex = 1, .stage = 4}, 10593, TVorn_ViewChild::kTurning, "我要做一位大侠"},
      {{.sex = 2, .stage = 4}, 10596, TVorn_ViewChild::kTurning, "我是一个乖乖女"},
  };
  for (const auto& c : cases) {
    TVorn_ViewChild& card = *Open(1, List({c.child}));
    EXPECT_EQ(card.Sprite, c.sprite);
    // The time of six full turns, twice the most a toddler makes. By then the stage 3 child has
    // stopped, while the stage 4 children are still turning.
    Run(card, 6 * 8 * 820);
    EXPECT_EQ(card.State, c.state) << c.sprite;
    EXPECT_EQ(card.BubbleText, c.bubble);
    card.CloseWindow();
  }
}

TEST_F(VisitCardTest, APressOnTheFigureShowsItsBubbleForThreeSeconds) {
  TVorn_ViewChild& card = *Open(1, List({{.sex = 1, .stage = 4}}));
  // The press is tested relative to the figure's position: an offset of (129, 10) misses it and
  // (198, 45) hits it.
  card.MouseDown(kLeftButton, card.Position.x + 129, card.Position.y + 10);
  EXPECT_FALSE(card.BubbleOn);
  card.MouseDown(kLeftButton, card.Position.x + 198, card.Position.y + 45);
  EXPECT_TRUE(card.BubbleOn);
  // At exactly 3000 ms the bubble is still up; it goes within the next two frames.
  Run(card, 3000);
  EXPECT_TRUE(card.BubbleOn);
  Run(card, 40);
  EXPECT_FALSE(card.BubbleOn);
}

}  // namespace
