// Flash pictures ("光影"): looping strip animations drawn additively over a character, for a
// limited time or for good. The table of every set comes from "dat\SingleFlashPic.dat"; a set's
// picture is loaded the first time it is asked for and kept. Each character carries drawers that
// show one set each and count its time down while the character is drawn; when a timed one runs
// out the client tells the server.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "gfx/wb_pic.h"

// One record of the table (283 bytes in the file).
struct TFlashPicRecord {
  int32_t id = 0;  // 1 .. N: the set lives in slot id - 1
  uint8_t enabled = 0;
  std::string archive;  // under the data root
  std::string entry;
  uint8_t mode = 0;  // 1 a picture strip; 2 and 3 sets without a picture, never started
  uint16_t loopStart = 0;
  uint16_t frameInterval = 0;  // ms
  uint8_t cellSource = 0;      // 0 the picture's header words, 1 the two fields below
  int32_t cellWidth = 0, cellHeight = 0;
  uint8_t positionMode = 0;  // 1 offset from the point, 2 centred on it, then offset
  int32_t offsetX = 0, offsetY = 0;
  uint8_t battleMode = 0;  // in battle: 0 none, 1 add, 2 centre on the view's origin
  int32_t battleX = 0, battleY = 0;
  uint8_t mapMode = 0;  // on a normal map, the same
  int32_t mapX = 0, mapY = 0;
  std::string displayName;
};

// A loaded set.
struct TSingleFlashPicMem {
  const TFlashPicRecord* record = nullptr;
  Twb_Mem8bit picture;
  int32_t cellWidth = 0, cellHeight = 0;
  int32_t frameCount = 0;
  uint8_t orientation = 0;  // 1 frames side by side, 2 stacked
};

class TFlashPicManager {
 public:
  static constexpr size_t kRecordSize = 283;

  // Reads the table when the file exists. A file shorter than its count, or with a negative
  // count, is logged and leaves the table empty.
  void Load();
  const TFlashPicRecord* FindRecord(int32_t id) const;
  // The loaded set, loading it when needed; null for an unknown id, a mode other than 1 or a
  // set that does not load.
  TSingleFlashPicMem* GetSet(int32_t id);
  // Loads a set of mode 1 into slot id - 1. Null, with a log line, when its id lies outside
  // 1 .. N, its entry or picture is missing, its cell size is not positive or larger than any
  // picture (kMaxEntrySide), it has no frame, its loop start is past its last frame, its
  // position mode is neither 1 nor 2 or an offset lies further than the largest picture side.
  TSingleFlashPicMem* LoadSet(int32_t id);

  std::vector<TFlashPicRecord> records;
  std::vector<std::unique_ptr<TSingleFlashPicMem>> sets;
};

// Made and loaded by the scene controller with its other managers.
inline Global<TFlashPicManager> FlashPicManager;

// Tells the server the own picture is gone: [159][58][3][id:2].
void SendFlashPicEnd(int32_t id);

class TSingleFlashPicDraw {
 public:
  // True when the drawer now shows set id with that many seconds left (0: for good). Refused
  // while it shows another set (until Reset) and for a set that cannot be had.
  bool Start(int32_t id, int32_t seconds);
  void Reset();
  bool IsActive() const;
  // Once a frame at the character's map point, less the view's origin. Steps the frames and,
  // for a timed set, the seconds; the last second switches it off and sends [159][58][3][id].
  void Draw(int32_t x, int32_t y, int32_t originX, int32_t originY);
  int32_t GetId() const;
  // The drawer's set in the manager's slots; null without one.
  TSingleFlashPicMem* GetPicture() const;
  // "失效" without a set, "(永久)" for good, else "(1天1时)" or "(5分30秒)".
  std::string RemainingTimeText() const;

  int32_t frame = 0;
  uint32_t lastFrameTime = 0;
  int32_t remainingSeconds = 0;
  int32_t millisecondCarry = 0;
  uint8_t on = 0;

 private:
  int32_t setId_ = 0;  // the set is found through its slot, which outlives no manager
};
