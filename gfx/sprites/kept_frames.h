// The frames of a sprite set kept in 16-bit colours. Each kept frame lies in one block: its
// record, its row index, its runs and the packed pixels of its runs, in that order, so that
// drawing it reads one stretch of memory holding only the pixels it writes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "gfx/pixel_routines.h"

// A frame in 16-bit colours, at full size or three quarters: the palette indices looked up in a
// colour table (the frame's palette after its colour effect), and checkered in the phase of its
// place when Phase is 0 or 1.
struct TKeptFrame {
  int32_t Frame = 0;
  bool Small = false;
  int32_t Phase = -1;
  uint64_t Hash = 0;     // of the colour table
  uint32_t Colours = 0;  // the colour table's index in its set
  KeyRunsView Runs;      // of the pixels that are not black, with those pixels
};

class TKeptFrames {
 public:
  using Colours = std::array<uint16_t, 256>;

  // Bytes a kept frame counts against its cache's budget: its row index, runs and packed pixels
  // and a fixed 592 bytes for its record and colour table.
  static int64_t Bytes(const KeyRuns& runs);
  // What a w x h frame would count with every pixel shown: a frame is only made for keeping
  // while this fits, which spares decoding frames there is no room for.
  static int64_t MostBytes(int32_t w, int32_t h) { return int64_t(w) * h * 2 + kRecordBytes; }

  size_t Count() const { return frames_.size(); }
  // The frame kept for that frame number, size, phase and colour table, or nullptr.
  const TKeptFrame* Find(int32_t frame, bool small, int32_t phase, uint64_t hash,
                         const Colours& colours) const;
  // Keeps a copy of the runs and their pixels.
  const TKeptFrame& Add(int32_t frame, bool small, int32_t phase, uint64_t hash,
                        const Colours& colours, const KeyRuns& runs);

 private:
  static constexpr int64_t kRecordBytes = 592;
  struct Block {
    std::unique_ptr<std::byte[]> bytes;
    const TKeptFrame* frame;
  };
  std::vector<Block> frames_;
  std::vector<Colours> colours_;  // the distinct tables of the kept frames
};
