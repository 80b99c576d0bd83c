// The message log's name pop-up: five commands about the right-clicked line's speaker or
// message: refuse him, make him a friend, set the channel colours, invite him to spar, copy the
// line's message.
#pragma once

#include <cstdint>

#include "base/globals.h"
#include "ui/wb_menu.h"

class TVorn_NotePop : public Twb_PopForm {
 public:
  static constexpr int32_t kItems = 5;

  TVorn_NotePop();

  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The item (1..5) whose row the mouse is in, 0 for none.
  int32_t ItemAtMouse() const;
  void RunItem(int32_t item);
  // Item 4: the spar invitation of the speaker, with the scene's and the party's refusals.
  void InviteSpeaker();
};

inline Global<TVorn_NotePop> NotePop;

// Opens the pop-up at the click point, created and registered on first use.
void OpenNamePop(int32_t x, int32_t y);
