#include "gfx/glyph_cell_index.h"

#include <bit>
#include <utility>

size_t GlyphCellIndex::Home(const GlyphCellKey& key) const {
  const uint64_t h = (key.tag ^ (uint64_t{key.setting} << 48)) * 0x9E3779B97F4A7C15ull;
  return size_t(h >> shift_);
}

size_t GlyphCellIndex::Position(const GlyphCellKey& key) const {
  const size_t mask = table_.size() - 1;
  size_t i = Home(key);
  while (table_[i].slot >= 0 && !(table_[i].key == key)) i = (i + 1) & mask;
  return i;
}

int32_t GlyphCellIndex::Find(const GlyphCellKey& key) const {
  return table_.empty() ? -1 : table_[Position(key)].slot;
}

GlyphCellIndex::Entry& GlyphCellIndex::Place(const GlyphCellKey& key) {
  // At most half full, so that probes stay short and always meet a free entry.
  if (2 * (count_ + 1) > table_.size()) Grow();
  return table_[Position(key)];
}

void GlyphCellIndex::Set(const GlyphCellKey& key, int32_t slot) {
  Entry& e = Place(key);
  if (e.slot < 0) ++count_;
  e = {key, slot};
}

void GlyphCellIndex::SetLowest(const GlyphCellKey& key, int32_t slot) {
  Entry& e = Place(key);
  if (e.slot < 0) ++count_;
  if (e.slot < 0 || slot < e.slot) e = {key, slot};
}

bool GlyphCellIndex::Erase(const GlyphCellKey& key, int32_t slot) {
  if (table_.empty()) return false;
  const size_t mask = table_.size() - 1;
  size_t hole = Position(key);
  if (slot < 0 || table_[hole].slot != slot) return false;
  --count_;
  // Later entries of the probe move back into the hole when their home allows it, so that no
  // probe is cut short by the freed entry.
  for (size_t j = (hole + 1) & mask; table_[j].slot >= 0; j = (j + 1) & mask) {
    const size_t home = Home(table_[j].key);
    if (((hole - home) & mask) < ((j - home) & mask)) {
      table_[hole] = table_[j];
      hole = j;
    }
  }
  table_[hole].slot = -1;
  return true;
}

void GlyphCellIndex::Grow() {
  std::vector<Entry> old =
      std::exchange(table_, std::vector<Entry>(table_.empty() ? 64 : table_.size() * 2));
  shift_ = 64 - std::countr_zero(table_.size());
  count_ = 0;
  for (const Entry& e : old)
    if (e.slot >= 0) Set(e.key, e.slot);
}
