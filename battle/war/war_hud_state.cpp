#include "battle/war/war_hud_state.h"

#include "base/errors.h"
#include "ui/ports/men_port.h"

namespace {

// A skill's picture by the own map's family; -1 outside the families.
int32_t WarSkillPicture(int32_t skillId) {
  const DotaFamily family = DotaFamilyOf(Reach<MenPort>().OwnMan().map);
  return family.letter == 0 ? -1 : skillId - family.base;
}

struct WarMinimapScale {
  int32_t map, originX, spanX, cellsX, screenX, originY, spanY, cellsY, screenY;
};

// Cell to screen: (cell - origin) x span / cells + screen, by axis.
constexpr WarMinimapScale kWarMinimaps[] = {
    {17001, 43, 60, 40, 719, 19, 40, 68, 119},
    {17002, 47, 60, 39, 729, 16, 50, 81, 69},
    {17003, 47, 60, 32, 729, 16, 50, 86, 19},
};

}  // namespace

void FillSkillPlace(WarHudState& hud, int32_t place, int32_t level) {
  if (place < 1 || place > 4) throw RangeError("war skill place " + std::to_string(place));
  const DotaHero& hero = DotaHeroAt(hud.ViewHero);
  WarSkillPlace& p = hud.SkillPlaces[size_t(place - 1)];
  p.def = DotaSkill(hero.HeroKind, place, level);
  p.LearnedLevel = hero.SkillLevels[size_t(place - 1)];
  p.Picture = WarSkillPicture(DotaSkill(hero.HeroKind, place, 1).SkillId);
}

void FillSkillPlaces(WarHudState& hud) {
  for (int32_t place = 1; place <= 4; ++place) FillSkillPlace(hud, place, 1);
}

bool SetMapMark(WarHudState& hud, int32_t id, int32_t row, int32_t column, int32_t map) {
  WarMapMark* mark = nullptr;
  for (WarMapMark& m : hud.MapMarks)
    if (m.id == id) {
      mark = &m;
      break;
    }
  if (!mark)
    for (WarMapMark& m : hud.MapMarks)
      if (m.id == 0) {
        mark = &m;
        break;
      }
  if (!mark) return false;
  *mark = {id, row, column, map, mark->screenX, mark->screenY};
  return true;
}

void PlaceMapMark(WarHudState& hud, int32_t mark) {
  if (mark < 1 || mark > 7) throw RangeError("war minimap mark " + std::to_string(mark));
  WarMapMark& m = hud.MapMarks[size_t(mark - 1)];
  for (const WarMinimapScale& s : kWarMinimaps) {
    if (s.map != m.map) continue;
    m.screenX = (m.column - s.originX) * s.spanX / s.cellsX + s.screenX;
    m.screenY = (m.row - s.originY) * s.spanY / s.cellsY + s.screenY;
  }
}
