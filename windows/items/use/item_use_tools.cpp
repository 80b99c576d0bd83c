#include "windows/items/use/item_use_tools.h"

#include <algorithm>
#include <span>

#include "net/requests_work.h"
#include "windows/items/use/item_use_steps.h"
#include "world/role/own_role.h"

namespace {

constexpr uint8_t kToolInHand = 4;
constexpr int32_t kFishingSkill = 9;
constexpr uint8_t kRodFishingLevel = 31;
// On these two maps only the tools of their own work act.
constexpr uint16_t kWoodMap = 9122, kMineMap = 9123;
constexpr uint16_t kWoodMapTools[] = {45007, 45021, 45034, 45038, 45403, 45423};
constexpr uint16_t kMineMapTools[] = {45010, 45023, 45035, 45039, 45401, 45421};
// The first advanced hoes start their work at a spot afresh.
constexpr uint16_t kFreshStartHoes[] = {45214, 45269, 45321};

bool ListedTool(std::span<const uint16_t> tools, uint16_t id) {
  return std::find(tools.begin(), tools.end(), id) != tools.end();
}

// The piece is marked as held in the hand (the role's bit 7 kept).
void MarkInHand(const UsePiece& piece) {
  if (!wb_Role1 || piece.bag < 1 || piece.bag > 4 || piece.slot < 0 ||
      piece.slot >= Twb_Role::kBagSlots) {
    return;
  }
  uint8_t& state = wb_Role1->bags[size_t(piece.bag)][size_t(piece.slot)].state;
  state = uint8_t((state & 0x80) | kToolInHand);
}

void TakeToolInHand(const UsePiece& piece) {
  MarkInHand(piece);
  TakeUpTool(piece);
  HideInventory();
}

void UseMapWorkTool(const UsePiece& piece) {
  const uint16_t map = OwnManMap();
  if (map == kWoodMap && !ListedTool(kWoodMapTools, piece.id)) return;
  if (map == kMineMap && !ListedTool(kMineMapTools, piece.id)) return;
  if (ListedTool(kFreshStartHoes, piece.id)) wb_Role1->workKind = 0;
  TakeToolInHand(piece);
}

// Both rods need the fishing skill: the river rod at level 31, the sea rods learned at all.
void UseFishingRod(const UsePiece& piece, uint8_t level) {
  if (wb_Role1->lifeSkills[kFishingSkill].level < level) {
    Refuse("捕鱼技能等级不足");
    return;
  }
  TakeToolInHand(piece);
}

void UseItemActionTool(const UsePiece& piece) {
  MarkInHand(piece);
  if (auto* sender = WorkSender()) sender->SendItemAction(piece.id, piece.value, piece.count);
  wb_Role1->BeginItemTarget(piece.id, piece.value, piece.count);
  HideInventory();
}

}  // namespace

bool UseToolFamily(ItemFamily family, const UsePiece& piece) {
  const bool withRole = bool(wb_Role1);
  switch (family) {
    case ItemFamily::kMapWorkTool:
      if (withRole) UseMapWorkTool(piece);
      return true;
    case ItemFamily::kFishingRod:
      if (withRole) UseFishingRod(piece, kRodFishingLevel);
      return true;
    case ItemFamily::kSeaFishingRod:
      if (withRole) UseFishingRod(piece, 1);
      return true;
    case ItemFamily::kItemActionTool:
      if (withRole) UseItemActionTool(piece);
      return true;
    default:
      return false;
  }
}
