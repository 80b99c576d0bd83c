// The screen's numbered cursor table and the cursor shown from it, stepping animated cursors by
// the clock the caller passes. The display is told each time the picture shown changes; without
// a display (headless, in tests) the table works the same and shows nothing.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/cursor_file.h"

namespace platform {

class CursorDisplay {
 public:
  virtual ~CursorDisplay() = default;
  // The picture to show; nullptr shows the system's arrow. A picture stays valid until Forget.
  virtual void Show(const CursorImage* image) = 0;
  // Pictures shown before are about to be replaced: drop whatever was made from them.
  virtual void Forget() = 0;
  // Takes the pointer off the screen, or puts it back.
  virtual void SetHidden(bool hidden) = 0;
};

// nullptr: no display.
void SetCursorDisplay(CursorDisplay* display);

// A game that draws its own pointer hides the system's while it runs; the state holds without a
// display too.
void SetPointerHidden(bool hidden);
bool PointerHidden();

class CursorTable {
 public:
  // A missing or malformed file leaves the slot empty, which shows the arrow, and answers false
  // with the reason.
  bool Load(int32_t slot, std::string_view name, std::string& error);
  bool Has(int32_t slot) const { return slots_.count(slot) != 0; }
  // Shows the slot's cursor from its first step.
  void Select(int32_t slot, uint32_t nowMs);
  void Step(uint32_t nowMs);

  int32_t Selected() const { return selected_; }
  size_t StepIndex() const { return step_; }
  // nullptr while the arrow shows.
  const CursorImage* Shown() const;

 private:
  void Present();

  std::map<int32_t, CursorAnimation> slots_;
  int32_t selected_ = 0;
  size_t step_ = 0;
  uint32_t stepStart_ = 0;
};

}  // namespace platform
