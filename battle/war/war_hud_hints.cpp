// The HUD's hover hints, drawn after its children: the numbers behind the bars and the gold, the
// names of the effect icons, the item pop-up of an item place, and what a skill place or a learn
// button does.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/item_table.h"
#include "battle/war/dota_tables.h"
#include "battle/war/war_hud_form.h"
#include "battle/war/war_hud_state.h"
#include "battle/war/war_shop.h"
#include "gfx/mouse_over.h"
#include "ui/kit_draw.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"

namespace {

// Works out each hint as a HintSpot, a left edge with its lines, by testing the pointer against
// fixed screen rectangles, and draws it as a box standing on the HUD's upper edge. The number,
// effect and skill areas do not overlap, so at most one box shows in a frame. The item pop-up is
// opened and closed through other calls instead, with SelectedItem telling whether one is open.
// The rectangles repeat positions used by the painting and click code, so all must move together.
constexpr uint16_t kHintInk = 0xFFFF, kHintKey = 0xFFE0, kHintBox = 0x2104;
constexpr int32_t kHintChars = 20, kHintLineHeight = 18, kHintBottom = 446, kHintGlyph = 8;
// Turns an effect number into an item id: effect 5 is named after item 32205.
constexpr int32_t kItemEffectBase = 32200;

// A hint line, with a key name drawn in its own colour over the blanks at byte `keyAt`.
struct HintLine {
  // With `at` left at -1 no key is drawn; otherwise the line needs blanks at that byte as wide as
  // the key name.
  HintLine(std::string line, int32_t at = -1, std::string name = {})
      : text(std::move(line)), keyAt(at), key(std::move(name)) {}
  std::string text;
  int32_t keyAt;
  std::string key;
};

// Right and bottom edges are excluded, so neighbouring places never both match.
bool Over(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}

// Pieces of at most 20 characters, a double-byte character counting one and never split.
void AddWrapped(std::vector<HintLine>& lines, const std::string& text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start;
    // A lead byte of 0x81 or more takes its partner along, unless it is the last byte, so `end`
    // never passes the text. For 23 double-byte characters the pieces are 40 and 6 bytes; an empty
    // text adds no line.
    for (int32_t chars = 0; chars < kHintChars && end < text.size(); ++chars)
      end += uint8_t(text[end]) >= 0x81 && end + 1 < text.size() ? 2 : 1;
    lines.push_back({text.substr(start, end - start)});
    start = end;
  }
}

// The level-1 name of the skill the family numbers so, searched over every hero kind.
std::string WarFamilySkillName(int32_t number, int32_t map) {
  const DotaFamily family = DotaFamilyOf(map);
  if (family.letter == 0) return {};
  // Only level 1 is compared, and the first match wins. An unmatched number gives an empty name,
  // which AddWrapped turns into no line at all.
  for (const DotaHeroKind& kind : Dota().DotaHeroDef)
    for (const auto& levels : kind.Skills)
      if (levels[0].SkillId == number + family.base) return levels[0].SkillName;
  return {};
}

// No lines means no hint; `left` is a wish that DrawHintLines may shift to keep the box on screen.
struct HintSpot {
  int32_t left;
  std::vector<HintLine> lines;
};

HintSpot NumberHint(const DotaHero& hero, int32_t x, int32_t y) {
  const auto pair = [](const char* label, int32_t value, int32_t maximum) {
    return std::string(label) + std::to_string(value) + "/" + std::to_string(maximum);
  };
  HintSpot spot{18, {}};
  if (Over(x, y, 58, 482, 208, 499))
    spot = {58, {{"金" + std::to_string(hero.Gold)}}};
  else if (Over(x, y, 18, 512, 205, 529))
    spot.lines = {{pair("经验值 ", hero.Experience, hero.NextExperience)}};
  else if (Over(x, y, 18, 540, 205, 557))
    spot.lines = {{pair("气 ", hero.Life, hero.MaxLife)}};
  else if (Over(x, y, 18, 566, 205, 583))
    spot.lines = {{pair("内力 ", hero.InnerForce, hero.MaxInnerForce)}};
  return spot;
}

HintSpot EffectHint(const WarHudState& hud, int32_t map, int32_t x, int32_t y) {
  const int32_t skills = std::min(hud.EffectCount, 12);
  // Must count as PaintHero does, skill effects before item effects: with 8 and 6 of them, 12 are
  // shown and the last two item effects are dropped.
  const int32_t shown = std::min(skills + std::min(hud.ItemEffectCount, 12), 12);
  for (int32_t i = 1; i <= shown; ++i) {
    if (!Over(x, y, 293 + 14 * i, 574, 307 + 14 * i, 588)) continue;
    std::string name;
    if (i <= skills) {
      name = WarFamilySkillName(hud.EffectPics[size_t(i - 1)], map);
    } else {
      uint16_t index = 0;
      // Item effects start after the skill effects: with 8 skills, place 10 reads index 1, the
      // second item effect.
      const int32_t item = hud.ItemEffectPics[size_t(i - 1 - skills)] + kItemEffectBase;
      name = GetItemDef(uint16_t(item), index).Name();
    }
    HintSpot spot{293 + 14 * i, {}};
    AddWrapped(spot.lines, name);
    return spot;
  }
  return {};
}

HintSpot SkillHint(const WarHudState& hud, const DotaHero& hero, int32_t map, int32_t x,
                   int32_t y) {
  const bool familyB = DotaFamilyOf(map).letter == 'B';
  HintSpot spot{};
  for (int32_t s = 1; s <= 4; ++s) {
    if (s == 1 && familyB) continue;
    const WarSkillPlace& p = hud.SkillPlaces[size_t(s - 1)];
    // LearnMode decides the row: learned skills lie in the bottom row at 530, the choices to learn
    // in the top row at 482. Both formulas for `left` agree, giving 681 for place 2.
    if (hud.LearnMode == 0) {
      const int32_t left = 643 + 38 * (s - 1);
      if (!Over(x, y, left, 530, left + 38, 568) || p.LearnedLevel == 0) continue;
      const std::string text = WarFamilySkillName(p.Picture, map);
      spot.left = left;
      // Types 1 and 2 get an extra first line with the family's level-1 name; any other type
      // starts with the place's own skill name.
      if (p.def.SkillType == 1) AddWrapped(spot.lines, "(被动技) " + text);
      if (p.def.SkillType == 2)
        AddWrapped(spot.lines, "范围" + std::to_string(p.def.Range) + " " + text);
      AddWrapped(spot.lines, p.def.SkillName);
      AddWrapped(spot.lines, "内力:" + std::to_string(p.def.ForceCost) + "  " + "等级" + ":" +
                                 std::to_string(p.LearnedLevel));
      // Level 0 was skipped above, so only the upper end needs a cap: a level 7 would read the
      // note of level 5.
      AddWrapped(spot.lines, DotaNote(hero.HeroKind, s, std::min<int32_t>(p.LearnedLevel, 5)));
      return spot;
    }
    const int32_t left = 605 + 38 * s;
    if (!Over(x, y, left, 482, left + 38, 520)) continue;
    spot.left = left;
    AddWrapped(spot.lines, DotaNote(hero.HeroKind, s, std::clamp<int32_t>(p.ShownLevel, 0, 5)));
    AddWrapped(spot.lines, p.def.SkillName);
    // The same test greys the icon in PaintSkillBar, so a covered skill also tells the level it
    // needs.
    if (hero.Level < p.def.NeedLevel) {
      AddWrapped(spot.lines, "需求:");
      AddWrapped(spot.lines, " - 英雄等级: " + std::to_string(p.def.NeedLevel));
    }
    return spot;
  }
  if (hud.LearnMode == 0) return spot;
  // Byte 14 is the blank inside the brackets: six double-byte characters, a space and the bracket
  // come before it. Without skill points the learn button has no hint.
  if (Over(x, y, 643, 530, 681, 568) && hero.SkillPoints != 0)
    return {643, {{"学习 属性加成( )", 14, "I"}, {"永久的全能力+2"}}};
  if (Over(x, y, 757, 530, 795, 568)) {
    spot = {757, {{"取消(   )", 5, "ESC"}}};
    AddWrapped(spot.lines, "放弃目前尚未执行的命令，并让你选择不同的命令。");
  }
  return spot;
}

void DrawHintLines(const HintSpot& spot) {
  if (spot.lines.empty()) return;
  size_t widest = 0;
  for (const HintLine& line : spot.lines) widest = std::max(widest, line.text.size());
  const int32_t width = kHintGlyph * int32_t(widest) + 8;
  const int32_t height = kHintLineHeight * int32_t(spot.lines.size()) + 4;
  // std::clamp needs 800 - width to be 0 or more, which holds up to 99 bytes a line. A wrapped
  // line has at most 40, making a box 328 wide, so a hint wanted at 757 moves to 472.
  const int32_t left = std::clamp(spot.left, 0, 800 - width);
  const int32_t top = kHintBottom - height;
  FillKitRect(Rect{left, top, left + width, kHintBottom}, kHintBox);
  int32_t y = top + 3;
  for (const HintLine& line : spot.lines) {
    DrawKitText(0, left + 4, y, 1, line.text, 16, width, 0, kHintInk, 0);
    if (line.keyAt >= 0)
      DrawKitText(0, left + 4 + kHintGlyph * line.keyAt, y, 1, line.key, 16, width, 0, kHintKey, 0);
    y += kHintLineHeight;
  }
}

// The item pop-up follows the pointer over the item places and closes once it leaves them.
void HoverItems(WarHudState& hud, const DotaHero& hero, int32_t x, int32_t y) {
  for (int32_t j = 1; j <= 3; ++j)
    for (int32_t row = 0; row < 2; ++row) {
      // Places 1 to 3 are the upper row and 4 to 6 the lower: j 2 in row 1 is place 5, starting at
      // 553, 532.
      const int32_t place = j + 3 * row, top = row == 0 ? 486 : 532;
      if (Over(x, y, 481 + 36 * j, top, 517 + 36 * j, top + 36) &&
          hero.Items[size_t(place - 1)].item != 0)
        return ShowWarItemInfo(place);
    }
  // Gaps and empty places inside this rectangle leave an open pop-up alone. Setting SelectedItem
  // to -1 keeps HideItemInfo from being called again each frame.
  if (!Over(x, y, 516, 484, 621, 559) && hud.SelectedItem != -1) {
    hud.SelectedItem = -1;
    Reach<ItemsPort>().HideItemInfo();
  }
}

}  // namespace

void Ttal_Warkind_19_Form::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
  // ViewHero 0 means no viewed hero, and DrawHints looks the hero up without testing it again.
  if (WarHud && WarHud->ViewHero != 0) DrawHints(*WarHud);
}

void Ttal_Warkind_19_Form::DrawHints(WarHudState& hud) {
  const DotaHero& hero = DotaHeroAt(hud.ViewHero);
  const int32_t map = Reach<MenPort>().OwnMan().map;
  const int32_t x = MouseX, y = MouseY;
  DrawHintLines(NumberHint(hero, x, y));
  DrawHintLines(EffectHint(hud, map, x, y));
  if (!WarShopOpen()) HoverItems(hud, hero, x, y);
  // Skill hints are for the own hero only, and DotaNote is asked by hero kind, so the kind must be
  // a known one first.
  if (hud.ViewHero == hud.OwnHero && WarHeroKindOf(hero)) DrawHintLines(SkillHint(hud, hero, map, x, y));
}
