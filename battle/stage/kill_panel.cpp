/*
 * Draws the kill panel in two passes, pictures and then text, both placed from the button position
 * of command 28 and both doing nothing outside the kill-race scenes. The open flag is only read
 * here. The text pass rebuilds its rows from the role's kill board on each call, so nothing is
 * kept between frames.
 */
#include "battle/stage/kill_panel.h"

#include <cstddef>
#include <utility>
#include <cstdio>
#include <string>

#include "battle/engine/battle_state.h"
#include "battle/engine/command_tests.h"
#include "battle/stage/battle_text.h"
#include "battle/stage/status_display.h"
#include "world/role/kill_board.h"
#include "world/role/own_role.h"

namespace {

constexpr uint8_t kKillPanelCommand = 28;
constexpr uint16_t kHeadingColour = 0xFC00, kNameColour = 0x0015, kCountColour = 0xF800;
constexpr int32_t kPanelLineHeight = 150;

std::string Decimal(int32_t n) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", n);
  return text;
}

}  // namespace

std::vector<KillRow> KillRows(const Twb_Role& role) {
  std::vector<KillRow> rows;
  // Board slots are numbered from 1, and the last one is included; empty slots are skipped, so the
  // rows close up.
  for (size_t slot = 1; slot <= kKillSlots; ++slot) {
    KillSlot entry = ReadKillSlot(role, slot);
    if (!entry.name.empty()) rows.push_back({std::move(entry.name), entry.kills});
  }
  return rows;
}

void DrawKillPanelPictures(const TLUMEK_Fight& fight) {
  if (!IsKillRaceScene()) return;
  const TableStructure& c = fight.Commands[kKillPanelCommand];
  // The panel goes first so that the button, drawn after it, stays on top.
  if (fight.KillPanelOpen != 0) DrawWholeSet("cwugon29", c.ButtonX, c.ButtonY + 20);
  DrawWholeSet("KBut28", c.ButtonX, c.ButtonY);
}

void DrawKillPanelText(const TLUMEK_Fight& fight) {
  if (!IsKillRaceScene() || fight.KillPanelOpen == 0 || !wb_Role1) return;
  const int32_t x = fight.Commands[kKillPanelCommand].ButtonX;
  const int32_t y = fight.Commands[kKillPanelCommand].ButtonY;
  DrawBattleText(x + 50, y + 30, "玩家名称:", kHeadingColour, 2, kPanelLineHeight);
  DrawBattleText(x + 140, y + 30, "人斩:", kHeadingColour, 2, kPanelLineHeight);
  int32_t rowY = y + 60;
  for (const KillRow& row : KillRows(*wb_Role1)) {
    DrawBattleText(x + 10, rowY, row.name, kNameColour, 2, kPanelLineHeight);
    DrawBattleText(x + 153, rowY, Decimal(row.count), kCountColour, 2, kPanelLineHeight);
    rowY += 20;
  }
  // The loot line has a fixed place however many rows there are; the ninth row, at y + 220, is the
  // last one above it.
  DrawBattleText(x + 40, y + 236, "战利金:" + Decimal(wb_Role1->warLoot) + "金", kCountColour, 2,
                 kPanelLineHeight);
}
