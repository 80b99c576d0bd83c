// The top-organisation event's ranking board, shown as a text form on the shared selection list.
#pragma once

#include <string>
#include <vector>

void ShowOrgRankingBoard(const std::vector<std::string>& lines);
