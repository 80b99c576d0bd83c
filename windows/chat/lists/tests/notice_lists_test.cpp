// The death-notice query, the time queries and the answer to a scheduled role deletion.
#include "windows/chat/lists/notice_lists.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/port_layers.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "windows/chat/lists/server_lists.h"
#include "windows/tests/list_procedure_fixture.h"

namespace {

using namespace std::string_literals;

// These tests open the notice menus with ShowServerList or ShowRoleDeletionList and check what a
// chosen line shows or sends. In the death-notice menu a choice fills the same list again with
// texts from NoticeGame, whereas the time queries and the deletion answer only send a request.
// Click closes the list before running its procedure, so a list that shows afterwards must have
// been opened by the procedure.
struct NoticeGame final : KitRelay {
  std::vector<std::string> DeathNoticeTexts(bool killer) const override {
    return killer ? std::vector<std::string>{"you killed a"}
                  : std::vector<std::string>{"b killed you", "c killed you"};
  }
};

class NoticeListsTest : public ListProcedureTest {
 protected:
  // A click on line n of the open list, which closes it first as a click does.
  void Click(int32_t line) {
    // The procedure is copied before the list closes, so the call does not depend on what closing
    // does to OnChoose.
    const ListProcedure procedure = list_->OnChoose;
    list_->CloseList();
    procedure(line);
  }
};

TEST_F(NoticeListsTest, TheDeathNoticeMenuFillsTheListWithTheChosenNotices) {
  LayerAnswer<BattlePort, ShellPort, ChatPort, ScenePort, BattleStagePort>(
      std::make_unique<NoticeGame>());
  RelayNotices(*notices_);
  for (const int32_t line : {1, 2}) {
    ShowServerList(255, 100, "");
    Click(line);
    EXPECT_TRUE(list_->Shown);
    EXPECT_EQ(list_->Mode, 2);
    EXPECT_EQ(list_->Width, 500);
    EXPECT_FALSE(list_->HoverHighlight);
    if (line == 1) {
      EXPECT_EQ(list_->Title, "死亡公告查询-被杀公告");
      EXPECT_EQ(list_->Lines, (std::vector<std::string>{"b killed you", "c killed you"}));
    } else {
      EXPECT_EQ(list_->Title, "死亡公告查询-杀人公告");
      EXPECT_EQ(list_->Lines, std::vector<std::string>{"you killed a"});
    }
    list_->CloseList();
  }
}

TEST_F(NoticeListsTest, TimeQueriesAndTheDeletionAnswerSendTheirRequests) {
  ShowServerList(255, 138, "");
  Click(1);
  ShowServerList(255, 138, "");
  Click(2);
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"\x31\x85"s, "\x31\xB5"s}));

  ShowRoleDeletionList(*list_, "2027/1/2");
  EXPECT_EQ(list_->Subtitle, "2027/1/2");
  // Integer division gives 147, so the subtitle starts at 115.
  EXPECT_EQ(list_->SubtitleLeft, 295 / 2 - 32);
  EXPECT_EQ(list_->Lines.size(), 6u);
  // The procedure is called directly and not through Click, so the one open list serves all the
  // lines that must stay silent.
  for (const int32_t line : {1, 2, 3, 5, 6}) list_->OnChoose(line);
  EXPECT_TRUE(Sent().empty()) << "only line 4 answers";
  list_->OnChoose(4);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x31\xC3"s});
}

}  // namespace
