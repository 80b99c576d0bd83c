// TVorn_KidManager: the street-child registry. Remembers the children the server has told the
// client about, also while they are off the map: children following their owners (to put one
// beside its owner when the owner comes into view) and children away on trips (to show one at
// the right point of its route whenever the player is in the city it walks through). Made and
// freed with the scene's world managers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/globals.h"
#include "base/short_string.h"

class TVorn_ChildMan;

// One registry entry; id 0 is an empty entry.
struct KidEntry {
  int32_t id = 0;
  uint8_t look = 0;
  uint8_t sexAge = 0;
  std::array<uint16_t, 3> worn{};
  ShortString<16> name;
  uint8_t state = 0;
  uint16_t workItem = 0;  // followers
  uint16_t x = 0, y = 0;  // followers
  uint16_t route = 0;     // children away
  uint8_t progress = 0;   // children away: seconds walked when the record arrived
  uint8_t workSpot = 0;   // followers
  uint32_t arrivalTime = 0;
  uint16_t costume = 0;  // children away: costume sprite, 0 none

  bool Away() const { return state == 5 || state == 6; }
};

class TVorn_KidManager {
 public:
  static constexpr int32_t kEntries = 2800;
  static constexpr size_t kAwayBytes = 35, kChildRecordBytes = 39;
  static constexpr uint32_t kAwayLifetime = 155'000;  // ms without news

  TVorn_KidManager();

  int32_t IndexOfKid(int32_t id) const;
  // The entry index, or -1 (logged) when the registry is full or the record is short.
  int32_t StoreAway(std::string_view record);
  int32_t StoreFollower(std::string_view record);
  void RemoveKid(int32_t id);
  // A 39-byte child record built from the entry; the entry index or -1 (record left empty).
  int32_t GetKidRecord(int32_t id, std::string& record) const;
  void SetKidState(int32_t id, uint8_t state);
  // 35-byte records to the end of `records`; a cut last record is logged and skipped.
  void LoadAwayList(std::string_view records);
  void RouteChanged(int32_t child, uint16_t route);
  // A character joins the scene: its child, when it follows it, is put beside it.
  void PlaceFollower(int32_t ownerId, int32_t ownerSlot);
  // Entering a scene: the children away in this city are put on their routes.
  void PlaceAwayForScene();
  void PlaceOnRoute(int32_t entry, int32_t cityCode);
  void ExpireAway();
  bool IsOnCityMap(int32_t cityIndex) const;

  std::array<KidEntry, kEntries> Entries{};
  int32_t Top = 0;  // one past the highest entry in use

 private:
  // The entry of the id, else the first empty one, else a new one at Top; -1 when full.
  int32_t EntryFor(int32_t id);
  // Empties the entry and lowers Top past the empty entries below it.
  void ClearEntry(int32_t index);
  void StartKidWalk(TVorn_ChildMan& child, int32_t cityCode, uint16_t route);
};

inline Global<TVorn_KidManager> KidManager;
