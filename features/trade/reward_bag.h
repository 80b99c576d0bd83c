// The reward bag: up to 50 rewards (an item and its pieces) the server keeps for the player,
// collected one at a time. One handler for the whole game stage; its receive window shows the
// list, asks the server for a refresh (once a minute, with at least 20 free places) and for one
// entry at a time.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/globals.h"
#include "features/trade/countdown_watch.h"

struct BagEntry;
class NQV_BackFormReciveObj;

// As received: key, a reserved field, the item id and the pieces; 0 key or item is a free place.
struct RewardEntry {
  int32_t key = 0;
  int32_t reserved = 0;
  int32_t item = 0;
  int32_t pieces = 0;
  bool Free() const { return key == 0 || item == 0; }
};

class NQV_BackHandle {
 public:
  static constexpr int32_t kPlaces = 50;
  static constexpr int32_t kRefreshMinFree = 20;
  static constexpr uint32_t kRefreshIntervalMs = 60000;

  NQV_BackHandle();
  ~NQV_BackHandle();
  NQV_BackHandle(const NQV_BackHandle&) = delete;
  NQV_BackHandle& operator=(const NQV_BackHandle&) = delete;

  // Reset, the first-open flag, the receive window made and registered.
  void Create();
  void Reset();
  // The command panel's button: the window shown and modal; the first time a refresh is tried,
  // later the kept places are shown.
  void Open();
  void Close();
  // Message 93/1/1: `changed` false only shows the list again.
  void ReadList(bool changed, const std::vector<BagEntry>& entries);
  // Message 93/1/3: the entries with this key were handed over.
  void EntryTaken(int32_t key);
  void FillList();
  void TryRefresh();
  int32_t FreePlaces() const { return kPlaces - EntryCount; }
  void SendRefresh(int32_t freePlaces);
  void SendTake(int32_t key, int32_t line);
  // The first free place takes the entry; false (dropped) when all are used or it is free.
  bool AddEntry(const RewardEntry& entry);
  // Clears every place with the key, then compacts; the number removed, `first` the first one.
  int32_t RemoveEntry(int32_t key, RewardEntry& first);
  // The occupied place with the key; -1 for none.
  int32_t FindEntry(int32_t key) const;
  void Compact();

  int32_t EntryCount = 0;
  std::array<RewardEntry, kPlaces> Places{};
  uint8_t FirstOpen = 1;
  CountdownWatch RefreshWatch;
  NQV_BackFormReciveObj* Window = nullptr;  // owned by this handler
};

inline Global<NQV_BackHandle> BackHandle;
