// The fuzz programs that read files: an input's first byte picks a loader from the program's
// table (modulo its size) and the rest are the bytes of the file that loader reads. The corpus
// writers give each input the position of its loader in the table's list of names.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

struct FileLoader {
  const char* name;
  void (*load)(std::string_view file);
};

// The loaders of one program with the number of inputs each has taken.
class LoaderRuns {
 public:
  // Aborts unless the table lists the names in the order given (the corpus writer's order).
  LoaderRuns(std::span<const FileLoader> loaders, std::span<const char* const> names);

  void Run(std::string_view input);
  // Each loader's count on stdout; false when one took no input.
  bool Report() const;

 private:
  std::span<const FileLoader> loaders_;
  std::vector<int> taken_;
};

// The first byte that picks a loader by its place in the list of names; aborts for a name the
// list does not hold.
uint8_t LoaderByte(std::span<const char* const> names, std::string_view name);

// A file program's target parts that are the same for each, over its loaders' runs: it takes no
// arguments before its inputs (the runs check their table at once), and at the end reports
// each loader's count, failing when one took no input.
template <LoaderRuns& (*Runs)()>
bool PrepareLoaders(int, char**, int& used) {
  used = 0;
  Runs();
  return true;
}
template <LoaderRuns& (*Runs)()>
bool ReportLoaders() {
  return Runs().Report();
}
