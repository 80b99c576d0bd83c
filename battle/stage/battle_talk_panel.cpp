/*
 * Runs a four-line dialogue whose state is split between this panel, its holder's Open flag and
 * the menu handler's ModalFlags. Open raises all of them, MouseDown only starts a timed close, and
 * Draw both paints the panel and carries out that close, so the flags stay set until a later Draw
 * finds the delay over.
 */
#include "battle/stage/battle_talk_panel.h"

#include <cstdio>

#include "base/stopwatch.h"
#include "battle/stage/battle_input.h"
#include "gfx/display_surfaces.h"
#include "gfx/sprites/mainrole.h"
#include "ui/kit_draw.h"
#include "ui/kit_records.h"
#include "ui/ports/scene_port.h"
#include "ui/wb_menu.h"

namespace {

constexpr uint16_t kTalkMap = 2000;
constexpr uint16_t kTalkNpc = 46004;
constexpr int64_t kCloseDelayMs = 150;

}  // namespace

TTalk::TTalk(TLUMEK_Menu& holder) : holder_(holder) {
  Background = FindKitPicture("tlk002");
  PanelRect = Rect{0, 0, Width, Height};
  Text = "叫匡拒:adfsdfdfadfdfasdfadsfdasfasdfsdfasdf234234234234234234234242342342342342";
  // Placed once from the starting X and Y, at (305, 335); the list does not follow later changes
  // of X or Y, which the rest of the panel reads at each draw.
  Options.SetBounds(X + 205, Y + 235, 0, 0, 343, 108);
  Options.RowHeight = 18;
  Options.EntryCount = 4;
  Options.TextColor = 0xFFFF;
  Options.HoverBackColor = 0;
  Options.HoverTextColor = 0xF800;
  Options.Entries = {"1.我选择佣兵全自动",
                     "2.我选择回避23456sfadfdsfadfasdfadsfadsfadfds7890123343434",
                     "3.我选择逃离战场", "4.取消"};
  // Needs the width and EntryCount set first: 343 / 8 - 1 makes each line exactly 41 bytes.
  Options.FitEntries();
}

void TTalk::Open(uint16_t npcNumber) {
  if (Reach<ScenePort>().Scene().map != kTalkMap || npcNumber != kTalkNpc) return;
  if (MenuHandler) MenuHandler->ModalFlags = 1;
  holder_.Open = true;
  Shown = true;
  Closing = false;
  NpcNumber = npcNumber;
  Options.Show();
}

void TTalk::MouseDown() {
  const TLUMEK_Handle* handle = BattleHandle.get();
  if (!Shown || !handle) return;
  const bool inside =
      X < handle->X && handle->X < X + Width && Y < handle->Y && handle->Y < Y + Height;
  // The panel still takes presses while it is closing, so another hit on a row restarts the delay.
  if (inside && Options.Press()) StartClose();
}

void TTalk::StartClose() {
  Closing = true;
  CloseStart = LocalTimeMs();
}

void TTalk::Close() {
  if (MenuHandler) MenuHandler->ModalFlags = 0;
  holder_.Open = false;
  Shown = false;
  Closing = false;
  Options.Hide();
}

void TTalk::DrawNpc() const {
  KitNpc npc;
  if (!Reach<ScenePort>().NpcRecord(NpcNumber, npc)) return;
  // Centres the name on X + 107 at 4 pixels per byte: 6 bytes start 24 pixels further left.
  DrawKitText(0, X + 107 - 4 * int32_t(npc.name.size()), Y + 211, 1, npc.name, 20, 128, 0, 0xFFFF,
              0);
  if (npc.portrait != 0) {
    char name[16];
    std::snprintf(name, sizeof name, "s%u", unsigned(npc.portrait));
    DrawKitPicture(FindKitPicture(name), X + 50, Y + 58, true);
  } else if (MainRole && BackSurface) {
    MainRole->DrawRoleOnCanvas(X + 110, Y + 158, npc.look, 2, 5, 0, *BackSurface,
                               Rect{X + 48, Y + 56, X + 172, Y + 180}, 0);
  }
}

void TTalk::Draw() {
  if (!Shown) return;
  DrawKitPictureRect(Background, X, Y, PanelRect, true);
  DrawKitText(0, X + 207, Y + 50, 1, Text, 20, 320, 0, 0xFFFF, 0);
  Options.Draw();
  DrawNpc();
  if (Closing && LocalTimeMs() - CloseStart > kCloseDelayMs) Close();
}
