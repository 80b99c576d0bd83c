// The battle status display: the command bar with its tooltips and the item menu, drawn onto
// the screen surface every main tick above the battle scene and the windows; and the label
// colours of the battle screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rect.h"

class TLUMEK_Fight;

// Which cell of which named picture shows a command's button.
struct ButtonLook {
  std::string_view picture;
  Rect source;
};
// None for a command without a button of its own or not offered now. attackMode is the
// command panel's 0..2.
std::optional<ButtonLook> CommandButtonLook(const TLUMEK_Fight& fight, uint8_t command,
                                            bool pointer, bool simplified, uint8_t attackMode);

// One line of an item menu.
struct MenuItem {
  std::string text;
  uint16_t colour = 0xFFE0;
  uint16_t pointerColour = 0xFFFF;
  bool usable = true;
};
std::vector<MenuItem> ItemMenuEntries(const TLUMEK_Fight& fight, uint8_t command);

// The ready step (a pending prompt opens the bar once the own fighter is ready), then the
// command bar and the item menu. Nothing at all in a match battle before the turn is granted.
void StatusDisplayTick(TLUMEK_Fight& fight);
void DrawCommandBar(TLUMEK_Fight& fight);
void DrawItemMenu(TLUMEK_Fight& fight);
// The tooltip of the command under the pointer shows once the pointer has rested on it more
// than 500 ms, never while buttons are dragged.
bool TooltipDue(const TLUMEK_Fight& fight, uint8_t command);

// A stage picture set drawn onto the screen surface through its index in the named picture
// database, colour-keyed: one cell of it, or the whole picture. A set not loaded or not in the
// database draws nothing.
void DrawSetCell(std::string_view set, int32_t x, int32_t y, const Rect& source);
void DrawWholeSet(std::string_view set, int32_t x, int32_t y);

// The blinking label colour and a camp's label colour.
uint16_t BlinkColour(const TLUMEK_Fight& fight);
uint16_t CampColour(const TLUMEK_Fight& fight, uint8_t camp);
