// The championship menu Ttal_Pop_5: one small modal pop-up serving several short menus chosen
// by a kind: the championship's queries (0, 1, 2, 255), the token exchange (251), the
// headquarters entry (11..13), the NPC tasks' timed question (the task kinds) and the
// championship news pages 252..254 that the activity message fills.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_CloseButton;

class Ttal_Pop_5 : public Twb_Form {
 public:
  static constexpr int32_t kTaskSeconds = 180;

  Ttal_Pop_5();

  // Keeps the line count and the kind; the news kinds take the large layout. Focused and modal.
  void ShowPage(uint8_t lineCount, uint8_t kind);
  // The number prompt of kind 254 answered: the window shows again; a positive edition that
  // fits the request's 16 bits is asked for.
  void AskPastEdition(bool ok, int32_t number);

  void Paint() override;
  // While shown: paint, the kind's texts and lines, the task's countdown (ending the task at
  // its last second), then focus and modality again.
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The menu line (1..shown lines) whose click rectangle holds the screen point; 0 none.
  int32_t LineAt(int32_t x, int32_t y) const;
  // The menu line under the mouse's hover rectangle; 0 none.
  int32_t HoveredLine(int32_t x, int32_t y) const;
  // The menu lines shown: the kind's lines cut to the line count.
  int32_t ShownLines() const;
  // Kind 254's "查询历届成绩" under the screen point.
  bool OnPastEditions(int32_t x, int32_t y) const;
  // Kinds 252..254, the news pages the activity message fills.
  bool NewsPage() const { return Kind >= 252 && Kind <= 254; }
  // The task countdown's seconds left at `now`, never below 0.
  int32_t SecondsLeft(uint32_t now) const;

  Twb_CloseButton* CloseButton = nullptr;
  uint8_t Kind = 0;
  uint8_t LineCount = 0;
  std::vector<std::string> TextList;  // the news lines of kinds 252..254
  std::string DateText;               // kind 252
  uint16_t EditionsHeld = 0, EditionShown = 0;
  uint8_t ShownFlag = 1;   // 0 while kind 254's number prompt is open
  uint32_t StartTime = 0;  // the task countdown's start on the frame clock
  int32_t RemainingSeconds = 0;

 private:
  bool largeLayout_ = false;
  int32_t LineIn(int32_t x, int32_t y, int32_t topOffset) const;
  void DrawMenuLines(const Twb_MenuHandler& handler) const;
  void DrawKindTexts(const Twb_MenuHandler& handler);
};

// The open menu; empty while it is closed.
inline FormGlobal<Ttal_Pop_5> ChampionshipMenu;

// The open menu, created and registered first when there is none.
Ttal_Pop_5& ChampionshipMenuWindow();
// Modality cleared, unregistered and freed; nothing when it is closed.
void CloseChampionshipMenu();
