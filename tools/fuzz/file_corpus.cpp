/*
 * Builds the input files of a file-reading fuzz program and counts them. Valid and Extra both pass
 * their bytes to Put, which sets the byte that picks the loader in front and writes the result
 * into the folder the constructor made. The free functions give callers field offsets and
 * little-endian numbers to build such files from.
 */
#include "tools/fuzz/file_corpus.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>

#include "platform/files.h"
#include "tools/fuzz/file_loaders.h"

namespace {

struct FileBoundary {
  uint32_t value;
  int width;  // bytes
};
// INT_MIN, INT_MAX, 0xFFFF, 0x8000 and -1 at each width they differ in.
constexpr FileBoundary kFileBoundaries[] = {
    {0x80000000, 4}, {0x7FFFFFFF, 4}, {0x0000FFFF, 4}, {0x00008000, 4},
    {0xFFFFFFFF, 4}, {0x8000, 2},     {0x7FFF, 2},     {0xFFFF, 2},
    {0x80, 1},       {0x7F, 1},       {0xFF, 1},
};
constexpr size_t kFileBoundaryCount = std::size(kFileBoundaries);

}  // namespace

std::vector<size_t> FieldsEvery(size_t first, size_t step, size_t end) {
  std::vector<size_t> fields;
  // The end is excluded: first 4, step 8, end 20 gives 4 and 12. The step must be above zero, or
  // the loop never moves on.
  for (size_t at = first; at < end; at += step) fields.push_back(at);
  return fields;
}

FileCorpus::FileCorpus(std::string folder, std::span<const char* const> names)
    : folder_(std::move(folder)), names_(names) {
  std::filesystem::create_directories(folder_);
}

void FileCorpus::Valid(std::string_view loader, const std::string& file,
                       const std::vector<size_t>& fields, size_t copies) {
  Put(loader, "valid", file);
  std::vector<size_t> inside;
  for (const size_t at : fields) {
    if (at < file.size()) inside.push_back(at);
  }
  // With no offset inside the file only the valid input is written; the modulo below needs at
  // least one.
  if (inside.empty()) return;
  // Offset k mod n with value k mod 11, the value one further each time the pairs would repeat:
  // no copy comes twice.
  copies = std::min(copies, inside.size() * kFileBoundaryCount);
  // With 11 offsets the cycle is 11: k = 11 is back at the first offset, and k / cycle moves its
  // value from entry 0 to entry 1. With 3 offsets the cycle is 33, which already covers every
  // pair.
  const size_t cycle = std::lcm(inside.size(), kFileBoundaryCount);
  for (size_t k = 0; k < copies; ++k) {
    const size_t at = inside[k % inside.size()];
    const FileBoundary& b = kFileBoundaries[(k + k / cycle) % kFileBoundaryCount];
    std::string copy = file;
    // A value reaching past the end is cut, so the copy keeps the file's length.
    for (int i = 0; i < b.width && at + size_t(i) < copy.size(); ++i)
      copy[at + size_t(i)] = char(b.value >> (8 * i));
    char name[64];
    std::snprintf(name, sizeof name, "at-%06zu-%08x-w%d", at, b.value, b.width);
    Put(loader, name, copy);
  }
}

void FileCorpus::Extra(std::string_view loader, std::string_view name, const std::string& file) {
  Put(loader, name, file);
}

void FileCorpus::Put(std::string_view loader, std::string_view name, const std::string& file) {
  const std::string path = folder_ + "/" + std::string(loader) + "-" + std::string(name);
  const char picked = char(LoaderByte(names_, loader));
  if (!platform::WriteWholeFile(path, picked + file)) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::exit(1);
  }
  ++written_;
}

std::string FileLe16(int value) {
  return {char(value & 0xFF), char((value >> 8) & 0xFF)};
}

std::string FileLe32(long long value) {
  std::string out;
  for (int i = 0; i < 4; ++i) out += char(uint32_t(value) >> (8 * i));
  return out;
}
