// The window beside a house's layout while the resident rearranges it: the furniture kinds
// with the pieces still to place, the tools (place, delete, move), undo, the blocked cells, and
// finishing or cancelling. It also keeps the furniture that still holds items, which may be
// neither deleted nor moved. It lives from the server's permission to the end of the arrangement.
#pragma once

#include <array>
#include <cstdint>

#include "features/housing/layout/layout_work_window.h"
#include "ui/form_global.h"

class TTAL_ListBox5;

class TTAL_HomeWorkForm final : public LayoutWorkWindow {
 public:
  enum Tool : uint8_t { kPlace = 0, kDelete = 1, kMove = 2, kMoving = 3 };
  static constexpr int32_t kLockedLimit = 120;

  TTAL_HomeWorkForm();

  void Paint() override;

  void RefreshKindList();
  void ClearLockedItems() { lockedCount = 0; }
  void AddLockedItem(uint16_t model, uint16_t x, uint16_t y);
  bool IsFreeToEdit(uint16_t model, uint16_t x, uint16_t y) const;
  void AddStoredCount(int32_t kind, uint16_t count);  // kind 1..22

  void SelectKind(int32_t kind) override;  // 0..21
  void NextVariant();
  bool TakeFromKind(uint16_t model);
  void GiveBackToKind(uint16_t firstModel);

  void ScrollUp();
  void ScrollDown();
  void AskFinish();
  void FinishArrangement();
  void CancelArrangement();

  TTAL_ListBox5* list = nullptr;
  struct LockedItem {
    uint16_t model = 0, x = 0, y = 0;
  };
  int32_t lockedCount = 0;
  std::array<LockedItem, kLockedLimit> locked{};

 private:
  int32_t background_ = -1;
};

inline FormGlobal<TTAL_HomeWorkForm> HomeWorkForm;

// Made, registered and shown when absent.
TTAL_HomeWorkForm& OpenHomeWorkForm();
