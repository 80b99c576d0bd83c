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
  // The archive: header, the directory and the name block in the reader's name order, then the
  // entries' data in the same order. Each record's cursor holds its entry's file position.
  std::string Build() const;

 private:
  struct Entry {
    std::string name;
    std::string bytes;
  };
  std::vector<Entry> entries_;  // kept sorted by name
};
