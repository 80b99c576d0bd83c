/*
 * Fills a wedding calendar from the server's list and lets the player make one tentative choice in
 * it. LoadBookings reads the cells and dates, MouseDown asks about a free or own cell on the
 * shared OK/cancel box, and the confirmed answer changes the local cells alone. The request leaves
 * when ConfirmClick finds a choice that was not there at loading. OwnAtLoad, OwnNow and Selected
 * carry that state between the steps.
 */
#include "features/society/weddings/book_wedding.h"

#include <algorithm>
#include <cstdio>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "base/item_table.h"
#include "base/text_utils.h"
#include "features/society/org_pictures.h"
#include "features/society/weddings/wedding_record.h"
#include "features/trade/unregister_window.h"
#include "net/requests_mail.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/colours.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/items/pets/pet_widgets.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/rules/item_rules.h"
#include "world/role/rules/text_checks.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Game time counts in quarter hours: 96 to a day, 30 days or 2880 to a month, 12 months or 34560
// to a year. A row covers three double hours, which is 24 quarters.
constexpr uint32_t kQuartersYear = 34560, kQuartersMonth = 2880, kQuartersDay = 96;
constexpr uint32_t kQuartersRow = 24;
constexpr int32_t kDaysInMonth = 30;
constexpr size_t kNameBytes = 16;
constexpr uint8_t kBookSubCode = 2;
constexpr char kFree[] = "   空   ";
constexpr uint16_t kHintBack = 0xA800;
constexpr int32_t kLineStep = 20, kCellWidth = 64;
constexpr int32_t kGridLeft = 104, kGridTop = 124, kColumnPitch = 72, kRowPitch = 42;
constexpr const char* kRowHours[TVorn_BookWedding::kRows] = {"子、丑、寅", "卯、辰、巳",
                                                             "午、未、申", "酉、戌、亥"};

// The first five cells (column x 4 + row) close as the day goes on: booking while the double
// hour is below the first limit, taking back while below the second; later cells stay open.
constexpr int32_t kBookBelow[] = {0, 0, 3, 6, 9};
constexpr int32_t kCancelBelow[] = {0, 2, 5, 8, 11};

// Column 1, row 0 is cell 4 and can be booked at double hour 8 but not at 9; column 1, row 1 is
// cell 5 and has no limit. Column and row must not be negative. An empty CellRef would count as
// open, so MouseDown tests Holds first.
bool BelowLimit(const int32_t (&limits)[5], int32_t column, int32_t row, int32_t hour) {
  const int32_t cell = column * TVorn_BookWedding::kRows + row;
  return cell >= 5 || hour < limits[cell];
}

void Notice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

std::string OwnName() {
  const Twb_Man* own = GetOwnMan();
  return own ? own->GetPlayerName() : std::string();
}

// Without a scene the hour counts as 0, which leaves the cells with a limit above 0 open.
int32_t CurrentDoubleHour() {
  return SceneCtrl ? SceneCtrl->gameHour : 0;
}

// The length of the first whole characters that start within the first 7 bytes.
size_t FirstLineBytes(std::string_view name) {
  size_t at = 0;
  while (at < name.size() && at < 7) at += uint8_t(name[at]) >= 0x80 ? 2 : 1;
  // A lead byte at the very end steps one past the name; the clamp keeps the later substr calls in
  // range.
  return std::min(at, name.size());
}

void DrawPlain(int32_t x, int32_t y, std::string_view text, int32_t width, uint16_t colour) {
  DrawKitText(0, x, y, 1, text, kLineStep, width, 0, colour, 0);
}

void DrawHint(int32_t x, int32_t y, std::string_view text, int32_t width, uint16_t colour) {
  DrawKitText(0, x, y, 0, text, kLineStep, width, kHintBack, colour, 0);
}

bool Inside(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}

}  // namespace

bool WeddingBookingAllowed(int32_t column, int32_t row, int32_t doubleHour) {
  return BelowLimit(kBookBelow, column, row, doubleHour);
}

bool WeddingCancelAllowed(int32_t column, int32_t row, int32_t doubleHour) {
  return BelowLimit(kCancelBelow, column, row, doubleHour);
}

// Five two-byte characters, 10 bytes, split into 8 and 2. Sixteen single-byte characters give 7
// and 7; the last two are left off the lines, while hovering draws the stored name.
std::array<std::string, 2> SplitBookerName(std::string_view name) {
  if (name.size() <= 8) return {std::string(name), {}};
  const size_t first = FirstLineBytes(name);
  std::string_view rest = name.substr(first);
  if (rest.size() > 8) rest = rest.substr(0, FirstLineBytes(rest));
  return {std::string(name.substr(0, first)), std::string(rest)};
}

TVorn_BookWedding::TVorn_BookWedding() {
  SetBounds(30, 100, 739, 370);
  Picture = OrgPicture("mag002");
  Visible = true;
  Enabled = true;
  OkButton = MakePetButton(this, "Buy002", false, 285, 303, 56, 30, [this] { ConfirmClick(); });
  CancelButton = MakePetButton(this, "Buy003", false, 407, 303, 56, 30, [this] { CloseWindow(); });
}

// Old cells and texts are cleared before reading, so a slot without a record stays free. A broken
// record ends the reading but keeps the records before it, and the window is still shown.
bool TVorn_BookWedding::LoadBookings(uint8_t mode, std::string_view payload) {
  if (payload.size() < 4) {
    WriteErrorLog("wedding bookings without their base time, dropped");
    return false;
  }
  const int32_t base = int32_t(LoadLe32(payload.data()));
  payload.remove_prefix(4);
  BaseTime = uint32_t(base);
  for (auto& column : Cells) column.fill({});
  for (auto* texts : {&PrizeText, &NameLine1, &NameLine2})
    for (auto& column : *texts) column.fill({});
  // A negative time sets no dates and empties the payload, so the loop below does not run and the
  // calendar opens with free cells.
  if (base < 0) {
    WriteErrorLog("wedding bookings with a negative base time: no bookings read");
    payload = {};
  } else {
    SetDates(BaseTime);
  }
  for (; !payload.empty(); payload.remove_prefix(kRecordBytes)) {
    if (payload.size() < kRecordBytes) {
      WriteErrorLog("wedding bookings: a record cut short at the end, dropped");
      break;
    }
    const uint8_t slot = uint8_t(payload[0]);
    // Slots count from 1. A number out of range would index outside Cells, so this test must stay
    // ahead of the At call.
    if (slot < 1 || slot > kColumns * kRows) {
      WriteErrorLog("wedding bookings: slot " + std::to_string(slot) +
                    " outside 1-32, rest dropped");
      break;
    }
    const auto record = ReadWeddingRecord(payload.substr(1));
    // Slots run down the rows first: slot 6 is column 1, row 1, since 5 / 4 = 1 and 5 % 4 = 1.
    const CellRef ref{uint8_t((slot - 1) / kRows), uint8_t((slot - 1) % kRows)};
    Cell& cell = At(ref);
    SetCellName(ref.column, ref.row, record->booker);
    std::string& prizeText = PrizeText[ref.column][ref.row];
    prizeText.clear();
    for (size_t i = 0; i < cell.prizes.size(); ++i) {
      const uint16_t id = record->prizes[i];
      // An id without an entry in the item table shows as "无", so the text keeps three parts.
      cell.prizes[i] = ItemIndexOf(id) ? ItemName(id) : "无";
      prizeText += "_" + cell.prizes[i];
    }
    // Each prize was added with a leading "_"; dropping the first turns "_A_B_C" into "A_B_C".
    prizeText.erase(0, 1);
  }
  const bool own = FindOwnBooking();
  // Tells a booking that came with the list from a tentative one: MouseDown refuses to take back
  // any booking while this is 1.
  if (own) HadOwnBooking = 1;
  Panel().ownWeddingBooked = own;
  Mode = mode;
  // FindOwnBooking has just set Selected. Keeping the cell in OwnAtLoad as well is what stops
  // ConfirmClick from sending this booking again.
  if (own) OwnAtLoad = OwnNow = Selected;
  ShowModalForm(this);
  return true;
}

// Month and day come from the remainders within the year and the month. Time 34272 gives month
// index 11 and day 28: the columns show 28 to 30 of month 12, then 1 to 5 of month 1. The last
// column is at most day 37, so one wrap is enough.
void TVorn_BookWedding::SetDates(uint32_t time) {
  const uint32_t month = time % kQuartersYear / kQuartersMonth;  // 0..11
  const int32_t firstDay = int32_t(time % kQuartersMonth / kQuartersDay) + 1;
  for (int32_t i = 0; i < kColumns; ++i) {
    int32_t day = firstDay + i;
    uint32_t shown = month + 1;
    if (day > kDaysInMonth) {
      day -= kDaysInMonth;
      shown = shown == 12 ? 1 : shown + 1;
    }
    char text[8];
    std::snprintf(text, sizeof text, "%2u", unsigned(shown));
    MonthText[size_t(i)] = text;
    std::snprintf(text, sizeof text, "%2d", day);
    DayText[size_t(i)] = text;
  }
}

std::string TVorn_BookWedding::Heading(int32_t column) const {
  return MonthText[size_t(column)] + "月" + DayText[size_t(column)] + "日";
}

// Writes the name and its two display lines together. Code that changed Cells directly would leave
// Paint showing the old lines. An empty name frees the cell.
void TVorn_BookWedding::SetCellName(int32_t column, int32_t row, const std::string& name) {
  Cells[size_t(column)][size_t(row)].name = CutText(name, kNameBytes);
  auto lines = SplitBookerName(Cells[size_t(column)][size_t(row)].name);
  NameLine1[size_t(column)][size_t(row)] = std::move(lines[0]);
  NameLine2[size_t(column)][size_t(row)] = std::move(lines[1]);
}

// Searches column by column, so the earliest day wins. Selected is overwritten on success and left
// alone on failure.
bool TVorn_BookWedding::FindOwnBooking() {
  const std::string own = OwnName();
  // Free cells hold an empty name: without a name of its own the role has no booking.
  if (own.empty()) return false;
  for (uint8_t c = 0; c < kColumns; ++c) {
    for (uint8_t r = 0; r < kRows; ++r) {
      if (Cells[c][r].name != own) continue;
      Selected = {c, r};
      return true;
    }
  }
  return false;
}

// Cells are 64 by 40 pixels on a pitch of 72 by 42, so the gaps between them belong to no cell.
// With the window at 30, 100, the cell in column 1, row 2 starts at 206, 308.
TVorn_BookWedding::CellRef TVorn_BookWedding::CellAt(int32_t x, int32_t y) const {
  for (uint8_t c = 0; c < kColumns; ++c) {
    for (uint8_t r = 0; r < kRows; ++r) {
      const int32_t left = Left + kGridLeft + kColumnPitch * c,
                    top = Top + kGridTop + kRowPitch * r;
      if (Inside(x, y, left, top, left + kCellWidth, top + 40)) return {c, r};
    }
  }
  return {};
}

// Selected is set before the checks, because the question's answer arrives later and acts on
// whatever Selected holds then.
void TVorn_BookWedding::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (Mode == kViewMode) return;
  Selected = CellAt(x, y);
  if (!Selected.Holds()) return;
  const Cell& cell = At(Selected);
  const int32_t hour = CurrentDoubleHour();
  if (!cell.name.empty()) {
    // Just a tentative choice of the own role passes: another booker's cell, or any booking when
    // the list already held an own one, ends here.
    if (HadOwnBooking == 1 || cell.name != OwnName()) return;
    if (!WeddingCancelAllowed(Selected.column, Selected.row, hour) || !OKCancelForm) return;
    // The callback captures nothing and looks the window up through its global, so an answer after
    // closing finds no window and does nothing.
    OKCancelForm->Ask(0, "确定要取消预约吗？", [](bool confirmed, int32_t) {
      if (BookWedding) BookWedding->CancelConfirmed(confirmed);
    });
    return;
  }
  if (!WeddingBookingAllowed(Selected.column, Selected.row, hour)) return Notice("预约时间已过");
  // One booking at a time. When this finds one, Selected has moved from the clicked free cell to
  // the booked one, so no question may follow.
  if (FindOwnBooking()) return Notice("这八天内不能重复预约");
  if (!OKCancelForm) return;
  OKCancelForm->Ask(0, "预约金2000两，确定要预约吗？", [](bool confirmed, int32_t) {
    if (BookWedding) BookWedding->BookConfirmed(confirmed);
  });
}

// Nothing is sent yet: the name is put in the cell and OwnNow remembers it for ConfirmClick. The
// calendar is shown as modal again whether the player agreed or not.
void TVorn_BookWedding::BookConfirmed(bool confirmed) {
  if (confirmed && Selected.Holds()) {
    SetCellName(Selected.column, Selected.row, TrimBlanks(OwnName()));
    OwnNow = Selected;
  }
  ShowModalForm(this);
}

void TVorn_BookWedding::CancelConfirmed(bool confirmed) {
  if (confirmed && Selected.Holds()) {
    SetCellName(Selected.column, Selected.row, {});
    // Clearing OwnNow too makes a later OK close the window without a request.
    Selected = OwnNow = {};
  }
  ShowModalForm(this);
}

// Sends when the list held no own booking and a tentative one exists now; otherwise OK just
// closes.
void TVorn_BookWedding::ConfirmClick() {
  if (Mode != kViewMode && !OwnAtLoad.Holds() && OwnNow.Holds()) {
    std::string data(1, char(kBookSubCode));
    // The slot's start in quarter hours: base time 960, column 2, row 3 gives 960 + 192 + 72 =
    // 1224. BaseTime must therefore stay as received.
    AppendLe32(data, BaseTime + kQuartersDay * OwnNow.column + kQuartersRow * OwnNow.row);
    if (MailRequests* sender = MailSender()) sender->SendWeddingCommand(data);
  }
  CloseWindow();
}

void TVorn_BookWedding::CloseWindow() {
  // A window that is not the global's current one is left alone, so a repeated call cannot release
  // another window.
  if (BookWedding.get() != this) return;
  UnregisterWindow(this);
  BookWedding.FreeLater();
}

void TVorn_BookWedding::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  for (int32_t i = 0; i < kColumns; ++i)
    DrawPlain(Left + 102 + kColumnPitch * i, Top + 99, Heading(i), kCellWidth, colour::kYellow);
  for (size_t c = 0; c < kColumns; ++c) {
    for (size_t r = 0; r < kRows; ++r) {
      const int32_t x = Left + kGridLeft + kColumnPitch * int32_t(c);
      const int32_t y = Top + kGridTop + kRowPitch * int32_t(r);
      if (Cells[c][r].name.empty()) {
        DrawPlain(x, y, kFree, kCellWidth, colour::kWhite);
        continue;
      }
      // The lines were split when the name was set, so painting does no text work for each frame.
      DrawPlain(x, y, NameLine1[c][r], kCellWidth, colour::kYellow);
      DrawPlain(x, y + kLineStep, NameLine2[c][r], kCellWidth, colour::kYellow);
    }
  }
}

void TVorn_BookWedding::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t mx = handler.MouseX, my = handler.MouseY;
  if (const CellRef hot = CellAt(mx, my); hot.Holds()) {
    const Cell& cell = At(hot);
    const int32_t x = Left + kGridLeft + kColumnPitch * hot.column;
    const int32_t y = Top + kGridTop + kRowPitch * hot.row;
    const bool free = cell.name.empty();
    // Drawn over the cell that Paint has just drawn, this time with the stored name instead of the
    // split lines, so it must come after Paint.
    DrawKitText(0, x, y, 0, free ? kFree : cell.name, kLineStep, kCellWidth, colour::kBlue,
                free ? colour::kWhite : colour::kYellow, 0);
    const std::string& prizes = PrizeText[hot.column][hot.row];
    if (!TrimBlanks(prizes).empty()) {
      // Estimates the text at 8 pixels a byte and moves the hint left when it would run past 750.
      // With Left 30, the mouse at 500 and 30 bytes the sum is 770, so the hint moves by 64.
      const int32_t shift = mx + Left + 8 * int32_t(prizes.size()) > 750 ? 64 : 0;
      DrawHint(mx - shift, my - 16, "抽奖礼品：" + prizes, 600, colour::kWhite);
    }
  }
  for (int32_t r = 0; r < kRows; ++r) {
    if (Inside(mx, my, Left + 64, Top + 121 + kRowPitch * r, Left + 98, Top + 163 + kRowPitch * r))
      DrawHint(mx, my - 16, kRowHours[r], 80, colour::kYellow);
  }
  if (Inside(mx, my, Left + 102, Top + 89, Left + 674, Top + 118))
    DrawHint(mx, my - 36, "游戏时间1日等于真实时间2小时", 120, colour::kYellow);
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
  DrawChildren(handler);
}

void OpenBookWedding(uint8_t mode, std::string_view payload) {
  // An open calendar keeps the player's tentative choice: a second list is not shown over it.
  if (BookWedding) return;
  // The form is made and registered before its data is read, so a failed load has to drop it
  // again; on success LoadBookings has already shown it.
  if (!RegisteredForm(BookWedding).LoadBookings(mode, payload)) DropForm(BookWedding);
}
