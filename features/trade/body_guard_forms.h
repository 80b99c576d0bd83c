// The escort agency's three windows: the consignment window over the own bags, the collection
// window listing what others consigned, and the job list. Each lives in its own global while
// the agency handler runs the visit.
#pragma once

#include <array>
#include <cstdint>

#include "ui/form_global.h"
#include "ui/wb_button.h"
#include "ui/wb_menu.h"
#include "windows/items/bag_grid.h"

class NQV_BodyGaurdListBox;
class Twb_ScrollBar;
class Twb_TabButton;
class NQV_BodyGaurdItemForm;

// A bag cell of the consignment window: a left press consigns one piece, a right press asks for
// a count.
class NQV_BodyGaurdItemImage : public Twb_BagGridCell {
 public:
  NQV_BodyGaurdItemImage(NQV_BodyGaurdItemForm& owner, int32_t column, int32_t row);

  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

 private:
  NQV_BodyGaurdItemForm& owner_;
};

class NQV_BodyGaurdItemForm : public Twb_Form {
 public:
  static constexpr int32_t kBags = 4, kColumns = 5, kRows = 4;

  NQV_BodyGaurdItemForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  void TabClick(int32_t bag);
  void ScrollChanged();
  // Each bag's maximum: max(0, (items + 4) div 5 - 1).
  void RefreshScrollRanges();
  // The bag slot a cell shows, -1 outside the bag.
  int32_t SlotOf(int32_t column, int32_t row) const;
  // consignMode 1 left press, 2 right press; an empty cell does nothing.
  void CellClicked(const NQV_BodyGaurdItemImage& cell, uint8_t consignMode);

  int32_t Bag = 1;
  std::array<int32_t, kBags + 1> ScrollPos{};
  std::array<int32_t, kBags + 1> ScrollMax{};
  BagTabs Tabs{};
  Twb_ScrollBar* ScrollBar = nullptr;
  Twb_Button* CloseButton = nullptr;

 private:
  int32_t background_ = -1;
};

class NQV_BodyGaurdReciveObjForm : public Twb_Form {
 public:
  NQV_BodyGaurdReciveObjForm();

  void Paint() override;

  void PageUp();
  void PageDown();
  // The numbers (from 1) of the selected lines go out as request 63 and the visit ends.
  void ReceiveClick();
  // The item pop-up of the consignment under the mouse, hidden over no line.
  void LineHovered(int32_t line);

  bool ListFlag = false;
  NQV_BodyGaurdListBox* List = nullptr;

 private:
  int32_t background_ = -1;
};

class NQV_BodyGaurdListCanSendForm : public Twb_Form {
 public:
  NQV_BodyGaurdListCanSendForm();

  void Paint() override;

  NQV_BodyGaurdListBox* List = nullptr;

 private:
  int32_t background_ = -1;
};

inline FormGlobal<NQV_BodyGaurdItemForm> BodyGaurdItemForm;
inline FormGlobal<NQV_BodyGaurdReciveObjForm> BodyGaurdReciveObjForm;
inline FormGlobal<NQV_BodyGaurdListCanSendForm> BodyGaurdListCanSendForm;

// A window of a visit leaves: modality cleared, unregistered, freed at the next widget tick.
template <class T>
void TakeVisitWindow(FormGlobal<T>& window) {
  if (!window) return;
  if (MenuHandler) {
    if (MenuHandler->Modal == window.get()) MenuHandler->SetModal(0, nullptr);
    MenuHandler->RemoveForm(window.get());
  }
  window.FreeLater();
}
