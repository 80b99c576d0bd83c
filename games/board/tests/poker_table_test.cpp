/*
 * Drives a running four-player card table through its server records, presses and clock, and
 * checks its seats, animations, notices and queued requests. The fixture starts the game through
 * the scene controller and keeps a plain pointer to the table. A test then usually seats the
 * players with record 199, deals with 202, gives turns with 203 and reports plays with 205.
 * Requests and notices pile up until taken, so tests drain them before the step under test. Time
 * moves when a test raises MainLoopClock, and the table sees that on its next Tick.
 */
#include "games/board/poker_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "games/board/poker_score_sheet.h"
#include "games/board/wex_feeling.h"
#include "games/board/wex_msg_form.h"
#include "games/board/wex_num.h"
#include "games/board/sheet_animation.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/kit_clock.h"
#include "ui/ports/chat_port.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kPokerOwn = 700, kPokerRight = 701, kPokerTop = 702, kPokerLeft = 703;
constexpr uint8_t kPokerTableNo = 7;
// Cards are numbered 1 to 52, thirteen to a suit, with rank 1 the ace and 13 the king. HandCard(3,
// 2) is 1 * 13 + 3 = 16, which reads 10 in a request's hex text; 0 is no card and marks an empty
// slot.
constexpr uint8_t HandCard(int rank, int suit) { return uint8_t((suit - 1) * 13 + rank); }

// Records carry integers as four bytes, lowest first: 700 is 0x2BC and becomes BC 02 00 00.
std::string PokerLe32(int32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += char(uint8_t(uint32_t(v) >> (8 * i)));
  return s;
}
std::string PokerBytes(std::initializer_list<uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }

class PokerNotices : public ChatPort {
 public:
  void AddNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

class PokerTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MainLoopClock = 50000;
    wb_Role1.Create().SetRoleId(kPokerOwn);
    Commute.Create();
    MsgSender.Create();
    // Ownership goes to the port layer with the unique_ptr; the fixture keeps a plain pointer to
    // read the notices.
    notices = &LayerAnswer<ChatPort>(std::make_unique<PokerNotices>());
    SceneCtrl.Create();
    HostedGames.Create();
    RegisterPokerGame(*HostedGames);
    SceneCtrl->StartMiniGame(56);
    table = RunningPokerTable();
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null table.
    ASSERT_NE(table, nullptr);
    TakeQueuedRequests();
  }
  void TearDown() override {
    FreeAllGlobals();
    MainLoopClock = 0;
  }

  // 199 with the own player at server seat `ownSeat`, 20 s moves, currency 2, base 100.
  static std::string Seats(int32_t ownSeat) {
    const int32_t others[3] = {kPokerRight, kPokerTop, kPokerLeft};
    std::string body;
    for (int32_t s = 0, o = 0; s < 4; ++s) body += PokerLe32(s == ownSeat ? kPokerOwn : others[o++]);
    return body + PokerLe32(20) + PokerBytes({2}) + PokerLe32(100) + PokerBytes({kPokerTableNo});
  }
  void SeatTable() { table->OnServer(199, Seats(0)); }
  // The hand with the cut card; the rest of 13 cards filled from the given ones.
  void Deal(uint8_t cut, std::vector<uint8_t> hand) {
    // The filler climbs from card 14, the ace of diamonds, past cards already given, so an empty
    // hand becomes 14 to 26. It never adds cards 1 to 13, so the 3 of clubs is in a hand only when
    // a test names it, which the opening rule depends on.
    for (uint8_t c = 14; hand.size() < 13; ++c)
      if (std::find(hand.begin(), hand.end(), c) == hand.end()) hand.push_back(c);
    std::string body = PokerBytes({cut});
    for (uint8_t c : hand) body += char(c);
    table->OnServer(202, body);
  }
  // Builds record 205: id, kind, a style byte of 0, the rank and suit that value the play, then
  // the cards. The banner test writes its own record to set other styles.
  void Play(int32_t id, uint8_t kind, std::initializer_list<uint8_t> cards, uint8_t rank = 1,
            uint8_t suit = 1) {
    table->OnServer(205, PokerLe32(id) + PokerBytes({kind, 0, rank, suit}) + PokerBytes(cards));
  }
  void Turn(int32_t id) { table->OnServer(203, PokerLe32(id)); }
  // Marks by card number, not by slot, and keeps earlier marks. A card that is not in the hand is
  // passed over without an error.
  void Select(std::initializer_list<uint8_t> cards) {
    PokerSeat& own = table->seats[0];
    for (uint8_t c : cards)
      for (size_t i = 0; i < own.cards.size(); ++i)
        if (own.cards[i] == c) own.selected[i] = true;
  }
  std::vector<std::string> Notices() {
    std::vector<std::string> taken;
    taken.swap(notices->notices);
    return taken;
  }

  TWex_Poker* table = nullptr;
  PokerNotices* notices = nullptr;
};

// With the own id at server seat 2, server seat 3 becomes seats[1], and server seats 0 and 1
// follow as seats[2] and seats[3]. LocalSeat counts from 1, which leaves 0 to mean that the id is
// not at the table.
TEST_F(PokerTableTest, SeatsAreTurnedSoTheOwnPlayerSitsAtSeatOne) {
  table->OnServer(199, Seats(2));
  EXPECT_EQ(table->seats[0].id, kPokerOwn);
  EXPECT_EQ(table->seats[1].id, kPokerLeft);
  EXPECT_EQ(table->seats[2].id, kPokerRight);
  EXPECT_EQ(table->seats[3].id, kPokerTop);
  EXPECT_EQ(table->LocalSeat(kPokerRight), 3);
  EXPECT_EQ(table->LocalSeat(999), 0);
  EXPECT_EQ(table->tableNumber, kPokerTableNo);
  EXPECT_EQ(table->baseStake, 100);
  EXPECT_EQ(table->moveSeconds, 20);
}

// The pairs are ends of runs of figure numbers or values outside them: 128 gives 5 and 132 gives
// 9, while 137 and 143 give 0. Names are read while record 199 is handled, so the player list must
// be filled first.
TEST_F(PokerTableTest, NamesAndPortraitsComeFromThePlayerList) {
  PlayerManager.Create();
  const std::pair<uint8_t, int32_t> figureToPortrait[] = {
      {1, 1}, {4, 4}, {128, 5}, {132, 9}, {11, 10}, {14, 13}, {138, 14}, {142, 18},
      {15, 15}, {18, 18}, {0, 0}, {19, 0}, {137, 0}, {143, 0}, {200, 0}};
  int32_t id = 1000;
  for (const auto& [figure, portrait] : figureToPortrait) {
    PlayerManager.Create();
    for (int32_t seatId : {id, kPokerRight, kPokerTop, kPokerLeft}) {
      Twb_Player& p = *PlayerManager->GetPlayer(PlayerManager->AddPlayer(seatId));
      SetPlayerName(p, "n" + std::to_string(seatId));
      p.roleKind = figure;
    }
    wb_Role1->SetRoleId(id);
    std::string body = PokerLe32(id) + PokerLe32(kPokerRight) + PokerLe32(kPokerTop) + PokerLe32(kPokerLeft) +
                       PokerLe32(20) + PokerBytes({2}) + PokerLe32(100) + PokerBytes({kPokerTableNo});
    table->OnServer(199, body);
    EXPECT_EQ(table->seats[0].portrait, portrait) << int(figure);
    EXPECT_EQ(table->seats[0].name, "n" + std::to_string(id));
    EXPECT_EQ(table->seats[3].name, "n" + std::to_string(kPokerLeft));
    ++id;
  }
  // The filling stops at the first id the list does not hold.
  PlayerManager.Create();
  // Id 701 is missing here. Seats are filled in the order own, right, top, left, so top and left
  // stay blank although the list knows them, and their names from the loop are gone.
  for (int32_t seatId : {kPokerOwn, kPokerTop, kPokerLeft})
    SetPlayerName(*PlayerManager->GetPlayer(PlayerManager->AddPlayer(seatId)), "m");
  wb_Role1->SetRoleId(kPokerOwn);
  SeatTable();
  EXPECT_EQ(table->seats[0].name, "m");
  EXPECT_EQ(table->seats[1].name, "");
  EXPECT_EQ(table->seats[2].name, "") << "after the unknown right seat";
  EXPECT_EQ(table->seats[3].portrait, 0);
}

// The record is refused as a whole, not just its ids: the table number stays 0 although the record
// says 9.
TEST_F(PokerTableTest, SeatListWithoutTheOwnIdChangesNothing) {
  std::string body = PokerLe32(1) + PokerLe32(2) + PokerLe32(3) + PokerLe32(4) + PokerLe32(20) + PokerBytes({2}) + PokerLe32(100) +
                     PokerBytes({9});
  table->OnServer(199, body);
  EXPECT_EQ(table->seats[0].id, 0);
  EXPECT_EQ(table->tableNumber, 0);
}

// The cut card is counted off round the table with the start seat as one, so the new seat is 1 +
// (rank - 1) mod 4. A 6 gives 1 + 1 = 2, a 4 gives 4 and a king gives 1 + 0 = 1.
TEST_F(PokerTableTest, CutCardMovesTheStartSeatAndTheHandIsSorted) {
  SeatTable();
  struct Case {
    uint8_t cut;
    uint8_t start;
  } cases[] = {{HandCard(6, 2), 2}, {HandCard(1, 1), 1}, {HandCard(4, 3), 4}, {HandCard(13, 4), 1}};
  for (const Case& c : cases) {
    table->startSeat = 1;
    Deal(c.cut, {HandCard(13, 1), HandCard(1, 4), HandCard(1, 1)});
    EXPECT_EQ(table->startSeat, c.start) << int(c.cut);
  }
  // Aces first by suit (the filler holds the ace of diamonds), kings last.
  EXPECT_EQ(table->seats[0].cards[0], HandCard(1, 1));
  EXPECT_EQ(table->seats[0].cards[1], HandCard(1, 2));
  EXPECT_EQ(table->seats[0].cards[2], HandCard(1, 4));
  EXPECT_EQ(table->seats[0].cards[12], HandCard(13, 1));
  EXPECT_EQ(table->state, TWex_Poker::kCutCard);
}

// The wait must be exceeded, not just reached: after 3000 ms the cut card still shows, after 3001
// the deal begins. From there it advances by calls to Tick, not by the clock, and ends on the
// 52nd, as many as the deck has cards.
TEST_F(PokerTableTest, DealWaitsThreeSecondsThenAnnouncesItsEndOnce) {
  SeatTable();
  Deal(HandCard(2, 1), {});
  MainLoopClock += 3000;
  table->Tick(0, 0);
  EXPECT_EQ(table->state, TWex_Poker::kCutCard);
  MainLoopClock += 1;
  table->Tick(0, 0);
  EXPECT_EQ(table->state, TWex_Poker::kDealing);
  for (int i = 0; i < 51; ++i) table->Tick(0, 0);
  EXPECT_TRUE(TakeQueuedRequests().empty());
  table->Tick(0, 0);
  EXPECT_EQ(TakeQueuedRequests(), (std::vector<std::string>{"98 BD 07 02"}));
  for (int i = 0; i < 10; ++i) table->Tick(0, 0);
  EXPECT_TRUE(TakeQueuedRequests().empty());
}

// A play at the table, a pass included, is answered with a request ending in 04. It ends in 05
// when the play brings the own count to 0, which is why the count is set to 1 by hand.
TEST_F(PokerTableTest, SeenPlaysAreAcknowledgedAndTheOwnLastCardSaysSo) {
  SeatTable();
  Deal(HandCard(2, 1), {});
  table->OnServer(200, PokerBytes({2}));
  Play(kPokerRight, kPokerPair, {HandCard(9, 1), HandCard(9, 2)}, 7, 2);
  EXPECT_EQ(table->seats[1].cardCount, 11);
  EXPECT_EQ(table->tableCombo.kind, kPokerPair);
  Play(kPokerTop, kPokerPass, {});
  const uint8_t last = table->seats[0].cards[0];
  table->seats[0].cardCount = 1;
  Play(kPokerOwn, kPokerSingle, {last});
  EXPECT_EQ(table->seats[0].cardCount, 0);
  EXPECT_EQ(TakeQueuedRequests(),
            (std::vector<std::string>{"98 BE 07 04", "98 BE 07 04", "98 BE 07 05"}));
}

// With the filler the hand sorts to the ace and 2 of diamonds, the two threes, the 4 of diamonds
// and then the 5 of clubs in slot 5. Removing slots 2 and 3 brings that card to slot 3 together
// with its mark, and the two slots freed at the end become 0.
TEST_F(PokerTableTest, OwnPlayTakesTheCardsOutAndMovesTheRestDown) {
  SeatTable();
  Deal(HandCard(2, 1), {HandCard(3, 1), HandCard(3, 2), HandCard(5, 1)});
  const auto before = table->seats[0].cards;
  table->seats[0].selected[5] = true;
  const uint8_t chosen = before[5];
  Play(kPokerOwn, kPokerPair, {HandCard(3, 1), HandCard(3, 2)});
  EXPECT_EQ(table->seats[0].cards[3], chosen);
  EXPECT_TRUE(table->seats[0].selected[3]) << "the selection moves down with its card";
  EXPECT_FALSE(table->seats[0].selected[5]);
  EXPECT_EQ(table->seats[0].cards[0], before[0] == HandCard(3, 1) ? before[2] : before[0]);
  EXPECT_EQ(table->seats[0].cards[11], 0);
  EXPECT_EQ(table->seats[0].cards[12], 0);
  EXPECT_EQ(table->seats[0].cardCount, 11);
  EXPECT_EQ(TakeQueuedRequests(), (std::vector<std::string>{"98 BE 07 04"}));
}

// Emote 9 is the pass bubble and top sits at seat 3; Animations counts both from 0, hence [2][8].
TEST_F(PokerTableTest, PassClearsTheSeatsCardsAndShowsTheBubble) {
  SeatTable();
  Play(kPokerTop, kPokerSingle, {HandCard(5, 1)});
  EXPECT_EQ(table->seats[2].shownCount, 1);
  Play(kPokerTop, kPokerPass, {});
  EXPECT_EQ(table->seats[2].shownCount, 0);
  EXPECT_TRUE(table->emotePanel->Animations[2][8]->Running);
}

// The table is freed when the turn returns to whoever played last. No passes are sent here, so
// this rests on the last player and not on a count of passes.
TEST_F(PokerTableTest, TurnBackToTheLastPlayerFreesTheTable) {
  SeatTable();
  Play(kPokerRight, kPokerPair, {HandCard(3, 1), HandCard(3, 2)});
  Turn(kPokerOwn);
  EXPECT_TRUE(table->ownTurn);
  EXPECT_EQ(table->tableCombo.kind, kPokerPair) << "another player's play stays to be beaten";
  Play(kPokerOwn, kPokerPair, {HandCard(5, 1), HandCard(5, 2)});
  Turn(kPokerRight);
  EXPECT_FALSE(table->ownTurn);
  Turn(kPokerOwn);
  EXPECT_TRUE(table->ownTurn);
  EXPECT_EQ(table->tableCombo.kind, kPokerFree);
  EXPECT_TRUE(table->moveClock->Running);
  EXPECT_TRUE(table->arrowAnis[0]->Running);
  EXPECT_FALSE(table->arrowAnis[1]->Running);
}

// Hand order is not playing order: the ace sorts first, yet the lead on a free table is the 3 of
// clubs, 03. Against another player's single the clock passes with 02, even though the hand holds
// higher cards than the 5.
TEST_F(PokerTableTest, TimeoutLeadsTheLowestCardOrPasses) {
  SeatTable();
  Deal(HandCard(2, 1), {HandCard(1, 1), kClubsThree, HandCard(3, 4)});
  TakeQueuedRequests();
  Turn(kPokerOwn);
  table->ClockExpired();
  EXPECT_EQ(TakeQueuedRequests(), (std::vector<std::string>{"98 BE 07 01 01 03"}));
  Play(kPokerRight, kPokerSingle, {HandCard(5, 1)});
  TakeQueuedRequests();
  Turn(kPokerOwn);
  table->ClockExpired();
  EXPECT_EQ(TakeQueuedRequests(), (std::vector<std::string>{"98 BE 07 02"}));
  table->ownTurn = false;
  table->ClockExpired();
  EXPECT_TRUE(TakeQueuedRequests().empty());
}

TEST_F(PokerTableTest, TimeoutWithAnEmptyHandPlaysNothing) {
  SeatTable();
  Turn(kPokerOwn);
  TakeQueuedRequests();
  table->ClockExpired();
  EXPECT_TRUE(TakeQueuedRequests().empty());
}

// The last slot reaches beyond its right edge: 40 pixels past it still hit, 51 miss. A press
// toggles, so the marks are cleared before each case.
TEST_F(PokerTableTest, PressesToggleTheOwnCardsInPlayOnly) {
  SeatTable();
  Deal(HandCard(2, 1), {});
  const Rect first = table->seats[0].slots[0], last = table->seats[0].slots[12];
  struct Case {
    const char* name;
    int32_t button, x, y;
    uint8_t state;
    int toggled;  // slot index, -1 none
  } cases[] = {
      {"first slot", 0, first.left + 3, first.top + 5, TWex_Poker::kPlaying, 0},
      {"last slot widened", 0, last.right + 40, last.top + 5, TWex_Poker::kPlaying, 12},
      {"past the widening", 0, last.right + 51, last.top + 5, TWex_Poker::kPlaying, -1},
      {"above the cards", 0, first.left + 3, first.top - 1, TWex_Poker::kPlaying, -1},
      {"right button", 1, first.left + 3, first.top + 5, TWex_Poker::kPlaying, -1},
      {"not in play", 0, first.left + 3, first.top + 5, TWex_Poker::kCutCard, -1},
  };
  for (const Case& c : cases) {
    table->seats[0].selected.fill(false);
    table->state = c.state;
    table->MouseDown(c.button, 0, c.x, c.y);
    for (int i = 0; i < 13; ++i)
      EXPECT_EQ(table->seats[0].selected[size_t(i)], i == c.toggled) << c.name << " slot " << i;
  }
  EXPECT_EQ(first.left, 265 + 83 + 75);
  EXPECT_EQ(first.top, 383 - 33);
  EXPECT_EQ(table->seats[1].slots[0].left, 265 + 453 - 14);
  EXPECT_EQ(table->seats[3].slots[12].top, 39 + 88 + 12 * 13);
}

// A single Tick after 21000 ms has to use up the whole 20 s move, so the clock takes off the
// elapsed seconds at once and then leads as ClockExpired does.
TEST_F(PokerTableTest, MoveClockRunningOutOnTheOwnTurnActs) {
  SeatTable();
  Deal(HandCard(2, 1), {kClubsThree});
  table->OnServer(200, PokerBytes({2}));
  TakeQueuedRequests();
  Turn(kPokerOwn);
  MainLoopClock += 21000;
  table->Tick(0, 0);
  EXPECT_EQ(TakeQueuedRequests(), (std::vector<std::string>{"98 BE 07 01 01 03"}));
}

// One press of the play button; an empty onTable is a free lead. The rank in a PokerCombo counts
// the three as 1, so {kPokerPair, 6, 3} is a pair of eights with 3 as its higher suit, not a pair
// of sixes.
struct SelectCase {
  const char* name;
  std::vector<uint8_t> hand;
  std::vector<uint8_t> selected;
  PokerCombo onTable;
  const char* notice;  // nullptr: none
  const char* sent;    // nullptr: nothing
  bool keepsSelection;
};

// A wrong group, or an opening without the 3 of clubs, raises a notice and clears the marks. A
// pair that does not beat the table is refused silently and keeps its marks, so the player can
// change it. Between equal eights the higher suit decides: suits 2 and 4 beat suit 3, while suits
// 1 and 3 fail against suit 4.
TEST_F(PokerTableTest, PlayButtonChecksCountsOpeningAndTheTable) {
  const SelectCase cases[] = {
      {"three of a kind", {HandCard(5, 1), HandCard(5, 2), HandCard(5, 3)}, {HandCard(5, 1), HandCard(5, 2), HandCard(5, 3)},
       {}, "错误牌组", nullptr, false},
      {"four cards", {HandCard(5, 1), HandCard(5, 2), HandCard(5, 3), HandCard(5, 4)},
       {HandCard(5, 1), HandCard(5, 2), HandCard(5, 3), HandCard(5, 4)}, {}, "错误牌组", nullptr, false},
      {"six cards", {HandCard(5, 1), HandCard(6, 2), HandCard(7, 3), HandCard(8, 4), HandCard(9, 1), HandCard(10, 1)},
       {HandCard(5, 1), HandCard(6, 2), HandCard(7, 3), HandCard(8, 4), HandCard(9, 1), HandCard(10, 1)}, {}, "错误牌组",
       nullptr, false},
      {"holding the 3 of clubs", {kClubsThree, HandCard(9, 1)}, {HandCard(9, 1)}, {}, "要先出梅花3",
       nullptr, false},
      {"opening pair with the 3 of clubs", {kClubsThree, HandCard(3, 2)}, {kClubsThree, HandCard(3, 2)},
       {}, nullptr, "98 BE 07 01 02 03 10", false},
      {"pair on a lower pair", {HandCard(8, 2), HandCard(8, 4)}, {HandCard(8, 2), HandCard(8, 4)},
       {kPokerPair, 6, 3}, nullptr, "98 BE 07 01 02 15 2F", false},
      {"refused pair keeps the selection", {HandCard(8, 1), HandCard(8, 3)}, {HandCard(8, 1), HandCard(8, 3)},
       {kPokerPair, 6, 4}, nullptr, nullptr, true},
      {"nothing selected", {HandCard(8, 1)}, {}, {}, nullptr, nullptr, false},
      {"the first slot's ace", {HandCard(1, 1)}, {HandCard(1, 1)}, {}, nullptr,
       "98 BE 07 01 01 01", false},
      {"five-card straight", {HandCard(4, 1), HandCard(5, 2), HandCard(6, 3), HandCard(7, 4), HandCard(8, 1)},
       {HandCard(4, 1), HandCard(5, 2), HandCard(6, 3), HandCard(7, 4), HandCard(8, 1)}, {},
       nullptr, "98 BE 07 01 03 04 12 20 2E 08", false},
  };
  SeatTable();
  for (const SelectCase& c : cases) {
    // The deal also has to clear the marks that the refused pair left, or the next case would
    // start with them.
    Deal(HandCard(2, 1), c.hand);
    table->ownTurn = true;
    table->tableCombo = c.onTable;
    Select({});
    for (uint8_t card : c.selected) Select({card});
    TakeQueuedRequests();
    Notices();
    table->PlaySelected();
    const std::vector<std::string> notes = Notices();
    if (c.notice) {
      EXPECT_EQ(notes, std::vector<std::string>{c.notice}) << c.name;
    } else {
      EXPECT_TRUE(notes.empty()) << c.name;
    }
    // After 98 BE 07 01 come the kind and the cards: the eights of suits 2 and 4 are 13 + 8 = 21
    // and 39 + 8 = 47, sent as 15 and 2F.
    const std::vector<std::string> sent = TakeQueuedRequests();
    if (c.sent) {
      EXPECT_EQ(sent, std::vector<std::string>{c.sent}) << c.name;
    } else {
      EXPECT_TRUE(sent.empty()) << c.name;
    }
    bool any = false;
    for (bool s : table->seats[0].selected) any = any || s;
    EXPECT_EQ(any, c.keepsSelection) << c.name;
  }
}

// Card 9 comes from the call and 22 from the filler, while 35 is not in the hand, so a pair of
// nines is marked. Off turn even such a playable group gives neither request nor notice.
TEST_F(PokerTableTest, PlayButtonDoesNothingOffTurn) {
  SeatTable();
  Deal(HandCard(2, 1), {HandCard(9, 1)});
  Select({HandCard(9, 1), HandCard(9, 2), HandCard(9, 3)});
  table->ownTurn = false;
  table->PlaySelected();
  EXPECT_TRUE(Notices().empty());
  EXPECT_TRUE(TakeQueuedRequests().empty());
}

// Record 204 holds the winner's id and amount, then ten bytes per loser: id, cards left,
// multiplier and amount. The marks count the doublings in the multiplier, so 4 gives 2 and 8 gives
// 3, while 1 and 0 give none. The winner's seat, here 3, becomes the start seat.
TEST_F(PokerTableTest, ResultShowsDoublingMarksAndMovesTheStart) {
  SeatTable();
  std::string body = PokerLe32(kPokerTop) + PokerLe32(900);
  body += PokerLe32(kPokerOwn) + PokerBytes({5, 4}) + PokerLe32(400);
  body += PokerLe32(kPokerRight) + PokerBytes({3, 1}) + PokerLe32(200);
  body += PokerLe32(kPokerLeft) + PokerBytes({9, 8}) + PokerLe32(300);
  body += PokerLe32(999) + PokerBytes({1, 2}) + PokerLe32(5);  // a fourth loser is ignored
  Turn(kPokerOwn);
  table->OnServer(204, body);
  EXPECT_FALSE(table->ownTurn);
  EXPECT_FALSE(table->moveClock->Running);
  EXPECT_EQ(table->state, TWex_Poker::kResult);
  EXPECT_EQ(table->startSeat, 3);
  EXPECT_TRUE(table->scoreSheet->Visible);
  EXPECT_TRUE(table->winAni->Running);
  const PokerResult result = ReadPokerResult(body);
  ASSERT_EQ(result.losers.size(), 3u);
  EXPECT_EQ(DoublingMarks(result.losers[0].multiplier), 2);
  EXPECT_EQ(DoublingMarks(result.losers[1].multiplier), 0);
  EXPECT_EQ(DoublingMarks(result.losers[2].multiplier), 3);
  EXPECT_EQ(DoublingMarks(0), 0);
}

TEST_F(PokerTableTest, ScoreSheetLinesNameWinnerAndLosers) {
  PlayerManager.Create();
  for (int32_t id : {kPokerOwn, kPokerRight, kPokerTop, kPokerLeft}) {
    const int32_t index = PlayerManager->AddPlayer(id);
    SetPlayerName(*PlayerManager->GetPlayer(index), "p" + std::to_string(id));
  }
  SeatTable();
  std::string body = PokerLe32(kPokerTop) + PokerLe32(900) + PokerLe32(kPokerOwn) + PokerBytes({5, 4}) + PokerLe32(400);
  table->OnServer(204, body);
  const TWex_PScoreForm& sheet = *table->scoreSheet;
  EXPECT_EQ(sheet.SheetLines[0].text, "p702");
  EXPECT_EQ(sheet.SheetLines[1].text, "獲勝");
  EXPECT_EQ(sheet.SheetLines[2].text, "p700");
  EXPECT_EQ(sheet.SheetLines[3].text, "剩余5张");
  EXPECT_EQ(sheet.Amounts[0], "+         900");
  EXPECT_EQ(sheet.Amounts[1], "-         400");
  EXPECT_EQ(sheet.Marks[0], 2);
}

// The loss of 1300 equals 13 cards times the base stake of 100.
TEST_F(PokerTableTest, LeavingNotesTheLossAndConfirmingEndsTheGame) {
  SeatTable();
  table->AskLeave();
  EXPECT_EQ(Notices(), std::vector<std::string>{"现在离开会损失1300两"});
  EXPECT_TRUE(table->confirmBox->Visible);
  table->CancelLeave();
  EXPECT_FALSE(table->confirmBox->Visible);
  // Works without the box being open. The request ending in 03 goes first, followed by the two
  // requests that a game end from the server also causes.
  table->LeaveConfirmed();
  EXPECT_EQ(TakeQueuedRequests(), (std::vector<std::string>{"98 BE 07 03", "98 16 05 00", "24 05 01"}));
  EXPECT_EQ(RunningPokerTable(), nullptr);
}

TEST_F(PokerTableTest, GameEndRecordLeavesForTheHall) {
  SeatTable();
  table->OnServer(200, PokerBytes({3}));
  EXPECT_EQ(TakeQueuedRequests(), (std::vector<std::string>{"98 16 05 00", "24 05 01"}));
  EXPECT_EQ(RunningPokerTable(), nullptr);
}

// The single played first leaves the right seat with 12 cards and one shown, so the checks prove a
// reset and not just starting values.
TEST_F(PokerTableTest, NewDealResetsAndShuffles) {
  SeatTable();
  Play(kPokerRight, kPokerSingle, {HandCard(5, 1)});
  table->OnServer(200, PokerBytes({1}));
  EXPECT_EQ(table->state, TWex_Poker::kShuffling);
  EXPECT_EQ(table->lastPlayer, 0);
  EXPECT_EQ(table->seats[1].cardCount, 13);
  EXPECT_EQ(table->seats[1].shownCount, 0);
  EXPECT_TRUE(table->washAni->Running);
  EXPECT_EQ(table->washAni->X, 265 + 82);
  EXPECT_EQ(table->washAni->Y, 108);
  EXPECT_EQ(table->deckCount, 52);
  EXPECT_EQ(table->turnSeat, 0);
}

// The kind picks the banner and the style byte its variant: nonzero runs fourAni or sameAni, 0
// runs four2Ani or same2Ani. The cards are the same in each case, so the kind is taken from the
// record and not worked out from them.
TEST_F(PokerTableTest, FourOfAKindAndStraightFlushSlideTheirBanner) {
  struct Case {
    uint8_t kind, style;
    bool four, four2, same, same2;
  } cases[] = {{kPokerFour, 1, true, false, false, false},
               {kPokerFour, 0, false, true, false, false},
               {kPokerStraightFlush, 2, false, false, true, false},
               {kPokerStraightFlush, 0, false, false, false, true},
               {kPokerStraight, 1, false, false, false, false}};
  for (const Case& c : cases) {
    SeatTable();
    for (TWex_Ani* a : {table->fourAni.get(), table->four2Ani.get(), table->sameAni.get(),
                        table->same2Ani.get()})
      a->Running = false;
    table->OnServer(205, PokerLe32(kPokerRight) + PokerBytes({c.kind, c.style, 3, 1, 1, 2, 3, 4, 5}));
    EXPECT_EQ(table->fourAni->Running, c.four) << int(c.kind) << " " << int(c.style);
    EXPECT_EQ(table->four2Ani->Running, c.four2) << int(c.kind) << " " << int(c.style);
    EXPECT_EQ(table->sameAni->Running, c.same) << int(c.kind) << " " << int(c.style);
    EXPECT_EQ(table->same2Ani->Running, c.same2) << int(c.kind) << " " << int(c.style);
  }
  EXPECT_EQ(table->same2Ani->X, 265 + 269);
  EXPECT_EQ(table->same2Ani->SlideLimit, 265 - 31);
}

// Emotes count from 1, so emote 3 at the top seat is Animations[2][2]. While the own pass bubble
// runs, SendEmote sends nothing.
TEST_F(PokerTableTest, EmotesShowAtOtherSeatsAndTheOwnIsRefusedDuringThePassBubble) {
  SeatTable();
  table->OnServer(206, PokerLe32(kPokerTop) + PokerBytes({3}));
  EXPECT_TRUE(table->emotePanel->Animations[2][2]->Running);
  table->SendEmote(2);
  EXPECT_EQ(TakeQueuedRequests(), (std::vector<std::string>{"98 C0 07 02"}));
  Play(kPokerOwn, kPokerPass, {});
  TakeQueuedRequests();
  table->SendEmote(4);
  EXPECT_TRUE(TakeQueuedRequests().empty());
}

// The record is a list of eight-byte entries, id then chips; the unknown id 999 is skipped.
TEST_F(PokerTableTest, ChipsGoToTheSeatsAtTheTable) {
  SeatTable();
  table->OnServer(201, PokerLe32(kPokerLeft) + PokerLe32(1234) + PokerLe32(999) + PokerLe32(5));
  EXPECT_EQ(table->seats[3].chips, "1234");
}

// The last byte is the reason, 2 for leaving and 1 for too few chips. A seated id takes the seat's
// name and another is looked up in the player list, so the notice works without a table.
TEST_F(PokerTableTest, PlayerLeftNotesTheSeatsName) {
  SeatTable();
  table->seats[1].name = "Wang";
  PokerPlayerLeft(PokerBytes({6}) + PokerLe32(kPokerRight) + PokerBytes({2}));
  EXPECT_EQ(Notices(), std::vector<std::string>{"Wang离开游戏"});
  PokerPlayerLeft(PokerBytes({6}) + PokerLe32(kPokerRight) + PokerBytes({1}));
  EXPECT_EQ(Notices(), std::vector<std::string>{"Wang筹码不足，无法进行游戏..."});
  PlayerManager.Create();
  SetPlayerName(*PlayerManager->GetPlayer(PlayerManager->AddPlayer(55)), "Gone");
  PokerPlayerLeft(PokerBytes({6}) + PokerLe32(55) + PokerBytes({2}));
  EXPECT_EQ(Notices(), std::vector<std::string>{"Gone离开游戏"});
  table->LeaveConfirmed();
  ASSERT_EQ(RunningPokerTable(), nullptr);
  PokerPlayerLeft(PokerBytes({6}) + PokerLe32(55) + PokerBytes({1}));
  EXPECT_EQ(Notices(), std::vector<std::string>{"Gone筹码不足，无法进行游戏..."}) << "without a table";
}

// Every record cut at each length, and records out of range: dropped, nothing sent.
TEST_F(PokerTableTest, MalformedRecordsAreDropped) {
  const std::pair<uint8_t, std::string> records[] = {
      {199, Seats(0)},
      {200, PokerBytes({1})},
      {201, PokerLe32(kPokerLeft) + PokerLe32(5)},
      {202, PokerBytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})},
      {203, PokerLe32(kPokerOwn)},
      {204, PokerLe32(kPokerTop) + PokerLe32(900) + PokerLe32(kPokerOwn) + PokerBytes({5, 4}) + PokerLe32(400)},
      {205, PokerLe32(kPokerRight) + PokerBytes({1, 0, 1, 1, 5})},
      {206, PokerLe32(kPokerTop) + PokerBytes({3})},
  };
  for (const auto& [sub, whole] : records) {
    for (size_t cut = 0; cut < whole.size(); ++cut) {
      // Records of whole records only cut at a record boundary are valid: skip those lengths.
      if ((sub == 201 && cut == 0) || (sub == 204 && cut == 8)) continue;
      SeatTable();
      table->state = TWex_Poker::kPlaying;
      const auto seatsBefore = table->seats;
      table->OnServer(sub, whole.substr(0, cut));
      EXPECT_TRUE(TakeQueuedRequests().empty()) << int(sub) << " cut at " << cut;
      EXPECT_EQ(table->state, TWex_Poker::kPlaying) << int(sub) << " cut at " << cut;
      EXPECT_EQ(table->seats[0].cards, seatsBefore[0].cards) << int(sub) << " cut at " << cut;
      EXPECT_EQ(table->seats[1].chips, seatsBefore[1].chips) << int(sub) << " cut at " << cut;
    }
  }
  // In turn: a cut card above 52, a hand card of 0, an unknown kind, a card above 52, six cards in
  // one play, and a single without a card, which a pass may lack.
  const std::pair<uint8_t, std::string> outOfRange[] = {
      {202, PokerBytes({53, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})},
      {202, PokerBytes({1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})},
      {205, PokerLe32(kPokerRight) + PokerBytes({8, 0, 1, 1, 5})},
      {205, PokerLe32(kPokerRight) + PokerBytes({1, 0, 1, 1, 60})},
      {205, PokerLe32(kPokerRight) + PokerBytes({3, 0, 1, 1, 1, 2, 3, 4, 5, 6})},
      {205, PokerLe32(kPokerRight) + PokerBytes({1, 0, 1, 1})},
  };
  for (const auto& [sub, body] : outOfRange) {
    SeatTable();
    table->state = TWex_Poker::kPlaying;
    table->OnServer(sub, body);
    EXPECT_TRUE(TakeQueuedRequests().empty()) << int(sub);
    EXPECT_EQ(table->state, TWex_Poker::kPlaying) << int(sub);
    EXPECT_EQ(table->seats[1].cardCount, 13) << int(sub);
  }
  // Three bytes cannot hold the id. No notices were taken earlier in this test, so the check below
  // covers the dropped records too.
  PokerPlayerLeft(PokerBytes({6, 1, 2}));
  EXPECT_TRUE(Notices().empty());
}

}  // namespace
