// The ring slot machine's prize-group choice: the group lists, picks and their limits, the
// columns' scrolling, and the confirmed request with the ring it lays out.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/shared_random.h"
#include "features/trade/prize_games/ring_prize_choice_form.h"
#include "net/msg_fields.h"
#include "tests/support/port_layers.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_scroll.h"
#include "windows/tests/store_fixture.h"
#include "world/role/own_role.h"

namespace {

using Requests = std::vector<std::string>;
using Strings = std::vector<std::string>;

constexpr uint16_t kFirstA = 34130, kFirstB = 34350, kFirstC = 58181;
// In the order of the window's third column, which the tests compare line by line. The run 45421
// to 45440 makes up 20 of the 32 entries.
constexpr uint16_t kGroupC[] = {58181, 28170, 28205, 28168, 58383, 31081, 28202, 28291,
                                28172, 44015, 45421, 45422, 45423, 45424, 45425, 45426,
                                45427, 45428, 45429, 45430, 45431, 45432, 45433, 45434,
                                45435, 45436, 45437, 45438, 45439, 45440, 28285, 28173};

// Routes the shell's random numbers to SharedRandom, so a test can fix them with SeedSharedRandom.
struct SharedRandomShell : ShellPort {
  int32_t Random(int32_t n) override { return SharedRandom(n); }
};

class RingPrizeChoiceTest : public StoreWindowTest {
 protected:
  // Items are defined before Open because filling the columns needs their names. For groups A and
  // B only the first is defined, as no other name of theirs is compared.
  void SetUp() override {
    StoreWindowTest::SetUp();
    for (uint16_t id : kGroupC) DefineItem(id);
    DefineItem(kFirstA);
    DefineItem(kFirstB);
    TTal_Laba_Select2::Open();
  }
  // A successful Confirm frees the form, so Open must run again before the next use of this.
  TTal_Laba_Select2& Window() { return *TalLabaSelect2Form; }
  // A press on the shown row of a group (0 A, 1 B, 2 C).
  void Pick(int32_t group, int32_t row) {
    // 150 and 60 are the window's corner, 18 and 80 the first row within it; columns lie 200
    // pixels apart and rows 21. The 5 moves the press inside the row: group 2, row 3 is pressed at
    // (573, 208).
    Window().MouseDown(kLeftButton, 150 + 18 + 200 * group + 5, 60 + 80 + 21 * row + 5);
  }
  // A full choice: A row 2, B rows 5, 0, 13 and C rows 0..4, in a mixed order.
  void PickNine() {
    for (int32_t row : {5, 0, 13}) Pick(1, row);
    for (int32_t row : {4, 0, 2, 1, 3}) Pick(2, row);
    Pick(0, 2);
  }
  std::vector<uint16_t> Ring() const {
    // Slot 0 is left out; the 22 symbols of the ring start at 1.
    const auto& s = wb_Role1->activity.slotSymbols;
    return {s.begin() + 1, s.end()};
  }
};

TEST_F(RingPrizeChoiceTest, GroupCMarksItsTwentyFivePiecePrizesWithX5) {
  const PrizePickColumn& c = Window().Column(2);
  ASSERT_EQ(int32_t(c.Lines.size()), 32);
  for (size_t n = 0; n < 32; ++n) {
    const std::string name = "item" + std::to_string(kGroupC[n]);
    const bool five = kGroupC[n] >= 45421 && kGroupC[n] <= 45440;
    EXPECT_EQ(c.Lines[size_t(n)], five ? name + "X5" : name) << n;
  }
  EXPECT_EQ(int32_t(Window().Column(0).Lines.size()), 24);
  EXPECT_EQ(Window().Column(0).Lines[0], "item34130");
  EXPECT_EQ(int32_t(Window().Column(1).Lines.size()), 14);
  EXPECT_EQ(Window().Column(1).Lines[0], "item34350");
}

TEST_F(RingPrizeChoiceTest, AFullGroupRefusesAnotherPickUntilOneIsDropped) {
  // The limits are one pick in A, three in B and five in C, nine in all.
  for (int32_t row : {0, 1, 2}) Pick(1, row);
  Pick(1, 3);
  EXPECT_EQ(NoticeTexts(), Strings{"B:组选项上限已满"});
  EXPECT_EQ(Window().Column(1).Picks(), (std::vector<size_t>{0, 1, 2}));
  // Pressing a picked row again drops it, which makes room for row 3. Picks come back in row
  // order, not in the order of the presses.
  Pick(1, 1);
  Pick(1, 3);
  EXPECT_EQ(Window().Column(1).Picks(), (std::vector<size_t>{0, 2, 3}));
  Pick(0, 0);
  Pick(0, 5);
  for (int32_t row = 0; row < 6; ++row) Pick(2, row);
  EXPECT_EQ(NoticeTexts(), (Strings{"B:组选项上限已满", "A:组选项上限已满", "C:组选项上限已满"}));
  EXPECT_EQ(Window().Column(0).Picks(), std::vector<size_t>{0});
  Pick(0, 14);  // below the shown rows
  EXPECT_EQ(Window().Column(0).Picks(), std::vector<size_t>{0});
}

TEST_F(RingPrizeChoiceTest, ConfirmWantsAllNinePicks) {
  PickNine();
  Pick(2, 3);  // dropped: eight picks
  Window().Confirm();
  EXPECT_EQ(NoticeTexts(), Strings{"尚未完成,各组选项"});
  EXPECT_TRUE(TakeRequests().empty());
  // A refused confirmation leaves the window open, so the choice can be completed.
  EXPECT_TRUE(TalLabaSelect2Form);
  EXPECT_EQ(Ring(), std::vector<uint16_t>(22, 0)) << "the ring untouched";
}

TEST_F(RingPrizeChoiceTest, NinePicksAreSentInListOrderAndLaidOnTheRingByTheirGroup) {
  PickNine();
  Window().Confirm();
  std::string expected = "\x31\x3F";
  // Group A comes first, then B, then C, each by row: B was pressed as 5, 0, 13 but is sent as
  // rows 0, 5, 13.
  for (uint16_t id : {34190, 34350, 34290, 28301, 58181, 28170, 28205, 28168, 58383}) {
    expected += MsgPackWord(id);
  }
  EXPECT_EQ(TakeRequests(), Requests{expected});
  EXPECT_FALSE(TalLabaSelect2Form);
  // Copies are counted because the order on the ring is shuffled. An A prize is laid once, a B
  // prize twice and a C prize three times: 1 + 3 * 2 + 5 * 3 = 22, the whole ring.
  std::map<uint16_t, int> copies;
  for (uint16_t id : Ring()) ++copies[id];
  EXPECT_EQ(copies, (std::map<uint16_t, int>{{34190, 1},
                                             {34350, 2},
                                             {34290, 2},
                                             {28301, 2},
                                             {58181, 3},
                                             {28170, 3},
                                             {28205, 3},
                                             {28168, 3},
                                             {58383, 3}}));
}

TEST_F(RingPrizeChoiceTest, EachConfirmationShufflesTheRingAnew) {
  LayerAnswer<ShellPort>(std::make_unique<SharedRandomShell>());
  // A fixed seed makes the three shuffles the same on every run, so the inequalities below cannot
  // fail by chance.
  SeedSharedRandom(5);
  std::vector<std::vector<uint16_t>> rings;
  for (int n = 0; n < 3; ++n) {
    TTal_Laba_Select2::Open();
    PickNine();
    Window().Confirm();
    rings.push_back(Ring());
  }
  EXPECT_NE(rings[0], rings[1]);
  EXPECT_NE(rings[1], rings[2]);
  // Sorting removes the order, leaving only which prizes lie on the ring and how often.
  for (auto& ring : rings) std::sort(ring.begin(), ring.end());
  EXPECT_EQ(rings[0], rings[1]) << "the same prizes";
}

TEST_F(RingPrizeChoiceTest, ANewFillStartsWithoutPicks) {
  PickNine();
  // Opened again while the first window still holds nine picks, without confirming.
  TTal_Laba_Select2::Open();
  for (size_t g = 0; g < TTal_Laba_Select2::kGroups; ++g) {
    EXPECT_TRUE(Window().Column(g).Picks().empty()) << g;
  }
}

TEST_F(RingPrizeChoiceTest, TheArrowsAndTheThumbScrollAColumn) {
  PrizePickColumn& a = Window().Column(0);  // 24 lines, 14 shown
  a.ScrollUp();
  EXPECT_EQ(a.Top, 0);
  // 24 lines less 14 shown give a last top line of 10, so the final two presses change nothing.
  for (int n = 0; n < 12; ++n) a.ScrollDown();
  EXPECT_EQ(a.Top, 10);
  // The thumb travels 272 pixels from 78, so the last top line puts it at 350.
  EXPECT_EQ(a.Thumb->Top, 350);
  a.ScrollUp();
  // One line up is 9 of 10 steps: 2448 / 10 is cut to 244, which gives 322.
  EXPECT_EQ(a.Thumb->Top, 78 + 272 * 9 / 10);
  // Half of the travel: 136 * 10 / 272 = 5 as the top line.
  a.Thumb->Top = 78 + 136;
  a.ThumbMoved();
  EXPECT_EQ(a.Top, 5);
  Pick(0, 0);
  EXPECT_EQ(a.Picks(), std::vector<size_t>{5}) << "the row shows the line top + row";

  PrizePickColumn& b = Window().Column(1);  // 14 lines: never scrolls
  b.ScrollDown();
  // With 14 lines for 14 rows there is nothing to scroll, so a thumb moved to 200 must leave the
  // top line at 0 and end up back at 78.
  b.Thumb->Top = 200;
  b.ThumbMoved();
  b.PlaceThumb();
  EXPECT_EQ(b.Top, 0);
  EXPECT_EQ(b.Thumb->Top, 78);
}

}  // namespace
