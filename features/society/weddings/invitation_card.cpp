/*
 * Turns a wedding record into the texts of a card and draws them over the card's picture.
 * LoadInvitationCard parses the message, makes and registers the form if none exists, and hands
 * the record to Load, which fills the strings that Paint later draws. Load can end in CloseWindow,
 * which may free the form at once, so nothing may touch the form after either call.
 */
#include "features/society/weddings/invitation_card.h"

#include <array>

#include "base/file_log.h"
#include "base/item_table.h"
#include "features/society/forget_window.h"
#include "features/society/org_pictures.h"
#include "features/society/weddings/wedding_record.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"

namespace {

// Time counts in eighths of a double hour: 12 double hours of 8 make a day of 96, 30 days a month
// and 12 months a year.
constexpr uint32_t kQuartersPerDay = 96, kQuartersPerMonth = 2880, kQuartersPerYear = 34560;
constexpr uint32_t kQuartersPerHour = 8;

// Each row of the day spans three double hours, named by its first and last.
struct DayPart {
  const char* first;
  const char* last;
};
constexpr std::array<DayPart, 4> kDayParts{
    {{"子", "寅"}, {"卯", "巳"}, {"午", "申"}, {"酉", "亥"}}};

// An id the item table does not hold, 0 among them, is no prize.
std::string PrizeName(uint16_t id) {
  const uint16_t index = ItemIndexOf(id);
  if (index == 0 || !ItemTable) return "无";
  return ItemTable->Slot(index).Name();
}

void DrawWhite(int32_t x, int32_t y, const std::string& text, int32_t width) {
  DrawKitText(0, x, y, 1, text, 20, width, 0, 0xFFFF, 0);
}

}  // namespace

TVorn_ReadInvit::TVorn_ReadInvit() {
  Twb_GrBasic::SetBounds(150, 110, 504, 261);
  Picture = OrgPicture("mag011");
}

TVorn_ReadInvit::~TVorn_ReadInvit() {
  ForgetWindow(this);
}

void TVorn_ReadInvit::SetTime(uint32_t time) {
  // Months and days count from 1. A time of 3000 gives month 3000 / 2880 + 1 = 2 and day 120 / 96
  // + 1 = 2; the 24 left of the day gives 24 / 8 / 3 = 1, the second part, 卯 to 巳.
  MonthText = std::to_string(time % kQuartersPerYear / kQuartersPerMonth + 1);
  DayText = std::to_string(time % kQuartersPerMonth / kQuartersPerDay + 1);
  const DayPart& part = kDayParts[time % kQuartersPerDay / kQuartersPerHour / 3];
  FirstHourName = part.first;
  LastHourName = part.last;
}

void TVorn_ReadInvit::Load(const WeddingRecord& record) {
  SetTime(record.time);
  BookerName = record.booker;
  if (!BookerName.empty()) {
    PrizeName1 = PrizeName(record.prizes[0]);
    PrizeName2 = PrizeName(record.prizes[1]);
    PrizeName3 = PrizeName(record.prizes[2]);
  }
  // Centres the name in the 128 pixels Paint gives it, at 8 pixels a byte: 6 bytes start at (128 -
  // 48) / 2 = 40. Past 16 bytes the offset turns negative and the name starts further left.
  NameOffset = (128 - 8 * int32_t(BookerName.size())) / 2;
  if (record.time == 0 && BookerName.empty()) {
    Reach<ChatPort>().AddNotice("婚礼已经结束", 0);
    return CloseWindow();
  }
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

void TVorn_ReadInvit::CloseWindow() {
  ForgetWindow(this);
  // Last: without a window manager the global frees this window at once.
  if (ReadInvitForm.get() == this) ReadInvitForm.FreeLater();
}

void TVorn_ReadInvit::MouseDown(TShiftState, int32_t, int32_t) {
  CloseWindow();
}

void TVorn_ReadInvit::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  const int32_t y = Top + 93;
  DrawWhite(Left + 43 + NameOffset, y, BookerName, 128);
  DrawWhite(Left + 223, y, MonthText, 20);
  DrawWhite(Left + 270, y, DayText, 20);
  DrawWhite(Left + 322, y, FirstHourName, 20);
  DrawWhite(Left + 389, y, LastHourName, 20);
  DrawWhite(Left + 43, Top + 132, "    京  ", 100);
  DrawWhite(Left + 143, Top + 200, PrizeName1 + "，" + PrizeName2 + "，" + PrizeName3, 300);
}

void TVorn_ReadInvit::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}

void LoadInvitationCard(const std::string& data) {
  const std::optional<WeddingRecord> record = ReadWeddingRecord(data);
  if (!record) {
    return WriteClientLog("invitation card of " + std::to_string(data.size()) +
                          " bytes, short of a wedding record; not shown");
  }
  if (!ReadInvitForm) {
    ReadInvitForm.Create();
    if (MenuHandler) MenuHandler->AddForm(ReadInvitForm.get());
  }
  ReadInvitForm->Load(*record);
}
