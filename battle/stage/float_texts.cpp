// The short texts floating over a living fighter: the carried item's hit, the counter-attack,
// the bouncing shout, the first two note texts and the skill banner, each where its message put
// it.
#include <string>
#include <string_view>

#include "battle/engine/battle_state.h"
#include "battle/stage/battle_canvas.h"
#include "battle/stage/hit_figure.h"
#include "battle/stage/label_pass.h"
#include "battle/stage/status_display.h"

namespace {

// Note text colours by colour code: groups of three, red, black, white and yellow, repeating
// every twelve codes; 36 and above white.
uint16_t NoteColour(uint8_t code) {
  static constexpr uint16_t kGroups[4] = {0xF800, 0x0000, 0xFFFF, 0xFFE0};
  return code < 36 ? kGroups[(code % 12) / 3] : 0xFFFF;
}

// The signature arts of the famous fighters by art code, which the supply-depot maps' NPCs
// announce by name.
std::string_view FamousArtName(int32_t code) {
  struct Art {
    int32_t code;
    std::string_view name;
  };
  static constexpr Art kArts[] = {
      {2316, "先天一阳指"}, {2606, "降龙十八掌"}, {2106, "落英神剑掌"},   {2812, "蛤蟆吞天式"},
      {2708, "一阳指"},     {3867, "黯然销魂掌"}, {2709, "六脉神剑"},     {3869, "独孤九剑"},
      {3967, "葵花翻云手"}, {3865, "打狗棒法"},   {2508, "银索金铃索法"}, {3831, "赤炼神掌"},
      {3607, "天山六阳掌"}, {3800, "空明拳"},     {3606, "天山折梅手"},   {2901, "慕容剑法"},
      {3202, "血刀刀法"},   {1107, "太极拳"},     {3913, "野球拳"},       {2205, "回春妙手"}};
  for (const Art& art : kArts)
    if (art.code == code) return art.name;
  return {};
}

constexpr size_t kBannerBytes = 30;

// The skill banner over a fighter in the blinking colour; on the supply-depot maps an NPC's
// banner names its famous art instead.
void DrawBanner(const LabelPass& p, const Human& h, bool player) {
  if (h.SkillLabelStep == 0 || h.SkillLabel.empty()) return;
  if ((!player && h.NpcKind == 44008) || (h.SkillLabelId >= 800000 && h.SkillLabelId <= 900000))
    return;
  std::string text = h.SkillLabel;
  if (!player && (p.facts.sceneMap == 1750 || p.facts.sceneMap == 1751)) {
    const std::string_view art = FamousArtName(h.SkillLabelId / 100);
    if (!art.empty()) text = std::string(art.substr(0, kBannerBytes));
  }
  p.canvas.Text(h.SkillLabelX + p.fight.ViewX, h.SkillLabelY + p.fight.ViewY, text,
                BlinkColour(p.fight));
}

}  // namespace

void DrawFloatingTexts(const LabelPass& p, const Human& h, bool player, const Anchor& a) {
  if (h.Dead || h.Hidden != 0) return;
  if (h.ActivityValue > 0 && h.ActivityMark != 0 && h.ActivityAmount > 0)
    p.canvas.Text(a.sx + 126, a.sy - h.ActivityStep + 60, Printed("-%d", h.ActivityValue),
                  kYellowText);
  if (h.CounterStep != 0) {
    const int32_t x = a.sx + 120, y = a.sy - h.CounterStep + 60;
    if (h.CounterValue < 1)
      p.canvas.LargeText(x, y, "反击", kWhiteText, 5);
    else
      p.canvas.LargeText(x, y, Printed("-%d", h.CounterValue), 0x07E0, 5);
  }
  if (h.JumpTextStep != 0 && !h.JumpText.empty()) {
    const int32_t x = h.JumpTextX + p.fight.ViewX, y = h.JumpTextY + p.fight.ViewY;
    if (h.JumpText == kMissFigureText)
      DrawFigure(p.canvas, p.facts.figures, x, y - 20, 2, "", 13);
    else
      p.canvas.Text(x, y, h.JumpText, kWhiteText);
  }
  // Note texts 3 and 4 are outlined, which the canvas does not draw yet.
  for (size_t n = 0; n < 2; ++n) {
    const Human::NoteText& note = h.NoteTexts[n];
    if (note.Step == 0 || note.Text.empty()) continue;
    p.canvas.Text(note.X + p.fight.ViewX, note.Y + p.fight.ViewY, note.Text, NoteColour(note.Step));
  }
  DrawBanner(p, h, player);
}
