// The champion king's team table and prize box.
#include <cstdint>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "battle/tournaments/king_tables.h"
#include "handlers/families/race/race_cases.h"
#include "ui/ports/items_port.h"
#include "ui/ports/war_port.h"
#include "world/role/rules/item_rules.h"

namespace {

// Widths in bytes. A team on the wire is one password field followed by a name field for each
// member. The prize width is only a cut for the looked-up name, since a prize record carries no
// text.
constexpr size_t kTeamPassword = 9, kMemberName = 17, kPrizeName = 20;

KingTeam ReadTeam(FamilyBody& body) {
  KingTeam team;
  team.password = body.Field(kTeamPassword);
  for (std::string& member : team.members) member = body.Field(kMemberName);
  return team;
}

// The wire counts teams from 1 and the table from 0, so byte 20 gives index 19, while 0 or 21
// throws before the table is touched.
size_t TeamNumber(FamilyBody& body) {
  const uint8_t n = body.Byte();
  if (n < 1 || n > 20) throw RangeError("champion-king team " + std::to_string(n));
  return n - 1;
}

}  // namespace

void RaceKing(uint8_t sub, FamilyBody& body) {
  KingTables& king = KingData();
  switch (sub) {
    case 170:
      king.teams = {};
      for (KingTeam& team : king.teams) team = ReadTeam(body);
      return Reach<WarPort>().RefreshKingForm(true);
    case 171: {
      // The number gets its own statement because an assignment evaluates its right side first: in
      // one expression the team would be read before its number.
      const size_t n = TeamNumber(body);
      king.teams[n] = ReadTeam(body);
      return Reach<WarPort>().RefreshKingForm(false);
    }
    case 172:
      king.teams[TeamNumber(body)] = {};
      return Reach<WarPort>().RefreshKingForm(false);
    case 175: {
      king.prizes.clear();
      while (!body.AtEnd()) {
        const uint16_t item = body.Word(), count = body.Word();
        // Records past the limit are still read, so the loop reaches the end of the body, but they
        // are not kept.
        if (king.prizes.size() < KingTables::kPrizes)
          king.prizes.push_back({item, count, ItemName(item).substr(0, kPrizeName)});
      }
      if (!king.prizes.empty()) Reach<WarPort>().FillKingBox(int32_t(king.prizes.size()));
      return;
    }
    case 176:
      return Reach<WarPort>().CloseKingBox();
    default:
      return;
  }
}
