#include "tools/make_content/output_folder.h"

#include <stdexcept>

#include "platform/files.h"

namespace {

// Creates every folder on the way to the file.
void MakeParents(const std::string& path) {
  for (size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    const std::string folder = path.substr(0, slash);
    if (!platform::DirectoryExists(folder) && !platform::CreateDirectory(folder)) {
      throw std::runtime_error("cannot create the folder " + folder);
    }
  }
}

}  // namespace

OutputFolder::OutputFolder(std::string root) : root_(std::move(root)) {
  if (root_.empty() || root_.back() != '/') root_ += '/';
}

// Folders already there are reused whatever their case, as the client finds them that way.
std::string OutputFolder::PathOf(std::string_view name) const {
  return platform::ResolvePath(root_ + std::string(name));
}

void OutputFolder::Write(std::string_view name, std::string_view bytes) const {
  WriteSparse(name, bytes, 0);
}

void OutputFolder::WriteSparse(std::string_view name, std::string_view bytes,
                               int64_t minSize) const {
  const std::string path = PathOf(name);
  MakeParents(path);
  platform::File file;
  bool written = file.Open(path, platform::File::Mode::Create) &&
                 (bytes.empty() || file.Write(bytes.data(), bytes.size()));
  // Writing the last byte past a hole leaves the hole unallocated.
  if (written && int64_t(bytes.size()) < minSize) {
    const char zero = 0;
    written = file.Seek(minSize - 1) && file.Write(&zero, 1);
  }
  if (!written || !file.Flush()) throw std::runtime_error("cannot write " + path);
}
