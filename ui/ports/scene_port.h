// What Scene answers for the code below it. Each operation waits with a default body
// (log once, or answer "none") until the subsystem installs its answer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/port.h"

class Twb_Form;
class Twb_GrBasic;
class TVorn_Form;
class Twb_Man;

// The scene controller's game calendar: year counter, month 0..11, day 0..29, double hour 0..11
// and quarter 0..7.
struct GameCalendarPoint {
  int32_t year = 0, month = 0, day = 0, hour = 0, quarter = 0;
};

// The scene controller's current hall table and the own seat at it (0-based).
struct HallSeat {
  uint8_t table = 0;
  uint8_t seat = 0;
};

// The scene controller and the map view.
struct KitScene {
  bool exists = false;
  int32_t mode = 0;  // 0 normal map ... 12 sea-zone editing
  uint16_t map = 0;
  // The three interaction locks or a running scripted event: NPC and horse clicks fall through.
  bool interactionLocked = false;
  // Any lock flag of the scene (the three interaction locks or the ground walk's own): ground
  // clicks do not walk.
  bool walkLocked = false;
  bool workPick = false;
  int32_t viewX = 0, viewY = 0;  // the map pixel at the view's top-left corner
  // The kind of the music the map last started (1 to 4), which the scene's default music follows.
  uint8_t musicKind = 0;
};

// The thing of the scene under the mouse, as the routing tells them apart.
enum class SceneObjectKind : uint8_t {
  kUnknown,
  kGroundItem,
  kBody,
  kNpc,
  kCarriage,
  kPet,
  kHorse,
  kMan,
  kHqObject,
  kHomeObject,
  kCart,
  kRiddleLantern,
  kWishLantern,
  kShip,
  kMapObject,  // a placed map object
  kSeaFacility,
  kChild,
  kMonster,  // a roaming monster
};

// A record of the NPC table as the battle talk panel shows it.
struct KitNpc {
  std::string name;
  uint16_t portrait = 0;  // 0 none: the figure of its look is drawn instead
  uint16_t look = 0;
};

class ScenePort {
 public:
  virtual ~ScenePort() = default;
  // What the old map leaves: the shark race's windows (8208 to 8206), the battle view, flying
  // projectiles, others' children, the current gushing item, the pop-up game; then the
  // guess lights and the placed map objects.
  virtual void LeaveOldMap(uint16_t /*oldMap*/, uint16_t /*newMap*/) {}

  // AddEffect: starts the effect, or restarts it when one with the id runs.
  virtual void AddEffect(int32_t /*id*/, int64_t /*remainingMs*/, int32_t /*a*/, int32_t /*b*/,
                         int32_t /*c*/) {}
  virtual void EndEffect(int32_t /*id*/) {}
  // Bit 7 of kind 1's flags makes the practice window refuse self-practice.
  virtual void SetRestrictionFlags(uint8_t /*kind*/, uint32_t /*flags*/) {}

  // The scene controller's scene mode (2 while a battle is shown).
  virtual int32_t SceneMode() const { return 0; }
  virtual HallSeat OwnHallSeat() const { return {}; }
  virtual bool GroundCellFree(int32_t /*column*/, int32_t /*row*/) const { return false; }

  virtual KitScene Scene() const { return {}; }
  virtual SceneObjectKind SceneObjectKindOf(const void* /*object*/) const {
    return SceneObjectKind::kUnknown;
  }

  // The click of a carriage, pet, placed object, cart, lantern, ship or sea facility.
  virtual void ClickObject(void* /*object*/) {}
  virtual void SetWorkPick(bool /*on*/, uint32_t /*startTime*/) {}
  virtual void FinishSceneEffect() {}
  virtual void ClearGroundDrawerFlags(bool /*all*/) {}
  virtual void SetGroundDrawerWorkFlag() {}
  virtual void SetKeyboardScroll(int32_t /*direction*/) {}
  // ---- The battle talk panel ----
  // The NPC table's record of an NPC number; false when the table has none.
  virtual bool NpcRecord(uint16_t /*number*/, KitNpc& /*npc*/) const { return false; }

  // While the own role rides a vehicle: [count:1] and the ids of its other occupants on the
  // map; empty otherwise.
  virtual std::string PassengerList() const { return {}; }
  // Added to the own position where the bar shows it.
  virtual std::array<int32_t, 2> CoordinateOffsets() const { return {}; }
  // ---- The scene ----
  virtual GameCalendarPoint Calendar() const { return {}; }
  // The number and the scene handler's text shown to game masters, and the NPC count.
  virtual int32_t GmSceneNumber() const { return 0; }
  virtual std::string GmSceneText() const { return {}; }

  // The scene's talisman start time and flag (the throw belongs to the scene).
  virtual void StartTalismanThrow() {}

  // The scene controller's current map (the children's manager works one out when it is 0).
  virtual uint16_t CurrentMap() const { return 0; }

  virtual bool OwnRidePosition(int32_t& /*x*/, int32_t& /*y*/) const { return false; }

  virtual bool IsJailMap(uint16_t /*map*/) const { return false; }

  // ---- Ships ----
  virtual bool OnFerry() const { return false; }

  // The map controller's effect counter 70 with its flag on.
  virtual void MarkMapEffect() {}

  // The ground drawer's work kind under the mouse ("facing") and its farm plot ("value"), which
  // the role keeps when work starts; automatic work gives the kind back for its next cycle.
  virtual uint8_t DrawerFacing() const { return 0; }
  virtual uint32_t DrawerValue() const { return 0; }
  virtual void SetDrawerFacing(uint8_t /*facing*/) {}
};
