// The two small windows of the selected pet's skills: the skill list, where a learnt life
// skill sends the pet to use it in the life-skill window, and the choice of a life skill for
// the pet to develop.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Tmev_PetSkillForm : public Twb_Form {
 public:
  static constexpr int32_t kLifeSkills = 6;

  Tmev_PetSkillForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Open();
  // Ends the cursor's carrying, unregisters and frees the window.
  void Close();
  // The row whose hit rectangle holds the point (relative to the window); -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;

  int32_t Selected = -1;
  int32_t FirstRow = 0, LastRow = 0, Offset = 0;
  int32_t JobNumber = 0;
  std::string JobName;
  int32_t JobExperience = 0;
  uint8_t JobLevel = 0;
  std::array<int32_t, kLifeSkills> Experience{};
  std::array<uint8_t, kLifeSkills> Levels{};
};

class Tmev_SelSkillForm : public Twb_Form {
 public:
  Tmev_SelSkillForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Open();
  void Close();
  // The choice row holding the point (relative to the window); -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
};

inline FormGlobal<Tmev_PetSkillForm> PetSkillForm;
inline FormGlobal<Tmev_SelSkillForm> SelSkillForm;

// The status window's skills button: makes, registers and opens the skill list.
void OpenPetSkillForm();
// The NPC service's skill choice: makes the window when none exists, registers and opens it.
void OpenSelSkillForm();
