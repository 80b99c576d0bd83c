// The pets boarded with the pet keeper, one page each, taken back for a fee that grows with
// the days boarded; and the packed game date the boarding time is kept in: a count of
// quarter-hours of the game calendar (96 a day, 30-day months, 12 months).
#pragma once

#include <cstdint>
#include <string>

#include "ui/form_global.h"
#include "ui/wb_menu.h"
#include "windows/items/pets/pet_widgets.h"

struct GameDate {
  uint8_t year = 0, month = 0, day = 0;
};
GameDate UnpackGameDate(uint32_t value);
// The number with one leading blank when it is 9 or less.
std::string PadNumber(uint8_t number);
// Mode 1 " 1月 1日"; 2 the year; 3 the month; 4 the day; 5 the double-hour; 6 the mark; others
// month, day, branch name, "时", mark, "刻".
std::string FormatGameDate(uint32_t value, int32_t mode);
// Days from the boarding date to today in the game calendar; -1 when the boarding lies in a
// later year.
int32_t BoardingDays(uint32_t boarded, uint32_t today);

class Tvwo_PetListForm : public Twb_Form {
 public:
  Tvwo_PetListForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  void Reset();
  void Open();
  void Close();
  void Previous();
  void Next();
  void TakeBack();
  // 10 x the days boarded, -1 when those are -1.
  int64_t Fee(uint32_t boarded) const;
  // The taming and mood value shown: raised by the days boarded, a negative count as 0.
  int32_t ShownTaming(uint8_t stored, uint32_t boarded) const;
  int32_t ShownMood(uint8_t stored, uint32_t boarded) const;

  uint8_t Selected = 1, Boarded = 0;
  PetFigure Figure;
  int64_t LastFee = 0;

 private:
  uint32_t Today() const;
};

inline FormGlobal<Tvwo_PetListForm> PetListForm;

// The pet list report: makes and registers the window when none exists and opens it at
// record 1.
void OpenPetListForm();
