// The authorised names list filled through the housing answers: what it shows, how far it
// scrolls, the organisation line and the lists that fill it without showing it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/housing/housing_answers.h"
#include "features/housing/permit_list_form.h"
#include "ui/ports/housing_port.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_scroll.h"

namespace {

using Strings = std::vector<std::string>;

// Fills the list through the port, as its callers do, then reads the window's fields directly.
// Names collect in the window until it is closed, so a test that needs a fresh list closes the old
// one first.
class PermitListFormTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    InstallHousingAnswers();
  }
  // Gives N0 up to N(n-1), so each line differs from the others.
  static Strings Names(int n) {
    Strings names;
    for (int i = 0; i < n; ++i) names.push_back("N" + std::to_string(i));
    return names;
  }
  void Fill(bool flag, const Strings& names, bool show = true) {
    Reach<HousingPort>().FillPermitList(flag, names, show);
  }
};

TEST_F(PermitListFormTest, AnEmptyListShowsTheTitleLinesAloneModal) {
  Fill(false, {});
  ASSERT_TRUE(PermitFriListForm);
  Tmev_PermitFriListForm& list = *PermitFriListForm;
  EXPECT_TRUE(list.Visible);
  EXPECT_EQ(Handler().Modal, &list);
  EXPECT_EQ(list.ShownLines, 0);
  EXPECT_STREQ(list.OrganisationLine(), "~你尚未授权给你的组织~");
  Frame();
  // The global lets go of the window at once, before the tick, so the reference taken above is not
  // used after this call.
  list.CloseClicked();
  EXPECT_FALSE(PermitFriListForm);
  EXPECT_EQ(Handler().Modal, nullptr);
  Handler().Tick();
}

TEST_F(PermitListFormTest, TwelveNamesStayTheThirteenthScrollsOnce) {
  struct Case {
    int names, downs, top;
  } cases[] = {{12, 1, 0}, {13, 1, 1}, {13, 3, 1}, {20, 9, 8}};
  // Twelve lines fit, so the greatest top line is the number of names less 12: 13 names give 1, 20
  // names give 8. Steps beyond it change nothing.
  for (const Case& c : cases) {
    Fill(false, Names(c.names));
    Tmev_PermitFriListForm& list = *PermitFriListForm;
    EXPECT_EQ(list.ShownLines, 12) << c.names;
    for (int i = 0; i < c.downs; ++i) list.ScrollDown();
    EXPECT_EQ(list.TopLine, c.top) << c.names << " names, " << c.downs << " steps";
    Frame();
    // Without this close the next case would append its names to these and its count would be
    // wrong.
    list.Close();
    Handler().Tick();
  }
  Fill(false, Names(20));
  Tmev_PermitFriListForm& list = *PermitFriListForm;
  list.TopLine = 4;
  list.PlaceThumb();
  EXPECT_EQ(list.Thumb->Top, 78 + 222 * 4 / 8);
  // 300 is 78 + 222, the end of the travel, which maps back to the greatest top line.
  list.Thumb->Top = 300;
  list.ThumbMoved();
  EXPECT_EQ(list.TopLine, 8);
  list.ScrollUp();
  EXPECT_EQ(list.TopLine, 7);
}

TEST_F(PermitListFormTest, ListsAppendTheFlagIsNeverClearedAndAHiddenListWaits) {
  Fill(false, {"Ann", ""}, false);
  ASSERT_TRUE(PermitFriListForm);
  Tmev_PermitFriListForm& list = *PermitFriListForm;
  EXPECT_FALSE(list.Visible) << "a furniture list of another model fills without showing";
  Fill(true, {"Bo"}, false);
  EXPECT_STREQ(list.OrganisationLine(), "~你已经授权给你的组织~");
  Fill(false, {"Cy"});
  EXPECT_STREQ(list.OrganisationLine(), "~你已经授权给你的组织~");
  EXPECT_EQ(list.Names, (Strings{"Ann", "", "Bo", "Cy"})) << "an empty name is a line of its own";
  EXPECT_EQ(list.ShownLines, 4);
  EXPECT_TRUE(list.Visible);
  // Names after the showing count from the next one.
  Fill(false, Names(10), false);
  // The window now holds 14 names, but the count was taken when it was shown, so a fill without
  // showing leaves it at 4 and the drawing must cope with the difference.
  EXPECT_EQ(list.LineCount, 4);
  Frame();
}

}  // namespace
