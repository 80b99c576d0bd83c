// Archives of named entries (.mrg) and the two roots every file name is built from.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

// The folder of the shared content and the folder of the installation's own files, native
// paths with a trailing '/'. Fixed once by InitFileRoots.
inline std::string DataRoot;
inline std::string MainRoot;

// The folder of the per-role files, "prlfile" of the data folder; a file there named by the
// format with the role id; and the same name in that folder when it exists, else in the
// working folder.
std::string PrlFolder();
std::string PrlFile(const char* format, int32_t roleId);
std::string PerRoleFileName(const char* format, int32_t roleId);

// Start-up: ResolveDataRoot, then MoveSharedFolders, before any archive is opened.
void InitFileRoots();
void ResolveDataRoot();
// Moves the content folders from MainRoot to DataRoot when the program lives under ZAZOR.
void MoveSharedFolders();
// Moves the files of `source` into DataRoot + folder (which must exist), then removes `source`
// if that left it empty.
void MoveFolderFiles(const std::string& source, const std::string& folder);

// One archive, opened read-only for the object's life. Every entry has a read cursor of its own
// and every read positions the file first, so reads of different entries may interleave.
//
// Reads do not check against the entry's size (bytes past an entry's end are the next entry's),
// only against the file: a read reaching past the end of the file, starting before its start,
// or with a negative position or count throws DataFileError and leaves the cursor as it was; so
// does Seek to a negative position. An index out of range reads nothing.
class Twb_MrgFile {
 public:
  // Opens DataRoot + fileName unless fileName already contains DataRoot. A missing archive is
  // created empty. Throws FileOpenError, InOutError (cannot create), ListError (a name twice)
  // or DataFileError (the file is shorter than its header and directory claim).
  explicit Twb_MrgFile(std::string fileName);

  int IndexOf(std::string_view name) const;  // -1 when absent
  int Size(int index) const;                 // -1 out of range
  int Tell(int index) const;                 // -1 out of range
  int ReadAt(int index, void* buffer, int count, int position);
  int ReadNext(int index, void* buffer, int count);
  int ReadAll(int index, void* buffer);  // buffer of Size(index) bytes
  void Seek(int index, int position);

  int32_t Count = 0;
  int32_t NamesSize = 0;
  int32_t DataStart = 8;
  std::string FileName;

 private:
  struct TMrgEntry {
    int32_t Size;
    int32_t Offset;
    int64_t Cursor;  // an absolute file position once the entry has been positioned
  };

  bool InRange(int index) const { return index >= 0 && size_t(index) < entries_.size(); }
  int64_t EntryStart(int index) const { return int64_t(DataStart) + entries_[index].Offset; }
  void Open();
  void LoadNames(std::string_view block);
  int Read(int index, void* buffer, int64_t start, int count);
  [[noreturn]] void Fail(const char* what) const;

  std::vector<TMrgEntry> entries_;
  std::vector<std::string> names_;  // sorted ignoring case; position = entry index
  platform::File stream_;
  int64_t fileSize_ = 0;
};

// An archive the client goes on without: null, with a log line, when it cannot be opened or is
// damaged (a negative count, a name twice, a directory past its end).
std::unique_ptr<Twb_MrgFile> OpenOptionalArchive(const std::string& fileName);
