// The battle picture archives and the names of the picture sets made from them: the client's
// loaders and the content generator read the same lists.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr size_t kFightArchiveCount = 10, kFightPictureCount = 63, kMonsterPictureCount = 9;

// In the order the handles are kept.
inline constexpr std::array<const char*, kFightArchiveCount> kFightArchiveNames = {
    "FightPic\\FightPic.mrg", "FightPic\\FightP2.mrg", "FightPic\\Chip2g.mrg",
    "FightPic\\Fight3t.mrg",  "FightPic\\FightP3.mrg", "FightPic\\FightM.mrg",
    "Pic\\Tenth.mrg",         "Pic\\FightN.mrg",       "Pic\\Twelve.mrg",
    "Pic\\FightO.mrg"};
// A set of the picture table and, for the two numbered families, its number there.
struct FightPictureName {
  const char* name;
  int8_t battleArt = 0;
  int8_t twelve = 0;
};

// Load order.
inline constexpr std::array<FightPictureName, kFightPictureCount> kFightPictureNames = {
    {{"Chip2"},
     {"Table2"},
     {"bone"},
     {"Obj0"},
     {"092"},
     {"048"},
     {"110"},
     {"TalkWin2"},
     {"T010"},
     {"arrow1"},
     {"aBone"},
     {"B10200"},
     {"B11200"},
     {"Table4"},
     {"217"},
     {"Chip2g"},
     {"Table5a"},
     {"Table6a"},
     {"Tiger"},
     {"Bk916"},
     {"Beast1"},
     {"Bar1"},
     {"Break3"},
     {"Table7"},
     {"003"},
     {"Table8"},
     {"Table9"},
     {"LifeBtn1"},
     {"Life05"},
     {"Life06"},
     {"Life07"},
     {"Table10"},
     {"KBut28"},
     {"cwugon29"},
     {"Status9"},
     {"t00920"},
     {"t00921"},
     {"t00922"},
     {"t00923"},
     {"nBArt1", 1},
     {"nBArt2", 2},
     {"nBArt3", 3},
     {"nBArt4", 4},
     {"nBArt5", 5},
     {"nBArt6", 6},
     {"Twelve1", 0, 1},
     {"Twelve2", 0, 2},
     {"Twelve21", 0, 12},
     {"Twelve22", 0, 13},
     {"Twelve23", 0, 14},
     {"Twelve24", 0, 15},
     {"Twelve25", 0, 16},
     {"Table30s"},
     {"Twelve13", 0, 3},
     {"Twelve14", 0, 4},
     {"Twelve15", 0, 5},
     {"Twelve16", 0, 6},
     {"Twelve17", 0, 7},
     {"Twelve18", 0, 8},
     {"Twelve19", 0, 9},
     {"Twelve20", 0, 10},
     {"Twelve12", 0, 11},
     {"m9_004"}}};

inline constexpr std::array<const char*, kMonsterPictureCount> kMonsterPictureNames = {
    "Dinosaur", "Taco", "Taco1", "Taco2", "Taco3", "Lizard", "Wood", "Smoke", "Fire"};
