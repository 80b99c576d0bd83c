// The per-step timers of the displays over the fighters: each counts logic steps from 1 and
// ends at its limit, clearing what it showed.
#include <algorithm>
#include <span>

#include "battle/engine/battle_state.h"

namespace {

constexpr uint8_t kLabelEnd = 30;  // rising numbers, labels, damage columns
constexpr uint8_t kTextEnd = 36;   // the bouncing texts
constexpr uint8_t kLongNoteEnd = 55;  // the first note text stays longer
constexpr uint8_t kRaceHeld = 6;

// Raises a running step; true when it reached its end (the step is then 0 again).
bool Advance(uint8_t& step, uint8_t end) {
  if (step == 0) return false;
  step = step >= end - 1 ? 0 : uint8_t(step + 1);
  return step == 0;
}

// A text jumps up, falls back and settles: the change of its y at the step before the raise.
int32_t Bounce(uint8_t s) {
  if (s >= 1 && s <= 12) return -(13 - s) / 3;
  if (s >= 13 && s <= 22) return s / 7;
  if (s >= 23 && s <= 30) return -(31 - s) / 3;
  if (s >= 31 && s <= 35) return 1;
  return 0;
}

void BounceText(std::string& text, int32_t& y, uint8_t& step, uint8_t end, bool bounces) {
  if (step == 0) return;
  if (bounces) y += Bounce(step);
  if (Advance(step, end)) text.clear();
}

template <typename F>
void ForUsed(std::span<Human> fighters, F&& f) {
  for (Human& h : fighters)
    if (h.InUse) f(h);
}

std::span<Human> UsedRange(std::array<Human, BattleFighters::kSlots>& records, uint8_t count) {
  return {records.data(), std::min<size_t>(count, records.size())};
}

// Players 0..PlayerCount - 1; with NPCs then NPCs 0..NpcCount - 1.
template <typename F>
void ForPlayers(TLUMEK_Fight& state, F&& f) {
  ForUsed(UsedRange(state.Players, state.PlayerCount), f);
}
template <typename F>
void ForFighters(TLUMEK_Fight& state, F&& f) {
  ForPlayers(state, f);
  ForUsed(UsedRange(state.Npcs, state.NpcCount), f);
}

}  // namespace

void TLUMEK_Fight::TickDamageColumns() {
  ForFighters(*this, [](Human& h) {
    if (h.DamageColumnStep == 0) return;
    std::shift_right(h.DamageColumn.begin(), h.DamageColumn.end(), 1);
    h.DamageColumn[0] = h.Dead ? 0 : h.DamagePending;
    h.DamagePending = 0;
    if (Advance(h.DamageColumnStep, kLabelEnd)) h.ColumnStyle = 0;
  });
}

void TLUMEK_Fight::TickRiseSlots() {
  ForPlayers(*this, [](Human& h) {
    for (uint8_t& step : h.RiseStep) Advance(step, kLabelEnd);
    if (h.RaceStep != 0 && h.RaceMode != kRaceHeld && ++h.RaceStep >= kLabelEnd) h.RaceStep = 0;
  });
}

void TLUMEK_Fight::TickActivityLabels() {
  ForPlayers(*this, [](Human& h) {
    // The activity label repeats for as long as the status has an amount.
    if (h.ActivityMark != 0 && h.ActivityAmount > 0 && ++h.ActivityStep >= kLabelEnd) {
      h.ActivityStep = 0;
      h.ActivityValue = 0;
    }
    if (Advance(h.CounterStep, kLabelEnd)) h.CounterValue = 0;
  });
}

void TLUMEK_Fight::TickSkillLabels() {
  ForFighters(*this, [](Human& h) {
    if (Advance(h.SkillLabelStep, kLabelEnd)) h.SkillLabel.clear();
  });
}

void TLUMEK_Fight::TickJumpTexts() {
  ForFighters(*this, [](Human& h) { BounceText(h.JumpText, h.JumpTextY, h.JumpTextStep, kTextEnd, true); });
}

void TLUMEK_Fight::TickNoteTexts() {
  ForPlayers(*this, [](Human& h) {
    for (size_t k = 0; k < h.NoteTexts.size(); ++k) {
      Human::NoteText& note = h.NoteTexts[k];
      // The third note stays in place; the first stays longer than the others.
      BounceText(note.Text, note.Y, note.Step, k == 0 ? kLongNoteEnd : kTextEnd, k != 2);
    }
  });
}
