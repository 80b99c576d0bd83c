// The window at the right of the screen while a member arranges a headquarters zone: the object
// kinds of the zone's catalogue with the number still available, the tools (place, remove,
// move), undo, the blocked grid, finishing and cancelling, and on the fortress zones the stored
// plans in place of undo and move. It keeps the available counts that placing takes and
// removing gives back. It lives from the server's grant to the end of the arrangement.
#pragma once

#include <array>
#include <cstdint>

#include "features/housing/layout/layout_work_window.h"
#include "features/housing/layout/zone_plans_file.h"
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
  // The fortress zones' plans (zone_plans.cpp): the file read when the window is made; the store
  // and load buttons open the shared choice window on the zone's five plans.
  static constexpr int32_t kBalanceCounters = 62;  // 11 defence, 42 hall, 9 fortress entries
  void ReadPlanFile();
  void SavePlanClick();
  void LoadPlanClick();
  // The choice window's pick: the plan's name shown; loading also shows what it would leave.
  void PlanSelected(int32_t plan);
  // Its answer: -1 keeps the plan picked last; OK stores or loads, cancelling a load shows the
  // kinds again.
  void PlanChosen(bool confirmed, int32_t plan);
  // Stores the editing list into the chosen plan or puts the plan in its place; both end the
  // arrangement as finishing does.
  void SavePlan();
  // Whether a record of the editing list goes into a plan: no beasts, no banners of column 90,
  // and on the fortress zones none of their fixed objects.
  bool IsPlanObject(int32_t record) const;
  // `amount` added to the balance of every catalogue entry whose base model is the model.
  void CountPlanObject(uint16_t model, int32_t amount);
  // The balance of the scene's kinds in the list: the name padded to 12 bytes, then the count.
  void FillBalanceList();

  ZonePlansFile planFile;
  int32_t chosenPlan = -1;
  std::array<int32_t, kBalanceCounters> balance{};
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
