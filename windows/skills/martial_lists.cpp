/*
 * Sorts the own role's learned arts into the category lists in one pass over its skill slots. Each
 * art is first reduced to a few sorting marks, from the attribute rows or, for a self-created art,
 * from its own category; these decide the lists it enters. The pages and the in-use marks of the
 * unique arts are derived last, because they depend on the finished lists.
 */
#include "windows/skills/martial_lists.h"

#include <algorithm>
#include <cstdio>

#include "base/file_log.h"
#include "world/role/own_role.h"
#include "world/role/rules/ultimate_arts.h"
#include "world/skills/kf_manager.h"
#include "world/skills/skill_records.h"

namespace {

constexpr int32_t kLastTableArt = 9999;  // above: self-created arts, without attribute rows
constexpr int32_t kInnerForceCode = 6;   // weapon category of "内功"
constexpr uint8_t kInnerForceExcluded = 3;
// Arts that stand among the special techniques whatever their rows say, and the two of them
// that never show under "内功".
constexpr uint16_t kSpecialTechniqueArts[] = {2203, 4032, 4251};
bool IsInnerForceExcluded(uint16_t art) {
  return art == 2203 || art == 4032;
}

// What the sorting reads of an art: its three weapon categories (1-15, 0 none), the unique mark
// and the special group.
struct SortedArt {
  std::array<uint8_t, 3> codes{};
  bool unique = false;
  uint8_t group = 0;
};

// False means the art has no usable data and the caller skips it. Attribute rows share the index
// of the skill data, so that index is checked against the row count too.
bool ReadSortedArt(const NQV_KFManager& skills, uint16_t art, SortedArt& sorted) {
  const int32_t index = skills.IndexOfKF(art);
  if (index < 0) return false;
  if (art > kLastTableArt) {
    // A self-created art fights with its own category and counts as one that parries.
    sorted.codes = {uint8_t(skills.GetSelfMadeCategory(art)), 14, 0};
    return true;
  }
  if (!KFAtr || size_t(index) >= KFAtr->size()) return false;
  const KFAtrRec& row = (*KFAtr)[size_t(index)];
  sorted.codes = row.categories;
  sorted.unique = row.uniqueMark == 1;
  sorted.group = row.specialGroup;
  return true;
}

}  // namespace

bool MartialLists::Append(int32_t code, uint16_t art) {
  uint8_t& count = counts[size_t(code)];
  if (count >= kListCapacity) return false;
  lists[size_t(code)][count++] = art;
  return true;
}

MartialLists MartialLists::Build(const Twb_Role& role, const NQV_KFManager& skills) {
  MartialLists result;
  std::array<int32_t, kMartialCategories> dropped{};
  const auto append = [&result, &dropped](int32_t code, uint16_t art) {
    if (!result.Append(code, art)) ++dropped[size_t(code)];
  };
  for (size_t j = 0; j < role.martialSlots.size(); ++j) {
    const uint16_t art = role.martialSlots[j];
    // An ultimate art goes to entry 16 from whichever slot holds it; for other arts the slot
    // number is the category code.
    if (IsUltimateArt(art)) {
      result.inUse[kUniqueArts] = art;
    } else {
      result.inUse[j] = art;
    }
  }
  const size_t used = std::min<size_t>(role.skillCount, role.skills.size());
  for (size_t i = 0; i < used; ++i) {
    const uint16_t art = role.skills[i].id;
    SortedArt sorted;
    if (!ReadSortedArt(skills, art, sorted)) continue;
    if (sorted.unique) {
      append(kUniqueArts, art);
    } else {
      for (const uint8_t code : sorted.codes) {
        // Codes here start at 1 and lists at 0: a self-created art of category 3 has codes 3, 14
        // and 0, so it enters lists 2 and 13, and the 0 is skipped.
        if (code < 1 || code > 15) continue;
        if (code == kInnerForceCode &&
            (IsInnerForceExcluded(art) || sorted.group == kInnerForceExcluded)) {
          continue;
        }
        append(code - 1, art);
      }
    }
    // Tested outside the branch above, so an art can stand here as well as in its weapon or unique
    // list. Group 3 is kept out of "内功" but listed here.
    const bool specialGroup = sorted.group == 1 || sorted.group == 3 || sorted.group == 4;
    if (specialGroup ||
        std::ranges::find(kSpecialTechniqueArts, art) != std::end(kSpecialTechniqueArts)) {
      append(kSpecialTechniques, art);
    }
  }
  for (int32_t code = 0; code < kMartialCategories; ++code) {
    if (dropped[size_t(code)] == 0) continue;
    char line[96];
    std::snprintf(line, sizeof line,
                  "martial-arts window: category %d is full, %d entries left out", code,
                  dropped[size_t(code)]);
    WriteClientLog(line);
  }
  for (int32_t code = 0; code < kMartialCategories; ++code) {
    if (result.counts[size_t(code)] != 0) result.pages[size_t(result.pageCount++)] = uint8_t(code);
  }
  const uint8_t uniqueCount = result.counts[kUniqueArts];
  if (uniqueCount != 0) {
    // Runs parallel to list 16, so several unique arts can be marked, while inUse[16] keeps just
    // the last one found.
    result.uniqueInUse.assign(uniqueCount, 0);
    for (const uint16_t art : role.martialSlots) {
      if (!IsUltimateArt(art)) continue;
      for (size_t k = 0; k < uniqueCount; ++k) {
        if (result.lists[kUniqueArts][k] == art) result.uniqueInUse[k] = art;
      }
    }
  }
  return result;
}
