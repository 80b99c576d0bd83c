// The five-in-a-row table with a filled table context: own moves and fives, the server's
// stones, clocks, questions, results and leaving, and the input it drops.
#include "games/board/gobang_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/mouse_over.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/kit_clock.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/scene_port.h"
#include "ui/tests/kit_fixture.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

using Strings = std::vector<std::string>;

constexpr int32_t kOwnId = 501, kOtherId = 502;

// Answers both ports from one object. The hall seat {7, 0} agrees with the 07 01 in the expected
// requests, where the seat byte is the seat plus one.
struct GoBangLink : ScenePort, ChatPort {
  HallSeat OwnHallSeat() const override { return {7, 0}; }
  void AddNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  Strings notices;
};

class GoBangTableTest : public KitTest {
 protected:
  // The table is created directly and not through the host, so the game number 39 is set by hand.
  // Clock setting 30 means 30 seconds a move, kept by the timers in hundredths as 3000.
  void SetUp() override {
    KitTest::SetUp();
    link_ = &LayerAnswer<ScenePort, ChatPort>(std::make_unique<GoBangLink>());
    wb_Role1.Create().roleId = kOwnId;
    PlayerManager.Create();
    Commute.Create();
    MsgSender.Create();
    SceneCtrl.Create();
    SceneCtrl->tableNumber = 7;
    SceneCtrl->tableSeats = {uint32_t(kOwnId), uint32_t(kOtherId)};
    SceneCtrl->clockSetting1 = 30;
    SceneCtrl->miniGameNumber = 39;
    table_ = &GoBangTable.Create();
  }
  // Starter 1: the own seat 0 plays colour 1 and has the turn.
  TB_GoBang& Started() {
    table_->NewGame(1, 100, 200);
    return *table_;
  }
  // Aims five pixels inside the point's 21-pixel square, clear of its edges.
  static void Press(TB_GoBang& t, int32_t column, int32_t row) {
    t.MouseDown(0, 0, 285 + 21 * column + 5, 45 + 21 * row + 5);
  }
  // Returns an empty text for a hidden or missing box, so comparing with "" means that no question
  // is up.
  static std::string BoxText() {
    std::string text;
    if (!GoBangQuestionBox || !GoBangQuestionBox->Visible) return text;
    for (const TB_SGameMsgLine& line : GoBangQuestionBox->Lines) text += line.Text;
    return text;
  }
  // Timers, blinking and delayed questions advance only in Draw, so moving the clock alone would
  // change nothing.
  void Tick(uint32_t ms) {
    MainLoopClock += ms;
    table_->Draw();
  }
  GoBangLink* link_ = nullptr;
  TB_GoBang* table_ = nullptr;
};

TEST_F(GoBangTableTest, NewGameSetsColoursTurnAndPanels) {
  ManManager.Create(4000).AddOwnMan();
  GetOwnMan()->player = PlayerManager->GetPlayer(PlayerManager->AddPlayer(kOwnId));
  GetOwnMan()->player->name = "Me";
  PlayerManager->GetPlayer(PlayerManager->AddPlayer(kOtherId))->name = "Lan";
  TB_GoBang& t = Started();
  EXPECT_EQ(t.panels[0].name, "Me") << "the own side from the own role";
  EXPECT_EQ(t.panels[1].name, "Lan");
  EXPECT_EQ(t.ownSeat, 0);
  EXPECT_EQ(t.ownColour, 1);
  EXPECT_TRUE(t.moveTimers[0].Running);
  EXPECT_FALSE(t.moveTimers[1].Running);
  EXPECT_EQ(t.moveTimers[0].Remaining, 3000u);
  EXPECT_TRUE(t.turnLabel.Visible);
  EXPECT_EQ(t.panels[0].points, "100");
  EXPECT_EQ(t.panels[1].points, "200");
  EXPECT_EQ(t.panels[1].stones, "材0手");
  // The second seat with starter 1 plays colour 2 and waits.
  SceneCtrl->tableSeats = {uint32_t(kOtherId), uint32_t(kOwnId)};
  // The panels stay with their seats here: after the swap the own name moves to panel 1. Starter 2
  // afterwards gives seat 1 colour 1 and the turn.
  t.NewGame(1, 0, 0);
  EXPECT_EQ(t.ownSeat, 1);
  EXPECT_EQ(t.ownColour, 2);
  EXPECT_FALSE(t.turnLabel.Visible);
  EXPECT_EQ(t.panels[1].name, "Me") << "the own name follows the own seat";
  EXPECT_EQ(t.panels[0].name, "Lan");
  t.NewGame(2, 0, 0);
  EXPECT_EQ(t.ownColour, 1);
  EXPECT_TRUE(t.moveTimers[1].Running);
}

TEST_F(GoBangTableTest, OwnFiveIsSentAfterItsMoveAndKeepsTheTurn) {
  TB_GoBang& t = Started();
  // Four stones are set directly, without counting as moves, so the stones text reads 1 after the
  // press completes the five.
  for (int32_t c = 6; c <= 9; ++c) t.points[c][9].stone = 1;
  Press(t, 10, 9);
  // The move goes first, then the five with the same row and column, 09 and 0A, and direction 02
  // for horizontal.
  EXPECT_EQ(TakeQueuedRequests(), (Strings{"98 6E 07 01 01 09 0A", "98 71 07 01 01 09 0A 02"}));
  EXPECT_EQ(t.points[10][9].stone, 1);
  EXPECT_EQ(t.panels[0].stones, "材1手");
  EXPECT_FALSE(t.moveTimers[1].Running) << "the turn does not pass";
  EXPECT_FALSE(t.active);
  // The five blinks: hidden in the lower half of each second, steady after 5 s.
  Tick(600);
  // Blinking goes by the time left: 5000 - 600 = 4400 ms, and 400 lies in the lower half of its
  // second. At 1100 ms there are 3900 left, and 900 lies in the upper half, so the stone shows
  // again.
  EXPECT_EQ(t.points[8][9].shown, 0);
  Tick(500);
  EXPECT_EQ(t.points[8][9].shown, 1);
  Tick(5000);
  EXPECT_EQ(t.points[8][9].shown, 1);
  EXPECT_EQ(t.blinkTimers[0], nullptr);
}

TEST_F(GoBangTableTest, SixInARowWinsAndAPlainMovePassesTheTurn) {
  TB_GoBang& t = Started();
  Press(t, 3, 3);
  EXPECT_EQ(TakeQueuedRequests(), (Strings{"98 6E 07 01 01 03 03"}));
  EXPECT_TRUE(t.moveTimers[1].Running);
  Press(t, 4, 4);  // out of turn
  EXPECT_TRUE(TakeQueuedRequests().empty());
  // The opponent's stone brings the turn back, without which the next own press would be dropped.
  t.PlaceStone(1, 5, 5, 2);
  // Row 3 is left open, so the press joins two groups into six stones, rows 0 to 5. The final 00
  // is the vertical direction.
  for (int32_t r : {0, 1, 2, 4, 5}) t.points[0][r].stone = 1;
  Press(t, 0, 3);
  EXPECT_EQ(TakeQueuedRequests(), (Strings{"98 6E 07 01 01 03 00", "98 71 07 01 01 03 00 00"}));
}

// The press has already placed and counted the stone, so the server's copy must not count it
// again, mark it or move the turn. The clock is still taken: 30 - 12 = 18 seconds, or 1800.
TEST_F(GoBangTableTest, EchoOfTheOwnMoveChangesOnlyTheClock) {
  TB_GoBang& t = Started();
  Press(t, 10, 9);
  TakeQueuedRequests();
  t.PlaceStone(0, 10, 9, 1);
  t.SetClock(0, 12);
  EXPECT_EQ(t.panels[0].stones, "材1手");
  EXPECT_FALSE(t.lastMoveMarker.Visible);
  EXPECT_TRUE(t.moveTimers[1].Running) << "still the opponent's turn";
  EXPECT_EQ(t.moveTimers[0].Remaining, 1800u);
  t.SetClock(1, 31);
  // The time left stops at zero: 30 - 31 would otherwise wrap to a huge unsigned value.
  EXPECT_EQ(t.moveTimers[1].Remaining, 0u) << "more than the full time";
}

TEST_F(GoBangTableTest, OpponentStoneCountsMarksAndEndsOnAFive) {
  TB_GoBang& t = Started();
  // An own move is needed first to hand the turn to the opponent.
  Press(t, 0, 0);
  for (int32_t c = 1; c <= 4; ++c) t.points[c][c].stone = 2;
  t.PlaceStone(1, 5, 5, 2);
  EXPECT_EQ(t.panels[1].stones, "材1手");
  EXPECT_TRUE(t.lastMoveMarker.Visible);
  // Centred on the point, the halves rounded to even: (390 + 411 - 24) / 2, (150 + 171 - 24) / 2.
  EXPECT_EQ(t.lastMoveMarker.X, 388);
  EXPECT_EQ(t.lastMoveMarker.Y, 148);
  EXPECT_FALSE(t.active) << "the opponent's five ends the game";
  EXPECT_FALSE(t.moveTimers[0].Running);
  EXPECT_EQ(t.blinkTimers.size(), 5u);
  // The opponent's five is found here as well, but only its mover sends the 98 71 request.
  EXPECT_TRUE(TakeQueuedRequests().size() == 1) << "only the own move; the mover reports";
}

TEST_F(GoBangTableTest, WinnerIsAskedOnlyAfterThreeSeconds) {
  TB_GoBang& t = Started();
  t.GameWon(0);
  // The wait has to be exceeded: at exactly 3000 ms the question is still held back, and it comes
  // one millisecond later.
  Tick(3000);
  EXPECT_EQ(BoxText(), "");
  Tick(1);
  EXPECT_EQ(BoxText(), "你赢了！是否再玩一局？");
  t.GameWon(1);
  Tick(3001);
  EXPECT_EQ(BoxText(), "你输了！是否再玩一局？");
}

TEST_F(GoBangTableTest, OwnTimeOutSendsOnceAndAsks) {
  Started();
  Tick(29990);
  EXPECT_TRUE(TakeQueuedRequests().empty());
  // The ticks add up to 30010 ms, just past the 30 seconds. The 03 in the request is the time-out
  // kind, and the question follows in the same frame.
  Tick(20);
  EXPECT_EQ(TakeQueuedRequests(), (Strings{"98 6F 07 01 03 00"}));
  EXPECT_EQ(BoxText(), "时间到！是否再玩一局？");
  Tick(40000);
  EXPECT_TRUE(TakeQueuedRequests().empty()) << "the ended game's clock stands";
}

TEST_F(GoBangTableTest, OpponentTimeOutSendsNothing) {
  TB_GoBang& t = Started();
  Press(t, 1, 1);
  TakeQueuedRequests();
  // Same delay as for the own time-out, but this side neither reports it nor ends the game.
  Tick(30010);
  EXPECT_TRUE(TakeQueuedRequests().empty());
  EXPECT_GT(t.moveTimers[1].Remaining, 2900u) << "starts again from the full time";
}

TEST_F(GoBangTableTest, QuestionsAndTheirAnswers) {
  TB_GoBang& t = Started();
  t.AskDraw();
  EXPECT_EQ(BoxText(), "确定要求和？");
  // The limit counts confirmed requests, not questions shown: one AskDraw and three yes answers
  // use it up.
  for (int i = 0; i < 3; ++i) t.AnswerQuestion(true, kGoBangAskDraw);
  EXPECT_EQ(TakeQueuedRequests(), (Strings(3, "98 6F 07 01 02 00")));
  t.AskDraw();
  EXPECT_EQ(BoxText(), "求和的次数已超过三次，无法再使用");
  EXPECT_EQ(GoBangQuestionBox->Layout, 0);
  // The explicit length keeps zero bytes in the bodies below, which a plain literal would be cut
  // at. The bytes are seat, kind and answer.
  t.HandleRequest(std::string("\x02\x02\x02", 3));  // the answer to the own request
  EXPECT_EQ(BoxText(), "对方不答应，游戏继续。");
  EXPECT_EQ(GoBangQuestionBox->Layout, 2);
  EXPECT_TRUE(t.active);
  t.HandleRequest(std::string("\x01\x02\x00", 3));  // the own seat's echo asks nothing
  EXPECT_EQ(BoxText(), "对方不答应，游戏继续。");
  // With the own request forgotten, the next draw message from seat 2 is a new question and not a
  // reply.
  t.endState = {};
  t.HandleRequest(std::string("\x02\x02\x00", 3));
  EXPECT_EQ(BoxText(), "要求和局...，同意吗？");
  EXPECT_EQ(t.endState[1], kGoBangEndDraw);
  t.AnswerQuestion(true, kGoBangAskDrawAnswer);
  t.AnswerQuestion(false, kGoBangAskDrawAnswer);
  EXPECT_EQ(TakeQueuedRequests(), (Strings{"98 6F 07 01 02 01", "98 6F 07 01 02 02"}));
  t.AskResign();
  EXPECT_EQ(BoxText(), "确定要认输？");
  t.AnswerQuestion(true, kGoBangAskResign);
  EXPECT_EQ(TakeQueuedRequests(), (Strings{"98 6F 07 01 01 00"}));
  EXPECT_FALSE(t.active);
  t.ShowResult();
  EXPECT_EQ(BoxText(), "你输了！是否再玩一局？");
  t.AnswerQuestion(true, kGoBangAskAgain);
  EXPECT_EQ(TakeQueuedRequests(), (Strings{"98 70 07 01"}));
}

TEST_F(GoBangTableTest, PressesTakeThePointsEdgesAndAnotherGameWaits) {
  TB_GoBang& t = Started();
  // (495, 234) is the first pixel of column 10, row 9. The second press, at (536, 107), is still
  // inside (11, 2), but the first has given the turn away.
  t.MouseDown(0, 0, 285 + 21 * 10, 45 + 21 * 9);          // the point's top-left pixel
  t.MouseDown(0, 0, 285 + 21 * 12 - 1, 45 + 21 * 3 - 1);  // the last pixel of (11, 2): not its turn
  EXPECT_EQ(TakeQueuedRequests(), (Strings{"98 6E 07 01 01 09 0A"}));
  t.AnswerQuestion(true, kGoBangAskAgain);
  EXPECT_EQ(TakeQueuedRequests(), (Strings{"98 70 07 01"}));
  EXPECT_FALSE(t.active) << "until the server's new game";
  EXPECT_FALSE(t.moveTimers[1].Running);
  EXPECT_EQ(t.endState[0], kGoBangEndAgain);
}

// The own state is tried first, yet an own resignation gives way to the opponent's time-out. The
// opponent's draw alone yields only the bare question.
TEST_F(GoBangTableTest, ResultTextFollowsTheEndStates) {
  struct Case {
    uint8_t own, other;
    const char* text;
  };
  const Case cases[] = {
      {2, 0, "对方愿意和局 是否愿意继续下一局"},
      {4, 0, "时间到！你输了！是否再玩一局？"},
      {1, 4, "对方时间到！你赢了！是否再玩一局？"},
      {0, 1, "对方认输了 是否愿意继续下一局"},
      {0, 2, "是否再玩一局？"},
  };
  TB_GoBang& t = Started();
  for (const Case& c : cases) {
    t.endState = {c.own, c.other};
    t.ShowResult();
    EXPECT_EQ(BoxText(), c.text) << int(c.own) << "," << int(c.other);
  }
}

TEST_F(GoBangTableTest, TheResignButtonAsksAfterItsPress) {
  TB_GoBang& t = Started();
  MoveMouse(705 + 40, 186 + 20);
  ::MouseX = 745;
  ::MouseY = 206;
  // One frame is drawn with the pointer on the button before it is pressed. The question then
  // opens from a later frame, and showing it sends nothing.
  t.Draw();
  t.MouseDown(0, 0, 745, 206);
  EXPECT_EQ(BoxText(), "") << "the button answers 250 ms after the press";
  Tick(251);
  EXPECT_EQ(BoxText(), "确定要认输？");
  EXPECT_TRUE(TakeQueuedRequests().empty());
}

TEST_F(GoBangTableTest, ResultAndTheServersLeaveEndThePlay) {
  TB_GoBang& t = Started();
  t.ShowResult();
  EXPECT_FALSE(t.active);
  EXPECT_EQ(BoxText(), "") << "no end state, no text";
  t.HandleRequest(std::string("\x02\x04\x00", 3));
  EXPECT_EQ(TakeQueuedRequests(), (Strings{"98 BE 07 03", "98 16 05 00", "24 05 01"}));
  // The opponent left (kind 5, no answer byte): the pair goes out when the player acknowledges.
  t.NewGame(1, 0, 0);
  // Two bytes are enough for this kind, while a draw message of two bytes is dropped.
  t.HandleRequest("\x02\x05");
  EXPECT_FALSE(t.active);
  EXPECT_EQ(BoxText(), "对方已离开此局");
  EXPECT_EQ(GoBangQuestionBox->Layout, 2);
  EXPECT_TRUE(TakeQueuedRequests().empty());
  t.AnswerQuestion(true, kGoBangAskLeft);
  EXPECT_EQ(TakeQueuedRequests(), (Strings{"98 BE 07 03", "98 16 05 00", "24 05 01"}));
}

TEST_F(GoBangTableTest, LeavingSendsThePairAndEndsTheGame) {
  TB_GoBang& t = Started();
  t.AnswerQuestion(false, kGoBangAskAgain);
  // The refusal, 98 70 with 02, goes ahead of the leave pair and the game's end.
  EXPECT_EQ(TakeQueuedRequests(),
            (Strings{"98 70 07 02", "98 BE 07 03", "98 16 05 00", "24 05 01"}));
}

TEST_F(GoBangTableTest, PlayerLeftLogsTheLineAndLeaves) {
  PlayerManager->GetPlayer(PlayerManager->AddPlayer(kOtherId))->name = "Lan";
  // Frees the table that table_ points to, so this test works through GoBangTable from here on.
  GoBangTable.Free();
  // The id has its low byte first: F6 01 is 0x01F6, or 502. The last byte picks the line, 2 for
  // leaving and 1 for too few chips.
  GoBangPlayerLeft(std::string("\x04\xF6\x01\x00\x00\x02", 6));
  EXPECT_EQ(link_->notices, (Strings{"Lan离开游戏"}));
  EXPECT_TRUE(TakeQueuedRequests().empty()) << "no game: only the line";
  GoBangTable.Create().NewGame(1, 0, 0);
  GoBangPlayerLeft(std::string("\x04\xF6\x01\x00\x00\x01", 6));
  EXPECT_EQ(link_->notices.back(), "Lan筹码不足，无法进行游戏...");
  EXPECT_EQ(TakeQueuedRequests(), (Strings{"98 BE 07 03", "98 16 05 00", "24 05 01"}));
}

// Bad input is ignored here without an exception, unlike at the Go table, so the checks below look
// for unchanged state. Nineteen is one past the last column and row, and 2 is one past the last
// seat.
TEST_F(GoBangTableTest, MalformedInputIsDropped) {
  TB_GoBang& t = Started();
  t.PlaceStone(0, 19, 3, 2);
  t.PlaceStone(0, 3, 19, 2);
  t.PlaceStone(2, 3, 3, 2);
  t.PlaceStone(1, 3, 3, 7);
  t.SetClock(2, 5);
  t.GameWon(2);
  t.NewGame(3, 0, 0);
  for (const std::string& cut : {std::string(), std::string("\x02"), std::string("\x02\x02"),
                                 std::string("\x00\x01\x00", 3), std::string("\x03\x01\x00")})
    t.HandleRequest(cut);
  EXPECT_EQ(t.Stones(), GoBangStones{});
  EXPECT_TRUE(t.active);
  EXPECT_EQ(t.endState, (std::array<uint8_t, 2>{}));
  EXPECT_EQ(t.resultPending, 0);
  EXPECT_EQ(BoxText(), "");
  // The last byte is missing, so not even the notice is written.
  GoBangPlayerLeft(std::string("\x04\xF6\x01\x00\x00", 5));
  EXPECT_TRUE(link_->notices.empty());
  EXPECT_TRUE(TakeQueuedRequests().empty());
}

}  // namespace
