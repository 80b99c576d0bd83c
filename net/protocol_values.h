// The values this client and its game servers agree on, in one place. A server (and the test
// peer) links this same module, so both ends always agree.
//
// - The packet transform: a length-preserving keyed transform of every inner message, the same
//   pair in both directions, stateless from one message to the next, and prefix-preserving (the
//   first k bytes of a transformed message untransform to the first k bytes of the message, so
//   the receiver can read a head before the rest has arrived).
// - The two send-side head tables (10 rows of 110 places, 2..6 bytes, both tables of equal
//   length at every place, the two heads of a place always different) and the permutation of
//   the codes 1..255 applied to every code byte the client sends.
// - The first-message code derivation, the session-key derivation with the proof byte of the
//   client report, the sequence step, and the constants of the check bytes with each checked
//   request's selection.
//
// Every table is built once, on first use, from fixed keys by the ChaCha20 block function, so
// the values are the same on every machine and in every run.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace protocol {

// The server's heads of its short and long inner messages.
inline constexpr uint8_t kServerShortHead[2] = {0x8E, 0x63};
inline constexpr uint8_t kServerLongHead[2] = {0xFB, 0x93};

inline constexpr int kHeadRows = 10;
inline constexpr int kHeadColumns = 110;
inline constexpr size_t kMaxHeadLength = 6;

// The client's heads at a place of the tables (row 0..9, column 0..109).
std::string_view ShortHead(uint32_t row, uint32_t column);
std::string_view LongHead(uint32_t row, uint32_t column);

// The code byte the client sends for code c; 0 stays 0, 1..255 are permuted among themselves.
uint8_t SubstituteCode(uint8_t code);

// The transform, in place. Messages longer than 65535 bytes do not exist on the wire.
void TransformForward(char* data, size_t size);
void TransformBackward(char* data, size_t size);

// The code of a first message in the long form, from its 2-byte carrier (little-endian).
uint8_t FirstMessageCode(uint16_t carrier);

// The program-wide session key: the head place, the number that chooses check-byte functions
// and the exchange values the check-byte functions read. All zero before the first seed.
struct SessionKeyState {
  uint32_t row = 0, column = 0;
  uint32_t choiceCount = 0;
  double valueA = 0, valueB = 0, valueC = 0;
  int64_t valueD = 0;
  float valueE = 0;
  double valueF = 0;
};

// The state that replaces `previous` when the server sends the 4-byte seed.
SessionKeyState NextSessionKey(const SessionKeyState& previous, const std::array<uint8_t, 4>& seed);
// The proof byte of the client report (request 24).
uint8_t ClientReportProof(const SessionKeyState& key);

// The request sequence counter advances by this step for each request that carries it.
inline constexpr uint32_t kSequenceStep = 7;

// Constants of the twelve check-byte functions.
struct CheckConstants {
  uint32_t baseModulus;               // functions 1..6
  std::array<uint32_t, 6> mixModuli;  // functions 7..12
  int64_t divisorD;                   // function 4
  int64_t addendF;                    // function 6
};
inline constexpr CheckConstants kCheckConstants{251, {241, 239, 233, 229, 227, 223}, 1000003, 97};

// The requests that carry a check byte and pick their function themselves. Each sums the
// fields its sender names (the sequence value among them where it carries one), adds its
// constant and takes the sum modulo the session key's choice count.
enum class CheckedRequest : uint8_t {
  Walk,              // 6: x + y + tx + ty + distance
  Position,          // 7.1: x + y + facing
  SceneChanged,      // 8: sequence + map + x + y
  UseItem,           // 11: sequence + item + slot
  PickUp,            // 15: item + amount + x + y
  GroupSceneChange,  // 47: sequence + map + facing
  FieldAction,       // 48: sequence + battle type + ground
  ChangeScene,       // 93: sequence + map + x + y
  AutoCompose,       // 193.3: sequence + tag + recipe
};
struct CheckSelection {
  int64_t constant;
  bool wideIndexTakesFirst;  // an index of 12 or more: function 1, else the byte 0
};
CheckSelection SelectionOf(CheckedRequest request);

// The fixed number that request 193.3 carries.
inline constexpr int32_t kAutoComposeTag = 0x2A61C3;

// The catch-game score report [152][163]: a key byte from the two own-role values it is keyed
// with, then the count masked with the key. The two values are the halves of the role's 8-byte
// identity (low half first, each little-endian), fixed for the role's life.
inline constexpr uint16_t kCatchScoreMask = 0x5A3C;
uint8_t CatchScoreKey(int32_t first, int32_t second);
std::array<int32_t, 2> CatchKeyValuesOf(const std::array<uint8_t, 8>& identity);

// The broad game-master set: character ids that the server treats as game masters.
inline bool InBroadGameMasterSet(int32_t id) {
  return id >= 71 && id <= 400;
}

}  // namespace protocol
