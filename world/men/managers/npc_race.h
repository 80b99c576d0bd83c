// The race and event NPCs: the race flags (NPC 41288, objects 36-39) change their pictures with
// the race states and the ranking, and race copies of an NPC are put on and taken off the map.
#pragma once

#include <cstdint>

class Twb_NPCManager;

inline constexpr uint16_t kRaceFlagNpc = 41288;
inline constexpr uint16_t kNeutralFlagPicture = 41378;

// The flag of that object shows the picture; a picture of 0 changes nothing.
void SetRaceNpcPicture(uint16_t objectId, uint16_t picture);
// The same; with `keep` 0 the flag then returns to the neutral picture.
void SetRaceNpcPicture2(uint16_t objectId, uint16_t picture, uint8_t keep);
// The race states of flags 38, 39 and 36: 2 and 1 give their state pictures, others neutral.
void UpdateRaceFlagNpcs(uint8_t state1, uint8_t state2, uint8_t state3);
// Flag 37 follows the ranking's kind (2 or 1), and returns to neutral when it ends.
void UpdateRankUnionNpc();
// Kind 1 puts a copy of the first NPC of the number at (x, y), shown; kind 2 takes the copy at
// (x, y) away. The manager counts the copies.
void MoveRaceNpc(Twb_NPCManager& manager, uint16_t npcNo, int32_t x, uint8_t kind, int32_t y);
