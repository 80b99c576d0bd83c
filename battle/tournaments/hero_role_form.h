// The team contest's hero choice (before a team contest each member picks one of the 36 hero
// roles): nine heroes a page over four pages, the team mates' names by the heroes they hold,
// the chosen hero's name, special move and figure, and a 45-second countdown. Every press sends
// the current choice; closing, by either button or the countdown, tells the server.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;

class Ttal_SelectNpcRole : public Twb_Form {
 public:
  static constexpr int32_t kPages = 4, kRowsPerPage = 9, kCountdownSeconds = 45;

  Ttal_SelectNpcRole();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Flag 1 makes the contest an individual one; focused and modal.
  void Open(uint8_t individual);
  // Tells the server the choice ended, ends the modality and frees the window.
  void Close();

  // The screen rectangle of the name at row i (1..9) of the page.
  Rect RowRect(int32_t row) const;
  int32_t HeroAt(int32_t row) const { return kRowsPerPage * (Page - 1) + row; }

  Twb_Button* ConfirmButton = nullptr;
  Twb_Button* LeaveButton = nullptr;
  int32_t NextArrow = -1, PreviousArrow = -1;
  uint32_t CreationTime = 0;
  uint8_t Individual = 0;
  uint8_t Page = 1;
  uint8_t Selected = 0;
  // The heroes team mates hold, as decimal texts; rebuilt every frame.
  std::vector<std::string> Taken;
  uint32_t FigureFrame = 0;
  uint32_t FigureTime = 0;

 private:
  // False once the countdown closed the window.
  bool DrawStatus();
  void DrawHeroList(Twb_MenuHandler& handler);
  void DrawMates();
  void DrawFigure();
};

inline FormGlobal<Ttal_SelectNpcRole> SelectNpcRole;

// The roster message's opener: created, registered and opened.
void OpenHeroRoleWindow(uint8_t individual);
