/*
 * Draws RGB565 pictures into one another. A draw refuses a destination without pixels of its own,
 * cuts the source rectangle with ClipBlit and hands the clipped part to a pixel routine;
 * ClipAndDraw does this for picture sources and DrawRunsHitTo for runs. The pixel routines receive
 * pointers and pitches but no destination size, so the clipped part is what keeps them inside both
 * pictures. The hit variants test the mouse against that same part and then set the shared
 * MouseOver, so a later draw under the mouse replaces an earlier claim. AllocatePixels and
 * FreePixels manage the buffers.
 */
#include "gfx/wb_pic.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "base/errors.h"
#include "base/file_log.h"
#include "gfx/mouse_over.h"
#include "gfx/pixel_routines.h"

namespace {

std::optional<ClippedBlit> Clip(const Twb_MemSur& dest, int32_t x, int32_t y,
                                const Twb_MemSur& source, const Rect& r) {
  // A source without pixels counts as clipped away, so drawing a picture whose load failed does
  // nothing, whereas a destination without pixels throws in RequirePixels.
  if (source.Pixels == nullptr) return std::nullopt;
  return ClipBlit(dest.Width, dest.Height, source.Width, source.Height, x, y, r);
}

Rect Whole(const Twb_MemSur& pic) {
  return Rect{0, 0, pic.Width, pic.Height};
}

// Right and bottom are excluded: in {0, 0, 4, 4} column 3 is inside and column 4 is not. The point
// comes in 64 bits so that callers can test it before narrowing it.
bool Inside(const Rect& r, int64_t x, int64_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// A bitwise test: mode 1 with KeyFlag 3 is keyed, mode 2 with KeyFlag 1 is not. The default
// KeyFlag of 0 makes this false for every mode.
bool Keyed(const Twb_MemSur& source, uint8_t mode) {
  return (mode & source.KeyFlag) != 0;
}

// The key of the arithmetic modes: without a keyed draw, pure black is left out.
uint16_t ArithmeticKey(const Twb_MemSur& source, uint8_t mode) {
  return Keyed(source, mode) ? source.ColorKey : 0;
}

}  // namespace

// The bound also keeps later products small: the largest picture accepted takes 8192 * 8192 * 2 =
// 134217728 bytes, which fits an int32_t.
bool EntrySizeValid(int32_t w, int32_t h) {
  return w >= 0 && h >= 0 && w <= kMaxEntrySide && h <= kMaxEntrySide;
}

void LogBadPictureEntry(const std::string& archiveName, int entry, const char* what) {
  char text[1024];
  std::snprintf(text, sizeof text, "%s: picture entry %d: %s", archiveName.c_str(), entry, what);
  WriteErrorLog(text);
}

// R within (R.left - x, R.top - y, R.left - x + dest width, R.top - y + dest height) and within
// the source. 64-bit arithmetic keeps far-off positions from overflowing.
std::optional<ClippedBlit> ClipBlit(int32_t destW, int32_t destH, int32_t srcW, int32_t srcH,
                                    int32_t x, int32_t y, const Rect& r) {
  // Example: a source 6 wide drawn whole at x = -2 into a destination 10 wide gives left = max(0,
  // 2, 0) = 2 and right = min(6, 12, 6) = 6. Columns 2 to 5 land, the first of them at destination
  // x = -2 + 2 - 0 = 0.
  const int64_t left = std::max<int64_t>({r.left, int64_t(r.left) - x, 0});
  const int64_t top = std::max<int64_t>({r.top, int64_t(r.top) - y, 0});
  const int64_t right = std::min<int64_t>({r.right, int64_t(r.left) - x + destW, srcW});
  const int64_t bottom = std::min<int64_t>({r.bottom, int64_t(r.top) - y + destH, srcH});
  // This also catches an empty or inverted r and pictures of no size, so a returned part is at
  // least one pixel wide and high.
  if (right <= left || bottom <= top) return std::nullopt;
  // Narrowing loses nothing here, since 0 <= left < right <= srcW and the same holds for the rows.
  const Rect v{int32_t(left), int32_t(top), int32_t(right), int32_t(bottom)};
  // left - r.left is the number of columns cut off on the left; the destination moves by as many
  // and so cannot be negative.
  return ClippedBlit{v, int32_t(x + left - r.left), int32_t(y + top - r.top)};
}

Twb_MemSur::~Twb_MemSur() {
  // Allocated marks ownership; pixels held without it are left to whoever made them.
  if (Allocated) delete[] Pixels;
}

void Twb_MemSur::AllocatePixels(int32_t w, int32_t h) {
  // Four spare pixels after the last row; see the class comment of Twb_PlainPic.
  const int64_t pixels = int64_t(w) * h + 4;
  // The check comes before anything is freed, so a refused size leaves the old picture as it was.
  // A size of 0 x 0 passes and still gets the four spare pixels.
  if (w < 0 || h < 0 || pixels * 2 > INT32_MAX) throw RangeError("picture size out of range");
  if (Allocated) delete[] Pixels;
  Pixels = nullptr;  // should the allocation fail, the picture has no pixels rather than freed ones
  Allocated = 0;
  Pixels = new uint16_t[size_t(pixels)];
  Allocated = 1;
  // When new throws, these keep the old size beside null Pixels, so code that reads pixels has to
  // test Pixels and not the size alone.
  Width = w;
  Height = h;
  Pitch = 2 * w;
}

void Twb_MemSur::FreePixels() {
  if (Allocated) delete[] Pixels;
  Pixels = nullptr;
  Allocated = 0;
  Width = Height = Pitch = 0;
}

void Twb_MemSur::SetKeyFlag(uint8_t flag) {
  KeyFlag = flag;
}

void Twb_MemSur::SetColorKey(uint16_t colour) {
  ColorKey = colour;
}

bool Twb_MemSur::PixelIs(int32_t x, int32_t y, uint16_t colour) const {
  // Outside counts as a match, so a hit test asking for the key colour sees everything beyond the
  // edges as transparent.
  if (x < 0 || y < 0 || x >= Width || y >= Height || Pixels == nullptr) return true;
  // Pitch counts bytes, hence the step through a char pointer; stepping a uint16_t pointer by
  // Pitch would go twice as far.
  const auto* row = reinterpret_cast<const uint16_t*>(reinterpret_cast<const char*>(Pixels) +
                                                      intptr_t(Pitch) * y);
  return row[x] == colour;
}

bool Twb_MemSur::PixelIsChecker(int32_t x, int32_t y, uint16_t colour) const {
  // The sum is unsigned because it comes before the range check in PixelIs: parity stays right for
  // negative coordinates, and huge ones wrap instead of overflowing.
  if (((uint32_t(x) + uint32_t(y)) & 1) == 0) return true;
  return PixelIs(x, y, colour);
}

namespace {

void RequirePixels(const Twb_MemSur& dest) {
  // Pixels the picture does not own are refused as well, not just missing ones.
  if (!dest.Allocated || dest.Pixels == nullptr) throw std::runtime_error("memory not load");
}

// Checks the destination, clips and hands the drawn part to draw(clipped); answers the clipped
// part, if any.
template <class Draw>
std::optional<ClippedBlit> ClipAndDraw(Twb_MemSur& dest, int32_t x, int32_t y,
                                       const Twb_MemSur& source, const Rect& r, Draw draw) {
  // Comes before the clipping, so a destination without pixels throws even when nothing would have
  // landed.
  RequirePixels(dest);
  const std::optional<ClippedBlit> c = Clip(dest, x, y, source, r);
  if (c) draw(*c);
  return c;
}

std::optional<ClippedBlit> Copy(Twb_MemSur& dest, int32_t x, int32_t y, const Twb_MemSur& source,
                                const Rect& r, uint8_t mode) {
  return ClipAndDraw(dest, x, y, source, r, [&](const ClippedBlit& c) {
    if (Keyed(source, mode)) {
      MmxBlitKeyed(source.Pixels, dest.Pixels, c.source, c.x, c.y, source.ColorKey, source.Pitch,
                   dest.Pitch);
      return;
    }
    // Without a key the rows are copied whole, pixels of the key colour included.
    const size_t bytes = size_t(c.source.Width()) * 2;
    for (int32_t row = 0; row < c.source.Height(); ++row) {
      const char* from = reinterpret_cast<const char*>(source.Pixels) +
                         intptr_t(source.Pitch) * (c.source.top + row) + 2 * c.source.left;
      char* to =
          reinterpret_cast<char*>(dest.Pixels) + intptr_t(dest.Pitch) * (c.y + row) + 2 * c.x;
      // The two ranges of a row may overlap when a picture is drawn onto itself, which memcpy does
      // not allow.
      std::memmove(to, from, bytes);
    }
  });
}

// The phase of the clipped destination position keeps the pattern fixed on the destination.
std::optional<ClippedBlit> Checker(Twb_MemSur& dest, int32_t x, int32_t y,
                                   const Twb_MemSur& source) {
  return ClipAndDraw(dest, x, y, source, Whole(source), [&](const ClippedBlit& c) {
    // Key 0 leaves out pure black whatever ColorKey holds. A picture put at (-1, 0) is clipped to
    // (0, 0) and gets phase 0; the phase of the unclipped position would be 1 and would shift the
    // pattern at the left edge.
    MmxBlitCheckerKeyed(source.Pixels, dest.Pixels, c.source, c.x, c.y, 0, source.Pitch, dest.Pitch,
                        (c.x + c.y) & 1);
  });
}

}  // namespace

void Twb_PlainPic::FromBGR24(const uint8_t* buffer) {
  // Needs a buffer from SetSize first. Writing the pixels without gaps fits the pitch of 2 * Width
  // that AllocatePixels sets.
  const size_t count = size_t(Width) * Height;
  for (size_t i = 0; i < count; ++i, buffer += 3) {
    // Keeps the top 5, 6 and 5 bits of the three bytes: 255, 128, 0 become 31 | 32 << 5 | 0 =
    // 0x041F.
    Pixels[i] = uint16_t((buffer[0] >> 3) | ((buffer[1] >> 2) << 5) | ((buffer[2] >> 3) << 11));
  }
}

void Twb_PlainPic::DrawTo(int32_t x, int32_t y, const Twb_MemSur& source, uint8_t mode) {
  Copy(*this, x, y, source, Whole(source), mode);
}

void Twb_PlainPic::DrawRectTo(int32_t x, int32_t y, const Twb_MemSur& source,
                              const Rect& sourceRect, uint8_t mode) {
  Copy(*this, x, y, source, sourceRect, mode);
}

void Twb_PlainPic::DrawHitTo(void* owner, int32_t mouseX, int32_t mouseY, int32_t x, int32_t y,
                             const Twb_MemSur& source, uint8_t mode) {
  DrawHitRectTo(owner, mouseX, mouseY, x, y, source, Whole(source), mode);
}

void Twb_PlainPic::DrawHitRectTo(void* owner, int32_t mouseX, int32_t mouseY, int32_t x, int32_t y,
                                 const Twb_MemSur& source, const Rect& sourceRect, uint8_t mode) {
  const std::optional<ClippedBlit> c = Copy(*this, x, y, source, sourceRect, mode);
  if (!c) return;
  // The mouse point in source coordinates must lie in the drawn part and, for a keyed draw, on
  // a pixel that is not transparent.
  const int64_t sx = int64_t(mouseX) - x + sourceRect.left;
  const int64_t sy = int64_t(mouseY) - y + sourceRect.top;
  // With x = 100, sourceRect.left = 32 and the mouse at 105, sx is 105 - 100 + 32 = 37. Passing
  // this test puts the point inside the source, so the casts to int32_t below are exact.
  if (!Inside(c->source, sx, sy)) return;
  if (Keyed(source, mode) && source.PixelIs(int32_t(sx), int32_t(sy), source.ColorKey)) return;
  MouseOver = owner;
}

void Twb_PlainPic::DrawRunsHitTo(void* owner, int32_t mouseX, int32_t mouseY, int32_t x, int32_t y,
                                 const KeyRunsView& runs) {
  // Runs are not a Twb_MemSur, so the steps of ClipAndDraw are repeated here with the size taken
  // from the runs.
  RequirePixels(*this);
  const Rect whole{0, 0, runs.width, runs.height};
  const std::optional<ClippedBlit> c =
      ClipBlit(Width, Height, runs.width, runs.height, x, y, whole);
  if (!c) return;
  RunBlitKeyed(runs, Pixels, c->source, c->x, c->y, Pitch);
  const int64_t sx = int64_t(mouseX) - x, sy = int64_t(mouseY) - y;
  if (Inside(c->source, sx, sy) && RunsCover(runs, sx, sy)) MouseOver = owner;
}

void Twb_PlainPic::DrawBrightTo(int32_t x, int32_t y, const Twb_MemSur& source, uint16_t colour) {
  DrawBrightRectTo(x, y, source, Whole(source), colour);
}

void Twb_PlainPic::DrawBrightRectTo(int32_t x, int32_t y, const Twb_MemSur& source,
                                    const Rect& sourceRect, uint16_t colour) {
  ClipAndDraw(*this, x, y, source, sourceRect, [&](const ClippedBlit& c) {
    // The key is ColorKey whatever KeyFlag holds, as this draw has no mode to compare it with.
    MmxBlitTintKeyed(source.Pixels, Pixels, c.source, c.x, c.y, source.ColorKey, colour,
                     source.Pitch, Pitch);
  });
}

void Twb_PlainPic::DrawAdditiveTo(int32_t x, int32_t y, const Twb_MemSur& source, uint8_t mode) {
  DrawAdditiveRectTo(x, y, source, Whole(source), mode);
}

void Twb_PlainPic::DrawAdditiveRectTo(int32_t x, int32_t y, const Twb_MemSur& source,
                                      const Rect& sourceRect, uint8_t mode) {
  ClipAndDraw(*this, x, y, source, sourceRect, [&](const ClippedBlit& c) {
    MmxBlitAdditiveKeyed(source.Pixels, Pixels, c.source, c.x, c.y, ArithmeticKey(source, mode),
                         source.Pitch, Pitch);
  });
}

void Twb_PlainPic::DrawAlphaTo(int32_t x, int32_t y, const Twb_MemSur& source, uint16_t level,
                               uint8_t mode) {
  DrawAlphaRectTo(x, y, source, level, Whole(source), mode);
}

void Twb_PlainPic::DrawAlphaRectTo(int32_t x, int32_t y, const Twb_MemSur& source, uint16_t level,
                                   const Rect& sourceRect, uint8_t mode) {
  ClipAndDraw(*this, x, y, source, sourceRect, [&](const ClippedBlit& c) {
    MmxBlitAlphaKeyed(source.Pixels, Pixels, c.source, c.x, c.y, level, ArithmeticKey(source, mode),
                      source.Pitch, Pitch);
  });
}

void Twb_PlainPic::DrawScaledTo(int32_t x, int32_t y, const Twb_MemSur& source, uint16_t level,
                                uint8_t mode) {
  DrawScaledRectTo(x, y, source, level, Whole(source), mode);
}

void Twb_PlainPic::DrawScaledRectTo(int32_t x, int32_t y, const Twb_MemSur& source, uint16_t level,
                                    const Rect& sourceRect, uint8_t mode) {
  ClipAndDraw(*this, x, y, source, sourceRect, [&](const ClippedBlit& c) {
    MmxBlitScaledKeyed(source.Pixels, Pixels, c.source, c.x, c.y, level,
                       ArithmeticKey(source, mode), source.Pitch, Pitch);
  });
}

void Twb_PlainPic::DrawCheckerTo(int32_t x, int32_t y, const Twb_MemSur& source) {
  Checker(*this, x, y, source);
}

void Twb_PlainPic::DrawCheckerBrightTo(int32_t x, int32_t y, const Twb_MemSur& source,
                                       uint16_t colour) {
  ClipAndDraw(*this, x, y, source, Whole(source), [&](const ClippedBlit& c) {
    // Takes the same key and phase as Checker, so the pattern lines up with a plain checker draw
    // at the same position.
    MmxBlitTintCheckerKeyed(source.Pixels, Pixels, c.source, c.x, c.y, 0, colour, source.Pitch,
                            Pitch, (c.x + c.y) & 1);
  });
}

void Twb_PlainPic::DrawCheckerColourTo(int32_t x, int32_t y, const Twb_MemSur& source,
                                       uint16_t colour) {
  ClipAndDraw(*this, x, y, source, Whole(source), [&](const ClippedBlit& c) {
    MmxBlitSolidCheckerKeyed(source.Pixels, Pixels, c.source, c.x, c.y, 0, colour, source.Pitch,
                             Pitch, (c.x + c.y) & 1);
  });
}

void Twb_PlainPic::DrawCheckerHitTo(void* owner, int32_t mouseX, int32_t mouseY, int32_t x,
                                    int32_t y, const Twb_MemSur& source) {
  const std::optional<ClippedBlit> drawn = Checker(*this, x, y, source);
  if (!drawn) return;
  // The whole source is drawn, so there is no rectangle origin to add as in DrawHitRectTo.
  const int64_t sx = int64_t(mouseX) - x, sy = int64_t(mouseY) - y;
  if (!Inside(drawn->source, sx, sy)) return;
  if (source.PixelIsChecker(int32_t(sx), int32_t(sy), 0)) return;
  MouseOver = owner;
}

bool Twb_PlainPic::MakeShadow(const Twb_MemSur& source, Twb_MemSur& destination) {
  // All checks come before the first write, so a false result leaves destination untouched. A
  // larger destination is accepted and keeps its pixels beyond the source's size.
  if (source.Pixels == nullptr || destination.Pixels == nullptr ||
      destination.Width < source.Width || destination.Height < source.Height) {
    return false;
  }
  for (int32_t r = 0; r < source.Height; ++r) {
    // The two pictures may differ in pitch, so each row start is computed from its own.
    const auto* from = reinterpret_cast<const uint16_t*>(
        reinterpret_cast<const char*>(source.Pixels) + intptr_t(source.Pitch) * r);
    auto* to = reinterpret_cast<uint16_t*>(reinterpret_cast<char*>(destination.Pixels) +
                                           intptr_t(destination.Pitch) * r);
    for (int32_t i = 0; i < source.Width; ++i) {
      // The parity is that of the source's own column and row. Four pixels of row 1 that are not
      // the key become 0, 0x0841, 0, 0x0841.
      to[i] = from[i] != source.ColorKey && (i + r) % 2 == 0 ? 0x0841 : 0;
    }
  }
  return true;
}
