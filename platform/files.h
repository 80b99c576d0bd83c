// Files and folders under Windows-style names.
//
// The client names its files the way it always has ("Dat\DirtyWord.Dat", "role\NPC.mrg").
// Every name is resolved here: backslashes become slashes and each component is matched
// case-insensitively against what exists, so content made on a case-insensitive system
// is found as it is. Components that do not exist keep their spelling, so new files are
// created as spelled.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::string ResolvePath(std::string_view name);

bool FileExists(std::string_view name);       // a regular file
bool DirectoryExists(std::string_view name);
bool CreateDirectory(std::string_view name);  // one level; false when it fails or exists
bool DeleteFile(std::string_view name);
bool RemoveDirectory(std::string_view name);  // only an empty folder
bool CopyFile(std::string_view from, std::string_view to, bool replace);
// Every entry of a folder ("." and ".." included), in the order the file system gives.
std::vector<std::string> ListDirectory(std::string_view name);
// Whole-file helpers; false when the file cannot be read or written.
bool ReadWholeFile(std::string_view name, std::string& out);
bool WriteWholeFile(std::string_view name, std::string_view data);

// The program file and its folder (with a trailing '/'); a test may pretend another one.
std::string ProgramPath();
std::string ProgramFolder();
void SetProgramPathOverride(std::string path);  // empty restores /proc/self/exe

// A binary file handle. Operations report failure by their result; callers decide.
class File {
 public:
  enum class Mode { Read, ReadWrite, Create, Append };
  File() = default;
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;

  bool Open(std::string_view name, Mode mode);
  void Close();
  bool IsOpen() const { return handle_ != nullptr; }
  // Reads up to count bytes; answers how many were read.
  size_t Read(void* buffer, size_t count);
  bool ReadExact(void* buffer, size_t count) { return Read(buffer, count) == count; }
  bool Write(const void* data, size_t count);
  bool Seek(int64_t position);
  int64_t Position() const;
  int64_t Size() const;
  bool Flush();

 private:
  std::FILE* handle_ = nullptr;
};

}  // namespace platform
