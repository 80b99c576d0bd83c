/*
 * Picks an arrival point on a war map or the dialogue map, moves the own man there, sends the
 * field request and flags the scene change as pending. Every request goes out through EnterField;
 * the entries differ in the spot, the target and the FieldEntry bytes they hand it. The war
 * entries read their map from the menu handler at the moment of the call, and the first of them
 * may open the championship menu instead and send nothing.
 */
#include "battle/stage/dialogue_battles.h"

#include "base/now_time.h"
#include "base/port.h"
#include "base/shared_random.h"
#include "battle/stage/low_memory.h"
#include "net/requests_role.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/war_port.h"
#include "ui/wb_menu.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kDialogueBattleMap = 6111;
constexpr int32_t kDialogueBattleTarget = 611100;
constexpr uint8_t kArrivalFacing = 7;
constexpr uint16_t kWarItemA = 48038, kWarItemB = 48039;

// The bytes of the field-action request that tell the entries apart.
struct FieldEntry {
  // EnterField copies k to battleType, c to battleKind and l to s2, so kDialogueEntryA {8, 7, 1}
  // asks for type 8, kind 7, s2 1.
  uint8_t k, c, l;
};
constexpr FieldEntry kWarEntryA{5, 5, 2}, kWarEntryB{5, 5, 1}, kWarEntryC{6, 5, 1};
constexpr FieldEntry kDialogueEntryA{8, 7, 1}, kDialogueEntryB{6, 7, 1};

bool IsWarMap(int32_t map) {
  return map >= 9601 && map <= 9613;
}

// Without a menu handler this gives 0, which lies outside 9601..9613, so WarEntryRefused turns the
// request down.
int32_t TargetMap() {
  return MenuHandler ? MenuHandler->TargetMap : 0;
}

// Moves the own man, asks for the field and marks the scene change as pending; `extra` is the
// headquarters entry's mode.
void EnterField(int32_t map, int32_t x, int32_t y, int32_t target, const FieldEntry& entry,
                uint16_t extra = 0) {
  Reach<ShellPort>().SdChangeScene(uint16_t(map), x, y, kArrivalFacing);
  if (RoleRequests* sender = RoleSender()) {
    RoleRequests::FieldAction action;
    action.opponent = 0;
    action.s1 = 1;
    action.s2 = entry.l;
    action.opponentIsMan = 1;
    action.battleKind = entry.c;
    action.s3 = 0;
    action.battleType = entry.k;
    action.ground = target;
    action.random = SharedRandom(65535);
    action.extra = extra;
    sender->SendFieldAction(action);
  }
  if (SceneCtrl) {
    SceneCtrl->sceneChangePending = true;
    SceneCtrl->sceneChangeTime = wb_NowTime;
  }
}

void EnterWarMap(uint8_t spotKind, const FieldEntry& entry, uint16_t extra = 0) {
  const int32_t map = TargetMap();
  const WarMapSpot spot = RandomWarMapSpot(spotKind, map);
  EnterField(map, spot.x, spot.y, map, entry, extra);
}

bool WarEntryRefused() {
  return CheckLowMemory(1) || !IsWarMap(TargetMap());
}

void StartDialogueField(const FieldEntry& entry) {
  if (CheckLowMemory(1)) return;
  const int32_t x = 820 + SharedRandom(200), y = 2600 + SharedRandom(200);
  EnterField(kDialogueBattleMap, x, y, kDialogueBattleTarget, entry);
}

}  // namespace

// Both later-map bands and the shared one tie y to x by a one-third slope, except kind 1 on the
// later maps, whose y is drawn on its own; x must therefore be drawn first.
WarMapSpot RandomWarMapSpot(uint8_t kind, int32_t targetMap) {
  int32_t x = 0, y = 0;
  // Kind 0 on the later war maps has no y rule of its own: it takes the first maps' band.
  const bool firstMaps = targetMap >= 9601 && targetMap <= 9606;
  if (kind == 1 && !firstMaps) {
    x = 3800 + SharedRandom(350);
    y = 1250 + SharedRandom(80);
  } else if (kind == 2 && !firstMaps) {
    x = 90 + SharedRandom(350);
    y = SharedRandom(80) + (x - 150) / 3 + 2700;
  } else {
    x = kind == 1 ? 1200 + SharedRandom(550)
        : kind == 2 ? 150 + SharedRandom(550)
                    : 700 + SharedRandom(500);
    y = SharedRandom(80) + (x - 150) / 3 + 1185;
  }
  // The division comes first and drops the remainder, so both results are multiples of 48: x 3815
  // gives 190 * 48 = 9120. The largest x, below 4150, stays under 10000 and fits the 16 bits.
  return {uint16_t(x / 20 * 48), uint16_t(y / 20 * 48)};
}

void RequestWarEntry() {
  if (WarEntryRefused()) return;
  const bool a = wb_Role1 && wb_Role1->HasItem(kWarItemA, 0, 1);
  const bool b = wb_Role1 && wb_Role1->HasItem(kWarItemB, 0, 1);
  // Both items give menu kind 11 with first argument 3; A alone gives 12 and B alone 13, each with
  // 2. A missing own role counts as carrying neither and walks in with mode 0.
  if (a || b) {
    const int32_t kind = a && b ? 11 : a ? 12 : 13;
    Reach<WarPort>().ShowChampionship(kind == 11 ? 3 : 2, kind);
    return;
  }
  EnterHeadquarters(0);
}

void EnterHeadquarters(uint16_t mode) {
  EnterWarMap(2, kWarEntryA, mode);
}

void RequestWarEntryB() {
  if (!WarEntryRefused()) EnterWarMap(1, kWarEntryB);
}

void RequestWarEntryC() {
  if (!WarEntryRefused()) EnterWarMap(0, kWarEntryC);
}

void StartDialogueBattle() {
  StartDialogueField(kDialogueEntryA);
}

void StartDialogueBattleB() {
  StartDialogueField(kDialogueEntryB);
}
