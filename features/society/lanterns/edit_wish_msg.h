// The write-a-wish window, Tmev_EditWishMsg: a memo of at most 100 bytes for the wish on the
// lantern the server granted; OK sends it, [158][62][lantern][text], and closes the window.
#pragma once

#include <cstdint>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;
class TVorn_Memo;

class Tmev_EditWishMsg : public Twb_Form {
 public:
  static constexpr int32_t kWishBytes = 100;

  Tmev_EditWishMsg();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // Made and registered when none is open, then the memo focused and the window modal.
  static void Open();
  // OK: an empty wish is refused and the window stays; another is sent and the window closes.
  void SendWish();
  void Close();

  Twb_Button* OkButton = nullptr;
  TVorn_Memo* Memo = nullptr;
  int32_t Background = -1;
  int32_t Overlay1 = -1, Overlay2 = -1;  // the simplified set has no first overlay
};

inline FormGlobal<Tmev_EditWishMsg> EditWishMsg;
