// The daily login gift window (TDay_Login): the gifts of the days around the role's login
// streak, today's row marked, and the claim request.
#pragma once

#include <cstdint>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

// The streak day and claimed flag the window shows: the role's login word moved on to today.
struct LoginStreak {
  int32_t day = 1;
  bool claimed = false;
  bool operator==(const LoginStreak&) const = default;
};
// word: low byte the day, high byte 1 once claimed; diff: today - the last login day.
LoginStreak DisplayedStreak(uint16_t word, int64_t diff, int32_t highestDay);
// The day number of the local date: whole days since 1899-12-30.
int64_t TodayDayNumber();

class TDay_Login : public Twb_Form {
 public:
  TDay_Login();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void ShowForm();
  void CloseWindow();
  void ClaimReward();

 private:
  int32_t background_ = -1, panel_ = -1, underline_ = -1;
};

inline FormGlobal<TDay_Login> DayLogin;

// A new window made, registered and shown modal (an open one is closed first).
void OpenDayLogin();
