// The men of the current map and the players behind them: men appearing with their records,
// walking, placed and leaving, their marks and state bytes, and the player list.
#pragma once

#include <string>

void HandleManAppear(const std::string& payload);        // 2
void HandleManWalk(const std::string& payload);          // 6
void HandleManPosition(const std::string& payload);      // 7
void HandleManData(const std::string& payload);          // 48
void HandleManJoinScene(const std::string& payload);     // 97
void HandleManLeave(const std::string& payload);         // 98
void HandleNicknameChanged(const std::string& payload);  // 21
void HandleManFace(const std::string& payload);          // 19
void HandleHunterData(const std::string& payload);       // 51
void HandleManFightMark(const std::string& payload);     // 126
void HandleManCart(const std::string& payload);          // 134
void HandleManMarker(const std::string& payload);        // 135
void HandlePlayerValue(const std::string& payload);      // 150
void HandleManFlags(const std::string& payload);         // 167
void HandlePlayerList(const std::string& payload);       // 64
void HandlePlayerOnline(const std::string& payload);     // 96
void HandlePartyMembers(const std::string& payload);     // 69
// man_state_handlers.cpp
void HandleManDied(const std::string& payload);   // 29
void HandleManState(const std::string& payload);  // 130
