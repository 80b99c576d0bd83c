// Where the sprite sets live: the role archives, the character body models with their entry
// names and palette prefixes, the names of NPC sets and the costume families.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

inline constexpr int32_t kRoleArchiveCount = 65;
inline constexpr int32_t kHorseArchive = 64;  // riding actions of some models

// The Windows-style name of role archive i (0 to 64), relative to the data root.
std::string RoleArchiveName(int32_t i);
// The archive indices in the order they are opened at start-up.
std::span<const int32_t> RoleArchiveOpenOrder();
// The NPC archives in the order a sprite-set name is searched; the first holding it wins.
std::span<const int32_t> NpcArchiveSearchOrder();

// A character body model: its archive, sex, entry names and the drop of its reference point.
struct TRoleModel {
  int32_t archive = -1;
  bool male = false;
  std::string bodyName;       // + action, e.g. "role\m10000.cp" 3
  std::string underName;      // + action
  std::string costumePrefix;  // + costume code + ".cp" + action
  std::string palettePrefix;  // + costume code = costume palette record name
  int32_t drop = 0;           // full size
  int32_t drop2 = 0;          // three quarters
};

// The model of a code, nullptr for codes that are not body models.
const TRoleModel* FindRoleModel(int32_t model);
// The archive that holds a model's sets for an action: riding (8 and 9) of models 1-5 and
// 128-131 lies in the riding archive.
int32_t RoleSetArchive(int32_t model, int32_t action);

// "000" n, "00" n, "0" n or n, padding to four digits.
std::string PadSpriteNumber(int32_t n);
// "role\" + padded number + action suffix + ".cp"; empty for actions outside 1 to 6.
std::string NpcSetName(int32_t sprite, int32_t action);
// Whether NpcSetName names a set of the action.
bool HasNpcSetName(int32_t action);

// The order in which the body (0) and the three costume layers are drawn; a Direction outside
// 0 to 7 leaves Order as the caller filled it.
void GetRoleLayerOrder(int32_t Model, int32_t Direction, std::array<uint16_t, 4>& Order);

// Reduces a costume code to the single costume of its family ("MC0305" to "MA0100"): a view of
// a fixed family code, or Code itself.
std::string_view NormalizeCostumeCode(std::string_view Code);
