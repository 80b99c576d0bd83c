/*
 * Ties a directory on disk to the object's lifetime, with file names taken relative to it.
 */
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "wbtest-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so it needs the writable string.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern + "/";
}

TempDir::~TempDir() {
  // With an error code to fill, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string TempDir::Write(std::string_view name, std::string_view bytes) const {
  const fs::path full = fs::path(path_) / name;
  fs::create_directories(full.parent_path());
  std::ofstream out(full, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return full.string();
}

std::string TempDir::Read(std::string_view name) const {
  // A missing file reads as an empty string.
  std::ifstream in(fs::path(path_) / name, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

void TempDir::MakeDir(std::string_view name) const { fs::create_directories(fs::path(path_) / name); }
