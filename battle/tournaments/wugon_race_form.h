// The martial championship's schedule and result window (Twb_WugonRaceForm): the player picks a
// query line, which asks the server for one of the championship's three categories; the answer
// (message 169, sub-code 5) replaces the window's lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/globals.h"
#include "battle/tournaments/contest_form.h"

class Twb_WugonRaceForm : public ContestForm {
 public:
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Keeps the category for every later request, empties the list and focuses the window.
  void Open(uint8_t category);

  // The requests, [155][3][category][query] with the typed name after queries 2 and 4.
  void AskOwnSchedule();
  void AskPlayerSchedule(bool ok, const std::string& name);
  void AskPlayerResults(bool ok, const std::string& name);
  void AskTopEight();

  // The answers' data after [category][kind].
  void ShowOwnSchedule(std::string_view data);
  void ShowPlayerSchedule(std::string_view data);
  void ShowResults(std::string_view data);
  void ShowTopEight(std::string_view data);

  uint8_t Category = 1;
};

inline Global<Twb_WugonRaceForm> WugonRaceForm;

// Creates and registers the window when none exists, then opens it on a category (1..3).
void OpenWugonRaceForm(uint8_t category);
// An answer of kind 1 own schedule, 2 player schedule, 3 top eight or 4 results; without the
// window it is dropped with a log line.
void ShowWugonRaceAnswer(uint8_t kind, std::string_view data);
