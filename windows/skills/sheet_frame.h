// What both character sheets have on every page: their place on the screen, the own player's name
// under the portrait, the two page arrows and the close button, whose press in a battle also
// drops the battle's pending command.
#pragma once

#include "ui/wb_menu.h"

class Twb_Button;
class Twb_FixedLabel;

struct SheetFrame {
  Twb_FixedLabel* name = nullptr;  // shown with the sheet
  Twb_Button* prev = nullptr;
  Twb_Button* next = nullptr;
};

// Places the sheet at (150, 30), 523 x 458, and makes the controls; the arrows fire the steps.
SheetFrame MakeSheetFrame(Twb_Form& sheet, TNotifyEvent prevPage, TNotifyEvent nextPage);
