// The wedding invitation card: who marries, on which day and in which part of the day, and the
// three prizes of the guests' lottery. Any click closes it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "features/society/weddings/wedding_record.h"
#include "ui/form_global.h"

class TVorn_ReadInvit : public Twb_Form {
 public:
  TVorn_ReadInvit();
  ~TVorn_ReadInvit() override;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // A wedding that is over closes the card at once.
  void Load(const WeddingRecord& record);
  void SetTime(uint32_t time);
  void CloseWindow();

  std::string BookerName;
  std::string MonthText, DayText;
  std::string FirstHourName, LastHourName;
  std::string PrizeName1, PrizeName2, PrizeName3;
  int32_t NameOffset = 0;
};

inline FormGlobal<TVorn_ReadInvit> ReadInvitForm;

// Message 174's card: made and registered when none is open, then loaded; a record short of
// 36 bytes is logged and shows nothing.
void LoadInvitationCard(const std::string& record);
