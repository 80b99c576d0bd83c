/*
 * Builds the controls common to the character sheets: MakeSheetFrame positions the given form,
 * adds a name label, two page arrows and a close button as its children, and returns pointers to
 * the first three.
 */
#include "windows/skills/sheet_frame.h"

#include <utility>

#include "ui/kit_draw.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_label.h"
#include "windows/chat/colours.h"
#include "windows/skills/sheet_labels.h"
#include "world/role/rules/battle_running.h"

namespace {

// Both arrows share y 95 and the size 36 x 20; the caller's step is moved into the button.
Twb_Button* MakeSheetArrow(Twb_Form& sheet, const char* picture, int32_t left,
                           TNotifyEvent step) {
  auto* arrow = new Twb_Button(&sheet);
  arrow->SetBounds(left, 95, 36, 20);
  arrow->Picture = FindKitPicture(picture);
  arrow->OnClick = std::move(step);
  return arrow;
}

}  // namespace

SheetFrame MakeSheetFrame(Twb_Form& sheet, TNotifyEvent prevPage, TNotifyEvent nextPage) {
  sheet.SetBounds(150, 30, 523, 458);
  SheetFrame frame;
  frame.name = MakeSheetLabel(sheet, 71, 202, 128, colour::kWhite, "", SheetAlign::kCentre);
  frame.prev = MakeSheetArrow(sheet, "arr201", 267, std::move(prevPage));
  frame.next = MakeSheetArrow(sheet, "arr202", 340, std::move(nextPage));
  auto* close = new Twb_CloseButton(&sheet);
  close->SetBounds(432, 70, 16, 16);
  close->Picture = FindKitPicture("cls002");
  close->OnClick = [] {
    // Without a running battle the port is not reached for.
    if (BattleRunning()) Reach<BattleStagePort>().CancelCommand();
  };
  return frame;
}
