// The picture cache of the skill shows: 8-bit frames kept in up to 300 slots under a byte
// budget, the least recently used going first. A caller describes each frame by a request it
// owns; the cache writes the frame's slot back into it so that the next request needs no search.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/globals.h"
#include "gfx/wb_pic.h"

class Twb_MrgFile;

inline constexpr int32_t kCachePicSlots = 300;

struct TCachePicRequest {
  uint32_t Key = 0;  // non-zero; equal keys are the same frame
  Twb_MrgFile* Archive = nullptr;
  int32_t Entry = 0;      // a run-coded 8-bit entry
  int32_t CacheSlot = 0;  // written by the cache; 0 before the first request
};

// Memory class 0 to 3: 8, 10, 16 and 30 MiB.
int32_t PictureCacheBudgetFor(int32_t memoryClass);

class Twb_CachePictures {
 public:
  // The frame, loaded when needed and made the most recently used. It stays the cache's and may
  // be evicted by a later Get: callers draw it at once and keep only the request.
  Twb_Mem8bit& Get(TCachePicRequest& request);
  void SetBudget(int32_t bytes);
  // Evicts from the least recently used end while over the budget.
  void Trim();
  // Frees every picture; the budget stays.
  void Clear();

  // Slots are numbered 1 to 300; slot 0 stands for none.
  struct Slot {
    int32_t Newer = 0;                 // the next more recently used
    int32_t Older = 0;                 // the next less recently used
    std::unique_ptr<Twb_Mem8bit> Pic;  // none marks a free slot
    int32_t Bytes = 0;
    uint32_t Key = 0;
  };

  int32_t Budget = 0;
  int32_t BytesUsed = 0;
  std::array<Slot, kCachePicSlots + 1> CacheSlots;
  int32_t MostRecent = 0;
  int32_t LeastRecent = 0;

 private:
  void MoveToFront(int32_t s);
  void LinkAtFront(int32_t s);
  void Load(int32_t s, const TCachePicRequest& request);
  // Trims, keeping the slot just returned even when it alone is over the budget.
  void TrimKeeping(int32_t keep);
};

inline Global<Twb_CachePictures> CachePictures;

// What the main window does when it initialises the display: the cache with its budget by the
// memory class.
Twb_CachePictures& CreateCachePictures(int32_t memoryClass);
