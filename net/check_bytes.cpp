/*
 * Derives one-byte check values from the session key and the own role's identity. CheckValue
 * depends on its arguments alone, while CheckByteByNumber feeds it the key in force. A request's
 * field sum goes through CheckFunctionFor to a function number and from there to the byte, and
 * number 0 ends as byte 0. The battle and roster helpers receive the check function from their
 * caller, so they read no session state themselves.
 */
#include "net/check_bytes.h"

#include <cmath>

#include "net/session_key.h"
#include "ui/ports/role_port.h"

namespace {

constexpr double kWholeLimit = 4611686018427387904.0;  // 2^62

// Converting NaN or an out-of-range double to an integer is undefined, so both are caught before
// the cast.
int64_t WholePart(double v) {
  if (std::isnan(v)) return 0;
  if (v >= kWholeLimit) return int64_t(1) << 62;
  if (v <= -kWholeLimit) return -(int64_t(1) << 62);
  return int64_t(v);  // truncates toward zero
}

int64_t Reduce(int64_t v, uint32_t modulus) {
  if (modulus == 0) return 0;
  // The remainder takes the dividend's sign, so -3 by modulus 10 gives -3 and is lifted to 7.
  const int64_t r = v % int64_t(modulus);
  return r < 0 ? r + modulus : r;
}

}  // namespace

uint8_t CheckValue(int number, const protocol::SessionKeyState& key,
                   const std::array<uint8_t, 8>& identity,
                   const protocol::CheckConstants& constants) {
  const uint32_t m = constants.baseModulus;
  const int64_t d = constants.divisorD == 0 ? 0 : key.valueD / constants.divisorD;
  // Slot 0 is a filler that lets function numbers 1 to 6 index the table directly.
  const int64_t base[7] = {
      0,
      Reduce(WholePart(key.valueA) + identity[4], m),
      Reduce(WholePart(key.valueB), m),
      Reduce(WholePart(key.valueC) + identity[6], m),
      Reduce(d + identity[5], m),
      Reduce(WholePart(key.valueE) + identity[7], m),
      Reduce(WholePart(key.valueF) + constants.addendF, m),
  };
  if (number >= 1 && number <= 6) return uint8_t(base[number]);
  // Functions 7..12: (base[p] * base[q] + base[r]), or the plain sum of three for 9 and 10.
  static constexpr struct {
    int p, q, r;
    bool product;
  } kMixes[6] = {{3, 2, 1, true},  {4, 2, 3, true}, {4, 1, 3, false},
                 {2, 5, 6, false}, {1, 2, 5, true}, {3, 4, 6, true}};
  if (number < 7 || number > 12) return 0;
  const auto& mix = kMixes[number - 7];
  const int64_t value = mix.product ? base[mix.p] * base[mix.q] + base[mix.r]
                                    : base[mix.p] + base[mix.q] + base[mix.r];
  return uint8_t(Reduce(value, constants.mixModuli[number - 7]));
}

uint8_t CheckByteByNumber(int k) {
  return CheckValue(k, CurrentSessionKey(), Reach<RolePort>().OwnIdentity(),
                    protocol::kCheckConstants);
}

int CheckFunctionFor(protocol::CheckedRequest request, int64_t fieldSum, uint32_t choiceCount) {
  if (choiceCount == 0) return 0;
  const protocol::CheckSelection selection = protocol::SelectionOf(request);
  // The sum wraps as unsigned, so a negative one still gives a valid index. With 20 choices, sum
  // 10 and constant 5 give index 15, which has no function and falls to 1 or 0.
  const uint64_t index = (uint64_t(fieldSum) + uint64_t(selection.constant)) % choiceCount;
  if (index < 12) return int(index) + 1;
  return selection.wideIndexTakesFirst ? 1 : 0;
}

uint8_t CheckByteFor(protocol::CheckedRequest request, int64_t fieldSum) {
  return CheckByteByNumber(CheckFunctionFor(request, fieldSum, CurrentSessionKey().choiceCount));
}

double ExchangeValueE() {
  return CurrentSessionKey().valueE;
}
double ExchangeValueC() {
  return CurrentSessionKey().valueC;
}
double ExchangeValueD() {
  return double(CurrentSessionKey().valueD);
}

uint8_t BattleProofByte(int32_t randomBase, const std::function<uint8_t(int)>& check) {
  // The unsigned cast keeps the remainder from going negative: base -1 becomes 4294967295,
  // remainder 3, function 4.
  return check(1 + int(uint32_t(randomBase) % 12));
}

std::array<uint8_t, 3> RosterEntryChecks(int32_t manId, uint8_t camp,
                                         const std::function<uint8_t(int)>& check) {
  const uint32_t id = uint32_t(manId);
  // Man id 258 has the bytes 2 and 1, sum 3, so the first check uses function 4; camp 7 uses
  // function 8 for the second.
  const uint32_t idSum = (id & 0xFF) + (id >> 8 & 0xFF) + (id >> 16 & 0xFF) + (id >> 24);
  const uint8_t a = check(1 + int(idSum % 6));
  const uint8_t b = check(7 + camp % 6);
  // Both earlier results enter this sum, so they must be computed first.
  return {a, b, check(1 + int((idSum + camp + a + b) % 12))};
}
