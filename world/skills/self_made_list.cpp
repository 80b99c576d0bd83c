// The own self-created arts as the server sends them, and what callers read of them and of the
// other owners' arts.
#include <algorithm>
#include <cstdio>
#include <span>

#include "base/errors.h"
#include "world/skills/kf_manager.h"
#include "world/skills/light_frames.h"

// A bad page number or too many records throws before anything is changed; a tail shorter than one
// record is dropped by the division.
void NQV_KFManager::StoreSelfMadePage(int32_t page, std::string_view records) {
  const size_t count = records.size() / SelfMadeArtRec::kWireSize;
  if (page < 0 || page >= kPages || count > size_t(kPageRecords)) {
    throw RangeError("self-created art page " + std::to_string(page) + " of " +
                     std::to_string(count) + " records");
  }
  const size_t first = size_t(page) * size_t(kPageRecords);
  // A page stored ahead of a lower one leaves default records with id 0 in the gap, which no
  // lookup finds.
  if (SelfMadeArts.size() < first + count) SelfMadeArts.resize(first + count);
  for (size_t i = 0; i < count; ++i) {
    SelfMadeArts[first + i] =
        SelfMadeArtRec::FromWire(records.substr(i * SelfMadeArtRec::kWireSize));
  }
  // The count follows the page stored last, so pages have to come in ascending order for OwnArts
  // to reach them all.
  SelfMadeCount = int32_t(first + count);
}

void NQV_KFManager::UpdateSelfMadeArt(const SelfMadeArtRec& record) {
  // Only counted records are searched: the vector can hold older ones past the count, and those
  // must not match.
  const auto counted = SelfMadeArts.begin() + std::min<size_t>(SelfMadeCount, SelfMadeArts.size());
  const auto held = std::find_if(SelfMadeArts.begin(), counted,
                                 [&record](const auto& r) { return r.id == record.id; });
  if (held != counted) {
    *held = record;
    return;
  }
  if (SelfMadeArts.size() <= size_t(SelfMadeCount)) SelfMadeArts.resize(SelfMadeCount + 1);
  SelfMadeArts[size_t(SelfMadeCount)] = record;
  ++SelfMadeCount;
}

// The span points into SelfMadeArts, so it must not be kept across a call that can grow the list.
std::span<const SelfMadeArtRec> NQV_KFManager::OwnArts() const {
  return std::span(SelfMadeArts)
      .first(std::min<size_t>(size_t(std::max(SelfMadeCount, 0)), SelfMadeArts.size()));
}

int32_t NQV_KFManager::SelfArtFrameCount(uint16_t art) const {
  const SelfMadeArtRec* record = FindSelfMadeArt(OwnArts(), art);
  if (!record) return 0;
  int32_t frames = 0;
  for (const uint8_t light : record->lights) frames += LightFrameCount(light);
  return frames;
}

int32_t NQV_KFManager::GetSelfMadeCategory(int32_t id) const {
  // Above 999999 the last two digits are the move and are dropped: 1234501 looks up art 12345.
  const SelfMadeArtRec* record = FindSelfMadeArt(OwnArts(), id > 999999 ? id / 100 : id);
  return record ? record->category + 1 : 0;
}

void NQV_KFManager::GetSelfMadeLights(int32_t id, int32_t owner,
                                      std::array<std::string, 4>& texts) const {
  const SelfMadeArtRec* record =
      FindSelfMadeArt(owner == 0 ? OwnArts() : OwnerArts.Records(owner), id);
  // An unknown art leaves the caller's texts untouched.
  if (!record) return;
  for (size_t k = 0; k < texts.size(); ++k) {
    char text[8];
    // Light 16 becomes "1016"; a byte gives at most "1255", which fits the buffer.
    std::snprintf(text, sizeof text, "1%03u", unsigned(record->lights[k]));
    texts[k] = text;
  }
}
