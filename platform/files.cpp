/*
 * Maps Windows-style names onto the native file system and does the file work on the result. The
 * functions and File::Open that take a name pass it through ResolvePath, which turns backslashes
 * into slashes and, when that exact path does not exist, walks it one component at a time to match
 * case. File owns a single stdio handle, and the whole-file helpers are built on it. Failures of
 * the system calls come back as false, -1 or an empty result.
 */
#include "platform/files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

namespace platform {
namespace {

std::string programPathOverride;

// Only the bytes 0x41 to 0x5A are folded, whatever character they belong to; other bytes must be
// equal.
bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x += 0x20;
    if (y >= 'A' && y <= 'Z') y += 0x20;
    if (x != y) return false;
  }
  return true;
}

// Folders count as well, and a stat that fails for another reason, such as denied access, counts
// as absent.
bool Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

// Backslashes to slashes. After the last '/' the name is Windows-style GBK, where a trail byte
// may be 0x5C and must stay; before it the name is a native path.
std::string ToNativeSeparators(std::string_view name) {
  std::string out(name);
  const size_t lastSlash = out.rfind('/');
  size_t i = lastSlash == std::string::npos ? 0 : lastSlash + 1;
  while (i < out.size()) {
    const auto c = static_cast<unsigned char>(out[i]);
    // A lead byte takes the next byte with it, so 0x81 0x5C stays as it is while a 0x5C on its own
    // becomes '/'. A lead byte at the very end has no partner and is passed alone.
    if (c >= 0x81 && c <= 0xFE && i + 1 < out.size()) {
      i += 2;
      continue;
    }
    if (c == '\\') out[i] = '/';
    ++i;
  }
  return out;
}

// The entry of `folder` whose name equals `component` ignoring ASCII case, or empty.
std::string FindIgnoringCase(const std::string& folder, std::string_view component) {
  // The folder is empty for the first component of a relative path, which means the current one.
  // Where entries differ only in case, the first that readdir gives wins.
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return {};
  std::string found;
  while (const dirent* entry = ::readdir(dir)) {
    if (SameIgnoringAsciiCase(entry->d_name, component)) {
      found = entry->d_name;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

}  // namespace

// With Data/Maps/a.bin on disk, "data\maps\A.BIN" first becomes data/maps/A.BIN, then grows
// through Data/ and Data/Maps/ to Data/Maps/a.bin. A name that exists as spelled costs one stat
// and no folder scan.
std::string ResolvePath(std::string_view name) {
  std::string path = ToNativeSeparators(name);
  if (path.empty() || Exists(path)) return path;

  std::string resolved = path[0] == '/' ? "/" : "";
  size_t pos = path[0] == '/' ? 1 : 0;
  bool matching = true;
  while (pos <= path.size()) {
    size_t end = path.find('/', pos);
    if (end == std::string::npos) end = path.size();
    const std::string component = path.substr(pos, end - pos);
    const bool last = end == path.size();
    if (!component.empty()) {
      std::string next = resolved + component;
      // Once a component has no match, nothing below it can exist, so the folder scans stop.
      if (matching && component != "." && component != ".." && !Exists(next)) {
        const std::string match = FindIgnoringCase(resolved, component);
        if (match.empty()) {
          matching = false;  // the rest does not exist yet: keep it as spelled
        } else {
          next = resolved + match;
        }
      }
      resolved = std::move(next);
      // The slash follows all but the last component, so a trailing slash survives, while a
      // doubled one collapses: "a//b" gives "a/b".
      if (!last) resolved += '/';
    } else if (!last && !resolved.empty() && resolved.back() != '/') {
      resolved += '/';
    }
    pos = end + 1;
  }
  return resolved;
}

bool FileExists(std::string_view name) {
  struct stat info {};
  return ::stat(ResolvePath(name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool DirectoryExists(std::string_view name) {
  struct stat info {};
  return ::stat(ResolvePath(name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool CreateDirectory(std::string_view name) { return ::mkdir(ResolvePath(name).c_str(), 0755) == 0; }

bool DeleteFile(std::string_view name) { return ::unlink(ResolvePath(name).c_str()) == 0; }

bool RemoveDirectory(std::string_view name) { return ::rmdir(ResolvePath(name).c_str()) == 0; }

bool CopyFile(std::string_view from, std::string_view to, bool replace) {
  namespace fs = std::filesystem;
  const std::string source = ResolvePath(from);
  struct stat info {};
  if (::stat(source.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  // With an error_code, copy_file reports a failure instead of throwing; an existing target
  // without replace is one.
  std::error_code error;
  const auto options = replace ? fs::copy_options::overwrite_existing : fs::copy_options::none;
  return fs::copy_file(source, ResolvePath(to), options, error) && !error;
}

std::vector<std::string> ListDirectory(std::string_view name) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(ResolvePath(name).c_str());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
  ::closedir(dir);
  return names;
}

// An empty file succeeds with an empty string. When Open fails out is untouched, but after a short
// read it already has its new size.
bool ReadWholeFile(std::string_view name, std::string& out) {
  File file;
  if (!file.Open(name, File::Mode::Read)) return false;
  const int64_t size = file.Size();
  if (size < 0) return false;
  out.resize(static_cast<size_t>(size));
  return file.ReadExact(out.data(), out.size());
}

// Create empties an existing file at once, so its old content is gone even if the write then
// fails. The flush is part of the result because a full disk may show only when the buffer is
// written out.
bool WriteWholeFile(std::string_view name, std::string_view data) {
  File file;
  return file.Open(name, File::Mode::Create) && file.Write(data.data(), data.size()) && file.Flush();
}

std::string ProgramPath() {
  if (!programPathOverride.empty()) return programPathOverride;
  char buffer[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  // readlink adds no terminating zero, so the string is built from the length it returns.
  return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

std::string ProgramFolder() {
  const std::string path = ProgramPath();
  const size_t slash = path.rfind('/');
  // A path without a slash, the empty one included, falls back to the current folder.
  return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

void SetProgramPathOverride(std::string path) { programPathOverride = std::move(path); }

File::~File() { Close(); }

// The source is left without a handle, so each handle is closed by one owner only.
File::File(File&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

File& File::operator=(File&& other) noexcept {
  // Without this check, moving a File onto itself would close its own handle.
  if (this != &other) {
    Close();
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

bool File::Open(std::string_view name, Mode mode) {
  Close();
  // The order must follow File::Mode. ReadWrite needs an existing file, Create empties it or makes
  // a new one.
  static constexpr const char* kModes[] = {"rb", "r+b", "w+b", "ab"};
  const std::string path = ResolvePath(name);
  handle_ = std::fopen(path.c_str(), kModes[static_cast<int>(mode)]);
  if (handle_) {
    struct stat info {};
    // On Linux fopen can open a folder for reading, so folders are turned away here rather than at
    // the first read.
    if (::fstat(::fileno(handle_), &info) != 0 || S_ISDIR(info.st_mode)) Close();
  }
  return handle_ != nullptr;
}

void File::Close() {
  if (handle_) std::fclose(std::exchange(handle_, nullptr));
}

size_t File::Read(void* buffer, size_t count) {
  return handle_ && count ? std::fread(buffer, 1, count, handle_) : 0;
}

bool File::Write(const void* data, size_t count) {
  return handle_ && (count == 0 || std::fwrite(data, 1, count, handle_) == count);
}

bool File::Seek(int64_t position) {
  return handle_ && position >= 0 && ::fseeko(handle_, position, SEEK_SET) == 0;
}

int64_t File::Position() const { return handle_ ? ::ftello(handle_) : -1; }

int64_t File::Size() const {
  struct stat info {};
  if (!handle_) return -1;
  // Bytes still in the stdio buffer are missing from fstat's size until they are flushed.
  std::fflush(handle_);
  return ::fstat(::fileno(handle_), &info) == 0 ? info.st_size : -1;
}

bool File::Flush() { return handle_ && std::fflush(handle_) == 0; }

}  // namespace platform
