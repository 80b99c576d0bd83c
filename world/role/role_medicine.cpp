// Two small lists of the own role: the medicine chest (65 kinds with a count each) and the 16
// practice records that the rule routines read.
#include <algorithm>

#include "ui/ports/chat_port.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kMedicineCountMax = 65535;

}  // namespace

int32_t Twb_Role::FindMedicineEntry(uint16_t id) const {
  const auto found = std::find_if(medicineChest.begin(), medicineChest.end(),
                                  [id](const MedicineEntry& e) { return e.id == id; });
  return found == medicineChest.end() ? -1 : int32_t(found - medicineChest.begin());
}

int32_t Twb_Role::GetMedicineCount(uint16_t id) const {
  const int32_t entry = FindMedicineEntry(id);
  return entry < 0 ? -1 : medicineChest[size_t(entry)].count;
}

void Twb_Role::AddMedicine(uint16_t id, int32_t n) {
  int32_t entry = FindMedicineEntry(id);
  if (entry < 0) {
    entry = FindMedicineEntry(0);
    if (entry < 0) return;
    medicineChest[size_t(entry)] = {id, 0};
  }
  // The count's field holds 16 bits: more is kept at its top rather than wrapped round.
  uint16_t& count = medicineChest[size_t(entry)].count;
  count = uint16_t(std::clamp(int32_t(count) + n, 0, kMedicineCountMax));
}

void Twb_Role::TakeMedicine(uint16_t id, int32_t n) {
  const int32_t entry = FindMedicineEntry(id);
  if (entry < 0) return;
  MedicineEntry& e = medicineChest[size_t(entry)];
  const int32_t left = int32_t(e.count) - n;
  if (left <= 0) {
    e = {};
  } else {
    e.count = uint16_t(std::min(left, kMedicineCountMax));
  }
}

bool Twb_Role::MedicineChestEmpty() const {
  return std::all_of(medicineChest.begin(), medicineChest.end(),
                     [](const MedicineEntry& e) { return e.id == 0; });
}

void Twb_Role::ClearMedicineChest() {
  medicineChest.fill({});
}

namespace {
// A free advanced record has grade and life skill 0; it is never a skill to find.
bool UsedPracticeRecord(const PracticeRecord& r) {
  return r.group != 0 || r.skill != 0;
}
}  // namespace

void Twb_Role::DeletePracticeRecord(uint8_t group, uint8_t skill) {
  const auto found =
      std::find_if(practiceRecords.begin(), practiceRecords.end(), [&](const PracticeRecord& r) {
        return UsedPracticeRecord(r) && r.group == group && r.skill == skill;
      });
  if (found != practiceRecords.end()) {
    *found = {};
    Reach<ChatPort>().AddNotice("删除成功", 0);
  }
  const auto end =
      std::stable_partition(practiceRecords.begin(), practiceRecords.end(), UsedPracticeRecord);
  std::fill(end, practiceRecords.end(), PracticeRecord{});
}

int32_t Twb_Role::CountPracticeRecords() const {
  return int32_t(std::count_if(practiceRecords.begin(), practiceRecords.end(), UsedPracticeRecord));
}
