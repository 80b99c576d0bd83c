// What the war HUD paints each frame: the minimap, the viewed hero's name, attributes, effects,
// gold, bars and items, the armed command, then the skill bar or the learn choices.
#include <algorithm>
#include <string>

#include "base/now_time.h"
#include "battle/engine/battle_state.h"
#include "battle/war/dota_tables.h"
#include "battle/war/war_hud_form.h"
#include "battle/war/war_hud_state.h"
#include "battle/war/war_shop.h"
#include "gfx/display_surfaces.h"
#include "ui/kit_draw.h"
#include "ui/ports/men_port.h"
#include "ui/ports/shell_port.h"

namespace {

// Draws the HUD back to front at fixed screen positions: the background first, then, with a viewed
// hero, the corner map, the hero's figures, the items and the skill row. Paint fetches the hero
// and map once and hands them to the painting methods, which only read the shared WarHudState.
// Small helpers draw text, bars and values through the kit, while the grey cover writes straight
// into the back surface. The armed command is handled between the items and the skill row, so this
// painting also drives the fight.
constexpr uint16_t kWarYellow = 0xFFE0, kWarWhite = 0xFFFF, kWarGreen = 0x07E0, kWarRed = 0xF800;
// Held in 5-6-5 form; WarGreyCover converts it for a 5-5-5 surface.
constexpr uint16_t kWarCoverGrey = 0x8410;
constexpr int32_t kWarGlyphWidth = 8;  // a single-byte character of the 16-pixel font
constexpr int32_t kWarBarWidth = 185, kWarBarHeight = 17, kWarIcon = 36;
constexpr int32_t kWarMarkSize = 12;
constexpr uint8_t kWarBattleKind = 19;
constexpr uint8_t kWarPassive = 1, kWarArea = 2;

// Only these three maps show the minimap and its marks; the jungle maps use the same corner
// through kWarJungleRooms.
bool OnWarMinimapMap(int32_t map) {
  return map >= 17001 && map <= 17003;
}

void WarText(int32_t x, int32_t y, const std::string& text, uint16_t colour) {
  DrawKitText(0, x, y, 1, text, 16, 400, 0, colour, 0);
}

// A value in white with its positive bonus in green right after it.
void WarValue(int32_t x, int32_t y, const std::string& value, int32_t bonus) {
  WarText(x, y, value, kWarWhite);
  if (bonus > 0)
    WarText(x + kWarGlyphWidth * int32_t(value.size()), y, "+" + std::to_string(bonus), kWarGreen);
}

// The filled width of a bar: none for a maximum of 0 or less, full from the maximum on.
int32_t WarBarFill(int64_t value, int64_t maximum) {
  if (maximum <= 0 || value <= 0) return 0;
  if (value >= maximum) return kWarBarWidth;
  // Multiplying before dividing keeps the fraction, and 64 bits keep the product from overflowing.
  // 30 of 120 gives 46 pixels; 1 of 1000 rounds down to 0, and WarBar then draws nothing.
  return int32_t(value * kWarBarWidth / maximum);
}

// Takes the right end of the picture and draws it from x 18, so the bar's tip stays visible at any
// fill: 46 filled pixels come from columns 139 to 185.
void WarBar(int32_t picture, int32_t y, int64_t value, int64_t maximum) {
  const int32_t filled = WarBarFill(value, maximum);
  if (filled > 0)
    DrawKitPictureRect(picture, 18, y, Rect{kWarBarWidth - filled, 0, kWarBarWidth, kWarBarHeight},
                       true);
}

// Each pixel of a 36 x 36 square halfway to grey.
void WarGreyCover(int32_t x, int32_t y) {
  if (!BackSurface) return;
  platform::Surface& surface = *BackSurface;
  const bool rgb555 = surface.Format() == platform::PixelFormat::kRgb555;
  // After the shift, this mask clears the bit that each colour channel receives from its
  // neighbour. In 5-6-5, white 0xFFFF becomes 0x7BEF and the grey 0x4208, together 0xBDF7, and the
  // sum cannot carry between channels.
  const uint16_t half = rgb555 ? 0x3DEF : 0x7BEF;
  const uint16_t grey = rgb555 ? uint16_t((kWarCoverGrey >> 6) << 5 | (kWarCoverGrey & 31))
                               : kWarCoverGrey;
  // The pixels are written directly, so the square has to be cut to the surface here, or it would
  // write outside its memory.
  const int32_t left = std::max(x, 0), right = std::min(x + kWarIcon, surface.Width());
  const int32_t top = std::max(y, 0), bottom = std::min(y + kWarIcon, surface.Height());
  const platform::LockedPixels p = surface.Lock();
  for (int32_t row = top; row < bottom; ++row) {
    // The pitch counts bytes, so the row is found on a byte pointer before it is read as 16-bit
    // pixels.
    auto* line = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(p.pixels) + row * p.pitch);
    for (int32_t column = left; column < right; ++column)
      line[column] = uint16_t(((line[column] >> 1) & half) + ((grey >> 1) & half));
  }
  surface.Unlock();
}

// Ties a map id to its room picture and screen position; `room` is also the picture's offset from
// kWarHudJungle, so it must stay within 1 to kWarHudRooms.
struct WarJungleRoom {
  int32_t map, room, x, y;
};
constexpr WarJungleRoom kWarJungleRooms[] = {
    {17128, 7, 763, 47}, {17129, 5, 615, 47},  {17164, 1, 630, 9},  {17165, 2, 669, 9},
    {17166, 3, 708, 9},  {17167, 4, 747, 9},   {17168, 6, 688, 47}, {17169, 8, 630, 86},
    {17170, 9, 669, 86}, {17171, 10, 708, 86}, {17172, 11, 747, 86}};
// The jungle map lies in the top right corner, over which its rooms are drawn.
constexpr int32_t kWarJungleX = 607, kWarJungleY = 0;

// The three class pictures are not consecutive in WarHudPic, so HeroClass - 1 picks from this
// table.
constexpr WarHudPic kWarClassPictures[] = {WarHudPic::kClass1, WarHudPic::kClass2,
                                           WarHudPic::kClass3};

}  // namespace

void Ttal_Warkind_19_Form::Paint() {
  DrawKitPicture(Pictures[kWarHudBackground], Left, Top, true);
  // Without a state or a viewed hero only the background appears; DotaHeroAt must not be asked for
  // place 0.
  if (!WarHud || WarHud->ViewHero == 0) return;
  WarHudState& hud = *WarHud;
  const DotaHero& hero = DotaHeroAt(hud.ViewHero);
  const int32_t map = Reach<MenPort>().OwnMan().map;
  PaintMinimap(hud, map);
  PaintHero(hud, hero);
  // The item places stay empty while the shop is open, and DrawHints skips their pop-up then as
  // well.
  if (!WarShopOpen()) PaintItems(hero);
  // Gets the state to change, unlike the painting methods; PaintSkillBar comes after it and reads
  // what it leaves.
  ArmWarCommand(hud);
  PaintSkillBar(hud, hero, map);
}

void Ttal_Warkind_19_Form::PaintMinimap(const WarHudState& hud, int32_t map) const {
  const bool minimap = OnWarMinimapMap(map);
  if (minimap) {
    DrawKitPicture(Pic(WarHudPic::kMinimapFrame), 718, 0, true);
    DrawKitPicture(Pic(WarHudPic::kMinimap), 729, 19, true);
  }
  WarText(170, 484, Reach<ShellPort>().InputMethodName(), kWarWhite);
  if (minimap) {
    for (int32_t i = 1; i <= int32_t(hud.MapMarks.size()); ++i) {
      const WarMapMark& m = hud.MapMarks[size_t(i - 1)];
      // A mark's position in MapMarks picks its picture, the third using strip columns 24 to 36,
      // so reordering the marks changes how they look. An id of 0 or less leaves the slot undrawn.
      if (m.id > 0)
        DrawKitPictureRect(Pictures[kWarHudMarkStrip], m.screenX, m.screenY,
                           Rect{kWarMarkSize * (i - 1), 0, kWarMarkSize * i, kWarMarkSize}, true);
    }
  }
  if (!BattleState || BattleState->BattleKind != kWarBattleKind) return;
  for (const WarJungleRoom& room : kWarJungleRooms) {
    if (room.map != map) continue;
    DrawKitPicture(Pictures[kWarHudJungle], kWarJungleX, kWarJungleY, true);
    // Map 17164 has room 1, so the picture after the jungle map is drawn at 630, 9 on top of it. A
    // map not in the table gets neither picture.
    DrawKitPicture(Pictures[size_t(kWarHudJungle + room.room)], room.x, room.y, true);
  }
}

void Ttal_Warkind_19_Form::PaintHero(const WarHudState& hud, const DotaHero& hero) const {
  if (hud.ViewHero != hud.OwnHero) WarText(250, 466, "(锁定观看)", kWarRed);
  // A hero of unknown kind still shows its level and figures, only without name and class picture.
  const DotaHeroKind* kind = WarHeroKindOf(hero);
  WarText(328, 466, (kind ? kind->Name : std::string()) + "  Lv:" + std::to_string(hero.Level),
          kWarWhite);
  const auto& a = hero.BaseAttr;
  const auto& bonus = hero.AttrBonus;
  WarText(291, 490, "伤害:", kWarYellow);
  // Lowest and highest damage share bonus[0], so from here on each bonus index is one below its
  // attribute's.
  WarValue(296, 506, std::to_string(a[0]) + "~" + std::to_string(a[1]), bonus[0]);
  WarText(291, 530, "装甲:", kWarYellow);
  WarValue(296, 546, std::to_string(a[2]), bonus[1]);
  WarText(428, 490, "力量:", kWarYellow);
  WarValue(433, 504, std::to_string(a[3]), bonus[2]);
  WarText(428, 518, "灵活:", kWarYellow);
  WarValue(433, 532, std::to_string(a[4]), bonus[3]);
  WarText(428, 546, "智慧:", kWarYellow);
  WarValue(433, 560, std::to_string(a[5]), bonus[4]);
  DrawKitPicture(Pic(WarHudPic::kDamageIcon), 256, 488, true);
  DrawKitPicture(Pic(WarHudPic::kArmourIcon), 256, 528, true);
  if (kind && kind->HeroClass >= 1 && kind->HeroClass <= 3)
    DrawKitPicture(Pic(kWarClassPictures[kind->HeroClass - 1]), 506, 392, true);
  WarText(266, 572, "状态:", kWarYellow);
  // Skill effects first, then item effects, twelve places at most.
  int32_t i = 1;
  // `i` runs on through both loops: after 8 skill effects, item effects fill places 9 to 12 and
  // the rest are left out. EffectHint relies on this order.
  for (int32_t k = 0; k < std::min(hud.EffectCount, 12) && i <= 12; ++k, ++i)
    DrawKitPicture(SkillPicture(hud.EffectPics[size_t(k)]), 275 + 14 * i, 554, true);
  for (int32_t k = 0; k < std::min(hud.ItemEffectCount, 12) && i <= 12; ++k, ++i)
    DrawKitPicture(ItemEffectPicture(hud.ItemEffectPics[size_t(k)]), 275 + 14 * i, 554, true);
  WarText(58, 485, std::to_string(hero.Gold), kWarYellow);
  WarBar(Pic(WarHudPic::kExperienceBar), 512, hero.Experience, hero.NextExperience);
  WarBar(Pic(WarHudPic::kLifeBar), 540, hero.Life, hero.MaxLife);
  WarBar(Pic(WarHudPic::kForceBar), 566, hero.InnerForce, hero.MaxInnerForce);
}

void Ttal_Warkind_19_Form::PaintItems(const DotaHero& hero) const {
  for (int32_t i = 1; i <= 6; ++i) {
    const DotaItemPlace& place = hero.Items[size_t(i - 1)];
    if (place.item == 0) continue;
    const bool top = i <= 3;
    DrawKitItemIcon(517 + 36 * ((i - 1) % 3), top ? 486 : 532, place.item, true);
    // The two formulas put counts of both rows in the same columns: places 2 and 5 both give 575.
    // A count of 0 shows the icon alone.
    if (place.count != 0)
      WarText(top ? 503 + 36 * i : 395 + 36 * i, top ? 501 : 548, std::to_string(place.count),
              kWarYellow);
  }
}

void Ttal_Warkind_19_Form::PaintSkillBar(const WarHudState& hud, const DotaHero& hero,
                                         int32_t map) const {
  // Learn mode swaps both rows: the skills move up to where the command buttons were, and learn
  // and cancel take the outer skill places. WarLearnClick expects this layout.
  if (hud.LearnMode != 0) {
    DrawKitPicture(Pic(WarHudPic::kLearnButton), 643, 530, true);
    DrawKitPicture(Pic(WarHudPic::kCancelButton), 757, 530, true);
    for (int32_t s = 1; s <= 4; ++s) {
      const WarSkillPlace& p = hud.SkillPlaces[size_t(s - 1)];
      DrawKitPicture(SkillPicture(p.Picture), 643 + 38 * (s - 1), 482, true);
      if (hero.Level < p.def.NeedLevel) WarGreyCover(643 + 38 * (s - 1), 482);
    }
    return;
  }
  // ArmWarPlainAttack refuses on family-B maps, so the button is left out there.
  if (DotaFamilyOf(map).letter != 'B') DrawKitPicture(Pic(WarHudPic::kAttackButton), 643, 482, true);
  DrawKitPicture(Pic(WarHudPic::kNormalButton), 681, 482, true);
  DrawKitPicture(Pic(WarHudPic::kWaitButton), 719, 482, true);
  DrawKitPicture(Pic(WarHudPic::kLearnOpenButton), 757, 482, true);
  if (hero.SkillPoints != 0) WarText(781, 502, std::to_string(hero.SkillPoints), kWarWhite);
  for (int32_t s = 1; s <= 4; ++s) {
    const WarSkillPlace& p = hud.SkillPlaces[size_t(s - 1)];
    const int32_t picture = SkillPicture(p.Picture);
    if (p.LearnedLevel == 0 || picture < 0) continue;
    const int32_t x = 643 + 38 * (s - 1);
    DrawKitPicture(picture, x, 530, true);
    // Area skills always show their cooldown, passive ones only if they have one; other types keep
    // the plain icon.
    const bool timed =
        p.def.SkillType == kWarArea || (p.def.SkillType == kWarPassive && p.def.Cooldown != 0);
    if (!timed) continue;
    const uint32_t span = uint32_t(p.def.Cooldown) * 1000u;
    // Unsigned subtraction stays right when the clock wraps past its maximum.
    const uint32_t elapsed = wb_NowTime - p.LastUse;
    // A LastUse of 0 counts as not used yet and goes to the ready frame, which otherwise returns
    // only once `elapsed` has passed `span`.
    if (p.LastUse != 0 && elapsed <= span) {
      // The shade shrinks with the time left: 4000 of 10000 elapsed gives 36 * 6000 / 10000, so 21
      // rows. A zero span is caught before the division.
      const int32_t shade = span == 0 ? 0 : int32_t(uint64_t(kWarIcon) * (span - elapsed) / span);
      if (shade > 0)
        DrawKitPictureRect(Pic(WarHudPic::kShade), x + 2, 528, Rect{0, 0, kWarIcon, shade}, true);
    } else {
      DrawKitPicture(Pic(WarHudPic::kReadyFrame), x, 529, true);
    }
  }
}
