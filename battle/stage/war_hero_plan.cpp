// A war hero standing on the field (battle kind 19): the skills in its hero's twelve effect
// slots, in slot order, lay auras and figures and may hide it or give it a halo; then its body
// and the war mode's overlays.
#include <cstdint>

#include "base/list_has.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/fighter_plan.h"
#include "battle/war/dota_tables.h"
#include "world/men/man_manager.h"
#include "world/role/own_role_id.h"
#include "world/role/rules/battle_fighters.h"

namespace {

struct HeroAura {
  int32_t skill;
  FighterSheet sheet;
};
constexpr HeroAura kHeroAuras[] = {
    {4082, FighterSheet::WarAura52}, {4102, FighterSheet::WarAura52},
    {4111, FighterSheet::WarAura52}, {4213, FighterSheet::WarAura52},
    {4228, FighterSheet::WarAura52}, {4087, FighterSheet::WarAura53},
    {4104, FighterSheet::WarAura53}, {4121, FighterSheet::WarAura51},
    {4123, FighterSheet::WarAura51},
};
struct HeroFigure {
  int32_t skill, model;
};
constexpr HeroFigure kHeroFigures[] = {{4110, 10686}, {4126, 10681}};
constexpr int32_t kWarHidingSkills[] = {4126, 4167, 4222};
constexpr int32_t kWarHaloSkills[] = {4153, 4159, 4164, 4171, 4176, 4177,
                                   4192, 4201, 4220, 4221, 4245};
// On these maps a hero shows its state's shading and no halo.
constexpr int32_t kWarShadedFirstMap = 17011, kWarShadedLastMap = 17090;
constexpr uint8_t kWarHiddenShade = 10;
constexpr uint16_t kWarHiddenLabelColour = 0x001F;

// A picture counter is 0 while off, else its frame counted from 1.
void AddWarSheet(Strokes& out, FighterSheet sheet, int32_t counter, int32_t x, int32_t y) {
  if (counter > 0) out.push_back(SheetStroke(sheet, counter - 1, x, y));
}

}  // namespace

void PlanWarHero(const TLUMEK& stage, const Human& h, uint8_t anim, uint8_t shade,
                 const FighterAt& at, Strokes& out) {
  bool hidden = false, halo = false;
  if (h.HeroSlot >= 1 && h.HeroSlot <= DotaTables::kPlaces) {
    for (const DotaEffectIcon& slot : DotaHeroAt(h.HeroSlot).EffectIcons) {
      if (slot.kind == 0) continue;
      const int32_t skill = slot.number;
      for (const HeroAura& aura : kHeroAuras)
        if (aura.skill == skill)
          AddWarSheet(out, aura.sheet, stage.HeroAuraFrame, at.x - 150, at.y - 190);
      for (const HeroFigure& figure : kHeroFigures)
        if (figure.skill == skill) out.push_back(SpriteStroke(figure.model, anim, at, 0));
      hidden = hidden || ListHas(kWarHidingSkills, skill);
      halo = halo || ListHas(kWarHaloSkills, skill);
    }
  }
  const bool own = h.ManId == OwnRoleId();
  const Twb_Man* ownMan = GetOwnMan();
  const bool shaded =
      ownMan && ownMan->map >= kWarShadedFirstMap && ownMan->map <= kWarShadedLastMap;
  if (!hidden) {
    out.push_back(SpriteStroke(h.Look, anim, at, shaded ? shade : 0));
    if (halo && !shaded) AddWarSheet(out, FighterSheet::WarHalo, 1, at.x - 162, at.y - 240);
  } else if (own && !shaded) {
    out.push_back(SpriteStroke(h.Look, anim, at, kWarHiddenShade));
    out.push_back(LabelStroke(at.x - 20, at.y - 35, "隐身中", kWarHiddenLabelColour));
  }
  AddWarSheet(out, FighterSheet::WarScreen, stage.ScreenOverlayFrame, 0, 0);
  AddWarSheet(out, FighterSheet::WarCentre, stage.CentreOverlayFrame, 210, 50);
  if (own) AddWarSheet(out, FighterSheet::WarOwn, stage.OwnOverlayFrame, at.x - 130, at.y - 330);
}
