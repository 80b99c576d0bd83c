// The event objects of the current map: trigger areas, random-encounter areas, NPCs and roaming
// monsters in 3200 numbered slots, each with a position, an area and the events it runs.
// Entering a map loads its object file, then its event pack. The scene controller makes and
// frees the one instance; it makes and frees the event pack.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/short_string.h"
#include "world/scene/events/event_archives.h"

// A kind-3 object's requirement: the own role's attribute `code` compared with `value`.
struct TRusk_Requirement {
  uint8_t code = 0;  // 0: none
  uint8_t op = 0;
  int32_t value = 0;
};

class TRusk_Object {
 public:
  static constexpr uint8_t kTrigger = 0, kEncounter = 1, kNpc = 2, kMonster = 3;

  // Every field to its reset value.
  void Reset();
  // Whether pixel (x, y) lies in the object's area; kinds 1 to 3 never hold it while the own
  // role is kept from them.
  bool Contains(int32_t x, int32_t y) const;
  // The object's place, kind, area, events, name and requirements; not X2, Y2, the parts, Rate
  // or Value96.
  void CopyFrom(const TRusk_Object& other);
  // The kind-3 requirements: not for the own ids 90 to 400 nor while the own role is kept from
  // the objects; then every requirement with a code must hold.
  bool CanFight() const;
  bool Used() const { return Id != -1; }

  int32_t X = 0, Y = 0;  // cells; X -1 marks an object without a place
  uint8_t NpcByte1 = 1;
  int32_t Id = -1;  // the 16-bit object id; -1 a free slot
  ShortString<20> Name;
  int32_t Number = -1;  // the slot
  int32_t Word2 = -1;
  uint8_t Kind = kTrigger;
  int32_t Width = 0, Height = 0;  // pixels
  uint8_t NpcByte2 = 0;
  int32_t X2 = 0, Y2 = 0;
  std::array<uint8_t, 5> PartsA{255, 255, 255, 255, 255}, PartsB{255, 255, 255, 255, 255};
  std::vector<int32_t> Events;
  bool Shown = false;
  uint8_t Rate = 0;  // the encounter rate of kind 1
  int32_t Value96 = -1;
  std::array<TRusk_Requirement, 2> Requirements{};
};

class TRusk_objArray {
 public:
  static constexpr int32_t kSlots = 3200;

  // Create: the slots, the two object archives and the event pack.
  TRusk_objArray();
  // Destroy: frees the event pack with the rest.
  ~TRusk_objArray();
  TRusk_objArray(const TRusk_objArray&) = delete;
  TRusk_objArray& operator=(const TRusk_objArray&) = delete;

  // The objects of a map, then its event pack. A map without an object entry keeps no objects
  // and no NPCs, and its pack is not loaded. A file cut inside a record, or whose count the
  // bytes left cannot carry, ends the objects there; a record for a slot beyond the table, or
  // placed at a cell off the largest map (other than -1), is skipped and logged. The count is
  // the number of records placed.
  void LoadMap(uint16_t map);
  // Frees every slot: no id, name or events, place, kind and requirements 0; count 0.
  void ClearAll();
  // The lowest free slot, or -1.
  int32_t FindFreeSlot() const;

  int32_t Count = 0;
  std::vector<TRusk_Object> Items;  // kSlots objects, made once
  TRusk_Object Spare;               // an object the server sends is built here

 private:
  void ReadObjects(const std::string& name);

  EventArchivePair archives_;
  std::string unpacked_;  // kept between loads, so a load reuses its room
  TRusk_Object record_;   // each record is read here before it takes its slot
};

inline Global<TRusk_objArray> Rusk_Objects;

// The entry name of a map's objects and pack: the number with at least four digits.
std::string EventEntryName(uint16_t map);
