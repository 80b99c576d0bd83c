/*
 * Sets the installation's folder roots and reads archives that pack many named entries into one
 * file. InitFileRoots has to run before an archive is constructed, because the constructor puts
 * DataRoot before the name. An archive is a header, a directory of fixed-size records, a block of
 * names and then the data; opening it loads the directory and names, while entry data is read on
 * demand. IndexOf turns a name into the index the other methods take, and reads of entry data end
 * in Read, which checks the range and moves the entry's cursor.
 */
#include "gfx/wb_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <limits>
#include <utility>

#include "base/byte_order.h"
#include "base/errors.h"
#include "base/file_log.h"
#include "platform/collate.h"

namespace {

constexpr int64_t kHeaderSize = 8;
// Three 32-bit values are read from a record; its thirteenth byte is skipped.
constexpr int64_t kRecordSize = 13;

// Moved from the installation's folder into the shared content folder, in this order.
constexpr const char* kContentFolders[] = {"cursor", "dat",     "FightDat", "FightPic",
                                           "font",   "mainpic", "pic",      "prlfile",
                                           "rol",    "role",    "sound"};

std::string UpperAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = char(c - 0x20);
  }
  return text;
}

bool NameLess(std::string_view a, std::string_view b) {
  return platform::CompareTextIgnoreCase(a, b) < 0;
}

}  // namespace

void ResolveDataRoot() {
  const std::string path = platform::ProgramFolder();
  // UpperAscii keeps the length, so p is valid in path as well. "C:/Games/Zazor/" gives the roots
  // "C:/Games/share/" and "C:/Games/zazor/".
  const size_t p = UpperAscii(path).find("ZAZOR");
  if (p != std::string::npos) {
    const std::string base = path.substr(0, p);
    DataRoot = base + "share/";
    MainRoot = base + "zazor/";
  } else {
    DataRoot = MainRoot = path;
  }
}

void MoveSharedFolders() {
  // Without that folder name both roots are the same, and each folder would be moved onto itself.
  if (UpperAscii(MainRoot).find("ZAZOR") == std::string::npos) return;
  for (const char* folder : kContentFolders) {
    const std::string source = MainRoot + folder;
    if (platform::DirectoryExists(source)) MoveFolderFiles(source, folder);
  }
}

// A file is deleted only after its copy succeeded; what stays behind is tried again when
// InitFileRoots next runs.
void MoveFolderFiles(const std::string& source, const std::string& folder) {
  const std::string target = DataRoot + folder + "/";
  for (const std::string& name : platform::ListDirectory(source)) {
    if (name.size() < 3) continue;  // ".", ".." and every other name this short stay
    const std::string from = source + "/" + name;
    // Sub-folders and files that cannot be copied (no target folder) stay where they are.
    if (platform::CopyFile(from, target + name, true)) platform::DeleteFile(from);
  }
  platform::RemoveDirectory(source);  // fails, as intended, while anything is left in it
}

std::string PrlFolder() {
  return DataRoot + "prlfile";
}

std::string PrlFile(const char* format, int32_t roleId) {
  char name[64];
  std::snprintf(name, sizeof name, format, int(roleId));
  return PrlFolder() + "\\" + name;
}

// Falls back to the bare name, without a folder, when "prlfile" does not exist. The format must
// take one int; a result over 63 characters is cut.
std::string PerRoleFileName(const char* format, int32_t roleId) {
  char name[64];
  std::snprintf(name, sizeof name, format, int(roleId));
  return platform::DirectoryExists(PrlFolder()) ? PrlFolder() + "\\" + name : std::string(name);
}

void InitFileRoots() {
  ResolveDataRoot();
  MoveSharedFolders();
}

Twb_MrgFile::Twb_MrgFile(std::string fileName) : FileName(std::move(fileName)) {
  if (FileName.find(DataRoot) == std::string::npos) FileName = DataRoot + FileName;
  char text[1024];
  // A missing archive is created as eight zero bytes, which Open reads as no entries and no names.
  if (!platform::FileExists(FileName)) {
    platform::File created;
    const char empty[kHeaderSize] = {};
    if (!created.Open(FileName, platform::File::Mode::Create) ||
        !created.Write(empty, sizeof empty) || !created.Flush()) {
      std::snprintf(text, sizeof text, "I/O error %d", errno);
      throw InOutError(text);
    }
  }
  // Read-only: the client never writes entries.
  if (!stream_.Open(FileName, platform::File::Mode::Read)) {
    std::snprintf(text, sizeof text, "Cannot open file %s", FileName.c_str());
    throw FileOpenError(text);
  }
  Open();
}

void Twb_MrgFile::Open() {
  fileSize_ = stream_.Size();
  char header[kHeaderSize];
  if (fileSize_ < kHeaderSize || !stream_.ReadExact(header, sizeof header)) {
    Fail("shorter than the archive header");
  }
  Count = LoadLeI32(header);
  NamesSize = LoadLeI32(header + 4);
  // Everything the header announces is checked against the file before it is allocated.
  if (Count < 0 || NamesSize < 0) Fail("negative entry count or name block size");
  // kRecordSize is 64 bits wide, so a huge Count cannot overflow the sum. Count 2 and NamesSize 20
  // give 8 + 26 + 20 = 54.
  const int64_t dataStart = kHeaderSize + kRecordSize * Count + NamesSize;
  if (dataStart > fileSize_ || dataStart > std::numeric_limits<int32_t>::max()) {
    Fail("directory and names run past the end of the file");
  }
  DataStart = int32_t(dataStart);
  if (Count == 0) return;

  std::string block(size_t(dataStart - kHeaderSize), '\0');
  if (!stream_.ReadExact(block.data(), block.size())) Fail("cannot read the directory");
  entries_.reserve(size_t(Count));
  for (int32_t i = 0; i < Count; ++i) {
    const char* record = block.data() + kRecordSize * i;
    const TMrgEntry entry{LoadLeI32(record), LoadLeI32(record + 4), LoadLeI32(record + 8)};
    // Callers size their buffers by an entry's size: it must lie inside the file.
    if (entry.Size < 0 || entry.Offset < 0 ||
        int64_t(DataStart) + entry.Offset + entry.Size > fileSize_) {
      Fail("an entry's data lies outside the file");
    }
    entries_.push_back(entry);
  }
  LoadNames(std::string_view(block).substr(size_t(kRecordSize * Count)));
}

void Twb_MrgFile::LoadNames(std::string_view block) {
  block = block.substr(0, block.find('\0'));
  // One name a line; a line ends at CR LF, a lone CR or a lone LF; the last needs no break.
  size_t i = 0;
  while (i < block.size()) {
    const size_t end = block.find_first_of("\r\n", i);
    if (end == std::string_view::npos) {
      names_.emplace_back(block.substr(i));
      break;
    }
    names_.emplace_back(block.substr(i, end - i));
    i = end + 1;
    if (block[end] == '\r' && i < block.size() && block[i] == '\n') ++i;
  }
  // A name's place in this sorted list is its index into entries_: records belong to names in
  // sorted order, not in the order of the block.
  std::sort(names_.begin(), names_.end(), NameLess);
  const auto twice = std::adjacent_find(names_.begin(), names_.end(), [](auto& a, auto& b) {
    return platform::CompareTextIgnoreCase(a, b) == 0;
  });
  if (twice != names_.end()) {
    char text[1024];
    std::snprintf(text, sizeof text, "%s: the entry name \"%s\" occurs twice", FileName.c_str(),
                  twice->c_str());
    WriteErrorLog(text);
    throw ListError("String list does not allow duplicates");
  }
}

// Throws in every case; callers rely on that and have no return of their own after it.
void Twb_MrgFile::Fail(const char* what) const {
  char text[1024];
  std::snprintf(text, sizeof text, "%s: %s", FileName.c_str(), what);
  WriteErrorLog(text);
  // The player sees which file is damaged, not only that a read failed.
  throw DataFileError(std::string("Stream read error: ") + text, FileName, false);
}

// Searches with the ordering LoadNames sorted by; a different one would make the binary search
// miss names.
int Twb_MrgFile::IndexOf(std::string_view name) const {
  const auto at = std::lower_bound(names_.begin(), names_.end(), name, NameLess);
  if (at == names_.end() || platform::CompareTextIgnoreCase(*at, name) != 0) return -1;
  return int(at - names_.begin());
}

int Twb_MrgFile::Size(int index) const {
  return InRange(index) ? entries_[index].Size : -1;
}

int Twb_MrgFile::Tell(int index) const {
  if (!InRange(index)) return -1;
  // A cursor never positioned still holds the stored value, which may be anything.
  const int64_t position = entries_[index].Cursor - EntryStart(index);
  if (position < std::numeric_limits<int32_t>::min() ||
      position > std::numeric_limits<int32_t>::max()) {
    throw RangeError("Integer overflow");
  }
  return int(position);
}

// Here start counts from the beginning of the file, and index must already be checked. The limit
// is the file, not the entry: a caller that must stay within an entry limits count itself, as the
// wave stream does. A failed read throws before the cursor moves.
int Twb_MrgFile::Read(int index, void* buffer, int64_t start, int count) {
  if (count < 0 || start < 0 || start + count > fileSize_) Fail("read outside the file");
  if (!stream_.Seek(start) || !stream_.ReadExact(buffer, size_t(count))) {
    Fail("read outside the file");
  }
  entries_[index].Cursor = start + count;
  return count;
}

// Moves the cursor too: in an entry starting at 54, reading 8 bytes from position 12 leaves it at
// 74, so Tell answers 20 and ReadNext goes on from there.
int Twb_MrgFile::ReadAt(int index, void* buffer, int count, int position) {
  if (!InRange(index)) return 0;
  if (position < 0) Fail("read at a negative position");
  return Read(index, buffer, EntryStart(index) + position, count);
}

// Needs an earlier Seek or read of the entry; until then the cursor is whatever the directory
// stored.
int Twb_MrgFile::ReadNext(int index, void* buffer, int count) {
  if (!InRange(index)) return 0;
  return Read(index, buffer, entries_[index].Cursor, count);
}

int Twb_MrgFile::ReadAll(int index, void* buffer) {
  if (!InRange(index)) return 0;
  return Read(index, buffer, EntryStart(index), entries_[index].Size);
}

// No upper limit is tested here; a cursor set past the end of the file makes the next ReadNext
// throw.
void Twb_MrgFile::Seek(int index, int position) {
  if (!InRange(index)) return;
  if (position < 0) Fail("seek to a negative position");
  entries_[index].Cursor = EntryStart(index) + position;
}

// Null stands for an archive that is damaged or cannot be opened, so test the result before use. A
// missing file alone does not lead there, as the constructor creates an empty one.
std::unique_ptr<Twb_MrgFile> OpenOptionalArchive(const std::string& fileName) {
  try {
    return std::make_unique<Twb_MrgFile>(fileName);
  } catch (const std::exception& error) {
    WriteErrorLog(fileName + " is left out: " + error.what());
    return nullptr;
  }
}
