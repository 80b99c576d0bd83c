/*
 * Gives index-checked access to the one shared DotaTables object and answers questions about
 * figures and map numbers from constant tables. Places, kinds, skills and levels count from 1, so
 * each lookup checks the range first and then subtracts 1 for the array. The map lookups at the
 * end throw nothing and do not touch the shared object.
 */
#include "battle/war/dota_tables.h"

#include <cstdio>

#include "base/errors.h"

namespace {

// Throws when the value lies outside first..last.
void CheckDotaIndex(const char* what, int32_t value, int32_t first, int32_t last) {
  if (value >= first && value <= last) return;
  char text[96];
  std::snprintf(text, sizeof text, "war table %s %d outside %d..%d", what, int(value), int(first),
                int(last));
  throw RangeError(text);
}

// Kind k reads entry k - 1, so the order is fixed. Kinds may share a figure: 4 and 13 both show
// 10692.
constexpr uint16_t kDotaHeroLooks[DotaTables::kKinds] = {
    10684, 10680, 10690, 10692, 10694, 10695, 10687, 10505, 10693, 10691, 10682, 10688, 10692,
    10694, 10695, 10724, 10732, 10690, 10738, 10726, 10725, 10744, 10741, 10746, 10745, 10739,
    10751, 10731, 10742, 10753, 10752, 10736, 10743, 10740, 10735, 10754, 10734, 10747, 10723,
    10749, 10724, 10690, 10725, 10744, 10741, 10745, 10754, 10734, 10747, 10723, 10749};

struct DotaMapRange {
  int32_t first, last;
};

struct DotaFamilyMaps {
  DotaFamily family;
  DotaMapRange maps[5];  // unused ranges are {0, 0}
};

// Map 17165 lies in the second range of 'C', whose base is 4146, so skill 4147 there has picture
// 1.
const DotaFamilyMaps kDotaFamilies[] = {
    {{'A', 4078, 4079, 4126}, {{17001, 17003}}},
    {{'B', 4130, 4131, 4142}, {{17011, 17090}}},
    {{'C', 4146, 4147, 4246}, {{17128, 17129}, {17164, 17172}, {17174, 17175}, {17316, 17333}}},
    {{'D', 4246, 4247, 4290}, {{17339, 17341}}},
};

constexpr DotaMapRange kHeroSelectionRooms[] = {
    {17004, 17004}, {17174, 17175}, {17316, 17333}, {17347, 17356}};

// Searching for id 0 finds the first free place, which is how FreeDotaHeroPlace uses it.
int32_t FirstPlaceHolding(int32_t fighterId) {
  const auto& heroes = Dota().DotaHeroes;
  for (int32_t place = 1; place <= DotaTables::kPlaces; ++place)
    if (heroes[size_t(place - 1)].FighterId == fighterId) return place;
  return 0;
}

}  // namespace

DotaTables& Dota() {
  if (!DotaData) DotaData.Create();
  return *DotaData;
}

int32_t DotaHeroPlace(int32_t fighterId) {
  // Without the zero test, id 0 would return a free place as if a hero held it.
  return fighterId == 0 ? 0 : FirstPlaceHolding(fighterId);
}

int32_t FreeDotaHeroPlace() {
  return FirstPlaceHolding(0);
}

DotaHero& DotaHeroAt(int32_t place) {
  CheckDotaIndex("place", place, 1, DotaTables::kPlaces);
  return Dota().DotaHeroes[size_t(place - 1)];
}

const DotaHeroKind& DotaKind(int32_t kind) {
  CheckDotaIndex("hero kind", kind, 1, DotaTables::kKinds);
  return Dota().DotaHeroDef[size_t(kind - 1)];
}

const DotaSkillDef& DotaSkill(int32_t kind, int32_t skill, int32_t level) {
  CheckDotaIndex("skill", skill, 1, DotaTables::kSkills);
  CheckDotaIndex("skill level", level, 1, DotaTables::kLevels);
  return DotaKind(kind).Skills[size_t(skill - 1)][size_t(level - 1)];
}

const std::string& DotaNote(int32_t kind, int32_t skill, int32_t level) {
  CheckDotaIndex("hero kind", kind, 1, DotaTables::kKinds);
  CheckDotaIndex("skill", skill, 1, DotaTables::kSkills);
  CheckDotaIndex("learned level", level, 0, DotaTables::kLevels);
  const int32_t shown = level == 0 ? 1 : level;
  // Notes run by kind, skill, then level, 4 * 5 = 20 to a kind. Kind 2, skill 3, level 4 gives 20
  // + 10 + 4 = 34, stored at index 33.
  const int32_t note = (kind - 1) * 20 + (skill - 1) * 5 + shown;
  return Dota().DotaNotes[size_t(note - 1)];
}

std::string DotaHeroName(int32_t kind) {
  // Answered before DotaKind, which throws for kind 0.
  if (kind == 0) return "随机英雄";
  return DotaKind(kind).Name;
}

uint16_t DotaHeroLook(int32_t kind) {
  CheckDotaIndex("hero kind", kind, 1, DotaTables::kKinds);
  return kDotaHeroLooks[kind - 1];
}

// The test on first skips the unused ranges; without it map 0 would match one and get family 'A'.
DotaFamily DotaFamilyOf(int32_t map) {
  for (const DotaFamilyMaps& entry : kDotaFamilies)
    for (const DotaMapRange& range : entry.maps)
      if (range.first != 0 && map >= range.first && map <= range.last) return entry.family;
  return {};
}

bool IsHeroSelectionRoom(int32_t map) {
  for (const DotaMapRange& range : kHeroSelectionRooms)
    if (map >= range.first && map <= range.last) return true;
  return false;
}
