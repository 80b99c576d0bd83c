// The glyph caches' index from a cell's match fields to the lowest slot holding them: open
// addressing in a power-of-two table, so that a look-up on every drawn glyph is a multiply and
// a short probe, and a change on a cache miss allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct GlyphCellKey {
  uint64_t tag;  // key, style and colours packed with the font set's low byte
  uint16_t setting;
  bool operator==(const GlyphCellKey&) const = default;
};

class GlyphCellIndex {
 public:
  // The slot stored for key, or -1.
  int32_t Find(const GlyphCellKey& key) const;
  // Stores slot (0 or more) for key, replacing what was stored.
  void Set(const GlyphCellKey& key, int32_t slot);
  // Stores slot for key unless a lower slot is stored for it.
  void SetLowest(const GlyphCellKey& key, int32_t slot);
  // Erases key if it stores slot; false when it does not.
  bool Erase(const GlyphCellKey& key, int32_t slot);
  size_t Size() const { return count_; }

 private:
  struct Entry {
    GlyphCellKey key{};
    int32_t slot = -1;  // -1: free
  };
  size_t Home(const GlyphCellKey& key) const;
  // Where key is, or the free entry ending its probe.
  size_t Position(const GlyphCellKey& key) const;
  // The entry for key, made free when it is new; the table grows first when it might fill.
  Entry& Place(const GlyphCellKey& key);
  void Grow();

  std::vector<Entry> table_;
  int32_t shift_ = 64;  // 64 minus log2 of the table size
  size_t count_ = 0;
};
