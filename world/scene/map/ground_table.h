// The grounds of normal maps: the 35 ground codes in rank order (the higher rank spills over
// the lower at an edge), the texture each shows, the three codes animated in three frames and
// the four flowing codes whose texture scrolls.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

inline constexpr int32_t kGroundTextureCount = 35;
inline constexpr int32_t kGroundTextureWidth = 480, kGroundTextureHeight = 384;

// Texture names by texture number, in the order the texture set is loaded.
extern const std::array<std::string_view, kGroundTextureCount> kGroundTextureNames;

// The rank of a ground code, -1 for a code the table does not hold.
int32_t GroundRank(uint8_t code);
// The texture number of a code in an animation frame (0 .. 2): codes 80, 90 and 98 show three
// textures in turn, the others one. -1 for a code the table does not hold.
int32_t GroundTexture(uint8_t code, int32_t frame);
inline bool IsAnimatedGround(uint8_t code) {
  return code == 80 || code == 90 || code == 98;
}
inline bool IsFlowingGround(uint8_t code) {
  return code <= 3 || code == 10;
}
// Water spills only over water.
inline bool IsWaterGround(uint8_t code) {
  return code >= 80 && code <= 94;
}
