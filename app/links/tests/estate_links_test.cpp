// The shell shows the logistics lists in the shared selection list and reads the sect-merge
// invitation switch from the per-role settings; the logistics centre's permit mode and
// authorised names reach the name prompt's list.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/game_set.h"
#include "base/globals.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/text_input_form.h"
#include "ui/wb_menu.h"
#include "windows/chat/lists/vorn_form.h"
#include "world/scene/services/high_level_skill.h"

namespace {

TEST(EstateLinksTest, TheBankListShowsItsLinesAndTheChosenOneIsRewritten) {
  InstallGameLinks();
  MenuHandler.Create();
  TVorn_Form& list = SelectionList.Create();
  Reach<ChatPort>().ShowList(LogisticsList::kBankToStore, {{"a x 3", 28007}, {"b x 1", 45001}});
  EXPECT_TRUE(list.Shown);
  EXPECT_EQ(list.Mode, 2);
  EXPECT_EQ(list.Title, "请选择欲存放物品");
  EXPECT_EQ(list.BackPictureName, "get003");
  EXPECT_EQ(list.Lines, (std::vector<std::string>{"a x 3", "b x 1"}));
  EXPECT_EQ(list.Values, (std::vector<int32_t>{28007, 45001}));
  list.ChosenLine = 1;
  EXPECT_EQ(Reach<ChatPort>().ChosenLine(), 2);
  Reach<ChatPort>().ReplaceLine(2, "b x 0");
  Reach<ChatPort>().ReplaceLine(3, "none");
  EXPECT_EQ(list.Lines, (std::vector<std::string>{"a x 3", "b x 0"}));

  EXPECT_FALSE(Reach<ShellPort>().SectMergeInvitesOn());
  GameSet.Create();
  GameSet->Options[28] = 1;
  EXPECT_TRUE(Reach<ShellPort>().SectMergeInvitesOn());
  FreeAllGlobals();
}

// Granting offers the friends; revoking and showing offer the names already authorised.
TEST(EstateLinksTest, ThePermitModeChoosesTheNamePromptsList) {
  InstallGameLinks();
  MenuHandler.Create();
  GameSet.Create().FriendNames = {"Friend"};
  HighLevelSkillController.Create().authorisedNames = {"Ann", "", "Bo", "", ""};
  const struct {
    int32_t mode;
    std::vector<std::string> entries;
  } cases[] = {{1, {"Friend"}}, {2, {"Ann", "Bo"}}, {3, {"Ann", "Bo"}}};
  for (const auto& c : cases) {
    Reach<SkillsPort>().SetPorterOrderKind(c.mode);
    EXPECT_EQ(Reach<SkillsPort>().AuthorisationMode(), c.mode);
    EXPECT_EQ(ListTextInputForm.Create(uint8_t(6)).Entries, c.entries) << c.mode;
    ListTextInputForm.Free();
  }
  FreeAllGlobals();
}

}  // namespace
