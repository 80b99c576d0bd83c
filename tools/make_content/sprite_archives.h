// The role folder: every role archive the sprite repository opens, the body and costume sets
// of the figures the role creation offers, one townsman NPC, the costume palette files and the
// two expansion archives whose sizes the start-up checks; the pets' figures and the war
// heroes' looks.
#pragma once

#include <cstdint>

class OutputFolder;

// The sizes the start-up requires of "role\npc31.mrg" and "role\npc32.mrg".
inline constexpr int64_t kNpc31MinSize = 36000000;
inline constexpr int64_t kNpc32MinSize = 30000000;

// The figure looks of the role creation (male 1 to 8 without 5, female 128 to 134 without 131).
inline constexpr int32_t kCreationLooks[] = {1, 2, 3, 4, 6, 7, 8, 128, 129, 130, 132, 133, 134};
// The six robe colours of the costume palettes: the townsman wears the first, the other men
// as the palette's variant gives.
inline constexpr uint8_t kCostumeRobes[6][3] = {{52, 84, 150},   {168, 40, 40}, {46, 120, 84},
                                                {220, 216, 204}, {40, 40, 48},  {110, 60, 140}};
// The NPC sprite number of the generated townsman.
inline constexpr int32_t kTownsmanSprite = 1;
// The pets' sprites, 20500 onwards.
inline constexpr int32_t kFirstPetSprite = 20500, kPetSprites = 19;

// The men's followers: bodyguards, escorted passengers and race starters are people in robes of
// their own colour, as are the target figures of the light preview (10507); the escort wagons
// are carts; the horses (20581 onwards) are beasts like the pets.
struct FollowerPerson {
  int32_t sprite;
  uint8_t r, g, b;
};
inline constexpr FollowerPerson kFollowerPeople[] = {
    {10136, 200, 40, 40},  {10020, 40, 160, 60},  {10215, 40, 60, 200},  {10317, 200, 160, 40},
    {10320, 140, 40, 180}, {10238, 40, 180, 180}, {10291, 120, 120, 120}, {10078, 220, 110, 40},
    {10386, 90, 60, 30},   {10058, 230, 230, 230}, {10517, 240, 140, 180}, {10382, 230, 200, 60},
    {10398, 60, 40, 120},  {20708, 250, 250, 250}, {20709, 20, 20, 80},  {10507, 150, 110, 60}};
inline constexpr int32_t kWagonSprites[] = {42101, 42102};
inline constexpr int32_t kFirstHorseSprite = 20581, kHorseSprites = 6;
// The war heroes: every hero kind's look is a person in this robe; the looks share one set.
inline constexpr uint8_t kWarHeroRobe[3] = {30, 170, 190};
// The body colour of pet sprite kind 0 .. 18 and of horse sprite row 0 .. 5.
uint16_t PetBodyColour(int kind);
uint16_t HorseBodyColour(int row);

void WriteRoleFolder(const OutputFolder& data);
