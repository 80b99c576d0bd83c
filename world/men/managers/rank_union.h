// The ranking the server last announced for the own character (message 181): organisation,
// value, kind and title name. The drawing of characters and NPCs reads it.
#pragma once

#include <cstdint>
#include <string>

#include "base/globals.h"

class Twb_RankUnion {
 public:
  static constexpr size_t kNameBytes = 15;

  // Reads the organisation id (a value of 0 or less clears the ranking), then value, kind and
  // name; a name longer than 15 bytes is cut before a character it would split. Fields past the
  // end of the payload read as 0 or empty. With a value, the organisation's name is the one the
  // organisation manager knows. The statue's flag then follows the new kind.
  void Update(const std::string& payload);

  // The union champion (a player id, 0 none): his man wears the union sheet.
  int32_t ChampionId = 0;
  int32_t OrgId = 0;
  int32_t Value = 0;
  uint8_t Kind = 0;
  std::string Name;
  std::string OrgName;  // the organisation's name while the value is not 0
  // The organisation statue of the map (NPC 41288): its place and picture, set when the map's
  // NPCs are loaded; Kind 1 or 2 chooses the picture.
  int32_t StatueX = 0, StatueY = 0;
  uint16_t StatuePicture = 0;
};

inline Global<Twb_RankUnion> RankUnion;
