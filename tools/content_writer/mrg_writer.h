// Builds archives in the client's .mrg format: fixtures for tests and benchmarks, and the
// content generator's output.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class MrgWriter {
 public:
  // Names compare ignoring case like the reader's; adding one twice throws std::invalid_argument.
  MrgWriter& Add(std::string_view name, std::string_view bytes);
  // A second name for an added entry's bytes, stored once: both records point at them. Throws
  // std::invalid_argument when the name is taken or the entry is not there.
  MrgWriter& AddAlias(std::string_view name, std::string_view entry);
  // The archive: header, the directory and the name block in the reader's name order, then the
  // entries' data in the same order. Each record's cursor holds its entry's file position.
  std::string Build() const;

 private:
  struct Entry {
    std::string name;
    std::string bytes;
    std::string aliasOf;  // empty, or the entry whose bytes this record points at
  };
  std::vector<Entry>::iterator Find(std::string_view name);
  std::vector<Entry> entries_;  // kept sorted by name
};
