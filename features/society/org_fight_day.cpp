/*
 * Books a siege slot: ShowBooking unpacks the server's message into the offered date and eight
 * booking records, then shows the window as modal. PickSlot opens the pop-up, whose MouseDown
 * keeps the choice in Id; Paint and Confirm fetch it through TakeChosenSlot, and Confirm sends it.
 * Lines count from 0 when drawn or hit, but Id and the slot codes count from 1, so each crossing
 * shifts by one. The pop-up asks the window which slots are booked, and the window owns the
 * pop-up.
 */
#include "features/society/org_fight_day.h"

#include <cstdio>

#include "base/display_text.h"
#include "base/file_log.h"
#include "features/society/headquarters_names.h"
#include "features/society/siege_time_slots.h"
#include "features/trade/unregister_window.h"
#include "net/requests_services.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "windows/chat/colours.h"
#include "world/men/managers/org_manager.h"
#include "world/role/own_role.h"

namespace {

// The pop-up's first line reads kFirstPopLine instead of the first slot.
constexpr char kFirstPopLine[] = "14:00?5:30";
constexpr uint8_t kBookingSubCode = 10;
constexpr int32_t kPopX = 402, kPopY = 280;
constexpr int32_t kLineLeft = 4, kLineRight = 98, kLineTop = 10, kLineStep = 18;

struct LineLook {
  uint16_t font, back;
};

// By the mouse over the line, then the line booked.
LineLook PopLineLook(bool hot, bool booked) {
  // Tested first, so a booked line keeps its look under the mouse and does not seem selectable.
  if (booked) return {colour::kRed, 0};
  return hot ? LineLook{colour::kGreen, colour::kRed} : LineLook{colour::kDark, 0};
}

void DrawBookingText(const Twb_GrBasic& window, int32_t x, int32_t y, std::string_view text,
                     uint16_t colour, int32_t width = 300) {
  const Point at = window.ScreenPos();
  DrawKitText(0, at.x + x, at.y + y, 1, text, 18, width, 0, colour, 0);
}

uint8_t CurrentHeadquarters() {
  // Entry 0 holds the number of the current headquarters, while entries 1 to 8 hold the
  // organisations that own them. Without a manager the answer is 0, which HeldByOwnOrganisation
  // refuses.
  return OrgManager ? uint8_t(OrgManager->territories[0] & 0xFF) : 0;
}

bool HeldByOwnOrganisation(uint8_t headquarters) {
  return OrgManager && wb_Role1 && headquarters >= 1 && headquarters <= 8 &&
         OrgManager->territories[headquarters] == wb_Role1->GetOrgId();
}

}  // namespace

// ---- The pop-up ----

TVorn_OrgFightTimePop::TVorn_OrgFightTimePop(const TVorn_SetOrgFightDay& owner) : owner_(owner) {
  SetBounds(kPopX, kPopY, 105, 109);
  Picture = FindKitPicture("org009");
  Enabled = true;
  Id = -1;
}

int32_t TVorn_OrgFightTimePop::LineAt(int32_t x, int32_t y) const {
  x -= Left;
  y -= Top;
  if (x < kLineLeft || x >= kLineRight || y < kLineTop) return -1;
  const int32_t line = (y - kLineTop) / kLineStep;
  return line < kLines ? line : -1;
}

void TVorn_OrgFightTimePop::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  DrawKitPicture(Picture, Left, Top, false);
  const int32_t hot = LineAt(handler.MouseX, handler.MouseY);
  for (int32_t line = 0; line < kLines; ++line) {
    const LineLook look = PopLineLook(line == hot, owner_.IsSlotBooked(line));
    DrawKitText(0, Left + kLineLeft, Top + kLineTop + kLineStep * line, look.back == 0 ? 1 : 0,
                Texts[size_t(line)], 15, 96, look.back, look.font, 0);
  }
  // Drawn after the lines so that the hint naming the booking headquarters lies over them.
  if (hot >= 0 && owner_.IsSlotBooked(hot)) {
    DrawKitText(0, handler.MouseX + 15, handler.MouseY, 0, owner_.BookedText(hot), 15, 300,
                colour::kBlue, colour::kWhite, 0);
  }
  DrawChildren(handler);
}

void TVorn_OrgFightTimePop::MouseDown(TShiftState, int32_t, int32_t) {
  if (!MenuHandler) return;
  // Uses the handler's mouse position as Draw does, so the line that looked hot is the one taken.
  const int32_t line = LineAt(MenuHandler->MouseX, MenuHandler->MouseY);
  // A press on a booked line or beside the lines leaves the earlier choice in Id.
  if (line >= 0 && !owner_.IsSlotBooked(line)) Id = line + 1;
}

// ---- The booking window ----

TVorn_SetOrgFightDay::TVorn_SetOrgFightDay() {
  SetBounds(290, 110, 238, 150);
  Picture = FindKitPicture("add007");
  FramePicture = FindKitPicture("yes003");
  Enabled = true;
  struct Place {
    Twb_Button** button;
    const char* picture;
    int32_t left, top, width, height;
    TNotifyEvent onClick;
  };
  const Place places[] = {
      {&OkButton, "yes001", 60, 250, 48, 20, [this] { Confirm(); }},
      {&CancelButton, "yes002", 145, 250, 48, 20, [this] { Close(); }},
      {&PickButton, "ivt005", 216, 151, 17, 20, [this] { PickSlot(); }},
  };
  for (const Place& place : places) {
    *place.button = new Twb_Button(this);
    (*place.button)->Picture = FindKitPicture(place.picture);
    (*place.button)->SetBounds(place.left, place.top, place.width, place.height);
    (*place.button)->OnClick = place.onClick;
  }
  Pop = new TVorn_OrgFightTimePop(*this);
  // The pop-up is a form of its own in the handler and not a child of this window, hence the
  // explicit removal in Close and the delete in the destructor.
  if (MenuHandler) MenuHandler->AddForm(Pop);
}

TVorn_SetOrgFightDay::~TVorn_SetOrgFightDay() {
  delete Pop;
}

bool TVorn_SetOrgFightDay::ShowBooking(std::string_view data) {
  if (data.size() < 2) {
    WriteErrorLog("message 181/11 without its date, dropped");
    return false;
  }
  // Low byte first: bytes 1 and 2 give 1 + 2 * 256 = 513. The casts keep bytes above 127 from
  // turning negative.
  OfferedDate = DateTimeToText(double(uint8_t(data[0]) | uint8_t(data[1]) << 8));
  OwnBooking.clear();
  data.remove_prefix(2);
  if (data.size() % 2 != 0) WriteErrorLog("message 181/11: a booking record cut short, dropped");
  for (size_t i = 0; i < Bookings.size(); ++i) {
    // A record needs both its bytes: five bytes fill two records and the odd one is dropped. The
    // rest get slot 0, which matches no line because codes start at 1.
    Bookings[i] = 2 * i + 2 <= data.size() ? Booking{uint8_t(data[2 * i]), uint8_t(data[2 * i + 1])}
                                           : Booking{};
  }
  const uint8_t current = CurrentHeadquarters();
  for (const Booking& booking : Bookings) {
    // Headquarters 0 fails the ownership test, so absent records cannot count as the own booking.
    // If several records match, the last one stands.
    if (booking.headquarters == current && HeldByOwnOrganisation(current))
      OwnBooking = BookingText(booking.slot);
  }
  if (!MenuHandler) return true;
  MenuHandler->ShowForm(this, true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
  return true;
}

std::string TVorn_SetOrgFightDay::BookingText(int32_t slot) const {
  if (slot < 1 || slot > 5) return {};
  char text[64];
  // The date is padded to 12 characters so that the times line up; Paint builds the changed
  // booking in the same layout.
  std::snprintf(text, sizeof text, "%-12s%s", OfferedDate.c_str(), kSiegeTimeSlots[slot - 1]);
  return text;
}

void TVorn_SetOrgFightDay::FillSlots() {
  // These texts are for display only: Confirm sends the line's number, so the wording of a line
  // does not affect the request.
  for (size_t i = 0; i < Pop->Texts.size(); ++i) Pop->Texts[i] = kSiegeTimeSlots[i];
  Pop->Texts[0] = kFirstPopLine;
}

void TVorn_SetOrgFightDay::PickSlot() {
  FillSlots();
  ChosenSlot.clear();
  // Id must be reset along with the text, or the next Paint would bring the old choice back
  // through TakeChosenSlot.
  Pop->Id = -1;
  Twb_PopForm::PopupAt(*Pop, kPopX, kPopY);
}

bool TVorn_SetOrgFightDay::IsSlotBooked(int32_t line) const {
  for (const Booking& booking : Bookings)
    if (booking.slot == line + 1) return true;
  return false;
}

std::string TVorn_SetOrgFightDay::BookedText(int32_t line) const {
  std::string text;
  for (const Booking& booking : Bookings) {
    // When two records name the same slot, the later one is shown.
    if (booking.slot == line + 1)
      text = std::string(HeadquartersName(booking.headquarters)) + "已预定";
  }
  return text;
}

void TVorn_SetOrgFightDay::TakeChosenSlot() {
  const int32_t line = Pop->ChosenLine();
  // With Id at -1 the text stays as it is, which after PickSlot means empty.
  if (line >= 1 && line <= TVorn_OrgFightTimePop::kLines) ChosenSlot = Pop->Texts[size_t(line - 1)];
}

void TVorn_SetOrgFightDay::Confirm() {
  // Fetched once more because the choice may have been made after the last Paint. With no slot
  // chosen, OK merely closes the window.
  TakeChosenSlot();
  if (!ChosenSlot.empty()) {
    if (auto* sender = ServiceSender())
      sender->SendServiceRequest(kBookingSubCode, 0, uint8_t(Pop->ChosenLine()));
  }
  Close();
}

void TVorn_SetOrgFightDay::Close() {
  if (SetOrgFightDay.get() != this) return;
  if (MenuHandler) {
    // The handler must let go of the pop-up before the window is freed, since the destructor
    // deletes it and the handler would be left with a dangling pointer.
    if (MenuHandler->Popup == Pop) MenuHandler->Popup = nullptr;
    MenuHandler->CancelShow(Pop);
    MenuHandler->RemoveForm(Pop);
  }
  UnregisterWindow(this);
  SetOrgFightDay.FreeLater();
}

void TVorn_SetOrgFightDay::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  // The field is joined from two pieces of one picture: the first starts at 105 and is 106 wide,
  // so the second, the right end, follows at 211.
  DrawKitPictureRect(FramePicture, Left + 105, Top + 145, {0, 0, 106, 32}, true);
  DrawKitPictureRect(FramePicture, Left + 211, Top + 145, {130, 0, 158, 32}, true);
  DrawBookingText(*this, 103, 15, HeadquartersName(CurrentHeadquarters()), colour::kBlue, 348);
  DrawBookingText(*this, 47, 35, "预定下次开放攻坛时间", colour::kBlue);
  DrawBookingText(*this, 15, 65, "预定时间：", colour::kRed);
  DrawBookingText(*this, 15, 105, "修改时间：", colour::kBlue);
  DrawBookingText(*this, 100, 65, OwnBooking, colour::kDark, 96);
  DrawBookingText(*this, 15, 153, OfferedDate, colour::kBlue);
  // Polled on each paint, before the text is drawn, since the pop-up does not tell the window
  // about a choice.
  TakeChosenSlot();
  DrawBookingText(*this, 115, 153, ChosenSlot, colour::kWhite);
  if (!ChosenSlot.empty()) {
    char line[64];
    std::snprintf(line, sizeof line, "%-12s%s", OfferedDate.c_str(), ChosenSlot.c_str());
    DrawBookingText(*this, 100, 105, line, colour::kDark, 96);
  }
}

void TVorn_SetOrgFightDay::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}
