/*
 * Gives the entries of the picture archives one run of indexes and loads their pixels on demand
 * into a single pool. PicRecords is looked up by index and points to a slot, while Slots is filled
 * in load order and points back to the index. LoadPicture finds the source, gets room at the
 * pool's end from AllocPixels, copies the pixels and appends the slot. Upkeep runs the keep-alive
 * counts down, and Compact later evicts the pictures that reached -1, renumbering the slots and
 * moving the pixels of those that stay.
 */
#include "gfx/cache_pic_db.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/byte_order.h"
#include "base/errors.h"
#include "gfx/qr_pictures.h"

namespace {

// Blocks 2 to 15 by file; block 1 is named by the creator.
constexpr const char* kBlockArchives[kPicBlocks - 1] = {
    "pic\\menu2.mrg",    "pic\\menu3.mrg",   "pic\\menu4.mrg",   "pic\\menu5.mrg",
    "pic\\menu6.mrg",    "pic\\menu7.mrg",   "pic\\menu8.mrg",   "pic\\menu9.mrg",
    "pic\\menu10.mrg",   "pic\\rtmenu1.mrg", "pic\\rtmenu2.mrg", "pic\\KComMrg.mrg",
    "pic\\KComMrg4.mrg", "pic\\smap.mrg"};
// KComMrg and KComMrg4 hold run-coded 8-bit entries, the others counted 16-bit ones.
constexpr int kFirstEightBitBlock = 12;
// Both limits count from 0 as Archives does, where kBlockArchives[11] sits at position 12.
constexpr int kLastEightBitBlock = 13;
// Blocks by search order: menu7 before menu6.
constexpr int kSearchOrder[kPicBlocks] = {0, 1, 2, 3, 4, 6, 5, 7, 8, 9, 10, 11, 12, 13, 14};

// Three little-endian 32-bit numbers: width, height and the byte count of the pixels.
constexpr int32_t kCountedHeader = 12;

constexpr std::array<int32_t, 4> kPoolPixels = {1000000, 2000000, 4000000, 4000000};
constexpr std::array<VideoBudget, 3> kVideoBudgets = {
    {{430080, true}, {1572864, false}, {5242880, false}}};

// The limit is the size of the tables, not Total, so the QR indexes pass as well.
void CheckIndex(int32_t index) {
  if (index < 0 || index >= kPicCapacity) throw RangeError("picture index out of range");
}

// The size a counted entry's header claims, checked against the bytes there are; null when
// sound, else what is wrong.
const char* ParseCounted(const uint8_t* header, int64_t available, int32_t& w, int32_t& h) {
  // The length is tested before the header is read, since callers may pass a header that was not
  // filled for a short entry. A 36 x 36 picture must claim 2592 bytes and have at least 2604
  // available; further bytes are accepted.
  if (available < kCountedHeader) return "shorter than its header";
  w = LoadLeI32(header);
  h = LoadLeI32(header + 4);
  const int32_t bytes = LoadLeI32(header + 8);
  if (!EntrySizeValid(w, h)) return "width or height out of range";
  if (int64_t(bytes) != int64_t(w) * h * 2) return "the byte count does not match the size";
  if (kCountedHeader + int64_t(bytes) > available) return "the pixels run past the entry's end";
  return nullptr;
}

}  // namespace

// A picture ready to enter the pool: its size and where its pixels are.
struct Twb_CachePicDB::PictureSource {
  // A set archive tells LoadPicture to read from it; otherwise pixels is borrowed from ScratchPic
  // or a QR entry and must be copied before either changes.
  int32_t width = 0, height = 0;
  const void* pixels = nullptr;    // in memory, or
  Twb_MrgFile* archive = nullptr;  // a counted entry's pixels after its header
  int entry = 0;
};

int32_t PoolPixelsFor(int32_t memoryClass) {
  // A class outside the table falls back to the first entry.
  return kPoolPixels[size_t(memoryClass >= 0 && memoryClass <= 3 ? memoryClass : 0)];
}

VideoBudget VideoBudgetFor(int32_t videoClass) {
  return kVideoBudgets[size_t(videoClass >= 0 && videoClass <= 2 ? videoClass : 0)];
}

// The pool is allocated from PoolPixels as it stands now. AllocPixels measures room by the same
// variable, so it must not grow while the database exists.
Twb_CachePicDB::Twb_CachePicDB(const std::string& archiveName)
    : Pool(new uint16_t[size_t(PoolPixels < 0 ? 0 : PoolPixels) + 4]),
      PicRecords(kPicCapacity),
      Slots(kPicCapacity) {
  Archives[0] = std::make_unique<Twb_MrgFile>(archiveName);
  for (int k = 1; k < kPicBlocks; ++k) {
    Archives[size_t(k)] = std::make_unique<Twb_MrgFile>(kBlockArchives[k - 1]);
  }
  NewsArchives[0] = std::make_unique<Twb_MrgFile>("pic\\newinfo.mrg");
  NewsArchives[1] = std::make_unique<Twb_MrgFile>(
      DataRoot.find("share") != std::string::npos ? "pic\\newinfo2.mrg" : "newinfo2.mrg");
  NewsPic.SetSize(kNewsWidth, kNewsHeight);

  int64_t next = 0;
  for (int k = 0; k < kPicBlocks; ++k) {
    Base[size_t(k)] = int32_t(next);
    next += Archives[size_t(k)]->Count;
    // The two QR indexes follow the blocks.
    if (next + 2 >= kPicCapacity) throw RangeError("more named pictures than the tables hold");
  }
  // Total can be 4497 at most, which puts QrIndex2 at 4499, the last place in the tables.
  Total = int32_t(next);
  QrIndex1 = Total + 1;
  QrIndex2 = Total + 2;
  // Needs the archives open and Base filled, because the lookups turn positions into global
  // indexes.
  FillPresets();
}

Twb_CachePicDB::~Twb_CachePicDB() = default;

void Twb_CachePicDB::FillPresets() {
  static constexpr const char* kPrefixes[2] = {"hbd", "hgd"};
  static constexpr const char* kGroups[5] = {"00", "10", "20", "30", ""};
  static constexpr const char* kGroupFour[2][4] = {{"hbd40", "hgd4001", "hbd50", "hbd5001"},
                                                   {"hgd6", "hgd6001", "hgd7", "hgd7001"}};
  static constexpr const char* kNumbered[2] = {"Nhb0%d", "Nhg0%d"};
  char name[32];
  for (int set = 0; set < 2; ++set) {
    for (int group = 0; group < 5; ++group) {
      for (int n = 1; n <= 16; ++n) {
        if (n <= 5) {
          std::snprintf(name, sizeof name, "%s%s%d", kPrefixes[set], kGroups[group], n);
        } else {
          // Numbers 6 to 16 share the name without a digit: set 0, group 1 looks up hbd103 for
          // number 3 and hbd10 for number 6 onwards.
          std::snprintf(name, sizeof name, "%s%s", kPrefixes[set], kGroups[group]);
        }
        int32_t index = Archives[0]->IndexOf(name);
        if (index < 0) {
          const int second = Archives[1]->IndexOf(name);
          index = second < 0 ? -1 : Base[1] + second;
        }
        PresetPics[size_t(set)][size_t(group)][size_t(n - 1)] = index;
      }
    }
    for (int n = 1; n <= 16; ++n) {
      if (n <= 4) {
        std::snprintf(name, sizeof name, "%s", kGroupFour[set][n - 1]);
      } else {
        // The number follows a fixed 0 without padding, so 5 gives Nhb05 and 16 gives Nhb016.
        std::snprintf(name, sizeof name, kNumbered[set], n);
      }
      PresetPics[size_t(set)][4][size_t(n - 1)] = FindPicture(name);
    }
  }
}

int32_t Twb_CachePicDB::FindPicture(std::string_view name) const {
  for (int k : kSearchOrder) {
    const int position = Archives[size_t(k)]->IndexOf(name);
    // The search order decides which archive wins a duplicate name; the index still comes from the
    // block's own Base.
    if (position >= 0) return Base[size_t(k)] + position;
  }
  return -1;
}

int32_t Twb_CachePicDB::FindNewsPicture(std::string_view name) const {
  const int first = NewsArchives[0]->IndexOf(name);
  if (first >= 0) return first;
  const int second = NewsArchives[1]->IndexOf(name);
  return second < 0 ? -1 : NewsArchives[0]->Count + second;
}

int32_t Twb_CachePicDB::GetPresetPicture(int set, int group, int number) const {
  if (set < 0 || set > 1 || group < 0 || group > 4 || number < 1 || number > 16) {
    throw RangeError("preset picture out of range");
  }
  // The entry is -1 when the name was not found, which the draw methods accept and ignore.
  return PresetPics[size_t(set)][size_t(group)][size_t(number - 1)];
}

uint16_t Twb_CachePicDB::GetPixel(int32_t index, int32_t x, int32_t y) const {
  if (index < 0) return 0;
  CheckIndex(index);
  const TPicRecord& record = PicRecords[size_t(index)];
  if (record.Address == -1) return 0;
  const TPicSlot& slot = Slots[size_t(record.Slot)];
  if (x < 0 || y < 0 || x >= slot.Width || y >= slot.Height) return 0;
  // Address counts bytes and Pool counts pixels: at address 2592 and width 36, point (5, 2) is
  // 1296 + 72 + 5 = 1373.
  return Pool[size_t(record.Address / 2) + size_t(y) * size_t(slot.Width) + size_t(x)];
}

bool Twb_CachePicDB::HitTest(int32_t index, int32_t x, int32_t y) const {
  return GetPixel(index, x, y) != 0;
}

void Twb_CachePicDB::Upkeep() {
  for (int32_t s = 0; s < LoadedCount; ++s) {
    // A freshly loaded picture goes 2, 1, 0, -1 in three frames without a draw. It then still
    // stays in the pool until Compact runs.
    if (Slots[size_t(s)].KeepAlive > -1) --Slots[size_t(s)].KeepAlive;
  }
  // NewsIndex survives the loss of the surface, so the decoded pixels in NewsPic can fill a new
  // one without decoding again.
  if (NewsIndex != -1 && NewsKeepAlive > -1) --NewsKeepAlive;
  if (NewsSurface && NewsKeepAlive == -1) {
    NewsSurface.reset();
    VideoBytesUsed -= kNewsSurfaceBytes;
  }
}

void Twb_CachePicDB::FreeIdleSurfaces() {
  for (int32_t s = 0; s < LoadedCount; ++s) {
    TPicSlot& slot = Slots[size_t(s)];
    // A draw leaves the count at 2 or more, so a picture drawn since the last Upkeep, or just
    // before it, keeps its surface.
    if (slot.Surface && slot.KeepAlive < 1) FreeSurface(slot);
  }
  if (NewsSurface && NewsKeepAlive <= 0) {
    NewsSurface.reset();
    VideoBytesUsed -= kNewsSurfaceBytes;
  }
}

// Call it only for a slot that holds a surface and still has its size; otherwise VideoBytesUsed
// drifts from what is held.
void Twb_CachePicDB::FreeSurface(TPicSlot& slot) {
  slot.Surface.reset();
  slot.Runs = {};
  VideoBytesUsed -= slot.Width * slot.Height * 2;
}

// One pass is enough because slot order is pool order and pixels only move down. With pictures of
// 100, 200 and 300 bytes and the middle one at -1, the last moves from byte 300 to 100 and from
// slot 2 to 1, leaving 400 bytes used. Slot numbers, slot pointers and pool views taken earlier
// may no longer fit afterwards.
void Twb_CachePicDB::Compact() {
  PoolBytesUsed = 0;
  int32_t shift = 0;  // bytes freed so far
  int32_t kept = 0;
  for (int32_t s = 0; s < LoadedCount; ++s) {
    TPicSlot& slot = Slots[size_t(s)];
    TPicRecord& record = PicRecords[size_t(slot.Picture)];
    if (slot.KeepAlive == -1) {
      if (slot.Surface) FreeSurface(slot);
      record.Address = -1;
      shift += record.Bytes;
      continue;
    }
    PoolBytesUsed += record.Bytes;
    if (shift > 0) {
      uint16_t* from = Pool.get() + record.Address / 2;
      // The old and new places can overlap, hence memmove; Address changes only after it has given
      // the old place.
      std::memmove(from - shift / 2, from, size_t(record.Bytes));
      record.Address -= shift;
    }
    if (kept != s) {
      Slots[size_t(kept)] = std::move(slot);
      record.Slot = kept;
    }
    ++kept;
  }
  LoadedCount = kept;
}

int32_t Twb_CachePicDB::AllocPixels(int32_t bytes) {
  const int64_t room = 2 * int64_t(PoolPixels);
  if (room - PoolBytesUsed < bytes) Compact();
  // Loaded pictures lie without gaps, so the free room is one stretch that begins at
  // PoolBytesUsed. Nothing is reserved here: the caller raises the count once the pixels are in.
  if (room - PoolBytesUsed < bytes) return -1;
  return PoolBytesUsed;
}

bool Twb_CachePicDB::FindSource(int32_t index, PictureSource& source) {
  const char* fault = nullptr;
  uint8_t header[kCountedHeader];
  if (index == QrIndex1 || index == QrIndex2) {
    const int which = index == QrIndex1 ? 0 : 1;
    const std::string& entry = QrPictureEntries[size_t(which)];
    if (entry.empty()) return false;  // no QR code to show yet
    std::memcpy(header, entry.data(), std::min(entry.size(), sizeof header));
    fault = ParseCounted(header, int64_t(entry.size()), source.width, source.height);
    if (fault != nullptr) {
      LogBadPictureEntry("QR picture", which + 1, fault);
      return false;
    }
    source.pixels = entry.data() + kCountedHeader;
    return true;
  }

  // Walking back stops at the last block whose Base is not above the index: with bases 0, 700 and
  // 950, index 800 is entry 100 of the second block. An empty block shares its Base with the next
  // one, which wins.
  int k = kPicBlocks - 1;  // indexes past the blocks belong to the last one
  while (k > 0 && index < Base[size_t(k)]) --k;
  Twb_MrgFile& archive = *Archives[size_t(k)];
  const int entry = index - Base[size_t(k)];
  source.archive = &archive;
  source.entry = entry;
  try {
    if (k >= kFirstEightBitBlock && k <= kLastEightBitBlock) {
      archive.Seek(entry, 0);
      ScratchPic.LoadFromMrg(archive, entry);  // logs what is wrong
      if (!ScratchPic.Allocated) return false;
      source.width = ScratchPic.Width;
      source.height = ScratchPic.Height;
      source.pixels = ScratchPic.Pixels;
      // The picture is already decoded in memory, so clearing archive makes LoadPicture copy it
      // instead of reading the file.
      source.archive = nullptr;
      return true;
    }
    const int size = archive.Size(entry);
    if (size < 0) {
      fault = "missing";
    } else {
      if (size >= kCountedHeader) archive.ReadAt(entry, header, kCountedHeader, 0);
      fault = ParseCounted(header, size, source.width, source.height);
    }
  } catch (const StreamError&) {
    fault = "cannot be read";
  }
  if (fault == nullptr) return true;
  LogBadPictureEntry(archive.FileName, entry, fault);
  return false;
}

bool Twb_CachePicDB::LoadPicture(int32_t index) {
  CheckIndex(index);
  TPicRecord& record = PicRecords[size_t(index)];
  if (record.Address != -1) return true;
  if (record.Broken) return false;
  PictureSource source;
  if (!FindSource(index, source)) {
    // QR pictures are made at run time and may come later.
    record.Broken = index != QrIndex1 && index != QrIndex2;
    return false;
  }
  const int32_t bytes = source.width * source.height * 2;
  // Tested before AllocPixels, since no compacting could make room and each draw would try again.
  if (int64_t(bytes) > 2 * int64_t(PoolPixels)) {
    LogBadPictureEntry(source.archive ? source.archive->FileName : "picture", index,
                       "larger than the whole pool");
    record.Broken = true;
    return false;
  }
  // This may compact and lower LoadedCount, so the new slot number is taken only afterwards.
  const int32_t position = AllocPixels(bytes);
  if (position < 0) return false;  // every picture in the pool is in use; try next frame
  uint16_t* to = Pool.get() + position / 2;
  if (source.archive != nullptr) {
    try {
      source.archive->ReadAt(source.entry, to, bytes, kCountedHeader);
    } catch (const StreamError&) {
      LogBadPictureEntry(source.archive->FileName, source.entry, "cannot be read");
      record.Broken = true;
      return false;
    }
  } else {
    std::memcpy(to, source.pixels, size_t(bytes));
  }
  // Records and counters change only once the pixels are in place; after a failed read the same
  // stretch of the pool is still free. An index holds at most one slot, so Slots cannot run out
  // before PicRecords does.
  record.Address = position;
  record.Bytes = bytes;
  record.Slot = LoadedCount;
  TPicSlot& slot = Slots[size_t(LoadedCount)];
  slot.Surface.reset();
  slot.Runs = {};
  slot.Picture = index;
  slot.Width = source.width;
  slot.Height = source.height;
  slot.KeepAlive = 2;
  PoolBytesUsed += bytes;
  ++LoadedCount;
  return true;
}

Twb_CachePicDB& CreateCachePicDB(int32_t memoryClass, int32_t videoClass) {
  // Must come before Create, whose constructor allocates the pool from it.
  PoolPixels = PoolPixelsFor(memoryClass);
  Twb_CachePicDB& db = CachePicDB.Create(DataRoot + "pic\\menu.mrg");
  const VideoBudget budget = VideoBudgetFor(videoClass);
  db.VideoBytesLimit = budget.bytesLimit;
  db.DirectMode = budget.directMode;
  return db;
}
