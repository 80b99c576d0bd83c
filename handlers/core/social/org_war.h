// Message 173, the organisation war: 10 the war news, 11 to 15 and 17 (organisation merges) go
// to ShowOrgWarList, 16 (the rank list) to ShowOrgRankList or to the choice list asked for; the
// other kinds are the war, help, peace and alliance questions and answers between
// organisations, and the end of an alliance (9).
#pragma once

#include <string>

void HandleOrgWar(const std::string& payload);
// The merge question, answers and results: the whole payload, its first byte the kind.
void ShowOrgWarList(const std::string& payload);
// The rank list: entries [rank:1][n:1][text:n] to the end, one line each, ordered by the first
// digit of the rank, in the organisation member pop-up.
void ShowOrgRankList(const std::string& list);
