/*
 * Small steps that reach the managers, the chat and the scene for the panel's crew code. Most test
 * their manager first and quietly do nothing without it.
 */
#include "features/sea/panel/crew_steps.h"

#include "base/file_log.h"
#include "base/port.h"
#include "features/sea/panel/ctrl_boat.h"
#include "features/sea/panel/panel_ship.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_menu.h"
#include "windows/chat/control_form.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role_id.h"
#include "world/scene/scene_ctrl.h"

std::string CrewPlayerName(int32_t manId) {
  if (!PlayerManager) return {};
  const Twb_Player* player = PlayerManager->GetPlayer(PlayerManager->GetIndexById(manId));
  return player ? GetPlayerName(*player) : std::string();
}

void CrewNotice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

int32_t CrewOwnManId() {
  const Twb_Man* own = GetOwnMan();
  // The fallback keeps the id usable for comparisons while the own man is off the map.
  return own ? own->Id() : OwnRoleId();
}

bool CrewOnCaptainsClient() {
  // The test for 0 comes first so that a missing ship never matches an own id of 0.
  return PanelShipId() != 0 && PanelShipId() == CrewOwnManId();
}

void MarkManAboard(int32_t manId, int32_t ship) {
  // Id 0 marks an empty crew entry, so whole tables can be passed through without filtering.
  if (!ManManager || manId == 0) return;
  if (Twb_Man* man = ManManager->GetManById(manId)) man->shipId = ship;
}

void ShowControlBar(bool visible) {
  if (MenuHandler && ControlForm) MenuHandler->ShowForm(ControlForm.get(), visible);
}

void EnterPortOfSea() {
  if (!SceneCtrl) return;
  // Looked up before anything changes: with no port, cursor mode and scene stay as they were.
  const uint16_t port = TVorn_CtrlBoat::PortMapOfSea(SceneCtrl->mapNumber);
  if (port == 0) {
    WriteClientLog("sailing panel: sea map " + std::to_string(SceneCtrl->mapNumber) +
                   " has no port map; the man stays");
    return;
  }
  SceneCtrl->CancelCursorMode();
  SceneCtrl->EnterMap(port);
  SceneCtrl->sceneMode = 1;
}
