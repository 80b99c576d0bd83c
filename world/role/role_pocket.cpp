// The portable bag: seven places beside the bags that the waist pouch item gives. A piece moves
// at once and waits for the server's word: stored in state 22, taken back into the bags in
// state 5.
#include <algorithm>
#include <string>

#include "base/byte_order.h"
#include "base/item_table.h"
#include "base/now_time.h"
#include "net/msg_sender.h"
#include "net/requests_recreation.h"
#include "ui/ports/chat_port.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Applies each pocket move to the bags and the pocket in the same call that sends the request.
// PutInPocket and TakeFromPocket run their refusal checks before they send or move anything, so a
// refused piece stays where it was. A stored piece stays pending until ConfirmPocketEntry finds it
// by id, value and variant; until then its place can be neither swapped nor emptied by these two.
// An id of 0 marks a free place, whatever its other fields hold.
constexpr uint32_t kPocketRepeatMs = 500;
constexpr uint8_t kPocketPending = 22;
constexpr uint8_t kPocketReturned = 5;
constexpr uint8_t kPocketStore = 14, kPocketTakeOut = 15;
constexpr uint16_t kPocketItem = 40943;
constexpr int32_t kPocketCarryLimit = 300;

void PocketNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// The body is five bytes: id, value, variant, the words low byte first. Id 40943 (0x9FEF) goes out
// as EF 9F.
void SendPocketMove(uint8_t sub, uint16_t id, uint16_t value, uint8_t variant) {
  if (!RecreationSender()) return;
  std::string body(5, '\0');
  StoreLe16(body.data(), id);
  StoreLe16(body.data() + 2, value);
  body[4] = char(variant);
  RecreationSender()->SendGameTableCommand(sub, body);
}

bool IsUniformSet(uint16_t id) {
  return id >= 58404 && id <= 58406;
}

// The classes the pouch keeps out; the uniform set may always go in.
bool RefusedByPocket(uint16_t id) {
  if (IsUniformSet(id)) return false;
  uint16_t index = 0;
  const uint8_t itemClass = GetItemDef(id, index).ItemClass();
  return id == kPocketItem || itemClass == 4 || itemClass == 8 || itemClass == 12;
}

// The special scenes' refusal of taking a piece out; nullptr when allowed.
const char* SceneRefusalOfTakeOut(uint16_t id) {
  // Without a scene controller the map counts as 0, which none of the tests below match, so taking
  // out is allowed.
  const uint16_t map = SceneCtrl ? SceneCtrl->mapNumber : 0;
  if ((map == 1744 || map == 1755) && IsUniformSet(id)) return "特殊场景,请装备统一装备";
  if (map >= 1706 && map <= 1721 && IsUniformSet(id)) return "特殊场景,不能取出此物品";
  static constexpr uint16_t kBarredAt1750[] = {28055, 28056, 28168, 28170,
                                               28171, 28172, 28173, 28202};
  if ((map == 1750 || map == 1751) &&
      (ItemKindOf(id) == 18 || std::find(std::begin(kBarredAt1750), std::end(kBarredAt1750), id) !=
                                   std::end(kBarredAt1750))) {
    return "特殊场景不能使用此物品";
  }
  return nullptr;
}

}  // namespace

void Twb_Role::PutInPocket(int32_t place, int32_t bag, int32_t slot) {
  if (wb_NowTime - lastItemActionTime < kPocketRepeatMs) return;
  // Set before the checks below, so a refused try also starts the wait: after a try at 10000 the
  // next one counts from 10500.
  lastItemActionTime = wb_NowTime;
  if (place < 0 || place >= int32_t(pocket.size()) || bag < 1 || bag > 4 || slot < 0 ||
      slot >= kBagSlots || !HoldsPiece(bag, slot)) {
    return;
  }
  ItemSlot& piece = bags[size_t(bag)][size_t(slot)];
  if (StateBits(piece) != 0 || RefuseActivatedItem(piece.id, piece.value, piece.variant)) return;
  if (RefusedByPocket(piece.id)) return PocketNotice("此物品不可存放");
  // A copy, because the place is overwritten below before the old piece is put back into the bags.
  const PocketEntry old = pocket[size_t(place)];
  // An occupied place means a swap: the old piece must pass the weight check, and its take-out
  // request goes out before the store request.
  if (old.id != 0) {
    if (old.state == kPocketPending) return;
    if (GetItemsWeight() + ItemWeight(old.id) > CarryCapacityOf(*this)) {
      return PocketNotice("负重超载，无法拿霹雳腰包上的东西");
    }
    SendPocketMove(kPocketTakeOut, old.id, old.value, old.variant);
  }
  SendPocketMove(kPocketStore, piece.id, piece.value, piece.variant);
  // Must come before the bag slot is zeroed, since piece refers to that slot. The last field keeps
  // the bag the piece came from.
  pocket[size_t(place)] = {piece.id, piece.value, piece.variant, kPocketPending, uint8_t(bag)};
  piece.id = piece.value = 0;
  piece.variant = 0;
  piece.slotFlag = 1;
  piece.state = 0;
  --bagCount[size_t(bag)];
  --itemTotal;
  // Done last, when the slot is already empty and the counts are lowered, so the old piece is
  // added to the bags without the new one.
  if (old.id != 0) AddItem(old.id, old.value, old.variant, kPocketReturned);
}

void Twb_Role::TakeFromPocket(int32_t place) {
  if (place < 0 || place >= int32_t(pocket.size())) return;
  PocketEntry& entry = pocket[size_t(place)];
  if (entry.id == 0 || entry.state == kPocketPending) return;
  if (const char* refusal = SceneRefusalOfTakeOut(entry.id)) return PocketNotice(refusal);
  if (GetItemsWeight() + ItemWeight(entry.id) > CarryCapacityOf(*this)) {
    return PocketNotice("负重超载，无法拿霹雳腰包上的东西");
  }
  // With 299 carried pieces one more may come out; with 300 it is refused.
  if (CountCarriedPieces(false) >= kPocketCarryLimit) {
    return PocketNotice("空间不足，无法拿霹雳腰包上的东西");
  }
  SendPocketMove(kPocketTakeOut, entry.id, entry.value, entry.variant);
  // entry refers to the place itself, so the piece is copied before its id is zeroed and AddItem
  // gets the copy.
  const PocketEntry taken = entry;
  entry.id = 0;
  AddItem(taken.id, taken.value, taken.variant, kPocketReturned);
}

// Confirms one place per call. Two equal pending pieces need two calls and are confirmed in the
// order of their places; a key without a pending match changes nothing.
void Twb_Role::ConfirmPocketEntry(uint16_t id, uint16_t value, uint8_t variant) {
  const auto found = std::find_if(pocket.begin(), pocket.end(), [&](const PocketEntry& e) {
    return e.id == id && e.value == value && e.variant == variant && e.state == kPocketPending;
  });
  if (found != pocket.end()) found->state = 0;
}

void Twb_Role::SetPocketEntry(uint16_t id, uint16_t value, int32_t place, uint8_t state,
                              uint8_t variant) {
  if (place < 0 || place >= int32_t(pocket.size())) return;
  // The source bag is not among the arguments, so the place takes lastBag instead.
  pocket[size_t(place)] = {id, value, variant, state, lastBag};
}

bool Twb_Role::HasPocketItems() const {
  return std::any_of(pocket.begin(), pocket.end(), [](const PocketEntry& e) { return e.id != 0; });
}
