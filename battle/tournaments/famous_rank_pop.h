// The famous-family battlefield chooser's list pop-up (Ttal_RankPop): the ten battlefield
// numbers with their openers and state; a row picks the chooser's battlefield.
#pragma once

#include <cstdint>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Ttal_RankPop : public Twb_PopForm {
 public:
  Ttal_RankPop();

  PopupKind RoutingKind() const override { return PopupKind::kRankPop; }
  void Paint() override;
  // A row of a started battlefield shows "该场次已开战"; another row becomes the chooser's
  // selection and the list closes.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

 private:
  // The battlefield number (1..10) whose row holds the point; 0 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
};

inline FormGlobal<Ttal_RankPop> FamousRankPop;
