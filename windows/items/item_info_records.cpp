/*
 * Copies weapon and guardian records out of the shared stage tables into the plain values the
 * pop-up shows. The lookups return false, leaving the output untouched, while the tables do not
 * exist or nothing matches. A weapon found by FindWeapon carries the pairs and art that
 * DescribeWeaponAttribute later turns into text.
 */
#include "windows/items/item_info_records.h"

#include <algorithm>
#include <string>

#include "base/display_text.h"
#include "base/errors.h"
#include "base/file_log.h"
#include "world/role/role_routines.h"
#include "world/scene/stage_tables.h"

namespace {

constexpr const char* kUnsetAttribute = "尚未设定武器属性";

}  // namespace

bool FindWeapon(bool raised, uint16_t number, ItemInfoWeapon& weapon) {
  if (!StageTables || number == 0) return false;
  // Both tables are searched from index 1, so a record in slot 0 is never returned.
  const auto first =
      raised ? StageTables->raisedWeapons.begin() + 1 : StageTables->upgradableWeapons.begin() + 1;
  const auto last =
      raised ? StageTables->raisedWeapons.end() : StageTables->upgradableWeapons.end();
  const auto found = std::find_if(
      first, last, [number](const WeaponRecord& r) { return r.weaponNumber == number; });
  if (found == last) return false;
  weapon.type = found->weaponType;
  weapon.flags = found->flags;
  weapon.pairs = {{{found->code1, found->level1}, {found->code2, found->level2}}};
  weapon.durability = found->durability;
  weapon.maxDurability = found->maxDurability;
  weapon.baseStrength = found->baseStrength;
  weapon.art = found->art;
  return true;
}

std::string DescribeWeaponAttribute(const ItemInfoWeapon& weapon, int line) {
  // The line number becomes an array index below, so anything but 1 or 2 gets the unset text
  // instead.
  if (line != 1 && line != 2) return kUnsetAttribute;
  const auto& pair = weapon.pairs[size_t(line - 1)];
  return AttributePairText(pair[0], pair[1], weapon.art);
}

bool ConsignmentEnd(int32_t kind, std::string& when) {
  if (!StageTables || kind < 1 || kind > 6) return false;
  for (size_t slot = 1; slot < StageTables->guardians.size(); ++slot) {
    const GuardianRecord& guardian = StageTables->guardians[slot];
    if (guardian.kind != kind || !(guardian.depositTime > 0)) continue;
    try {
      when = DateTimeToText(guardian.depositTime);
    } catch (const RangeError&) {
      // The first matching deity decides: if its time cannot be written as a date, later slots are
      // not tried.
      WriteErrorLog("a guardian deity's enshrinement ends outside the calendar; not shown");
      return false;
    }
    return true;
  }
  return false;
}
