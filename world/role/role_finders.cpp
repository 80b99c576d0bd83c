// What the own role carries that others show: the escort, mercenary and pet tokens behind the
// own man's followers, the bag-5 and life-skill badges, and the figures of the pet items.
#include <algorithm>
#include <iterator>

#include "world/role/item_families.h"
#include "world/role/own_role.h"

namespace {

constexpr IdRange kEscortTokens[] = {
    {47037, 47072}, {47085, 47090}, {47115, 47138}, {47147, 47161}};
constexpr IdRange kProtectionTokens[] = {
    {51019, 51054}, {51204, 51209}, {51283, 51320}, {51501, 51501}};
constexpr IdRange kMercenaryTokens[] = {{43001, 43010}};
constexpr IdRange kPetTokens[] = {{52001, 52019}};

// The first piece of the family in the bag's used slots decides: its id while its variant is
// above 0, else 0; none found is -1.
int32_t FirstOfFamily(const ItemSlot* begin, const ItemSlot* end, std::span<const IdRange> family) {
  const ItemSlot* piece = std::find_if(
      begin, end, [&](const ItemSlot& s) { return s.id != 0 && InRanges(family, s.id); });
  if (piece == end) return -1;
  return piece->variant > 0 ? piece->id : 0;
}

constexpr uint16_t kBadgeItems[] = {50060, 50521};

constexpr int32_t kPetFigures[] = {20504, 20502, 20500, 20501, 20503, 20505, 20506,
                                   20511, 20507, 20508, 20509, 20510, 20512, 20513,
                                   20514, 20515, 20516, 20517, 20518};
constexpr uint16_t kFirstPetItem = 52001;

}  // namespace

bool IsEscortToken(uint16_t id) {
  return InRanges(kEscortTokens, id);
}

bool IsProtectionToken(uint16_t id) {
  return InRanges(kProtectionTokens, id);
}

uint16_t Twb_Role::FindEscortItem() const {
  int32_t found = FirstOfFamily(UsedBegin(3), UsedEnd(3), kEscortTokens);
  if (found < 0) found = FirstOfFamily(UsedBegin(5), UsedEnd(5), kProtectionTokens);
  return uint16_t(std::max(found, 0));
}

uint16_t Twb_Role::FindMercenaryItem() const {
  return uint16_t(std::max(FirstOfFamily(UsedBegin(3), UsedEnd(3), kMercenaryTokens), 0));
}

uint16_t Twb_Role::FindPetItem() const {
  return uint16_t(std::max(FirstOfFamily(UsedBegin(5), UsedEnd(5), kPetTokens), 0));
}

uint8_t Twb_Role::GetBag5Badge() const {
  for (const ItemSlot* s = UsedBegin(5); s != UsedEnd(5); ++s) {
    const auto badge = std::find(std::begin(kBadgeItems), std::end(kBadgeItems), s->id);
    if (badge != std::end(kBadgeItems)) return uint8_t(badge - std::begin(kBadgeItems) + 1);
  }
  return 0;
}

uint8_t Twb_Role::GetLifeSkillBadge() const {
  const auto best =
      std::max_element(lifeSkills.begin(), lifeSkills.end(),
                       [](const LifeSkill& a, const LifeSkill& b) { return a.level < b.level; });
  if (best->level < 10) return 0;
  return uint8_t((best - lifeSkills.begin()) * 10 + std::min<int32_t>(best->level, 100) / 10);
}

int32_t Twb_Role::PetFigure(uint16_t petItem) {
  const int32_t index = int32_t(petItem) - kFirstPetItem;
  if (index < 0 || index >= int32_t(std::size(kPetFigures))) return -1;
  return kPetFigures[index];
}

int32_t Twb_Role::EscortState(int32_t kind) const {
  for (const int32_t bag : {3, 5}) {
    const ItemSlot* piece = std::find_if(UsedBegin(bag), UsedEnd(bag), [kind](const ItemSlot& s) {
      return s.id != 0 && s.id == kind;
    });
    if (piece == UsedEnd(bag)) continue;
    // The piece's variant counts the days it has left.
    return piece->variant > 2 ? 0 : piece->variant == 2 ? 1 : 2;
  }
  return -1;
}
