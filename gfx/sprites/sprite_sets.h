// Sprite-set entries: the frames of one figure in one action for the eight directions, each an
// LZSS-packed block of 8-bit palette indices, with a 256-colour palette. One direction is read
// at a time, its frames kept packed; a frame is unpacked when first drawn.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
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

// A palette the figures are drawn in, with a stamp that every write renews: colours made from it
// stay good while its stamp is the same, which spares comparing its 256 colours on every draw.
class TStampedPalette {
 public:
  TStampedPalette& operator=(const TSpritePalette& colours) {
    colours_ = colours;
    stamp_ = NextStamp();
    return *this;
  }
  operator const TSpritePalette&() const { return colours_; }
  const uint16_t* data() const { return colours_.data(); }
  uint16_t operator[](size_t i) const { return colours_[i]; }
  uint64_t Stamp() const { return stamp_; }

 private:
  static uint64_t NextStamp();  // never 0, the stamp of the palette of no writes (all black)
  TSpritePalette colours_{};
  uint64_t stamp_ = 0;
};

// The colours of a set's last draw at one size, with the kept frames found for them by frame and
// phase (+1), nullptr where none is known yet: drawing the set again in the same palette and
// effect then neither colours the palette again nor compares colour tables.
struct TLastColouring {
  uint64_t stamp = 0;  // of the palette, before the effect
  int32_t effect = 0;
  int32_t checker = 0;
  bool checkered = false;
  uint64_t hash = 0;  // of colours
  std::array<uint16_t, 256> colours{};
  // The runs of the kept frames found so far, by frame and phase (rows nullptr: not yet looked
  // up); held here rather than behind a pointer, a look-up fewer before a figure is copied.
  std::array<std::array<KeyRunsView, 3>, kMaxNpcFrames> kept{};
};

// The frames of one direction of a set: packed as read, each unpacked on first use, with the
// 16-bit forms of the frames drawn so far. A figure draws one frame of its set at a time, so a
// set costs its packed bytes and the frames drawn, not every frame unpacked.
struct TSpriteFrames {
  int32_t FrameCount = 0;
  std::array<TRoleFrameInfo, kMaxNpcFrames> Frames{};
  std::string Name;                                   // the entry's, for the log of a frame refused
  std::unique_ptr<uint8_t[]> Packed;                  // the frames' packed bytes, one after another
  std::array<int32_t, kMaxNpcFrames + 1> PackedAt{};  // frame k's are [PackedAt[k], PackedAt[k+1])
  std::array<std::unique_ptr<uint8_t[]>, kMaxNpcFrames> Unpacked;
  std::array<bool, kMaxNpcFrames> Refused{};  // does not unpack to width x height
  TKeptFrames Kept;                           // only ever added to
  // The last colourings at full size and at three quarters.
  std::array<std::unique_ptr<TLastColouring>, 2> LastColouring;
  int32_t Size = 0;  // bytes of Packed, of the frames unpacked and of the coloured frames

  // Frame k, or nullptr when the set has no such frame.
  const TRoleFrameInfo* Frame(int32_t k) const {
    return k >= 0 && k < FrameCount ? &Frames[k] : nullptr;
  }
  // Frame k's width x height palette indices, unpacked now on first use: its bytes are added to
  // Size and to cacheBytes, the count of the cache holding the set. nullptr for no such frame,
  // and for one that does not unpack to exactly width x height (logged when first found).
  const uint8_t* Pixels(int32_t k, int32_t& cacheBytes);
};

// Reads direction `direction` (0 to 7) of the set in entry `index` of `archive` into `out`, and
// its palette into `palette` unless that is nullptr. The entry is checked first (frame count,
// frames per direction up to maxFrames, data offsets rising within the entry, no frame larger
// than its packed bytes can unpack to); a bad entry is logged under `name` and refused.
bool ReadSpriteSet(Twb_MrgFile& archive, int32_t index, std::string_view name, int32_t direction,
                   int32_t maxFrames, TSpriteFrames& out, TStampedPalette* palette);
