// The definitions of the objects placed on normal maps: for each object number its picture (an
// entry of the object archives, its frames one below the other), frame size, anchor and
// animation. Read once from "pic\Comt2.Pos", which points into "Pic\S02.pak".
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/rect.h"

class TRusk_Com {
 public:
  int32_t Number = -1;  // -1: an empty slot
  std::string PictureName;
  int32_t FrameWidth = 0, FrameHeight = 0;
  int32_t AnchorX = 0, AnchorY = 0;  // the picture point placed on the cell's top-left corner
  uint8_t KeptByte = 255;
  uint8_t FrameCount = 255;  // 255: not animated
  int8_t SpeedAdjust = 0;
  uint8_t KeptFlag = 0;
  int32_t KeptValue = 0;
  uint8_t KeptTail = 0;
  Rect FrameRect;
  uint8_t Hidden = 0;  // set for the current draw when the work-area picture stands in
};

class MapObjectDefs {
 public:
  static constexpr int32_t kSlots = 3600;

  // The slot of an object number; -1 for numbers outside every range. Ranges overlap: object
  // numbers 500 and 1000 share slot 500.
  static int32_t SlotOf(int32_t number);

  // Reads the two files from the data folder. A record pointing outside the data file, or cut
  // short by its end, is skipped with a log line; a missing file leaves no definitions.
  void Load();

  // The definition of an object number; null when none was loaded for its slot.
  TRusk_Com* Find(int32_t number);

  std::array<TRusk_Com, kSlots> Slots;
};
