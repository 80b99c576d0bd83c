// The command panel: six pages of command icons; a click closes the panel and runs the command
// through the dispatcher, a right-button drag carries the icon onto the control bar's shortcut
// row. The dispatcher (command_dispatch.cpp) applies the common refusals and runs the command's
// action (command_*.cpp); the answer procedures other features hand to their questions live in
// panel_answers.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"
#include "ui/wb_button.h"
#include "windows/chat/lists/tips.h"

class Twb_CloseButton;
class Twb_ScrollBar;
class Twb_TabButton;

// One of the 32 icon places: column 0..7, row 0..3 of the visible rows.
class Twb_CommandButton : public Twb_Button {
 public:
  Twb_CommandButton(Twb_GrBasic* parent, int32_t column, int32_t row);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void ShowHint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseUp(TShiftState shift, int32_t x, int32_t y) override;

  int32_t Column = 0, Row = 0;
  int32_t DragNumber = -1;  // -1: no icon at this place now
  int32_t PressCount = 0;
  bool Carried = false;
};

class Twb_CommandForm : public Twb_Form {
 public:
  static constexpr int32_t kColumns = 8, kRows = 4;
  static constexpr int32_t kClickFrames = 6;

  Twb_CommandForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // The display index of a place on the current page, by its first visible row.
  int32_t DisplayIndex(int32_t column, int32_t row) const;
  // A command button's press: the pending command and the frame countdown.
  void ButtonDown(int32_t column, int32_t row);
  // The dispatcher: maps the number, applies the common refusals and runs the action.
  void ButtonClicked(int32_t number);
  // The icon of the page (1..6), -1 for a negative index or one past the page's icons.
  int32_t GetIconPicture(int32_t page, int32_t index) const;
  int32_t GetDragNumber(int32_t page, int32_t index) const;
  std::string GetHintText(int32_t page, int32_t index) const;
  void TabClicked(int32_t page);
  void ScrollChanged(int32_t position);
  // The end of a right-button drag over `target` (nullptr: no widget).
  void ButtonDropped(Twb_CommandButton& button, Twb_GrBasic* target);

  // ---- Page state ----
  int32_t CurrentPage = 1;
  std::array<int32_t, 6> FirstRow{};
  std::array<std::array<int32_t, 31>, 6> Pictures{};  // by page, by display index
  std::array<Twb_TabButton*, 6> Tabs{};
  std::array<Twb_CommandButton*, kColumns * kRows> Buttons{};
  Twb_ScrollBar* ScrollBar = nullptr;
  Twb_CloseButton* CloseButton = nullptr;
  // The click: frames left (0 idle) and the command that runs when they are over.
  int32_t Countdown = 0;
  // The date (days since 30 December 1899) the role is to be deleted on; 0 none.
  double DeletionDate = 0;
  int32_t PendingCommand = 0;
  // Cleared while the escort agency's consignment window is open, set when the visit ends.
  bool Ready = true;

  // ---- What the commands keep between uses ----
  uint32_t LastHelpTime = 0;
  uint32_t LastOrgRequestTime = 0;
  uint32_t LastForceTime = 0;
  // Item use: the last wedding-item request, and the invitation and land flags.
  uint32_t LastMarryItemTime = 0;
  bool InviteFlag = false;
  bool LandFlag = false;
  std::string EvaluatedName;
  int32_t EmoteNumber = 0;
  // The bag-3 slot an item's confirmation uses and the travel request sends; it goes with the
  // panel when the game stage ends.
  int32_t RememberedSlot = 0;
  bool StudyingFromMaster = false, ViewingTeachOffer = false, MasterTeaching = false;
  TipList Reminders;

 private:
  int32_t background_ = -1;
};

inline Global<Twb_CommandForm> CommandForm;
