// The folder the generator writes into. Names are the client's own, Windows-style; folders are
// created as needed and every file is written whole, so a second run gives the same folder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class OutputFolder {
 public:
  // root: an existing or new folder; a trailing separator is optional.
  explicit OutputFolder(std::string root);

  const std::string& Root() const { return root_; }  // with a trailing '/'
  std::string PathOf(std::string_view name) const;
  // Throws std::runtime_error when the file cannot be written.
  void Write(std::string_view name, std::string_view bytes) const;
  // Writes bytes, then lengthens the file with a hole up to minSize bytes: room that readers
  // measure but never read costs no disk space.
  void WriteSparse(std::string_view name, std::string_view bytes, int64_t minSize) const;

 private:
  std::string root_;
};
