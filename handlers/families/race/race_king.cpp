// The champion king's team table and prize box.
#include <cstdint>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "handlers/families/race/race_cases.h"
#include "handlers/families/race/race_family_state.h"
#include "ui/ports/items_port.h"
#include "ui/ports/war_port.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr size_t kTeamName = 9, kMemberName = 17, kPrizeName = 20;

KingTeam ReadTeam(FamilyBody& body) {
  KingTeam team;
  team.name = body.Field(kTeamName);
  for (std::string& member : team.members) member = body.Field(kMemberName);
  return team;
}

size_t TeamNumber(FamilyBody& body) {
  const uint8_t n = body.Byte();
  if (n < 1 || n > 20) throw RangeError("champion-king team " + std::to_string(n));
  return n - 1;
}

}  // namespace

void RaceKing(uint8_t sub, FamilyBody& body) {
  RaceFamilyState& family = RaceFamily();
  switch (sub) {
    case 170:
      family.kingTeams = {};
      for (KingTeam& team : family.kingTeams) team = ReadTeam(body);
      return Reach<WarPort>().RefreshKingForm(true);
    case 171: {
      const size_t n = TeamNumber(body);
      family.kingTeams[n] = ReadTeam(body);
      return Reach<WarPort>().RefreshKingForm(false);
    }
    case 172:
      family.kingTeams[TeamNumber(body)] = {};
      return Reach<WarPort>().RefreshKingForm(false);
    case 175: {
      family.kingPrizes.clear();
      while (!body.AtEnd()) {
        const uint16_t item = body.Word(), count = body.Word();
        if (family.kingPrizes.size() < RaceFamilyState::kKingPrizes)
          family.kingPrizes.push_back({item, count, ItemName(item).substr(0, kPrizeName)});
      }
      if (!family.kingPrizes.empty())
        Reach<WarPort>().FillKingBox(int32_t(family.kingPrizes.size()));
      return;
    }
    case 176:
      return Reach<WarPort>().CloseKingBox();
    default:
      return;
  }
}
