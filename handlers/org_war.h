// Message 173, the organisation war: kinds 11 to 15 and 17 (organisation merges) go to
// ShowOrgWarList, 16 (the rank list) to ShowOrgRankList. The other kinds (news and diplomacy)
// belong to the organisation subsystem and change nothing yet.
#pragma once

#include <string>

void HandleOrgWar(const std::string& payload);
// The merge question, answers and results: the whole payload, its first byte the kind.
void ShowOrgWarList(const std::string& payload);
// The rank list: entries [rank:1][n:1][text:n] to the end, one line each, ordered by the first
// digit of the rank, in the organisation member pop-up.
void ShowOrgRankList(const std::string& list);
