#include "handlers/families/race/race_dispatch.h"

#include "base/errors.h"
#include "battle/stage/battle_screen.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/family_tables.h"
#include "handlers/families/race/race_cases.h"
#include "ui/ports/chat_port.h"
#include "world/men/managers/player_manager.h"

namespace {

// Rows in sub-code order; the sub-codes 1 and 2 belong to the message's own handler, and the
// gaps (11, 50, 61 to 69, 74, 76 to 79, 87 to 89, 95, 96, 139, 155 to 169, 199, 216 and up)
// carry nothing.
constexpr SubCodeRow kRaceRows[] = {
    {3, 4, RaceContestResult},
    {5, 5, RaceWugonRace},
    {6, 6, RaceHistory},
    {7, 7, RacePrizeChoice},
    {8, 8, RaceFactionRace},
    {9, 9, RaceHistory},
    {10, 10, RaceRestoreRole},
    {12, 13, RaceTeamResult},
    {14, 19, RaceNpcRaceWindow},
    {20, 20, RaceTeamOverview},
    {21, 22, RaceHeroRoles},
    {23, 23, RaceHeroRoleTaken},
    {24, 24, RaceHeroRoles},
    {25, 28, RaceField},
    {29, 29, RaceFighterCounter},
    {30, 30, RaceFighterLife},
    {31, 31, RaceFighterPoison},
    {32, 32, RaceField},
    {33, 33, RaceSparInvitation},
    {34, 34, RaceSparAnswer},
    {35, 35, RaceSparInvitation},
    {36, 36, RaceSparAnswer},
    {37, 38, RaceField},
    {39, 39, RaceOpeningTime},
    {40, 40, RaceField},
    {41, 41, RaceFighterCounter},
    {42, 42, RaceFighterLife},
    {43, 43, RaceFighterPoison},
    {44, 44, RaceRewards},
    {45, 45, RaceFighterSpecial},
    {46, 47, RaceRewards},
    {48, 49, RaceField},
    {51, 51, RaceHolyBeasts},
    {52, 52, RaceRewards},
    {53, 54, RaceHolyBeasts},
    {55, 55, RaceField},
    {56, 56, RaceRewards},
    {57, 60, RaceField},
    {70, 70, RaceField},
    {71, 71, RaceOpeningTime},
    {72, 73, RaceBuildings},
    {75, 75, RaceField},
    {80, 80, RaceOpeningTime},
    {81, 86, RaceHorses},
    {90, 90, RaceRingInvitation},
    {91, 91, RaceRingAnswer},
    {92, 92, RaceSummons},
    {93, 93, RaceSummonsAnswer},
    {94, 94, RaceRewards},
    {97, 97, RaceChoiceList},
    {98, 104, RaceEventNpcs},
    {105, 109, RaceRewards},
    {110, 111, RaceEventDisplay},
    {112, 112, RaceEventNpcs},
    {113, 113, RaceRewards},
    {114, 114, RaceChoiceList},
    {115, 115, RaceRewards},
    {116, 117, RaceEventDisplay},
    {118, 119, RaceFighterMarks},
    {120, 120, RaceRewards},
    {121, 129, RaceEventDisplay},
    {130, 130, RaceField},
    {131, 132, RaceBuildings},
    {133, 138, RaceEventDisplay},
    {140, 148, RaceEventDisplay},
    {149, 149, RaceTopOrg},
    {150, 150, RaceRewards},
    {151, 151, RaceFlagSets},
    {152, 152, RaceField},
    {153, 154, RaceChoiceList},
    {170, 172, RaceKing},
    {173, 174, RaceEventNpcs},
    {175, 176, RaceKing},
    {177, 179, RaceStore},
    {180, 182, RaceEventDisplay},
    {183, 183, RaceEventNpcs},
    {184, 184, RaceRewards},
    {185, 185, RaceEventNpcs},
    {186, 188, RaceRewards},
    {189, 190, RaceField},
    {191, 191, RaceFighterCaption},
    {192, 193, RaceRewards},
    {194, 194, RaceEventDisplay},
    {195, 195, RaceRewards},
    {196, 197, RaceFighterStatusesCleared},
    {198, 198, RaceEventNpcs},
    {200, 202, RaceField},
    {203, 203, RaceEventNpcs},
    {204, 204, RaceRewards},
    {205, 205, RaceEventNpcs},
    {206, 206, RaceRewards},
    {207, 207, RaceBuildings},
    {208, 212, RaceRewards},
    {213, 213, RaceEventNpcs},
    {214, 214, RaceRewards},
    {215, 215, RaceTopOrg},
};

}  // namespace

void DispatchRace(const std::string& payload) {
  if (payload.empty()) throw RangeError("empty message 169");
  RunFamily(payload, kRaceRows);
}

std::span<const SubCodeRow> RaceRows() {
  return kRaceRows;
}

void RaceLine(const std::string& text, int32_t colour) {
  Reach<ChatPort>().AddNotice(text, colour);
}

TLUMEK_Fight* RunningBattle() {
  return BattleState.get();
}

Human* RacePlayerRecord(TLUMEK_Fight& fight, int32_t id) {
  const int32_t index = fight.FindPlayerById(id);
  return index < 0 ? nullptr : &fight.Players[size_t(index)];
}

std::string RacePlayerName(int32_t id) {
  Twb_Player* player = HeldPlayer(id);
  return player ? GetPlayerName(*player) : std::string();
}
