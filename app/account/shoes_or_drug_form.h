// The gift choice shown after certain prepaid cards: two gifts, one of them chosen.
#pragma once

#include <cstdint>
#include <string>

#include "base/globals.h"
#include "ui/wb_menu.h"

class Twb_ModalButton;

class Twb_ShoesOrDrug : public Twb_Form {
 public:
  Twb_ShoesOrDrug();
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // List kind 1 or 2.
  void Open(const std::string& cardNumber, const std::string& cardPassword, uint8_t listKind);
  void Confirm();
  // The line (1 or 2) whose rectangle holds the surface point; 0 for none.
  int32_t LineAt(int32_t x, int32_t y) const;
  const char* LineText(int32_t line) const;

  Twb_ModalButton* OKButton = nullptr;
  Twb_ModalButton* CancelButton = nullptr;
  std::string CardNumber, CardPassword;
  uint8_t ListKind = 1;
  int32_t Chosen = 1;
};

inline Global<Twb_ShoesOrDrug> ShoesOrDrug;

void OpenShoesOrDrug(const std::string& cardNumber, const std::string& cardPassword,
                     uint8_t listKind);
