/*
 * Finds the check byte and the stamp in a battle message by looking up its code, the first byte,
 * in one table for each. Both lookups turn a table place into an index of the whole message, after
 * first making sure the payload is long enough. The stamp is decoded to its sequence value, while
 * the check byte is compared with the value the caller's function computes and a mismatch is
 * described in words.
 */
#include "tools/test_server/battle_checks.h"

#include <algorithm>
#include <iterator>

#include "net/battle_wire.h"

namespace {

// Where the check byte sits after the code: from the start, or from the end (the messages whose
// lists come before it).
struct CheckPlace {
  uint8_t code;
  // Counted without the code byte; from the end, it is the number of bytes that follow the field.
  size_t at;
  bool fromEnd;
};
constexpr CheckPlace kPlaces[] = {
    {211, 2, false}, {212, 6, false}, {214, 5, false}, {215, 27, false}, {216, 0, true},
    {217, 2, false}, {222, 9, false}, {223, 0, true},  {227, 7, false},  {229, 5, false},
    {230, 5, false}, {232, 1, false}, {236, 4, false}, {238, 0, false},  {241, 8, false},
    {242, 8, false}, {246, 8, false},
};

// Where the stamp sits after the code, as the check byte's place is given.
constexpr CheckPlace kStamps[] = {
    {215, 21, false}, {216, 1, true},  {222, 5, false}, {223, 1, true},  {229, 1, false},
    {230, 1, false},  {241, 4, false}, {242, 4, false}, {246, 4, false},
};

const CheckPlace* PlaceOf(const CheckPlace* first, const CheckPlace* last, uint8_t code) {
  const CheckPlace* found =
      std::find_if(first, last, [code](const CheckPlace& p) { return p.code == code; });
  return found == last ? nullptr : found;
}

}  // namespace

std::optional<uint32_t> BattleStampSequence(const std::string& message, int32_t randomBase) {
  if (message.empty()) return std::nullopt;
  const CheckPlace* place = PlaceOf(std::begin(kStamps), std::end(kStamps), uint8_t(message[0]));
  const size_t payload = message.size() - 1;
  // The stamp takes four bytes, so this test also keeps the subtraction below from wrapping.
  if (!place || payload < place->at + 4) return std::nullopt;
  // The added 1 skips the code. For code 216 with a payload of 10 bytes, the stamp starts at 1 +
  // 10 - 4 - 1 = 6 and fills bytes 6 to 9, just before the check byte at 10.
  const size_t at = 1 + (place->fromEnd ? payload - 4 - place->at : place->at);
  uint32_t stamp = 0;
  // The lowest byte comes first; going through uint8_t keeps a negative char from spreading its
  // sign bits.
  for (size_t i = 0; i < 4; ++i) stamp |= uint32_t(uint8_t(message[at + i])) << (8 * i);
  return StampSequence(stamp, randomBase);
}

std::optional<std::string> BattleMessageFault(const std::string& message,
                                              const std::function<uint8_t(int)>& check) {
  if (message.empty()) return std::nullopt;
  const uint8_t code = uint8_t(message[0]);
  const CheckPlace* place = PlaceOf(std::begin(kPlaces), std::end(kPlaces), code);
  if (!place) return std::nullopt;
  const size_t payload = message.size() - 1;
  // Code 211 has its place at 2, so it needs at least 3 payload bytes.
  if (payload <= place->at) {
    return "battle message " + std::to_string(code) + " of " + std::to_string(payload) +
           " bytes has no check byte";
  }
  const size_t at = 1 + (place->fromEnd ? payload - 1 - place->at : place->at);
  const uint8_t expected = check(BattleCheckVariant(code));
  if (uint8_t(message[at]) == expected) return std::nullopt;
  return "battle message " + std::to_string(code) + ": check byte " +
         std::to_string(uint8_t(message[at])) + " at byte " + std::to_string(at) +
         " where the server computes " + std::to_string(expected);
}
