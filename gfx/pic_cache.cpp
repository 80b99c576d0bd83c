/*
 * Hands out 8-bit pictures by key, loading a missing one from its archive and evicting the least
 * recently used when the byte budget is exceeded. Get tries the slot remembered in the request,
 * then the list from its newest end, then a free slot or the oldest one. Slots in use form a
 * doubly linked list by recency, and BytesUsed must equal the sum of their Bytes.
 */
#include "gfx/pic_cache.h"

#include "gfx/wb_file.h"
#include "platform/sysinfo.h"

namespace {

constexpr std::array<int32_t, 4> kBudgets = {8388608, 10485760, 16777216, 31457280};

}  // namespace

int32_t PictureCacheBudgetFor(int32_t memoryClass) {
  // A class outside 0 to 3 gets the smallest budget.
  return kBudgets[size_t(memoryClass >= 0 && memoryClass <= 3 ? memoryClass : 0)];
}

// The slot must not be linked at this point. In an empty list it becomes the oldest as well as the
// newest.
void Twb_CachePictures::LinkAtFront(int32_t s) {
  Slot& slot = CacheSlots[size_t(s)];
  slot.Newer = 0;
  slot.Older = MostRecent;
  if (MostRecent != 0) {
    CacheSlots[size_t(MostRecent)].Newer = s;
  } else {
    LeastRecent = s;
  }
  MostRecent = s;
}

void Twb_CachePictures::MoveToFront(int32_t s) {
  if (s == MostRecent) return;
  const Slot& slot = CacheSlots[size_t(s)];
  // Not the most recent, so a newer slot exists.
  CacheSlots[size_t(slot.Newer)].Older = slot.Older;
  if (slot.Older != 0) {
    CacheSlots[size_t(slot.Older)].Newer = slot.Newer;
  } else {
    LeastRecent = slot.Newer;
  }
  LinkAtFront(s);
}

void Twb_CachePictures::Load(int32_t s, const TCachePicRequest& request) {
  Slot& slot = CacheSlots[size_t(s)];
  slot.Key = request.Key;
  if (request.Archive == nullptr) {
    slot.Pic = std::make_unique<Twb_Mem8bit>();  // nothing to load: an empty picture
  } else {
    request.Archive->Seek(request.Entry, 0);
    slot.Pic->LoadFromMrg(*request.Archive, request.Entry);
  }
  // Counts two bytes a pixel: 100 x 80 is charged as 16000.
  slot.Bytes = slot.Pic->Width * 2 * slot.Pic->Height;
  BytesUsed += slot.Bytes;
}

Twb_Mem8bit& Twb_CachePictures::Get(TCachePicRequest& request) {
  const int32_t hint = request.CacheSlot;
  // The slot may have been given to another frame since the last request, so the key is compared
  // too.
  if (hint >= 1 && hint <= kCachePicSlots && CacheSlots[size_t(hint)].Pic &&
      CacheSlots[size_t(hint)].Key == request.Key) {
    MoveToFront(hint);
    return *CacheSlots[size_t(hint)].Pic;
  }
  for (int32_t s = MostRecent; s != 0; s = CacheSlots[size_t(s)].Older) {
    if (CacheSlots[size_t(s)].Key == request.Key) {
      request.CacheSlot = s;
      MoveToFront(s);
      return *CacheSlots[size_t(s)].Pic;
    }
  }
  int32_t s = 1;
  while (s <= kCachePicSlots && CacheSlots[size_t(s)].Pic) ++s;
  if (s <= kCachePicSlots) {
    LinkAtFront(s);
    CacheSlots[size_t(s)].Pic = std::make_unique<Twb_Mem8bit>();
  } else {
    // Every slot in use: the least recently used one takes the new frame.
    s = LeastRecent;
    // Load adds the new size, so the old one has to come off first.
    BytesUsed -= CacheSlots[size_t(s)].Bytes;
    MoveToFront(s);
  }
  Load(s, request);
  // The size is known only after loading. The new slot is the newest, so older ones go before it
  // is reached.
  TrimKeeping(s);
  request.CacheSlot = s;
  return *CacheSlots[size_t(s)].Pic;
}

void Twb_CachePictures::SetBudget(int32_t bytes) {
  Budget = bytes;
  Trim();
}

void Twb_CachePictures::Trim() {
  TrimKeeping(0);
}

void Twb_CachePictures::TrimKeeping(int32_t keep) {
  while (Budget < BytesUsed) {
    if (LeastRecent == 0) {
      platform::ShowMessageBox("least used picture error !");
      return;
    }
    // With keep 0 this never matches, as an empty list was handled above; Trim can therefore evict
    // everything.
    if (LeastRecent == keep) return;
    Slot& slot = CacheSlots[size_t(LeastRecent)];
    const int32_t newer = slot.Newer;
    BytesUsed -= slot.Bytes;
    // Frees the picture and wipes the links, which is why newer was read first.
    slot = Slot{};
    LeastRecent = newer;
    if (newer != 0) {
      CacheSlots[size_t(newer)].Older = 0;
    } else {
      MostRecent = 0;  // that was the last one
    }
  }
}

void Twb_CachePictures::Clear() {
  for (Slot& slot : CacheSlots) slot = Slot{};
  BytesUsed = 0;
  MostRecent = 0;
  LeastRecent = 0;
}

Twb_CachePictures& CreateCachePictures(int32_t memoryClass) {
  Twb_CachePictures& cache = CachePictures.Create();
  // Budget starts at 0, under which Get would evict down to the newest frame.
  cache.SetBudget(PictureCacheBudgetFor(memoryClass));
  return cache;
}
