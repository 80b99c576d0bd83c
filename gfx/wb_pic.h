// The 16-bit RGB565 pictures everything is drawn into, and their blits with clipping, colour
// key and pixel arithmetic.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/rect.h"

struct KeyRunsView;

class Twb_MrgFile;

// Widths and heights that picture entries may claim; anything larger is taken as damage.
inline constexpr int32_t kMaxEntrySide = 8192;
bool EntrySizeValid(int32_t w, int32_t h);
// The error-log line of a picture entry that is damaged or missing.
void LogBadPictureEntry(const std::string& archiveName, int entry, const char* what);

// Where a blit lands: the part of source rectangle r (of a srcW x srcH picture) that falls inside
// a destW x destH destination when r's top-left pixel is put at (x, y), and the destination
// position of that part's top-left pixel. None when nothing lands. r is also kept inside the
// source, so a careless rectangle never reads outside it.
struct ClippedBlit {
  Rect source;
  int32_t x, y;
};
std::optional<ClippedBlit> ClipBlit(int32_t destW, int32_t destH, int32_t srcW, int32_t srcH,
                                    int32_t x, int32_t y, const Rect& r);

class Twb_MemSur {
 public:
  Twb_MemSur() = default;
  virtual ~Twb_MemSur();  // frees the buffer when Allocated
  Twb_MemSur(const Twb_MemSur&) = delete;
  Twb_MemSur& operator=(const Twb_MemSur&) = delete;

  virtual void SetKeyFlag(uint8_t flag);
  virtual void SetColorKey(uint16_t colour);
  // True outside the picture, else when the pixel at (x, y) equals colour.
  virtual bool PixelIs(int32_t x, int32_t y, uint16_t colour) const;
  // As PixelIs on the squares whose x + y is odd; true on the others.
  virtual bool PixelIsChecker(int32_t x, int32_t y, uint16_t colour) const;

  int32_t Width = 0;
  int32_t Height = 0;
  int32_t Pitch = 0;  // bytes from one row to the next
  uint16_t* Pixels = nullptr;
  uint8_t Allocated = 0;  // Pixels is a buffer of this picture
  uint8_t KeyFlag = 0;    // a draw is keyed when its mode AND KeyFlag is non-zero
  uint16_t ColorKey = 0;

 protected:
  // Width w, height h, pitch 2w and a new buffer of w * h * 2 + 8 bytes, contents undefined; the
  // old buffer is freed. Negative sizes and buffers beyond 2 GiB throw RangeError.
  void AllocatePixels(int32_t w, int32_t h);
  // Back to a picture without pixels and of no size.
  void FreePixels();
};

// A picture that owns its pixels. Every buffer ends with 8 spare bytes, room for routines that
// work four pixels at a time to run past the last row's right edge.
// Each draw is called on the destination; x, y is where the source's (or the source
// rectangle's) top-left pixel lands and may be negative. Drawing into a picture without pixels
// throws std::runtime_error("memory not load").
class Twb_PlainPic : public Twb_MemSur {
 public:
  void SetSize(int32_t w, int32_t h) { AllocatePixels(w, h); }
  // Converts Width x Height pixels of blue, green, red bytes, rows packed top first.
  void FromBGR24(const uint8_t* buffer);
  // Reads a plain 16-bit entry (width, height, the pixels row by row), keeping the buffer when
  // the size is unchanged. A missing or damaged entry leaves the picture without pixels and
  // logs a line.
  void LoadFromMrg(Twb_MrgFile& archive, int entry);

  // Copies; keyed when (mode AND source.KeyFlag) is non-zero, else whole rows.
  void DrawTo(int32_t x, int32_t y, const Twb_MemSur& source, uint8_t mode);
  void DrawRectTo(int32_t x, int32_t y, const Twb_MemSur& source, const Rect& sourceRect,
                  uint8_t mode);
  // DrawTo, then claims MouseOver for owner when the mouse point lies on a drawn pixel (keyed:
  // one that is not the key colour).
  void DrawHitTo(void* owner, int32_t mouseX, int32_t mouseY, int32_t x, int32_t y,
                 const Twb_MemSur& source, uint8_t mode);
  void DrawHitRectTo(void* owner, int32_t mouseX, int32_t mouseY, int32_t x, int32_t y,
                     const Twb_MemSur& source, const Rect& sourceRect, uint8_t mode);
  // DrawHitTo of a keyed picture kept as the runs of its pixels that are not the key.
  void DrawRunsHitTo(void* owner, int32_t mouseX, int32_t mouseY, int32_t x, int32_t y,
                     const KeyRunsView& runs);

  // Adds colour per channel, saturating; always keyed on source.ColorKey.
  void DrawBrightTo(int32_t x, int32_t y, const Twb_MemSur& source, uint16_t colour);
  void DrawBrightRectTo(int32_t x, int32_t y, const Twb_MemSur& source, const Rect& sourceRect,
                        uint16_t colour);

  // Additive, alpha and scaled draws skip source pixels equal to source.ColorKey when keyed,
  // else pure black ones.
  void DrawAdditiveTo(int32_t x, int32_t y, const Twb_MemSur& source, uint8_t mode);
  void DrawAdditiveRectTo(int32_t x, int32_t y, const Twb_MemSur& source, const Rect& sourceRect,
                          uint8_t mode);
  // Level 0 keeps the destination, 256 and above gives the source.
  void DrawAlphaTo(int32_t x, int32_t y, const Twb_MemSur& source, uint16_t level, uint8_t mode);
  void DrawAlphaRectTo(int32_t x, int32_t y, const Twb_MemSur& source, uint16_t level,
                       const Rect& sourceRect, uint8_t mode);
  // Brightness times level / 64, saturating; level 64 copies.
  void DrawScaledTo(int32_t x, int32_t y, const Twb_MemSur& source, uint16_t level, uint8_t mode);
  void DrawScaledRectTo(int32_t x, int32_t y, const Twb_MemSur& source, uint16_t level,
                        const Rect& sourceRect, uint8_t mode);

  // Half density: non-black source pixels land only where destination x + y is even.
  void DrawCheckerTo(int32_t x, int32_t y, const Twb_MemSur& source);
  void DrawCheckerBrightTo(int32_t x, int32_t y, const Twb_MemSur& source, uint16_t colour);
  // The pixels DrawCheckerTo would copy, each in one colour.
  void DrawCheckerColourTo(int32_t x, int32_t y, const Twb_MemSur& source, uint16_t colour);
  // DrawCheckerTo, then claims MouseOver for owner when the mouse lies on a drawn pixel of the
  // source's own checkerboard (source x + y odd) that is not black.
  void DrawCheckerHitTo(void* owner, int32_t mouseX, int32_t mouseY, int32_t x, int32_t y,
                        const Twb_MemSur& source);

  // Writes source's shadow into destination at (0, 0): key-coloured pixels become 0, the others
  // 0x0841 where column + row is even and 0 elsewhere. False when the destination has no pixels
  // or is smaller than the source.
  static bool MakeShadow(const Twb_MemSur& source, Twb_MemSur& destination);
};

// A picture expanded from a run-coded 8-bit entry. HeaderA and HeaderB are the entry's two
// header words, kept as read.
class Twb_Mem8bit : public Twb_MemSur {
 public:
  // Reads the entry from its current read position (callers seek it to 0 first). A missing or
  // damaged entry leaves the picture without pixels and logs a line.
  void LoadFromMrg(Twb_MrgFile& archive, int entry);

  int32_t HeaderA = 0;
  int32_t HeaderB = 0;
};
