/*
 * Holds animated cursors by slot number and works out which picture of the selected one is due
 * from the millisecond times passed in. Load and Select go back to the first step, Step moves on,
 * and changes reach the one registered display through Present, which passes it Shown().
 */
#include "platform/cursor_table.h"

namespace platform {
namespace {

CursorDisplay* activeDisplay = nullptr;
bool pointerHidden = false;

}  // namespace

void SetCursorDisplay(CursorDisplay* display) {
  activeDisplay = display;
  // The hidden flag is kept apart from the display, so one registered later still gets the current
  // state.
  if (activeDisplay) activeDisplay->SetHidden(pointerHidden);
}

void SetPointerHidden(bool hidden) {
  pointerHidden = hidden;
  if (activeDisplay) activeDisplay->SetHidden(hidden);
}

bool PointerHidden() {
  return pointerHidden;
}

bool CursorTable::Load(int32_t slot, std::string_view name, std::string& error) {
  // Shown() hands out pointers into slots_, so the display drops its pictures before the slot's
  // frames are replaced or erased.
  if (activeDisplay) activeDisplay->Forget();
  std::optional<CursorAnimation> animation = ReadCursorFile(name, error);
  if (animation) {
    slots_[slot] = std::move(*animation);
  } else {
    slots_.erase(slot);
  }
  if (slot == selected_) {
    step_ = 0;
    Present();
  }
  return animation.has_value();
}

void CursorTable::Select(int32_t slot, uint32_t nowMs) {
  selected_ = slot;
  step_ = 0;
  stepStart_ = nowMs;
  Present();
}

const CursorImage* CursorTable::Shown() const {
  const auto found = slots_.find(selected_);
  if (selected_ == 0 || found == slots_.end()) return nullptr;
  const CursorAnimation& animation = found->second;
  return &animation.frames[animation.steps[step_].frame];
}

void CursorTable::Step(uint32_t nowMs) {
  const auto found = slots_.find(selected_);
  if (selected_ == 0 || found == slots_.end()) return;
  const std::vector<CursorStep>& steps = found->second.steps;
  uint64_t total = 0;
  for (const CursorStep& step : steps) total += step.durationMs;
  // A total of 0 would divide by zero below.
  if (steps.size() < 2 || total == 0) return;
  // The 32-bit difference survives a clock wrap: 4294967290 to 10 gives 16 ms.
  uint64_t elapsed = uint32_t(nowMs - stepStart_);
  if (elapsed < steps[step_].durationMs) return;
  // Whole rounds are skipped at once; a step of 0 ms is passed over.
  stepStart_ += uint32_t(elapsed / total * total);
  elapsed %= total;
  // With steps of 100, 0 and 50 ms and 260 ms gone since step 0 began, a round of 150 is skipped
  // and 110 is left; step 0 takes 100, the empty step nothing, and step 2 shows with 10 ms used.
  while (elapsed >= steps[step_].durationMs) {
    elapsed -= steps[step_].durationMs;
    stepStart_ += steps[step_].durationMs;
    step_ = (step_ + 1) % steps.size();
  }
  Present();
}

void CursorTable::Present() {
  if (activeDisplay) activeDisplay->Show(Shown());
}

}  // namespace platform
