// Figure frames kept in 16-bit colours with their set, at full size and at three quarters, so
// that a figure drawn again in the same palette and colour effect is one keyed copy instead of a
// render per frame; frames not kept are rendered from their palette indices.
#include <cstring>

#include "gfx/sprites/mainrole.h"

namespace {

// Takes the 512 bytes of the table as 64 words, each mixed in by a multiplication, so that the
// order of the colours counts too. Two tables may still share a hash: TKeptFrames::Find also
// compares the tables themselves.
uint64_t ColoursHash(const std::array<uint16_t, 256>& colours) {
  uint64_t words[64];
  std::memcpy(words, colours.data(), sizeof words);
  uint64_t h = 0x9E3779B97F4A7C15ull;
  for (uint64_t w : words) h = (h ^ w) * 0xFF51AFD7ED558CCDull;
  return h ^ (h >> 32);
}

// The set's last colouring at that size, made again when the palette (by its stamp), effect or
// checkerboard differ.
TLastColouring& LastColouringOf(TSpriteFrames& set, bool small, const TStampedPalette& palette,
                                int32_t effect, int32_t checker) {
  // Full size and three quarters each have a colouring of their own, so a figure drawn at both
  // sizes in turn does not rebuild its table at each change.
  std::unique_ptr<TLastColouring>& last = set.LastColouring[small ? 1 : 0];
  if (last && last->stamp == palette.Stamp() && last->effect == effect && last->checker == checker)
    return *last;
  if (!last) last = std::make_unique<TLastColouring>();
  last->stamp = palette.Stamp();
  last->effect = effect;
  last->checker = checker;
  const auto colour = small ? Tquilmem8bit::SmallColours : Tquilmem8bit::FullSizeColours;
  last->checkered = colour(effect, checker, palette.data(), last->colours.data());
  last->hash = ColoursHash(last->colours);
  // These views show frames in the former colours and must go with them. Only the shortcut is
  // lost: the frames stay in set.Kept, where Find meets them again if the colours return.
  for (std::array<KeyRunsView, 3>& phases : last->kept) phases.fill(KeyRunsView{});
  return *last;
}

}  // namespace

bool Tmainrole::ShowColouredFrame(TSpriteFrames& set, int32_t k, const TStampedPalette& palette,
                                  int32_t x, int32_t y, int32_t checker, int32_t effect,
                                  FrameRoom room, bool small) {
  const TRoleFrameInfo* f = set.Frame(k);
  if (!f || !Canvas.Fits(f->Width, f->Height)) return false;
  const int32_t w = small ? Tquilmem8bit::SmallSize(f->Width) : f->Width;
  const int32_t h = small ? Tquilmem8bit::SmallSize(f->Height) : f->Height;
  if (w == 0 || h == 0) return false;
  TLastColouring& last = LastColouringOf(set, small, palette, effect, checker);
  // -1 stands for a frame without checkerboard, otherwise the parity of x + y: (3, 4) gives 1. The
  // unsigned sum keeps the parity for negative coordinates, so (-1, 0) gives 1 as well. Adding 1
  // below makes it an index from 0 to 2.
  const int32_t phase = last.checkered ? int32_t((uint32_t(x) + uint32_t(y)) & 1) : -1;
  KeyRunsView& known = last.kept[size_t(k)][size_t(phase + 1)];
  if (!known.rows) {
    if (const TKeptFrame* found = set.Kept.Find(k, small, phase, last.hash, last.colours))
      known = found->Runs;
  }
  if (known.rows) {
    Canvas.Show(known);
    return true;
  }
  // Tested with the upper bound before the pixels are asked for: a 100 x 80 frame needs room for
  // 16,000 + 592 bytes. The test further down uses the true size, known only once the runs exist.
  if (int64_t(*room.bytes) + TKeptFrames::MostBytes(w, h) > room.budget) return false;
  const uint8_t* in = set.Pixels(k, *room.bytes);
  if (!in) return false;
  const auto made = std::make_unique_for_overwrite<uint16_t[]>(size_t(w) * h);
  if (small) {
    Tquilmem8bit::Shrink(in, f->Width, f->Height, last.colours.data(), made.get());
  } else {
    for (size_t i = 0; i < size_t(w) * h; ++i) made[i] = last.colours[in[i]];
  }
  // The checkerboard goes in before the runs are made, so the kept runs already carry it and
  // showing them needs no further step. That is why the phase is part of the key.
  if (phase >= 0) Tquilmem8bit::ClearChecker(made.get(), w, h, phase, 0);
  const KeyRuns runs = MakeKeyRuns(made.get(), w, h, w * 2, 0);
  const int64_t bytes = TKeptFrames::Bytes(runs);
  // Summed in 64 bits, because both counters are 32-bit and must still fit after the addition.
  // They then rise by the same amount, which keeps the cache's total in step with its sets.
  if (int64_t(*room.bytes) + bytes > room.budget || int64_t(set.Size) + bytes > INT32_MAX)
    return false;
  set.Size += int32_t(bytes);
  *room.bytes += int32_t(bytes);
  // The remembered view must come from the stored copy, since runs and made end with this call.
  known = set.Kept.Add(k, small, phase, last.hash, last.colours, runs).Runs;
  Canvas.Show(known);
  return true;
}

bool Tmainrole::PutOnCanvas(TSpriteFrames& set, int32_t k, const TStampedPalette& palette,
                            int32_t x, int32_t y, int32_t checker, int32_t effect, FrameRoom room,
                            bool small) {
  // False has several causes, from lack of room to a missing frame, so the frame and its pixels
  // are fetched and tested again before rendering.
  if (ShowColouredFrame(set, k, palette, x, y, checker, effect, room, small)) return true;
  const TRoleFrameInfo* f = set.Frame(k);
  const uint8_t* in = set.Pixels(k, *room.bytes);
  if (!f || !in) return false;
  const auto render = small ? &Tquilmem8bit::RenderSmall : &Tquilmem8bit::Render;
  (Canvas.*render)(x, y, checker, f->Width, f->Height, in, palette.data(), effect);
  return true;
}
