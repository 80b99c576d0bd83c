// The war HUD's pictures by name, in the order the HUD looks them up when it is made: the
// content generator paints one of each (but the chat's channel button, which the control bar
// has already).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A run of numbered pictures: prefix + first .. prefix + first + count - 1, the last replaced
// by `lastName` when one is given.
struct WarHudPictureRun {
  const char* prefix;
  int32_t first, count;
  const char* lastName;
};

// The runs in lookup order, and the offset of each in the flat list of looked-up indexes.
inline constexpr WarHudPictureRun kWarHudPictureRuns[] = {
    {"war19_01", 0, 1, "war19_01"},  // background
    {"yu026", 0, 1, "yu026"},        // the chat's channel button
    {"Dota", 64, 48, nullptr},       // skills of family A
    {"Dota2_", 1, 12, nullptr},      // family B
    {"Dota4_", 1, 100, "Dota4_00"},  // family C, its hundredth "Dota4_00"
    {"Dota6_", 1, 44, nullptr},      // family D
    {"Dthing", 1, 77, nullptr},      // item-effect icons
};

// The interface pictures after the runs, in lookup order.
enum class WarHudPic : int32_t {
  kClass1, kDamageIcon, kArmourIcon, kExperienceBar, kLifeBar, kForceBar, kAttackButton,
  kNormalButton, kWaitButton, kLearnOpenButton, kClass2, kClass3, kLearnButton, kShade,
  kCancelButton, kMinimapFrame, kMinimap, kReadyFrame, kCount
};
inline constexpr const char* kWarHudInterfaceNames[] = {
    "Dota54", "Dota57", "Dota58", "war19_02", "war19_04", "war19_03", "Dota50", "Dota114",
    "Dota53", "Dota51", "Dota55", "Dota56", "Dota52", "Dota49", "Dota113", "war19_05",
    "Dota112", "Dota116"};
static_assert(std::size(kWarHudInterfaceNames) == size_t(WarHudPic::kCount));

// The jungle map "Dota_Jm" and its rooms "Dota_J1".."Dota_J11", then the mark strip.
inline constexpr int32_t kWarHudRooms = 11;

// Offsets into the flat list.
inline constexpr int32_t kWarHudBackground = 0, kWarHudChannelButton = 1, kWarHudFamilyA = 2,
                         kWarHudFamilyB = 50, kWarHudFamilyC = 62, kWarHudFamilyD = 162,
                         kWarHudItems = 206, kWarHudInterface = 283,
                         kWarHudJungle = kWarHudInterface + int32_t(WarHudPic::kCount),
                         kWarHudMarkStrip = kWarHudJungle + 1 + kWarHudRooms,
                         kWarHudPictureCount = kWarHudMarkStrip + 1;

// Every name in lookup order (kWarHudPictureCount of them).
inline std::vector<std::string> WarHudPictureNames() {
  std::vector<std::string> names;
  for (const WarHudPictureRun& run : kWarHudPictureRuns)
    for (int32_t k = 0; k < run.count; ++k)
      names.push_back(run.lastName && k == run.count - 1
                          ? std::string(run.lastName)
                          : run.prefix + std::to_string(run.first + k));
  for (const char* name : kWarHudInterfaceNames) names.emplace_back(name);
  names.emplace_back("Dota_Jm");
  for (int32_t room = 1; room <= kWarHudRooms; ++room)
    names.push_back("Dota_J" + std::to_string(room));
  names.emplace_back("DotaGroup");
  return names;
}
