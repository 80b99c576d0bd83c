// The own role's martial arts: setting, advancing, removing and scaling down the entries, the
// level tests of items, manuals and windows, and the school rules of the martial slots in
// battle.
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "net/msg_sender.h"
#include "net/requests_role.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/skills_port.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/role/rules/battle_running.h"

namespace {

// Loops over the arts in use take the smaller of this and skillCount, so a count that is too large
// cannot lead past the array.
constexpr size_t kArtEntries = Twb_Role::kSkillCapacity;

// The schools whose arts the school rules know.
constexpr uint16_t kListedSchools[] = {10, 11, 12, 15, 19, 23, 25, 26, 32, 33, 36};
// Arts that schools 12, 15, 26 and 32 may not keep.
constexpr uint16_t kBarredArts[] = {3831, 3832, 3833, 3839, 3868};
constexpr uint8_t kSchoolContestKind = 10;

bool IsListedSchool(uint16_t school) {
  return std::find(std::begin(kListedSchools), std::end(kListedSchools), school) !=
         std::end(kListedSchools);
}
bool IsBarredArt(uint16_t art) {
  return std::find(std::begin(kBarredArts), std::end(kBarredArts), art) != std::end(kBarredArts);
}
// The school is the art number without its last two digits: 1906 belongs to 19, and 3831 gives 38,
// which is not among the listed schools.
uint16_t SchoolOfArt(uint16_t art) {
  return uint16_t(art / 100);
}

constexpr uint16_t kScaleRemovedArts[] = {
    1050, 1051, 1125, 1127, 1128, 1214, 1215, 1216, 1314, 1315, 1325, 1334, 1335, 1336,
    1424, 1425, 1426, 1503, 1523, 1524, 1525, 1912, 1913, 1915, 2130, 2131, 2132, 2225,
    2226, 2227, 2311, 2312, 2313, 2514, 2515, 2516, 2623, 2624, 2625, 2728, 3207, 3208,
    3209, 3311, 3312, 3314, 3613, 3614, 3615, 5529, 5530, 5531, 5532};

// ScaleDownSkills drops this whole range in addition to the listed arts.
bool IsSchoolArtRange(uint16_t id) {
  return id >= 5500 && id <= 5532;
}

// A level times a / b, rounded down; RangeError when it leaves 16 bits.
uint16_t ScaledLevel(uint16_t level, uint8_t a, uint8_t b) {
  // Multiplies in 32 bits before dividing, so no precision is lost early: 150 at 2 / 3 gives 100.
  // With 3 / 2, level 50000 becomes 75000 and throws. The caller has to rule out b = 0.
  const int32_t scaled = int32_t(level) * a / b;
  if (scaled > UINT16_MAX) throw RangeError("ScaleDownSkills: a level above 65535");
  return uint16_t(scaled);
}

}  // namespace

// Answers for the list alone. Art 5510 gives false here although ScaleDownSkills removes it
// through its range test.
bool IsScaleRemovedSkill(uint16_t id) {
  return std::find(std::begin(kScaleRemovedArts), std::end(kScaleRemovedArts), id) !=
         std::end(kScaleRemovedArts);
}

// A result of 0 can mean an art that is not held or one held at level 0; use HasSkill to tell them
// apart.
uint16_t Twb_Role::GetSkillLevel(uint16_t id) const {
  const auto inUse = skills.begin() + std::min<size_t>(skillCount, kArtEntries);
  const auto entry =
      std::find_if(skills.begin(), inUse, [id](const RoleSkill& s) { return s.id == id; });
  return entry == inUse ? 0 : entry->level;
}

bool Twb_Role::CompareSkillLevel(uint16_t id, int32_t op, int32_t level) const {
  const auto inUse = skills.begin() + std::min<size_t>(skillCount, kArtEntries);
  const auto entry =
      std::find_if(skills.begin(), inUse, [id](const RoleSkill& s) { return s.id == id; });
  // An art that is not held passes operators 1 and 3 and fails the rest, whatever level was asked
  // for.
  if (entry == inUse) return op == 1 || op == 3;
  return CompareSigned(entry->level, op, level);
}

// Level and experience both 0 mean removal; level 0 with some experience is still stored. Every
// used entry with the id is overwritten, and a new art is appended only when none was found. When
// the list is full, a new art is dropped without notice.
void Twb_Role::SetSkill(uint16_t id, uint16_t level, int32_t exp) {
  if (level == 0 && exp == 0) {
    RemoveSkill(id);
    return;
  }
  bool held = false;
  for (size_t i = 0; i < std::min<size_t>(skillCount, kArtEntries); ++i) {
    if (skills[i].id != id) continue;
    skills[i].level = level;
    skills[i].exp = exp;
    held = true;
  }
  if (held || skillCount >= kArtEntries) return;
  skills[skillCount] = {0, level, exp, id};
  ++skillCount;
}

// Removes the first used entry with the id. The martial slots are cleared and the worn items
// tested even if no entry was found, so the role does not keep a slot pointing at the removed art.
void Twb_Role::RemoveSkill(uint16_t id) {
  const size_t used = std::min<size_t>(skillCount, kArtEntries);
  const auto inUse = skills.begin() + ptrdiff_t(used);
  const auto entry =
      std::find_if(skills.begin(), inUse, [id](const RoleSkill& s) { return s.id == id; });
  if (entry != inUse) {
    // The later entries move down; the one freed at the end is emptied.
    std::move(entry + 1, inUse, entry);
    RoleSkill& freed = skills[used - 1];
    freed.id = 0;
    freed.level = 0;
    freed.exp = 0;
    --skillCount;
  }
  std::replace(martialSlots.begin(), martialSlots.end(), id, uint16_t(0));
  // Has to come after the removal, because the requirements are to be judged without the lost art.
  TakeOffUnmetItems();
}

void Twb_Role::TakeOffUnmetItems() {
  // Equipment places count from 1 and the last one is included; place 0 is not looked at.
  for (int32_t j = 1; j <= kEquipSlots; ++j) {
    const uint16_t worn = equip[size_t(j)].id;
    if (worn != 0 && !MeetsItemRequirements(worn)) UnequipSlot(j);
  }
}

// An art not yet held starts from 0, so the two deltas become its first level and experience. With
// a full list a new art is ignored.
void Twb_Role::AddSkillProgress(uint16_t id, int32_t levelDelta, int32_t expDelta) {
  const auto advance = [&](RoleSkill& s) {
    AddClampedWord(s.level, levelDelta);
    AddClampedInt(s.exp, expDelta);
  };
  bool held = false;
  for (size_t i = 0; i < std::min<size_t>(skillCount, kArtEntries); ++i) {
    if (skills[i].id != id) continue;
    advance(skills[i]);
    held = true;
  }
  if (held || skillCount >= kArtEntries) return;
  RoleSkill added{0, 0, 0, id};
  advance(added);  // a refused sum adds nothing
  skills[skillCount] = added;
  ++skillCount;
}

// With n = 150, level 180 passes modes 2 and 3, level 210 only mode 2, and an art that is not held
// only mode 1. Unlike GetSkillLevel, this searches the whole array and not just the first
// skillCount entries.
bool Twb_Role::CheckSkillLevel(uint16_t id, int32_t n, int32_t mode) const {
  const auto has = [&](auto test) {
    return std::any_of(skills.begin(), skills.end(),
                       [&](const RoleSkill& s) { return s.id == id && test(int32_t(s.level)); });
  };
  switch (mode) {
    case 1:
      return has([n](int32_t level) { return level < n; }) || !HasSkill(id);
    case 2:
      return has([n](int32_t level) { return level >= n; });
    case 3:
      return has([n](int32_t level) { return level >= n && level <= 200; });
    default:
      return false;
  }
}

uint8_t Twb_Role::CountSkillsAtLevel(int32_t n) const {
  // Arts with an id below 10000 never count, however high their level.
  return uint8_t(std::count_if(skills.begin(), skills.end(),
                               [n](const RoleSkill& s) { return s.id >= 10000 && s.level >= n; }));
}

bool Twb_Role::HasSkill(uint16_t id) const {
  return std::any_of(skills.begin(), skills.end(), [id](const RoleSkill& s) { return s.id == id; });
}

void Twb_Role::ScaleDownSkills(uint8_t a, uint8_t b) {
  // Tested before anything is written, so a zero divisor leaves the role unchanged.
  if (b == 0) throw RangeError("ScaleDownSkills: a divisor of 0");
  for (BasicSkill& skill : basicSkills) {
    skill.level = ScaledLevel(skill.level, a, b);
    skill.exp = 0;
  }
  // Fifty steps over the list; a removal moves the next entry to the same index.
  std::vector<RoleSkill> kept;
  size_t index = 0;
  for (size_t step = 0; step < kArtEntries; ++step) {
    RoleSkill& entry = skills[index];
    const uint16_t level = ScaledLevel(entry.level, a, b);
    // A level that rounds down to 0 costs the art itself: level 1 at 1 / 2 is removed, while level
    // 3 stays with level 1. Empty entries also come this way, and removing id 0 shifts nothing
    // among the used arts.
    if (IsSchoolArtRange(entry.id) || IsScaleRemovedSkill(entry.id) || level == 0) {
      RemoveSkill(entry.id);
      continue;
    }
    // Survivors lose their experience along with the level, as the basic skills do above.
    entry.level = level;
    entry.exp = 0;
    if (entry.id != 0) kept.push_back(entry);
    ++index;
  }
  // The list is rebuilt from the survivors, packed from the start, so that skillCount again covers
  // exactly the used entries.
  skills.fill(RoleSkill{});
  std::copy(kept.begin(), kept.end(), skills.begin());
  skillCount = uint8_t(kept.size());
  // The levels have dropped even where no art was removed, so the worn items are tested once more
  // against the finished list, before the window is refreshed.
  TakeOffUnmetItems();
  Reach<SkillsPort>().RefreshSkillsWindow();
}

// Only asks the server to empty slots by selecting art 0; martialSlots itself is not changed here,
// and without a sender nothing happens. Schools outside the five handled below are left alone.
void Twb_Role::CheckMartialSlotsForSchool() {
  const uint16_t school = GetSchool();
  const auto empty = [](size_t slot) {
    if (auto* sender = RoleSender()) sender->SendSelectMartialArt(uint8_t(slot), 0);
  };
  if (school == 19) {
    // School 19 is the strictest: any art of another school is sent for emptying, whether or not
    // that school is listed.
    for (size_t slot = 0; slot < martialSlots.size(); ++slot) {
      if (martialSlots[slot] != 0 && SchoolOfArt(martialSlots[slot]) != school) empty(slot);
    }
    return;
  }
  if (school != 12 && school != 15 && school != 26 && school != 32) return;
  for (size_t slot = 0; slot < martialSlots.size(); ++slot) {
    const uint16_t art = martialSlots[slot];
    if (art == 0 || SchoolOfArt(art) == school) continue;
    if (IsBarredArt(art)) {
      empty(slot);
      return;
    }
    if (IsListedSchool(SchoolOfArt(art))) empty(slot);
  }
}

// For school 12, art 1906 is refused because 19 is a listed school, 3831 because it is barred, and
// 3840 is allowed since 38 is not listed. Art 0, an empty slot, is allowed for every school.
bool Twb_Role::IsMartialArtAllowed(uint16_t art) const {
  const uint16_t school = GetSchool();
  // The battle port is asked only while a battle runs; otherwise 0 stands in, which cannot equal
  // the contest kind.
  const uint8_t battle = BattleRunning() ? Reach<BattlePort>().BattleKind() : 0;
  const bool own = art == 0 || SchoolOfArt(art) == school;
  switch (school) {
    case 10:
    case 11:
    case 23:
      // The contest lifts the rule for schools 10, 11 and 23 only; the other restricted schools
      // keep theirs.
      if (battle == kSchoolContestKind) return true;
      return own || (school == 23 && art == 3800);
    case 19:
      return own;
    case 12:
    case 15:
    case 26:
    case 32:
      if (own) return true;
      return !IsBarredArt(art) && !IsListedSchool(SchoolOfArt(art));
    default:
      return true;
  }
}
