// Entering maps and asking for scene changes.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "gfx/back_surface.h"
#include "gfx/particle_system.h"
#include "gfx/sound_form.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "net/requests_services.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_menu.h"
#include "world/men/followers/hunter_manager.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/race_marks.h"
#include "world/role/own_role.h"
#include "world/scene/events/event_objects.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/map_rules.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/home_handle.h"
#include "world/scene/weather.h"

namespace {

constexpr uint8_t kArrivalFacing = 4;
constexpr uint8_t kPlaceRequest = 155, kPlaceSub = 57;

// Three decimal numbers of at most 65535 joined by "-".
bool ReadPlace(std::string_view text, std::array<uint16_t, 3>& place) {
  for (size_t i = 0; i < place.size(); ++i) {
    const size_t dash = i + 1 < place.size() ? text.find('-') : text.size();
    if (dash == std::string_view::npos || dash == 0) return false;
    const std::string_view digits = text.substr(0, dash);
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || value > 65535) {
      return false;
    }
    place[i] = uint16_t(value);
    text.remove_prefix(std::min(dash + 1, text.size()));
  }
  return true;
}

void LogRetry(const char* road, uint16_t map) {
  char line[256];
  std::snprintf(line, sizeof line, "Twb_SceneCtrl.RechangeScene(%s)! map=%d, account=%s", road,
                int(map), Reach<ShellPort>().AccountText().c_str());
  WriteClientLog(line);
}

// A house interior: the house whose interior it is gives the interior's state and its event
// objects; the housing subsystem lays the interior out.
void EnterHouseInterior(Twb_SceneCtrl& scene, uint16_t n) {
  scene.homeInterior = true;
  uint8_t type = 0;
  if (HomeHandle) {
    HomeHandle->LoadCurrentHouse(n);
    type = HomeHandle->HouseKind;
  }
  const uint8_t state = InteriorStyle(type);
  const uint16_t eventMap = InteriorScene(type, state, n % 2 == 1);
  if (eventMap != 0 && Rusk_Objects) Rusk_Objects->LoadMap(eventMap);
  Reach<HousingPort>().EnterLayoutMap(8, n);
}

}  // namespace

void Twb_SceneCtrl::EnterMap(uint16_t n) {
  // 1. The home flag; the housing handler follows it here. A village or town has no open card.
  homeMap = n / 1000 == 21 || n / 1000 == 22;
  if (homeMap) Reach<HousingPort>().CloseHouseCard();
  // 2. The own role's race flags follow the map (its map-bound flag joins here).
  if (wb_Role1 && n == kRaceMap) {
    wb_Role1->race.racing = 1;
    LoadAspectPictures();
  } else if (wb_Role1) {
    wb_Role1->race.racing = 0;
    wb_Role1->race.started = 0;
  }
  // 3. A clean start.
  ResetForEntry();
  // 4. and 5. The scene mode and the map's name on the control bar.
  sceneMode = SceneModeOfMap(n);
  Reach<ChatPort>().ShowMapName(GetObjectName(n));
  // 6. Wait for the server's arrival message.
  awaitingArrival = true;
  mapEntryTime = wb_NowTime;
  if (Cursor) Cursor->SetCursorKind(Twb_Cursor::kWaitingKind);
  // 7. Falling from the cave's entrance into the cave.
  if (mapNumber == 9000 && n == 9135) Reach<ChatPort>().AddNotice("咻~你哇的一声跌入洞内", 0);
  // 8. The map itself.
  mapNumber = n;
  if (sceneMode == 0) lastNormalMap = n;
  LookUpMapAnchor();
  // 9. The music.
  PlayMapMusic();
  // 10. The ground drawer lets the last map's textures go.
  if (GroundDrawer) GroundDrawer->FreeTextures();
  // 11. The map of the scene mode, with the own man placed on it; a house interior ends there.
  if (sceneMode == 0) EnterNormalMap(n);
  if (sceneMode == 1) EnterSceneMap(n);
  if (sceneMode == 6) Reach<HousingPort>().EnterLayoutMap(6, n);
  if (sceneMode == 8) return EnterHouseInterior(*this, n);
  // 12. The event objects; a house interior's come with its house above.
  if (homeMap) homeInterior = false;
  if (n / 1000 != 23 && n / 1000 != 24 && Rusk_Objects) Rusk_Objects->LoadMap(n);
  // 13. The NPCs and the roaming monsters.
  if (sceneMode != 6 && sceneMode != 8 && NpcManager) {
    NpcManager->Clear();
    NpcManager->LoadMapNpcs();
  }
  if (sceneMode != 6 && sceneMode != 8 && HunterManager) {
    HunterManager->Clear();
    HunterManager->LoadMapHunters();
  }
  // 14. The escort mark joins here.
  // 15. The weather.
  ChangeWeather(n);
}

void Twb_SceneCtrl::ResetForEntry() {
  if (ParticleSystem) ParticleSystem->Clear();
  Reach<ShellPort>().ClearPendingWalk();
  sceneChangePending = false;
  if (BackSurface) BackSurface->Fill(0);
}

void Twb_SceneCtrl::PlayMapMusic() {
  const int32_t kind = GetMusicKind();
  const std::string own = Reach<ShellPort>().OwnMusic();
  if (!own.empty()) {
    PlayMusic(own);
  } else if (kind != musicKind) {
    PlayMusic(SceneMusicName(uint8_t(kind)));
  }
  musicKind = kind;
}

void Twb_SceneCtrl::ChangeWeather(uint16_t n) {
  if (battleWeatherState != 0 || !SceneWeather) return;
  const bool sceneSnow = SceneWeather->kind == TB_WeatherManager::kSceneSnow;
  ChangeMapWeather(n);
  if (sceneSnow) return;
  // The server's weather falls here or stops; its lightning goes with it.
  if (!MapAllowsWeather(n, ServerWeather.kind)) {
    lightningTime = 0;
  } else if (lightningOn) {
    lightningTime = wb_NowTime;
  }
}

void Twb_SceneCtrl::LookUpMapAnchor() {
  const MapAnchor anchor = FindMapAnchor(mapNumber);
  mapAnchorX = anchor.x;
  mapAnchorY = anchor.y;
}

int32_t Twb_SceneCtrl::GetMusicKind() const {
  const uint16_t map = OwnManMap();
  const uint16_t hundreds = map / 100;
  if (hundreds == 13 || hundreds == 28 || hundreds == 33 || hundreds == 81 ||
      (map >= 20 && map <= 24) || (map >= 56 && map <= 60)) {
    return 2;
  }
  if (map >= 9801 && map <= 9899) return 3;
  return wb_NowTime % 2 ? 1 : 4;
}

void Twb_SceneCtrl::CancelCursorMode() {
  if (Cursor) {
    if (Cursor->Kind == 20 || Cursor->Kind == 23) Cursor->CancelPick();
    Cursor->CancelCarry();
  }
  ClearEffects();
  if (MenuHandler) MenuHandler->Reset();
}

void Twb_SceneCtrl::RechangeScene() {
  const bool sameArea = SameMapArea(targetMap, OwnManMap());
  LogRetry(sameArea ? "ChangeScene" : "Sd_ChangeScene", targetMap);
  if (MsgSender) ServiceSender()->SendFlag36Five(2);
  sceneChangeTime = wb_NowTime;
  Twb_Man* own = GetOwnMan();
  if (own) own->StopAtCurrentPosition();
  if (sameArea) {
    if (MsgSender) MsgSender->ChangeScene(targetMap, targetX, targetY, targetFacing);
  } else {
    Reach<ShellPort>().SdChangeScene(targetMap, targetX, targetY, targetFacing);
  }
  // A group he leads is asked along again.
  if (own && own->groupLeader && GroupManager && GroupManager->ownGroup)
    GroupManager->ownGroup->FollowChangeScene(targetMap, targetX, targetY, targetFacing);
}

void Twb_SceneCtrl::GoToPlaceConfirmed(bool confirmed, const std::string& text) {
  std::array<uint16_t, 3> place{};
  if (!confirmed || sceneChangePending || !ReadPlace(text, place)) return;
  targetMap = place[0];
  targetX = place[1];
  targetY = place[2];
  targetFacing = kArrivalFacing;
  sceneChangeTime = wb_NowTime;
  std::string request{char(kPlaceRequest), char(kPlaceSub)};
  for (uint16_t value : place) AppendLe16(request, value);
  if (Commute) Commute->Send(request);
  sceneChangePending = true;
}
