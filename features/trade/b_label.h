// The label of the lottery and word-collection windows that reports a left press with its Id.
#pragma once

#include "ui/wb_label.h"

class TB_Label : public Twb_Label {
 public:
  explicit TB_Label(Twb_GrBasic* parent = nullptr) : Twb_Label(parent) { Enabled = true; }

  void MouseDown(TShiftState, int32_t, int32_t) override {
    if (Enabled) FireEvent(OnClick, Id);
  }

  TIdEvent OnClick;
};
