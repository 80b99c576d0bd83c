#include "tools/content_writer/mrg_writer.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "base/byte_order.h"
#include "platform/collate.h"

MrgWriter& MrgWriter::Add(std::string_view name, std::string_view bytes) {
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
  const auto dataStart = int32_t(8 + 13 * entries_.size() + names.size());

  std::string out(size_t(dataStart), '\0');
  char* p = out.data();
  StoreLe32(p, uint32_t(entries_.size()));
  StoreLe32(p + 4, uint32_t(names.size()));
  p += 8;
  int32_t offset = 0;
  for (const Entry& e : entries_) {
    StoreLe32(p, uint32_t(e.bytes.size()));
    StoreLe32(p + 4, uint32_t(offset));
    StoreLe32(p + 8, uint32_t(dataStart + offset));  // p[12] stays 0
    p += 13;
    offset += int32_t(e.bytes.size());
  }
  std::copy(names.begin(), names.end(), p);
  for (const Entry& e : entries_) out += e.bytes;
  return out;
}
