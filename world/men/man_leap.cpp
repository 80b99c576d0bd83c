// The leap of the own man: a light-body jump to a cell of the diamond around him, its range from
// the worn items or his light-body art, its cells tinted while it is armed.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "base/globals.h"
#include "gfx/sprites/frame_pics.h"
#include "net/msg_sender.h"
#include "net/requests_family_misc.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/skills_port.h"
#include "world/men/man_manager.h"
#include "world/men/own_walk.h"
#include "world/role/own_role.h"

namespace {

constexpr uint16_t kLeapTileColour = 520;
constexpr int32_t kLeapCell = 16;
// Self-created arts have no row in the attribute table and leap as kind 1.
constexpr uint16_t kFirstCreatedArt = 9999;

// The range in cells that a light-body art of the kind gives from `first` to `last` level.
struct LeapBand {
  int32_t kind;
  uint16_t first, last;
  uint8_t range;
};
constexpr LeapBand kLeapBands[] = {
    {0, 31, 60, 2},    {0, 61, 90, 4},    {0, 91, 120, 6},   {0, 121, 150, 7},  {0, 151, 180, 8},
    {0, 181, 600, 9},  {1, 26, 50, 2},    {1, 51, 75, 4},    {1, 76, 100, 6},   {1, 101, 130, 7},
    {1, 131, 160, 8},  {1, 161, 190, 9},  {1, 191, 600, 10}, {2, 1, 30, 2},     {2, 31, 60, 4},
    {2, 61, 90, 6},    {2, 91, 120, 8},   {2, 121, 150, 10}, {2, 151, 180, 12}, {2, 181, 600, 13},
    {3, 1, 25, 2},     {3, 26, 50, 4},    {3, 51, 75, 6},    {3, 76, 100, 8},   {3, 101, 125, 10},
    {3, 126, 150, 12}, {3, 151, 175, 14}, {3, 176, 600, 16}, {4, 1, 20, 2},     {4, 21, 40, 4},
    {4, 41, 60, 6},    {4, 61, 80, 8},    {4, 81, 100, 10},  {4, 101, 120, 12}, {4, 121, 140, 14},
    {4, 141, 160, 16}, {4, 161, 180, 18}, {4, 181, 600, 20}, {5, 1, 20, 3},     {5, 21, 40, 6},
    {5, 41, 60, 9},    {5, 61, 80, 11},   {5, 81, 99, 13},   {5, 100, 600, 15},
};

uint8_t LeapBandRange(int32_t kind, uint16_t level) {
  for (const LeapBand& band : kLeapBands)
    if (band.kind == kind && level >= band.first && level <= band.last) return band.range;
  return 0;
}

// The kind of a light-body art: its attribute row's value rounded; none without a row.
std::optional<int32_t> LeapKindOfArt(uint16_t art) {
  if (art >= kFirstCreatedArt) return 1;
  const std::optional<float> value = Reach<SkillsPort>().ArtKindValue(art);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return int32_t(std::lround(*value));
}

bool WornByOwnRole(uint16_t id) {
  return wb_Role1 && std::any_of(wb_Role1->equip.begin(), wb_Role1->equip.end(),
                                 [id](const EquipSlot& slot) { return slot.id == id; });
}

uint8_t LeapRangeOfArt(uint16_t art, uint16_t level) {
  if (level == 0) return 0;  // no band holds a level of 0: an art not learnt leaps nowhere
  const std::optional<int32_t> kind = LeapKindOfArt(art);
  return kind ? LeapBandRange(*kind, level) : 0;
}

}  // namespace

uint8_t Twb_ManManager::GetLeapRange() const {
  const uint16_t art = wb_Role1 ? wb_Role1->martialSlots[Twb_Role::kLightBodySlot] : 0;
  const uint8_t range = wb_Role1 ? LeapRangeOfArt(art, wb_Role1->GetSkillLevel(art)) : 0;
  if (range == 0) Reach<ChatPort>().AddNotice("轻功等级不足", 0);
  return range;
}

void Twb_ManManager::DrawLeapRange(int32_t viewX, int32_t viewY) {
  if (!ownMan) return;
  if (leapRange == 0) {
    // The light-body bonus of item 45307, doubled; item 26099 gives 10.
    leapRange = WornByOwnRole(45307) ? 12 : WornByOwnRole(26099) ? 10 : uint8_t(2 * GetLeapRange());
  }
  if (leapRange == 0) {
    leapArmed = 0;
    return;
  }
  if (!FramePic) return;
  if (!leapTile_) {
    leapTile_ = std::make_unique<Twb_PlainPic>();
    leapTile_->SetSize(kLeapCell, kLeapCell);
    std::fill_n(leapTile_->Pixels, kLeapCell * kLeapCell, kLeapTileColour);
  }
  const int32_t ownC = ownMan->GetX() / kLeapCell, ownR = ownMan->GetY() / kLeapCell;
  for (int32_t dr = -leapRange; dr <= leapRange; ++dr) {
    for (int32_t dc = -leapRange; dc <= leapRange; ++dc) {
      const int32_t d = std::abs(dc) + std::abs(dr);
      if (d == 0 || d > leapRange || !GroundCellFree(ownC + dc, ownR + dr)) continue;
      FramePic->DrawAdditiveTo((ownC + dc) * kLeapCell - viewX, (ownR + dr) * kLeapCell - viewY,
                               *leapTile_, 0);
    }
  }
}

void Twb_ManManager::ClickLeap(int32_t x, int32_t y) {
  leapArmed = 0;
  if (leapRange == 0 || !ownMan) return;
  const int32_t ownC = ownMan->GetX() / kLeapCell, ownR = ownMan->GetY() / kLeapCell;
  const int32_t toC = x / kLeapCell, toR = y / kLeapCell;
  if (!GroundCellFree(toC, toR) || (ownC == toC && ownR == toR)) return;
  if (std::abs(toC - ownC) + std::abs(toR - ownR) <= leapRange && MiscFamilySender())
    MiscFamilySender()->SendDirectMove(x, y);
  leapRange = 0;
}
