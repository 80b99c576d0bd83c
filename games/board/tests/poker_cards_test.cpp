/*
 * Checks the card rules: how cards become a combination, which combination may be laid on another,
 * and how hands are ordered. ClassifyPlay reduces cards to a kind, a key rank and a key suit, and
 * PlayBeats compares two such results without seeing the cards. Two rank orders are in use and
 * must not be mixed. Sorting a hand counts the ace as 1, while key ranks and LowestCard follow
 * play order, where 3 is lowest and 2 highest.
 */
#include "games/board/poker_cards.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Suits: 1 clubs, 2 diamonds, 3 hearts, 4 spades; ranks: 1 ace .. 13 king.
constexpr uint8_t Card(int rank, int suit) { return uint8_t((suit - 1) * 13 + rank); }
// Each suit takes 13 codes, so the 8 of spades is 3 * 13 + 8 = 47. Valid codes run from 1 to 52,
// which makes 0 and 53 the nearest bad ones.
constexpr int C = 1, D = 2, H = 3, S = 4;

struct ClassifyCase {
  const char* name;
  std::vector<uint8_t> cards;
  // Rows with {} expect a default PokerCombo, the result for cards that form no combination.
  PokerCombo expected;
};

TEST(PokerCards, ClassifiesEachCombination) {
  // Key ranks run from 1 for a 3 through 11 for a king to 12 for an ace and 13 for a 2. Fours and
  // full houses take the rank of the four or three equal cards, so 4-4-4-Q-Q gives 2. A straight
  // takes rank and suit from its top card, as 7 to jack gives 9, and ace to five counts the 5 as
  // top and gives 3. Two to six is the exception: it is keyed by its 2, giving 13 and the suit of
  // the 2.
  const ClassifyCase cases[] = {
      {"single ace", {Card(1, S)}, {kPokerSingle, 12, S}},
      {"single 3 of clubs", {kClubsThree}, {kPokerSingle, 1, C}},
      {"pair keyed by higher suit", {Card(8, S), Card(8, D)}, {kPokerPair, 6, S}},
      {"unequal two", {Card(8, S), Card(9, D)}, {}},
      {"four of a kind low", {Card(5, C), Card(5, D), Card(5, H), Card(5, S), Card(9, C)},
       {kPokerFour, 3, C}},
      {"four of a kind high", {kClubsThree, Card(9, D), Card(9, H), Card(9, S), Card(9, C)},
       {kPokerFour, 7, 0}},
      {"full house low three", {Card(4, C), Card(4, D), Card(4, H), Card(12, S), Card(12, C)},
       {kPokerFullHouse, 2, 0}},
      {"full house high three", {Card(4, C), Card(4, D), Card(12, H), Card(12, S), Card(12, C)},
       {kPokerFullHouse, 10, 0}},
      {"ten to ace", {Card(10, C), Card(11, D), Card(12, H), Card(13, S), Card(1, C)},
       {kPokerStraight, 12, C}},
      {"two to six", {Card(2, H), Card(3, D), Card(4, H), Card(5, S), Card(6, C)},
       {kPokerStraight, 13, H}},
      {"ace to five", {Card(1, H), Card(2, D), Card(3, H), Card(4, S), Card(5, C)},
       {kPokerStraight, 3, C}},
      {"seven to jack", {Card(11, D), Card(8, D), Card(9, H), Card(10, S), Card(7, C)},
       {kPokerStraight, 9, D}},
      {"jack to two is no straight", {Card(11, C), Card(12, D), Card(13, H), Card(1, S), Card(2, C)},
       {}},
      {"straight flush", {Card(3, H), Card(4, H), Card(5, H), Card(6, H), Card(7, H)},
       {kPokerStraightFlush, 5, H}},
      {"gap", {Card(3, H), Card(4, H), Card(5, H), Card(6, H), Card(8, H)}, {}},
      {"two pairs", {Card(3, H), Card(3, C), Card(5, H), Card(5, C), Card(8, H)}, {}},
      {"three of a kind", {Card(3, H), Card(3, C), Card(3, D)}, {}},
      {"four cards", {Card(3, H), Card(4, C), Card(5, D), Card(6, D)}, {}},
      {"no card", {}, {}},
      {"bad code", {0}, {}},
      {"bad code in five", {Card(3, H), Card(4, H), Card(5, H), Card(6, H), 53}, {}},
  };
  for (const ClassifyCase& c : cases) {
    const PokerCombo got = ClassifyPlay(c.cards);
    EXPECT_EQ(got.kind, c.expected.kind) << c.name;
    EXPECT_EQ(got.keyRank, c.expected.keyRank) << c.name;
    // Four of a kind and full houses compare by rank alone; their key suit is not checked.
    if (c.expected.kind != kPokerFour && c.expected.kind != kPokerFullHouse) {
      EXPECT_EQ(got.keySuit, c.expected.keySuit) << c.name;
    }
  }
}

// Both sides are given as finished combinations, so these rows test the comparison apart from
// ClassifyPlay.
struct BeatCase {
  const char* name;
  PokerCombo play;
  PokerCombo table;
  bool allowed;
};

TEST(PokerCards, ComparesWithTheTable) {
  // Within one kind the higher key rank wins, and on equal ranks the suit decides, except for full
  // houses, where an equal rank is allowed whatever the suit. A four crosses kinds, so {1, 1} goes
  // on a single of {13, 4}, but it yields to any straight flush shown here. A straight flush goes
  // on a four of any rank shown.
  const BeatCase cases[] = {
      {"free table takes a pair", {kPokerPair, 1, 1}, {kPokerFree, 0, 0}, true},
      {"other kind refused", {kPokerPair, 9, 4}, {kPokerSingle, 1, 1}, false},
      {"higher single", {kPokerSingle, 5, 1}, {kPokerSingle, 4, 4}, true},
      {"lower single", {kPokerSingle, 4, 4}, {kPokerSingle, 5, 1}, false},
      {"pair same rank higher suit", {kPokerPair, 6, 4}, {kPokerPair, 6, 3}, true},
      {"pair same rank lower suit", {kPokerPair, 6, 3}, {kPokerPair, 6, 4}, false},
      {"full house same rank ignores suit", {kPokerFullHouse, 6, 1}, {kPokerFullHouse, 6, 4}, true},
      {"table key rank 0 allows", {kPokerSingle, 1, 1}, {kPokerSingle, 0, 0}, true},
      {"two-to-six beats ten-to-ace", {kPokerStraight, 13, 1}, {kPokerStraight, 12, 4}, true},
      {"ten-to-ace under two-to-six", {kPokerStraight, 12, 4}, {kPokerStraight, 13, 1}, false},
      {"four on a single", {kPokerFour, 1, 1}, {kPokerSingle, 13, 4}, true},
      {"four on a full house", {kPokerFour, 1, 1}, {kPokerFullHouse, 13, 4}, true},
      {"four on a free table", {kPokerFour, 1, 1}, {kPokerFree, 0, 0}, true},
      {"lower four", {kPokerFour, 3, 1}, {kPokerFour, 4, 1}, false},
      {"higher four", {kPokerFour, 5, 1}, {kPokerFour, 4, 1}, true},
      {"four on straight flush", {kPokerFour, 13, 1}, {kPokerStraightFlush, 1, 1}, false},
      {"straight flush on four", {kPokerStraightFlush, 1, 1}, {kPokerFour, 13, 4}, true},
      {"straight flush on a pair", {kPokerStraightFlush, 1, 1}, {kPokerPair, 13, 4}, true},
      {"lower straight flush", {kPokerStraightFlush, 4, 4}, {kPokerStraightFlush, 5, 1}, false},
      {"straight flush same key higher suit", {kPokerStraightFlush, 5, 4}, {kPokerStraightFlush, 5, 3}, true},
      {"straight flush same key lower suit", {kPokerStraightFlush, 5, 2}, {kPokerStraightFlush, 5, 3}, false},
      {"invalid play", {kPokerFree, 0, 0}, {kPokerFree, 0, 0}, false},
      {"pass is no play", {kPokerPass, 5, 1}, {kPokerFree, 0, 0}, false},
  };
  for (const BeatCase& c : cases) EXPECT_EQ(PlayBeats(c.play, c.table), c.allowed) << c.name;
}

TEST(PokerCards, PairOfEightsWithSpadeBeatsHeartPair) {
  // The higher suit comes second here and first in the table of combinations above, so the key
  // suit can't depend on the order of the cards.
  const uint8_t mine[] = {Card(8, D), Card(8, S)};
  const uint8_t theirs[] = {Card(8, C), Card(8, H)};
  EXPECT_EQ(ClassifyPlay(mine).keySuit, S);
  EXPECT_TRUE(PlayBeats(ClassifyPlay(mine), ClassifyPlay(theirs)));
  EXPECT_FALSE(PlayBeats(ClassifyPlay(theirs), ClassifyPlay(mine)));
}

TEST(PokerCards, SortsHandByRankThenSuit) {
  uint8_t hand[] = {Card(2, S), Card(1, H), Card(13, C), Card(1, C), Card(2, D), Card(10, H)};
  // Sorts in place. Ordering by raw code would be wrong: the king of clubs is 13 and the 2 of
  // spades 41, yet the 2 belongs first.
  SortHand(hand);
  const uint8_t expected[] = {Card(1, C), Card(1, H), Card(2, D), Card(2, S), Card(10, H),
                              Card(13, C)};
  EXPECT_TRUE(std::equal(std::begin(hand), std::end(hand), std::begin(expected)));
}

TEST(PokerCards, SortRankEntriesAscending) {
  std::vector<RankEntry> entries{{9, 1}, {2, 3}, {13, 2}, {2, 1}, {5, 4}};
  SortRankEntries(entries);
  // Two entries share rank 2, so neighbours may be equal; their order between themselves is left
  // open.
  for (size_t i = 1; i < entries.size(); ++i) EXPECT_LE(entries[i - 1].rank, entries[i].rank);
}

TEST(PokerCards, LowestCardByPlayOrderThenSuit) {
  // The ace of clubs has the smallest code, 1, but its play rank is 12, so a 3 goes below it and
  // clubs go below diamonds.
  const uint8_t withThree[] = {Card(1, C), Card(2, C), kClubsThree, Card(3, D)};
  EXPECT_EQ(LowestCard(withThree), kClubsThree);
  // The 0 is no card and must not win as the smallest number. Both 4s have the lowest play rank,
  // and diamonds rank below hearts.
  const uint8_t noThree[] = {Card(2, C), Card(1, S), Card(4, H), Card(4, D), 0};
  EXPECT_EQ(LowestCard(noThree), Card(4, D));
  // Rank comes before suit: an ace is below a 2 even when it is a spade against a club.
  const uint8_t twosAndAces[] = {Card(2, C), Card(1, S)};
  EXPECT_EQ(LowestCard(twosAndAces), Card(1, S));
  // An empty hand gives 0, which is not a valid card code.
  EXPECT_EQ(LowestCard(std::span<const uint8_t>{}), 0);
}

}  // namespace
