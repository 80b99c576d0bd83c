// The short texts floating over a living fighter: the carried item's hit, the counter-attack,
// the bouncing shout and the first two note texts, each where its message put it.
#include <string>

#include "battle/engine/battle_state.h"
#include "battle/stage/battle_canvas.h"
#include "battle/stage/hit_figure.h"
#include "battle/stage/label_pass.h"

namespace {

// Note text colours by colour code: groups of three, red, black, white and yellow, repeating
// every twelve codes; 36 and above white.
uint16_t NoteColour(uint8_t code) {
  static constexpr uint16_t kGroups[4] = {0xF800, 0x0000, 0xFFFF, 0xFFE0};
  return code < 36 ? kGroups[(code % 12) / 3] : 0xFFFF;
}

}  // namespace

void DrawFloatingTexts(const LabelPass& p, const Human& h, const Anchor& a) {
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
}
