/*
 * Collects named entries in sorted order and writes them as one archive. Add and AddAlias both
 * place names through Find, so entries_ stays sorted for its binary search. Build first assigns
 * each stored entry its offset, then writes the directory, the names and the data from that same
 * order.
 */
#include "tools/content_writer/mrg_writer.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <utility>

#include "base/byte_order.h"
#include "platform/collate.h"

// Gives the first entry not less than name, which is also where a new one belongs; callers must
// still compare the names for equality.
std::vector<MrgWriter::Entry>::iterator MrgWriter::Find(std::string_view name) {
  return std::lower_bound(entries_.begin(), entries_.end(), name,
                          [](const Entry& e, std::string_view n) {
                            return platform::CompareTextIgnoreCase(e.name, n) < 0;
                          });
}

MrgWriter& MrgWriter::Add(std::string_view name, std::string_view bytes) {
  const auto at = Find(name);
  if (at != entries_.end() && platform::CompareTextIgnoreCase(at->name, name) == 0) {
    throw std::invalid_argument("duplicate archive entry name: " + std::string(name));
  }
  entries_.insert(at, Entry{std::string(name), std::string(bytes), {}});
  return *this;
}

MrgWriter& MrgWriter::AddAlias(std::string_view name, std::string_view entry) {
  const auto target = Find(entry);
  // An alias cannot serve as a target, so Build needs to follow just one step.
  if (target == entries_.end() || platform::CompareTextIgnoreCase(target->name, entry) != 0 ||
      !target->aliasOf.empty()) {
    throw std::invalid_argument("alias of a missing archive entry: " + std::string(entry));
  }
  // Copied because Add inserts into the vector and invalidates target. The stored spelling is
  // taken because Build looks it up with exact case.
  const std::string targetName = target->name;
  Add(name, "");
  Find(name)->aliasOf = targetName;
  return *this;
}

std::string MrgWriter::Build() const {
  std::string names;
  for (const Entry& e : entries_) names += e.name + "\r\n";
  // Entries "a.txt" and "b.txt" give 8 + 26 + 14 = 48, each name counting its line end.
  const auto dataStart = int32_t(8 + 13 * entries_.size() + names.size());

  std::string out(size_t(dataStart), '\0');
  char* p = out.data();
  StoreLe32(p, uint32_t(entries_.size()));
  StoreLe32(p + 4, uint32_t(names.size()));
  p += 8;
  // Where each stored entry's bytes lie (offset, size); an alias may sort before its entry.
  std::map<std::string, std::pair<int32_t, int32_t>, std::less<>> placed;
  int32_t offset = 0;
  for (const Entry& e : entries_) {
    if (!e.aliasOf.empty()) continue;
    placed[e.name] = {offset, int32_t(e.bytes.size())};
    offset += int32_t(e.bytes.size());
  }
  for (const Entry& e : entries_) {
    const auto [at, size] = placed.at(e.aliasOf.empty() ? e.name : e.aliasOf);
    StoreLe32(p, uint32_t(size));
    StoreLe32(p + 4, uint32_t(at));
    // The second field counts from the start of the data, the third from the start of the file.
    StoreLe32(p + 8, uint32_t(dataStart + at));  // p[12] stays 0
    p += 13;
  }
  std::copy(names.begin(), names.end(), p);
  // An alias has no bytes of its own, so this adds the data just as the offsets were assigned.
  for (const Entry& e : entries_) out += e.bytes;
  return out;
}
