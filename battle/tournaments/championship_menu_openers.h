// Who opens the championship menu and with what: each opener creates and registers the menu
// when it is closed, fills what its kind needs and shows it with a line count and the kind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The championship clerk (2, 251), the headquarters gate (3, 11; 2, 12; 2, 13) and NPC 41247
// (5, 255): an open menu is shown again with the new kind.
void ShowChampionship(int32_t lineCount, int32_t kind);
// The event services 51..53 (3 lines, kinds 1, 0, 2): an open menu is left as it is.
void ShowChampionPage(int32_t lineCount, int32_t kind);
// The NPC talk's task question of a task kind, its 180-second countdown started at `startTime`
// on the frame clock.
void OpenTaskQuestion(uint8_t kind, uint32_t startTime);
// The championship's news pages of the activity message: 252 the next opponent (the first
// line) and the date, 253 the top eight, 254 the past results with the editions held and shown.
void ShowChampionshipNews(uint8_t kind, const std::string& date, std::vector<std::string> lines,
                          uint16_t held, uint16_t shown);
