// The scripted battle map 19001 in the "rol" archives: its placements, scene, AI profiles and
// dialogue.
#pragma once

#include <cstdint>

class OutputFolder;

inline constexpr int32_t kSampleBattleMap = 19001;
// Its two NPCs (row, column, kind), both of camp 2, on scene 1001's battle area 0.
struct SampleBattleNpc {
  uint8_t row, column;
  uint16_t kind;
};
inline constexpr SampleBattleNpc kSampleBattleNpcs[] = {{27, 28, 40001}, {28, 27, 40002}};
inline constexpr uint8_t kSampleBattleSight = 20;

// The battle map of the NPC talk's roadside fight, whose camp rules "rol\Lim.mrg" holds.
inline constexpr int32_t kEncounterFightMap = 14015;

// Writes "rol\Rol.mrg", "rol\Sce.mrg", "rol\Beh.mrg", "rol\Tlk.mrg" (its dialogue) and
// "rol\Lim.mrg" (the roadside fight's camp rules).
void WriteBattleMaps(const OutputFolder& data);
