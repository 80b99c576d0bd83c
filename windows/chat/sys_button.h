// The six system buttons in a column at the right edge of the game screen: five open the own
// role's main windows (martial arts, character sheet, inventory, command panel, system menu),
// each hiding the others of the group; the sixth slides the whole column up off the screen and
// back. A window button under the mouse animates; the column slides with an accelerating
// motion, and the Esc key slides it too.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/globals.h"
#include "ui/wb_button.h"

class Twb_SysButton : public Twb_Button {
 public:
  static constexpr int32_t kCount = 6;
  static constexpr int32_t kSlideButton = 5;
  static constexpr int32_t kSlidUpOffset = -309;
  static constexpr uint32_t kFrameStepMs = 150;

  // A top-level button of its number's place and pictures.
  explicit Twb_SysButton(int32_t number);

  // Steps the pressed and hover frames and draws the frame slid by SlideOffset.
  void Paint() override;
  // Slides, paints and hit-tests; draws nothing during a battle and on some maps.
  void Draw(Twb_MenuHandler& handler) override;
  void MouseEnter() override;
  void MouseLeave() override;
  // Acts on the press itself: opens its window, or slides the column.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void ToggleSlide();
  // One step of the slide toward SlidUp's end, by the time since the last toggle.
  void Slide();

  int32_t SlideOffset = 0;  // 0 in place .. -309 slid up
  bool SlidUp = false;
  uint32_t SlideSince = 0;
  bool Hovered = false;
  uint32_t FrameSince = 0;
  int32_t MarkPicture = -1;  // the sixth button's second picture
  int32_t PaintCount = 0;    // paints of the pressed frame

 private:
  // Whether the press is refused before the button acts (with its notice, if any).
  bool Refused() const;
  void OpenWindow();
};

using SysButtonRow = std::array<std::unique_ptr<Twb_SysButton>, Twb_SysButton::kCount>;
inline Global<SysButtonRow> SysButtons;

// Makes the six buttons, registers and shows them.
void CreateSysButtons();
// Unregisters and frees them.
void FreeSysButtons();
// All six slide the other way (the Esc key, the sixth button).
void ToggleSysButtons();
// The target of the slide as the per-role settings keep it.
bool SysButtonsSlidUp();
// Sets every button's target to the given (inverted) state, then toggles them all, so that they
// slide to the stored one.
void RestoreSysButtonSlide(bool invertedSlidUp);
// The window button 0..4, or nullptr.
Twb_SysButton* SysButton(int32_t number);
