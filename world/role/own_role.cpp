/*
 * Resets the own role and answers questions about what it carries, weighs and may send. Name,
 * school and organisation are read from and written to the own man's player record, so they exist
 * only as long as that record does. The item queries scan the used part of a bag, which bagLen
 * bounds, and judge each piece by its state byte; the plain totals instead trust bagCount. Code
 * that changes a bag must therefore keep slots, bagLen and bagCount in step.
 */
#include "world/role/own_role.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "base/errors.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "base/shared_random.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role_id.h"
#include "world/role/quick_slot.h"
#include "world/role/rules/item_rules.h"

namespace {

// The own man's player record, where the name, the school, the organisation and its code-75
// word live; none while the character manager does not exist.
Twb_Player* OwnPlayer() {
  // The player pointer itself may be null too, so callers test the result: getters then answer
  // empty or 0, and setters drop the value.
  Twb_Man* own = GetOwnMan();
  return own ? own->player : nullptr;
}

constexpr int32_t kRequestsPerWindow = 5;
constexpr uint32_t kRequestWindowMs = 1000;
// Carried in bag 3, each of these adds 100 to the carry capacity once.
constexpr uint16_t kCarryItems[] = {40331, 40515, 37387};
constexpr uint16_t kCarrySchool = 15;

// A state counted as carried: below 16, 20 (shown in a quick slot) or 21.
bool IsCarriedState(uint8_t state) {
  // States 16 to 19 and 22 upwards are left out, among them a pending put-on (18) and a pending
  // drop (19).
  return state < 16 || state == 20 || state == 21;
}

}  // namespace

Twb_Role::Twb_Role() {
  syncInfo.Reset();
}

int32_t OwnRoleId() {
  return wb_Role1 ? wb_Role1->roleId : 0;
}

void Twb_Role::RestoreFull() {
  shen = shenMax;
  qi = qiMax;
  jing = jingMax;
  innerForce = innerForceMax;
  for (size_t i = 0; i < conditions.size(); ++i) {
    if (i != 17) conditions[i] = 0;
  }
}

// Lengths and counts are zeroed together with the slots, because scans stop at bagLen and totals
// read bagCount. The portable bag keeps its entries.
void Twb_Role::ClearItems() {
  for (auto& bag : bags) bag.fill(ItemSlot{});
  itemTotal = 0;
  bagCount.fill(0);
  bagLen.fill(0);
  quickSlots.fill(QuickSlot{});
  equip.fill(EquipSlot{});
}

void Twb_Role::ClearItemMarks() {
  for (int32_t bag = 1; bag <= kBags; ++bag) {
    for (ItemSlot* s = UsedBegin(bag); s != UsedEnd(bag); ++s) s->state &= ~kStoreMark;
  }
}

std::string Twb_Role::GetName() const {
  return OwnPlayer() ? OwnPlayer()->name : std::string();
}
uint16_t Twb_Role::GetSchool() const {
  return OwnPlayer() ? OwnPlayer()->sectId : 0;
}
uint16_t Twb_Role::GetOrgId() const {
  return OwnPlayer() ? OwnPlayer()->orgId : 0;
}
uint16_t Twb_Role::GetOrgRank() const {
  return OwnPlayer() ? OwnPlayer()->orgRank : 0;
}

void Twb_Role::SetSchool(uint16_t school) {
  if (Twb_Player* player = OwnPlayer()) player->sectId = school;
}

void Twb_Role::SetOrgId(uint16_t org) {
  if (Twb_Player* player = OwnPlayer()) player->orgId = org;
}

void Twb_Role::SetOrgRank(uint16_t rank) {
  if (Twb_Player* player = OwnPlayer()) player->orgRank = rank;
}

void Twb_Role::GetDropPoint(uint16_t& x, uint16_t& y) const {
  const OwnManPlace own = Reach<MenPort>().OwnMan();
  x = uint16_t(own.x + SharedRandom(20) - 10);
  y = uint16_t(own.y + SharedRandom(20) - 10);
}

// A refusal changes neither the window start nor the count, so repeated tries do not prolong the
// wait. With five requests counted, one at 1000 ms after the start is refused; one at 1001 ms
// passes and becomes the first of a new window.
bool Twb_Role::CanSendRequest() {
  if (wb_NowTime - requestWindowStart > kRequestWindowMs) {
    requestWindowStart = wb_NowTime;
    requestCount = 1;
    return true;
  }
  if (requestCount >= kRequestsPerWindow) return false;
  ++requestCount;
  return true;
}

int32_t Twb_Role::CountAllItems() const {
  return CountBagItems() + bagCount[kBags];
}

int32_t Twb_Role::CountBagItems() const {
  int32_t count = 0;
  for (int32_t s = 1; s <= kEquipSlots; ++s) count += equip[size_t(s)].id != 0;
  // Takes the kept counters, so pieces count here whatever their state, unlike in
  // CountCarriedPieces.
  for (int32_t bag = 1; bag <= 4; ++bag) count += bagCount[size_t(bag)];
  return count;
}

int32_t Twb_Role::CountItemById(uint16_t id) const {
  // An id belongs to a single bag, so only that one is searched; 0 means the id has none.
  const int32_t bag = ItemBagOf(id);
  if (bag == 0) return 0;
  return int32_t(
      std::count_if(UsedBegin(bag), UsedEnd(bag), [id](const ItemSlot& s) { return s.id == id; }));
}

namespace {

// A free piece: state 0 whatever the mark, and in bag 3 also a whole state byte of 4.
bool IsFreePiece(int32_t bag, const ItemSlot& slot) {
  // The whole byte is compared for 4, so a store-marked piece in that state (0x84) is not free,
  // while a marked piece in state 0 (0x80) is.
  return StateBits(slot) == 0 || (bag == 3 && slot.state == 4);
}

}  // namespace

int32_t Twb_Role::CountFreeItemById(uint16_t id) const {
  const int32_t bag = ItemBagOf(id);
  if (bag == 0 || bag == 5) return 0;
  return int32_t(std::count_if(UsedBegin(bag), UsedEnd(bag), [bag, id](const ItemSlot& s) {
    return s.id == id && IsFreePiece(bag, s);
  }));
}

uint16_t Twb_Role::CountFreeItemByIdValue(uint16_t id, uint16_t value, uint8_t variant) const {
  const int32_t bag = ItemBagOf(id);
  if (bag == 0 || bag == 5) return 0;
  return uint16_t(std::count_if(UsedBegin(bag), UsedEnd(bag), [&](const ItemSlot& s) {
    return s.id == id && s.value == value && s.variant == variant && IsFreePiece(bag, s);
  }));
}

uint16_t Twb_Role::CountFreeItemByIdVariant(uint16_t id, uint8_t variant) const {
  const int32_t bag = ItemBagOf(id);
  if (bag == 0 || bag == 5) return 0;
  return uint16_t(std::count_if(UsedBegin(bag), UsedEnd(bag), [&](const ItemSlot& s) {
    return s.id == id && s.variant == variant && IsFreePiece(bag, s);
  }));
}

// Gives the variant of the first match in bag 5; 0 can mean an absent piece as well as a variant
// of 0.
uint8_t Twb_Role::GetStoredItemByte(uint16_t id) const {
  if (ItemBagOf(id) != 5) return 0;
  const ItemSlot* end = UsedEnd(5);
  const ItemSlot* at =
      std::find_if(UsedBegin(5), end, [id](const ItemSlot& s) { return s.id == id; });
  return at == end ? 0 : at->variant;
}

int32_t Twb_Role::CountCarriedPieces(bool withoutBag5) const {
  int32_t count = 0;
  for (int32_t s = 1; s <= kEquipSlots; ++s) count += equip[size_t(s)].id != 0;
  for (int32_t bag = 1; bag <= (withoutBag5 ? 4 : kBags); ++bag) {
    count += int32_t(std::count_if(UsedBegin(bag), UsedEnd(bag), [](const ItemSlot& s) {
      return s.id != 0 && IsCarriedState(StateBits(s));
    }));
  }
  return count;
}

bool Twb_Role::HasFreeItem40333() const {
  return std::any_of(UsedBegin(3), UsedEnd(3), [](const ItemSlot& s) {
    // Wider than IsFreePiece: states above 15, such as 20 for a piece shown in a quick slot, count
    // here too.
    return s.id == 40333 && (StateBits(s) == 0 || StateBits(s) > 15);
  });
}

int32_t Twb_Role::GetItemGrade(uint16_t id) const {
  const ItemSlot* piece = nullptr;
  // Bag 3 goes first, so a piece there decides the grade even when bag 5 also holds the id.
  for (int32_t bag : {3, 5}) {
    const ItemSlot* at =
        std::find_if(UsedBegin(bag), UsedEnd(bag), [id](const ItemSlot& s) { return s.id == id; });
    if (at != UsedEnd(bag)) {
      piece = at;
      break;
    }
  }
  if (!piece) return -1;
  // A default variant of 0 gives no share to divide by, so the piece gets the best grade.
  // Otherwise, with a default of 100, a variant of 80 gives 0, 50 gives 1 and 20 gives 2.
  const uint8_t full = ItemDefaultVariant(id);
  if (full == 0) return 0;
  // The share is taken in single precision and compared with the decimal bounds, so 66/100
  // counts as above 0.66 and 33/100 as above 0.33.
  const double share = double(float(piece->variant) / float(full));
  if (share > 0.66) return 0;
  if (share > 0.33) return 1;
  return 2;
}

int32_t Twb_Role::GetItemsWeight() const {
  int32_t weight = 0;
  for (int32_t bag = 1; bag <= kBags; ++bag) {
    for (const ItemSlot* s = UsedBegin(bag); s != UsedEnd(bag); ++s) {
      // The same state test as in CountCarriedPieces, so weight and piece count cover the same bag
      // pieces; worn pieces are added below.
      if (s->id != 0 && IsCarriedState(StateBits(*s))) weight += ItemWeight(s->id);
    }
  }
  for (int32_t s = 1; s <= kEquipSlots; ++s) {
    if (equip[size_t(s)].id != 0) weight += ItemWeight(equip[size_t(s)].id);
  }
  return weight;
}

uint16_t Twb_Role::GetCarryWeight() const {
  // Summed in 64 bits so that a large carryBonus reaches the range check instead of wrapping.
  // Strength 30 and constitution 20 start at 150 + 60 = 210.
  int64_t capacity = 5 * int64_t(strength) + 3 * int64_t(constitution);
  bool counted[std::size(kCarryItems)] = {};
  size_t found = 0;
  for (const ItemSlot* s = UsedBegin(3); s != UsedEnd(3) && found < std::size(kCarryItems); ++s) {
    // Pieces in states 1 to 15 give no bonus; state 0 and states above 15 do.
    if (StateBits(*s) != 0 && StateBits(*s) <= 15) continue;
    for (size_t i = 0; i < std::size(kCarryItems); ++i) {
      // The counted flag stops a second piece of the same id from adding another 100, so the three
      // ids give 300 at most.
      if (s->id == kCarryItems[i] && !counted[i]) {
        counted[i] = true;
        ++found;
        capacity += 100;
      }
    }
  }
  // Integer division makes steps of 12 levels: skill 13 to 24 adds 2, 25 to 36 adds 4.
  if (GetSchool() == kCarrySchool && schoolSkill >= 13) capacity += (schoolSkill - 13) / 12 * 2 + 2;
  // The range test also keeps the index inside the pets array; 0 means no pet is selected.
  if (selectedPet >= 1 && selectedPet <= 5) {
    capacity += pets[selectedPet].itemId == 52008 ? 20 : 10;
  }
  capacity += carryBonus;
  if (capacity > UINT16_MAX) throw RangeError("the carry capacity leaves 16 bits");
  return uint16_t(capacity);
}
