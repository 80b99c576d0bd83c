// TB_PracticeSKillForm: the small choice of a craft's advanced grade to practise; a chosen grade
// opens the composition chooser of its practice recipes. One window at a time.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TB_PracticeSKillForm : public Twb_Form {
 public:
  explicit TB_PracticeSKillForm(uint8_t lifeSkill);
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void ShowForm();
  void CloseForm();
  // The entry text names the craft's grade and its practice recipes; another text does nothing.
  void ChoosePractice(const std::string& text);

  struct Entry {
    std::string text;  // empty: the role has no such grade
    int32_t left = 0, top = 0, width = 0, height = 0;
    bool Holds(int32_t x, int32_t y) const {
      return !text.empty() && x >= left && x < left + width && y >= top && y < top + height;
    }
  };
  uint8_t LifeSkill = 0;
  std::array<Entry, 3> Entries{};
};

inline FormGlobal<TB_PracticeSKillForm> PracticeSkillWindow;

// The command panel's craft buttons (life skills 2, 3, 4, 7, 8): refused with "职业不符" when
// no advanced record of the craft exists; otherwise made, registered and shown unless a window
// is already open (even for another craft).
void OpenPracticeSkillForm(uint8_t lifeSkill);
