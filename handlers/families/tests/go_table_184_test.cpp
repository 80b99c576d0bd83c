// Message 184's Go sub-codes through the dispatcher to the running Go table: the stone's byte
// order, and every sub-code cut at each length dropped without touching the table.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "games/board/go_game.h"
#include "games/board_games_answers.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/tests/social_fixture.h"
#include "ui/kit_clock.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/hosted_game.h"

namespace {

class GoTable184Test : public SocialTest {
 protected:
  // The seats and clock setting are filled in and the game registered before StartMiniGame. The
  // ASSERT stops a test whose set-up left no GoGame, since the bodies dereference it.
  void SetUp() override {
    SocialTest::SetUp();
    InstallBoardGamesAnswers();
    SceneCtrl->tableNumber = 7;
    SceneCtrl->tableSeats = {uint32_t(kOwnId), 600};
    SceneCtrl->clockSetting1 = 15;
    if (!HostedGames) HostedGames.Create();
    RegisterGoGame(*HostedGames);
    SceneCtrl->StartMiniGame(36);
    ASSERT_TRUE(GoGame);
  }
  // The sub-code travels as the first byte of message 184, ahead of the body.
  static void Send(uint8_t sub, const std::string& body) {
    DispatchLogged(184, std::string(1, char(sub)) + body);
  }
};

TEST_F(GoTable184Test, AStoneNamesItsRowBeforeItsColumn) {
  Send(100, std::string{1, 0, 0, 0, 0, 0, 0, 0, 0});
  // The time comes low byte first: 0x1E, 0 is 30 seconds used, so the 15 minutes set in SetUp show
  // as 14:30. Seat byte 1 is panel 0, and the turn passes to toMove[1].
  Send(101, std::string{1, 1, 3, 5, 0x1E, 0});
  TB_GoGame& game = *GoGame;
  EXPECT_EQ(game.points[5][3].stone, 1) << "column 5, row 3";
  EXPECT_EQ(game.panels[0][kGoMoves].text, "24手");
  EXPECT_EQ(game.panels[0][kGoClock].text, "14:30");
  EXPECT_EQ(game.toMove[1], 1);
  // Captures name the column first, the reverse of 101, so 5, 3 takes the stone just placed at
  // points[5][3].
  Send(102, std::string{5, 3});
  EXPECT_EQ(game.panels[1][kGoCaptures].text, "食子:1");
}

TEST_F(GoTable184Test, EveryGoSubCodeCutAtEachLengthIsDropped) {
  struct Case {
    uint8_t sub;
    std::string whole;  // the smallest body the table acts on
  };
  const std::vector<Case> cases = {
      {100, std::string{1, 0, 0, 0, 0, 0, 0, 0, 0}},
      {101, std::string{1, 1, 3, 5, 0x1E, 0}},
      {102, std::string{5, 3}},
      {103, std::string{2}},
      {104, std::string{2, 1}},
      {198, std::string{1, 0x58, 2, 0, 0, 2}},
  };
  for (const Case& c : cases) {
    for (size_t length = 0; length < c.whole.size(); ++length) {
      if (c.sub == 102 && length == 0) continue;  // an empty capture list is whole
      GoGame->NewGame(1, 0, 0);
      // A planted stone of colour 2 gives a cut body something to disturb: a 101 that acted would
      // put colour 1 here, and a 102 would lift it.
      GoGame->points[5][3].stone = 2;
      TakeRequests();
      TakeNotices();
      Send(c.sub, c.whole.substr(0, length));
      ASSERT_TRUE(GoGame) << int(c.sub) << " cut at " << length;
      EXPECT_EQ(GoGame->points[5][3].stone, 2) << int(c.sub) << " cut at " << length;
      EXPECT_EQ(GoGame->toMove[0], 1) << int(c.sub) << " cut at " << length;
      EXPECT_TRUE(GoGame->active) << int(c.sub) << " cut at " << length;
      EXPECT_TRUE(TakeRequests().empty()) << int(c.sub) << " cut at " << length;
    }
  }
  // Points outside the board, in every message that names one.
  for (const auto& [sub, body] :
       std::vector<std::pair<uint8_t, std::string>>{{101, std::string{1, 1, 19, 5, 0, 0}},
                                                    {101, std::string{3, 1, 1, 1, 0, 0}},
                                                    {102, std::string{5, 3, 0, 19}},
                                                    {102, std::string{5, 3, 1}}}) {
    // In turn: row 19, a leading byte of 3, a good pair followed by one off the board, and a pair
    // missing its row. The last two show that a capture list is checked whole before a stone is
    // lifted.
    Send(sub, body);
    EXPECT_EQ(GoGame->points[5][3].stone, 2) << int(sub);
  }
}

TEST_F(GoTable184Test, APlayerLeavingGoIsLoggedAfterTheGameEnded) {
  Send(105, {});
  GoGame->AnswerQuestion(false, 5);
  ASSERT_FALSE(GoGame);
  // Emptied so that the comparison below sees just what 198 adds, not notices left from ending the
  // game.
  TakeNotices();
  Send(198, std::string{1, 0x58, 2, 0, 0, 2});
  EXPECT_EQ(TakeNotices(), Strings{"离开游戏"});
}

}  // namespace
