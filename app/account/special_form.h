// The special settings window: the 32 per-role options in two columns of sixteen. A click flips
// an option; OK stores them, reports the server-side ones and records a changed display mode
// for the next start. Turning on the automatic re-login asks for the password to remember.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"
#include "ui/wb_menu.h"

class Twb_ModalButton;

class Twb_SpecialForm : public Twb_Form {
 public:
  static constexpr int kDisplayModeOption = 23;

  Twb_SpecialForm();
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Open();
  void LoadOptions();
  void StoreOptions();
  // The OK action.
  void Apply();
  void PasswordEntered(bool confirmed, const std::string& text);
  // The option (1..32) whose click rectangle holds the surface point; 0 for none.
  int32_t OptionAt(int32_t x, int32_t y) const;
  // The text an option shows for its byte.
  static const char* OptionLabel(int32_t option, uint8_t value);

  std::array<uint8_t, 33> Options{};  // 1..32
  Twb_ModalButton* OKButton = nullptr;
  Twb_ModalButton* CancelButton = nullptr;
};

inline Global<Twb_SpecialForm> SpecialForm;

// The display mode chosen in the window: "全萤幕模式" or "视窗模式".
inline std::string DisplayModeText;
