// One picture of a scene that is not ground: a building, a tree, a gate, animated water. A slot
// is made once with the scene handler and refilled by every scene.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/stopwatch.h"
#include "gfx/wb_pic.h"

// An element as the scene entry holds it.
struct SceneElementRecord {
  uint16_t interval = 0;  // ms a frame
  std::string pictureName;
  uint16_t frameWidth = 0, frameHeight = 0;
  uint16_t x = 0, y = 0;
  uint16_t spare = 0;
  int16_t depthRow = 0;
  uint8_t animation = 0;  // 0 still, 1 frames keyed, 2 frames additive
  uint8_t frameCount = 0;
};

// Element states the server sets.
inline constexpr uint8_t kElementShown = 1;
inline constexpr uint8_t kElementHidden = 5;

class TElmHandle {
 public:
  TElmHandle() : picture(std::make_unique<Twb_Mem8bit>()) {}

  void Fill(const SceneElementRecord& record);
  // A fresh empty picture.
  void ResetPicture() { picture = std::make_unique<Twb_Mem8bit>(); }
  // Draws at a screen position with the scene's part mode and tint.
  void Draw(int32_t sx, int32_t sy, uint8_t partMode, uint8_t tint, uint16_t ownMap);

  NqvTime stopwatch;
  uint8_t filled = 0;
  int32_t frame = 0;
  std::unique_ptr<Twb_Mem8bit> picture;
  uint16_t interval = 0;
  std::string pictureName;
  uint16_t frameWidth = 0, frameHeight = 0;
  uint16_t partHeight = 0;  // set by the fix-up of scenes 9900 .. 9904, kept across scenes
  uint8_t state = 0;
  uint16_t x = 0, y = 0;
  uint16_t spare = 0;
  int16_t depthRow = 0;
  uint8_t animation = 0;
  uint8_t frameCount = 0;

 private:
  void DrawFrames(int32_t sx, int32_t sy);
  void DrawStill(int32_t sx, int32_t sy, uint8_t partMode, uint8_t tint, uint16_t ownMap);
};

// The colour a tint adds per channel; nothing is drawn above tint 9, tint 0 draws plain.
std::optional<uint16_t> TintColour(uint8_t tint);
