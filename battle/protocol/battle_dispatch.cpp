/*
 * Finds the handler of a battle message by its code: a list of code and handler pairs is spread at
 * compile time into an array indexed by distance from the first code, so a lookup is a range check
 * and one read.
 */
#include <array>
#include <utility>

#include "battle/protocol/battle_cases.h"

namespace {

constexpr uint8_t kFirstCode = 198, kLastCode = 251;

constexpr std::pair<uint8_t, BattleCase> kCases[] = {
    {198, Receive198}, {210, Receive210}, {211, Receive211}, {212, Receive212}, {213, Receive213},
    {214, Receive214}, {215, Receive215}, {216, Receive216}, {219, Receive219}, {220, Receive220},
    {221, Receive221}, {222, Receive222}, {223, Receive223}, {224, Receive224}, {225, Receive225},
    {226, Receive226}, {227, Receive227}, {228, Receive228}, {229, Receive229}, {230, Receive230},
    {231, Receive231}, {232, Receive232}, {233, Receive233}, {234, Receive234}, {235, Receive235},
    {236, Receive236}, {237, Receive237}, {238, Receive238}, {239, Receive239}, {240, Receive240},
    {241, Receive241}, {242, Receive242}, {243, Receive243}, {244, Receive244}, {245, Receive245},
    {246, Receive246}, {247, Receive247}, {248, Receive248}, {249, Receive249}, {250, Receive250},
    {251, Receive251},
};

constexpr std::array<BattleCase, kLastCode - kFirstCode + 1> kByCode = [] {
  // The braces start every entry as nullptr, which is what unlisted codes such as 199 keep.
  std::array<BattleCase, kLastCode - kFirstCode + 1> table{};
  // Code 210 lands in entry 12. A listed code outside the range would break the constant
  // evaluation and fail to compile.
  for (const auto& [code, handler] : kCases) table[code - kFirstCode] = handler;
  return table;
}();

}  // namespace

BattleCase BattleCaseFor(uint8_t code) {
  return code < kFirstCode || code > kLastCode ? nullptr : kByCode[code - kFirstCode];
}
