// The school contest's schedule and result window (Twb_FactionRaceForm): the queries of one
// school's contest; the answers (message 169, sub-code 8) reach it only for the school it shows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/globals.h"
#include "battle/tournaments/contest_form.h"

class Twb_FactionRaceForm : public ContestForm {
 public:
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Keeps the school and its name, empties the list and focuses the window.
  void Open(uint16_t school);

  // The requests, [155][7][school: 2][query] with the typed name after queries 2 and 3. The own
  // schedule is asked only by a member of the school.
  void AskOwnSchedule();
  void AskPlayerSchedule(bool ok, const std::string& name);
  void AskPlayerResults(bool ok, const std::string& name);

  // The answers' data after [school: 2][kind].
  void ShowOwnSchedule(std::string_view data);
  void ShowPlayerSchedule(std::string_view data);
  void ShowResults(std::string_view data);

  uint16_t School = 0;
  std::string SchoolName;
};

inline Global<Twb_FactionRaceForm> FactionRaceForm;

// The heading's name of a school: the table's for 10..41, its number for the others.
std::string ContestSchoolName(uint16_t school);

// Creates and registers the window when none exists, then opens it on a school.
void OpenFactionRaceForm(uint16_t school);
// The school the window shows; 0 without the window.
uint16_t FactionRaceSchool();
// An answer of kind 1 own schedule, 2 player schedule or 3 results; without the window it is
// dropped with a log line.
void ShowFactionRaceAnswer(uint8_t kind, std::string_view data);
