/*
 * Tests the rules of a four-seat tile game and the table that plays it. The first tests check
 * plain functions for winning hands, sorting and portraits. The others start a table in the
 * fixture, feed it server bodies by sub-code, move MainLoopClock by hand and call the table's
 * tick, draw and mouse methods. They then compare its public state and the sent packets, written
 * as hex text. Sent() also empties the list of packets, so a check sees what came after the last
 * one; a seat list has to come first wherever ids must match seats.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/board/chess_mj_hand.h"
#include "games/board/chess_mj_score.h"
#include "games/board/chess_mj_table.h"
#include "games/board/sgame_widgets.h"
#include "games/board/sheet_animation.h"
#include "games/board/wex_feeling.h"
#include "games/board/wex_game_parts.h"
#include "games/board/wex_msg_form.h"
#include "games/board/wex_num.h"
#include "gfx/mouse_over.h"
#include "tests/support/bytes.h"
#include "ui/kit_clock.h"
#include "ui/wb_menu.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/hosted_game.h"
#include "world/tests/role_fixture.h"

namespace {

TEST(ChessMjHandTest, WinningHands) {
  struct Case {
    ChessMjHand hand;
    uint8_t piece;
    bool wins;
  };
  // Four held codes and the candidate; 0 is an empty slot. Held 4 5 6 9 with 9 split into the set
  // 4 5 6 and the pair 9 9, while 10 leaves 9 and 10 unpaired.
  for (const Case& c : std::vector<Case>{
           {{4, 5, 6, 7}, 7, true},  // a set and two soldiers
           {{7, 7, 7, 7}, 7, true},  // five soldiers
           {{4, 5, 6, 1}, 8, true},  // a set and both generals outside it
           {{4, 5, 6, 9}, 9, true},  // a set and a pair outside it
           {{7, 7, 7, 2}, 2, true},  // three soldiers and a pair
           {{11, 12, 13, 14}, 14, true},
           {{9, 9, 4, 5}, 6, true},    // the first pair in slot order, before the set
           {{7, 7, 7, 0}, 2, true},    // an empty slot adds no code
           {{7, 7, 7, 7}, 2, false},   // four soldiers never win
           {{1, 2, 3, 8}, 9, false},   // the generals' set holds a general
           {{4, 5, 6, 4}, 9, false},   // the pair lies in the set
           {{4, 5, 6, 4}, 4, false},   // the candidate pairs inside the set
           {{1, 2, 4, 5}, 6, false},   // a set and two loose pieces
           {{2, 3, 9, 10}, 5, false},  // no full set
           {{4, 5, 6, 9}, 10, false},
       }) {
    // A failure names its case by the codes: 4 5 6 7 with 7 prints as 4567+7.
    EXPECT_EQ(IsWinningHand(c.hand, c.piece), c.wins)
        << int(c.hand[0]) << int(c.hand[1]) << int(c.hand[2]) << int(c.hand[3]) << "+"
        << int(c.piece);
  }
}

TEST(ChessMjHandTest, SortsAscending) {
  ChessMjHand hand{9, 2, 14, 2};
  SortHand(hand);
  EXPECT_EQ(hand, (ChessMjHand{2, 2, 9, 14}));
}

TEST(ChessMjHandTest, Portraits) {
  // Tries the ends of the accepted ranges and values just outside: 132 gives 9 but 133 gives 0.
  // Two figures may share a portrait, as 128 and 5 do.
  for (const auto& [figure, portrait] : std::vector<std::pair<uint8_t, int32_t>>{{1, 1},
                                                                                 {4, 4},
                                                                                 {128, 5},
                                                                                 {132, 9},
                                                                                 {11, 10},
                                                                                 {14, 13},
                                                                                 {138, 14},
                                                                                 {142, 18},
                                                                                 {5, 5},
                                                                                 {18, 18},
                                                                                 {0, 0},
                                                                                 {19, 0},
                                                                                 {133, 0},
                                                                                 {255, 0}}) {
    EXPECT_EQ(SeatPortrait(figure), portrait) << int(figure);
  }
}

constexpr int32_t kChessMjLeftId = 101, kChessMjTopId = 102, kChessMjRightId = 103;
constexpr uint8_t kChessMjTable = 7;

class ChessMjTableTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    // Starts well above 0, so intervals measured against a zero start time have already passed.
    MainLoopClock = 50000;
    role->roleId = kOwnId;
    MenuHandler.Create();
    scene = &SceneCtrl.Create();
    RegisterChessMjGame(HostedGames.Create());
    for (const auto& [id, name] : {std::pair<int32_t, const char*>{kOwnId, "own"},
                                   {kChessMjLeftId, "left"},
                                   {kChessMjTopId, "top"},
                                   {kChessMjRightId, "right"}}) {
      Twb_Player& player = *PlayerManager->GetPlayer(PlayerManager->AddPlayer(id));
      player.name = name;
      player.roleKind = 12;
    }
    scene->StartMiniGame(kChessMjGame);
    // Table() dereferences this pointer, so a missing table has to stop the test here.
    ASSERT_NE(RunningChessMj(), nullptr);
  }
  void TearDown() override {
    // The clock is shared by the whole program, so the next test must not inherit this one's time.
    MainLoopClock = 0;
    RoleTest::TearDown();
  }
  // Asks again on each call, since the game can end inside a message; afterwards the pointer is
  // null and tests look at scene instead.
  TWex_ChessMJ& Table() { return *RunningChessMj(); }
  void Server(uint8_t sub, const std::string& body) { Table().OnServer(sub, body); }
  // The own id at server seat 3; 30 s a move, currency 1, base 100, 200 a point.
  static Bytes SeatList() {
    // Server order is top, left, own, right; turned to start at the own id it reads own, right,
    // top, left.
    return Bytes().I32(kChessMjTopId).I32(kChessMjLeftId).I32(kOwnId).I32(kChessMjRightId).I32(30).U8(1).I32(100).I32(200).U8(
        kChessMjTable);
  }
  // Seated, own hand dealt, the own turn.
  void SeatedOnOwnTurn(std::initializer_list<uint8_t> hand) {
    // The seats come first, because the turn message is matched by id. The closing Sent() drops
    // packets sent so far, so tests see their own.
    Server(186, SeatList());
    Server(190, Bytes(hand));
    Server(191, Bytes().I32(kOwnId));
    Sent();
  }
  // Five bytes: an id and a value. Several of them joined make one body of many records.
  static std::string Record(int32_t id, uint8_t value) { return Bytes().I32(id).U8(value); }

  Twb_SceneCtrl* scene = nullptr;
};

TEST_F(ChessMjTableTest, SeatsTurnSoTheOwnPlayerSitsAtSeatOne) {
  Server(186, SeatList());
  std::vector<int32_t> ids;
  for (int32_t seat = 1; seat <= 4; ++seat) ids.push_back(Table().Seat(seat).id);
  EXPECT_EQ(ids, (std::vector<int32_t>{kOwnId, kChessMjRightId, kChessMjTopId, kChessMjLeftId}));
  EXPECT_EQ(Table().Seat(2).name, "right");
  EXPECT_EQ(Table().Seat(3).portrait, 11);
  EXPECT_EQ(Table().tableNumber, kChessMjTable);
  EXPECT_EQ(Table().moveTime, 30);
  // A list without the own id changes nothing.
  Server(186, Bytes().I32(1).I32(2).I32(3).I32(5).I32(9).U8(2).I32(1).I32(1).U8(9));
  EXPECT_EQ(Table().Seat(2).id, kChessMjRightId);
  EXPECT_EQ(Table().tableNumber, kChessMjTable);
}

TEST_F(ChessMjTableTest, NamesStopAtTheFirstUnknownPlayer) {
  // From the own seat this reads own, right, top, 999, so the unknown id falls on seat 4 and
  // leaves its name empty.
  Server(186, Bytes().I32(kChessMjTopId).I32(999).I32(kOwnId).I32(kChessMjRightId).I32(30).U8(1).I32(1).I32(1).U8(1));
  EXPECT_EQ(Table().Seat(2).name, "right");
  EXPECT_EQ(Table().Seat(3).name, "top");
  EXPECT_EQ(Table().Seat(4).name, "");
}

TEST_F(ChessMjTableTest, AnOwnDiscardIsSentThenAnsweredAsSeen) {
  SeatedOnOwnTurn({9, 2, 12, 5});
  // Slots are counted from 1 in sorted order, so slot 2 now holds 5.
  EXPECT_EQ(Table().OwnHand(), (ChessMjHand{2, 5, 9, 12}));
  EXPECT_TRUE(Table().ownTurn);
  EXPECT_TRUE(Table().moveClock->Running);
  Table().ChooseDiscard(2);  // nothing to discard before the fifth piece
  EXPECT_TRUE(Sent().empty());
  Server(194, Bytes{13});
  EXPECT_TRUE(Sent().empty());  // 2 5 9 12 + 13 does not win
  Table().ChooseDiscard(2);
  EXPECT_EQ(Sent(), std::vector<std::string>{"98 B9 07 05"});
  // Sending ends the turn and stops the clock without waiting for the server's answer.
  EXPECT_FALSE(Table().ownTurn);
  EXPECT_FALSE(Table().moveClock->Running);
  Server(195, Record(kOwnId, 5));
  EXPECT_EQ(Sent(), std::vector<std::string>{"98 B8 07 06"});
  // With 5 gone, the fifth piece 13 has moved into the hand and slot 5 is empty.
  EXPECT_EQ(Table().OwnHand(), (ChessMjHand{2, 9, 12, 13}));
  EXPECT_EQ(Table().Seat(1).pieces[4], 0);
  EXPECT_EQ(Table().discards, std::vector<uint8_t>{5});
  EXPECT_TRUE(Table().liveDiscard);
}

TEST_F(ChessMjTableTest, DiscardingTheFifthPieceEmptiesItsSlot) {
  SeatedOnOwnTurn({1, 2, 3, 4});
  Server(194, Bytes{13});
  // Slot 5 is the piece just received, so the four held pieces stay as they were; 0D is 13.
  Table().ChooseDiscard(5);
  EXPECT_EQ(Sent(), std::vector<std::string>{"98 B9 07 0D"});
  Server(195, Record(kOwnId, 13));
  EXPECT_EQ(Table().OwnHand(), (ChessMjHand{1, 2, 3, 4}));
  EXPECT_EQ(Table().Seat(1).pieces[4], 0);
}

TEST_F(ChessMjTableTest, WinsAreClaimedByHowThePieceCame) {
  SeatedOnOwnTurn({4, 5, 6, 9});
  Server(193, Record(kOwnId, 2));  // drew from the wall
  Server(194, Bytes{9});
  // The last byte tells how the piece came: 05 for an own draw here, 04 for another seat's discard
  // in the next test.
  EXPECT_EQ(Sent(), std::vector<std::string>{"98 B8 07 05"});
  EXPECT_TRUE(Table().winClaimed);
  Server(194, Bytes{9});
  EXPECT_TRUE(Sent().empty());  // claimed once
}

TEST_F(ChessMjTableTest, AnotherSeatsWinningDiscardIsClaimedNotAnswered) {
  SeatedOnOwnTurn({4, 5, 6, 7});
  Server(193, Record(kChessMjLeftId, 2));
  EXPECT_EQ(Table().Seat(4).pieces[4], 1);  // the left seat holds an extra piece
  Server(195, Record(kChessMjLeftId, 3) + Record(kChessMjTopId, 9));
  // One answer for each record, since neither 3 nor 9 completes 4 5 6 7.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"98 B8 07 06", "98 B8 07 06"}));
  EXPECT_EQ(Table().Seat(4).pieces[4], 0);
  // 7 completes the hand as 4 5 6 with 7 7. The claim ends the body early, so the 1 from the right
  // seat never reaches discards.
  Server(195, Record(kChessMjTopId, 7) + Record(kChessMjRightId, 1));
  EXPECT_EQ(Sent(), std::vector<std::string>{"98 B8 07 04"});  // the rest is not handled
  EXPECT_EQ(Table().discards, (std::vector<uint8_t>{3, 9, 7}));
  EXPECT_EQ(Table().discarder, 3);
  EXPECT_TRUE(Table().winClaimed);
}

TEST_F(ChessMjTableTest, EatAndGetOnlyOnTheOwnTurnWithoutAFifthPiece) {
  Server(186, SeatList());
  Table().Eat();
  EXPECT_TRUE(Sent().empty());
  Server(191, Bytes().I32(kOwnId));
  Table().Eat();
  Table().Get();
  // Eat does not use up the turn, so Get is still accepted after it.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"98 B8 07 01", "98 B8 07 02"}));
  EXPECT_FALSE(Table().moveClock->Running);
  Server(194, Bytes{1});
  Table().Get();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ChessMjTableTest, TheClockDiscardsTheFifthPieceOrDraws) {
  SeatedOnOwnTurn({1, 4, 9, 12});
  // One second more than the 30 s from the seat list. With no fifth piece the table sends the same
  // packet as Get.
  MainLoopClock += 31000;
  Table().Tick(0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{"98 B8 07 02"});
  Server(191, Bytes().I32(kOwnId));
  Server(194, Bytes{13});
  // Now slot 5 holds 13, so running out of time discards it.
  MainLoopClock += 31000;
  Table().Tick(0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{"98 B9 07 0D"});
}

TEST_F(ChessMjTableTest, TheTurnMovesTheArrowAndStartsTheOwnClock) {
  Server(191, Bytes().I32(0));  // no seat list yet: the empty seats' id 0 is nobody's
  EXPECT_EQ(Table().turnSeat, 0);
  EXPECT_FALSE(Table().ownTurn);
  Server(186, SeatList());
  Server(191, Bytes().I32(kChessMjTopId));
  EXPECT_EQ(Table().turnSeat, 3);
  EXPECT_FALSE(Table().ownTurn);
  EXPECT_FALSE(Table().moveClock->Running);
  Server(191, Bytes().I32(12345));
  EXPECT_EQ(Table().turnSeat, 0);
  Server(191, Bytes().I32(kOwnId));
  EXPECT_TRUE(Table().ownTurn);
  EXPECT_EQ(Table().moveClock->Value, 30);
}

TEST_F(ChessMjTableTest, ADealShufflesThenDealsSixteenAndReports) {
  Server(186, SeatList());
  Server(187, "");
  EXPECT_EQ(Table().state, TWex_ChessMJ::kShuffling);
  // Draw moves the shuffle on. The limit of 40 rounds, 800 ms in all, makes a stuck shuffle fail
  // at the check below instead of looping for ever.
  for (int i = 0; i < 40 && Table().state == TWex_ChessMJ::kShuffling; ++i) {
    MainLoopClock += 20;
    Table().Draw();
  }
  ASSERT_EQ(Table().state, TWex_ChessMJ::kDealing);
  EXPECT_EQ(Table().wallCount, 32);
  // Sixteen steps deal four pieces to four seats and take the wall from 32 to 16.
  for (int step = 0; step < 16; ++step) {
    MainLoopClock += 151;
    Table().Tick(0, 0);
  }
  EXPECT_EQ(Table().wallCount, 16);
  EXPECT_TRUE(Sent().empty());
  MainLoopClock += 151;
  Table().Tick(0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{"98 B7 07"});
  EXPECT_EQ(Table().state, TWex_ChessMJ::kPlaying);
}

TEST_F(ChessMjTableTest, TheScoreSheetTotalsPointsAndStake) {
  Server(186, SeatList());
  // Two player ids, a bit set of scoring lines and the points. Three bits are set, so three lines
  // appear; 5 points at 200 on a base of 100 make 1100.
  Server(192, Bytes().I32(kChessMjTopId).I32(kOwnId).U8(0b1000101).U8(5));
  const TWex_ScoreForm& sheet = *Table().score;
  EXPECT_TRUE(sheet.Visible);
  EXPECT_EQ(sheet.ResultKind, 2);
  EXPECT_EQ(sheet.TotalLine.text, "总计:5台 1100两");
  ASSERT_EQ(sheet.ScoreLines.size(), 3u);
  EXPECT_EQ(sheet.ScoreLines[2].text, "自    摸 1台");
  // Lines stand 26 apart, so the third is 52 below the first.
  EXPECT_EQ(sheet.ScoreLines[2].y, 89 + 52);
  ASSERT_EQ(sheet.Lines.size(), 2u);
  EXPECT_EQ(sheet.Lines[0].text, "top");
  EXPECT_EQ(sheet.Lines[1].text, "own");
  EXPECT_EQ(sheet.Countdown->Value, 15);
}

TEST_F(ChessMjTableTest, ScoringLinesPastTheThirdFillTheSecondColumn) {
  Server(186, SeatList());
  // Seven bits give seven lines: three in the first column, then four that start again at the same
  // height. The last lies 3 x 26 = 78 lower. The id 0 adds no name line.
  Server(192, Bytes().I32(kChessMjTopId).I32(0).U8(0x7F).U8(17));
  const TWex_ScoreForm& sheet = *Table().score;
  EXPECT_EQ(sheet.ResultKind, 1);
  ASSERT_EQ(sheet.ScoreLines.size(), 7u);
  EXPECT_EQ(sheet.ScoreLines[3].x, 160);
  EXPECT_EQ(sheet.ScoreLines[3].y, 89);
  EXPECT_EQ(sheet.ScoreLines[6].y, 89 + 78);
  EXPECT_EQ(sheet.Lines.size(), 1u);
}

TEST_F(ChessMjTableTest, AgainWaitsForTheNextDealAndOverLeaves) {
  Server(186, SeatList());
  Server(192, Bytes().I32(kChessMjTopId).I32(0).U8(1).U8(2));
  Table().score->PlayAgain();
  EXPECT_EQ(Sent(), std::vector<std::string>{"98 BA 07 02"});
  EXPECT_EQ(Table().state, TWex_ChessMJ::kWaiting);
  EXPECT_FALSE(Table().score->Visible);
  // This second sheet is left unanswered, so its 15 s countdown decides: 16 s later the table
  // sends 01, over, where PlayAgain sent 02.
  Server(192, Bytes().I32(kChessMjTopId).I32(0).U8(1).U8(2));
  Server(196, Bytes().I32(kChessMjTopId).U8(1).U8(2).U8(3).U8(4).U8(0));
  EXPECT_EQ(Table().state, TWex_ChessMJ::kRevealed);
  MainLoopClock += 16000;
  Table().Tick(0, 0);  // the sheet's countdown runs out: over
  // The host reports the end with [36][5][1].
  EXPECT_EQ(Sent(), (std::vector<std::string>{"98 BA 07 01", "98 16 05 00", "24 05 01"}));
  EXPECT_EQ(scene->MiniGame(), nullptr);
}

TEST_F(ChessMjTableTest, TheServersEndLeavesTheTableAndNothingAfterIt) {
  Server(186, SeatList());
  // Value 4 ends the game while its body is still being read, so the second record must not touch
  // the table.
  Server(193, Record(kChessMjTopId, 4) + Record(kChessMjTopId, 2));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"98 16 05 00", "24 05 01"}));
  EXPECT_EQ(scene->MiniGame(), nullptr);
  EXPECT_EQ(RunningChessMj(), nullptr);
}

TEST_F(ChessMjTableTest, ADrawnGameShowsItsSheetAndSkipsTheRest) {
  Server(186, SeatList());
  const uint8_t wall = Table().wallCount;
  // A value of 2 would take a piece from the wall, so the unchanged count proves the second record
  // was skipped.
  Server(193, Record(kChessMjTopId, 3) + Record(kChessMjTopId, 2));
  EXPECT_EQ(Table().score->ResultKind, 3);
  EXPECT_TRUE(Table().score->Visible);
  EXPECT_EQ(Table().wallCount, wall);
}

TEST_F(ChessMjTableTest, EatingTakesBackTheNewestDiscardAndTheNextRecordFollows) {
  SeatedOnOwnTurn({1, 2, 3, 4});
  Server(195, Record(kChessMjLeftId, 9) + Record(kChessMjTopId, 14));
  Sent();
  EXPECT_EQ(Table().lastDiscard, 14);
  // Value 1 eats the newest discard 14 and value 2 draws from the wall; both mark an extra piece
  // in slot 5 of the seat.
  Server(193, Record(kChessMjRightId, 1) + Record(kChessMjTopId, 2));
  EXPECT_EQ(Table().discards, std::vector<uint8_t>{9});
  EXPECT_EQ(Table().lastDiscard, 0);
  EXPECT_EQ(Table().Seat(2).pieces[4], 1);
  EXPECT_EQ(Table().Seat(3).pieces[4], 1);
  EXPECT_EQ(Table().wallCount, 15);
}

TEST_F(ChessMjTableTest, AnOwnDiscardTheServerMadeStopsTheClock) {
  SeatedOnOwnTurn({1, 2, 3, 4});
  Server(194, Bytes{14});
  EXPECT_TRUE(Table().moveClock->Running);
  // No ChooseDiscard came before this, so the message itself has to stop the clock; 14 was the
  // fifth piece, so the hand stays.
  Server(195, Record(kOwnId, 14));
  EXPECT_FALSE(Table().moveClock->Running);
  EXPECT_EQ(Table().OwnHand(), (ChessMjHand{1, 2, 3, 4}));
}

TEST_F(ChessMjTableTest, ADiscardOfAnEmptySlotSendsNothing) {
  Server(186, SeatList());
  // Three pieces leave a 0, which sorts to the front: 0 1 3 5.
  Server(190, Bytes{5, 3, 1});
  Server(191, Bytes().I32(kOwnId));
  Server(194, Bytes{12});
  Sent();
  Table().ChooseDiscard(1);  // the slot sorted empty
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Table().ownTurn);
}

TEST_F(ChessMjTableTest, LeavingAsksFirstThenLeaves) {
  Server(186, SeatList());
  Table().AskLeave();
  EXPECT_TRUE(Table().confirm->Visible);
  EXPECT_EQ(net->notices,
            std::vector<std::string>{"现在离开会损失一底筹码，选择离开则扣除一底筹码"});
  Table().CancelLeave();
  EXPECT_FALSE(Table().confirm->Visible);
  Table().AskLeave();
  // The press is answered in a later Draw, so the clock moves on and the table is drawn before the
  // packets are checked.
  Table().confirm->FirstButton->Press(0, 0, 0);
  MainLoopClock += 300;
  Table().Draw();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"98 B8 07 03", "98 16 05 00", "24 05 01"}));
  EXPECT_EQ(scene->MiniGame(), nullptr);
}

TEST_F(ChessMjTableTest, EmotesAreSentAndShown) {
  Server(186, SeatList());
  EXPECT_EQ(Table().feeling->PanelX, 265 + 416);
  EXPECT_EQ(Table().feeling->PanelY, 419);
  Table().SendEmote(3);
  EXPECT_EQ(Sent(), std::vector<std::string>{"98 BB 07 03"});
  // Both indexes start at 0: seat 1 and emote 3 are [0][2].
  EXPECT_TRUE(Table().feeling->Animations[0][2]->Running);
  Server(197, Record(kChessMjTopId, 2) + Record(kOwnId, 5) + Record(kChessMjLeftId, 6));
  EXPECT_TRUE(Table().feeling->Animations[2][1]->Running);
  EXPECT_FALSE(Table().feeling->Animations[0][4]->Running);  // the own one was shown when chosen
  EXPECT_FALSE(Table().feeling->Animations[3][5]->Running);  // stopped at the own seat
  // An id without a seat ends the body too, so the right seat's record is not shown.
  Server(197, Record(999, 1) + Record(kChessMjRightId, 1));
  EXPECT_FALSE(Table().feeling->Animations[1][0]->Running);
}

TEST_F(ChessMjTableTest, APlayerLeavingIsNoticedWithOrWithoutTheTable) {
  Server(186, SeatList());
  // The first body byte comes before the id and the reason. With no table the name is taken from
  // the player list.
  TWex_ChessMJ::PlayerLeft(&Table(), Bytes().U8(5).I32(kChessMjTopId).U8(1));
  TWex_ChessMJ::PlayerLeft(nullptr, Bytes().U8(5).I32(kChessMjRightId).U8(2));
  TWex_ChessMJ::PlayerLeft(nullptr, Bytes().U8(5).I32(kChessMjRightId));  // cut: dropped
  EXPECT_EQ(net->notices,
            (std::vector<std::string>{"top筹码不足，无法进行游戏...", "right离开游戏"}));
}

TEST_F(ChessMjTableTest, RevealedHandsStopAtAnUnseatedId) {
  SeatedOnOwnTurn({1, 2, 3, 4});
  // The first record is applied before the id 999 stops the reading, so its pieces stay while the
  // state does not become revealed.
  Server(196,
         Bytes().I32(kChessMjTopId).U8(8).U8(9).U8(10).U8(11).U8(0).I32(999).U8(1).U8(1).U8(1).U8(1).U8(1));
  EXPECT_EQ(Table().state, TWex_ChessMJ::kPlaying);
  EXPECT_EQ(Table().Seat(3).pieces[0], 8);
}

TEST_F(ChessMjTableTest, PressesGoToTheButtonUnderTheMouseThenToTheOwnSlots) {
  SeatedOnOwnTurn({1, 4, 9, 12});
  const Rect third = Table().Seat(1).slots[2];
  Table().MouseDown(1, 0, third.left + 1, third.top + 1);  // the right button does nothing
  Server(194, Bytes{13});
  EXPECT_TRUE(Sent().empty());
  MouseOver = Table().getButton.get();  // Get is refused while slot 5 holds a piece
  // The refused button lets the press fall through to the slots; slot 3 of 1 4 9 12 holds 9.
  Table().MouseDown(0, 0, third.left + 1, third.top + 1);
  EXPECT_EQ(Sent(), std::vector<std::string>{"98 B9 07 09"});
  // Time for a delayed click to fire: none may, since the button was refused.
  MainLoopClock += 300;
  Table().Draw();
  EXPECT_TRUE(Sent().empty());
  Server(195, Record(kOwnId, 9));
  Server(191, Bytes().I32(kOwnId));
  Sent();
  MouseOver = Table().eatButton.get();
  Table().MouseDown(0, 0, 0, 0);
  EXPECT_TRUE(Sent().empty()) << "the press shows first";
  MainLoopClock += 300;
  Table().Draw();
  EXPECT_EQ(Sent(), std::vector<std::string>{"98 B8 07 01"});
}

TEST_F(ChessMjTableTest, MovingOverAnOwnSlotLiftsItUntilTheMouseLeaves) {
  Server(186, SeatList());
  const int32_t top = Table().Seat(1).slots[1].top;
  Table().MouseMove(0, Table().Seat(1).slots[1].left + 2, top + 2);
  EXPECT_EQ(Table().Seat(1).slots[1].top, top - 10);
  EXPECT_EQ(Table().liftedSlot, 2);
  // Five above the resting top is inside the slot raised by 10, so the hit test uses the raised
  // place and the slot does not flicker.
  Table().MouseMove(0, Table().Seat(1).slots[1].left + 2, top - 5);  // still on the raised slot
  EXPECT_EQ(Table().liftedSlot, 2);
  Table().MouseMove(0, 0, 0);
  EXPECT_EQ(Table().Seat(1).slots[1].top, top);
  EXPECT_FALSE(Table().lifted);
  EXPECT_EQ(Table().liftedSlot, 0);
}

// Every sub-code's body cut at each length, and pieces outside 0..14, are dropped whole.
TEST_F(ChessMjTableTest, CutOrOutOfRangeBodiesAreDropped) {
  SeatedOnOwnTurn({1, 2, 3, 4});
  struct Case {
    uint8_t sub;
    std::string body;
  };
  const std::vector<Case> whole = {
      {186, SeatList()},
      {188, Bytes().I32(kChessMjTopId)},
      {189, Bytes().I32(kChessMjTopId).I32(500)},
      {191, Bytes().I32(kChessMjTopId)},
      {192, Bytes().I32(kChessMjTopId).I32(0).U8(1).U8(2)},
      {193, Record(kChessMjTopId, 2)},
      {195, Record(kChessMjTopId, 3)},
      {196, Bytes().I32(kChessMjTopId).U8(1).U8(2).U8(3).U8(4).U8(5)},
      {197, Record(kChessMjTopId, 1)},
  };
  // Joins the state these messages can change into one text, so a partly applied body shows up as
  // a difference.
  const auto snapshot = [&] {
    const TWex_ChessMJ& t = Table();
    std::string s = std::to_string(t.state) + "/" + std::to_string(t.banker) + "/" +
                    std::to_string(t.turnSeat) + "/" + std::to_string(t.wallCount) + "/" +
                    std::to_string(t.discards.size()) + "/" + t.Seat(3).chips + "/" +
                    std::to_string(t.score->Visible);
    for (int32_t seat = 1; seat <= 4; ++seat) {
      for (uint8_t p : t.Seat(seat).pieces) s += std::to_string(p) + ",";
    }
    return s;
  };
  const std::string before = snapshot();
  for (const Case& c : whole) {
    // Stops one short of the full size, as the whole body would be accepted.
    for (size_t length = 0; length < c.body.size(); ++length) {
      Server(c.sub, c.body.substr(0, length));
      EXPECT_EQ(snapshot(), before) << int(c.sub) << " cut at " << length;
    }
    // The leading part is complete, yet the extra byte has the body refused: lengths are checked
    // before anything is applied.
    Server(c.sub, c.body + c.body.substr(0, 1));  // a trailing part record
    EXPECT_EQ(snapshot(), before) << int(c.sub) << " with a trailing byte";
  }
  for (const Case& c : std::vector<Case>{{190, Bytes{1, 15}},
                                         {190, Bytes{1, 2, 3, 4, 5}},
                                         {194, Bytes{15}},
                                         {194, Bytes{1, 2}},
                                         {195, Record(kChessMjTopId, 200)},
                                         {196, Bytes().I32(kChessMjTopId).U8(1).U8(2).U8(3).U8(4).U8(99)},
                                         {190, ""},
                                         {194, ""}}) {
    Server(c.sub, c.body);
    EXPECT_EQ(snapshot(), before) << int(c.sub) << " " << c.body.size();
  }
  Server(150, "abc");  // not a tile-table message
  EXPECT_EQ(snapshot(), before);
  // Refused bodies must not be answered either, and the snapshot cannot show that.
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
