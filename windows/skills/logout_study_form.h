// The offline self-study window: before logging out the player names one art the role studies by
// itself while offline. A clicked art is checked against the practice rules; the confirm button
// sends the chosen art.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"
#include "windows/skills/art_line.h"

class Twb_ScrollButton;

class TWex_LogoutStudy : public Twb_Form {
 public:
  using Line = ArtLine;
  static constexpr int32_t kVisibleRows = 9, kThumbTop = 56, kThumbBottom = 222;

  TWex_LogoutStudy();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The role's arts but 2501; focused and modal.
  void FillSkillList();
  void CloseForm();
  void Confirm();
  // A click on visible row i (0-8).
  void ClickRow(int32_t row);
  // The rules for the art: false, with the refusal's notice when it has one, when refused.
  bool CheckArt(uint16_t art, uint16_t level);

  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();

  std::vector<Line> lines;
  int32_t selected = -1;
  int32_t firstLine = 0;
  int32_t lastFirstLine = 0;
  Twb_ScrollButton* thumb = nullptr;
};

inline FormGlobal<TWex_LogoutStudy> LogoutStudyWindow;

// Both openers (item 37368 and the NPC service): made and registered when absent, then filled.
void OpenLogoutStudy();
// The rules of a self-studied art: its refusal text, "" for a silent refusal, nullptr when it
// may be studied.
const char* LogoutStudyRefusal(uint16_t art, uint16_t level);
