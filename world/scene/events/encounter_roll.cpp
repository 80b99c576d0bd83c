// The random encounter of an area of kind 1: whether the own man, having walked far enough
// since the last one, meets what the area holds now.
#include <cstdio>

#include "base/file_log.h"
#include "base/item_table.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/effects/effect_context.h"
#include "world/scene/events/event_objects.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr float kEncounterDistance = 800, kSecondStageDistance = 50;
constexpr uint8_t kShipWithoutEncounters = 7;
constexpr uint16_t kNightFigureItem = 27068;
constexpr int32_t kNightSlot = 3;

bool IsEncounterMap(int32_t map) {
  struct Range {
    int32_t first, last;
  };
  constexpr Range kMaps[] = {{1000, 1000}, {1800, 1868}, {2000, 2000}, {2600, 2655}, {3000, 3000},
                             {3600, 3647}, {4000, 4000}, {4700, 4750}, {5000, 5000}, {6000, 6000},
                             {7000, 7000}, {8000, 8000}, {9000, 9099}, {9301, 9302}};
  for (const Range& r : kMaps) {
    if (map >= r.first && map <= r.last) return true;
  }
  return false;
}

// The chance in a hundred that the charm carried keeps the encounter away: by its item's value,
// 50 without one; a value outside 0 .. 5000 keeps nothing away.
int32_t CharmClass(const Twb_Role& role) {
  // The charms are the escort and protection tokens; the first one carried is the one in use.
  const uint16_t charm = role.FindEscortItem();
  if (charm == 0) return 50;
  uint16_t index = 0;
  const int32_t value = GetItemDef(charm, index).Price();
  if (value == 0) return 50;
  if (value < 0 || value > 5000) return 0;
  return 50 - 10 * ((value + 999) / 1000);
}

void LogEncounterRefusal(const char* format, int32_t a, int32_t b, int32_t c) {
  char line[192];
  std::snprintf(line, sizeof line, format, a, b, c, Reach<ShellPort>().AccountText().c_str());
  WriteClientLog(line);
}

}  // namespace

bool TRusk_EventPack::EncounterRuns(int32_t number, const TRusk_Object& area) {
  Twb_Man* own = GetOwnMan();
  if (!own || !wb_Role1) return false;
  Twb_Role& role = *wb_Role1;
  if (IsMerchant()) {
    LogEncounterRefusal("TRusk_EventPack.Happen(items[%d].objType=%d, FBody=%d)! account=%s",
                        number, area.Kind, own->GetLook());
    return false;
  }
  if (own->Id() >= 90 && own->Id() <= 400) {
    char line[128];
    std::snprintf(line, sizeof line, "TRusk_EventPack.Happen(ID=%d)! account=%s", own->Id(),
                  Reach<ShellPort>().AccountText().c_str());
    WriteClientLog(line);
    return false;
  }
  const auto stageUp = [&role] {
    if (role.encounterStage == 0) role.encounterStage = 1;
    return false;
  };
  // The distance since the last encounter: the captained ship's, else the own man's.
  if (role.encounterStage == 0 || role.encounterStage == 1) {
    if (role.outsideEncounter != 0 && encounterRandom(100) == 99) return true;
    SeaPort& sea = Reach<SeaPort>();
    if (const std::optional<CaptainedShip> ship = sea.OwnCaptainedShip()) {
      if (ship->sailed < kEncounterDistance || ship->type == kShipWithoutEncounters) return false;
      sea.ResetSailedDistance();
    } else {
      const float needed = role.encounterStage == 0 ? kEncounterDistance : kSecondStageDistance;
      if (role.walkedDistance < needed) return false;
      role.walkedDistance = 0;
    }
  }
  if (own->horse && role.encounterSetting == 1) return stageUp();
  const bool encounterMap = IsEncounterMap(own->map);
  const uint8_t hour = SceneCtrl ? SceneCtrl->gameHour : 0;
  if (role.equip[kNightSlot].id == kNightFigureItem && encounterMap && hour <= 2 && !own->group)
    return stageUp();
  if (role.secondEncounter != 0 && encounterMap && !own->group)
    return encounterRandom(1000) <= 5 || stageUp();
  if (encounterRandom(100) > area.Rate) return stageUp();
  if (role.encounterSetting == 2 && encounterRandom(100) > 50) return false;
  if (role.encounterSetting == 3 && encounterRandom(100) > 70) return false;
  return encounterRandom(100) >= CharmClass(role) || stageUp();
}
