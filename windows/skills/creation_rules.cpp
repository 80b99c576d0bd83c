/*
 * Decides on the client whether a self-created art may be asked for. CategoryRefusal takes a list
 * position and turns it into a category code through kCreationCategories, and that code indexes
 * the role's slots and basic skills. ReferenceArtsOf filters the own role's skills through
 * ArtOfCategory, which starts with IsReferenceArt. IsBadArtName checks the name alone and needs no
 * role.
 */
#include "windows/skills/creation_rules.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "ui/ports/shell_port.h"
#include "base/weapon_class.h"
#include "windows/skills/martial_categories.h"
#include "world/role/own_role.h"
#include "world/skills/kf_manager.h"
#include "world/skills/skill_records.h"

const std::array<CreationCategory, 6> kCreationCategories = {{
    {"剑", 2, "基本剑法"},
    {"刀", 0, "基本刀法"},
    {"棍", 4, "基本棍法"},
    {"掌", kPalmCategory, "搏击格斗"},
    {"鞭", 3, "基本鞭法"},
    {"枪", 1, "基本枪法"},
}};

namespace {

constexpr uint16_t kCreationBarredReferences[] = {3858, 2606, 3842, 1519, 2709, 3865, 2611, 3828,
                                                  3867, 2511, 3811, 1033, 3808, 3873, 3862};
// The one self-created id that may be offered: its category comes from the own list.
constexpr uint16_t kCreationSelfMadeReference = 10000;
constexpr double kCreationStrengthCeiling = 50.0;
constexpr uint16_t kCreationWeakArtsBelow = 100;
constexpr uint16_t kCreationPalmWeapons = 18;  // item ids 18000-18999

constexpr uint16_t kCreationBarredNameCodes[] = {
    0xA0FF, 0xA140, 0xA144, 0xA14E, 0xA14F, 0xA152, 0xA1A3, 0xA1AB, 0xA1C6, 0xA1C8, 0xA1C9, 0xA1DF,
    0xA207, 0xA209, 0xA20A, 0xA220, 0xA258, 0xA3BB, 0xA3BC, 0xA3DE, 0xA3F8, 0xC6BF, 0xC6D9, 0xC73E,
    0xC73F, 0xC761, 0xC77B, 0xC803, 0xC81D, 0xF9FF, 0xFA40, 0xFA44, 0xFA4E, 0xFA4F, 0xFA52, 0xFAA3,
    0xFAAB, 0xFAC6, 0xFAC8, 0xFAC9, 0xFADF, 0xFB07, 0xFB09, 0xFB0A, 0xFB20, 0xFB58, 0xFCBB, 0xFCBC,
    0xFCDE, 0xFCF8, 0xFD1F, 0xFD39, 0xFFC4, 0xFFF9, 0xFFFA, 0xFFFF, 0xC858, 0xFD74, 0xFCAB, 0xFC61};

// Null when the table is not loaded or the id has no row in it, so IsReferenceArt turns such an id
// down.
const KFAtrRec* CreationRowOf(uint16_t id) {
  if (!KFAtr) return nullptr;
  const int32_t row = SkillData().IndexOfKF(id);
  return row >= 0 && size_t(row) < KFAtr->size() ? &(*KFAtr)[size_t(row)] : nullptr;
}

// Palm arts accept an empty weapon slot as well as ids 18000 to 18999, 18119 / 1000 giving 18; the
// other categories need a weapon in hand.
bool CreationWieldsWeaponOf(uint8_t code) {
  const uint16_t weapon = wb_Role1->equip[Twb_Role::kWeaponSlot].id;
  if (code == kPalmCategory) return weapon == 0 || weapon / 1000 == kCreationPalmWeapons;
  return weapon != 0 && CategoryOfWeaponClass(WeaponClassOf(weapon)) == code;
}

}  // namespace

bool IsReferenceArt(uint16_t id) {
  if (std::ranges::find(kCreationBarredReferences, id) != std::end(kCreationBarredReferences))
    return false;
  if (id > kCreationSelfMadeReference) return false;
  if (id == kCreationSelfMadeReference) return true;
  const KFAtrRec* row = CreationRowOf(id);
  return row && row->artKind != 1 && row->artKind != 4 && row->uniqueMark != 1;
}

bool ArtOfCategory(uint16_t id, uint8_t code) {
  if (!IsReferenceArt(id)) return false;
  if (id == kCreationSelfMadeReference) return SkillData().IndexOfKF(id) == code;
  // Not null here: IsReferenceArt has already found the row, and id 10000, which it passes without
  // one, has returned above.
  const KFAtrRec* row = CreationRowOf(id);
  // Ids below 100 skip the strength test; from 100 on, an art of strength 50 or more at level 100
  // is turned down.
  if (id >= kCreationWeakArtsBelow &&
      SkillData().GetKFStrength(id, 100) >= kCreationStrengthCeiling)
    return false;
  // Rows store category codes plus one, so sword, code 2, is looked up as 3.
  return std::ranges::find(row->categories, uint8_t(code + 1)) != row->categories.end();
}

std::vector<ReferenceArt> ReferenceArtsOf(uint8_t code, uint16_t minimum) {
  std::vector<ReferenceArt> arts;
  if (!wb_Role1) return arts;
  for (const RoleSkill& s : wb_Role1->skills) {
    if (s.id == 0 || s.level < minimum || !ArtOfCategory(s.id, code)) continue;
    arts.push_back({SkillData().GetKFName(s.id), s.id, s.level});
  }
  return arts;
}

uint16_t RequiredBasicLevel(uint8_t setNumber) {
  // Any number other than 2 or 3 counts as set 1.
  return setNumber == 3 ? 100 : setNumber == 2 ? 80 : 60;
}

std::string CategoryRefusal(size_t position, uint8_t setNumber) {
  if (!wb_Role1 || position >= kCreationCategories.size()) return "此类武功尚未装备";
  const CreationCategory& category = kCreationCategories[position];
  const Twb_Role& role = *wb_Role1;
  // Slots and basic skills go by code, not by list position: palm stands at position 3 but reads
  // entry 11.
  if (role.martialSlots[category.code] == 0) return "此类武功尚未装备";
  if (!CreationWieldsWeaponOf(category.code)) return "自创武功必须搭配相对应的武器";
  const uint16_t required = RequiredBasicLevel(setNumber);
  if (role.basicSkills[category.code].level < required) {
    char text[64];
    std::snprintf(text, sizeof text, "%s等级必须%u级", category.basicName, unsigned(required));
    return text;
  }
  return {};
}

bool IsBadArtName(std::string_view name) {
  if (Reach<ShellPort>().HasDirtyWord(name)) return true;
  for (size_t i = 0; i < name.size(); ++i) {
    const uint8_t byte = uint8_t(name[i]);
    if (byte < 0x80) {
      if (byte == 0x00 || byte == 0x20) return true;
      continue;
    }
    if (i + 1 == name.size()) return true;
    // The second byte is consumed with its lead byte, so a trail byte below 0x80 is not read as a
    // character of its own: 0xA1 0x40 gives 0xA140, which is barred.
    const uint16_t code = uint16_t(byte << 8 | uint8_t(name[++i]));
    if (std::ranges::find(kCreationBarredNameCodes, code) != std::end(kCreationBarredNameCodes))
      return true;
  }
  return false;
}
