#include "world/role/rules/created_arts.h"

#include <algorithm>
#include <iterator>

#include "base/errors.h"
#include "world/role/own_role.h"

namespace {
constexpr uint8_t kFullPartValue = 80;
constexpr int32_t kFullPartFrames = 12, kPartFrames = 6;

struct CreationSetNeeds {
  uint32_t combatExp;
  uint16_t innerPower;
  uint32_t fame, worldExp;
  uint8_t insight;
  uint16_t studyPoints;
};
constexpr CreationSetNeeds kCreationSets[] = {
    {5000000, 60, 2000, 2000, 45, 65200},
    {10000000, 80, 5000, 5000, 50, 65200},
    {20000000, 100, 10000, 10000, 55, 65200},
};
constexpr size_t kBasicInnerPower = 5;

}  // namespace

CreatedArtRecord CreatedArtRecord::FromWire(std::string_view bytes) {
  CreatedArtRecord record;
  const auto byte = [bytes](size_t at) { return uint8_t(bytes[at]); };
  record.artNo = uint16_t(byte(0) | byte(1) << 8);
  record.byteA = byte(2);
  record.byteB = byte(3);
  for (size_t i = 0; i < record.parts.size(); ++i) record.parts[i] = byte(4 + i);
  record.byteC = byte(8);
  const size_t length = std::min<size_t>(byte(9), kNameBytes);
  record.name = std::string(bytes.substr(10, length));
  return record;
}

void NQV_KFManager::StoreCreatedArtPage(int32_t page, std::string_view records) {
  const size_t count = records.size() / CreatedArtRecord::kWireSize;
  if (page < 0 || page >= kPages || count > size_t(kPageRecords)) {
    throw RangeError("created-art page " + std::to_string(page) + " of " + std::to_string(count) +
                     " records");
  }
  const size_t first = size_t(page) * size_t(kPageRecords);
  if (CreatedArts.size() < first + count) CreatedArts.resize(first + count);
  for (size_t i = 0; i < count; ++i) {
    CreatedArts[first + i] =
        CreatedArtRecord::FromWire(records.substr(i * CreatedArtRecord::kWireSize));
  }
  CreatedArtCount = int32_t(first + count);
}

void NQV_KFManager::UpdateCreatedArt(const CreatedArtRecord& record) {
  const auto counted = CreatedArts.begin() + std::min<size_t>(CreatedArtCount, CreatedArts.size());
  const auto held = std::find_if(CreatedArts.begin(), counted,
                                 [&record](const auto& r) { return r.artNo == record.artNo; });
  if (held != counted) {
    *held = record;
    return;
  }
  if (CreatedArts.size() <= size_t(CreatedArtCount)) CreatedArts.resize(CreatedArtCount + 1);
  CreatedArts[size_t(CreatedArtCount)] = record;
  ++CreatedArtCount;
}

int32_t NQV_KFManager::SelfArtFrameCount(uint16_t art) const {
  const size_t counted = std::min<size_t>(CreatedArtCount, CreatedArts.size());
  for (size_t i = 0; i < counted; ++i) {
    if (CreatedArts[i].artNo != art) continue;
    int32_t frames = 0;
    for (const uint8_t part : CreatedArts[i].parts) {
      frames += part > kFullPartValue ? kFullPartFrames : kPartFrames;
    }
    return frames;
  }
  return 0;
}

void NQV_KFManager::AddTriple(const CreatedArtTriple& triple) {
  if (Triples.size() >= kMaxTriples) throw RangeError("created-art triple list is full");
  Triples.push_back(triple);
}

NQV_KFManager& SkillData() {
  if (!KFManager) KFManager.Create();
  return *KFManager;
}

CreationPanelValues& Creation() {
  if (!CreationPanel) CreationPanel.Create();
  return *CreationPanel;
}

uint8_t CreationSetCheck(int32_t set) {
  if (!wb_Role1 || set < 1 || set > int32_t(std::size(kCreationSets))) return 1;
  const Twb_Role& role = *wb_Role1;
  const CreationSetNeeds& needs = kCreationSets[size_t(set - 1)];
  const bool met[] = {role.combatExp >= needs.combatExp,
                      role.basicSkills[kBasicInnerPower].level >= needs.innerPower,
                      role.fame >= needs.fame,
                      role.worldExp >= needs.worldExp,
                      role.insight >= needs.insight,
                      role.studyPoints >= needs.studyPoints};
  for (size_t i = 0; i < std::size(met); ++i) {
    if (!met[i]) return uint8_t(i + 1);
  }
  return 0;
}
