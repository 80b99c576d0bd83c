// The pill-effect list: running pill timers with their time left, and the line format.
#include "windows/skills/pill_effect_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/stopwatch.h"
#include "tests/support/fake_clock.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/role/own_role.h"

namespace {

class PillEffectListTest : public ListProcedureTest {
 protected:
  FakeClock clock_;
};

TEST_F(PillEffectListTest, LinesPadShortNamesAndDropLongOnes) {
  // 90,061,000 ms is 90,061 s: 86,400 + 3,600 + 60 + 1, one of each unit. The three-letter name is
  // filled to 16 columns.
  AddPillLine(*list_, "abc", 90061000);
  // Fifteen characters already get no padding, not even one space.
  AddPillLine(*list_, std::string(15, 'n'), 59000);
  // Twenty is the longest name kept; a time of zero adds no text.
  AddPillLine(*list_, std::string(20, 'm'), 0);
  AddPillLine(*list_, std::string(21, 'x'), 1000);
  EXPECT_EQ(list_->Lines,
            (std::vector<std::string>{"abc" + std::string(13, ' ') + "1天1时1分1秒",
                                      std::string(15, 'n') + "59秒", std::string(20, 'm')}));
}

TEST_F(PillEffectListTest, OnlyPillTimersStillRunningAreListed) {
  Twb_Role& role = wb_Role1.Create();
  const int64_t now = LocalTimeMs();
  // The odd 500 ms is dropped from the time gone, so 7200 - 100 = 7100 s remain, shown as 1 h 58
  // min 20 s.
  role.itemUse.pillTimers[0] = {true, now - 100500, 7200};   // 100 whole seconds gone
  // Exactly the full duration has passed: zero left is not listed.
  role.itemUse.pillTimers[1] = {true, now - 7200000, 7200};  // ran out
  // Its whole time is left, so only the false flag keeps it out.
  role.itemUse.pillTimers[2] = {false, now, 7200};
  ShowPillEffectList(*list_);
  EXPECT_EQ(list_->Lines, std::vector<std::string>{"煞气不减丹      1时58分20秒"});
  EXPECT_TRUE(list_->Shown);
  EXPECT_EQ(list_->Mode, 2);
  EXPECT_FALSE(list_->OnChoose);
}

}  // namespace
