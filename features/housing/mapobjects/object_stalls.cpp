/*
 * Sets up and clears away stalls on the map. Both add functions follow the same path: an earlier
 * stall of the owner goes, the goods are laid out as ground items, the stall object is registered
 * and the owner is marked. The object and its goods are filed under the owner's id, which is how
 * RemoveStall finds both again. The owner may be absent from the map; then only the mark is
 * skipped.
 */
#include "features/housing/mapobjects/object_stalls.h"

#include <array>

#include "windows/chat/stall_timers.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/gd_item_manager.h"
#include "world/role/own_role_id.h"
#include "world/scene/services/placed_objects.h"

namespace {

constexpr size_t kStallGoodsShown = 10;
// The goods lie at the layout's offsets moved 115 left and 25 down from the server point; the
// stall object stands 60 below it.
constexpr int32_t kGoodsDx = -115, kGoodsDy = 25, kStallDy = 60;
constexpr uint8_t kGoodsStateBase = 20, kGoodsKind = 200;
constexpr uint16_t kDefaultStallColour = 0xF800;

struct GoodsOffset {
  int16_t dx, dy;
};
using GoodsLayout = std::array<GoodsOffset, kStallGoodsShown>;
// One row per layout, with the nth offset for the nth piece; fewer goods leave the later places
// empty.
constexpr std::array<GoodsLayout, 6> kGoodsLayouts = {{
    {{{47, 13}, {28, 47}, {87, 21}, {135, 4}, {73, 63},
      {127, 44}, {182, 22}, {128, 83}, {176, 63}, {221, 45}}},
    {{{40, 31}, {87, 14}, {122, 0}, {95, 40}, {134, 19},
      {134, 53}, {171, 39}, {140, 75}, {192, 62}, {219, 35}}},
    {{{21, 34}, {67, 9}, {109, 3}, {151, 3}, {191, 16},
      {230, 36}, {188, 57}, {145, 72}, {102, 66}, {61, 54}}},
    {{{35, 53}, {76, 34}, {118, 24}, {160, 6}, {203, 0},
      {106, 74}, {146, 63}, {183, 47}, {222, 37}, {208, 88}}},
    {{{37, 35}, {81, 19}, {121, 8}, {74, 56}, {118, 46},
      {162, 28}, {123, 85}, {164, 67}, {203, 34}, {207, 72}}},
    {{{89, 0}, {140, 0}, {188, 4}, {228, 28}, {217, 74},
      {173, 91}, {125, 94}, {75, 87}, {32, 61}, {42, 15}}},
}};
// The layout (1-6) of each style 1-10.
constexpr std::array<uint8_t, 10> kLayoutOfStyle = {1, 2, 3, 3, 4, 3, 3, 3, 5, 6};
constexpr std::array<uint16_t, 10> kStyleColours = {0xF800, 0x0540, 0x001F, 0xAD60, 0xFC00,
                                                    0xF81F, 0xA815, 0x0015, 0xAAA0, 0xA800};

// The first ten pieces as ground items of the owner; a style without a layout lays out none.
void LayOutGoods(int32_t owner, int32_t x, int32_t y, const std::vector<StallGoodsRecord>& goods,
                 uint8_t style) {
  if (style < 1 || style > kLayoutOfStyle.size() || !GdItemManager) return;
  // Styles and layouts both count from 1, hence the two subtractions: style 5 reads entry 4, which
  // names layout 4, held in row 3. The range check above keeps style 0 from indexing before the
  // table.
  const GoodsLayout& layout = kGoodsLayouts[kLayoutOfStyle[style - 1] - 1];
  for (size_t n = 0; n < goods.size() && n < kStallGoodsShown; ++n) {
    // For style 1 at server point (1000, 500) the first piece lies at x 1000 + 47 - 115 = 932 and
    // y 500 + 13 + 25 = 538.
    const int32_t gx = x + layout[n].dx + kGoodsDx, gy = y + layout[n].dy + kGoodsDy;
    // The picture byte is moved up by 20, so 3 becomes 23. The call takes y before x.
    GdItemManager->AddItemEx(goods[n].item, 0, uint8_t(goods[n].picture + kGoodsStateBase), owner,
                             kGoodsKind, uint16_t(gy), uint16_t(gx));
  }
}

// A repeated stall replaces the one before, so that one removal takes it away whole.
void DropEarlierStall(TVorn_ItemNpcManager& registry, int32_t owner) {
  // Goods are cleared only when a stall object is found for the owner, so a first stall removes
  // nothing.
  if (registry.FindItemNpc(owner, PlacedKind::kStall) < 0) return;
  registry.RemoveItemNpc(owner, PlacedKind::kStall);
  if (GdItemManager) GdItemManager->RemoveById(owner, -1);
}

Twb_Man* StallOwnerOnMap(int32_t owner) {
  return ManManager ? ManManager->GetManById(owner) : nullptr;
}

// The owner's stall mark, set when it is clear; true when it was set now.
bool MarkOwner(int32_t owner) {
  Twb_Man* man = StallOwnerOnMap(owner);
  // False covers two cases, an owner who is not on the map and one already marked.
  if (!man || (man->statusFlags & Twb_Man::kStallFlag)) return false;
  man->statusFlags |= Twb_Man::kStallFlag;
  return true;
}

}  // namespace

void AddManStall(TVorn_ItemNpcManager& registry, int32_t owner, int32_t x,
                 const std::vector<StallGoodsRecord>& goods, uint8_t value, uint8_t style,
                 int32_t y) {
  // Must come before the goods are laid out: old and new ones share the owner's id, and a later
  // removal would take the new ones too.
  DropEarlierStall(registry, owner);
  LayOutGoods(owner, x, y, goods, style);
  registry.AddItemNpc(owner, PlacedKind::kStall, x, y + kStallDy, style, value);
  // A true result means the man was found, so the second lookup can be used directly. Replacing a
  // stall leaves the mark set, so the owner is not turned again.
  if (MarkOwner(owner)) StallOwnerOnMap(owner)->facing = kFacingDown;
}

void AddStall(TVorn_ItemNpcManager& registry, int32_t owner, int32_t x,
              const std::vector<StallGoodsRecord>& goods, uint8_t value, uint8_t style, int32_t y) {
  DropEarlierStall(registry, owner);
  LayOutGoods(owner, x, y, goods, style);
  // This call takes the value before the style and the point last, unlike AddItemNpc above.
  registry.AddStallObject(owner, value, style, x, y + kStallDy);
  MarkOwner(owner);
}

void RemoveStall(TVorn_ItemNpcManager& registry, int32_t owner) {
  // The object and goods go first, whether or not the owner is on the map.
  registry.RemoveItemNpc(owner, PlacedKind::kStall);
  if (GdItemManager) GdItemManager->RemoveById(owner, -1);
  Twb_Man* man = StallOwnerOnMap(owner);
  // An owner who is absent or unmarked ends it here, before the control bar's flag is touched.
  if (!man || !(man->statusFlags & Twb_Man::kStallFlag)) return;
  // Clears the stall bit alone and keeps the man's other status bits.
  man->statusFlags &= uint8_t(~Twb_Man::kStallFlag);
  if (owner == OwnRoleId()) BarStall().ownStallOpen = false;
}

uint16_t StallMessageColour(uint8_t style) {
  // Style 3 reads entry 2, 0x001F; styles 0 and 11 are outside the table and get 0xF800.
  return style >= 1 && style <= kStyleColours.size() ? kStyleColours[style - 1]
                                                     : kDefaultStallColour;
}
