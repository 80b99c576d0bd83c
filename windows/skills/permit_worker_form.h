// The worker permits of a resource zone: its owner sees the names of the men authorised to work
// in it and can authorise another by clicking him on the map. Opened, modal, by the server's
// permit list; closed by its close button or right after the permit button.
#pragma once

#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;
class Twb_CloseButton;

class Tmev_PermitWorkerForm : public Twb_Form {
 public:
  static constexpr int32_t kLeft = 300, kTop = 200, kWidth = 238, kHeight = 200;
  static constexpr int32_t kPermitCursor = 6;

  Tmev_PermitWorkerForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  void ShowModal();
  // In a party the notice alone; otherwise the cursor picks the man to authorise. The window
  // closes either way.
  void PermitClicked();
  void CloseForm();

  Twb_CloseButton* CloseButton = nullptr;
  Twb_Button* PermitButton = nullptr;
  std::vector<std::string> Names;
};

inline FormGlobal<Tmev_PermitWorkerForm> PermitWorkerWindow;

// The server's permit list: the window made and registered when absent, the names appended, and
// shown modal.
void ShowPermitWorkers(const std::vector<std::string>& names);
