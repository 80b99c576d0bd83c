/*
 * Derives the values that the message code shares with its server. A fixed key feeds a ChaCha20
 * block function, whose separate streams fill one set of tables on first use; the head lookups,
 * the code permutation and the byte transform all read those tables. The next session key does not
 * use them: it is hashed from the whole previous key and a 4-byte seed. The order of draws is part
 * of the result, so moving one changes the values drawn after it.
 */
#include "net/protocol_values.h"

#include <bit>
#include <string>
#include <utility>

namespace protocol {
namespace {

// The protocol's key. Each table is drawn from its own nonce under it.
constexpr std::array<uint32_t, 8> kProtocolKey = {0x6b1d27a3, 0x90c4e25f, 0x3fa87d11, 0xd25e6c84,
                                                  0x18b7f0c9, 0xa4391e6d, 0x5c02d8b7, 0xe7f34a20};
// The number goes into the block's input, so each table has a stream of its own and drawing more
// from one leaves the others unchanged.
enum class Stream : uint32_t { Keystream = 1, Substitution, Heads, Codes };

uint32_t Rotl(uint32_t v, int n) {
  return std::rotl(v, n);
}

void QuarterRound(uint32_t& a, uint32_t& b, uint32_t& c, uint32_t& d) {
  a += b, d ^= a, d = Rotl(d, 16);
  c += d, b ^= c, b = Rotl(b, 12);
  a += b, d ^= a, d = Rotl(d, 8);
  c += d, b ^= c, b = Rotl(b, 7);
}

// The ChaCha20 block function: 64 bytes of stream for one counter value.
std::array<uint8_t, 64> Block(Stream stream, uint32_t counter) {
  std::array<uint32_t, 16> x = {0x61707865, 0x3320646e, 0x79622d32, 0x6b206574};
  for (int i = 0; i < 8; ++i) x[4 + i] = kProtocolKey[i];
  x[12] = counter;
  x[13] = uint32_t(stream);
  x[14] = 0x57424e54;
  x[15] = 0x31;
  // The input is kept because it is added back after the rounds; without that addition the rounds
  // could be run backwards to the input.
  std::array<uint32_t, 16> w = x;
  for (int round = 0; round < 10; ++round) {
    QuarterRound(w[0], w[4], w[8], w[12]);
    QuarterRound(w[1], w[5], w[9], w[13]);
    QuarterRound(w[2], w[6], w[10], w[14]);
    QuarterRound(w[3], w[7], w[11], w[15]);
    QuarterRound(w[0], w[5], w[10], w[15]);
    QuarterRound(w[1], w[6], w[11], w[12]);
    QuarterRound(w[2], w[7], w[8], w[13]);
    QuarterRound(w[3], w[4], w[9], w[14]);
  }
  std::array<uint8_t, 64> out;
  for (int i = 0; i < 16; ++i) {
    const uint32_t v = w[i] + x[i];
    for (int b = 0; b < 4; ++b) out[4 * i + b] = uint8_t(v >> (8 * b));
  }
  return out;
}

class StreamReader {
 public:
  explicit StreamReader(Stream stream) : stream_(stream) {}
  uint8_t Byte() {
    if (used_ == block_.size()) {
      block_ = Block(stream_, counter_++);
      used_ = 0;
    }
    return block_[used_++];
  }
  uint32_t Below(uint32_t bound) {  // uniform in 0..bound-1
    // The limit is a multiple of bound, and draws at or above it are thrown away because they
    // would favour some results. For 256 the limit is 4294967040, so the last 256 values are
    // redrawn. bound must not be 0.
    const uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
    for (;;) {
      uint32_t v = 0;
      for (int i = 0; i < 4; ++i) v = v << 8 | Byte();
      if (v < limit) return v % bound;
    }
  }

 private:
  Stream stream_;
  uint32_t counter_ = 0;
  std::array<uint8_t, 64> block_{};
  size_t used_ = 64;
};

constexpr size_t kMaxMessage = 65535;

struct Tables {
  std::string keystream;  // one byte per message position
  std::array<uint8_t, 256> substitution{}, inverse{};
  std::array<uint8_t, 256> codes{};
  std::array<std::string, kHeadRows * kHeadColumns> shortHeads, longHeads;

  Tables() {
    StreamReader keys(Stream::Keystream);
    keystream.resize(kMaxMessage);
    for (char& c : keystream) c = char(keys.Byte());

    StreamReader sub(Stream::Substitution);
    for (int i = 0; i < 256; ++i) substitution[i] = uint8_t(i);
    // Shuffles from the top down: position i swaps with one of 0..i, which keeps the table a
    // permutation, so the inverse below gets an entry for each byte.
    for (uint32_t i = 255; i > 0; --i) std::swap(substitution[i], substitution[sub.Below(i + 1)]);
    for (int i = 0; i < 256; ++i) inverse[substitution[i]] = uint8_t(i);

    StreamReader code(Stream::Codes);
    for (int i = 0; i < 256; ++i) codes[i] = uint8_t(i);
    // Here the partner is one of 1..i and the loop ends at 2, so entry 0 stays 0.
    for (uint32_t i = 255; i > 1; --i) std::swap(codes[i], codes[1 + code.Below(i)]);

    StreamReader heads(Stream::Heads);
    for (size_t place = 0; place < shortHeads.size(); ++place) {
      const size_t length = 2 + heads.Below(kMaxHeadLength - 1);
      std::string& s = shortHeads[place];
      std::string& l = longHeads[place];
      for (size_t i = 0; i < length; ++i) s += char(heads.Byte());
      for (size_t i = 0; i < length; ++i) l += char(heads.Byte());
      if (l[0] == s[0]) l[0] = char(~uint8_t(s[0]));  // the two forms never share a head
    }
  }
};

const Tables& TheTables() {
  static const Tables tables;
  return tables;
}

// Out-of-range places wrap round: row 12, column 115 becomes row 2, column 5, which is index 225.
size_t Place(uint32_t row, uint32_t column) {
  return size_t(row % kHeadRows) * kHeadColumns + column % kHeadColumns;
}

uint64_t Mix64(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// A 64-bit digest of the whole key state; the next key depends on all of it.
uint64_t Digest(const SessionKeyState& key) {
  uint64_t h = 0x243F6A8885A308D3ull;
  const uint64_t parts[] = {
      uint64_t(key.row) << 32 | key.column, key.choiceCount,
      std::bit_cast<uint64_t>(key.valueA),  std::bit_cast<uint64_t>(key.valueB),
      std::bit_cast<uint64_t>(key.valueC),  uint64_t(key.valueD),
      std::bit_cast<uint32_t>(key.valueE),  std::bit_cast<uint64_t>(key.valueF)};
  for (uint64_t part : parts) h = Mix64(h ^ part) + 0x9E3779B97F4A7C15ull;
  return h;
}

}  // namespace

std::string_view ShortHead(uint32_t row, uint32_t column) {
  return TheTables().shortHeads[Place(row, column)];
}
std::string_view LongHead(uint32_t row, uint32_t column) {
  return TheTables().longHeads[Place(row, column)];
}

uint8_t SubstituteCode(uint8_t code) {
  return TheTables().codes[code];
}

// Each byte is masked by the keystream at its position, substituted, and chained to the byte
// sent before it, so equal bytes at equal positions differ when what came before differs.
void TransformForward(char* data, size_t size) {
  const Tables& t = TheTables();
  uint8_t previous = 0xA5;
  for (size_t i = 0; i < size; ++i) {
    const uint8_t masked = uint8_t(data[i]) ^ uint8_t(t.keystream[i % kMaxMessage]);
    const uint8_t out = uint8_t(t.substitution[masked] + previous);
    data[i] = char(out);
    previous = out;
  }
}

// Undoes TransformForward from the same starting byte. The chain follows the received byte, which
// is saved before its place is overwritten; chaining on the decoded byte would go wrong from the
// second byte on.
void TransformBackward(char* data, size_t size) {
  const Tables& t = TheTables();
  uint8_t previous = 0xA5;
  for (size_t i = 0; i < size; ++i) {
    const uint8_t in = uint8_t(data[i]);
    data[i] = char(t.inverse[uint8_t(in - previous)] ^ uint8_t(t.keystream[i % kMaxMessage]));
    previous = in;
  }
}

// One draw of a generator seeded by the carrier; the code is the draw's low byte.
uint8_t FirstMessageCode(uint16_t carrier) {
  const uint64_t draw = Mix64(0x5DEECE66Dull * (uint64_t(carrier) + 0x1B873593)) >> 33;
  return uint8_t(draw);
}

SessionKeyState NextSessionKey(const SessionKeyState& previous,
                               const std::array<uint8_t, 4>& seed) {
  uint64_t state = Digest(previous) ^ Mix64(uint64_t(seed[0]) | uint64_t(seed[1]) << 8 |
                                            uint64_t(seed[2]) << 16 | uint64_t(seed[3]) << 24);
  auto next = [&state] { return Mix64(state += 0x9E3779B97F4A7C15ull); };
  SessionKeyState key;
  key.row = uint32_t(next() % kHeadRows);
  key.column = uint32_t(next() % kHeadColumns);
  key.choiceCount = uint32_t(12 + next() % 4);  // 12..15: a few indexes fall beyond function 12
  // The result has three decimals and lies in 0..999999.999: a draw of 123456789 gives 123456.789.
  key.valueA = double(next() % 1000000000) / 1000.0;
  key.valueB = double(next() % 1000000000) / 1000.0;
  key.valueC = double(next() % 1000000000) / 1000.0;
  // Dropping two bits keeps the value below 2^62, so it cannot turn negative.
  key.valueD = int64_t(next() >> 2);
  key.valueE = float(next() % (1u << 20)) / 16.0f;  // exact in a float
  key.valueF = double(next() % 1000000000) / 1000.0;
  return key;
}

uint8_t ClientReportProof(const SessionKeyState& key) {
  return uint8_t(Mix64(Digest(key) ^ 0xC2B2AE3D27D4EB4Full) >> 17);
}

// The rows stand in the order of CheckedRequest, which is the index; the assertion catches a
// missing row but not two swapped ones. As an example, a PickUp with item 100, amount 2, x 30 and
// y 40 sums to 172; its constant 13 makes 185, and a choice count of 12 leaves index 5.
CheckSelection SelectionOf(CheckedRequest request) {
  static constexpr CheckSelection kSelections[] = {
      {17, true},   // Walk
      {29, false},  // Position
      {5, true},    // SceneChanged
      {41, false},  // UseItem
      {13, true},   // PickUp
      {23, false},  // GroupSceneChange
      {37, true},   // FieldAction
      {11, false},  // ChangeScene
      {31, true},   // AutoCompose
  };
  static_assert(std::size(kSelections) == size_t(CheckedRequest::AutoCompose) + 1);
  return kSelections[size_t(request)];
}

// The result is the xor of the three low bytes of x: for 1 and 0, x is 0x9E37 and the key is 0x37
// xor 0x9E, which is 0xA9. The products are unsigned, so they wrap instead of overflowing.
uint8_t CatchScoreKey(int32_t first, int32_t second) {
  const uint32_t x = uint32_t(first) * 0x9E37u ^ uint32_t(second) * 0x85EBu;
  return uint8_t(x ^ (x >> 8) ^ (x >> 16));
}

std::array<int32_t, 2> CatchKeyValuesOf(const std::array<uint8_t, 8>& identity) {
  std::array<int32_t, 2> values{};
  // Bytes 0..3 form the first value and 4..7 the second, low byte first: 1, 0, 0, 0, 2, 0, 0, 0
  // gives 1 and 2.
  for (size_t i = 0; i < 8; ++i) values[i / 4] |= int32_t(uint32_t(identity[i]) << (8 * (i % 4)));
  return values;
}

}  // namespace protocol
