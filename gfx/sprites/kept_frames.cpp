/*
 * Stores each coloured frame in a single allocation and finds it again by a linear scan. Adding
 * picks or appends the colour table, copies the three arrays behind the record and points the
 * record's view at the copies. It does not look for an equal frame, so callers search first.
 */
#include "gfx/sprites/kept_frames.h"

#include <cstring>
#include <new>

namespace {

template <class T>
size_t BytesOf(const std::vector<T>& v) {
  return v.size() * sizeof(T);
}

// Copies v's elements to at, which is suitably aligned for them; answers at as their address.
template <class T>
void* Copy(std::byte* at, const std::vector<T>& v) {
  if (!v.empty()) std::memcpy(at, v.data(), BytesOf(v));
  return at;
}

}  // namespace

const TKeptFrame* TKeptFrames::Find(int32_t frame, bool small, int32_t phase, uint64_t hash,
                                    const Colours& colours) const {
  for (const Block& block : frames_) {
    const TKeptFrame& kept = *block.frame;
    // The cheap fields and the hash reject most candidates; the full comparison of the tables
    // decides.
    if (kept.Frame == frame && kept.Small == small && kept.Phase == phase && kept.Hash == hash &&
        colours_[kept.Colours] == colours)
      return &kept;
  }
  return nullptr;
}

int64_t TKeptFrames::Bytes(const KeyRuns& runs) {
  return kRecordBytes + int64_t(BytesOf(runs.rows) + BytesOf(runs.runs) + BytesOf(runs.pixels));
}

const TKeptFrame& TKeptFrames::Add(int32_t frame, bool small, int32_t phase, uint64_t hash,
                                   const Colours& colours, const KeyRuns& runs) {
  // Frames in the same colours share one table. It is held by index because colours_ may move its
  // tables when it grows.
  uint32_t table = 0;
  while (table < colours_.size() && colours_[table] != colours) ++table;
  if (table == colours_.size()) colours_.push_back(colours);

  // These conditions let the arrays follow each other without padding.
  static_assert(sizeof(TKeptFrame) % alignof(KeyRow) == 0 && alignof(KeyRow) >= alignof(KeyRun) &&
                sizeof(KeyRun) % alignof(uint16_t) == 0);
  const size_t rowsAt = sizeof(TKeptFrame);
  const size_t runsAt = rowsAt + BytesOf(runs.rows);
  const size_t pixelsAt = runsAt + BytesOf(runs.runs);
  auto bytes = std::make_unique_for_overwrite<std::byte[]>(pixelsAt + BytesOf(runs.pixels));
  std::byte* base = bytes.get();
  KeyRunsView view = runs;
  view.rows = static_cast<const KeyRow*>(Copy(base + rowsAt, runs.rows));
  view.runs = static_cast<const KeyRun*>(Copy(base + runsAt, runs.runs));
  view.pixels = static_cast<const uint16_t*>(Copy(base + pixelsAt, runs.pixels));
  const TKeptFrame* kept = new (base) TKeptFrame{frame, small, phase, hash, table, view};
  // Only the owning pointer moves when frames_ grows, so records and views handed out earlier keep
  // their addresses.
  frames_.push_back({std::move(bytes), kept});
  return *kept;
}
