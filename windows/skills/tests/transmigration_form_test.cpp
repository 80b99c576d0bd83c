// The attribute allocation: the bands around the starting values, the rules of the kinds, the
// reset and the request.
#include "windows/skills/transmigration_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "windows/tests/list_procedure_fixture.h"

namespace {

// The tests call the window's click handlers directly and read values, bases and freePoints back,
// so a limit shows as a click that changes nothing.
class TransmigrationTest : public ListProcedureTest {
 protected:
  // The OK test reads its refusal from MessageForm, so the form must exist before a window is
  // opened.
  void SetUp() override {
    ListProcedureTest::SetUp();
    MessageForm.Create();
  }
  // Fills the window as an answer would: values[k] becomes attribute k through SetValue, which
  // also gives ResetClicked its starting value, then kind and points are written directly. Tests
  // may call it again without closing the window.
  NQVTransmigration& Open(uint8_t kind, int32_t freePoints, std::vector<uint8_t> values) {
    OpenTransmigration();
    NQVTransmigration& window = *TransmigrationWindow;
    for (size_t k = 0; k < values.size(); ++k) window.SetValue(int32_t(k), values[k]);
    window.kind = kind;
    window.freePoints = freePoints;
    return window;
  }
  // How far attribute 0 goes down from its base by single steps, and up with free points to
  // spare (kind 1 moves points).
  static std::pair<int32_t, int32_t> Range(NQVTransmigration& window) {
    // Each click takes one point; the loop ends at zero or at the first click without effect. From
    // 25 under kind 1, ten clicks reach 15 and the eleventh leaves it there.
    while (window.values[0] > 0) {
      const int32_t before = window.values[0];
      window.MinusClicked(0);
      if (window.values[0] == before) break;
    }
    // The low end is read first because the reset puts the base back. The 50 points are set after
    // it and exceed the longest climb in the tables, 15 steps, so only the kind's rules stop the
    // climb.
    const int32_t low = window.values[0];
    window.ResetClicked();
    window.freePoints = 50;
    while (true) {
      const int32_t before = window.values[0];
      window.PlusClicked(0);
      if (window.values[0] == before) break;
    }
    return {low, window.values[0]};
  }
};

TEST_F(TransmigrationTest, TheBandsFollowTheBaseValue) {
  const struct {
    uint8_t base;
    int32_t low, high;
  } cases[] = {{25, 15, 35}, {30, 24, 36}, {15, 15, 21}};
  for (const auto& c : cases) {
    NQVTransmigration& window = Open(1, 0, {c.base, 50, 50, 50, 50, 50, 50});
    EXPECT_EQ(Range(window), std::make_pair(c.low, c.high)) << int(c.base);
  }
}

TEST_F(TransmigrationTest, KindRulesOfPlusAndMinus) {
  NQVTransmigration& capped = Open(7, 1, {90, 88, 30, 30, 30, 30, 30});
  capped.PlusClicked(0);
  EXPECT_EQ(capped.values[0], 90);
  EXPECT_EQ(capped.freePoints, 1);

  NQVTransmigration& added = Open(5, 1, {30, 30, 30, 30, 30, 30, 30});
  // Only the value is written, so the base stays 30 and 24 is the bottom of its band, 30 - 6.
  // Attribute 0 still stands at its base, where kind 5 answers a minus with a notice.
  added.values[1] = 24;
  added.MinusClicked(0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"无法使用"});
  added.MinusClicked(1);
  EXPECT_TRUE(TakeNotices().empty()) << "the bottom of the band says nothing";
  EXPECT_EQ(added.values[0], 30);
}

// How far one attribute moves under each kind: kind 11 keeps to 15..30 without bands, the kinds
// that add a point take nothing back, kind 7 stops at 90, every kind stops above 99.
TEST_F(TransmigrationTest, EachKindMovesAnAttributeWithinItsOwnLimits) {
  // Kind 9 ends at 100 because a plus at 99 still counts and the next one is refused. Kind 11
  // climbs from 15 to 30, past the 21 a band would allow.
  const struct {
    uint8_t kind, base;
    int32_t low, high;
  } cases[] = {{2, 25, 15, 35},  {12, 30, 24, 36}, {4, 30, 24, 36}, {8, 15, 15, 21},
               {11, 15, 15, 30}, {11, 30, 15, 30}, {5, 30, 30, 36}, {9, 88, 88, 100},
               {7, 88, 88, 90},  {3, 30, 29, 30}};
  for (const auto& c : cases) {
    NQVTransmigration& window = Open(c.kind, 0, {c.base, 50, 50, 50, 50, 50, 50});
    EXPECT_EQ(Range(window), std::make_pair(c.low, c.high)) << int(c.kind) << " " << int(c.base);
  }
  TakeNotices();
}

TEST_F(TransmigrationTest, KindThreeMovesOnePointThenLocksUntilReset) {
  NQVTransmigration& window = Open(3, 0, {30, 30, 30, 30, 30, 30, 30});
  window.MinusClicked(0);
  window.PlusClicked(1);
  EXPECT_EQ(window.values[0], 29);
  EXPECT_EQ(window.values[1], 31);
  EXPECT_EQ(window.freePoints, 0);
  // Attributes 3 and 6 were never clicked, so their hidden buttons show that the lock covers the
  // whole window.
  EXPECT_FALSE(window.plusButtons[3]->Visible);
  EXPECT_FALSE(window.minusButtons[6]->Visible);
  window.ResetClicked();
  EXPECT_EQ(window.values, window.bases);
  EXPECT_TRUE(window.plusButtons[3]->Visible);
  EXPECT_TRUE(window.minusButtons[6]->Visible);
}

TEST_F(TransmigrationTest, OKWithAFreePointRefusesOtherwiseSendsTheKindsRequest) {
  NQVTransmigration& window = Open(5, 1, {30, 30, 30, 30, 30, 30, 30});
  window.OKClicked();
  EXPECT_EQ(MenuHandler->Modal, MessageForm.get());
  EXPECT_EQ(MessageForm->Prompt, "属性点未分配完毕");
  EXPECT_TRUE(TakeSent().empty());
  // The refusal left MessageForm modal; it is closed before the requests are tried.
  MessageForm->Close();
  // The request is 141 and the seven values in order; kind 6 adds a last byte, 5. Values 1 to 7
  // all differ, so a swapped pair would show.
  const struct {
    uint8_t kind;
    std::string request;
  } cases[] = {{1, Bytes().U8(141).U8(1).U8(2).U8(3).U8(4).U8(5).U8(6).U8(7).str()},
               {6, Bytes().U8(141).U8(1).U8(2).U8(3).U8(4).U8(5).U8(6).U8(7).U8(5).str()}};
  for (const auto& c : cases) {
    NQVTransmigration& w = Open(c.kind, 0, {1, 2, 3, 4, 5, 6, 7});
    w.OKClicked();
    EXPECT_EQ(TakeSent(), std::vector<std::string>{c.request}) << int(c.kind);
    EXPECT_TRUE(TransmigrationWindow) << "the window waits for the answer";
  }
  CloseTransmigration();
  EXPECT_FALSE(TransmigrationWindow);
}

}  // namespace
