// TVorn_ChildMenu: the one window through which the player looks after the own child. One class
// serves nine kinds of page, chosen when it is made; only one exists at a time.
//   1 status card, 2 status card with skills, kept resources and pick-up list (message 191/73),
//   3 equipment, 4 selling in town, 5 storing on the child, 6 taking from the child,
//   7 resources kept while working (sent to the server), 8 items picked up in battle,
//   9 resources kept in the local settings.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TVorn_Grid;
class Twb_Button;
class Twb_CloseButton;
class Twb_RandomPath;
class Twb_ScrollBar;

class TVorn_ChildMenu : public Twb_Form {
 public:
  explicit TVorn_ChildMenu(uint8_t kind);
  ~TVorn_ChildMenu() override;

  // ---- The window as a whole and the status cards (kinds 1, 2) ----
  // ---- end of the window as a whole and the status cards ----

  // ---- Equipment (kind 3) ----
  // ---- end of equipment ----

  // ---- Selling in town (kind 4) ----
  // ---- end of selling in town ----

  // ---- Storing and taking out (kinds 5, 6) ----
  // ---- end of storing and taking out ----

  // ---- Resource filters (kinds 7, 9) ----
  // ---- end of resource filters ----

  // ---- Battle pick-up list (kind 8) ----
  // ---- end of battle pick-up list ----

  uint8_t Kind = 0;
  uint16_t Page = 1;  // the current category or page
};

inline FormGlobal<TVorn_ChildMenu> ChildMenu;
