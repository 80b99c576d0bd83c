// The procedures of the lists that serve pregnancy and children: the midwife, the nursery,
// taking a child back, the guardian, where the child's earnings go, the child's shopping list,
// its work and its assistant settings. What they read and do of the own child goes through
// ChildLists, which the children's manager fills; until then there is no child.
#pragma once

#include <cstdint>
#include <string>

#include "base/globals.h"

class TVorn_Form;

class ChildListLink {
 public:
  virtual ~ChildListLink() = default;
  virtual bool ChildWithRole() const { return false; }
  virtual bool OwnIsGuardian() const { return false; }
  virtual bool ChildCarries(uint16_t /*item*/) const { return false; }
  // 1-6 while the child works.
  virtual uint8_t ChildWorkState() const { return 0; }
  // The children's route from the start map to the shops: the manager keeps the map and its
  // start point, resets its count of goods and the child walks the route.
  virtual void StartShoppingRoute(uint16_t /*map*/) {}
  // The work line's cursors, target picking and work kind.
  virtual void BeginChildWork(int32_t /*line*/) {}
  // The child's window on its pick-up page.
  virtual void OpenPickUpPage() {}
  virtual void KeepPowerRefill(int32_t /*value*/) {}
  // The role rents a strongbox.
  virtual bool RentsStrongBox() const { return false; }
  // The scene controller's current map (the children's manager works one out when it is 0).
  virtual uint16_t CurrentMap() const { return 0; }
};

inline Global<ChildListLink> ChildLists;

// The installed link, or the defaults: no child.
const ChildListLink& OwnChild();

void MidwifeService(int32_t line);
void NurseryService(TVorn_Form& list, int32_t line);
void TakeBackChild(TVorn_Form& list, int32_t line);
void ChooseGuardian(int32_t line);
void ChildResourcePlace(int32_t line);
void AskChildBuyCount(TVorn_Form& list, int32_t line);
void CheckChildBuyCount(TVorn_Form& list, bool ok, int32_t number);
void SendChildShopping(TVorn_Form& list);
void ClearChildShopping(TVorn_Form& list);
void ChooseChildWork(int32_t line);
void ChildAssistantSetting(int32_t line);
