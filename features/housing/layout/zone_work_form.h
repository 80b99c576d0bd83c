// The window at the right of the screen while a member arranges a headquarters zone: the object
// kinds of the zone's catalogue with the number still available, the tools (place, remove,
// move), undo, the blocked grid, finishing and cancelling, and on the fortress zones the stored
// plans in place of undo and move. It keeps the available counts that placing takes and
// removing gives back. It lives from the server's grant to the end of the arrangement.
#pragma once

#include <cstdint>

#include "features/housing/layout/layout_work_window.h"
#include "ui/form_global.h"

class TRusk_ListBox5;
class Twb_Button;

class TRusk_ZoneWorkForm final : public LayoutWorkWindow {
 public:
  // 0..3 are the editor's tools (layout_editing.h); 4 and 5 the plan flows.
  enum Tool : uint8_t {
    kPlace = 0,
    kRemove = 1,
    kMove = 2,
    kPutDown = 3,
    kStorePlan = 4,
    kLoadPlan = 5
  };

  TRusk_ZoneWorkForm();

  void Paint() override;

  // One line per kind of the scene's list: the name padded to 12 bytes, then the count.
  void RefreshKindList();
  void SelectKind(int32_t line) override;
  // The server's count of a kind (75 stands for 76, 77 for 78) into every list's entries of it.
  void SetAvailable(uint8_t kind, uint16_t count);
  bool TakeFromKind(uint16_t kind);
  void GiveBackToKind(uint16_t kind);
  int32_t VariantCount(uint16_t kind) const;
  // The right button: the current kind's next variant.
  void NextVariant();
  // The fortress zones page nothing: their lists fit one page.
  void HidePageButtons();

  void PageUp();
  void PageDown();
  void FinishClick();
  void CancelClick();
  void UndoClick();
  void RemoveToolClick();
  void MoveToolClick();
  void GridClick();

  // ---- headquarters saved plans ----
  // The plan file read when the window is made; the store and load buttons of the fortress
  // zones. Their bodies belong to the saved plans (zone_work_form_plans.cpp waits for them).
  void ReadPlanFile();
  void SavePlanClick();
  void LoadPlanClick();
  // ---- end of headquarters saved plans ----

  TRusk_ListBox5* list = nullptr;
  Twb_Button* pageUpButton = nullptr;
  Twb_Button* pageDownButton = nullptr;

 private:
  int32_t background_ = -1;
};

inline FormGlobal<TRusk_ZoneWorkForm> ZoneWorkForm;

// Made, registered and shown when absent.
TRusk_ZoneWorkForm& OpenZoneWorkForm();
// The own map is a fortress zone (9606..9613), which keeps plans instead of undo and move.
bool OnFortressZone();
