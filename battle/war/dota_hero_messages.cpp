// The sub-codes of message 252 that choose heroes and keep their places.
#include <span>

#include "base/errors.h"
#include "battle/war/dota_cases.h"
#include "battle/war/dota_tables.h"
#include "net/msg_fields.h"

namespace {

constexpr uint8_t kHeroPlacesFree = 1, kHeroPlacesTeams = 3, kHeroPlacesFreeToo = 4;
constexpr int32_t kSecondTeamPlace = 8;

// [id:4][hero kind:1], the kind 1..51.
void ReadHeroChoice(MsgFieldReader& body, int32_t& id, uint8_t& kind) {
  id = body.Int();
  kind = body.Byte();
  if (kind < 1 || kind > DotaTables::kKinds)
    throw RangeError("war hero kind " + std::to_string(kind));
}

// Each record takes the first free place; with none free it is dropped.
void FillFreeHeroPlaces(MsgFieldReader& body) {
  while (!body.AtEnd()) {
    int32_t id = 0;
    uint8_t kind = 0;
    ReadHeroChoice(body, id, kind);
    if (const int32_t place = DotaHeroPlace(0); place != 0) {
      DotaHeroAt(place).FighterId = id;
      DotaHeroAt(place).HeroKind = kind;
    }
  }
}

// A count, then that many records into the places from `first` on; past place 14 it fails.
void FillHeroTeam(MsgFieldReader& body, int32_t first) {
  const uint8_t count = body.Byte();
  for (int32_t n = 0; n < count; ++n) {
    int32_t id = 0;
    uint8_t kind = 0;
    ReadHeroChoice(body, id, kind);
    DotaHero& hero = DotaHeroAt(first + n);
    hero.FighterId = id;
    hero.HeroKind = kind;
  }
}

void RunHeroPlaces(MsgFieldReader& body, uint8_t) {
  const uint8_t mode = body.Byte();
  if (mode == kHeroPlacesFree || mode == kHeroPlacesFreeToo) return FillFreeHeroPlaces(body);
  if (mode != kHeroPlacesTeams) return;
  FillHeroTeam(body, 1);
  FillHeroTeam(body, kSecondTeamPlace);
}

constexpr DotaCase kHeroMessageCases[] = {{3, RunHeroPlaces}};

}  // namespace

std::span<const DotaCase> HeroMessageCases() {
  return kHeroMessageCases;
}
