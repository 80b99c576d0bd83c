/*
 * Turns table entries, fighter cells and hero icons into the picture numbers and screen positions
 * kept in WarHudState. Skill places and skill effects share one picture numbering, taken from the
 * family of the own man's map. For the minimap, SetMapMark hands out a mark number, and
 * PlaceMapMark must follow to work out the screen position from the stored cell.
 */
#include "battle/war/war_hud_state.h"

#include <algorithm>

#include "base/errors.h"
#include "battle/engine/battle_state.h"
#include "ui/ports/men_port.h"

namespace {

// A skill's picture by the own map's family; -1 outside the families.
int32_t WarSkillPicture(int32_t skillId) {
  const DotaFamily family = DotaFamilyOf(Reach<MenPort>().OwnMan().map);
  return family.letter == 0 ? -1 : skillId - family.base;
}

// Item effects shown by no icon.
constexpr uint16_t kWarUnshownItemEffects[] = {32300, 32301, 32308, 32309};
constexpr uint16_t kWarItemEffectBase = 32200;
constexpr uint8_t kWarSkillIcon = 1, kWarItemIcon = 2, kWarSpecialIcon = 3, kWarSpecialFlag = 8;

bool WarItemEffectUnshown(uint16_t number) {
  for (const uint16_t unshown : kWarUnshownItemEffects)
    if (number == unshown) return true;
  return false;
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

// The picture comes from the level-1 entry whatever level is asked, so it stays the same while def
// changes with the level. LastUse is left alone, so refilling a place does not reset its
// cool-down.
void FillSkillPlace(WarHudState& hud, int32_t place, int32_t level) {
  if (place < 1 || place > 4) throw RangeError("war skill place " + std::to_string(place));
  const DotaHero& hero = DotaHeroAt(hud.ViewHero);
  WarSkillPlace& p = hud.SkillPlaces[size_t(place - 1)];
  p.def = DotaSkill(hero.HeroKind, place, level);
  p.ShownLevel = uint8_t(level);
  p.LearnedLevel = hero.SkillLevels[size_t(place - 1)];
  p.Picture = WarSkillPicture(DotaSkill(hero.HeroKind, place, 1).SkillId);
}

void FillSkillPlaces(WarHudState& hud) {
  for (int32_t place = 1; place <= 4; ++place) FillSkillPlace(hud, place, 1);
}

int32_t SetMapMark(WarHudState& hud, int32_t id, int32_t row, int32_t column, int32_t map) {
  auto& marks = hud.MapMarks;
  const auto withId = [&marks](int32_t wanted) {
    return std::find_if(marks.begin(), marks.end(),
                        [wanted](const WarMapMark& m) { return m.id == wanted; });
  };
  // The fighter's own mark is sought before a free one; the other order could give one fighter two
  // marks.
  auto found = withId(id);
  if (found == marks.end()) found = withId(0);
  if (found == marks.end()) return 0;
  *found = {id, row, column, map, found->screenX, found->screenY};
  return int32_t(found - marks.begin()) + 1;
}

void ClearMapMark(WarHudState& hud, int32_t id) {
  for (WarMapMark& m : hud.MapMarks)
    if (m.id == id) {
      // Id 0 is what SetMapMark looks for when it needs a free mark.
      m.id = m.row = m.column = m.map = 0;
      return;
    }
}

void PlaceMapMark(WarHudState& hud, int32_t mark) {
  if (mark < 1 || mark > 7) throw RangeError("war minimap mark " + std::to_string(mark));
  WarMapMark& m = hud.MapMarks[size_t(mark - 1)];
  for (const WarMinimapScale& s : kWarMinimaps) {
    if (s.map != m.map) continue;
    // Multiplying before dividing loses less to rounding: on map 17001 column 63 gives (63 - 43) x
    // 60 / 40 + 719 = 749, and row 53 gives (53 - 19) x 40 / 68 + 119 = 139. On a map without an
    // entry the old position stays.
    m.screenX = (m.column - s.originX) * s.spanX / s.cellsX + s.screenX;
    m.screenY = (m.row - s.originY) * s.spanY / s.cellsY + s.screenY;
  }
}

void RebuildEffectIcons(WarHudState& hud, int32_t place) {
  const DotaHero& hero = DotaHeroAt(place);
  Human* own = BattleState ? &BattleState->Players[0] : nullptr;
  // The loop below only adds, so icons and flags that have ended go away only through this
  // clearing.
  hud.EffectPics.fill(0);
  hud.ItemEffectPics.fill(0);
  hud.EffectCount = hud.ItemEffectCount = 0;
  if (own) own->EffectFlags.fill(0);
  const bool familyB = DotaFamilyOf(Reach<MenPort>().OwnMan().map).letter == 'B';
  for (const DotaEffectIcon& icon : hero.EffectIcons) {
    if (icon.kind == kWarSkillIcon && icon.number != 0) {
      // A negative picture, as on a map outside the families, takes no slot.
      if (const int32_t picture = WarSkillPicture(icon.number); picture >= 0)
        hud.EffectPics[size_t(hud.EffectCount++)] = picture;
    } else if (icon.kind == kWarItemIcon && !WarItemEffectUnshown(icon.number)) {
      // Number 32205 becomes picture 5. The unshown effects do not reach this branch, so they set
      // no flag either.
      hud.ItemEffectPics[size_t(hud.ItemEffectCount++)] = icon.number - kWarItemEffectBase;
      if (own && icon.index != 0) own->EffectFlags[icon.index] = 1;
    } else if (icon.kind == kWarSpecialIcon && icon.index == kWarSpecialFlag && familyB && own) {
      own->EffectFlags[kWarSpecialFlag] = 1;
    }
  }
}
