// The pictures of the placed objects of normal maps: 50 slots filled in ring order as objects
// are drawn, trimmed to a byte budget after each load. A picture is looked for in the object
// archives, newest first.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"

class MapObjectPictures {
 public:
  static constexpr int32_t kSlots = 50;

  struct Slot {
    int32_t Number = -1;                   // the object number, -1 empty
    std::unique_ptr<Twb_Mem8bit> Picture;  // none when no archive holds it
  };

  MapObjectPictures();

  // The picture of an object number, loaded into the slot at the ring index when no slot holds
  // it (an object no archive holds gets no picture); then the slots are trimmed to the budget
  // and the ring moves on. Null when the object has no picture.
  const Twb_Mem8bit* Get(int32_t number, std::string_view pictureName);
  // Empties slots in ring order after the ring index, at most 49, while the pictures take more
  // than the budget.
  void Trim();
  void Clear();
  int64_t BytesUsed() const;
  // One of the object archives by its file name, as opened here; null for another name. The
  // ground drawing takes its sheets from the same archives.
  Twb_MrgFile* Archive(std::string_view fileName) const;

  std::array<Slot, kSlots> Slots;
  int32_t RingIndex = 0;
  int64_t PictureBudget = 0;
  int64_t LoadCount = 0;

 private:
  std::vector<std::unique_ptr<Twb_MrgFile>> archives_;
};
