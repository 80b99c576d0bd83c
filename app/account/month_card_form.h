// The in-game stored-value window: the role's points with a refresh, two buttons and five links
// to the top-up web pages, and a card entry that sends a stored-value card to the server.
// Created once and only hidden when closed.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"
#include "base/stopwatch.h"
#include "ui/wb_menu.h"

class Twb_Button;
class Twb_Editor;
class Twb_ModalButton;
class Twb_ModalButton2;
class Twb_PasswdEditor;

class Twb_MonthCardForm : public Twb_Form {
 public:
  static constexpr int32_t kLinkCount = 5;

  Twb_MonthCardForm();
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Open();
  void Refresh();
  // Link 1..5.
  void OpenLink(int32_t link);
  void CloseWindow();
  // The link (1..5) whose rectangle holds the surface point; -1 for none.
  int32_t LinkAt(int32_t x, int32_t y) const;

  Twb_ModalButton* RefreshButton = nullptr;
  Twb_ModalButton* CloseButton = nullptr;
  Twb_ModalButton2* AtmButton = nullptr;
  Twb_ModalButton2* MyCardButton = nullptr;
  bool FirstRefresh = true;
  NqvTime_New RefreshWatch;
  Twb_Editor* CardNumberEditor = nullptr;
  Twb_PasswdEditor* CardPasswordEditor = nullptr;
  Twb_ModalButton* OKButton = nullptr;
  Twb_ModalButton* CancelButton = nullptr;
};

inline Global<Twb_MonthCardForm> MonthCardForm;

// The OK action: a card of 10 to 20 bytes in both fields goes to the server, any other is
// refused; the editors are emptied either way.
void MonthCardOk();

// Whether the ATM (16) or MyCard (32) kind of top-up is open; the notice when not.
bool TopUpKindOpen(uint16_t kind);
