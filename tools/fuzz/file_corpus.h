// The corpus of a file-reading fuzz program (see file_loaders.h): for each loader its valid
// file, copies of it with boundary values written over its field positions, and the inputs
// that once broke the client.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Byte offsets first, first + step, ... below end.
std::vector<size_t> FieldsEvery(size_t first, size_t step, size_t end);

class FileCorpus {
 public:
  // Creates the folder; names: the program's loaders in table order.
  FileCorpus(std::string folder, std::span<const char* const> names);

  // The valid file and at most `copies` copies, each with one boundary value (4, 2 or 1 bytes
  // wide) over one of the field offsets (those inside the file), the offsets taken in turn so
  // that each gets several values. Loaders that are slow in the sanitizer build take fewer.
  void Valid(std::string_view loader, const std::string& file, const std::vector<size_t>& fields,
             size_t copies = kBoundaryCopies);
  // One more input of the loader under its own name.
  void Extra(std::string_view loader, std::string_view name, const std::string& file);
  int Written() const { return written_; }

  static constexpr size_t kBoundaryCopies = 28;

 private:
  void Put(std::string_view loader, std::string_view name, const std::string& file);

  std::string folder_;
  std::span<const char* const> names_;
  int written_ = 0;
};

// Little-endian fields for the writers' small files.
std::string FileLe16(int value);
std::string FileLe32(long long value);
