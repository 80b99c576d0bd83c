#include "features/housing/work_areas.h"

#include <array>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "net/msg_fields.h"
#include "net/requests_advanced_work.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_cursor.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/skills/high_level_skill_ops.h"
#include "windows/skills/permit_worker_form.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/placed_objects.h"

namespace {

constexpr uint8_t kWorkAreaKind = 21, kWorkAreaGroup = 21;
constexpr uint8_t kPlace = 1, kRemove = 2;
constexpr uint8_t kLogging = 1, kFishing = 2, kMining = 3, kFarming = 4;
constexpr int32_t kCell = 16;

// The resource items by group, in group order; any other item counts as group 1.
struct ItemGroup {
  uint16_t first, last;
  uint8_t group;
};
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
  if (group <= 3) return {kMining, group};
  if (group <= 8) return {kLogging, uint8_t(group - 3 + SharedRandom(2))};
  if (group <= 11) return {kFishing, group};
  return {kFarming, uint8_t(group - 11)};
}

PlacedObject::Cell CellOf(int32_t x, int32_t y) {
  return {x / kCell, y / kCell};
}

// The drawing origin, the anchor and the blockers by type, from the server's point (x, y).
void Place(PlacedObject& area, int32_t x, int32_t y) {
  switch (area.state) {
    case kLogging:
      area.x = x - 96;
      area.y = y - 220;
      area.anchorX = area.x;
      area.anchorY = area.y + 235;
      area.blockers[0] = CellOf(area.x + 80, area.y + 208);
      return;
    case kFishing:
      area.x = x - 32;
      area.y = y - 25;
      area.anchorX = area.x + 32;
      area.anchorY = area.y;
      return;
    default: {
      area.x = x - 25;
      area.y = y - 32;
      area.anchorX = area.x;
      area.anchorY = area.y + 32;
      const ZoneOffsets& row = area.state == kMining ? kZoneRow2 : kZoneRow0;
      area.blockers = {CellOf(x, y), CellOf(x + row.dx2, y + row.dy2),
                       CellOf(x + row.dx3, y + row.dy3)};
      return;
    }
  }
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
  return area != 0 && (area == permitted || area == worked);
}

}  // namespace

void ApplyWorkAreas(std::string_view body) {
  MsgFieldReader reader(body);
  while (!reader.AtEnd()) {
    const uint16_t item = reader.Word();
    const int32_t owner = reader.Int();
    const uint16_t area = reader.Word(), x = reader.Word(), y = reader.Word();
    const uint8_t action = reader.Byte();
    if (action == kPlace) {
      const AreaLook look = LookOf(GroupOf(item));
      TVorn_ItemNpcManager& registry = EnsureItemNpcGroup(kWorkAreaGroup);
      const int32_t slot = registry.AddItemNpc(area, kWorkAreaKind, look.picture, look.type, 0, 0);
      if (slot < 0) continue;
      PlacedObject& placed = registry.Slot(slot);
      Place(placed, x, y);
      placed.owner = owner;
      placed.name = ItemName(item);
    } else if (action == kRemove) {
      if (WorkedOn(area)) EndWorkOnArea();
      if (ItemNpcManager) ItemNpcManager->RemoveItemNpc(area, kWorkAreaKind);
    }
  }
}

void ClickWorkArea(int32_t slot, int32_t x, int32_t y) {
  if (!ItemNpcManager || !HighLevelSkillController || slot < 0 ||
      slot >= TVorn_ItemNpcManager::kSlots)
    return;
  const PlacedObject area = ItemNpcManager->Slot(slot);
  if (area.kind != kWorkAreaKind) return;
  const uint16_t id = uint16_t(area.id);
  const uint8_t type = area.state;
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
  const bool plainCursor = !Cursor || Cursor->Kind == 0;
  const bool permitted = wb_Role1 && wb_Role1->family.permittedZone == id;
  if (permitted) {
    if (!plainCursor && HighLevelSkillOps::IsToolForZone(tool, type)) ops.SetWorkMode(0);
  } else if (area.owner != OwnRoleId()) {
    AreaNotice("你无法在此资源区工作");
  }
  if (area.owner == OwnRoleId()) {
    if (plainCursor) {
      if (type == kFarming) {
        ops.StartWork(kFarming, id, 0, 0, 0);
      } else if (type == kFishing) {
        return;
      } else if (!PermitWorkerWindow) {
        Panel().rememberedObject = id;
        if (AdvancedWorkRequests* sender = AdvancedWorkSender()) sender->SendResourceCommand7(id);
      }
    } else if (type == kFarming) {
      return;
    } else if (HighLevelSkillOps::IsToolForZone(tool, type)) {
      ops.SetWorkMode(0);
    }
  }
  if (skill.workMode != 0) return;
  if (SceneCtrl) {
    SceneCtrl->actionStart = wb_NowTime;
    SceneCtrl->actionRunning = true;
  }
  skill.workKind = type;
  skill.workZone = id;
  ops.StartWork(type, id, tool, wb_Role1 ? wb_Role1->heldItemValue : 0,
                wb_Role1 ? wb_Role1->heldItemVariant : 0);
}
