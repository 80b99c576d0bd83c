// The contest history windows: the winners of one edition of the martial championship
// (Twb_WugonHistoryForm) or of a school's contest (Twb_FactionHistoryForm). The server opens them
// with its answer (message 169, sub-codes 6 and 9); the one menu line asks for another edition.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/globals.h"
#include "battle/tournaments/contest_form.h"

// The frame, heading and menu line the two share; a click on the line asks for an edition.
class ContestHistoryForm : public ContestForm {
 public:
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // "比赛已举办 " held " 届", " 第 " shown " 届 比赛成绩", then "   " rank " " name for at most
  // `limit` names of the data in their order. Names cut short leave the list, logged: false.
  bool FillHistory(uint16_t held, uint16_t shown, std::string_view names, size_t limit);
  // The number prompt's continuation.
  virtual void EditionEntered(bool ok, int32_t number) = 0;

 protected:
  // The menu line's row and the list's, relative to Top.
  void PaintHistory(int32_t menuTop, int32_t listTop) const;
  virtual int32_t MenuTop() const = 0;
};

class Twb_WugonHistoryForm : public ContestHistoryForm {
 public:
  void Paint() override;
  // Fills the list with every name and focuses the window; names cut short change nothing.
  void ShowHistory(uint16_t held, uint16_t shown, std::string_view names);
  // [155][4][edition: 2] and the own role's championship choice when it is not 0.
  void EditionEntered(bool ok, int32_t number) override;

 protected:
  int32_t MenuTop() const override;
};

class Twb_FactionHistoryForm : public ContestHistoryForm {
 public:
  void Paint() override;
  // Takes the school and its name, fills the list (seven names for school 23, one for the
  // others) and focuses the window; names cut short change nothing.
  void ShowHistory(uint16_t school, uint16_t held, uint16_t shown, std::string_view names);
  // [155][8][school: 2][edition: 2].
  void EditionEntered(bool ok, int32_t number) override;

  uint16_t School = 0;
  std::string SchoolName;

 protected:
  int32_t MenuTop() const override;
};

inline Global<Twb_WugonHistoryForm> WugonHistoryForm;
inline Global<Twb_FactionHistoryForm> FactionHistoryForm;

// The answers: the window created and registered when none exists, then ShowHistory.
void ShowWugonHistoryAnswer(uint16_t held, uint16_t shown, std::string_view names);
void ShowFactionHistoryAnswer(uint16_t school, uint16_t held, uint16_t shown,
                              std::string_view names);
