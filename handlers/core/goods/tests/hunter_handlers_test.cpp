// The monsters' messages: the game time that sends them home to rest (51), the reports on single
// monsters (161, 162); and the lists of ground items, relics and monster reports cut at every
// length, which apply their whole records only.
#include "handlers/core/goods/hunter_handlers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/errors.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "handlers/core/ground_handlers.h"
#include "handlers/core/man_handlers.h"
#include "handlers/core/receive_dispatch.h"
#include "tests/support/bytes.h"
#include "world/men/followers/hunter_manager.h"
#include "world/men/man_manager.h"
#include "world/men/managers/body_manager.h"
#include "world/men/managers/gd_item_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/stage_tables.h"

namespace {

// Feeds hand-built payloads to the monster, ground-item and relic handlers and checks what they
// change in the global managers. The fixture builds those globals before each test and frees them
// afterwards, so a test sees only the effects of its own messages. Payloads go straight to a
// handler or through Dispatch by message number, and the results are read back from the managers.
constexpr int32_t kHunterOwnId = 900;

class HunterHandlersTest : public ::testing::Test {
 protected:
  // Man 33 is added so that a report can name a chased man other than the own one. Only the
  // numbers 0 to 3 belong to monsters.
  void SetUp() override {
    wb_NowTime = 50000;
    SceneCtrl.Create();
    PlayerManager.Create();
    ManManager.Create(kHunterOwnId).AddOwnMan();
    ManManager->AddMan(33);
    wb_Role1.Create().SetRoleId(kHunterOwnId);
    StageTables.Create();
    HunterManager.Create();
    GdItemManager.Create();
    BodyManager.Create();
    for (uint16_t n = 0; n < 4; ++n) HunterManager->AddHunter(n, n, 50001);
  }
  // The clock is put back by hand, so the 50000 of SetUp does not reach tests outside this
  // fixture.
  void TearDown() override {
    FreeAllGlobals();
    wb_NowTime = 0;
  }
  // Dereferences the manager's answer directly, so n must be a number that SetUp added.
  static const Twb_Hunter& Monster(uint16_t n) { return *HunterManager->GetHunter(n); }
};

TEST_F(HunterHandlersTest, ReportsTakeTheTwoByteValueAsTheChasedMansId) {
  // Two records of seven bytes: number, state byte, man id and a last two-byte value. State byte 1
  // with man 33 sets monster 1 chasing him, whatever the 0xFFFF behind the id holds; state byte 2
  // marks monster 2.
  HandleHunterList(Bytes().U16(1).U8(1).U16(33).U16(0xFFFF).U16(2).U8(2).U16(0).U16(0));
  EXPECT_EQ(Monster(1).State, Twb_Hunter::kChasing);
  EXPECT_EQ(Monster(1).ChaseTargetId, 33);
  EXPECT_EQ(Monster(2).State, Twb_Hunter::kMarked);
  // This message lists monster numbers alone, so the target becomes the own man and the contact
  // time the current clock, 50000.
  HandleHunterRemove(Bytes().U16(3).U16(9));  // 9 is no monster
  EXPECT_EQ(Monster(3).State, Twb_Hunter::kChasing);
  EXPECT_EQ(Monster(3).ChaseTargetId, kHunterOwnId);
  EXPECT_EQ(Monster(3).ContactTime, wb_NowTime);
}

// The game time (its clock and online time are the man handlers' tests) puts every monster back
// to rest.
// The receive dispatcher hands messages 161 and 162 to these handlers.
TEST_F(HunterHandlersTest, TheDispatcherHandsBothReportsOn) {
  Dispatch(161, Bytes().U16(2).U8(1).U16(33).U16(0).str());
  EXPECT_EQ(Monster(2).State, Twb_Hunter::kChasing);
  EXPECT_EQ(Monster(2).ChaseTargetId, 33);
  Dispatch(162, Bytes().U16(1).str());
  EXPECT_EQ(Monster(1).ChaseTargetId, kHunterOwnId);
}

TEST_F(HunterHandlersTest, TheGameTimeResetsTheMonsters) {
  // Monster 1 is set chasing first, so its rest below can come only from the game time.
  HandleHunterList(Bytes().U16(1).U8(1).U16(33).U16(0));
  HandleHunterData(Bytes().U32(51).U32(1200));
  EXPECT_EQ(Monster(1).State, Twb_Hunter::kResting);
  EXPECT_THROW(HandleHunterData(Bytes().U32(52).U16(1)), RangeError);
}

TEST_F(HunterHandlersTest, ListsCutAtEveryLengthApplyTheirWholeRecordsOnly) {
  struct Case {
    const char* what;
    std::string payload;
    size_t recordSize;
    std::function<void(const std::string&)> handle;
    std::function<int32_t()> applied;
  };
  const Case cases[] = {
      {"61",
       Bytes()
           .U16(20006)
           .U16(4)
           .U8(3)
           .U16(10)
           .U16(20)
           .U16(20007)
           .U16(4)
           .U8(3)
           .U16(11)
           .U16(20)
           .U16(20008)
           .U16(4)
           .U8(3)
           .U16(12)
           .U16(20),
       9, HandleGroundItemList, [] { return GdItemManager->Count; }},
      {"66",
       Bytes()
           .I32(0)
           .U16(40937)
           .U16(1)
           .U16(10)
           .U16(20)
           .I32(5)
           .U16(40937)
           .U16(1)
           .U16(11)
           .U16(20)
           .I32(6)
           .U16(40937)
           .U16(1)
           .U16(12)
           .U16(20),
       12, HandleBodyList, [] { return BodyManager->Count; }},
      {"161",
       Bytes().U16(0).U8(2).U16(0).U16(0).U16(1).U8(2).U16(0).U16(0).U16(2).U8(2).U16(0).U16(0), 7,
       HandleHunterList,
       [] {
         // The monsters exist before the message, so their number would show nothing; each record
         // carries state byte 2, and the marked ones are counted instead.
         int32_t marked = 0;
         for (uint16_t n = 0; n < 4; ++n) marked += Monster(n).State == Twb_Hunter::kMarked;
         return marked;
       }},
  };
  for (const Case& c : cases) {
    for (size_t cut = 0; cut <= c.payload.size(); ++cut) {
      SCOPED_TRACE(std::string(c.what) + " cut at " + std::to_string(cut));
      // Records applied at the previous cut would add to the count, so every cut starts from new
      // globals.
      TearDown();
      SetUp();
      const std::string part = c.payload.substr(0, cut);
      // With records of 9 bytes, cut 18 passes and applies two, while cut 20 throws but must still
      // have applied 20 / 9 = 2.
      if (cut % c.recordSize == 0) {
        EXPECT_NO_THROW(c.handle(part));
      } else {
        EXPECT_THROW(c.handle(part), RangeError);
      }
      EXPECT_EQ(c.applied(), int32_t(cut / c.recordSize));
    }
  }
}

}  // namespace
