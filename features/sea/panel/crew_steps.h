// What the crew half of the sailing panel asks of the rest of the client: names of players,
// notices, the own man, the control bar and the port a sea map belongs to.
#pragma once

#include <cstdint>
#include <string>

// The player's name while the player manager holds him; empty otherwise.
std::string CrewPlayerName(int32_t manId);
// A notice line in colour 0.
void CrewNotice(const std::string& text);
// The own man's id (the own role's id while the own man is not on the map).
int32_t CrewOwnManId();
// This client's man is the own ship's captain (the ship's id is its owner's man id).
bool CrewOnCaptainsClient();
// The man's aboard mark: the ship he is on, 0 ashore; nothing for a man not on the map.
void MarkManAboard(int32_t manId, int32_t ship);
void ShowControlBar(bool visible);
// The scene controller leaves cursor mode and enters the port map of the current sea map (scene
// mode 1); a sea map without a port leaves the man where he is, logged.
void EnterPortOfSea();
