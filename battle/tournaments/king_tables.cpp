/*
 * Answers lookups on the shared team places and prize list, which KingData() creates on first use.
 * Callers count places and prizes from 1, so the lookups shift by one before indexing and return
 * null, 0 or an empty entry when nothing fits.
 */
#include "battle/tournaments/king_tables.h"

#include <algorithm>

int32_t KingTeam::MemberCount() const {
  return int32_t(std::count_if(members.begin(), members.end(),
                               [](const std::string& m) { return !m.empty(); }));
}

bool KingTeam::HasMember(const std::string& name) const {
  return !name.empty() && std::find(members.begin(), members.end(), name) != members.end();
}

const KingTeam* KingTables::Team(int32_t t) const {
  if (t < 1 || t > int32_t(kTeams)) return nullptr;
  return &teams[size_t(t - 1)];
}

int32_t KingTables::TeamsPresent() const {
  return int32_t(
      std::count_if(teams.begin(), teams.end(), [](const KingTeam& t) { return t.Exists(); }));
}

int32_t KingTables::FirstTeamWith(const std::string& member) const {
  for (size_t t = 0; t < kTeams; ++t)
    if (teams[t].HasMember(member)) return int32_t(t + 1);
  return 0;
}

int32_t KingTables::LastTeamLedBy(const std::string& leader) const {
  // The index is unsigned, so the loop stops at 1 instead of testing for a value below 0.
  for (size_t t = kTeams; t >= 1; --t)
    if (teams[t - 1].Exists() && teams[t - 1].members[0] == leader) return int32_t(t);
  return 0;
}

KingPrize KingTables::Prize(int32_t e) const {
  // The sign is tested first, because a negative e cast to size_t would become a huge number.
  if (e < 1 || size_t(e) > prizes.size()) return {};
  return prizes[size_t(e - 1)];
}

KingTables& KingData() {
  if (!KingTablesHolder) KingTablesHolder.Create();
  return *KingTablesHolder;
}
