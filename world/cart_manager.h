// The coaches and ferries of the current map: the three data files, up to 100 vehicles, the
// server's vehicle reports and the state of the own role's ride.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/globals.h"
#include "world/cart.h"
#include "world/cart_data.h"

class TVorn_CartManager final : public CartStepHooks {
 public:
  static constexpr int32_t kMaxCarts = 100;

  // Reads the three data files.
  TVorn_CartManager();

  const CartData& Data() const { return data_; }
  CartData& MutableData() { return data_; }

  // The slot of the vehicle with that number below TopCount, or -1.
  int32_t GetIndexById(int32_t id) const;
  // The vehicle in a slot; nullptr for an empty slot or one outside 0 .. TopCount - 1.
  TVorn_Cart* GetCart(int32_t slot) const;
  int32_t IndexOfStation(int32_t id) const { return data_.IndexOfStation(id); }
  // TopCount when no slot below it is empty, else the first empty one; -1 when all are used.
  int32_t FindFreeSlot() const;
  // Puts a new vehicle of that number into a free slot; nullptr (logged) when all 100 are used.
  TVorn_Cart* AddCart(uint16_t id);
  void RemoveCart(int32_t id);
  // Frees every vehicle (the own role entered a scene).
  void Clear();
  // Steps every vehicle; one that fails does not stop the others.
  void Tick();
  // On a normal map, every vehicle near the view joins the map control's draw list.
  void AddToDrawList(int32_t viewX, int32_t viewY);
  // A family-185 report with sub-code 0 to 11, the sub-code byte first.
  void HandleMessage(std::string_view payload);
  // The character id in seat 1 to 20 of a slot's vehicle; 0 for an empty slot or seat.
  uint32_t GetPassenger(int32_t slot, int32_t seat) const;

  int32_t CartCount = 0;
  int32_t TopCount = 0;
  float PathLength = 0;
  int32_t SavedMapWidth = 0, SavedMapHeight = 0;
  int32_t SavedMaxViewX = 0, SavedMaxViewY = 0;
  bool RidingFlag = false;
  bool SceneryFlag = false;
  int32_t OwnCartX = 0, OwnCartY = 0;
  bool BoardingPending = false;

 private:
  CartData data_;
  std::array<std::unique_ptr<TVorn_Cart>, kMaxCarts> carts_;
};

inline Global<TVorn_CartManager> CartManager;
