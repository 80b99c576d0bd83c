// The team contest's window (Ttal_NpcRaceForm): modal while open, it asks for the own team's
// members or another player's; the answers (message 169, sub-codes 14 to 19) and the contest's
// overview (sub-code 20) replace its lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/globals.h"
#include "battle/tournaments/contest_form.h"

class Ttal_NpcRaceForm : public ContestForm {
 public:
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Empties the list, stops the own man where he stands, makes the window modal and focuses it.
  void Open();

  // [155][13][5]; the typed name's [155][13][6] + name, the own man stopped first in any case.
  void AskOwnTeam();
  void PlayerNameEntered(bool ok, const std::string& name);

  void ShowOwnSchedule(std::string_view data);
  void ShowOtherSchedule(std::string_view data);
  void ShowTopEight(std::string_view data);
  void ShowResults(std::string_view data);
  void ShowOwnTeam(std::string_view data);
  void ShowTeam(std::string_view data);
};

inline Global<Ttal_NpcRaceForm> NpcRaceForm;

// Creates and registers the window when none exists, then opens it.
void OpenNpcRaceForm();
// Sub-codes 14 to 19 of message 169 with their data; without the window they are dropped with a
// log line.
void ShowNpcRaceAnswer(uint8_t sub, std::string_view data);
// The overview's lines in place of the list; without the window dropped with a log line.
void SetNpcRaceFormLines(const std::vector<std::string>& lines);
