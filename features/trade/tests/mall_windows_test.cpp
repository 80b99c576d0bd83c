/*
 * Drives the mall's hint window through its static call and checks its placement, its limits on
 * text and its hold on the modal slot; both tests read the one shared form, so a second call
 * refills the window that is already there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/trade/mall_hint_form.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_button.h"

namespace {

using MallHintTest = KitTest;

TEST_F(MallHintTest, TheHintIsCentredOnTheMouseAndKeptOnTheScreen) {
  struct Case {
    int32_t mouseX, mouseY;
    int32_t left, top;
  };
  // The first case puts the corner 158 left of the mouse and 144 above it, half of a 316 by 288
  // window; on the 800 by 600 screen the last case therefore stops at 484 and 312.
  const Case cases[] = {{400, 300, 242, 156}, {10, 10, 0, 0}, {790, 590, 484, 312}};
  for (const Case& c : cases) {
    MoveMouse(c.mouseX, c.mouseY);
    TWex_ShowHint::ShowLines({"one"});
    EXPECT_EQ(ShowHintForm->Left, c.left) << c.mouseX;
    EXPECT_EQ(ShowHintForm->Top, c.top) << c.mouseX;
  }
  // One window, registered once.
  EXPECT_EQ(Handler().WindowCount, 1);
}

TEST_F(MallHintTest, TheHintShowsAtMostTenLinesModalUntilClosed) {
  std::vector<std::string> lines(12, "line");
  lines[0] = std::string(200, 'x');
  TWex_ShowHint::ShowLines(lines);
  TWex_ShowHint& hint = *ShowHintForm;
  ASSERT_EQ(hint.Lines.size(), 10u);
  EXPECT_EQ(hint.Lines[0].size(), 128u);
  EXPECT_EQ(hint.LastLine, 9);
  EXPECT_TRUE(hint.Shown);
  EXPECT_EQ(Handler().Modal, &hint);
  EXPECT_EQ(Handler().Focus, &hint);
  EXPECT_EQ(hint.CloseButton->Kind, 9);
  hint.CloseButton->MouseDown(kLeftButton, 0, 0);
  EXPECT_FALSE(hint.Shown);
  EXPECT_EQ(Handler().Modal, nullptr);
  // Without lines nothing is drawn past the end.
  TWex_ShowHint::ShowLines({});
  EXPECT_TRUE(hint.Lines.empty());
  Frame();
}

}  // namespace
