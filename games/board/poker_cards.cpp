/*
 * Turns card codes into a combination with one key card and decides whether it may follow another.
 * ClassifyPlay checks the codes and the count and passes five cards to ClassifyFive, which sorts
 * them by rank so that groups and runs can be read from the two ends. PlayBeats then compares
 * kind, key rank and key suit, without looking at the cards again. SortHand orders by plain rank,
 * while LowestCard goes by play order.
 */
#include "games/board/poker_cards.h"

#include <utility>

void SortRankEntries(std::vector<RankEntry>& entries) {
  for (size_t i = 0; i < entries.size(); ++i) {
    size_t lowest = i;
    for (size_t j = i + 1; j < entries.size(); ++j) {
      if (entries[j].rank < entries[lowest].rank) lowest = j;
    }
    std::swap(entries[i], entries[lowest]);
  }
}

namespace {

// The rank is stored in play order: an ace as 12, a 2 as 13, a 3 as 1.
PokerCombo ComboOf(uint8_t kind, const RankEntry& key) {
  return PokerCombo{kind, uint8_t(PlayOrder(key.rank)), uint8_t(key.suit)};
}

bool AceToKing(const std::vector<RankEntry>& e) {
  return e[0].rank == 1 && e[1].rank == 10 && e[2].rank == 11 && e[3].rank == 12 &&
         e[4].rank == 13;
}

PokerCombo ClassifyFive(std::vector<RankEntry> e) {
  SortRankEntries(e);
  int32_t low = 0, high = 0;
  for (const RankEntry& entry : e) {
    // Counts the cards equal to the lowest and the highest rank. 4 9 9 9 9 gives low 1 and high 4,
    // so the four is keyed by its last card.
    low += entry.rank == e.front().rank;
    high += entry.rank == e.back().rank;
  }
  if (low == 4) return ComboOf(kPokerFour, e.front());
  if (high == 4) return ComboOf(kPokerFour, e.back());
  if (low == 3 && high == 2) return ComboOf(kPokerFullHouse, e.front());
  if (low == 2 && high == 3) return ComboOf(kPokerFullHouse, e.back());
  bool consecutive = true;
  for (size_t i = 1; i < e.size(); ++i) consecutive = consecutive && e[i].rank == e[i - 1].rank + 1;
  const bool aceHigh = AceToKing(e);
  // Five cards of one suit that do not run form no combination.
  if (!consecutive && !aceHigh) return {};
  bool flush = true;
  for (const RankEntry& entry : e) flush = flush && entry.suit == e.front().suit;
  const uint8_t kind = flush ? kPokerStraightFlush : kPokerStraight;
  // Ace-to-king is keyed by its ace and 2-to-6 by its 2, the two highest cards in play order.
  if (aceHigh || e.front().rank == 2) return ComboOf(kind, e.front());
  // Ace-to-5 is keyed by its 5, play order 3, and so ranks below 3-to-7, whose 7 is 5.
  return ComboOf(kind, e.back());
}

}  // namespace

PokerCombo ClassifyPlay(std::span<const uint8_t> cards) {
  std::vector<RankEntry> entries;
  for (uint8_t card : cards) {
    if (!IsCard(card)) return {};
    entries.push_back({CardRank(card), CardSuit(card)});
  }
  if (entries.size() == 1) return ComboOf(kPokerSingle, entries[0]);
  if (entries.size() == 2) {
    if (entries[0].rank != entries[1].rank) return {};
    return ComboOf(kPokerPair, entries[0].suit > entries[1].suit ? entries[0] : entries[1]);
  }
  if (entries.size() == 5) return ClassifyFive(std::move(entries));
  return {};
}

bool PlayBeats(const PokerCombo& play, const PokerCombo& table) {
  const uint8_t a = play.kind, t = table.kind;
  const int32_t v = play.keyRank, tv = table.keyRank, s = play.keySuit, ts = table.keySuit;
  // A four or a straight flush may go on other kinds, so both are settled before the kinds have to
  // match.
  if (a == kPokerFour) return !(t == kPokerStraightFlush || (t == kPokerFour && v < tv));
  if (a == kPokerStraightFlush) return !(t == kPokerStraightFlush && (v < tv || (v == tv && s < ts)));
  if (a < kPokerSingle || a > kPokerFullHouse) return false;
  if (t == kPokerFree) return true;
  if (t != a) return false;
  // PlayOrder gives 1 to 13, so key rank 0 means no key is set and the same kind is enough.
  if (tv == 0) return true;
  if (v < tv) return false;
  // Equal keys pass. Full houses ignore the suit, since the sort leaves it arbitrary among equal
  // ranks.
  return !(a != kPokerFullHouse && v == tv && s < ts);
}

void SortHand(std::span<uint8_t> cards) {
  for (size_t i = 0; i < cards.size(); ++i) {
    size_t least = i;
    for (size_t j = i + 1; j < cards.size(); ++j) {
      // An empty slot's code 0 works out as rank 0 and so sorts ahead of the aces.
      const int32_t r = CardRank(cards[j]), lr = CardRank(cards[least]);
      if (r < lr || (r == lr && CardSuit(cards[j]) <= CardSuit(cards[least]))) least = j;
    }
    std::swap(cards[i], cards[least]);
  }
}

uint8_t LowestCard(std::span<const uint8_t> cards) {
  uint8_t lowest = 0;
  for (uint8_t card : cards) {
    if (!IsCard(card)) continue;
    if (lowest == 0) {
      lowest = card;
      continue;
    }
    // With the ace of clubs (1) and the 3 of spades (42) the result is 42: play order 1 against
    // 12.
    const int32_t v = PlayOrder(CardRank(card)), lv = PlayOrder(CardRank(lowest));
    if (v < lv || (v == lv && CardSuit(card) < CardSuit(lowest))) lowest = card;
  }
  return lowest;
}
