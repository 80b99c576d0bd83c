// Character fireworks: a short text written in the sky with small sparks, one per set pixel of
// the text's glyphs in the bitmap fonts, 5 map pixels apart. The sparks of the first line fly in
// from one point, the lines then take turns on screen, and the sparks go out in random order.
// Up to ten shows run at once, one per slot; the particle system's drawing steps them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/globals.h"
#include "platform/rect.h"

class TVorn_LetCharFire;

// One spark; positions are map pixels.
class TVorn_CharFire {
 public:
  // Kind 1 .. 4 picks the spark picture, colour 1 .. 6 its row.
  TVorn_CharFire(uint8_t colour, uint8_t kind);

  // Flies a flying spark on towards its dot; on the dot it rests.
  void Step();
  // Draws the spark and turns its frame every 300 ms. A spark drawn with a non-zero changeLine
  // toggles the show's line-change request each time its frames start over.
  void Draw(int32_t changeLine, TVorn_LetCharFire& show, int32_t viewX, int32_t viewY);

  static constexpr uint8_t kResting = 1, kFlying = 2;

  int32_t X = 0, Y = 0;
  int32_t TargetX = 0, TargetY = 0;
  int32_t StartX = 0, StartY = 0;
  uint32_t StartTime = 0;
  uint8_t State = kResting;
  uint32_t FrameTime = 0;
  uint8_t Frame = 0;
  int32_t Speed = 120;  // pixels per 2000 ms
  uint8_t FrameCount = 4;
  Rect FrameRect;
  uint8_t Row = 0;
  uint8_t Kind = 0;
  uint16_t DotRow = 0, DotCol = 0;
  bool Visible = false;
  int32_t Picture = -1;
};

class TVorn_LetCharFire {
 public:
  // Type 2 uses the large font, any other the small one. The text length comes from the show's
  // slot (CharFireSlots), which must be set first.
  void Launch(uint8_t type, int32_t x, int32_t y);
  // The per-frame step and drawing. True once the show has finished: its slot then frees it.
  bool Tick(int32_t viewX, int32_t viewY);

  // The dot plane: Rows x Columns, 1 for a set dot; every line lies in it side by side.
  std::vector<uint8_t> Dots;
  int32_t Rows = 0, Columns = 0;
  std::vector<uint16_t> LineWidths;  // dot columns of each line
  std::vector<int32_t> LineEnds;     // index of each line's last spark (the previous line's for
                                     // a line without sparks)
  std::vector<std::optional<TVorn_CharFire>> Sparks;
  std::vector<int32_t> LaunchOrder;   // the first line's sparks
  std::vector<int32_t> RemovalOrder;  // every spark
  int32_t OriginX = 0, OriginY = 0;
  uint8_t Type = 1;
  uint8_t Colour = 0;
  int32_t Lines = 1;         // 1 .. 12
  int32_t Slot = 0;          // 1 .. 10
  size_t BatchPosition = 0;  // in the launch order, later in the removal order
  int32_t VisibleLine = -1;
  int32_t LineChanges = 0;
  bool LineChangeRequest = false;
  bool Launched = false, Assembled = false, Finished = false;
  uint32_t LastBatch = 0;
  uint32_t StartTime = 0;

 private:
  // The sparks of line l: first and last index (last < first for a line without sparks).
  std::pair<int32_t, int32_t> LineSparks(int32_t line) const;
  void LaunchBatch(uint32_t now);
  void FlyIn(int32_t viewX, int32_t viewY);
  void ShowLines(int32_t viewX, int32_t viewY, uint32_t now);
};

// Samples the text into the show's dots and makes its sparks, by the type the show was launched
// with (Launch first); the large type's sparks are always of colour 5.
void BuildCharFireShape(TVorn_LetCharFire& show, uint8_t colour, std::string_view text);

struct TCharFireSlots {
  static constexpr int kSlots = 10;
  static constexpr size_t kLongestText = 96;  // bytes: 12 lines of 8

  bool Running = false;                      // some show may run; the particle system clears it
  std::array<int32_t, kSlots> TextLength{};  // slots 1..10 at 0..9
  std::array<std::unique_ptr<TVorn_LetCharFire>, kSlots> Shows;  // slots 1..10 at 0..9
};

inline Global<TCharFireSlots> CharFireSlots;

// The lowest free slot 1 .. 10, or 0 when all are taken.
int FreeCharFireSlot();
// The steps every starter takes once it has a free slot and has launched the particle system's
// rockets: the slot's text length, a new show in it, Launch, BuildCharFireShape, Running. A text
// longer than 96 bytes is cut there, before a double-byte character it would split.
void StartCharFireShow(int slot, uint8_t type, int32_t x, int32_t y, uint8_t colour,
                       std::string_view text);
