// The housing text input window (Tmev_InPutForm): one line asking what the housing handler's
// InputMode names (0 a tenant, 2 names to authorise or withdraw, 3 the rent, 4 a shop sign's
// text, 5 a sales-stall good's price, 6 a furniture fee, 7 a plot's buyer, 8 its price). OK
// checks the text and either sends the mode's request or asks the follow-up question (tenant,
// then rent; buyer, then price) in a new window. One at a time; freed whenever it closes.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Tmev_homeHandle;
class Twb_Button;
class Twb_Editor;

class Tmev_InPutForm final : public Twb_Form {
 public:
  Tmev_InPutForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // The editor focused (which brings the window to the front), the window modal.
  void Popup();
  // OK and Enter: the current mode's checks, then its request or next question.
  void Confirm();
  // Cancel: a sign asked for with an empty editor goes up without a name; then the window
  // closes.
  void Close();

  Twb_Button* OkButton = nullptr;
  Twb_Button* CancelButton = nullptr;
  Twb_Editor* Editor = nullptr;
};

inline FormGlobal<Tmev_InPutForm> InPutForm;

// The question of a mode: its text (empty for none), left offset and wrapping width.
struct HousingInputPrompt {
  std::string_view text;
  int32_t x = 0, width = 0;
};
HousingInputPrompt HousingInputPromptOf(const Tmev_homeHandle& home);

// The window made and registered when absent, then popped up; the caller sets InputMode (and
// what that mode reads) first. Nothing without the housing handler.
void OpenHousingInput();
