// Figure frames kept in 16-bit colours with their set, so that a figure drawn again in the same
// palette and colour effect is one keyed copy instead of a decode per frame.
#include <cstring>

#include "gfx/mainrole.h"

namespace {

// The 256 two-byte colours are read as 64 eight-byte words. The hash only rules out mismatches
// quickly; ShowColouredFrame compares the full colours before it reuses a frame.
uint64_t ColoursHash(const std::array<uint16_t, 256>& colours) {
  uint64_t words[64];
  std::memcpy(words, colours.data(), sizeof words);
  uint64_t h = 0x9E3779B97F4A7C15ull;
  for (uint64_t w : words) h = (h ^ w) * 0xFF51AFD7ED558CCDull;
  return h ^ (h >> 32);
}

// Bytes a coloured frame holds against its cache's budget.
int64_t ColouredFrameBytes(const TRoleFrameInfo& f) {
  return int64_t(f.Width) * f.Height * 2 + int64_t(sizeof(TColouredFrame));
}

// The set's last colouring, made again when the palette, effect or checkerboard differ.
const TLastColouring& LastColouringOf(TSpriteFrames& set, const uint16_t* palette, int32_t effect,
                                      int32_t checker) {
  std::unique_ptr<TLastColouring>& last = set.LastColouring;
  if (last && last->effect == effect && last->checker == checker &&
      std::memcmp(last->palette.data(), palette, sizeof last->palette) == 0)
    return *last;
  if (!last) last = std::make_unique<TLastColouring>();
  std::memcpy(last->palette.data(), palette, sizeof last->palette);
  last->effect = effect;
  last->checker = checker;
  last->checkered = Tquilmem8bit::FullSizeColours(effect, checker, palette, last->colours.data());
  last->hash = ColoursHash(last->colours);
  // The kept entries are indices found for the former colouring, so they must be forgotten here,
  // or a frame in the old colours would be shown.
  for (std::array<int32_t, 3>& phases : last->kept) phases.fill(-1);
  return *last;
}

}  // namespace

// Returns true once the frame is on the canvas. It returns false, with nothing shown, for a
// missing frame, one the canvas cannot take, or one that does not fit the budget.
bool Tmainrole::ShowColouredFrame(TSpriteFrames& set, int32_t k, const uint16_t* palette,
                                  int32_t x, int32_t y, int32_t checker, int32_t effect,
                                  FrameRoom room) {
  const TRoleFrameInfo* f = set.Frame(k);
  if (!f || !Canvas.Fits(f->Width, f->Height)) return false;
  const TLastColouring& last = LastColouringOf(set, palette, effect, checker);
  // The checkerboard depends on the parity of the screen position: x = 3, y = 4 gives phase 1.
  // Without one the phase is -1, and adding 1 maps the three cases to 0 to 2.
  const int32_t phase = last.checkered ? int32_t((uint32_t(x) + uint32_t(y)) & 1) : -1;
  int32_t& known = set.LastColouring->kept[size_t(k)][size_t(phase + 1)];
  // known refers to the table entry itself, so an index found by this search is remembered for the
  // next call.
  if (known < 0) {
    for (size_t i = 0; i < set.Coloured.size(); ++i) {
      const TColouredFrame& kept = set.Coloured[i];
      if (kept.Frame == k && kept.Phase == phase && kept.Hash == last.hash &&
          kept.Colours == last.colours) {
        known = int32_t(i);
        break;
      }
    }
  }
  if (known >= 0) {
    const TColouredFrame& kept = set.Coloured[size_t(known)];
    Canvas.Show(kept.Pixels.get(), kept.Runs, f->Width, f->Height);
    return true;
  }
  // A first test without the key runs, whose size is not known yet, saves colouring a frame that
  // cannot fit anyway.
  if (int64_t(*room.bytes) + ColouredFrameBytes(*f) > room.budget) return false;
  const size_t pixels = size_t(f->Width) * f->Height;
  TColouredFrame made;
  made.Frame = k;
  made.Phase = phase;
  made.Hash = last.hash;
  made.Colours = last.colours;
  made.Pixels = std::make_unique_for_overwrite<uint16_t[]>(pixels);
  const uint8_t* in = set.FramePtr[k];
  for (size_t i = 0; i < pixels; ++i) made.Pixels[i] = last.colours[in[i]];
  // The cleared pixels take the key colour 0, so this must come before MakeKeyRuns, which works
  // from that key.
  if (phase >= 0) Tquilmem8bit::ClearChecker(made.Pixels.get(), f->Width, f->Height, phase, 0);
  made.Runs = MakeKeyRuns(made.Pixels.get(), f->Width, f->Height, f->Width * 2, 0);
  const int64_t bytes = ColouredFrameBytes(*f) + made.Runs.Bytes();
  // Tested again with the runs included; on failure the new frame is dropped before any total has
  // changed.
  if (int64_t(*room.bytes) + bytes > room.budget || int64_t(set.Size) + bytes > INT32_MAX)
    return false;
  set.Size += int32_t(bytes);
  *room.bytes += int32_t(bytes);
  // Taken before the append, so it is the new frame's index. An index stays valid when the vector
  // grows, unlike a pointer.
  known = int32_t(set.Coloured.size());
  const TColouredFrame& kept = set.Coloured.emplace_back(std::move(made));
  Canvas.Show(kept.Pixels.get(), kept.Runs, f->Width, f->Height);
  return true;
}
