// The composition category chooser, TRusk_ComChooseForm1: for the tools and stations that make
// several kinds of equipment, the player picks a category from a drop-down list; OK opens the
// composition chooser with the chosen category code. One window, in CategoryChooser.
#pragma once

#include <array>
#include <cstdint>

#include "ui/form_global.h"
#include "ui/wb_listbox.h"
#include "ui/wb_menu.h"

class Twb_Button;
class Twb_Label;
class TRusk_ComChooseForm1;

// The drop-down list of category names: drawn only while its chooser's list is open.
class TRusk_ListBox2 : public Twb_ListBox {
 public:
  TRusk_ListBox2(TRusk_ComChooseForm1& chooser);
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

 private:
  TRusk_ComChooseForm1& chooser_;
};

class TRusk_ComChooseForm1 : public Twb_Form {
 public:
  TRusk_ComChooseForm1();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  void InitCategoryCodes();
  void OkClicked();
  void CancelClicked();
  // A line of the list was chosen.
  void ChooseCategory(int32_t line);

  uint8_t Group = 0;
  uint8_t Category = 25;
  std::array<std::array<uint8_t, 11>, 6> CategoryCodes{};
  Twb_Button* DropButton = nullptr;
  Twb_Button* OkButton = nullptr;
  Twb_Button* CancelButton = nullptr;
  TRusk_ListBox2* CategoryList = nullptr;
  Twb_Label* CategoryLabel = nullptr;
  bool ListOpen = false;
};

inline FormGlobal<TRusk_ComChooseForm1> CategoryChooser;

// Fills the list by the tool or station id: its group, first category and label, and for the
// weapon tools the role's work kind 8. Other ids leave everything as it was.
void FillComposeCategories(TRusk_ComChooseForm1& window, uint16_t toolItemId);
// The chooser made and registered when none is open, filled for the tool and queued for showing.
TRusk_ComChooseForm1& OpenCategoryChooser(uint16_t toolItemId);
