// The background-music window: six named tunes and the default (the current scene's music).
// Clicking a row plays it at once as a preview; OK keeps the choice after a confirmation, Cancel
// and the close button go back to the earlier choice. The choice is the per-role settings' own
// music, which the map's music follows and the settings file keeps.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/form_global.h"
#include "ui/wb_button.h"
#include "ui/wb_menu.h"

class TB_SetBackMusicForm : public Twb_Form {
 public:
  static constexpr int kRows = 7;
  static constexpr int kDefaultRow = 6;

  TB_SetBackMusicForm();

  // Creates and registers the window once; nothing while it is open.
  static void Open();
  // Ends its modality, unregisters it and lets it go; nothing while it is closed.
  static void Close();
  // Focused and modal, as the command panel shows it.
  static void MakeModal();

  // The background picture, the title and the rows, the one under the mouse highlighted.
  void Paint() override;
  // A press on a row selects it and previews its music.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The buttons' actions.
  void Confirm();
  void Restore();

  int32_t SelectedRow = -1;
  std::string Title;
  Twb_Button* CloseButton = nullptr;
  std::array<Rect, kRows> RowRects{};
  Twb_Button* OKButton = nullptr;
  Twb_Button* CancelButton = nullptr;
};

// The open window; empty while it is closed.
inline FormGlobal<TB_SetBackMusicForm> BackMusicForm;
