// TVorn_SetOrgFightDay: the holder of a headquarters books when it next opens to attack. It
// shows the headquarters, the own organisation's booking, the offered date and a pop-up of five
// time slots (TVorn_OrgFightTimePop); OK sends the chosen slot.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;
class TVorn_SetOrgFightDay;

class TVorn_OrgFightTimePop : public Twb_PopForm {
 public:
  static constexpr int32_t kLines = 5;

  explicit TVorn_OrgFightTimePop(const TVorn_SetOrgFightDay& owner);

  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The line (0-4) whose rectangle holds the surface point; -1 for none.
  int32_t LineAt(int32_t x, int32_t y) const;
  // The chosen line 1-5, -1 for none, is kept in Id.
  int32_t ChosenLine() const { return Id; }

  std::array<std::string, kLines> Texts;

 private:
  const TVorn_SetOrgFightDay& owner_;
};

class TVorn_SetOrgFightDay : public Twb_Form {
 public:
  struct Booking {
    uint8_t slot = 0;
    uint8_t headquarters = 0;
  };

  TVorn_SetOrgFightDay();
  ~TVorn_SetOrgFightDay() override;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // [date:2][8 x (slot code:1, headquarters:1)]; missing records count as absent. False, with
  // nothing shown, without the date.
  bool ShowBooking(std::string_view data);
  // The offered date and the slot text of the code 1-5; empty for another code.
  std::string BookingText(int32_t slot) const;
  void PickSlot();
  void FillSlots();
  bool IsSlotBooked(int32_t line) const;
  // The headquarters that booked the line's slot, with "已预定"; empty when none did.
  std::string BookedText(int32_t line) const;
  // The pop-up's chosen line becomes the chosen slot text.
  void TakeChosenSlot();
  void Confirm();
  void Close();

  int32_t FramePicture = -1;
  Twb_Button* OkButton = nullptr;
  Twb_Button* CancelButton = nullptr;
  Twb_Button* PickButton = nullptr;
  TVorn_OrgFightTimePop* Pop = nullptr;
  std::string ChosenSlot;
  std::string OwnBooking;
  std::string OfferedDate;
  std::array<Booking, 8> Bookings{};
};

inline FormGlobal<TVorn_SetOrgFightDay> SetOrgFightDay;
