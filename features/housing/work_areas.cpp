/*
 * Turns the server's area records into placed map objects, and a press on one of them into
 * advanced work. ApplyWorkAreas derives type and picture from the resource item, registers the
 * object and notes its owner; ClickWorkArea reads type, id and owner back from the registry slot
 * to decide what the press means. The role's permitted zone and the skill controller's work zone
 * link the two: a press records the zone being worked, and a removal that matches either of them
 * ends the work. A press therefore has an effect only after its area was placed and while the
 * skill controller exists.
 */
#include "features/housing/work_areas.h"

#include <array>
#include <string>

#include "base/file_log.h"
#include "base/now_time.h"
#include "base/shared_random.h"
#include "net/msg_fields.h"
#include "net/requests_advanced_work.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_cursor.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/skills/high_level_skill_ops.h"
#include "windows/skills/permit_worker_form.h"
#include "windows/skills/radar_form.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/placed_objects.h"

namespace {

constexpr uint8_t kWorkAreaKind = PlacedKind::kWorkArea;
constexpr uint8_t kPlace = 1, kRemove = 2;
constexpr uint8_t kLogging = WorkAreaType::kLogging, kFishing = WorkAreaType::kFishing,
                  kMining = WorkAreaType::kMining, kFarming = WorkAreaType::kFarming;
constexpr size_t kRecordBytes = 13;

// The resource items by group, in group order; any other item counts as group 1.
struct ItemGroup {
  uint16_t first, last;
  uint8_t group;
};
// Both ends of a range are inclusive. Numbers 5 and 7 are left out on purpose: the tree groups
// step by two because LookOf gives each of them two pictures.
constexpr std::array<ItemGroup, 12> kItemGroups = {{
    {59001, 59030, 1},
    {59034, 59063, 2},
    {59067, 59096, 3},
    {59301, 59330, 4},
    {59334, 59363, 6},
    {59367, 59396, 8},
    {59501, 59510, 9},
    {59511, 59520, 10},
    {59521, 59530, 11},
    {59601, 59630, 12},
    {59634, 59663, 13},
    {59667, 59696, 14},
}};

uint8_t GroupOf(uint16_t item) {
  for (const ItemGroup& g : kItemGroups)
    if (item >= g.first && item <= g.last) return g.group;
  return 1;
}

struct AreaLook {
  uint8_t type, picture;
};

// Groups 1-3 are mines, 4-8 trees (each group one of two pictures at random), 9-11 fishing
// waters and 12-14 fields.
AreaLook LookOf(uint8_t group) {
  // Mines and fishing waters use the group number as the picture, and fields restart at 1. Tree
  // group 6 gives picture 3 or 4, and groups 4 and 8 give 1 or 2 and 5 or 6, so the pairs don't
  // overlap.
  if (group <= 3) return {kMining, group};
  if (group <= 8) return {kLogging, uint8_t(group - 3 + SharedRandom(2))};
  if (group <= 11) return {kFishing, group};
  return {kFarming, uint8_t(group - 11)};
}

void AreaNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

void SetCursorMode(int32_t mode) {
  if (Cursor) Cursor->SetCursorKind(mode);
}

// The server took back the area the own role works on or may work on: every sign of the work
// ends with it.
void EndWorkOnArea() {
  if (wb_Role1) wb_Role1->family.permittedZone = 0;
  if (HighLevelSkillController) {
    // ClickWorkArea starts work only in mode 0, so mode 1 holds it back until a press with a
    // fitting tool sets 0 again.
    HighLevelSkillOps(*HighLevelSkillController).SetWorkMode(1);
    HighLevelSkillController->working = false;
  }
  if (Cursor) {
    Cursor->SetCursorKind(0);
    Cursor->TargetPick = false;
  }
  if (SceneCtrl) SceneCtrl->actionRunning = false;
  AreaNotice("你的工作区已被回收了");
  if (wb_Role1) wb_Role1->workState = 0;
}

bool WorkedOn(uint16_t area) {
  const uint16_t permitted = wb_Role1 ? wb_Role1->family.permittedZone : 0;
  const uint16_t worked = HighLevelSkillController ? HighLevelSkillController->workZone : 0;
  // Zero stands for no area on both sides, so it is ruled out first; otherwise area 0 would match
  // a role without any zone.
  return area != 0 && (area == permitted || area == worked);
}

// The own role's radar closes when it shows the area that arrives for him.
void CloseRadarOn(int32_t owner, uint16_t area) {
  if (owner == OwnRoleId() && RadarWindow && RadarWindow->Zone == area) RadarWindow->CloseForm();
}

}  // namespace

void ApplyWorkAreas(std::string_view body) {
  size_t at = 0;
  // Only whole records are entered: a body of 30 bytes yields those at 0 and 13, and the last 4
  // bytes are logged. Each record gets its own reader, so reading one can't shift the next.
  for (; at + kRecordBytes <= body.size(); at += kRecordBytes) {
    MsgFieldReader reader(body.substr(at, kRecordBytes));
    const uint16_t item = reader.Word();
    const int32_t owner = reader.Int();
    // The declarators are evaluated from left to right, so the three reads follow the record's
    // layout; reordering the names would swap the fields.
    const uint16_t area = reader.Word(), x = reader.Word(), y = reader.Word();
    const uint8_t action = reader.Byte();
    CloseRadarOn(owner, area);
    if (action == kPlace) {
      const AreaLook look = LookOf(GroupOf(item));
      TVorn_ItemNpcManager& registry = EnsureItemNpcPictures(kWorkAreaKind);
      PlacedObject* placed = registry.GetItemNpc(
          registry.AddItemNpc(area, kWorkAreaKind, x, y, look.picture, look.type));
      // Without an object there is nothing to hold the owner and name, and the remaining records
      // are still handled.
      if (!placed) continue;
      placed->workerId = owner;
      placed->name = ItemName(item);
    } else if (action == kRemove) {
      // The work ends whoever the record names as owner; the match with the own role's zones
      // decides.
      if (WorkedOn(area)) EndWorkOnArea();
      if (ItemNpcManager) ItemNpcManager->RemoveItemNpc(area, kWorkAreaKind);
    }
  }
  if (at != body.size())
    WriteErrorLog("work areas: " + std::to_string(body.size() - at) +
                  " bytes after the last whole record skipped");
}

void ClickWorkArea(int32_t slot, int32_t x, int32_t y) {
  if (!ItemNpcManager || !HighLevelSkillController || slot < 0 ||
      slot >= TVorn_ItemNpcManager::kSlots)
    return;
  // Held as a copy, so the decisions below all use the object as it was at the press.
  const PlacedObject area = ItemNpcManager->Slot(slot);
  if (area.kind != kWorkAreaKind) return;
  const uint16_t id = uint16_t(area.id);
  const uint8_t type = area.value;
  // The press comes in screen pixels, and the view offset turns it into map pixels for the rock
  // test. InWorkReach below is given the screen point as it came.
  const int32_t viewX = MapCtrl ? MapCtrl->ViewX : 0, viewY = MapCtrl ? MapCtrl->ViewY : 0;
  // A mine answers only near its rocks.
  if (type == kMining && !ItemNpcManager->IsNearObject(x + viewX, y + viewY)) return;
  Tmev_HighLevelSkill& skill = *HighLevelSkillController;
  HighLevelSkillOps ops(skill);
  if (!ops.InWorkReach(x, y)) {
    AreaNotice("距离太远，无法工作或授权");
    return SetCursorMode(0);
  }
  if (!ops.HasWorkEnergy()) {
    AreaNotice("(精力不足)无法工作");
    return SetCursorMode(0);
  }
  const uint16_t tool = wb_Role1 ? uint16_t(wb_Role1->heldItemId) : 0;
  // A missing cursor counts as plain, which leads an owner to the branch for managing the area
  // instead of the one for tools.
  const bool plainCursor = !Cursor || Cursor->Kind == 0;
  const bool permitted = wb_Role1 && wb_Role1->family.permittedZone == id;
  if (permitted) {
    if (!plainCursor && HighLevelSkillOps::IsToolForZone(tool, type)) ops.SetWorkMode(0);
  } else if (area.workerId != OwnRoleId()) {
    AreaNotice("你无法在此资源区工作");
  }
  if (area.workerId == OwnRoleId()) {
    if (plainCursor) {
      // A plain press by the owner on a field starts work with no tool; on a fishing water it does
      // nothing; on a mine or a logging area it leads to the worker permit.
      if (type == kFarming) {
        ops.StartWork(kFarming, id, 0, 0, 0);
      } else if (type == kFishing) {
        return;
      } else if (!PermitWorkerWindow) {
        // The area's id is remembered before the request goes out. While the permit window is
        // already open, neither step is repeated.
        Panel().rememberedObject = id;
        if (AdvancedWorkRequests* sender = AdvancedWorkSender()) sender->SendResourceCommand7(id);
      }
    } else if (type == kFarming) {
      return;
    } else if (HighLevelSkillOps::IsToolForZone(tool, type)) {
      ops.SetWorkMode(0);
    }
  }
  // Mode 0 is what lets a press go on to start work, and the tool checks above are what set it
  // here.
  if (skill.workMode != 0) return;
  if (SceneCtrl) {
    SceneCtrl->actionStart = wb_NowTime;
    SceneCtrl->actionRunning = true;
  }
  skill.workKind = type;
  // WorkedOn compares this zone with removed areas, so it must be the id of the area actually
  // worked.
  skill.workZone = id;
  ops.StartWork(type, id, tool, wb_Role1 ? wb_Role1->heldItemValue : 0,
                wb_Role1 ? wb_Role1->heldItemVariant : 0);
}
