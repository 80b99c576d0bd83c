// The figures floating over fighters: a number, a sign or the miss text in one of fourteen
// colours, as text or from the digit pictures; and a fighter's column of hit figures and its
// four rising counters.
#pragma once

#include <cstdint>
#include <string_view>

class BattleCanvas;
struct Human;

// The per-role display switches the figures follow.
struct FigureOptions {
  bool show = false;           // no figure at all while off
  bool pictureDigits = false;  // digits from the digit pictures instead of text
};
FigureOptions CurrentFigureOptions();

// The miss text of mode 2.
inline constexpr std::string_view kMissFigureText = "未命中";

// The colour of a figure's colour index 1..14; 0 for any other index.
uint16_t FigureColour(int32_t colourIndex);

// Mode 0 a number without its leading minus, 100 a number as it is, 1 the sign ("+" for no
// text, else "-"), 2 the miss text; the at sign stands for "-".
void DrawFigure(BattleCanvas& canvas, const FigureOptions& options, int32_t x, int32_t y,
                int32_t mode, std::string_view text, int32_t colourIndex);

// The hit figures of a fighter at its anchor (ax, labelY): slots 0..28 of the damage column.
// `own` marks the fighter's own column (its halves and the sign's shift), not an owner's shown
// over a mercenary.
void DrawHitSlots(BattleCanvas& canvas, const FigureOptions& options, const Human& column, bool own,
                  int32_t ax, int32_t labelY);
// The four rising counters of a fighter while their step runs.
void DrawRiseCounters(BattleCanvas& canvas, const FigureOptions& options, const Human& h,
                      int32_t ax, int32_t labelY);
