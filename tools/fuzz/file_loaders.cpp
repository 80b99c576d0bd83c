/*
 * Hands each fuzz input to one file loader of a table and counts what each has taken. LoaderByte
 * turns a name into the position that Run later reads from the first byte. That works only while
 * table and names share one order, so the constructor checks it first.
 */
#include "tools/fuzz/file_loaders.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

LoaderRuns::LoaderRuns(std::span<const FileLoader> loaders, std::span<const char* const> names)
    : loaders_(loaders), taken_(loaders.size(), 0) {
  // Unequal sizes skip the loop, which would otherwise read past the shorter list.
  bool same = loaders.size() == names.size();
  for (size_t i = 0; same && i < loaders.size(); ++i)
    same = std::strcmp(loaders[i].name, names[i]) == 0;
  if (!same) {
    std::fprintf(stderr, "the loader table and its list of names differ\n");
    std::abort();
  }
}

void LoaderRuns::Run(std::string_view input) {
  if (input.empty()) return;
  // With 5 loaders, byte 7 picks loader 2.
  const size_t picked = uint8_t(input[0]) % loaders_.size();
  ++taken_[picked];
  loaders_[picked].load(input.substr(1));
}

bool LoaderRuns::Report() const {
  bool each = true;
  for (size_t i = 0; i < loaders_.size(); ++i) {
    std::printf("%-24s %d inputs\n", loaders_[i].name, taken_[i]);
    each = each && taken_[i] > 0;
  }
  if (!each) std::printf("a loader took no input\n");
  return each;
}

uint8_t LoaderByte(std::span<const char* const> names, std::string_view name) {
  for (size_t i = 0; i < names.size(); ++i) {
    if (name == names[i]) return uint8_t(i);
  }
  std::fprintf(stderr, "no loader named %.*s\n", int(name.size()), name.data());
  std::abort();
}
