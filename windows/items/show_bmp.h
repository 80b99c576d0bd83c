// The box-opening picture: a closed box for one second, then the opened one, and after 2.4
// seconds the request that opens the box is sent and the window goes.
#pragma once

#include <cstdint>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TTal_ShowBmp : public Twb_Form {
 public:
  // The timing starts here, not at Show.
  TTal_ShowBmp();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // Kinds 0 and 2 show "trbox01" then "trbox02", kinds 1 and 3 the two halves of "m10_016".
  void Show(uint8_t kind);
  // Sends the kind's request (none above kind 3) and hands the window to the manager to free.
  void Finish();

  uint32_t OpenedAt = 0;
  uint8_t BoxKind = 0;
  int32_t ClosedPicture = -1, OpenPicture = -1, StripPicture = -1;
};

inline FormGlobal<TTal_ShowBmp> BoxPicture;

// What the box keys' confirmations do: the window made when it does not exist, registered and
// shown in the kind.
void OpenBoxPicture(uint8_t kind);
