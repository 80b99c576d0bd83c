// The expel window: a typed name is found among the players in view, checked against the own
// organisation and its offices, and sent by id or by name; the list text asks for all members.
#include "features/society/expel_gang.h"

#include <gtest/gtest.h>

#include <string>

#include "features/society/tests/org_windows_fixture.h"
#include "ui/wb_edit.h"

namespace {

class ExpelGangTest : public OrgWindowsTest {
 protected:
  TTal_ExpelGang& Open() {
    TTal_ExpelGang::Open();
    return *ExpelGang;
  }
};

TEST_F(ExpelGangTest, ATypedNameIsCheckedAndSent) {
  const struct {
    const char* name;
    std::vector<std::string> sent;
    const char* notice;
    bool stays;
  } cases[] = {
      {"", {}, nullptr, false},
      {"乙", {}, "此人不是帮内人", true},      // another organisation
      {"甲", {}, "此人不是帮众", true},        // an office holder
      {"bOB", {Raw({80, 6, 0, 0, 0})}, nullptr, false},  // any letter case
      {"Ghost", {Raw({80, 0, 0, 0, 0}) + "Ghost"}, nullptr, false},
  };
  for (const auto& c : cases) {
    TTal_ExpelGang& window = Open();
    EXPECT_EQ(MenuHandler->Modal, &window);
    EXPECT_EQ(MenuHandler->Focus, window.NameEditor) << "the name is typed at once";
    window.NameEditor->SetText(c.name);
    window.Confirm();
    EXPECT_EQ(TakeRequests(), c.sent) << c.name;
    EXPECT_EQ(bool(ExpelGang), c.stays) << c.name;
    if (c.notice) {
      EXPECT_EQ(NoticeTexts().back(), c.notice);
    }
    if (ExpelGang) ExpelGang->Close();
    EXPECT_EQ(MenuHandler->Modal, nullptr);
  }
  EXPECT_EQ(NoticeTexts().size(), 2u);
  EXPECT_EQ(SceneCtrl->pendingMemberName, "Ghost");
}

// A press on the list text asks for the members and marks the answer for the choice list; a
// press beside it does nothing.
TEST_F(ExpelGangTest, TheListTextAsksForAllMembers) {
  SceneCtrl->choiceListRequest = 1;
  TTal_ExpelGang& window = Open();
  EXPECT_EQ(SceneCtrl->choiceListRequest, 0) << "a new window forgets an old request";
  EXPECT_EQ(&Open(), &window) << "the panel's second opening shows the same window";
  const struct {
    int32_t x, y;
  } misses[] = {{349, 355}, {400, 349}, {400, 362}, {542, 355}};
  for (const auto& m : misses) window.MouseDown(kLeftButton, m.x, m.y);
  EXPECT_TRUE(TakeRequests().empty());
  window.MouseDown(kLeftButton, 541, 361);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({79, 7})});
  EXPECT_EQ(SceneCtrl->choiceListRequest, 1);
  EXPECT_FALSE(ExpelGang);
}

}  // namespace
