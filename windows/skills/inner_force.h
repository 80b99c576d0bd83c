// The command panel's two inner-force windows: the menu of uses of inner force (restoring 精,
// 气 or 神, healing inner wounds, light body, forcing the acupoints, expelling poison, medicine
// and the two uses that need particular arts), and the choice of the share of inner power the
// role puts into its actions.
#pragma once

#include <array>
#include <cstdint>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_ModalButton;

class TVorn_UseForce : public Twb_Form {
 public:
  static constexpr uint8_t kAbsent = 100;
  TVorn_UseForce();
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The rows of the arts the role has, then focused and modal.
  void Open();
  void Close();
  // Runs the use of a row (0 .. the last row).
  void Choose(int32_t row);
  // The row under a window-relative point; -1 between and beside the rows.
  int32_t RowAt(int32_t x, int32_t y) const;

  int16_t chosen = kAbsent;
  uint8_t lastRow = 7;
  uint8_t tendonRow = kAbsent, acupointRow = kAbsent;

 private:
  void HealInnerWound();
  void LightBody();
  void TendonChange();
  void AcupointHealing();
};

class Twb_InpowerForm : public Twb_Form {
 public:
  Twb_InpowerForm();
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The role's share becomes the selection.
  void LoadRatio();
  // A changed share is sent, told and stored in the role.
  void Apply();
  // The share n (1 .. 10) whose rectangle holds the window-relative point; 0 for none.
  static int32_t ShareAt(int32_t x, int32_t y);

  uint8_t selected = 10;
  Twb_ModalButton* okButton = nullptr;
  Twb_ModalButton* cancelButton = nullptr;
};

inline FormGlobal<TVorn_UseForce> UseForceForm;
inline FormGlobal<Twb_InpowerForm> InpowerForm;

// share x attribute 28 / 300.
int32_t InnerForceCost(uint8_t share, int32_t base);
// The inner force 易筋经 needs at a level of art 1002.
int32_t TendonChangeNeed(int32_t level);
// "一成功力" .. "十成功力" for 10 .. 100; empty for other values.
const char* ShareName(uint8_t share);
// The command panel's openers: the use-force window when none is open; the inner-power window,
// created once, loaded and shown.
void OpenUseForce();
// Whether the use-force window is open, or hidden while its target pick runs. A window whose pick
// ended without a choice (the right button cancels it) is freed here, so that it opens again.
bool UseForceOpen();
void OpenInnerPower();
