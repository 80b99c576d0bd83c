// The frame animations of the table and shark games: a sheet of columns x rows equal frames,
// from an archive entry or a named picture, played row by row into the frame picture, once, for
// a while, sliding left or without end.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/rect.h"
#include "ui/wb_menu.h"

class Twb_Mem8bit;
class Twb_MrgFile;

// The 8-bit entry of the archive (a path under the data root), colour-keyed; a missing archive
// or entry gives a picture without pixels and an error-log line.
std::unique_ptr<Twb_Mem8bit> LoadMem8bitEntry(std::string_view archivePath,
                                              std::string_view entryName);

class TWex_Ani {
 public:
  // A sheet of the archive's entry; ends as EndMode says, 1 by default (endless).
  TWex_Ani(Twb_MrgFile& archive, std::string_view entryName, int32_t columns, int32_t rows);
  // A named picture with frames of the given size; endless.
  TWex_Ani(int32_t picture, int32_t frameWidth, int32_t frameHeight, int32_t columns, int32_t rows);
  virtual ~TWex_Ani();
  TWex_Ani(const TWex_Ani&) = delete;
  TWex_Ani& operator=(const TWex_Ani&) = delete;

  // Step, then Paint, while running.
  virtual void Update();

  void Start(int32_t x, int32_t y, uint32_t frameInterval, uint32_t duration);
  // At most once per main-loop tick: the next frame when its interval has passed, then the end
  // test of EndMode.
  void Step();
  void Paint() const;

  bool Running = false;
  std::unique_ptr<Twb_Mem8bit> Sheet;
  int32_t NamedPicture = -1;
  int32_t Columns = 0, Rows = 0;
  Rect SourceRect{};
  int32_t X = 0, Y = 0;
  int32_t FrameWidth = 0, FrameHeight = 0;
  uint32_t FrameInterval = 0;
  uint32_t Duration = 0;  // 0 unlimited
  uint32_t LastFrameTime = 0;
  uint32_t StartTime = 0;
  int32_t FrameCount = 0;
  TNotifyEvent OnEnd;
  uint8_t EndMode = 0;  // 2 one pass, 3 timed, 4 slide left; other values endless
  uint8_t Source = 0;   // 1 Sheet, 2 NamedPicture
  int32_t SlideLimit = 0;

 private:
  void End();

  bool stepped_ = false;
  uint32_t lastStepTick_ = 0;
};
