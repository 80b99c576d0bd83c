/*
 * Builds an archive in memory: two counts, a table of entries, the names, then the contents. Add
 * keeps the entries sorted, and Build writes all three parts in that order.
 */
#include "tests/support/mrg_writer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/collate.h"
#include "tests/support/bytes.h"

MrgWriter& MrgWriter::Add(std::string_view name, std::string_view bytes) {
  // The first entry not below the name is both the place to insert and the only place a duplicate
  // can be.
  const auto at = std::lower_bound(entries_.begin(), entries_.end(), name,
                                   [](const Entry& e, std::string_view n) {
                                     return platform::CompareTextIgnoreCase(e.name, n) < 0;
                                   });
  if (at != entries_.end() && platform::CompareTextIgnoreCase(at->name, name) == 0) {
    throw std::invalid_argument("duplicate archive entry name: " + std::string(name));
  }
  entries_.insert(at, Entry{std::string(name), std::string(bytes)});
  return *this;
}

std::string MrgWriter::Build() const {
  std::string names;
  for (const Entry& e : entries_) names += e.name + "\r\n";
  // The header takes 8 bytes and each table row 13 (4 + 4 + 4 + 1): one entry named "a" puts the
  // data at 24.
  const auto dataStart = int32_t(8 + 13 * entries_.size() + names.size());

  Bytes out;
  out.I32(int32_t(entries_.size())).I32(int32_t(names.size()));
  int32_t offset = 0;
  for (const Entry& e : entries_) {
    out.I32(int32_t(e.bytes.size())).I32(offset).I32(dataStart + offset).U8(0);
    offset += int32_t(e.bytes.size());
  }
  out.Raw(names);
  for (const Entry& e : entries_) out.Raw(e.bytes);
  return out.str();
}
