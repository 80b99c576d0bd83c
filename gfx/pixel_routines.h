// The per-frame pixel work on 16-bit pixels: rectangle blits with a colour key and a per-pixel
// operation, the light map's stamps and the final shading of the frame, row fills.
//
// Rectangle blits take a source rectangle, already clipped by the caller, and the destination
// position; pitches are in bytes. Only the rectangle's pixels are touched. Source pixels equal
// to the key keep the destination pixel. Channels: red bits 11-15, green 5-10, blue 0-4.
#pragma once

#include <cstdint>

#include "platform/key_runs.h"
#include "platform/rect.h"

// Width of the full-frame rows of the row routines.
inline constexpr int32_t kFrameRowPixels = 800;

// The processor's packed-integer support; every supported processor has it.
bool HasMmx();

void MmxBlitKeyed(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x, int32_t y,
                  uint16_t key, int32_t srcPitch, int32_t dstPitch);
// Writes the 555 form of each pixel; the 565 key is converted the same way before comparing.
void MmxBlitKeyed555(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x, int32_t y,
                     uint16_t key, int32_t srcPitch, int32_t dstPitch);
// Per channel min(max, d + s).
void MmxBlitAdditiveKeyed(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x,
                          int32_t y, uint16_t key, int32_t srcPitch, int32_t dstPitch);
// Per channel d + (((s - d + 64) * a) >> 8) - (a >> 2), alpha above 256 taken as 256.
void MmxBlitAlphaKeyed(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x, int32_t y,
                       uint16_t alpha, uint16_t key, int32_t srcPitch, int32_t dstPitch);
// Per channel min(max, (s * level) >> 6), level above 256 taken as 256.
void MmxBlitScaledKeyed(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x, int32_t y,
                        uint16_t level, uint16_t key, int32_t srcPitch, int32_t dstPitch);
// Per channel min(max, s + colour's channel).
void MmxBlitTintKeyed(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x, int32_t y,
                      uint16_t key, uint16_t colour, int32_t srcPitch, int32_t dstPitch);
// As the keyed copy and the tint on half the pixels: in the first row lanes 0 and 2 of each
// group when phase is even, lanes 1 and 3 when odd, inverted on every following row.
void MmxBlitCheckerKeyed(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x, int32_t y,
                         uint16_t key, int32_t srcPitch, int32_t dstPitch, int32_t phase);
void MmxBlitTintCheckerKeyed(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x,
                             int32_t y, uint16_t key, uint16_t colour, int32_t srcPitch,
                             int32_t dstPitch, int32_t phase);
// As the keyed checker copy, each copied pixel replaced by colour.
void MmxBlitSolidCheckerKeyed(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x,
                              int32_t y, uint16_t key, uint16_t colour, int32_t srcPitch,
                              int32_t dstPitch, int32_t phase);
// d = the larger of s (or s << 1) and d as signed 16-bit values; no key.
void MmxBlitMax(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x, int32_t y,
                int32_t srcPitch, int32_t dstPitch);
void MmxBlitMaxDoubled(const uint16_t* src, uint16_t* dst, const Rect& rect, int32_t x, int32_t y,
                       int32_t srcPitch, int32_t dstPitch);

// Full-frame rows: src and light are packed 800-pixel rows; dst advances dstPitch bytes a row
// and is only written. Per channel min(max, ((s * k) >> 6) + colour's channel), k the pixel's
// light level; the 555 form halves green's scale and takes the colour's green as 555.
void MmxShadeRows565(const uint16_t* src, uint16_t* dst, const uint16_t* light, uint16_t colour,
                     int32_t rows, int32_t dstPitch);
void MmxShadeRows555(const uint16_t* src, uint16_t* dst, const uint16_t* light, uint16_t colour,
                     int32_t rows, int32_t dstPitch);
// The same with every light level the neutral 64, without reading a light layer.
void MmxShadeUnlitRows565(const uint16_t* src, uint16_t* dst, uint16_t colour, int32_t rows,
                          int32_t dstPitch);
void MmxShadeUnlitRows555(const uint16_t* src, uint16_t* dst, uint16_t colour, int32_t rows,
                          int32_t dstPitch);
// rows x 800 consecutive pixels.
void MmxFillRows(uint16_t* dst, uint16_t value, int32_t rows);
// A diagonal pattern of value, value / 2 and 0 moving one pixel right every row.
void MmxFillRowsDithered(uint16_t* dst, uint16_t value, int32_t rows);
