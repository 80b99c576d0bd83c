// The costume list: the looks a costume item gives, by name on the left with an animated
// preview of the chosen one; confirming sends the choice for the own role or a child and uses
// the item up.
#pragma once

#include <cstdint>

#include "ui/form_global.h"
#include "ui/wb_button.h"
#include "ui/wb_menu.h"
#include "windows/items/window_figure.h"

class Tmev_CutBBInfoForm : public Twb_Form {
 public:
  static constexpr uint8_t kOwnRole = 0, kChild = 10;
  static constexpr int32_t kNoQuickSlot = -1;

  Tmev_CutBBInfoForm();

  // Source 1..5 for the costume items 58012..58016, 100 for the male and 200 for the female
  // looks of item 48018; target kOwnRole or kChild. kindByte is the used bag item's kind byte,
  // quickSlot the quick-use slot it was used from (kNoQuickSlot from the bag).
  void Open(int32_t source, uint8_t target, uint8_t kindByte, int32_t quickSlot);
  void Confirm();
  void Cancel();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  Twb_Button* OKButton = nullptr;
  Twb_Button* CancelButton = nullptr;
  WindowAnimation Preview;
  uint8_t Target = kOwnRole;
  uint8_t Group = 1;     // 1..7
  uint8_t Selected = 0;  // 1-based; 0 none
  uint8_t KindByte = 0;
  int32_t QuickSlot = kNoQuickSlot;

  struct NamePlace {
    int32_t x, y, hitX, hitWidth;
  };
  // Where entry (1-based) of the current group is drawn and hit.
  NamePlace PlaceOf(int32_t entry) const;
  int32_t EntryCount() const;
};

inline FormGlobal<Tmev_CutBBInfoForm> CutBBInfoForm;

// The openers' entry: creates and registers the list when there is none, then opens it.
void OpenCostumeList(int32_t source, uint8_t target, uint8_t kindByte, int32_t quickSlot);
