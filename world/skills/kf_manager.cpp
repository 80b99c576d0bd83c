#include "world/skills/kf_manager.h"

#include <algorithm>

#include "base/errors.h"

namespace {
constexpr uint8_t kFullLight = 80;
constexpr int32_t kFullLightFrames = 12, kLightFrames = 6;
}  // namespace

SelfMadeArtRec SelfMadeArtRec::FromWire(std::string_view bytes) {
  SelfMadeArtRec record;
  const auto byte = [bytes](size_t at) { return uint8_t(bytes[at]); };
  record.id = uint16_t(byte(0) | byte(1) << 8);
  record.category = byte(2);
  record.kind = byte(3);
  for (size_t i = 0; i < record.lights.size(); ++i) record.lights[i] = byte(4 + i);
  record.sound = byte(8);
  const size_t length = std::min<size_t>(byte(9), kNameBytes);
  record.name = std::string(bytes.substr(10, length));
  return record;
}

void NQV_KFManager::StoreSelfMadePage(int32_t page, std::string_view records) {
  const size_t count = records.size() / SelfMadeArtRec::kWireSize;
  if (page < 0 || page >= kPages || count > size_t(kPageRecords)) {
    throw RangeError("self-created art page " + std::to_string(page) + " of " +
                     std::to_string(count) + " records");
  }
  const size_t first = size_t(page) * size_t(kPageRecords);
  if (SelfMadeArts.size() < first + count) SelfMadeArts.resize(first + count);
  for (size_t i = 0; i < count; ++i) {
    SelfMadeArts[first + i] =
        SelfMadeArtRec::FromWire(records.substr(i * SelfMadeArtRec::kWireSize));
  }
  SelfMadeCount = int32_t(first + count);
}

void NQV_KFManager::UpdateSelfMadeArt(const SelfMadeArtRec& record) {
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

int32_t NQV_KFManager::SelfArtFrameCount(uint16_t art) const {
  const size_t counted = std::min<size_t>(SelfMadeCount, SelfMadeArts.size());
  for (size_t i = 0; i < counted; ++i) {
    if (SelfMadeArts[i].id != art) continue;
    int32_t frames = 0;
    for (const uint8_t light : SelfMadeArts[i].lights) {
      frames += light > kFullLight ? kFullLightFrames : kLightFrames;
    }
    return frames;
  }
  return 0;
}

NQV_KFManager& SkillData() {
  if (!KFManager) KFManager.Create();
  return *KFManager;
}
