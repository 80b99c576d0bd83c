/*
 * Holds the tables of words and gifts and the rules for trading one for the other. CanExchange
 * answers whether the allocated pieces cover a gift, TakeForGift picks the rows and piece counts
 * to hand in, and GiftCode and WordRecords put the choice into request form. Words are addressed
 * by row from 0 throughout and become 1-based only in WordRecords. CanExchange and TakeForGift
 * each spell out the gift conditions, so a changed rule has to be changed in both.
 */
#include "features/trade/lotto_words.h"

#include <algorithm>

// The position is the row used by all the rules below: 林 is row 3, 雄 5, 争 6, 再 12 and 起 13.
// Reordering the words would change what the gifts cost.
const std::array<const char*, kWordCount> kWordCharacters = {
    "天", "下", "武", "林", "群", "雄", "争", "霸", "江", "湖", "风",
    "云", "再", "起", "刀", "剑", "爪", "枪", "鞭", "杖", "隐", "千"};

const std::array<const char*, kGoldenTools> kGoldenToolNames = {
    "黄金钓竿", "黄金十字镐", "黄金斧头", "黄金锄头", "黄金锅子", "黄金梭子"};

// The position is the gift index that GiftCode, CanExchange and TakeForGift switch on.
const std::array<GiftInfo, kGiftCount> kGifts = {{
    {"《易筋洗髓丹》", "收集乐透字14种各一个加不限顺序、种类(可重复)六个字"},
    {"《脱胎换骨丹》", "收集乐透字14种各一个"},
    {"《负重袋》", "收集「雄」「争」「再」「起」各一个"},
    {"《黄金工具组》", "收集「雄」「争」「再」「起」各一个"},
    {"《头极明符x5》", "收集「天」「下」「武」「林」「群」「雄」「争」各一个"},
    {"《腊八粥x3》", "收集「霸」「江」「湖」「风」「云」「再」「起」各一个"},
    {"《生生造化丹x3》", "收集六个「林」字，或三个「林」字加任意三个字"},
    {"《典藏百宝卷》", "收集「天」至「起」中相连的五个字(「起」可接「天」)"},
    {"《大狂暴丹x3》", "收集「天」至「起」中相连的五个字(「起」可接「天」)"},
    {"《九门诀x5》", "收集「天」至「起」中不同的四个字"},
    {"《乾坤诀x5》", "收集不限顺序、种类(可重复)四个字"},
    {"《游龙刀》", "收集一个「刀」字"},
    {"《游龙剑》", "收集一个「剑」字"},
    {"《游龙爪》", "收集一个「爪」字"},
    {"《游龙枪》", "收集一个「枪」字"},
    {"《游龙鞭》", "收集一个「鞭」字"},
    {"《游龙杖》", "收集一个「杖」字"},
    {"《隐身丹》", "收集一个「隐」字"},
    {"《千里定位仪》", "收集一个「千」字"},
}};

namespace {

// Indexed by gift. Gift 3 has 0 because its request carries the code of a chosen tool, and the
// tools fill 10 to 15, which this table leaves free.
constexpr uint8_t kGiftCodes[kGiftCount] = {1, 2,  3,  0,  4,  5,  6,  7,  24, 8,
                                            9, 16, 17, 18, 19, 20, 21, 22, 23};
constexpr uint8_t kFirstToolCode = 10;
// A run that wraps holds at least row 13 already, so four rows from the start are enough to finish
// it.
constexpr size_t kWordRunLength = 5, kWordWrapRows = 4;
constexpr int32_t kDoubleWordRow = 3;  // gift 6's word

using Takes = std::vector<WordTake>;

bool AllRowsAbove0(const WordCounts& a, size_t first, size_t last) {
  for (size_t r = first; r <= last; ++r)
    if (a[r] <= 0) return false;
  return true;
}

int32_t SequenceSum(const WordCounts& a) {
  int32_t sum = 0;
  for (size_t r = 0; r < kSequenceWords; ++r) sum += a[r];
  return sum;
}

// The first five rows above 0 that follow each other, a run through row 14 going on with row 0.
std::optional<std::vector<uint8_t>> FirstRunOfFive(const WordCounts& a) {
  std::vector<uint8_t> run;
  for (size_t r = 0; r < kSequenceWords; ++r) {
    if (a[r] <= 0) {
      // A gap drops the rows gathered so far, so after the loop `run` holds only the unbroken rows
      // that end at row 13.
      run.clear();
      continue;
    }
    run.push_back(uint8_t(r));
    if (run.size() == kWordRunLength) return run;
  }
  // With rows 12, 13, 0, 1 and 2 above 0, the first loop leaves {12, 13} and this one completes
  // {12, 13, 0, 1, 2}. A run that needs no wrap has been returned before this point.
  for (size_t r = 0; r < kWordWrapRows && !run.empty(); ++r) {
    if (a[r] <= 0) break;
    run.push_back(uint8_t(r));
    if (run.size() == kWordRunLength) return run;
  }
  return std::nullopt;
}

// One piece of each row; none when a row has nothing allocated.
std::optional<Takes> OnePieceEach(const WordCounts& a, std::initializer_list<size_t> rows) {
  Takes takes;
  for (size_t r : rows) {
    if (a[r] <= 0) return std::nullopt;
    takes.push_back({uint8_t(r), 1});
  }
  return takes;
}

// Both bounds are inclusive.
std::optional<Takes> OnePieceOfRows(const WordCounts& a, size_t first, size_t last) {
  Takes takes;
  for (size_t r = first; r <= last; ++r) {
    if (a[r] <= 0) return std::nullopt;
    takes.push_back({uint8_t(r), 1});
  }
  return takes;
}

// `need` pieces from rows 1..14 in order (but `skip`), each row giving what it has left.
bool GatherPieces(int32_t need, const WordCounts& left, int32_t skip, Takes& takes) {
  for (size_t r = 0; r < kSequenceWords && need > 0; ++r) {
    if (int32_t(r) == skip) continue;
    const int32_t give = std::min(left[r], need);
    if (give <= 0) continue;
    takes.push_back({uint8_t(r), uint16_t(give)});
    need -= give;
  }
  return need == 0;
}

}  // namespace

uint8_t GiftCode(int32_t tag) {
  // Tags 100 to 105 become codes 10 to 15.
  if (tag >= kGoldenToolTag && tag < kGoldenToolTag + int32_t(kGoldenTools))
    return uint8_t(kFirstToolCode + tag - kGoldenToolTag);
  return tag >= 0 && tag < int32_t(kGiftCount) ? kGiftCodes[tag] : 0;
}

bool CanExchange(int32_t gift, const WordCounts& a) {
  switch (gift) {
    case 0:
      // One piece of each of the 14 words plus any six more, so at least 20 in all.
      return AllRowsAbove0(a, 0, kSequenceWords - 1) &&
             SequenceSum(a) - int32_t(kSequenceWords) >= 6;
    case 1:
      return AllRowsAbove0(a, 0, kSequenceWords - 1);
    case 2:
    case 3:
      return a[5] > 0 && a[6] > 0 && a[12] > 0 && a[13] > 0;
    case 4:
      return AllRowsAbove0(a, 0, 6);
    case 5:
      return AllRowsAbove0(a, 7, 13);
    case 6:
      // Three 林 with three other pieces will do, and so will six 林 alone.
      return a[kDoubleWordRow] >= 3 &&
             (a[kDoubleWordRow] >= 6 || SequenceSum(a) - a[kDoubleWordRow] >= 3);
    case 7:
    case 8:
      return FirstRunOfFive(a).has_value();
    case 9:
      return std::count_if(a.begin(), a.begin() + kSequenceWords,
                           [](int32_t n) { return n > 0; }) >= 4;
    case 10:
      return SequenceSum(a) >= 4;
    default:
      // Gifts 11 to 18 cost one piece of a single word each, in rows 14 to 21. Tool tags fall
      // through to here and answer false.
      return gift >= 11 && gift < int32_t(kGiftCount) && a[size_t(gift + 3)] > 0;
  }
}

std::optional<Takes> TakeForGift(int32_t tag, const WordCounts& a) {
  if (tag >= kGoldenToolTag && tag < kGoldenToolTag + int32_t(kGoldenTools))
    return OnePieceEach(a, {5, 6, 12, 13});
  switch (tag) {
    case 0: {
      std::optional<Takes> takes = OnePieceOfRows(a, 0, kSequenceWords - 1);
      if (!takes) return std::nullopt;
      WordCounts left = a;
      // The piece already taken from each row is removed first, so the six extra ones come from
      // what remains. A row can therefore appear twice: if row 0 holds 7 and the others 1, it
      // gives a record of 1 and later one of 6.
      for (size_t r = 0; r < kSequenceWords; ++r) --left[r];
      if (!GatherPieces(6, left, -1, *takes)) return std::nullopt;
      return takes;
    }
    case 1:
      return OnePieceOfRows(a, 0, kSequenceWords - 1);
    case 2:
      return OnePieceEach(a, {5, 6, 12, 13});
    case 4:
      return OnePieceOfRows(a, 0, 6);
    case 5:
      return OnePieceOfRows(a, 7, 13);
    case 6: {
      const int32_t own = a[kDoubleWordRow];
      if (own >= 6) return Takes{{uint8_t(kDoubleWordRow), 6}};
      if (own <= 0) return std::nullopt;
      Takes takes{{uint8_t(kDoubleWordRow), uint16_t(own)}};
      // With four 林, all four go in and two pieces come from other rows. Row 3 is skipped because
      // `a` still shows its pieces as unspent.
      if (!GatherPieces(6 - own, a, kDoubleWordRow, takes)) return std::nullopt;
      return takes;
    }
    case 7:
    case 8: {
      const std::optional<std::vector<uint8_t>> run = FirstRunOfFive(a);
      if (!run) return std::nullopt;
      Takes takes;
      for (uint8_t r : *run) takes.push_back({r, 1});
      return takes;
    }
    case 9: {
      Takes takes;
      // Takes the first four rows that have anything, one piece each, so the words are all
      // different.
      for (size_t r = 0; r < kSequenceWords && takes.size() < 4; ++r)
        if (a[r] > 0) takes.push_back({uint8_t(r), 1});
      if (takes.size() < 4) return std::nullopt;
      return takes;
    }
    case 10: {
      Takes takes;
      if (!GatherPieces(4, a, -1, takes)) return std::nullopt;
      return takes;
    }
    default:
      // Gift 3 ends up here and gets none; its exchange goes by the tool tags instead.
      if (tag >= 11 && tag < int32_t(kGiftCount)) return OnePieceEach(a, {size_t(tag + 3)});
      return std::nullopt;
  }
}

std::string WordRecords(const std::vector<WordTake>& takes) {
  std::string bytes;
  for (const WordTake& take : takes) {
    // Six pieces of row 3 become the bytes 04 06 00: word number, then the count with its low byte
    // first.
    bytes += char(take.row + 1);
    bytes += char(take.pieces & 0xFF);
    bytes += char(take.pieces >> 8);
  }
  return bytes;
}
