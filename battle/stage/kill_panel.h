// The kill panel of the two kill-race scenes: beside command 28's place while the command bar is
// shown, the players the own role killed with their counts and the loot gold won.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TLUMEK_Fight;
class Twb_Role;

struct KillRow {
  std::string name;
  uint16_t count = 0;
};
// The slots of the own role's kill board (world/role/kill_board.h) that hold a name, in order.
std::vector<KillRow> KillRows(const Twb_Role& role);

// Ahead of each enabled command's button on the kill-race scenes: the opened panel, then the
// panel's own button.
void DrawKillPanelPictures(const TLUMEK_Fight& fight);
// After the buttons, when the panel is open: the headings, the rows and the loot gold.
void DrawKillPanelText(const TLUMEK_Fight& fight);
