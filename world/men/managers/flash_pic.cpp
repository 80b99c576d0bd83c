/*
 * Reads the table of flash picture records, loads a set's picture when it is first asked for, and
 * plays it through drawers. Load fills the records and makes one empty slot for each; Start gets a
 * set through GetSet, and Draw then paints the current frame and advances frame and countdown. A
 * loaded set points into the records vector, so that vector must not grow or move while sets
 * exist. A drawer keeps just the set's id and finds the set through its slot at each use.
 */
#include "world/men/managers/flash_pic.h"

#include <cstdio>
#include <exception>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "base/now_time.h"
#include "base/record_file.h"
#include "base/stopwatch.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "net/requests_family_misc.h"
#include "world/scene/scene_ctrl.h"

namespace {

void LogSet(const TFlashPicRecord& record, const char* what) {
  char line[256];
  std::snprintf(line, sizeof line, "SingleFlashPic.dat: set %d (%s): %s", record.id,
                record.entry.c_str(), what);
  WriteErrorLog(line);
}

// Needs a full record of 283 bytes at r: the last field starts at 154 and takes 129. Bytes 108 to
// 113 are passed over.
TFlashPicRecord ReadRecord(const uint8_t* r) {
  TFlashPicRecord record;
  record.id = LoadLeI32(r);
  record.enabled = r[4];
  record.archive = LoadFieldText(r + 5, 51);
  record.entry = LoadFieldText(r + 56, 51);
  record.mode = r[107];
  record.loopStart = LoadLe16(r + 114);
  record.frameInterval = LoadLe16(r + 116);
  record.cellSource = r[118];
  record.cellWidth = LoadLeI32(r + 119);
  record.cellHeight = LoadLeI32(r + 123);
  record.positionMode = r[127];
  record.offsetX = LoadLeI32(r + 128);
  record.offsetY = LoadLeI32(r + 132);
  record.battleMode = r[136];
  record.battleX = LoadLeI32(r + 137);
  record.battleY = LoadLeI32(r + 141);
  record.mapMode = r[145];
  record.mapX = LoadLeI32(r + 146);
  record.mapY = LoadLeI32(r + 150);
  record.displayName = LoadFieldText(r + 154, 129);
  return record;
}

// The archive named in the record, or null (logged) when it cannot be opened.
std::unique_ptr<Twb_MrgFile> OpenArchive(const TFlashPicRecord& record) {
  // An archive that fails to open throws; caught here, it costs this one set and not the caller.
  try {
    return std::make_unique<Twb_MrgFile>(record.archive);
  } catch (const std::exception& e) {
    LogSet(record, e.what());
    return nullptr;
  }
}

// The record's offsets lie within the largest picture side of the point: one further off is
// damage, and adding it to the point and the view would overflow.
bool OffsetsFit(const TFlashPicRecord& r) {
  for (const int32_t v : {r.offsetX, r.offsetY, r.battleX, r.battleY, r.mapX, r.mapY}) {
    if (v < -kMaxEntrySide || v > kMaxEntrySide) return false;
  }
  return true;
}

// Where the cell goes by a position mode: 1 adds the offset, 2 centres on the origin first.
void Place(uint8_t mode, int32_t& x, int32_t& y, int32_t originX, int32_t originY, int32_t dx,
           int32_t dy, const TSingleFlashPicMem& set) {
  // Mode 1 shifts the place worked out so far, mode 2 discards it, and other modes leave it alone.
  // In mode 2, origin 100, cell width 60 and dx 5 give x = 100 - 30 + 5 = 75.
  if (mode == 1) {
    x += dx;
    y += dy;
  } else if (mode == 2) {
    x = originX - set.cellWidth / 2 + dx;
    y = originY - set.cellHeight / 2 + dy;
  }
}

}  // namespace

void TFlashPicManager::Load() {
  std::string bytes;
  const RecordFileResult result = ReadRecordFile(DataRoot + "dat\\SingleFlashPic.dat", kRecordSize,
                                                 bytes, "SingleFlashPic.dat");
  // Cleared whatever the result, so a failed read leaves no old records. The sets go as well
  // because they point into the records.
  records.clear();
  sets.clear();
  if (result != RecordFileResult::Loaded) return;
  const size_t count = bytes.size() / kRecordSize;
  records.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    records.push_back(ReadRecord(reinterpret_cast<const uint8_t*>(bytes.data()) + i * kRecordSize));
  }
  sets.resize(count);
}

const TFlashPicRecord* TFlashPicManager::FindRecord(int32_t id) const {
  for (const TFlashPicRecord& record : records) {
    if (record.id == id) return &record;
  }
  return nullptr;
}

// Searches the loaded sets first and loads on a miss. A refused set leaves its slot empty, so the
// next request tries, and logs, again.
TSingleFlashPicMem* TFlashPicManager::GetSet(int32_t id) {
  for (const auto& set : sets) {
    if (set && set->record && set->record->id == id) return set.get();
  }
  const TFlashPicRecord* record = FindRecord(id);
  if (!record || record->mode != 1) return nullptr;
  return LoadSet(id);
}

TSingleFlashPicMem* TFlashPicManager::LoadSet(int32_t id) {
  const TFlashPicRecord* record = FindRecord(id);
  if (!record || record->mode != 1) return nullptr;
  // The slot comes from the id and not from the record's position: with three records, ids 1 to 3
  // have slots and a record with id 4 is refused.
  if (id < 1 || size_t(id) > sets.size()) {
    LogSet(*record, "id outside the table");
    return nullptr;
  }
  std::unique_ptr<TSingleFlashPicMem>& slot = sets[size_t(id - 1)];
  // A set already in the slot is filled again in place; if it is then refused, its drawers find an
  // empty slot.
  if (!slot) slot = std::make_unique<TSingleFlashPicMem>();
  TSingleFlashPicMem& set = *slot;
  set.record = record;
  // On a new set, an archive that does not open or an entry that is not found leaves the picture
  // empty, which the size test below turns into a refusal.
  if (std::unique_ptr<Twb_MrgFile> archive = OpenArchive(*record)) {
    const int entry = archive->IndexOf(record->entry);
    if (entry >= 0) {
      archive->Seek(entry, 0);
      set.picture.LoadFromMrg(*archive, entry);
    }
  }
  const char* refusal = nullptr;
  if (set.picture.Width == 0 || set.picture.HeaderB == 0) {
    refusal = "no picture";
  } else {
    // A cell source other than 0 or 1 yields size 0 and is refused as having no cell size, before
    // the divisions further down.
    set.cellWidth = record->cellSource == 0   ? set.picture.HeaderA
                    : record->cellSource == 1 ? record->cellWidth
                                              : 0;
    set.cellHeight = record->cellSource == 0   ? set.picture.HeaderB
                     : record->cellSource == 1 ? record->cellHeight
                                               : 0;
    if (set.cellWidth <= 0 || set.cellHeight <= 0) {
      refusal = "no cell size";
    } else if (!EntrySizeValid(set.cellWidth, set.cellHeight)) {
      refusal = "cell larger than any picture";
    } else {
      // More than one cell across means frames side by side, otherwise they are stacked. With
      // cells of 100 by 100, a 600 by 100 picture gives six frames in orientation 1, and a 100 by
      // 600 picture six in orientation 2.
      const int32_t across = set.picture.Width / set.cellWidth;
      set.orientation = across > 1 ? 1 : 2;
      set.frameCount = across > 1 ? across : set.picture.Height / set.cellHeight;
      if (set.frameCount < 1) {
        refusal = "cell larger than the picture";
      } else if (record->loopStart >= set.frameCount) {
        refusal = "loop start past the last frame";
      } else if (record->positionMode != 1 && record->positionMode != 2) {
        refusal = "unknown position mode";
      } else if (!OffsetsFit(*record)) {
        refusal = "an offset beyond the largest picture";
      }
    }
  }
  if (refusal) {
    LogSet(*record, refusal);
    // Destroys the object that set refers to, so set must not be used after this.
    slot.reset();
    return nullptr;
  }
  set.picture.SetKeyFlag(1);
  set.picture.SetColorKey(0);
  return &set;
}

// ---- TSingleFlashPicDraw ----

void SendFlashPicEnd(int32_t id) {
  // The id goes low byte first and only its low 16 bits fit: 300 is sent as 44, 1. The view below
  // is given its size because the body may hold zero bytes.
  const char body[] = {58, 3, char(id & 0xFF), char((id >> 8) & 0xFF)};
  if (auto* sender = MiscFamilySender())
    sender->SendSharkGameCommand(std::string_view(body, sizeof body));
}

// Starting the set already held restarts its animation and replaces the time left.
bool TSingleFlashPicDraw::Start(int32_t id, int32_t seconds) {
  TSingleFlashPicMem* set = GetPicture();
  if (set && set->record && set->record->id != id) return false;
  if (!set) {
    if (!FlashPicManager || !(set = FlashPicManager->GetSet(id))) return false;
    // Stored only once the set is there, so a failed start leaves the drawer free for another id.
    setId_ = id;
  }
  frame = set->record->loopStart;
  lastFrameTime = wb_NowTime;
  remainingSeconds = seconds;
  on = 1;
  return true;
}

// Looks the slot up anew at each call, so a set dropped by the manager reads as null here instead
// of a dangling pointer.
TSingleFlashPicMem* TSingleFlashPicDraw::GetPicture() const {
  if (setId_ < 1 || !FlashPicManager || size_t(setId_) > FlashPicManager->sets.size()) {
    return nullptr;
  }
  return FlashPicManager->sets[size_t(setId_ - 1)].get();
}

void TSingleFlashPicDraw::Reset() {
  // Id 0 means no set and lets Start accept a different one; switching off alone does not.
  setId_ = 0;
  frame = 0;
  lastFrameTime = 0;
  remainingSeconds = 0;
  millisecondCarry = 0;
  on = 0;
}

// A record that is not enabled counts as inactive even while on is 1; Draw then returns at once,
// so its countdown stands still too.
bool TSingleFlashPicDraw::IsActive() const {
  const TSingleFlashPicMem* set = GetPicture();
  if (!on || !set || !set->record || !set->record->enabled) return false;
  return set->record->mode != 1 || set->picture.Pixels != nullptr;
}

int32_t TSingleFlashPicDraw::GetId() const {
  const TSingleFlashPicMem* set = GetPicture();
  return set && set->record ? set->record->id : 0;
}

void TSingleFlashPicDraw::Draw(int32_t x, int32_t y, int32_t originX, int32_t originY) {
  if (!IsActive()) return;
  const TSingleFlashPicMem& set = *GetPicture();
  const TFlashPicRecord& record = *set.record;
  // Frame 2 of a side-by-side strip with cells 100 wide covers x from 200 to 300.
  const Rect cell =
      set.orientation == 1
          ? Rect{frame * set.cellWidth, 0, (frame + 1) * set.cellWidth, set.cellHeight}
          : Rect{0, frame * set.cellHeight, set.cellWidth, (frame + 1) * set.cellHeight};
  int32_t drawX = x - originX, drawY = y - originY;
  if (record.positionMode == 2) {
    drawX -= set.cellWidth / 2;
    drawY -= set.cellHeight / 2;
  }
  drawX += record.offsetX;
  drawY += record.offsetY;
  const int32_t sceneMode = SceneCtrl ? SceneCtrl->sceneMode : 0;
  // Scene mode 2 applies the battle fields and 0 the map fields; in other modes the place from the
  // record's basic offsets stands. Without a scene controller the mode counts as 0.
  if (sceneMode == 2) {
    Place(record.battleMode, drawX, drawY, originX, originY, record.battleX, record.battleY, set);
  } else if (sceneMode == 0) {
    Place(record.mapMode, drawX, drawY, originX, originY, record.mapX, record.mapY, set);
  }
  if (FramePic) FramePic->DrawAdditiveRectTo(drawX, drawY, set.picture, cell, 1);

  const uint32_t now = wb_NowTime;
  // The frame is already painted, so a step shows at the next call. The unsigned difference stays
  // right when the clock wraps, and the interval must be exceeded, not just reached.
  if (now - lastFrameTime <= record.frameInterval) return;
  if (remainingSeconds > 0) {
    // Time is added once per frame step and the rest carried over: a carry of 950 plus 120 ms
    // makes 1070, which takes off one second and leaves 70. One step takes off at most one second.
    millisecondCarry += int32_t(now - lastFrameTime);
    if (millisecondCarry > 1000) {
      --remainingSeconds;
      millisecondCarry -= 1000;
      // Ends at 1 because 0 stands for no time limit. A start with 5 seconds thus ends at the
      // fourth decrement. The set id stays, so another set still needs Reset first.
      if (remainingSeconds <= 1) {
        on = 0;
        SendFlashPicEnd(record.id);
        return;
      }
    }
  }
  lastFrameTime = now;
  // Returns to the loop start, where Start began too, so the frames before it are not played.
  if (++frame >= set.frameCount) frame = record.loopStart;
}

// Depends on the slot and not on the on switch, so a drawer that has run out still gives a time
// while its set is loaded.
std::string TSingleFlashPicDraw::RemainingTimeText() const {
  if (!GetPicture()) return "失效";
  const std::string text =
      remainingSeconds == 0 ? "永久" : NqvTime_New::DurationText(int64_t(remainingSeconds) * 1000);
  if (text.empty()) return text;
  char bracketed[64];
  std::snprintf(bracketed, sizeof bracketed, "(%s)", text.c_str());
  return bracketed;
}
