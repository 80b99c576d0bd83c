// Who may learn an ultimate art: per art an optional school condition and, per tier, arts the
// role must hold at a level. A tier's rule is a list of alternatives; an alternative holds when
// every art of its "all" list is held and, unless its "one of" list is empty, one of those.
#include <span>

#include "world/role/own_role.h"
#include "world/role/rules/item_use_checks.h"
#include "world/role/rules/ultimate_arts.h"

namespace {

// Both values are handed to HasArtAtLevel as they stand.
struct HeldArt {
  uint16_t art, level;
};

// An empty list on either side sets no condition, so an alternative with both lists empty would
// admit everyone. The spans own nothing and must point at arrays that live as long as the table,
// as the constants below do.
struct PrereqAlternative {
  std::span<const HeldArt> all;
  std::span<const HeldArt> oneOf;
};

enum class SchoolRule : uint8_t {
  kNoSchool,
  kSchoolSkilled,    // the school, its school skill at 100 or more
  kSchoolAnySkill,   // the school, any school skill
  kSchool33Skilled,  // a role of school 33 needs school skill 100; other schools nothing
};

// The two tiers may point at the same list when their demands do not differ. There is no list for
// tier 2, which is turned down before the rows are read.
struct PrereqRow {
  uint16_t art;
  SchoolRule rule;
  uint16_t schoolA, schoolB;  // schoolB 0: one school
  std::span<const PrereqAlternative> tier1, tier3;
};

constexpr HeldArt kPre5500[] = {{2618, 180}, {2626, 200}};
constexpr HeldArt kPre5501T1[] = {{3869, 180}, {1526, 200}};
// Contains both tier 1 entries, so arts that satisfy tier 1 of 5501 also satisfy tier 3.
constexpr HeldArt kPre5501T3[] = {{3869, 180}, {1909, 180}, {1521, 180}, {1526, 200},
                                  {1527, 200}, {1914, 200}, {1523, 170}};
constexpr HeldArt kPre5502[] = {{2708, 180}, {2724, 180}, {2725, 200}, {2726, 200}};
constexpr HeldArt kPre5503T1[] = {{3810, 200}};
// Tier 3 asks for less of 3810 than tier 1 but adds a second art: 3810 at 200 with none of the
// arts below passes tier 1 and fails tier 3.
constexpr HeldArt kPre5503T3Base[] = {{3810, 150}};
constexpr HeldArt kPre5503T3[] = {{3874, 180}, {3869, 180}, {1521, 180}, {2309, 180},
                                  {1526, 200}, {1527, 200}, {1914, 200}, {2314, 200},
                                  {2518, 200}, {1523, 170}, {2311, 170}};
constexpr HeldArt kPre5504T1[] = {{3898, 180}, {2517, 200}};
constexpr HeldArt kPre5504T3[] = {{3898, 180}, {2517, 200}, {2514, 170}};
constexpr HeldArt kPre5505[] = {
    {3874, 180}, {3869, 180}, {1521, 180}, {2309, 180}, {1420, 180}, {1421, 180}, {2126, 180},
    {2724, 180}, {1526, 200}, {1527, 200}, {1914, 200}, {2314, 200}, {2518, 200}, {1422, 200},
    {1423, 200}, {2128, 200}, {2726, 200}, {4018, 200}, {1523, 170}, {2311, 170}, {1424, 170}};
// Shared by both tiers of 5507: on its own it is one way into tier 1, while tier 3 demands it
// together with the pair at 100.
constexpr HeldArt kPre5507OneOf[] = {{3205, 180}, {3210, 200}, {3207, 170}};
constexpr HeldArt kPre5507PairT1[] = {{3883, 200}, {3887, 200}};
constexpr HeldArt kPre5507PairT3[] = {{3883, 100}, {3887, 100}};
constexpr HeldArt kPre5508[] = {{1107, 180}, {3607, 180}, {2618, 180}, {1040, 180}, {1209, 180},
                                {3898, 180}, {3800, 180}, {2605, 180}, {1210, 180}, {1054, 200},
                                {1129, 200}, {1217, 200}, {1218, 200}, {2315, 200}, {2517, 200},
                                {2626, 200}, {2628, 200}, {3313, 200}, {3616, 200}, {1050, 170},
                                {1125, 170}, {1214, 170}, {2514, 170}, {3613, 170}};
constexpr HeldArt kPre5509[] = {{1019, 200}};
// Needed for both tiers by school 26; tier 3 adds one art of the next list. Schools 21 and 36 use
// the separate list after it, which leaves 2621 out.
constexpr HeldArt kPre5510Base[] = {{2621, 80}};
constexpr HeldArt kPre5510T3[] = {{2620, 180}, {2627, 200}, {2623, 170}};
constexpr HeldArt kPre5510Other[] = {{3607, 180}, {2126, 180}, {2125, 180}, {4020, 200},
                                     {3616, 200}, {2128, 200}, {2129, 200}};
constexpr HeldArt kPre5521[] = {{3305, 200}};
constexpr HeldArt kPre5522[] = {{3800, 180}, {2309, 180}, {2315, 200}, {2314, 200}, {4247, 200}};
constexpr HeldArt kPre5523[] = {{2224, 180}, {2234, 180}, {2235, 200}, {2236, 200}};
constexpr HeldArt kPre5524[] = {{1040, 180}, {1054, 200}, {1050, 170}};
// Art 5525 has one list per school: 3205, 3210 and 3207 count for school 32, 3308 and 3313 for
// school 33, and 4019 and 3314 for both.
constexpr HeldArt kPre5525School32[] = {
    {3205, 180}, {3210, 200}, {4019, 200}, {3207, 170}, {3314, 170}};
constexpr HeldArt kPre5525School33[] = {{3308, 180}, {3313, 200}, {4019, 200}, {3314, 170}};
constexpr HeldArt kPre5526[] = {{1420, 180}, {1421, 180}, {1422, 200}, {1423, 200}};
constexpr HeldArt kPre5527[] = {{1107, 180}, {1129, 200}, {1125, 170}};
constexpr HeldArt kPre5528[] = {{1209, 180}, {1210, 180}, {1217, 200}, {1218, 200}, {3827, 200}};
constexpr HeldArt kPre5529[] = {{1331, 180}, {1332, 180}, {1333, 180}, {1337, 200},
                                {1338, 200}, {1339, 200}, {1334, 170}};
// Art 3613 counts here from 180, although the list of 5508 takes it at 170; levels belong to the
// list, not to the art.
constexpr HeldArt kPre5530[] = {{3607, 180}, {3613, 180}, {3616, 200}};
constexpr HeldArt kPre5531[] = {{2125, 180}, {2126, 180}, {2130, 180}, {2128, 200}, {2129, 200}};
// Arts that other rows accept at 170 count here only from 180.
constexpr HeldArt kPre5532[] = {
    {1040, 180}, {1050, 180}, {1107, 180}, {1125, 180}, {1209, 180}, {1214, 180}, {1331, 180},
    {1332, 180}, {1333, 180}, {1334, 180}, {1421, 180}, {2125, 180}, {2130, 180}, {2224, 180},
    {2225, 180}, {2234, 180}, {2514, 180}, {2618, 180}, {2708, 180}, {2727, 180}, {3308, 180},
    {3314, 180}, {3607, 180}, {3613, 180}, {3800, 180}, {3898, 180}, {1054, 200}, {1129, 200},
    {1217, 200}, {1337, 200}, {1338, 200}, {1339, 200}, {1423, 200}, {2129, 200}, {2235, 200},
    {2236, 200}, {2315, 200}, {2517, 200}, {2626, 200}, {2725, 200}, {3313, 200}, {3616, 200}};

// One-of rules, and the few rules that need arts together.
#define WB_ONE_OF(name, list) constexpr PrereqAlternative name[] = {{{}, list}}
// Each line makes a single alternative whose "all" list is empty, so any one entry is enough: 2618
// at 180 satisfies kAlt5500 without 2626.
WB_ONE_OF(kAlt5500, kPre5500);
WB_ONE_OF(kAlt5501T1, kPre5501T1);
WB_ONE_OF(kAlt5501T3, kPre5501T3);
WB_ONE_OF(kAlt5502, kPre5502);
WB_ONE_OF(kAlt5504T1, kPre5504T1);
WB_ONE_OF(kAlt5504T3, kPre5504T3);
WB_ONE_OF(kAlt5505, kPre5505);
WB_ONE_OF(kAlt5508, kPre5508);
WB_ONE_OF(kAlt5509, kPre5509);
WB_ONE_OF(kAlt5510Other, kPre5510Other);
WB_ONE_OF(kAlt5521, kPre5521);
WB_ONE_OF(kAlt5522, kPre5522);
WB_ONE_OF(kAlt5523, kPre5523);
WB_ONE_OF(kAlt5524, kPre5524);
WB_ONE_OF(kAlt5525School32, kPre5525School32);
WB_ONE_OF(kAlt5525School33, kPre5525School33);
WB_ONE_OF(kAlt5526, kPre5526);
WB_ONE_OF(kAlt5527, kPre5527);
WB_ONE_OF(kAlt5528, kPre5528);
WB_ONE_OF(kAlt5529, kPre5529);
WB_ONE_OF(kAlt5530, kPre5530);
WB_ONE_OF(kAlt5531, kPre5531);
WB_ONE_OF(kAlt5532, kPre5532);
#undef WB_ONE_OF
// The reverse shape of the macro's: the art stands in the "all" list and "one of" is left empty.
constexpr PrereqAlternative kAlt5503T1[] = {{kPre5503T1, {}}};
constexpr PrereqAlternative kAlt5503T3[] = {{kPre5503T3Base, kPre5503T3}};
// Two separate ways in: one art of the first list, or both 3883 and 3887 at 200. Holding 3883
// alone satisfies neither.
constexpr PrereqAlternative kAlt5507T1[] = {{{}, kPre5507OneOf}, {kPre5507PairT1, {}}};
// A single alternative that joins both lists, so 3883 and 3887 at 100 still need 3205, 3210 or
// 3207 at its level.
constexpr PrereqAlternative kAlt5507T3[] = {{kPre5507PairT3, kPre5507OneOf}};
constexpr PrereqAlternative kAlt5510T1[] = {{kPre5510Base, {}}};
constexpr PrereqAlternative kAlt5510T3[] = {{kPre5510Base, kPre5510T3}};

using enum SchoolRule;
// Arts with two rows follow the row of the role's school; a school of neither row fails.
constexpr PrereqRow kPrereqRows[] = {
    {5500, kSchoolSkilled, 26, 0, kAlt5500, kAlt5500},
    {5501, kSchoolSkilled, 15, 19, kAlt5501T1, kAlt5501T3},
    {5502, kNoSchool, 0, 0, kAlt5502, kAlt5502},
    {5503, kNoSchool, 0, 0, kAlt5503T1, kAlt5503T3},
    {5504, kSchoolAnySkill, 25, 0, kAlt5504T1, kAlt5504T3},
    {5505, kNoSchool, 0, 0, kAlt5505, kAlt5505},
    {5507, kNoSchool, 0, 0, kAlt5507T1, kAlt5507T3},
    {5508, kNoSchool, 0, 0, kAlt5508, kAlt5508},
    {5509, kSchoolSkilled, 10, 0, kAlt5509, kAlt5509},
    {5510, kSchoolSkilled, 26, 0, kAlt5510T1, kAlt5510T3},
    {5510, kSchoolSkilled, 21, 36, kAlt5510Other, kAlt5510Other},
    {5521, kSchool33Skilled, 33, 0, kAlt5521, kAlt5521},
    {5522, kSchoolSkilled, 23, 0, kAlt5522, kAlt5522},
    {5523, kSchoolSkilled, 22, 0, kAlt5523, kAlt5523},
    {5524, kSchoolSkilled, 10, 0, kAlt5524, kAlt5524},
    {5525, kSchoolSkilled, 32, 0, kAlt5525School32, kAlt5525School32},
    {5525, kSchoolSkilled, 33, 0, kAlt5525School33, kAlt5525School33},
    {5526, kSchoolSkilled, 14, 0, kAlt5526, kAlt5526},
    {5527, kSchoolSkilled, 11, 0, kAlt5527, kAlt5527},
    {5528, kSchoolSkilled, 12, 0, kAlt5528, kAlt5528},
    {5529, kSchoolSkilled, 13, 0, kAlt5529, kAlt5529},
    {5530, kSchoolSkilled, 36, 0, kAlt5530, kAlt5530},
    {5531, kSchoolSkilled, 21, 0, kAlt5531, kAlt5531},
    {5532, kNoSchool, 0, 0, kAlt5532, kAlt5532},
};

// Tests the school side of a row alone; the arts are checked by the caller once this holds.
bool SchoolRuleHolds(const PrereqRow& row, const Twb_Role& role) {
  const uint16_t school = role.GetSchool();
  // The test for 0 keeps a role whose school is 0 from matching the empty second place of a
  // one-school row.
  const bool inSchool = school == row.schoolA || (row.schoolB != 0 && school == row.schoolB);
  switch (row.rule) {
    case kNoSchool:
      return true;
    case kSchoolSkilled:
      return inSchool && role.schoolSkill >= 100;
    case kSchoolAnySkill:
      return inSchool;
    case kSchool33Skilled:
      // Outside school 33 nothing is asked: skill 0 in school 32 passes, while skill 99 in school
      // 33 fails.
      return !inSchool || role.schoolSkill >= 100;
  }
  // Reached just by a value outside the enum, which then counts as failed.
  return false;
}

// An empty list gives true, which the one-of alternatives rely on.
bool HoldsAll(std::span<const HeldArt> arts) {
  for (const HeldArt& need : arts) {
    if (!HasArtAtLevel(need.art, need.level)) return false;
  }
  return true;
}

bool HoldsOneOf(std::span<const HeldArt> arts) {
  // Without this an empty list would give false, and alternatives made of an "all" list alone,
  // such as tier 1 of 5503, could never hold.
  if (arts.empty()) return true;
  for (const HeldArt& need : arts) {
    if (HasArtAtLevel(need.art, need.level)) return true;
  }
  return false;
}

}  // namespace

// Finds the first row for the art whose school rule holds, then accepts if one alternative of the
// tier is met. Tier 1 of 5510 for a school 26 role with school skill 100 thus comes down to 2621
// at 80.
bool MeetsUltimatePrerequisite(uint16_t art, uint8_t tier) {
  // Has to come before the loop, which dereferences the role.
  if (!wb_Role1 || (tier != 1 && tier != 3)) return false;
  for (const PrereqRow& row : kPrereqRows) {
    // Moves on instead of failing, so that a second row of the same art gets its turn: for 5510, a
    // role of school 36 is passed over by the row of school 26 and matched by the next.
    if (row.art != art || !SchoolRuleHolds(row, *wb_Role1)) continue;
    for (const PrereqAlternative& alternative : tier == 1 ? row.tier1 : row.tier3) {
      if (HoldsAll(alternative.all) && HoldsOneOf(alternative.oneOf)) return true;
    }
    // The first matching row is final. Rows that share an art therefore need schools that do not
    // overlap, or the later one would be ignored.
    return false;
  }
  // Ends here for arts without a row, such as 5506 and 5511 to 5520, and for roles that fail the
  // school rule of every row of the art.
  return false;
}
