// The shared modal question of the lottery, stall and organisation-zone windows: a title, a
// combo box of choices and OK and Cancel, handing the answered index to a continuation; two
// further layouts add a group picker with a name or hint line for the zone work window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TB_ComboBox;
class Twb_Button;
class Twb_Editor;
class Twb_Label;

class TB_ChooseForm : public Twb_Form {
 public:
  // (confirmed, index of the editor's text among the choices or -1)
  using TAnswerEvent = std::function<void(bool, int32_t)>;

  TB_ChooseForm();

  void Paint() override;

  // Creates and registers the one window unless it exists.
  static void Open();
  // Frees the one window when it exists; the manager frees it at its next tick.
  static void Close();

  // Clears the choices, titles the window and shows it modal.
  void Ask(std::string_view title, TAnswerEvent onAnswer);
  void AddChoice(std::string_view text);
  // Called after Ask: adds the five group choices and lays the window out for mode 1 (a name
  // editor) or 2 (a hint line); picking a group fires onPick with its index.
  void SetMode(uint8_t mode, TIdEvent onPick);
  void Confirm() { AnswerWith(true); }
  void Cancel() { AnswerWith(false); }
  void PickChanged();

  TB_ComboBox* Combo = nullptr;
  Twb_Label* TitleLabel = nullptr;
  Twb_Button* OkButton = nullptr;
  Twb_Button* CancelButton = nullptr;
  TAnswerEvent OnAnswer;
  int32_t Answer = 0;  // the index last answered
  TIdEvent OnPick;
  Twb_Label* HintLabel = nullptr;
  Twb_Editor* NameEditor = nullptr;
  Twb_Label* NameLabel = nullptr;

 private:
  void AnswerWith(bool confirmed);
};

inline FormGlobal<TB_ChooseForm> ChooseForm;
