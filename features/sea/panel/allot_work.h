// The crew allotment (TVorn_AllotWork): the captain's modal window that gives each crew man of
// the sailing panel a post (a mast, a cannon cabin, a repair room or standby) from a drop-down
// of the posts still free, and sends the whole allotment as one request. Mode 1 opens from the
// invitation window before the ship leaves port and then asks whether to set sail; mode 2 opens
// from the panel's allot command at sea and has a close button. One exists at a time (AllotWork).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/text_input_form.h"
#include "ui/wb_menu.h"

class TVorn_AllotWork;

// The drop-down of free posts, eight entries visible.
class TVorn_AllotWorkPop final : public TVorn_TextInputPop {
 public:
  explicit TVorn_AllotWorkPop(TVorn_AllotWork& owner);

  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

 private:
  TVorn_AllotWork& allot_;
};

class TVorn_AllotWork final : public Twb_Form {
 public:
  static constexpr int32_t kFirstRow = 2, kLastRow = 7;

  // Create: 1 before leaving port, 2 at sea.
  explicit TVorn_AllotWork(uint8_t mode);
  ~TVorn_AllotWork() override;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // The posts of the ship and the rows' current posts; focused and modal.
  void Fill();
  // The choose button of crew entry 2..7.
  void OpenChoices(int32_t row);
  // The drop-down's clicked entry.
  void Choose(int32_t entry);
  void Confirm();
  void Reset();
  // The answer of the set-sail question (mode 1).
  void SailConfirmed(bool confirmed);
  void Close();
  // The captain's records: the first free mast, cannon cabin and repair room of the choices.
  std::string BuildCaptainPosts(int32_t captainId) const;

  // The row text of crew entry 2..7.
  const std::string& RowText(int32_t row) const { return RowTexts[size_t(row - kFirstRow)]; }

  uint8_t Mode = 2;
  std::array<std::string, kLastRow - kFirstRow + 1> RowTexts;
  std::vector<std::string> Posts;
  std::vector<std::string> Choices;
  uint8_t OpenRow = kFirstRow;
  std::unique_ptr<TVorn_AllotWorkPop> Pop;

 private:
  // The choices are the posts less those the crew men's rows hold ("待命" stays).
  void RefillChoices();
  // Takes the drop-down out of the window manager's list and pop-up slot.
  void UnregisterPop();

  int32_t background_ = -1;
  int32_t rowFrame_ = -1;
};

inline FormGlobal<TVorn_AllotWork> AllotWork;

// Creates, registers and fills the allotment window in the mode; nothing while one is open.
void OpenAllotWork(uint8_t mode);

// The post code a post name stands for ("第三炮舱" 12); 0 for standby or an unknown name.
uint8_t PostCodeOfName(const std::string& name);
// The post name of a code ("第一桅杆" for 1); empty for standby and unknown codes.
std::string PostNameOfCode(uint8_t code);
