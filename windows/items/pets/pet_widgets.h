// What the pet windows share: their picture buttons, the pet's animated figure, the texts of
// the status values and the arithmetic of their small scrolled grids.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/wb_button.h"

class Twb_Form;
class Twb_ScrollButton;
class Twb_TabButton;

// A picture button, visible; with simplifiedVariant the picture named with a trailing "s" is
// taken while simplified texts are shown.
Twb_Button* MakePetButton(Twb_GrBasic* parent, std::string_view picture, bool simplifiedVariant,
                          int32_t x, int32_t y, int32_t width, int32_t height,
                          TNotifyEvent onClick);
// The close button in the window's corner; the window manager hides the window.
Twb_Button* MakePetCloseButton(Twb_GrBasic* parent, int32_t x, int32_t y, int32_t width,
                               int32_t height, TNotifyEvent onClick = nullptr);
// A 10 x 10 thumb between lo and hi: orientation 0 horizontal at y, 1 vertical at x.
Twb_ScrollButton* MakePetThumb(Twb_GrBasic* parent, uint8_t orientation, int32_t fixed, int32_t lo,
                               int32_t hi);

// The four bag tabs over a bag grid: tab t at (left + 50t, top), 56 x 20, tab 1 down; a click
// selects its number.
std::array<Twb_TabButton*, 4> MakeBagTabs(Twb_GrBasic* parent, int32_t left, int32_t top,
                                          std::function<void(int32_t)> select);

// Opening and closing the pet windows through the window manager.
void ShowPetWindowModal(Twb_Form& window);
void ClosePetWindowModal(Twb_Form& window);  // clears the modality, hides it later
void DropPetWindow(Twb_Form& window);        // also unregisters it

// The pet's animated figure in a window: eight frames at an interval set by its condition.
struct PetFigure {
  uint8_t facing = 5;
  uint32_t lastFrame = 0;
  uint16_t interval = 150;
  int32_t sprite = 0;  // 0 draws nothing
  uint8_t frame = 0;

  void Reset();
  // 400 ms while sick, else by the mood kind: happy 100, angry 50, sad 300, others 150.
  static uint16_t IntervalOf(uint8_t sickness, uint8_t mood);
  // A frame step once more than the interval has passed; past frame 7 back to 0, and with
  // turns the facing goes round too.
  void Advance(bool turns = false);
  void Draw(int32_t x, int32_t y) const;
};

// The sprite of a pet kind 52001..52019; 0 for any other number.
int32_t PetSprite(int32_t kind);

// A place (dx, dy) by sprite 20500..20518, the last row for any other sprite.
struct PetFigureOffset {
  int8_t dx, dy;
};
PetFigureOffset FigureOffset(const PetFigureOffset (&table)[20], int32_t sprite);

// Status texts: the mood kind's word and colour (nothing for unknown kinds), the sickness.
struct PetStatusText {
  const char* text;
  uint16_t colour;
};
PetStatusText MoodText(uint8_t mood);
PetStatusText SicknessText(uint8_t sickness);
// Colours of the status rows by value.
uint16_t TamingColour(int32_t taming, uint16_t previous);
uint16_t SatietyColour(int32_t satiety, uint16_t previous);
uint16_t FatigueColour(int32_t fatigue, uint16_t previous);

// A label and its value in the 16-pixel font, relative to the window's corner.
void DrawPetText(const Twb_GrBasic& window, int32_t x, int32_t y, std::string_view text,
                 uint16_t colour, int32_t lineHeight = 12, int32_t width = 200);

// A scrolled grid of rows: the top row stays within 0 .. count - visible.
struct PetRowScroll {
  int32_t top = 0, count = 0, visible = 0;
  void Up();
  void Down();
  // The thumb's place between lo and hi for the top row; lo when nothing scrolls.
  int32_t ThumbAt(int32_t lo, int32_t hi) const;
  // The top row for a dragged thumb at p.
  void DragTo(int32_t p, int32_t lo, int32_t hi);
};

// An item's record in the pet requests: [item:2][value:2][kind:1], and a final 1 in the trade's.
std::string PetItemRecord(uint16_t item, uint16_t value, uint8_t kind, bool trade = false);

// ceil(n / per).
constexpr int32_t RowsFor(int32_t n, int32_t per) {
  return (n + per - 1) / per;
}
