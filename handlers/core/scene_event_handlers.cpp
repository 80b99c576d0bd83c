#include "handlers/core/scene_event_handlers.h"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "base/shared_random.h"
#include "battle/stage/battle_screen.h"
#include "gfx/char_fire.h"
#include "gfx/particle_system.h"
#include "handlers/core/payload_fields.h"
#include "handlers/core/support_routines.h"
#include "net/msg_fields.h"
#include "net/requests_recreation.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/war_port.h"
#include "ui/wb_cursor.h"
#include "windows/skills/light_stage.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/battle_setup.h"
#include "world/scene/events/event_display.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/moving_pics.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/weather.h"

namespace {

constexpr uint8_t kShipBattle = 8, kCreationBattle = 9, kEventBattle = 14, kWarBattle = 19;
constexpr int32_t kPanelItemCursor = 47;
constexpr uint8_t kPanelItemState = 17;
constexpr int32_t kFogBattleMap = 645600;
constexpr uint16_t kShipReturnCommand = 40;

// The enter-battle message's 24-byte head, little-endian, by its fields.
struct EnterBattleHead {
  static constexpr size_t kSize = 24;

  uint16_t battleValue = 0;  // the battle stage's battle number
  int32_t battleId = 0;      // the opponent number
  uint8_t sideFlag = 0;      // non-zero: this client thinks for the NPCs
  uint8_t b7 = 0;            // the own camp
  uint8_t b8 = 0;            // the roster mode (0 or 2: the opponents are listed)
  uint8_t battleKind = 0;
  uint8_t b10 = 0;          // the rule mode
  uint8_t b11 = 0;          // the join mode (5 and 6 watch, 8 a special entry)
  int32_t battleCode = 0;   // the battle map
  int32_t value16 = 0;      // the random base
  uint16_t groupCount = 0;  // 0: an event battle, else a race
  uint16_t value22 = 0;     // the opponent's name entry (0: the NPC table's name)
};

// Battles whose matches the match-battle flag marks.
bool IsMatchBattle(uint8_t kind, int32_t code) {
  return (kind == 3 && code >= 5609 && code <= 5708) || kind == 5 || kind == 15 || kind == 19;
}

EnterBattleHead ReadEnterBattleHead(const std::string& payload) {
  if (payload.size() < EnterBattleHead::kSize) {
    throw RangeError("enter-battle head of " + std::to_string(payload.size()) + " bytes");
  }
  MsgFieldReader body(payload);
  EnterBattleHead head;
  head.battleValue = body.Word();
  head.battleId = body.Int();
  head.sideFlag = body.Byte();
  head.b7 = body.Byte();
  head.b8 = body.Byte();
  head.battleKind = body.Byte();
  head.b10 = body.Byte();
  head.b11 = body.Byte();
  head.battleCode = body.Int();
  head.value16 = body.Int();
  head.groupCount = body.Word();
  head.value22 = body.Word();
  if (head.battleId > INT32_MAX - kNpcFighterIdBase) {
    throw RangeError("enter-battle opponent " + std::to_string(head.battleId) +
                     " past the NPC fighter ids");
  }
  return head;
}

// The scene's battle set-up takes the head's fields by their meaning.
EnterBattleValues BattleEntryValues(const EnterBattleHead& head) {
  EnterBattleValues v;
  v.battleValue = head.battleId;
  v.sideByte = head.b8;
  v.subKind = head.b11;
  v.winnerSide = head.b10;
  v.battleKind = head.battleKind;
  v.battleMap = head.battleCode;
  v.eventBattleFlag = head.groupCount;
  v.ownSide = head.b7;
  v.finalValue = head.value16;
  v.objectIndex = head.value22;
  v.kindValue = head.sideFlag;
  return v;
}

// A lone man or a group's leader stops where he is; a follower walks on with his group.
void StopOwnManForBattle() {
  Twb_Man* own = GetOwnMan();
  if (!own || (own->group && !own->groupLeader)) return;
  if (own->map == 64 || own->map == 1744 || own->map == 1755) return;
  own->StopAtCurrentPosition();
}

// Kind-3 battles on the snow maps bring heavy snow; the weather as it was comes back when the
// battle is left (LeaveBattleWeather).
void StartBattleWeather(const EnterBattleHead& head) {
  if (head.battleKind != 3 || head.battleCode < 5625 || head.battleCode > 5640 || !SceneCtrl) {
    return;
  }
  SceneCtrl->battleWeatherState = SceneCtrl->weatherOn ? 1 : 2;
  if (!SceneWeather) SceneWeather.Create();
  SceneWeather->SetWeather(TB_WeatherManager::kSceneSnow, 3);
}

void CloseWindowsForBattle() {
  try {
    ShowPkAuctionNotice();
  } catch (const std::exception&) {
    // A window that fails to close does not keep the battle out.
  }
}

}  // namespace

void HandleEnterBattle(const std::string& payload) {
  const EnterBattleHead head = ReadEnterBattleHead(payload);
  StopWorkForBattle();
  if (wb_Role1) {
    wb_Role1->battleBlock.fill(0);
    wb_Role1->warLoot = 0;
    if (Cursor && Cursor->Kind == kPanelItemCursor) {
      const PanelItemInUse item = Reach<ChatPort>().CommandPanelItem();
      wb_Role1->ClearItemStateById(item.id, item.value, item.variant, kPanelItemState);
    }
  }
  StopOwnManForBattle();
  if (BattleScreen) {
    BattleScreen->BattleId = head.battleValue;
    BattleScreen->BattleKind = head.battleKind;
  }
  if (wb_Role1 && !wb_Role1->matchBattleLock) {
    wb_Role1->matchBattleFlag = IsMatchBattle(head.battleKind, head.battleCode) ? 1 : 0;
  }
  if (head.battleKind == kEventBattle && (head.battleCode == 17133 || head.battleCode == 211200)) {
    ClearEventBattle(BarEvents(), head.battleCode);
  }
  if (head.battleKind == kWarBattle) Reach<WarPort>().ShowWarHud();
  StartBattleWeather(head);
  if (head.battleKind == kShipBattle && Cursor) Cursor->SetCursorKind(Twb_Cursor::kWaitingKind);
  CloseWindowsForBattle();
  Reach<ChatPort>().SendManCommand();
  if (head.battleKind == kShipBattle) {
    if (auto* sender = RecreationSender())
      sender->SendShipCommand(kShipReturnCommand, std::string(1, '\x02'));
    Reach<ShellPort>().RestoreVehicle();
    Reach<SeaPort>().ClearSailingFlag();
  }
  if (head.battleKind != kCreationBattle) {
    Reach<SkillsPort>().CloseCreationWindow();
    if (SceneCtrl && SceneCtrl->sceneMode == kLightBuildingMode)
      Reach<SkillsPort>().CloseLightWindow();
  }
  Reach<BattleStagePort>().EnterBattle();
  if (BattleState) {
    BattleState->BattleKind = head.battleKind;
    BattleState->MapId = head.battleCode;
  }
  ResetEventCounters(BarEvents());
  if (wb_Role1) wb_Role1->battleGrid.fill(0);
  if (SceneCtrl) {
    const EnterBattleValues values = BattleEntryValues(head);
    if (head.groupCount == 0) {
      SceneCtrl->PrepareEventBattle(values);
    } else {
      SceneCtrl->PrepareRaceBattle(values);
    }
    SceneCtrl->sceneMode = kBattleSceneMode;
  }
  if (BattleScreen) {
    BattleScreen->Running = 1;
    // The field loads once this and the battle's first data have come.
    BattleScreen->EnterDone = 1;
    BattleScreen->FogActive = 0;
  }
  if (head.battleKind == kEventBattle && head.battleCode == kFogBattleMap && !MovingFog) {
    if (BattleScreen) BattleScreen->FogActive = 1;
    MovingFog.Create();
  }
}

void ForwardBattleMessage(uint8_t code, const std::string& payload) {
  Reach<BattleStagePort>().HandleBattleMessage(code, payload);
}

void HandleScenePoint(const std::string& payload) {
  MsgFieldReader body(payload);
  int32_t x = body.Word();
  const int32_t y = body.Word();
  if ((x + y) % 2 != 0) ++x;
  const Twb_Man* own = GetOwnMan();
  if (!own || !own->group || own->groupLeader || !SceneCtrl || !ManManager) return;
  switch (SceneCtrl->sceneMode) {
    case 0:
      ManManager->ServerWalkMap(x, y);
      break;
    case 1:
      ManManager->ServerWalkScene(x, y);
      break;
    case 6:
    case 8:
      ManManager->ClickWalkLayout(x, y);
      break;
    default:
      break;
  }
}

void HandleEventAnswer(const std::string& payload) {
  MsgFieldReader body(payload);
  const uint8_t answer = body.Byte();
  if (answer >= 1 && answer <= 3 && Rusk_Event) Rusk_Event->BattleEventResult(answer == 1);
}

void HandleMapMarks(const std::string& payload) {
  Reach<ChatPort>().SetMapMarks(payload);
}

namespace {

// Rockets of a large firework by its text's length.
int32_t RocketsFor(size_t length) {
  return length < 32 ? 8 : length < 64 ? 16 : length < 96 ? 24 : 32;
}

struct FirePoint {
  int32_t x = 0, y = 0;
  uint8_t colour = 0, effectKind = 0;
};

FirePoint ReadFirePoint(MsgFieldReader& body) {
  FirePoint point;
  point.x = body.Int();
  point.y = body.Int();
  point.colour = body.Byte();
  point.effectKind = body.Byte();
  return point;
}

// The show of the map control starts again: a full show, or with its step at 1000 only the
// bursts already launched run on.
void StartMapShow(int32_t step, uint8_t kind) {
  if (!MapCtrl) return;
  MapCtrl->ShowKind = kind;
  MapCtrl->StartFireShow(int16_t(step));
}

// A character firework in the first free slot: kind 2 the small type at the point, kind 3 the
// large one over the own man.
void StartCharFirework(uint8_t kind, const FirePoint& point, std::string_view text) {
  const int slot = FreeCharFireSlot();
  if (slot == 0) return;
  if (kind == 2) {
    if (ParticleSystem) ParticleSystem->StartBurst(point.x, point.y, 8, 0);
    StartCharFireShow(slot, 1, point.x, point.y, point.colour, text);
    return;
  }
  const OwnManPlace own = Reach<MenPort>().OwnMan();
  if (ParticleSystem) ParticleSystem->StartBurst(own.x, own.y, RocketsFor(text.size()), 0);
  StartCharFireShow(slot, 2, own.x, own.y, 5, text);
}

}  // namespace

void HandleFireEffect(const std::string& payload) {
  MsgFieldReader body(payload);
  const uint8_t kind = body.Byte();
  if (MapCtrl) MapCtrl->ShowKind = 0;
  constexpr int16_t kBurstsOnly = 1000;
  switch (kind) {
    case 1: {
      const FirePoint point = ReadFirePoint(body);
      CheckMapPoint(point.x, point.y);
      StartMapShow(kBurstsOnly, 0);
      if (MapCtrl) {
        MapCtrl->AddFireEffect(point.x - MapCtrl->ViewX, point.y - MapCtrl->ViewY, point.effectKind,
                               point.colour);
      }
      break;
    }
    case 2: {
      const FirePoint point = ReadFirePoint(body);
      CheckMapPoint(point.x, point.y);
      StartCharFirework(kind, point, body.Rest());
      break;
    }
    case 3:
      StartCharFirework(kind, {}, body.Rest());
      break;
    case 4:
      StartMapShow(0, 0);
      break;
    case 5:
      StartMapShow(0, ReadFirePoint(body).effectKind);
      break;
    case 6:
      StartMapShow(0, uint8_t(1 + SharedRandom(3)));
      break;
    default:
      break;
  }
}
