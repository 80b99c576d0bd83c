// The free word of a coloured-ball card top-up: TB_ChooseWordForm offers words 1 to 21 in a
// drop-down list and sends the one chosen.
#pragma once

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TB_ComboBox;

class TB_ChooseWordForm : public Twb_Form {
 public:
  TB_ChooseWordForm();

  void Paint() override;

  // Created when there is none, registered, shown, focused and modal.
  static void Open();
  static void CloseForm();
  // The list's text among the words: sent, and one piece fewer of word 18 in the exchange window.
  void Confirm();

  TB_ComboBox* Words = nullptr;
  int32_t Background = -1;
};

inline FormGlobal<TB_ChooseWordForm> ChooseWordForm;
