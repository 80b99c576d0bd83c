// The Go table: own moves and their refusals, the server's stones, captures, clocks, questions,
// the result and leaving, and bodies the table must refuse.
#include "games/board/go_game.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "games/board/wex_game_parts.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/kit_clock.h"
#include "ui/ports/chat_port.h"
#include "ui/tests/kit_fixture.h"
#include "world/role/own_role.h"
#include "world/scene/scene_answers.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/hosted_game.h"

namespace {

// Collects the notice lines so a test can compare them in order; the second argument of AddNotice
// is dropped. The ko refusal and the leaving messages are read from here, while questions are read
// from SGameMsgBox.
class GoNotices : public ChatPort {
 public:
  void AddNotice(const std::string& text, int32_t) override { lines.push_back(text); }
  std::vector<std::string> lines;
};

// Runs the table through the real host: SetUp starts game 36, which makes GoGame, and Started then
// begins play. In both, seats count from 0, but in request bodies the seat byte is the seat plus
// one, so the own seat 0 appears as 01 in the expected bytes.
class GoGameTest : public KitTest {
 protected:
  static constexpr uint32_t kOwnId = 500, kOpponentId = 600;
  // Order matters here: the own role, the table number and the two seats must be in place before
  // StartMiniGame, and game 36 must be registered with the host before it can be started. Table
  // number 7 is the 07 in the expected requests, and clock setting 15 gives both sides 15 minutes,
  // or 900000 ms.
  void SetUp() override {
    KitTest::SetUp();
    Commute.Create();
    MsgSender.Create();
    wb_Role1.Create().SetRoleId(int32_t(kOwnId));
    InstallSceneAnswers();  // the requests' table and seat
    // The layer owns the GoNotices object; the fixture keeps only a plain pointer to read its
    // lines.
    notices = &LayerAnswer<ChatPort>(std::make_unique<GoNotices>());
    SceneCtrl.Create();
    SceneCtrl->tableNumber = 7;
    SceneCtrl->tableSeats = {kOwnId, kOpponentId};
    SceneCtrl->clockSetting1 = 15;
    // The host is made only when none exists yet, so the registration below goes to whichever host
    // is current.
    if (!HostedGames) HostedGames.Create();
    RegisterGoGame(*HostedGames);
    SceneCtrl->StartMiniGame(36);
  }
  // Started, the win conditions closed, seat 0 (colour 1) to move.
  TB_GoGame& Started(uint8_t starter = 1) {
    // A visible box swallows presses on the board, so it is hidden before play. The queue is
    // emptied last, so a test sees only the requests it causes itself. Calling this again in a
    // loop gives a fresh game on the same object.
    TB_GoGame& game = *GoGame;
    SGameMsgBox->Visible = false;
    game.NewGame(starter, 120, 80);
    TakeQueuedRequests();
    return game;
  }
  // Joins the lines with nothing between them, so a text the box wraps can be compared whole. It
  // reads hidden boxes too and may return an old text, so tests that care whether a question is up
  // also check Visible.
  static std::string BoxText() {
    std::string text;
    for (const TB_SGameMsgLine& line : SGameMsgBox->Lines) text += line.Text;
    return text;
  }
  GoNotices* notices = nullptr;
};

// Looks at the state between the start of the hosted game and the first NewGame, so it must not go
// through Started. The sum of the two toMove entries is 0 only when neither seat has the turn.
TEST_F(GoGameTest, TheGameStartsWithTheWinConditionsAndNobodyToMove) {
  ASSERT_TRUE(GoGame);
  EXPECT_TRUE(SGameMsgBox->Visible);
  EXPECT_EQ(SGameMsgBox->Layout, 2);
  EXPECT_EQ(BoxText(), "胜利条件1.食子数大于对手或2.已方总棋子数>180");
  EXPECT_EQ(GoGame->toMove[0] + GoGame->toMove[1], 0);
  EXPECT_TRUE(GoGame->turnLabel.Blinking);
  EXPECT_FALSE(GoGame->turnLabel.Visible);
  EXPECT_FALSE(GoGame->lastMove.Visible) << "hidden until the first stone";
  EXPECT_TRUE(GoGame->active) << "resign, draw and abort act before the first game";
  SGameMsgBox->Visible = false;
  // The first box is hidden by hand before asking, and the question then replaces its text even
  // though no game has begun.
  GoGame->AskResign();
  EXPECT_EQ(BoxText(), "确定要认输？");
  EXPECT_TRUE(TakeQueuedRequests().empty()) << "table games send no start message";
}

TEST_F(GoGameTest, TheSecondSeatSendsSeatByteTwoWithColourTwo) {
  // Swapping the seats puts the own role in seat 1. NewGame's first argument is the starting
  // seat's byte, so 2 lets seat 1 begin with colour 1.
  SceneCtrl->tableSeats = {kOpponentId, kOwnId};
  TB_GoGame& game = Started(2);  // seat 1 holds colour 1 and moves first
  EXPECT_EQ(game.ownSeat, 1);
  EXPECT_EQ(game.ownColour, 1);
  EXPECT_TRUE(game.turnLabel.Visible);
  // Panels are indexed by side, not by seat: index 0 is the own side. NewGame's points are in seat
  // order, 120 then 80, so from seat 1 the own panel shows 80.
  EXPECT_EQ(game.panels[0][kGoPoints].text, "80") << "seat 1's points on the own side";
  EXPECT_EQ(game.panels[1][kGoPoints].text, "120");
  // The own side at the bottom, the opponent's at the top; seat 1's label one pixel right.
  EXPECT_EQ(std::pair(game.panels[0][kGoName].x, game.panels[0][kGoName].y), std::pair(709, 362));
  EXPECT_EQ(std::pair(game.panels[1][kGoName].x, game.panels[1][kGoName].y), std::pair(709, 11));
  EXPECT_EQ(game.panels[0][kGoLabel].x, 713);
  EXPECT_EQ(game.panels[1][kGoLabel].x, 712);
  game.MouseDown(0, 355, 160);
  // After 98 50 come table 07, seat byte 02, colour 01, row 05 and column 03.
  EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"98 50 07 02 01 05 03"});
}

TEST_F(GoGameTest, AnOwnClickMarksTheStoneAndSendsRowBeforeColumn) {
  TB_GoGame& game = Started();
  // Points are 21 pixels wide and high from (285, 45), so (355, 160) gives column 70 / 21 = 3 and
  // row 115 / 21 = 5. The arrays are indexed column first, points[3][5], while the request carries
  // 05 before 03.
  game.MouseDown(0, 355, 160);
  EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"98 50 07 01 01 05 03"});
  EXPECT_EQ(game.points[3][5].stone, 1);
  // The turn is given up as soon as the click is sent, without waiting for the server. That is why
  // the next press, on the free point (4, 5), sends nothing.
  EXPECT_EQ(game.toMove[0], 0);
  EXPECT_FALSE(game.turnLabel.Visible);
  game.MouseDown(0, 376, 160);
  EXPECT_TRUE(TakeQueuedRequests().empty()) << "out of turn";
}

// Pins the edges of the point rectangles. Column 0 covers x 285 to 305 and column 1 starts at 306;
// the last column, 18 or hex 12, ends at 285 + 19 * 21 - 1 = 683. Rows work the same way from 45,
// ending at 443.
TEST_F(GoGameTest, APressFindsThePointWhoseRectangleHoldsIt) {
  const struct {
    int32_t x, y;
    const char* sent;
  } cases[] = {
      {285, 45, "98 50 07 01 01 00 00"},  {305, 65, "98 50 07 01 01 00 00"},
      {306, 45, "98 50 07 01 01 00 01"},  {285, 66, "98 50 07 01 01 01 00"},
      {683, 443, "98 50 07 01 01 12 12"},
  };
  for (const auto& c : cases) {
    // A new game per case is needed: two cases press (0, 0), and the second is accepted only
    // because NewGame empties the board and gives the turn back.
    TB_GoGame& game = Started();
    game.MouseDown(0, c.x, c.y);
    EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{c.sent}) << c.x << "," << c.y;
  }
  TB_GoGame& game = Started();
  game.MouseDown(0, 684, 443);
  EXPECT_TRUE(TakeQueuedRequests().empty()) << "right of the last column";
}

// Apart from the button and outside cases, the press is the valid one at (3, 5), so the one
// condition changed by setUp is what stops it. Started runs before setUp, because it would
// otherwise undo the change.
TEST_F(GoGameTest, PressesThatDoNothing) {
  struct Case {
    const char* name;
    std::function<void(TB_GoGame&)> setUp;
    int32_t button, x, y;
  };
  const Case cases[] = {
      {"right button", [](TB_GoGame&) {}, 1, 355, 160},
      {"outside the board", [](TB_GoGame&) {}, 0, 200, 160},
      {"occupied point", [](TB_GoGame& g) { g.points[3][5].stone = 2; }, 0, 355, 160},
      {"question shown", [](TB_GoGame&) { SGameMsgBox->Visible = true; }, 0, 355, 160},
      {"inactive", [](TB_GoGame& g) { g.active = false; }, 0, 355, 160},
      {"opponent's turn", [](TB_GoGame& g) { g.NewGame(2, 0, 0); }, 0, 355, 160},
  };
  for (const Case& c : cases) {
    TB_GoGame& game = Started();
    c.setUp(game);
    game.MouseDown(c.button, c.x, c.y);
    EXPECT_TRUE(TakeQueuedRequests().empty()) << c.name;
  }
}

// Follows the ko point through its life: set by the server, refused with a notice, and cleared by
// the next stone of either side.
TEST_F(GoGameTest, TheKoPointIsRefusedForTheNextOwnMoveOnly) {
  TB_GoGame& game = Started();
  // Braces with numbers build a string from those byte values, here column 3 then row 5. With
  // parentheses the same arguments would mean three copies of byte 5.
  game.SetKoPoint(std::string{3, 5});
  game.MouseDown(0, 355, 160);
  EXPECT_TRUE(TakeQueuedRequests().empty());
  EXPECT_EQ(notices->lines, std::vector<std::string>{"此点为打劫点，下一手才能下"});
  EXPECT_EQ(game.points[3][5].stone, 0);
  game.SetKoPoint(std::string{3, 19});  // outside the board: ignored
  game.SetKoPoint(std::string{3});      // too short: ignored
  // The two bad bodies leave the earlier ko point in force and do not clear it. Unlike bad
  // captures or stones, they raise no RangeError.
  EXPECT_EQ(game.koColumn, 3);
  game.PlaceStone(1, 0, 0, 2);  // any stone clears the ko; the turn comes back
  game.MouseDown(0, 355, 160);
  EXPECT_EQ(TakeQueuedRequests().size(), 1u);
  game.PlaceStone(0, 3, 5, 1);
  // This ko is set while the opponent is to move, and the opponent's stone at (1, 1) clears it. It
  // has to be set again afterwards to test that an own move elsewhere clears it as well.
  game.SetKoPoint(std::string{10, 10});
  game.PlaceStone(1, 1, 1, 2);
  game.SetKoPoint(std::string{10, 10});
  game.MouseDown(0, 376, 160);  // elsewhere: the own move clears the ko too
  EXPECT_EQ(TakeQueuedRequests().size(), 1u);
  EXPECT_FALSE(game.koSet);
}

// The four asking methods share one contract: while the game is active they show their question
// and reset both end states, and while it is inactive they show nothing.
TEST_F(GoGameTest, EachAskingButtonClearsTheEndStates) {
  const struct {
    void (TB_GoGame::*ask)();
    const char* question;
  } cases[] = {{&TB_GoGame::AskResign, "确定要认输？"},
               {&TB_GoGame::AskDraw, "确定要求和？"},
               {&TB_GoGame::AskPass, "确定要放弃这一手？"},
               {&TB_GoGame::AskAbort, "确定要中止？"}};
  for (const auto& c : cases) {
    TB_GoGame& game = Started();
    // Both seats get a state beforehand, so a sum of 0 afterwards shows that the two were cleared
    // and not merely left at their starting value.
    game.endState = {kGoEndDraw, kGoEndAbort};
    (game.*c.ask)();
    EXPECT_EQ(BoxText(), c.question);
    EXPECT_EQ(game.endState[0] + game.endState[1], 0) << c.question;
    SGameMsgBox->Visible = false;
    game.active = false;
    (game.*c.ask)();
    EXPECT_FALSE(SGameMsgBox->Visible) << c.question << " while inactive";
  }
  // With starter 2 the opponent in seat 1 has the turn, so the own pass is not offered.
  TB_GoGame& game = Started(2);
  game.AskPass();
  EXPECT_FALSE(SGameMsgBox->Visible) << "a pass only on the own turn";
}

TEST_F(GoGameTest, AServerStoneCountsTheMoveSetsTheClockAndPassesTheTurn) {
  TB_GoGame& game = Started();
  game.PlaceStone(0, 5, 3, 1);
  // The second argument is the time used in seconds, not the time left: 15:00 less 30 seconds
  // shows 14:30.
  game.SetClock(0, 30);
  EXPECT_EQ(game.points[5][3].stone, 1);
  EXPECT_EQ(game.panels[0][kGoMoves].text, "24手");
  EXPECT_EQ(game.panels[0][kGoClock].text, "14:30");
  EXPECT_EQ(game.toMove[1], 1);
  EXPECT_EQ(game.toMove[0], 0);
  EXPECT_TRUE(game.lastMove.Visible);
  // The moves text counts down from 25. One stone has made it 24, and 23 more bring it to 1; the
  // next would give 0 and starts again at 25. The stones all go to (0, 0), as a server stone is
  // accepted on an occupied point.
  for (int i = 0; i < 23; ++i) game.PlaceStone(0, 0, 0, 1);
  EXPECT_EQ(game.panels[0][kGoMoves].text, "1手");
  game.PlaceStone(0, 0, 0, 1);
  EXPECT_EQ(game.panels[0][kGoMoves].text, "25手") << "a new period after the 25th stone";
}

// The argument is twice the wanted value, so an odd one is an exact half. 733 stands for 366.5 and
// gives 366, while 735 stands for 367.5 and gives 368; plain rounding up would put some markers
// one pixel off.
TEST_F(GoGameTest, MarkerHalvesRoundToEven) {
  const std::pair<int32_t, int32_t> cases[] = {{0, 0},     {1, 0},     {3, 2},    {5, 2},
                                               {734, 367}, {735, 368}, {733, 366}};
  for (const auto& [twice, half] : cases) EXPECT_EQ(GoHalfToEven(twice), half) << twice;
}

// Milliseconds are cut off, not rounded: 307999 ms is 307 whole seconds, or 5:07. Seconds keep two
// digits and minutes are not padded.
TEST_F(GoGameTest, ClockTexts) {
  const std::pair<int32_t, const char*> cases[] = {
      {15 * 60000, "15:00"}, {65000, "1:05"}, {0, "0:00"}, {307999, "5:07"}};
  for (const auto& [ms, text] : cases) EXPECT_EQ(GoClockText(ms), text) << ms;
}

// The capture is credited by the colour of the stone removed, since the body holds only column and
// row pairs. Starter 2 gives the own seat colour 2, which shows that the count follows the seat's
// colour and not the seat number.
TEST_F(GoGameTest, CapturedOwnStonesCountForTheOpponent) {
  TB_GoGame& game = Started(2);  // own seat 0 holds colour 2
  game.points[5][3].stone = 2;
  game.points[6][3].stone = 1;
  // The stone is colour 2, the own colour, so the opponent's panel 1 goes up. The colour 1 stone
  // at (6, 3) then counts for panel 0.
  game.RemoveCaptured(std::string{5, 3});
  EXPECT_EQ(game.panels[1][kGoCaptures].text, "食子:1");
  EXPECT_EQ(game.panels[0][kGoCaptures].text, "食子:0");
  game.RemoveCaptured(std::string{6, 3});
  EXPECT_EQ(game.panels[0][kGoCaptures].text, "食子:1");
  EXPECT_EQ(game.points[5][3].stone, 0);
}

// The time-out is found while drawing, so the tests move MainLoopClock and draw a frame. After
// exactly 900000 ms the clock stands at zero without having run out; one more millisecond triggers
// it.
TEST_F(GoGameTest, TheOwnClockRunningOutSendsTheTimeOutOnce) {
  TB_GoGame& game = Started();
  MainLoopClock += 15 * 60000;
  game.Draw(Handler());
  EXPECT_TRUE(TakeQueuedRequests().empty()) << "only more than the time left runs out";
  MainLoopClock += 1;
  game.Draw(Handler());
  // The second frame shows that the request goes out once: running out has made the game inactive.
  game.Draw(Handler());
  // The 04 after the seat byte is the time-out kind, and the final 00 is the value used when no
  // answer is being given.
  EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"98 52 07 01 04 00"});
  EXPECT_EQ(game.endState[0], kGoEndTimeOut);
  EXPECT_EQ(game.panels[0][kGoClock].text, "0:00");
  EXPECT_FALSE(game.active);
}

// Only the player whose time is up reports it. This side shows 0:00, keeps the game active and
// leaves the end states alone until the server speaks.
TEST_F(GoGameTest, TheOpponentsClockStopsAtZeroWithoutARequest) {
  TB_GoGame& game = Started(2);  // the opponent, seat 1, moves first
  game.endState = {kGoEndDraw, kGoEndDraw};
  MainLoopClock += 15 * 60000 + 1;
  game.Draw(Handler());
  EXPECT_TRUE(TakeQueuedRequests().empty());
  EXPECT_EQ(game.panels[1][kGoClock].text, "0:00");
  EXPECT_TRUE(game.active);
  EXPECT_EQ(game.endState[1], kGoEndDraw);
}

// Both states are set to a draw first. The time-out overwrites the own one and clears the
// opponent's, so an old draw request cannot decide the result text.
TEST_F(GoGameTest, TheOwnTimeOutReplacesEarlierEndStates) {
  TB_GoGame& game = Started();
  game.endState = {kGoEndDraw, kGoEndDraw};
  MainLoopClock += 15 * 60000 + 1;
  game.Draw(Handler());
  EXPECT_EQ(game.endState[0], kGoEndTimeOut);
  EXPECT_EQ(game.endState[1], kGoEndNone);
}

// The argument is a seat byte, so 1 is the own seat 0: its pass moves the turn without a box. Byte
// 2 is the opponent, whose pass is announced and brings the turn back.
TEST_F(GoGameTest, OnlyTheOpponentsPassIsAnnounced) {
  TB_GoGame& game = Started();
  game.OpponentPass(1);
  EXPECT_FALSE(SGameMsgBox->Visible);
  EXPECT_EQ(game.toMove[1], 1);
  game.OpponentPass(2);
  EXPECT_TRUE(SGameMsgBox->Visible);
  EXPECT_EQ(BoxText(), "对方放弃这一手");
  EXPECT_EQ(game.toMove[0], 1);
}

// Draws and aborts are counted separately from the other questions, three per game, and NewGame
// resets the count. The refusal uses layout 0 in place of the question's.
TEST_F(GoGameTest, AFourthDrawOrAbortIsRefused) {
  const struct {
    void (TB_GoGame::*ask)();
    // The question kind is not the kind byte that is sent: abort is question 4 but goes out as 03,
    // while draw is 2 in both.
    int32_t kind;
    const char* question;
    const char* sent;
    const char* refusal;
  } cases[] = {
      {&TB_GoGame::AskDraw, 2, "确定要求和？", "98 52 07 01 02 00",
       "求和的次数已超过三次，无法再使用"},
      {&TB_GoGame::AskAbort, 4, "确定要中止？", "98 52 07 01 03 00",
       "中断的次数已超过三次，无法再使用"},
  };
  for (const auto& c : cases) {
    TB_GoGame& game = Started();
    for (int i = 0; i < 3; ++i) {
      (game.*c.ask)();
      EXPECT_EQ(BoxText(), c.question);
      game.AnswerQuestion(true, c.kind);
    }
    EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>(3, c.sent));
    (game.*c.ask)();
    EXPECT_EQ(BoxText(), c.refusal);
    EXPECT_EQ(SGameMsgBox->Layout, 0);
    game.NewGame(1, 0, 0);
    (game.*c.ask)();
    EXPECT_EQ(BoxText(), c.question) << "a new game counts again";
  }
}

// The last byte of a 98 52 request tells its role: 00 makes the request, 01 agrees to the
// opponent's and 02 refuses it. Question kinds 12 and 14 are the answers to the opponent's draw
// and abort.
TEST_F(GoGameTest, OwnAnswersSendTheirRequests) {
  struct Case {
    int32_t kind;
    bool answer;
    std::vector<std::string> sent;
    bool stillActive;
  };
  const Case cases[] = {
      {1, true, {"98 52 07 01 01 00"}, false},
      {3, true, {"98 51 07 01"}, true},
      {4, true, {"98 52 07 01 03 00"}, true},
      {12, true, {"98 52 07 01 02 01"}, true},
      {12, false, {"98 52 07 01 02 02"}, true},
      {14, true, {"98 52 07 01 03 01"}, true},
      {1, false, {}, true},
      {5, true, {"98 53 07 01"}, false},
  };
  for (const Case& c : cases) {
    TB_GoGame& game = Started();
    game.AnswerQuestion(c.answer, c.kind);
    EXPECT_EQ(TakeQueuedRequests(), c.sent) << c.kind << " " << c.answer;
    // A resignation and a yes to another game stop play at once. Asking for an abort or agreeing
    // to one does not, nor does agreeing to a draw; a declined resignation changes nothing.
    EXPECT_EQ(game.active, c.stillActive) << c.kind << " " << c.answer;
  }
}

// The body is a seat byte and a kind: 1 for resigning, 4 for time-out, 7 for the 181 stones. For
// kind 7 the seat byte names the winner, but for 1 and 4 it names the loser.
TEST_F(GoGameTest, TheResultFollowsTheEndStates) {
  struct Case {
    std::string request;  // 184.104 body, none when empty
    const char* text;
  };
  const Case cases[] = {
      {std::string{1, 7}, "你的子已到181颗，你赢了！是否再玩一局？"},
      {std::string{2, 7}, "对方的子已到181颗，你输了！是否再玩一局？"},
      {std::string{2, 1}, "对方认输了 是否愿意继续下一局"},
      {std::string{1, 4}, "时间到！你输了！是否再玩一局？"},
      {std::string{2, 4}, "对方时间到！你赢了！是否再玩一局？"},
  };
  for (const Case& c : cases) {
    TB_GoGame& game = Started();
    game.HandleRequest(c.request);
    EXPECT_FALSE(game.active);
    game.ShowResult();
    EXPECT_EQ(BoxText(), c.text) << c.text;
    // Value is the question kind the box carries, and 5 is the one AnswerQuestion takes as the
    // answer to another game.
    EXPECT_EQ(SGameMsgBox->Value, 5);
  }
}

// The own state is looked at first, but a resignation there does not settle the text: with the
// opponent timed out, the opponent's state is used. The opponent's abort alone gives the bare
// question, and a pair that decides nothing shows no box.
TEST_F(GoGameTest, TheResultAsksByTheOwnEndStateThenTheOpponents) {
  const struct {
    uint8_t own, opponent;
    const char* text;  // none: no question
  } cases[] = {
      {kGoEndDraw, kGoEndNone, "对方愿意和局 是否愿意继续下一局"},
      {kGoEndAbort, kGoEndNone, "对方答应中止。是否再玩一局？"},
      {kGoEndResigned, kGoEndTimeOut, "对方时间到！你赢了！是否再玩一局？"},
      {kGoEndNone, kGoEndAbort, "是否再玩一局？"},
      {kGoEndPassed, kGoEndAgain, nullptr},
  };
  for (const auto& c : cases) {
    TB_GoGame& game = Started();
    game.endState = {c.own, c.opponent};
    game.ShowResult();
    EXPECT_FALSE(game.active);
    // Started has hidden the box in this round, so Visible can only be true if ShowResult opened
    // it.
    EXPECT_EQ(SGameMsgBox->Visible, c.text != nullptr) << int(c.own) << "/" << int(c.opponent);
    if (c.text) {
      EXPECT_EQ(BoxText(), c.text);
    }
  }
}

// Goes through the real button and not AnswerQuestion, so it also covers the link from the box
// back to the table.
TEST_F(GoGameTest, AgreeingToTheOpponentsAbortThroughTheBoxAsksForAnotherGame) {
  TB_GoGame& game = Started();
  game.HandleRequest(std::string{2, 3});
  EXPECT_EQ(BoxText(), "对方要求中止，同意吗？");
  EXPECT_EQ(game.endState[1], kGoEndAbort);
  // The pointer is put on the button and a frame drawn before the press. MouseDown only starts the
  // press; the answer comes from a later Draw, here 300 ms on.
  MoveMouse(SGameMsgBox->OkButton.X + 2, SGameMsgBox->OkButton.Y + 2);
  game.Draw(Handler());
  game.MouseDown(0, SGameMsgBox->OkButton.X + 2, SGameMsgBox->OkButton.Y + 2);
  MainLoopClock += 300;
  game.Draw(Handler());  // the box's button answers 250 ms after the press
  EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"98 52 07 01 03 01"});
  EXPECT_TRUE(SGameMsgBox->Visible);
  EXPECT_EQ(BoxText(), "是否再玩一局？");
  EXPECT_EQ(SGameMsgBox->Value, 5);
}

// Kind 5 frees GoGame inside HandleRequest, so no reference to the game is kept here.
TEST_F(GoGameTest, TheServersLeaveRequestLeavesTheTableAtOnce) {
  Started().HandleRequest(std::string{1, 5});
  EXPECT_FALSE(GoGame);
  EXPECT_EQ(TakeQueuedRequests(),
            (std::vector<std::string>{"98 BE 07 03", "98 16 05 00", "24 05 01"}));
}

TEST_F(GoGameTest, AnsweringNoLeavesTheTableAndEndsTheGame) {
  TB_GoGame& game = Started();
  game.HandleRequest(std::string{1, 7});
  game.ShowResult();
  // This call frees the game, which leaves the reference dangling; from here on only the GoGame
  // holder may be looked at.
  game.AnswerQuestion(false, 5);
  EXPECT_FALSE(GoGame);
  // The refusal, 98 53 with 02, has to go out before the leave requests and the game's end.
  EXPECT_EQ(TakeQueuedRequests(),
            (std::vector<std::string>{"98 53 07 02", "98 BE 07 03", "98 16 05 00", "24 05 01"}));
}

// The same kind 2 message is read in two ways. With two bytes it is the opponent's request; with a
// third byte, after an own request, it is the reply: 2 refuses and play goes on, 1 agrees and ends
// it.
TEST_F(GoGameTest, TheOpponentsDrawRequestIsAskedAndAnAnswerToOursShown) {
  TB_GoGame& game = Started();
  game.HandleRequest(std::string{2, 2});
  EXPECT_EQ(BoxText(), "要求和局...，同意吗？");
  EXPECT_EQ(game.endState[1], kGoEndDraw);
  // The own end state is what records that this player asked, so it is set by hand before the
  // reply is delivered.
  game.endState = {kGoEndDraw, 0};  // this player asked
  game.HandleRequest(std::string{2, 2, 2});
  EXPECT_EQ(BoxText(), "对方不答应，游戏继续。");
  EXPECT_TRUE(game.active);
  game.HandleRequest(std::string{2, 2, 1});
  EXPECT_FALSE(game.active);
}

// Kind 6 only shows a message. The table is kept and nothing is sent until the player answers
// question kind 6, unlike kind 5, which leaves at once.
TEST_F(GoGameTest, TheOpponentLeavingIsAcknowledgedBeforeTheEnd) {
  TB_GoGame& game = Started();
  game.HandleRequest(std::string{2, 6});
  EXPECT_EQ(BoxText(), "对方已离开此局");
  EXPECT_TRUE(TakeQueuedRequests().empty());
  ASSERT_TRUE(GoGame);
  game.AnswerQuestion(true, 6);
  EXPECT_EQ(TakeQueuedRequests(),
            (std::vector<std::string>{"98 BE 07 03", "98 16 05 00", "24 05 01"}))
      << "the leave pair once, then the game's end";
  EXPECT_FALSE(GoGame);
}

TEST_F(GoGameTest, APlayerLeavingIsLoggedWithOrWithoutAGame) {
  Started();
  // Bytes 1 to 4 are the player's id with the low byte first: 0x58 and 2 make 0x0258, or 600. The
  // last byte picks the line, 2 for leaving and 1 for too few chips.
  GoPlayerLeft(std::string{1, 0x58, 2, 0, 0, 2});  // the opponent, 600
  EXPECT_EQ(notices->lines, std::vector<std::string>{"对方离开游戏"});
  EXPECT_FALSE(GoGame);
  EXPECT_EQ(TakeQueuedRequests(),
            (std::vector<std::string>{"98 BE 07 03", "98 16 05 00", "24 05 01"}));
  // The first call has ended the game, so the second runs without one: it still logs its line but
  // must send nothing.
  notices->lines.clear();
  GoPlayerLeft(std::string{1, 0x58, 2, 0, 0, 1});
  EXPECT_EQ(notices->lines, std::vector<std::string>{"筹码不足，无法进行游戏..."})
      << "without a game the player list names him (it does not know him)";
  EXPECT_TRUE(TakeQueuedRequests().empty());
}

// Bad bodies throw RangeError before anything is touched, so a caller that catches it still has a
// consistent table.
TEST_F(GoGameTest, BodiesOutsideTheTableAreRefusedWithNothingChanged) {
  struct Case {
    const char* name;
    std::function<void(TB_GoGame&)> call;
  };
  const Case cases[] = {
      {"capture odd byte",
       [](TB_GoGame& g) {
         g.RemoveCaptured(std::string{5, 3, 4});
       }},
      {"capture column 19",
       [](TB_GoGame& g) {
         // The first pair is good and names the stone placed below; only the second is off the
         // board. The stone must survive, so the whole body has to be checked before the first
         // removal.
         g.RemoveCaptured(std::string{5, 3, 19, 0});
       }},
      {"capture row 19",
       [](TB_GoGame& g) {
         g.RemoveCaptured(std::string{0, 19});
       }},
      {"stone column 19", [](TB_GoGame& g) { g.PlaceStone(0, 19, 0, 1); }},
      {"stone row 200", [](TB_GoGame& g) { g.PlaceStone(0, 0, 200, 1); }},
      {"stone seat 2", [](TB_GoGame& g) { g.PlaceStone(2, 0, 0, 1); }},
      {"stone colour 3", [](TB_GoGame& g) { g.PlaceStone(0, 0, 0, 3); }},
      {"clock seat 2", [](TB_GoGame& g) { g.SetClock(2, 1); }},
      {"pass seat byte 0", [](TB_GoGame& g) { g.OpponentPass(0); }},
      {"pass seat byte 3", [](TB_GoGame& g) { g.OpponentPass(3); }},
      {"request empty", [](TB_GoGame& g) { g.HandleRequest({}); }},
      {"request cut", [](TB_GoGame& g) { g.HandleRequest(std::string{2}); }},
      {"request seat byte 3",
       [](TB_GoGame& g) {
         g.HandleRequest(std::string{3, 1});
       }},
      {"left cut",
       [](TB_GoGame&) {
         // One byte short: the id is complete but the byte that picks the line is missing.
         GoPlayerLeft(std::string{1, 0x58, 2, 0, 0});
       }},
  };
  for (const Case& c : cases) {
    TB_GoGame& game = Started();
    // A stone at (5, 3) is what the capture cases would remove if they acted before checking.
    game.points[5][3].stone = 1;
    EXPECT_THROW(c.call(game), RangeError) << c.name;
    EXPECT_EQ(game.points[5][3].stone, 1) << c.name;
    EXPECT_EQ(game.captures[0] + game.captures[1], 0) << c.name;
    EXPECT_EQ(game.toMove[0], 1) << c.name;
    EXPECT_TRUE(game.active) << c.name;
    EXPECT_TRUE(TakeQueuedRequests().empty()) << c.name;
  }
}

// The codes fall into four ranges: 1 to 4, 11 to 14, 128 to 132 and 138 to 142. The picture number
// counts from the start of its range, so 132 gives woman05; the tested codes just outside give an
// empty name.
TEST_F(GoGameTest, PortraitPictures) {
  const std::pair<int32_t, const char*> cases[] = {
      {1, "man01"},      {4, "man04"},      {5, ""},          {11, "bman01"},
      {14, "bman04"},    {128, "woman01"},  {132, "woman05"}, {133, ""},
      {138, "bwoman01"}, {142, "bwoman05"}, {0, ""},          {143, ""}};
  for (const auto& [code, name] : cases)
    EXPECT_EQ(WexPortraitEntry(FigurePortrait(code)), name) << code;
}

}  // namespace
