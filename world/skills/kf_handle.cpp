/*
 * Loads a show's script and resolves its picture names. LoadScript parses the entry, then
 * PreparePictures walks the pages and gives each named picture an index into one list, using a
 * small memo so that repeated numbers share a slot. Rewind resets the playback position but keeps
 * script and pictures loaded.
 */
#include "world/skills/kf_handle.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "base/text_utils.h"
#include "gfx/wb_file.h"
#include "world/skills/show_options.h"
#include "world/skills/show_state.h"

namespace {

constexpr std::string_view kAlwaysShown[] = {"900001", "900004", "900005", "900011",
                                             "900012", "900013", "900014"};

}  // namespace

NQV_KFHandle::NQV_KFHandle(KFShowState& state) : state_(state) {
  ResetPictureMemo();
}

void NQV_KFHandle::LoadScript(int32_t entryIndex, std::string_view entryName, int32_t id) {
  showId = id;
  if (Twb_MrgFile* archive = state_.ShowArchive(state_.CurrentArchive)) {
    const int size = archive->Size(entryIndex);
    // A negative size marks an entry that cannot be read; unclamped, -1 cast to size_t would ask
    // for an enormous string.
    std::string bytes(size_t(std::max(size, 0)), '\0');
    if (size >= 0) archive->ReadAll(entryIndex, bytes.data());
    if (std::optional<ShowScriptEntry> entry = size >= 0 ? ParseShowScript(bytes) : std::nullopt) {
      header = entry->header;
      script = std::move(entry->script);
    } else {
      char text[256];
      std::snprintf(text, sizeof text,
                    "skill show %d: entry %d of %s is missing or cut short; it plays nothing",
                    int(id), int(entryIndex), archive->FileName.c_str());
      WriteErrorLog(text);
    }
  }
  frameTime = script.frameTime;
  alwaysShown = IsAlwaysShown(entryName);
  PreparePictures();
}

void NQV_KFHandle::PreparePictures() {
  const TPageData* current = CurrentPage();
  // Only a current page that has pictures can stop the work here; with no page, or an empty one,
  // the loop below still runs.
  if (current && !current->pictures.empty() && !FullSkillShows() && !alwaysShown &&
      !StartsWithPicture160(*current)) {
    return;
  }
  ResetPictureMemo();
  for (TPageData& data : script.pages) {
    for (TPagePicture& item : data.pictures) {
      if (item.name.empty() && item.flag == 0) {
        item.pictureIndex = kNoPictureIndex;
        continue;
      }
      // The count is the index a new picture will get, so the memo can record it before the push.
      // On an empty list the names "12", "7", "12" get the indices 0, 1, 0.
      const int32_t count = int32_t(pictures.size());
      const std::optional<int32_t> number = DecimalName(item.name);
      int32_t index = number ? FindPictureMemo(count, *number) : -1;
      if (index < 0) {
        // A name that is no number is found in no archive.
        pictures.push_back(number ? FindPicture(item.name, *number) : TShowPictureRef{});
        index = count;
      }
      item.pictureIndex = uint16_t(index);
      ++data.preparedCount;
    }
  }
}

void NQV_KFHandle::ResetPictureMemo() {
  // In a zeroed memo the number 0 would match at once and yield index 0 with no picture behind it.
  for (auto& pair : memo_) pair = {-1, -1};
}

// The memo is a ring: the 101st different number after a reset overwrites the first, which then
// gets a second list entry if it returns.
int32_t NQV_KFHandle::FindPictureMemo(int32_t pictureCount, int32_t number) {
  for (const auto& pair : memo_) {
    if (pair[1] == number) return pair[0];
  }
  memo_[size_t(memoNext_)] = {pictureCount, number};
  memoNext_ = (memoNext_ + 1) % int32_t(kMemoPairs);
  return -1;
}

bool NQV_KFHandle::IsAlwaysShown(std::string_view entryName) {
  return std::find(std::begin(kAlwaysShown), std::end(kAlwaysShown), entryName) !=
         std::end(kAlwaysShown);
}

void NQV_KFHandle::Rewind() {
  page = 0;
  cursorX = cursorY = 0;
  pathIndex = 0;
  needsPath = true;
  riseOriginX = riseOriginY = 0;
  distance = 0;
  stepCount = 0;
  mirrorPhase = 0;
}

TShowPictureRef NQV_KFHandle::FindPicture(std::string_view name, int32_t number) const {
  const ShowPictureEntry found = state_.FindPicture(name);
  if (!found.archive) return {};
  TShowPictureRef ref{number, found.archive, found.entry, 0, 0};
  // The archive checked when it was opened that every entry lies inside the file.
  if (found.archive->Size(found.entry) >= 4) {
    uint8_t width[4];
    found.archive->ReadAt(found.entry, width, 4, 0);
    ref.width = LoadLeI32(width);
  }
  return ref;
}

bool NQV_KFHandle::StartsWithPicture160(const TPageData& data) {
  return !data.pictures.empty() && data.pictures[0].name == "160";
}

// The pointer leads into script.pages and is void once the script is replaced.
const TPageData* NQV_KFHandle::CurrentPage() const {
  if (page < 0 || size_t(page) >= script.pages.size()) return nullptr;
  return &script.pages[size_t(page)];
}
