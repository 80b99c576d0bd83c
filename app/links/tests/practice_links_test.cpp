// Practice and the gear sums in the running client: a skill book's use starts the practice and
// the scene's tick repeats it through the skills answers, the server's practice result reaches
// the role's record through the resource family, and the sea headquarters' levels raise the
// defences the gear sums give the item window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/links/game_links.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "handlers/core/receive_dispatch.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "world/role/own_role.h"
#include "world/scene/services/high_level_skill.h"

namespace {

using namespace std::string_literals;

TEST(PracticeLinksTest, ABookPracticeRepeatsAndItsResultAndTheSeaLevelsReachTheController) {
  InstallGameLinks();
  wb_NowTime = 50000;
  Twb_Role& role = wb_Role1.Create();
  role.jing = 100;
  role.practiceRecords[1] = {1, 6, 5, 70};
  Tmev_HighLevelSkill& skill = HighLevelSkillController.Create();
  Commute.Create();
  MsgSender.Create();
  Cursor.Create();

  // Item use of book 58811 (mining, grade 1, levels 1-10): the panel keeps the book.
  Reach<ChatPort>().RememberPiece(58811, 0, 1);
  Reach<SkillsPort>().SetStartTime(wb_NowTime);
  Reach<SkillsPort>().PractiseWithBook(58811);
  EXPECT_EQ(TakeRawQueuedRequests(), std::vector<std::string>{"\xA0\x06\x01\x06"s});
  EXPECT_EQ(Cursor->Kind, 88);
  wb_NowTime += 8001;
  Reach<SkillsPort>().TickAdvancedSkill();
  EXPECT_EQ(TakeRawQueuedRequests(), std::vector<std::string>{"\xA0\x06\x01\x06"s});

  // 189.19: no pieces, the practice flag off: the record is left.
  DispatchLogged(189, "\x13\x00\x00\x00\x00\x00\x01\x06\x06\x80\x00\x00\x00"s);
  EXPECT_EQ(role.practiceRecords[1].word, 5);
  // The practice answer 189.8 with jing below 40 ends the practice; the next tick resets.
  DispatchLogged(189, "\x08\x01\x06\x06\x90\x00\x00\x00\x27\x00"s);
  EXPECT_EQ(role.practiceRecords[1].word, 6);
  EXPECT_EQ(skill.resumable.trainingStart, 0u);
  Reach<SkillsPort>().TickAdvancedSkill();
  EXPECT_EQ(Cursor->Kind, 0);

  // 194.6: sea levels (2, 3) and (4, 2).
  DispatchLogged(194, "\x06\x02\x03\x04\x02"s);
  Reach<SkillsPort>().CalcGearBonuses(0);
  Reach<SkillsPort>().CalcGearAttackDefence(0);
  EXPECT_EQ(skill.gearSums[3], 300);
  EXPECT_EQ(skill.iceSums[1], 100);
  FreeAllGlobals();
}

}  // namespace
