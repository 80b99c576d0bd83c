/*
 * Translates text between two double-byte encodings by turning each byte pair into a table index
 * and writing the 16-bit code found there, high byte first. Convert does the walk for both
 * directions, given a pair test, an index function and a table. The tables are mutable module
 * state: the setters patch them, FillConversionTables drops the patches, and conversions use
 * whatever the tables hold at that moment. Nothing here locks, so patches and conversions must not
 * run at the same time.
 */
#include "base/gb_big5.h"

#include <algorithm>

namespace {

template <size_t N>
std::array<uint16_t, N> BuiltIn(const uint16_t (&source)[N]) {
  std::array<uint16_t, N> table;
  std::copy(std::begin(source), std::end(source), table.begin());
  return table;
}

std::array<uint16_t, kGBTableSize> gbToBig5 = BuiltIn(kBuiltInGBToBig5);
std::array<uint16_t, kBig5TableSize> big5ToGB = BuiltIn(kBuiltInBig5ToGB);

constexpr uint8_t kGBExceptionLead = 0xDE;
constexpr uint8_t kGBExceptionTrail = 0xB9;
// The last slot of the 13001-entry table. The formula in GBIndex would give this pair 61 * 94 + 24
// = 5758.
constexpr int32_t kGBExceptionIndex = 13000;

// Does no range check, so a caller that reads the table must test the pair with IsGBPair first.
// The highest such pair, F7 FE, gives 86 * 94 + 93 = 8177.
int32_t GBIndex(uint8_t lead, uint8_t trail) {
  if (lead == kGBExceptionLead && trail == kGBExceptionTrail) return kGBExceptionIndex;
  return (lead - 0xA1) * 94 + (trail - 0xA1);
}

// A lead byte covers 157 trail bytes: 63 from 0x40 to 0x7E, then 94 from 0xA1 to 0xFE. So A1 A1
// gives 63 and A4 40 gives 3 * 157 = 471.
int32_t Big5Index(uint8_t lead, uint8_t trail) {
  int32_t t;
  if (trail >= 0x40 && trail <= 0x7E) {
    t = trail - 0x40;
  } else if (trail >= 0xA1 && trail <= 0xFE) {
    t = trail - 0xA1 + 63;
  } else {
    return -1;
  }
  return (lead - 0xA1) * 157 + t;
}

// The lead has no upper limit here: FF 40 passes and gives index 14758, one past the table, which
// the range test in Convert then turns down.
bool IsBig5Lead(uint8_t lead, uint8_t trail) {
  return lead >= 0xA1 && ((trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE));
}

// Both directions walk the text alike; they differ in the pair test, the index and the table.
template <class PairTest, class Index, size_t N>
std::string Convert(std::string_view text, PairTest isPair, Index index,
                    const std::array<uint16_t, N>& table) {
  std::string out;
  // Each branch writes as many bytes as it reads, so the result is as long as the text.
  out.reserve(text.size());
  size_t p = 0;
  while (p < text.size()) {
    const auto lead = static_cast<uint8_t>(text[p]);
    // A last single byte is paired with a blank, which is no valid trail in either encoding, so it
    // is copied alone.
    const auto trail = static_cast<uint8_t>(p + 1 < text.size() ? text[p + 1] : ' ');
    // The link's bytes must not be read as characters, since they may look like pairs. A link cut
    // short by the end of the text is copied as far as it goes, and the step of 6 then ends the
    // loop.
    if (lead == 0) {
      const size_t count = std::min<size_t>(6, text.size() - p);
      out.append(text.substr(p, count));
      p += 6;
      continue;
    }
    if (isPair(lead, trail)) {
      const int32_t i = index(lead, trail);
      if (i >= 0 && static_cast<size_t>(i) < N) {
        out.push_back(static_cast<char>(table[i] >> 8));
        out.push_back(static_cast<char>(table[i] & 0xFF));
        p += 2;
        continue;
      }
    }
    // Only one byte is consumed, so the next one is tried as a lead itself.
    out.push_back(static_cast<char>(lead));
    ++p;
  }
  return out;
}

}  // namespace

const std::array<uint16_t, kGBTableSize>& GBToBig5Table() {
  return gbToBig5;
}
const std::array<uint16_t, kBig5TableSize>& Big5ToGBTable() {
  return big5ToGB;
}

void FillConversionTables() {
  gbToBig5 = BuiltIn(kBuiltInGBToBig5);
  big5ToGB = BuiltIn(kBuiltInBig5ToGB);
}

int32_t GBCodeIndex(std::string_view text) {
  if (text.size() < 2) return -1;
  return GBIndex(static_cast<uint8_t>(text[0]), static_cast<uint8_t>(text[1]));
}

int32_t Big5CodeIndex(std::string_view text) {
  if (text.size() < 2) return -1;
  return Big5Index(static_cast<uint8_t>(text[0]), static_cast<uint8_t>(text[1]));
}

bool IsGBPair(uint8_t lead, uint8_t trail) {
  return lead >= 0xA1 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE;
}

bool IsBig5Pair(std::string_view text) {
  return text.size() >= 2 &&
         IsBig5Lead(static_cast<uint8_t>(text[0]), static_cast<uint8_t>(text[1]));
}

std::string CodeToPair(uint16_t code) {
  return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

std::string GBToBig5Text(std::string_view text, bool convert) {
  if (!convert) return std::string(text);
  return Convert(text, IsGBPair, GBIndex, gbToBig5);
}

std::string Big5ToGBText(std::string_view text) {
  return Convert(text, IsBig5Lead, Big5Index, big5ToGB);
}

uint16_t GBPairToBig5Code(uint8_t lead, uint8_t trail) {
  // A GB2312 pair always indexes inside the table; anything else comes back as it was.
  if (IsGBPair(lead, trail)) return gbToBig5[GBIndex(lead, trail)];
  return static_cast<uint16_t>(lead << 8 | trail);
}

bool SetGBToBig5Entry(int32_t index, int32_t value) {
  if (index < 0 || index >= kGBTableSize || value > 0xFFFF) return false;
  gbToBig5[index] = static_cast<uint16_t>(value);
  return true;
}

bool SetBig5ToGBEntry(int32_t index, int32_t value) {
  if (index < 0 || index >= kBig5TableSize) return false;
  big5ToGB[index] = value > 0xFFFF ? kNoCounterpart : static_cast<uint16_t>(value);
  return true;
}

// "A140" gives 41280 and "FFFFFFFF" gives -1. An empty text gives 0, just as an invalid one does.
int32_t HexTextToInt(std::string_view text) {
  uint32_t result = 0;  // unsigned so that an over-long text wraps instead of overflowing
  for (const char c : text) {
    uint32_t digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return 0;
    }
    result = result * 16 + digit;
  }
  return static_cast<int32_t>(result);
}
