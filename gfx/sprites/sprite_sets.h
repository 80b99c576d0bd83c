// Sprite-set entries: the frames of one figure in one action for the eight directions, each an
// LZSS-packed block of 8-bit palette indices, with a 256-colour palette. One direction is read
// and unpacked at a time.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "gfx/sprites/kept_frames.h"

class Twb_MrgFile;

inline constexpr int32_t kMaxFrameRecords = 201;
inline constexpr int32_t kMaxRoleFrames = 15;  // per direction of body and costume sets
inline constexpr int32_t kMaxNpcFrames = 20;   // per direction of NPC sets

struct TRoleFrameInfo {
  int16_t OffsetX = 0;  // top-left corner from the figure's drawing position
  int16_t OffsetY = 0;
  uint16_t Width = 0;
  uint16_t Height = 0;
  int32_t DataEnd = 0;  // end of the frame's packed bytes within the packed data
};

using TSpritePalette = std::array<uint16_t, 256>;

// The colours of a set's last draw at one size, with the kept frames found for them by frame and
// phase (+1), nullptr where none is known yet: drawing the set again in the same palette and
// effect then neither colours the palette again nor compares colour tables.
struct TLastColouring {
  TSpritePalette palette{};  // as given, before the effect
  int32_t effect = 0;
  int32_t checker = 0;
  bool checkered = false;
  uint64_t hash = 0;  // of colours
  std::array<uint16_t, 256> colours{};
  std::array<std::array<const TKeptFrame*, 3>, kMaxNpcFrames> kept{};
};

// The unpacked frames of one direction of a set, in one pixel block, with the 16-bit forms of
// the frames drawn so far.
struct TSpriteFrames {
  int32_t FrameCount = 0;
  std::array<TRoleFrameInfo, kMaxNpcFrames> Frames{};
  std::array<const uint8_t*, kMaxNpcFrames> FramePtr{};
  std::unique_ptr<uint8_t[]> Pixels;
  TKeptFrames Kept;  // only ever added to
  // The last colourings at full size and at three quarters.
  std::array<std::unique_ptr<TLastColouring>, 2> LastColouring;
  int32_t Size = 0;  // bytes of Pixels and of the coloured frames

  // Frame k, or nullptr when the set has no such frame.
  const TRoleFrameInfo* Frame(int32_t k) const {
    return k >= 0 && k < FrameCount ? &Frames[k] : nullptr;
  }
};

// Reads direction `direction` (0 to 7) of the set in entry `index` of `archive` into `out`, and
// its palette into `palette` unless that is nullptr. The entry is checked first (frame count,
// frames per direction up to maxFrames, data offsets rising within the entry, every frame
// unpacking to exactly width x height bytes); a bad entry is logged under `name` and refused.
bool ReadSpriteSet(Twb_MrgFile& archive, int32_t index, std::string_view name, int32_t direction,
                   int32_t maxFrames, TSpriteFrames& out, TSpritePalette* palette);
