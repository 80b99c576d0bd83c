/*
 * Owns the vehicles in fixed slots and steps and lists them for drawing. CartCount is the number
 * of used slots and TopCount is one past the highest used, so loops end at TopCount and must skip
 * gaps. Adding fills a gap before it extends the range, and removing shrinks the range again.
 */
#include "world/scene/carts/cart_manager.h"

#include <cstdio>
#include <exception>
#include <string>

#include "base/file_log.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

TVorn_CartManager::TVorn_CartManager() {
  data_.Load();
}

int32_t TVorn_CartManager::GetIndexById(int32_t id) const {
  for (int32_t slot = 0; slot < TopCount; ++slot) {
    if (carts_[size_t(slot)] && carts_[size_t(slot)]->Id == id) return slot;
  }
  return -1;
}

TVorn_Cart* TVorn_CartManager::GetCart(int32_t slot) const {
  return slot >= 0 && slot < TopCount ? carts_[size_t(slot)].get() : nullptr;
}

int32_t TVorn_CartManager::FindFreeSlot() const {
  // Equal counts mean there is no gap, so the next slot is TopCount itself, if one is left.
  if (TopCount == CartCount) return TopCount < kMaxCarts ? TopCount : -1;
  for (int32_t slot = 0; slot < TopCount; ++slot) {
    if (!carts_[size_t(slot)]) return slot;
  }
  return -1;
}

TVorn_Cart* TVorn_CartManager::AddCart(uint16_t id) {
  const int32_t slot = FindFreeSlot();
  if (slot < 0) {
    char text[80];
    std::snprintf(text, sizeof text, "vehicle %d refused: all %d slots are in use", int(id),
                  int(kMaxCarts));
    WriteErrorLog(text);
    return nullptr;
  }
  ++CartCount;
  if (slot == TopCount) ++TopCount;
  // The vehicle still has Id 0 here; the caller must call SetId before GetIndexById can find it.
  carts_[size_t(slot)] = std::make_unique<TVorn_Cart>();
  return carts_[size_t(slot)].get();
}

void TVorn_CartManager::RemoveCart(int32_t id) {
  const int32_t slot = GetIndexById(id);
  if (slot < 0) return;
  --CartCount;
  carts_[size_t(slot)].reset();
  if (slot != TopCount - 1) return;
  --TopCount;
  while (TopCount > 0 && !carts_[size_t(TopCount) - 1]) --TopCount;
}

void TVorn_CartManager::Clear() {
  for (auto& cart : carts_) cart.reset();
  CartCount = 0;
  TopCount = 0;
}

void TVorn_CartManager::Tick() {
  for (int32_t slot = 0; slot < TopCount; ++slot) {
    TVorn_Cart* cart = carts_[size_t(slot)].get();
    if (!cart) continue;
    try {
      // The hooks call back into this manager during the step, so they must not remove the vehicle
      // being stepped.
      cart->Step(data_, *this);
    } catch (const std::exception& e) {
      WriteErrorLog(std::string("vehicle step: ") + e.what());
    }
  }
}

void TVorn_CartManager::AddToDrawList(int32_t viewX, int32_t viewY) {
  if (!MapCtrl || !SceneCtrl || SceneCtrl->sceneMode != 0) return;
  for (int32_t slot = 0; slot < TopCount; ++slot) {
    TVorn_Cart* cart = carts_[size_t(slot)].get();
    // The margins keep a vehicle listed while its foot point is just outside: with viewX 1000, X
    // from 850 to 1949 passes.
    if (!cart || cart->X < viewX - 150 || cart->X >= viewX + 950 || cart->Y < viewY - 10 ||
        cart->Y >= viewY + 640) {
      continue;
    }
    MapCtrl->AddDrawItem(cart, 0, cart->X, cart->Y);
  }
}

TVorn_Cart* CartOfObject(const void* object) {
  return CartManager ? CartManager->FindCart(object) : nullptr;
}
