// The role folder: every role archive the sprite repository opens, the body and costume sets
// of the figures the role creation offers, one townsman NPC, the costume palette files and the
// two expansion archives whose sizes the start-up checks; and the pets' figures.
#pragma once

#include <cstdint>

class OutputFolder;

// The sizes the start-up requires of "role\npc31.mrg" and "role\npc32.mrg".
inline constexpr int64_t kNpc31MinSize = 36000000;
inline constexpr int64_t kNpc32MinSize = 30000000;

// The figure looks of the role creation (male 1 to 8 without 5, female 128 to 134 without 131).
inline constexpr int32_t kCreationLooks[] = {1, 2, 3, 4, 6, 7, 8, 128, 129, 130, 132, 133, 134};
// The NPC sprite number of the generated townsman.
inline constexpr int32_t kTownsmanSprite = 1;
// The pets' sprites, 20500 onwards.
inline constexpr int32_t kFirstPetSprite = 20500, kPetSprites = 19;

void WriteRoleFolder(const OutputFolder& data);
