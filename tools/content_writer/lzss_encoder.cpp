/*
 * Packs bytes by replacing repeats with references into a 4096-byte ring. For each position
 * LzssEncode looks up earlier places with the same hash, measures them with MatchLength and writes
 * the longest match or a literal. It then enters the consumed bytes in the ring and the hash
 * chains, so its ring stays in step with the decoder's.
 */
#include "tools/content_writer/lzss_encoder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "base/byte_order.h"

namespace {

constexpr unsigned kRingSize = 4096;
constexpr unsigned kRingMask = kRingSize - 1;
constexpr unsigned kStart = kRingSize - 18;
constexpr size_t kMinMatch = 3;
// The length is stored less 3 in four bits, so 3 to 18 is all a reference can express.
constexpr size_t kMaxMatch = 18;
constexpr int kChainDepth = 32;
constexpr size_t kHashSize = 1 << 14;

// Reads three bytes, so i + 3 must not pass the end. Collisions cost only time, as MatchLength
// compares the real bytes.
unsigned Hash(std::string_view data, size_t i) {
  return (uint8_t(data[i]) * 2654435761u ^ uint8_t(data[i + 1]) << 8 ^ uint8_t(data[i + 2])) &
         (kHashSize - 1);
}

// How many bytes of data[i..] a reference to ring position p reproduces, played through the
// ring exactly as the decoder does (the copy may read bytes it has just written).
size_t MatchLength(const std::array<uint8_t, kRingSize>& ring, unsigned r, unsigned p,
                   std::string_view data, size_t i) {
  size_t n = 0;
  const size_t limit = std::min(kMaxMatch, data.size() - i);
  while (n < limit) {
    const unsigned pos = (p + unsigned(n)) & kRingMask;
    // A position the copy itself has already filled must give the new byte, not the ring's old
    // one. With p just behind r, the second byte comes from data[i], so one byte can start a run
    // of 18.
    const unsigned written = (pos - r) & kRingMask;
    const uint8_t c = written < n ? uint8_t(data[i + written]) : ring[pos];
    if (c != uint8_t(data[i + n])) break;
    ++n;
  }
  return n;
}

}  // namespace

std::string LzssEncode(std::string_view data, bool withHeader) {
  std::string out;
  if (withHeader) {
    char header[8];
    StoreLe32(header, 0x200F8D56);
    StoreLe32(header + 4, uint32_t(data.size()));
    out.append(header, sizeof header);
  }
  std::array<uint8_t, kRingSize> ring;
  ring.fill(' ');
  unsigned r = kStart;
  std::vector<int64_t> head(kHashSize, -1);
  std::vector<int64_t> previous(data.size(), -1);

  size_t flagAt = 0;
  // Starting full makes the first item open a flag byte; empty data gets none.
  int items = 8;
  auto beginItem = [&](bool literal) {
    if (items == 8) {
      flagAt = out.size();
      out.push_back('\0');
      items = 0;
    }
    // A set bit marks a literal, lowest bit first: literal, reference, literal gives 0x05.
    if (literal) out[flagAt] = char(uint8_t(out[flagAt]) | 1u << items);
    ++items;
  };
  auto remember = [&](size_t i) {
    if (i + kMinMatch > data.size()) return;
    const unsigned h = Hash(data, i);
    previous[i] = head[h];
    head[h] = int64_t(i);
  };

  size_t i = 0;
  while (i < data.size()) {
    size_t bestLength = 0;
    unsigned bestPos = 0;
    if (i + kMinMatch <= data.size()) {
      int64_t q = head[Hash(data, i)];
      // The chain runs from newest to oldest, so the first place too far back ends the search, and
      // equal lengths keep the nearest.
      for (int depth = 0; q >= 0 && depth < kChainDepth; ++depth, q = previous[size_t(q)]) {
        if (i - size_t(q) >= kRingSize - kMaxMatch) break;  // overwritten in the ring by now
        const unsigned p = (kStart + unsigned(q)) & kRingMask;
        const size_t length = MatchLength(ring, r, p, data, i);
        if (length > bestLength) {
          bestLength = length;
          bestPos = p;
        }
      }
    }
    size_t step = 1;
    if (bestLength >= kMinMatch) {
      beginItem(false);
      out.push_back(char(bestPos & 0xFF));
      // Position 0xFEE with length 5 becomes EE F2: the low byte, then the high four bits beside
      // the length less 3.
      out.push_back(char((bestPos >> 4 & 0xF0) | (bestLength - kMinMatch)));
      step = bestLength;
    } else {
      beginItem(true);
      out.push_back(data[i]);
    }
    // Every byte of a match is entered, not just its first, which keeps r equal to kStart + i in
    // the ring.
    for (size_t k = 0; k < step; ++k, ++i) {
      ring[r] = uint8_t(data[i]);
      r = (r + 1) & kRingMask;
      remember(i);
    }
  }
  return out;
}
