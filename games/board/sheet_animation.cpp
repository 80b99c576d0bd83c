/*
 * Plays the cells of a picture sheet into the frame picture. Start arms the run; after that Step
 * moves SourceRect to the next cell and applies the rule of EndMode, and Paint draws that cell, so
 * the two share SourceRect, X and Y. Update does both in this order.
 */
#include "games/board/sheet_animation.h"

#include <exception>

#include "base/file_log.h"
#include "gfx/cache_pic_db.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "ui/kit_clock.h"

namespace {

constexpr uint8_t kOnePass = 2;
constexpr uint8_t kTimed = 3;
constexpr uint8_t kSlideLeft = 4;
constexpr int32_t kSlideStep = 3;

std::unique_ptr<Twb_Mem8bit> ReadSheet(Twb_MrgFile& archive, std::string_view entryName) {
  auto picture = std::make_unique<Twb_Mem8bit>();
  const int entry = archive.IndexOf(entryName);
  if (entry >= 0) archive.Seek(entry, 0);
  picture->LoadFromMrg(archive, entry);
  picture->SetKeyFlag(1);
  return picture;
}

}  // namespace

std::unique_ptr<Twb_Mem8bit> LoadMem8bitEntry(std::string_view archivePath,
                                              std::string_view entryName) {
  // A throw is logged and turned into a picture without pixels, so the caller need not test for
  // null.
  try {
    Twb_MrgFile archive{std::string(archivePath)};
    return ReadSheet(archive, entryName);
  } catch (const std::exception& e) {
    WriteErrorLog(std::string(archivePath) + ": " + e.what());
    return std::make_unique<Twb_Mem8bit>();
  }
}

TWex_Ani::TWex_Ani(Twb_MrgFile& archive, std::string_view entryName, int32_t columns, int32_t rows)
    : Sheet(ReadSheet(archive, entryName)), Columns(columns), Rows(rows) {
  // Zero columns or rows give frames of size 0 instead of a division by zero.
  FrameWidth = columns > 0 ? Sheet->Width / columns : 0;
  FrameHeight = rows > 0 ? Sheet->Height / rows : 0;
  SourceRect = Rect{0, 0, FrameWidth, FrameHeight};
  EndMode = 1;
  Source = 1;
}

TWex_Ani::TWex_Ani(int32_t picture, int32_t frameWidth, int32_t frameHeight, int32_t columns,
                   int32_t rows)
    : NamedPicture(picture),
      Columns(columns),
      Rows(rows),
      SourceRect{0, 0, frameWidth, frameHeight},
      FrameWidth(frameWidth),
      FrameHeight(frameHeight),
      Source(2) {}

TWex_Ani::~TWex_Ani() = default;

void TWex_Ani::Start(int32_t x, int32_t y, uint32_t frameInterval, uint32_t duration) {
  Running = true;
  X = x;
  Y = y;
  FrameInterval = frameInterval;
  Duration = duration;
  StartTime = MainLoopClock;
  LastFrameTime = 0;
  FrameCount = 0;
}

void TWex_Ani::End() {
  // Stopped before OnEnd, so the handler can call Start again.
  Running = false;
  FireEvent(OnEnd);
}

void TWex_Ani::Step() {
  if (!Running) return;
  const uint32_t now = MainLoopClock;
  // A second call at the same clock value would move a sliding sheet twice.
  if (stepped_ && lastStepTick_ == now) return;
  stepped_ = true;
  lastStepTick_ = now;
  const int32_t frames = Columns * Rows;
  if (Columns > 0 && Rows > 0 && now - LastFrameTime > FrameInterval) {
    LastFrameTime = now;
    // With 4 columns and 2 rows, count 5 shows column 1 of row 1, and count 8 wraps to 0.
    if (FrameCount >= frames) FrameCount %= frames;
    const int32_t left = FrameCount % Columns * FrameWidth;
    const int32_t top = FrameCount / Columns * FrameHeight;
    SourceRect = Rect{left, top, left + FrameWidth, top + FrameHeight};
    ++FrameCount;
  }
  switch (EndMode) {
    // FrameCount is already past the cell just chosen: with 4 columns the run ends at 3, in the
    // step that picks cell 2.
    case kOnePass:
      // One pass along the first row, ending before its last cell shows.
      if (FrameCount == Columns - 1) End();
      break;
    case kTimed:
      if (Duration != 0 && now - StartTime > Duration) End();
      break;
    // Moves on each step rather than each frame. OnEnd fires after the moves that stay within
    // SlideLimit; passing it stops without a call.
    case kSlideLeft:
      X -= kSlideStep;
      if (X < SlideLimit) {
        Running = false;
      } else {
        FireEvent(OnEnd);
      }
      break;
    default:
      break;
  }
}

void TWex_Ani::Paint() const {
  if (!FramePic || !FramePic->Pixels) return;
  if (Source == 1) {
    if (Sheet && Sheet->Pixels) FramePic->DrawRectTo(X, Y, *Sheet, SourceRect, 1);
  } else if (Source == 2 && CachePicDB && NamedPicture >= 0) {
    CachePicDB->DrawPictureRectToPic(NamedPicture, *FramePic, X, Y, SourceRect, true);
  }
}

void TWex_Ani::Update() {
  if (!Running) return;
  Step();
  Paint();
}
