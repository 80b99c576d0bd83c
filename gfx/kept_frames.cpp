/*
 * Stores copies of 16-bit frames and finds them again by frame, phase, hash and colours. Each
 * frame lives in one heap block holding its header, row index, key runs and pixels, while frames
 * with equal colours share one entry of colours_. Add does not look for an existing match, so a
 * caller that wants no duplicates calls Find first.
 */
#include "gfx/kept_frames.h"

#include <cstring>
#include <new>

namespace {

constexpr size_t kPixelAlign = 16;

constexpr size_t AlignUp(size_t n, size_t to) {
  return (n + to - 1) / to * to;
}

}  // namespace

const TKeptFrame* TKeptFrames::Find(int32_t frame, int32_t phase, uint64_t hash,
                                    const Colours& colours) const {
  for (const Block& block : frames_) {
    const TKeptFrame& kept = *block.frame;
    if (kept.Frame == frame && kept.Phase == phase && kept.Hash == hash &&
        colours_[kept.Colours] == colours)
      return &kept;
  }
  return nullptr;
}

const TKeptFrame& TKeptFrames::Add(int32_t frame, int32_t phase, uint64_t hash,
                                   const Colours& colours, const uint16_t* pixels, int32_t w,
                                   int32_t h, const KeyRuns& runs) {
  uint32_t table = 0;
  while (table < colours_.size() && colours_[table] != colours) ++table;
  // Frames hold an index into colours_, so an entry must keep its place while a frame refers to
  // it.
  if (table == colours_.size()) colours_.push_back(colours);

  const size_t rowsAt = AlignUp(sizeof(TKeptFrame), alignof(uint32_t));
  const size_t runsAt = rowsAt + runs.rowFirst.size() * sizeof(uint32_t);
  // An offset of 52 becomes (52 + 15) / 16 * 16 = 64.
  const size_t pixelsAt = AlignUp(runsAt + runs.runs.size() * sizeof(KeyRun), kPixelAlign);
  const size_t pixelBytes = size_t(w) * size_t(h) * sizeof(uint16_t);
  // new[] aligns to at least 16 bytes, which the pixels' offset keeps.
  static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ >= kPixelAlign);
  auto bytes = std::make_unique_for_overwrite<std::byte[]>(pixelsAt + pixelBytes);
  std::byte* base = bytes.get();
  auto* rows = reinterpret_cast<uint32_t*>(base + rowsAt);
  auto* runList = reinterpret_cast<KeyRun*>(base + runsAt);
  auto* out = reinterpret_cast<uint16_t*>(base + pixelsAt);
  std::memcpy(rows, runs.rowFirst.data(), runs.rowFirst.size() * sizeof(uint32_t));
  if (!runs.runs.empty()) std::memcpy(runList, runs.runs.data(), runs.runs.size() * sizeof(KeyRun));
  if (pixelBytes) std::memcpy(out, pixels, pixelBytes);
  // The header points into its own block. Moving the owner below moves no bytes, so these pointers
  // and the returned reference stay good.
  const TKeptFrame* kept = new (base)
      TKeptFrame{frame, phase, hash, table, out, KeyRunsView{rows, runList, runs.width, runs.key}};
  frames_.push_back({std::move(bytes), kept});
  return *kept;
}
