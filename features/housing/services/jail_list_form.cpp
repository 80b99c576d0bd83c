/*
 * Shows the prisoners as rows of name and release time and turns a click on a row into a rescue
 * question and, after OK, a request. OpenJailList only notes the mode and the jail; ShowList,
 * called once Prisoners is filled, makes the text lines that drawing and clicks work from.
 * MouseDown stores the picked line in Current, which ConfirmRescue later uses as an index into
 * Prisoners, so lines and prisoners must keep the same order.
 */
#include "features/housing/services/jail_list_form.h"

#include <algorithm>

#include "base/game_date_text.h"
#include "net/requests_services.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_scroll.h"
#include "world/role/own_role_id.h"

namespace {

constexpr int32_t kJailThumbMin = 78, kJailThumbMax = 250, kJailUpTop = 60;
constexpr int32_t kJailScrollLeft = 260;
constexpr int32_t kJailRowLeft = 10, kJailRowRight = 224, kJailRowTop = 80, kJailRowStep = 21,
                  kJailRowHeight = 16, kJailTimeLeft = 146;
constexpr uint16_t kJailCyan = 0x07FF, kJailGreen = 0x07E0, kJailYellow = 0xFFE0,
                   kJailWhite = 0xFFFF, kJailRed = 0xF800;

}  // namespace

Tvwo_PureListForm::Tvwo_PureListForm() {
  SetBounds(290, 85, 260, 300);
  Picture = FindKitPicture("add011");
  track_ = FindKitPicture("scr004");
  CloseButton->SetBounds(253, 5, 16, 16);
  PlaceScrollParts(kJailUpTop, kJailThumbMin, kJailThumbMax);
  UpButton->SetLeft(kJailScrollLeft);
  DownButton->SetLeft(kJailScrollLeft);
  Thumb->SetLeft(kJailScrollLeft + 1);
  PageLines = kPageRows;
  for (Twb_GrBasic* part : {static_cast<Twb_GrBasic*>(CloseButton),
                            static_cast<Twb_GrBasic*>(UpButton),
                            static_cast<Twb_GrBasic*>(DownButton),
                            static_cast<Twb_GrBasic*>(Thumb)}) {
    part->Visible = part->Enabled = true;
  }
  Enabled = true;
}

void Tvwo_PureListForm::ShowList(uint8_t mode) {
  Mode = mode;
  NameLines.clear();
  TimeLines.clear();
  for (const JailEntry& prisoner : Prisoners) {
    NameLines.push_back(prisoner.name);
    TimeLines.push_back(GameMonthDayText(uint32_t(prisoner.time)));
  }
  LineCount = int32_t(NameLines.size());
  PageLines = kPageRows;
  // With 25 prisoners 10 rows are shown and TopLine can reach 15; with 4 prisoners 4 rows are
  // shown and TopLine becomes 0.
  ShownRows = std::min(LineCount, kPageRows);
  // A shorter list than the last one must not leave rows past its end.
  TopLine = std::clamp(TopLine, 0, std::max(0, LineCount - kPageRows));
  PlaceThumb();
  ShowModalForm(this);
}

int32_t Tvwo_PureListForm::LineAt(int32_t x, int32_t y) const {
  if (x < kJailRowLeft || x > kJailRowRight) return -1;
  for (int32_t row = 0; row < ShownRows; ++row) {
    const int32_t top = kJailRowTop + kJailRowStep * row;
    if (y >= top && y <= top + kJailRowHeight) return TopLine + row;
  }
  return -1;
}

void Tvwo_PureListForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  // The mouse comes in surface coordinates, while LineAt expects them relative to the window.
  const int32_t line = LineAt(x - Left, y - Top);
  if (line < 0 || line >= int32_t(NameLines.size())) return;
  // The line is picked in view mode as well, where it only changes the highlight; the question
  // needs rescue mode.
  Current = line;
  if (Mode != kRescueMode || !OKCancelForm) return;
  // The answer arrives later, so the callback goes through the registered window instead of
  // holding this, and does nothing when none is registered.
  OKCancelForm->Ask(0, "是否花费十万银两救出" + NameLines[size_t(line)],
                    [](bool confirmed, int32_t) {
                      if (PureListForm) PureListForm->ConfirmRescue(confirmed);
                    });
}

void Tvwo_PureListForm::ConfirmRescue(bool confirmed) {
  // The list may have been refilled while the question was open.
  if (!confirmed || Mode != kRescueMode || Current < 0 || Current >= int32_t(Prisoners.size()))
    return;
  const JailEntry& prisoner = Prisoners[size_t(Current)];
  if (ServiceRequests* sender = ServiceSender())
    sender->SendMercenaryChoice(uint16_t(JailMap), prisoner.id);
  // The name is copied out of the list, so it stays available after the prisoners are refilled.
  LastRescuedName = prisoner.name;
}

void Tvwo_PureListForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitPictureRect(track_, Left + 270, Top + 85, Rect{0, 0, 10, 100}, true);
  DrawKitPictureRect(track_, Left + 270, Top + 125, Rect{0, 150, 10, 300}, true);
  // The title is centred by counting 10 pixels for each byte: 12 bytes in a width of 260 start at
  // (260 - 120) / 2 = 70.
  DrawKitText(2, Left + (Width - int32_t(Title.size()) * 10) / 2, Top + 15, 1, Title, 24, 224, 0,
              kJailCyan, 0);
  if (Mode == kRescueMode) {
    DrawKitText(0, Left + 38, Top + 43, 1, "救人请点选下列狱中玩家姓名", 16, 224, 0, kJailGreen,
                0);
  }
  DrawKitText(0, Left + 42, Top + 63, 1, "玩家姓名", 16, 128, 0, kJailYellow, 0);
  DrawKitText(0, Left + 177, Top + 63, 1, "出狱时间", 16, 128, 0, kJailYellow, 0);
}

void Tvwo_PureListForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // A mouse outside the window gives -1, which equals no line, so no row is drawn as hot.
  const int32_t hot = MouseInside(handler) ? LineAt(handler.MouseX - Left, handler.MouseY - Top)
                                           : -1;
  const int32_t ownId = OwnRoleId();
  for (int32_t row = 0; row < ShownRows; ++row) {
    const int32_t line = TopLine + row;
    // ShownRows dates from the last ShowList while TopLine moves with scrolling, so each line is
    // checked against the list before it is read.
    if (line >= int32_t(NameLines.size())) break;
    const int32_t y = Top + kJailRowTop + kJailRowStep * row;
    const auto drawLine = [&](uint8_t transparent, int32_t wrap, uint16_t back, uint16_t colour) {
      DrawKitText(0, Left + kJailRowLeft, y, transparent, NameLines[size_t(line)], 16, wrap, back,
                  colour, 0);
      DrawKitText(0, Left + kJailTimeLeft, y, transparent, TimeLines[size_t(line)], 16, wrap,
                  back, colour, 0);
    };
    // The row under the mouse takes precedence over the mark on the player's own entry, which is
    // made in view mode only. Prisoners is checked for length separately because it can be
    // refilled before ShowList remakes the lines.
    if (line == hot) {
      drawLine(0, 144, kJailRed, kJailYellow);
    } else if (Mode == kViewMode && line < int32_t(Prisoners.size()) &&
               Prisoners[size_t(line)].id == ownId) {
      drawLine(0, 128, kJailRed, kJailWhite);
    } else {
      drawLine(1, 128, 0, kJailWhite);
    }
    // The picked line is drawn a second time in yellow over whichever case came before.
    if (line == Current) drawLine(1, 128, 0, kJailYellow);
  }
  DrawChildren(handler);
}

Tvwo_PureListForm& JailListForm() {
  return RegisteredForm(PureListForm);
}

void OpenJailList(int32_t mode, int32_t jailMap) {
  Tvwo_PureListForm& window = JailListForm();
  window.Mode = uint8_t(mode);
  window.JailMap = jailMap;
}
