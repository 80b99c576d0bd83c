// The cabinet menu of the headquarters halls: opened at the mouse once the server lets the
// player use the cabinet he pressed; it stores items into the cabinet, takes items out or
// cancels, and goes away after any click on its lines.
#pragma once

#include "ui/form_global.h"
#include "ui/paged_list_boxes.h"
#include "ui/wb_menu.h"

class TRusk_BoxSelectMenu final : public Twb_Form, public PagedListOwner {
 public:
  TRusk_BoxSelectMenu();

  void Paint() override;

  // "储存物品": the bank's item window, through which the pieces go into the cabinet.
  void OpenBankItems() override;
  // "领取物品": [0x93][10][k], k 1 after a locked cabinet; the server answers with the list.
  void SendStoreRequest() override;
  void CloseMenu() override;

  TRusk_ListBox7* list = nullptr;

 private:
  int32_t background_ = -1;
};

inline FormGlobal<TRusk_BoxSelectMenu> BoxSelectMenu;

// A new menu at the layout's mouse point, visible and registered (an open one goes first).
TRusk_BoxSelectMenu& OpenBoxSelectMenu();
