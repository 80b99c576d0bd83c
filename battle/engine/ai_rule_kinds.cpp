/*
 * Finds the kind an NPC hunts on a map by scanning a table of inclusive kind ranges; the first
 * matching row decides, and 0 means no rule.
 */
#include "battle/engine/ai_rule_kinds.h"

namespace {

struct Pairing {
  int32_t map;
  int32_t first, last;  // the hunting kinds
  int32_t quarry;
};
// On map 211600 kind 60705 falls within 60704 to 60706 and hunts 60698.
constexpr Pairing kPairings[] = {
    {127501, 58189, 58189, 58191}, {127501, 58191, 58191, 58192},  {127501, 58192, 58192, 58190},
    {127502, 58189, 58189, 58197}, {127502, 58204, 58204, 58197},  {127502, 58203, 58203, 58198},
    {127505, 58189, 58189, 58198}, {211600, 60703, 60703, 60696},  {211600, 60704, 60706, 60698},
    {211600, 60712, 60716, 60701}, {1739900, 25038, 25038, 34024}, {1739900, 34024, 34024, 25038},
};

}  // namespace

int32_t ai_rule_kinds::PairedQuarryKind(int32_t map, int32_t kind) {
  for (const Pairing& p : kPairings) {
    if (p.map == map && kind >= p.first && kind <= p.last) return p.quarry;
  }
  return 0;
}
