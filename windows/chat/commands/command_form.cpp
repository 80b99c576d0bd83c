/*
 * Draws the command panel and turns mouse input on its icon places into command numbers. The
 * buttons hold no command of their own: on every draw they ask the form for the icon and drag
 * number of their place, worked out from the current page and its first visible row. A left press
 * stores the pending command and starts a countdown that runs in Draw, which hides the panel and
 * hands the number to ButtonClicked. A right press carries the icon on the cursor, and its release
 * passes the button and the widget under the mouse to ButtonDropped.
 */
#include "windows/chat/commands/command_form.h"

#include "base/now_time.h"
#include "gfx/text_setting.h"
#include "ui/kit_draw.h"
#include "ui/ports/kit_port.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_scroll.h"
#include "windows/chat/commands/command_tables.h"
#include "windows/chat/control_buttons.h"
#include "windows/chat/control_form.h"
#include "world/scene/client_switches.h"

namespace {

// The highest first row of each page: the second page can scroll down by one row, the others stay
// at 0.
constexpr int32_t kPanelScrollMax[6] = {0, 1, 0, 0, 0, 0};
// The scroll bar's arrows, track and thumb: those of the usual 26 x 166 bar.
constexpr int32_t kScrollArrowWidth = 18, kScrollArrowHeight = 20;
constexpr int32_t kScrollTrackWidth = 10, kScrollTrackLength = 110;
constexpr int32_t kScrollThumbWidth = 24, kScrollThumbLength = 20;
// A pressed button returns to its resting frame after this many drawn frames.
constexpr int32_t kPressedFrames = 3;

// The switch is read on each call, so a change shows in the icons, hints and drag numbers without
// rebuilding the panel.
bool GmShown() {
  return GmSwitch != 0;
}

}  // namespace

// ---- Twb_CommandButton ----

Twb_CommandButton::Twb_CommandButton(Twb_GrBasic* parent, int32_t column, int32_t row)
    : Twb_Button(parent), Column(column), Row(row) {
  // The last row stands one pixel lower than the 40-pixel step gives: rows 0 to 2 are at 177, 217
  // and 257, row 3 at 298 instead of 297.
  SetBounds(85 + 40 * column, row == 3 ? 298 : 177 + 40 * row, 36, 36);
  SetShowHint(true);
  Visible = true;
  Enabled = true;
}

void Twb_CommandButton::Paint() {
  if (DragNumber == -1 || Picture < 0) return;
  const Point at = ScreenPos();
  // The button's frames lie side by side in one picture, so State 1 draws the columns from 36 to
  // 72.
  const int32_t left = State * Width;
  DrawKitPictureRect(Picture, at.x, at.y, Rect{left, 0, left + Width, Height}, true);
  if (State == 1 && ++PressCount >= kPressedFrames) {
    State = 0;
    PressCount = 0;
  }
}

void Twb_CommandButton::Draw(Twb_MenuHandler& handler) {
  auto* form = static_cast<Twb_CommandForm*>(Parent);
  const int32_t index = form->DisplayIndex(Column, Row);
  // Picture and drag number are refreshed before the visibility tests, because the page or scroll
  // may have changed; the mouse handlers rely on these values.
  Picture = form->GetIconPicture(form->CurrentPage, index);
  DragNumber = form->GetDragNumber(form->CurrentPage, index);
  if (!Visible || DragNumber == -1) return;
  Paint();
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
}

void Twb_CommandButton::ShowHint() {
  auto* form = static_cast<Twb_CommandForm*>(Parent);
  const std::string hint = form->GetHintText(form->CurrentPage, form->DisplayIndex(Column, Row));
  if (hint.empty() || DragNumber == -1) return;
  const Point at = ScreenPos();
  // The box allows 8 pixels for each byte of the hint plus 4 for the margin, so a 10-byte hint
  // gets 84 pixels.
  FillKitRect(Rect{at.x, at.y, at.x + int32_t(hint.size()) * 8 + 4, at.y + 19}, 0xFFE0);
  DrawKitText(0, at.x + 2, at.y + 2, 1, hint, 15, 400, 0, 0x0841, 0);
}

void Twb_CommandButton::MouseDown(TShiftState, int32_t, int32_t) {
  if (DragNumber == -1) return;
  State = 1;
  PressCount = 0;
  static_cast<Twb_CommandForm*>(Parent)->ButtonDown(Column, Row);
}

void Twb_CommandButton::RightMouseDown(TShiftState, int32_t, int32_t) {
  if (!Enabled || DragNumber == -1) return;
  Carried = true;
  if (MenuHandler) MenuHandler->RightDragSource = this;
  SetKitCursorIcon(Picture);
  Reach<KitPort>().SetCursorCarrying(true, false);
}

void Twb_CommandButton::RightMouseUp(TShiftState, int32_t, int32_t) {
  // A release without a carry begun on this button is ignored. Otherwise the drag source and
  // cursor are reset before the drop is handled, even when there is no widget under the mouse.
  if (!Carried) return;
  Carried = false;
  Twb_GrBasic* target = nullptr;
  if (MenuHandler) {
    MenuHandler->RightDragSource = nullptr;
    target = MenuHandler->MouseOverWidget();
  }
  Reach<KitPort>().SetCursorCarrying(false, false);
  static_cast<Twb_CommandForm*>(Parent)->ButtonDropped(*this, target);
}

// ---- Twb_CommandForm ----

Twb_CommandForm::Twb_CommandForm() {
  SetBounds(150, 30, 523, 458);
  SetBorderWidth(0);
  background_ = FindKitPicture("frm001");
  const bool simplified = TraditionalTextSetting == 0;
  for (int32_t page = 1; page <= kCommandPages; ++page) {
    auto* tab = new Twb_TabButton(this);
    // Tabs are 56 wide but stand 50 apart, so neighbours overlap by 6 pixels; Draw settles which
    // one lies on top.
    tab->SetBounds(83 + 50 * (page - 1), 153, 56, 20);
    tab->Picture = FindKitPicture(CommandTabPicture(page, simplified));
    tab->Id = page;
    tab->Visible = true;
    tab->Enabled = true;
    tab->OnClick = [this, page] { TabClicked(page); };
    Tabs[size_t(page - 1)] = tab;
    auto& pictures = Pictures[size_t(page - 1)];
    pictures.fill(-1);
    // Pictures are loaded for the full icon count whatever the switch says now, since GmShown may
    // change later. Places past the count keep -1.
    for (int32_t i = 0; i < CommandIconCount(page, true); ++i) {
      pictures[size_t(i)] = FindKitPicture(CommandPictureName(page, i));
    }
  }
  for (int32_t row = 0; row < kRows; ++row) {
    for (int32_t column = 0; column < kColumns; ++column) {
      Buttons[size_t(row * kColumns + column)] = new Twb_CommandButton(this, column, row);
    }
  }
  ScrollBar = new Twb_ScrollBar(this);
  ScrollBar->SetBounds(406, 173, 26, 166);
  ScrollBar->UpPicture = FindKitPicture("scr001");
  ScrollBar->DownPicture = FindKitPicture("scr002");
  ScrollBar->ThumbPicture = FindKitPicture("scr003");
  ScrollBar->Step = 1;
  ScrollBar->PageStep = 1;
  ScrollBar->ArrowWidth = kScrollArrowWidth;
  ScrollBar->ArrowHeight = kScrollArrowHeight;
  ScrollBar->TrackWidth = kScrollTrackWidth;
  ScrollBar->TrackLength = kScrollTrackLength;
  ScrollBar->ThumbWidth = kScrollThumbWidth;
  ScrollBar->ThumbLength = kScrollThumbLength;
  ScrollBar->Visible = true;
  ScrollBar->Enabled = true;
  ScrollBar->OnChange = [this] { ScrollChanged(ScrollBar->Position); };
  CloseButton = new Twb_CloseButton(this);
  CloseButton->SetBounds(432, 70, 16, 16);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->Visible = true;
  CloseButton->Enabled = true;
  // This must follow the creation of the tabs and the scroll bar, as TabClicked uses both.
  TabClicked(1);
  LastHelpTime = LastOrgRequestTime = wb_NowTime;
}

int32_t Twb_CommandForm::DisplayIndex(int32_t column, int32_t row) const {
  // On a page scrolled to first row 1, column 3 of visible row 2 gives (2 + 1) * 8 + 3 = 27.
  return (row + FirstRow[size_t(CurrentPage - 1)]) * kColumns + column;
}

void Twb_CommandForm::ButtonDown(int32_t column, int32_t row) {
  const int32_t index = DisplayIndex(column, row);
  if (GetDragNumber(CurrentPage, index) == -1) return;
  // A second press during the countdown replaces the pending command and starts the count again.
  PendingCommand = CommandPageBase(CurrentPage) + index;
  Countdown = kClickFrames;
}

// The index is checked but the page is not: it must be 1 to 6, as it goes straight into the array.
int32_t Twb_CommandForm::GetIconPicture(int32_t page, int32_t index) const {
  if (index < 0 || index >= CommandIconCount(page, GmShown())) return -1;
  return Pictures[size_t(page - 1)][size_t(index)];
}

int32_t Twb_CommandForm::GetDragNumber(int32_t page, int32_t index) const {
  return CommandDragNumber(page, index, GmShown());
}

std::string Twb_CommandForm::GetHintText(int32_t page, int32_t index) const {
  if (index < 0 || index >= CommandIconCount(page, GmShown())) return {};
  return CommandHint(page, index);
}

void Twb_CommandForm::TabClicked(int32_t page) {
  if (page < 1 || page > kCommandPages) return;
  CurrentPage = page;
  for (Twb_TabButton* tab : Tabs) tab->SetDown(tab->Id == page ? 1 : 0);
  // The page's remembered first row is handed back to the bar, so each page keeps its own scroll
  // position.
  ScrollBar->SetRange(0, kPanelScrollMax[page - 1], FirstRow[size_t(page - 1)]);
}

void Twb_CommandForm::ScrollChanged(int32_t position) {
  FirstRow[size_t(CurrentPage - 1)] = position;
}

// A drop on a shortcut button fills that button; a drop anywhere else, even on no widget, adds the
// command through AddCommandShortcut.
void Twb_CommandForm::ButtonDropped(Twb_CommandButton& button, Twb_GrBasic* target) {
  if (!ControlForm) return;
  if (auto* tag = dynamic_cast<Twb_TagButton*>(target)) {
    ControlForm->StoreCommandShortcut(*tag, button.DragNumber, button.Picture);
    return;
  }
  ControlForm->AddCommandShortcut(button.DragNumber);
}

void Twb_CommandForm::Paint() {
  DrawKitPicture(background_, Left, Top, true);
}

void Twb_CommandForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // The count goes down once per draw while the panel is visible: from 6, the sixth draw hides the
  // panel and runs the command. The panel is hidden first, and the return skips painting it in
  // that frame.
  if (Countdown > 0 && --Countdown == 0) {
    if (MenuHandler) MenuHandler->ShowForm(this, false);
    ButtonClicked(PendingCommand);
    return;
  }
  Paint();
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
  // The current tab is drawn after the others so that it covers the overlapping edges of its
  // neighbours.
  for (int32_t page = kCommandPages; page >= 1; --page) {
    if (page != CurrentPage) Tabs[size_t(page - 1)]->Draw(handler);
  }
  Tabs[size_t(CurrentPage - 1)]->Draw(handler);
  for (Twb_CommandButton* button : Buttons) button->Draw(handler);
  ScrollBar->Draw(handler);
  CloseButton->Draw(handler);
}
