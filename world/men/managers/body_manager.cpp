/*
 * Keeps the relics lying on the map in a slot array, draws them and lets the player drag one onto
 * his own man to pick it up. The drop sends a request and moves the relic from kLying to
 * kPickUpAsked, which hides it. A removal report then frees its slot, or a refusal makes it lie
 * there again. Used is one past the last filled slot and Count the number filled, so they differ
 * exactly when there are holes.
 */
#include "world/men/managers/body_manager.h"

#include "gfx/mouse_over.h"
#include "net/msg_sender.h"
#include "net/requests_role.h"
#include "ui/ports/chat_port.h"
#include "world/men/man_manager.h"
#include "world/men/managers/name_colours.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/map/ground_icons.h"
#include "world/scene/map/map_ctrl.h"

namespace {

constexpr GroundArea kNormalMapRelicMargins{-39, -15, 839, 555};
constexpr GroundArea kSceneMapRelicMargins{-53, -20, 853, 560};

std::string RelicName(int32_t owner) {
  if (owner == 0) return "无名遗物";
  const Twb_Player* player =
      PlayerManager ? PlayerManager->GetPlayer(PlayerManager->GetIndexById(owner)) : nullptr;
  return player ? GetPlayerName(*player) + "的遗物" : "某人的遗物";
}

}  // namespace

// The order is y before x, here and in most of the manager's calls; both are uint16_t, so the
// compiler does not notice a swap.
void Twb_Body::Init(int32_t owner, uint16_t itemId, uint16_t y, uint16_t x, uint16_t value) {
  Owner = owner;
  ItemId = itemId;
  Y = y;
  X = x;
  Value = value;
  State = kLying;
  Carried = 0;
  // The label is built once, so a relic whose owner was unknown keeps the fallback text even if
  // that player becomes known later.
  Name = RelicName(owner);
}

void Twb_Body::Draw(int32_t viewX, int32_t viewY) {
  if (Carried || State == kPickUpAsked) return;
  if (DrawGroundIcon(kIconItem, X - viewX, Y - viewY)) MouseOver = static_cast<MapDrawable*>(this);
}

void Twb_Body::DrawName() {
  if (MapCtrl) DrawGroundLabel(Name, kTitleGreen, X - MapCtrl->ViewX, Y - MapCtrl->ViewY);
}

void Twb_Body::MouseDown() {
  if (State != kLying) return;
  Carried = 1;
  CarryOnCursor(this, kIconItem);
}

void Twb_Body::MouseUp(const void* underMouse) {
  // Dragging never changes X and Y, so clearing the flag is enough to make a relic dropped
  // elsewhere reappear in its old place.
  Carried = 0;
  LetGoOfCarried(this);
  DropOn(underMouse);
}

void Twb_Body::DropOn(const void* object) {
  const Twb_Man* own = GetOwnMan();
  // The cast matters because addresses are compared through void pointers: the MapDrawable part of
  // a man may lie at another address than the man himself.
  if (!own || object != static_cast<const MapDrawable*>(own)) return;
  if (auto* sender = RoleSender()) sender->SendPickUp(ItemId, Value, 0, X, Y);
  if (BodyManager) BodyManager->MarkPickUp(*this);
}

void Twb_BodyManager::Clear() {
  for (int32_t slot = 0; slot < Used; ++slot) {
    // Must precede the reset, while the pointer is still valid, so that mouse and cursor state
    // does not keep a freed relic.
    LetGoOfFreedObject(Items[size_t(slot)].get());
    Items[size_t(slot)].reset();
  }
  Count = Used = 0;
}

Twb_Body* Twb_BodyManager::Add(int32_t owner, uint16_t itemId, uint16_t y, uint16_t x,
                               uint16_t value) {
  int32_t slot = Used;
  // Equal numbers mean no holes, so the relic goes to the end. With Used 5 and Count 4 the search
  // finds the one empty slot instead.
  if (Used != Count) {
    slot = 0;
    while (slot < Used && Items[size_t(slot)]) ++slot;
  }
  if (slot >= kSlots) return nullptr;
  if (slot == Used) ++Used;
  auto& body = Items[size_t(slot)];
  body = std::make_unique<Twb_Body>();
  body->Init(owner, itemId, y, x, value);
  ++Count;
  return body.get();
}

void Twb_BodyManager::RemoveAt(int32_t slot) {
  // Also takes the -1 of a failed search, so callers can pass the result of FindBody unchecked.
  if (slot < 0 || slot >= Used || !Items[size_t(slot)]) return;
  LetGoOfFreedObject(Items[size_t(slot)].get());
  Items[size_t(slot)].reset();
  // Used then shrinks past all trailing holes: with slots 0 and 3 filled, removing slot 3 takes it
  // from 4 to 1, equal to Count again.
  --Count;
  while (Used > 0 && !Items[size_t(Used - 1)]) --Used;
}

int32_t Twb_BodyManager::FindBody(uint16_t itemId, uint16_t value, uint8_t state, uint16_t y,
                                  uint16_t x) const {
  for (int32_t slot = 0; slot < Used; ++slot) {
    const Twb_Body* body = Items[size_t(slot)].get();
    if (body && body->ItemId == itemId && body->Value == value && body->State == state &&
        body->X == x && body->Y == y) {
      return slot;
    }
  }
  return -1;
}

int32_t Twb_BodyManager::IndexOf(const Twb_Body* body) const {
  if (!body) return -1;
  for (int32_t slot = 0; slot < Used; ++slot) {
    if (Items[size_t(slot)].get() == body) return slot;
  }
  return -1;
}

void Twb_BodyManager::RemoveReported(uint16_t itemId, uint16_t value, uint16_t y, uint16_t x) {
  // A relic still lying is preferred over one already asked for when both match in every other
  // field.
  int32_t slot = FindBody(itemId, value, Twb_Body::kLying, y, x);
  if (slot < 0) slot = FindBody(itemId, value, Twb_Body::kPickUpAsked, y, x);
  RemoveAt(slot);
}

void Twb_BodyManager::RemoveGone(int32_t /*characterId*/, uint16_t itemId, uint16_t y, uint16_t x,
                                 uint16_t value) {
  RemoveReported(itemId, value, y, x);
}

void Twb_BodyManager::PickUpRefused(uint16_t itemId, uint16_t value) {
  for (int32_t slot = 0; slot < Used; ++slot) {
    Twb_Body* body = Items[size_t(slot)].get();
    // The refusal carries no position, so the first slot with this item id and value is taken.
    if (!body || body->ItemId != itemId || body->Value != value) continue;
    body->State = Twb_Body::kLying;
    const bool ownRelic = wb_Role1 && body->Owner == wb_Role1->roleId;
    Reach<ChatPort>().AddNotice(ownRelic ? "负重不足无法捡取" : "你无权捡取此遗物", 0);
    return;
  }
}

void Twb_BodyManager::MarkPickUp(Twb_Body& body) {
  // The slot search confirms that the relic belongs to this manager before its state is changed.
  if (IndexOf(&body) >= 0 && body.State == Twb_Body::kLying) body.State = Twb_Body::kPickUpAsked;
}

void Twb_BodyManager::CollectDrawItems(int32_t viewX, int32_t viewY) {
  GroundArea area;
  if (!GroundViewArea(viewX, viewY, kNormalMapRelicMargins, kSceneMapRelicMargins, area)) return;
  for (int32_t slot = 0; slot < Used; ++slot) {
    Twb_Body* body = Items[size_t(slot)].get();
    // A carried relic is still collected here; its own Draw skips it.
    if (body && body->State != Twb_Body::kPickUpAsked && area.Holds(body->X, body->Y))
      MapCtrl->AddDrawItem(body, 0, body->X, body->Y);
  }
}
