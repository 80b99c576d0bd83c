// The contest sign-up result: the contest account and password the server gives on a successful
// sign-up, shown under their labels in a small modal window with an OK button.
#pragma once

#include <string>

#include "base/globals.h"
#include "ui/wb_menu.h"

class Twb_DoCloseButton;
class Twb_FixedLabel;

class Twb_JoinRaceForm : public Twb_Form {
 public:
  // The texts' line length in 8-pixel characters.
  static constexpr int32_t kTextWidth = 20;

  Twb_JoinRaceForm();

  void Paint() override;

  // The captions as received; modal, shown and focused at the next tick.
  void ShowAccount(const std::string& account, const std::string& password);
  // OK's click: hidden, no longer modal, without the focus.
  void Close();

  Twb_FixedLabel* AccountLabel = nullptr;
  Twb_FixedLabel* PasswordLabel = nullptr;
  Twb_DoCloseButton* OkButton = nullptr;
};

inline Global<Twb_JoinRaceForm> JoinRaceForm;

// Message 169's sign-up answer: the window made and registered once, then shown with the values.
void ShowRaceAccount(const std::string& account, const std::string& password);
