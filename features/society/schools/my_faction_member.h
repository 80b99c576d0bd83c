// The school members window: the school's status, the holders of the four officer posts and the
// roster. In duty mode the master names each post's two holders and saves them in one request;
// in view mode any member reads the whole status. A click on a name whispers to that player.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/society/schools/school_records.h"
#include "ui/form_global.h"

class TVorn_ScrollBar;
class Twb_Button;

// One roster entry of 27 bytes: name (17), title the master gave (9), formal flag (1: formal).
struct MyFactionMemberRd {
  static constexpr size_t kBytes = 27;
  std::string name;
  std::string title;
  uint8_t formal = 0;
};

class TVorn_MyFactionMember : public Twb_Form {
 public:
  static constexpr uint8_t kDutyMode = 1, kViewMode = 2;
  static constexpr size_t kSlots = 8;
  // The lists' rows, 20 pixels apart: row 0's top in each mode.
  static constexpr int32_t kDutyRowsTop = 190, kViewRowsTop = 87, kRowStep = 20;

  explicit TVorn_MyFactionMember(uint8_t mode);
  ~TVorn_MyFactionMember() override;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // [status:104][eight holder names of 17 bytes][count:2][count members of 27 bytes]; a part
  // cut short reads as empty or zero past the payload's end.
  void Fill(const std::string& payload);
  void SaveDuties();
  // The own school's saved holder ids back into the slots; the lines keep the names typed.
  void LoadDuties();
  void DutyHolderEntered(bool ok, const std::string& typed);
  void CloseWindow();

  uint8_t Mode;
  MyFactionStatusRd Status;
  std::array<std::string, kSlots> HolderNames;
  std::vector<MyFactionMemberRd> Members;
  // Duty mode: 8 duty lines and the roster; view mode: every line in one list (Lines).
  std::vector<std::string> DutyLines, RosterLines, Lines;
  std::array<int32_t, kSlots> SlotIds{};
  int32_t SelectedRow = -1;
  std::string PaymentDayText, FoundingDateText;
  std::array<std::string, MyFactionStatusRd::kSpecialities> SignTexts;
  Twb_Button* CloseButton = nullptr;
  TVorn_ScrollBar* DutyBar = nullptr;
  TVorn_ScrollBar* RosterBar = nullptr;  // view mode: the bar of the one list

 private:
  void ReadPayload(const std::string& payload);
  void BuildDutyLines();
  void BuildRosterLines();
  void AskDutyHolder(int32_t line);
  // The line of list row r under the point, or -1; rows are 20 pixels high from rowsTop.
  int32_t LineAt(const TVorn_ScrollBar& bar, size_t lines, int32_t left, int32_t right,
                 int32_t rowsTop, int32_t x, int32_t y) const;
  void PaintDutyMode() const;
  void PaintViewMode() const;
  void PaintHover(int32_t mouseX, int32_t mouseY) const;
};

inline FormGlobal<TVorn_MyFactionMember> MyFactionMember;

// The name of the player a list line shows, spaces removed, becomes the whisper partner when the
// client holds him; otherwise "此人不在线上".
void WhisperToListed(const std::string& name);
// Message 191/7's window: made in the mode, registered and filled; nothing while one is open.
void FillMyFactionMember(uint8_t mode, const std::string& payload);
