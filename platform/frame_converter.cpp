/*
 * Converts rectangles of 16-bit frames to 32-bit window pixels with integer arithmetic proved
 * against SDL. Prepare sends all 65536 values through SDL's blit, tries each field whole and then
 * split at the byte boundary, and keeps the first form that reproduces every result. Convert
 * applies that form row by row, so it needs a Prepare that returned true for the same two formats.
 */
#include "platform/frame_converter.h"

#include <SDL.h>

#include <vector>

namespace platform {
namespace {

constexpr uint32_t kDown = 22;
using Field = FrameConverter::Field;

// For a five-bit field max is 31 and the multiplier 2^22 / 31 rounded up, 135301. The value 16
// gives 4080 * 135301 >> 22 = 131, the same as floor(4080 / 31).
inline uint32_t Scaled(uint32_t part, const Field& f) {
  return ((part >> f.shift) * 255 * f.multiplier) >> kDown;
}

inline uint32_t ConvertPixel(uint32_t p, const std::array<Field, 3>& fields, uint32_t constant) {
  uint32_t out = constant;
  // A field taken whole has high 0, so the second term adds nothing. Split parts are floored
  // separately, which can lose one: a six-bit field at 63 with three bits in the low byte gives 28
  // + 226 = 254, not 255.
  for (const Field& f : fields) out |= (Scaled(p & f.whole, f) + Scaled(p & f.high, f)) << f.place;
  return out;
}

#if defined(__x86_64__)
__attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#endif
void ConvertRow(const uint16_t* from, uint32_t* to, int32_t width,
                const std::array<Field, 3>& fields, uint32_t constant) {
  const std::array<Field, 3> f = fields;  // held in registers across the loop
  for (int32_t x = 0; x < width; ++x) to[x] = ConvertPixel(from[x], f, constant);
}

// SDL's conversion of every 16-bit value in frameFormat to targetFormat; empty when it fails.
std::vector<uint32_t> SdlConversion(uint32_t frameFormat, uint32_t targetFormat) {
  constexpr int kSide = 256;
  std::vector<uint32_t> converted;
  SDL_Surface* values = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 16, frameFormat);
  SDL_Surface* shown = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, targetFormat);
  if (values && shown) {
    for (int y = 0; y < kSide; ++y) {
      auto* row = reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(values->pixels) +
                                              ptrdiff_t(y) * values->pitch);
      // Each 16-bit value appears once, at row value / 256 and column value % 256, so the result
      // can be indexed by the value itself.
      for (int x = 0; x < kSide; ++x) row[x] = uint16_t(y * kSide + x);
    }
    if (SDL_BlitSurface(values, nullptr, shown, nullptr) == 0) {
      converted.resize(size_t(kSide) * kSide);
      for (int y = 0; y < kSide; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(shown->pixels) + ptrdiff_t(y) * shown->pitch);
        for (int x = 0; x < kSide; ++x) converted[size_t(y) * kSide + size_t(x)] = row[x];
      }
    }
  }
  // SDL_FreeSurface ignores null, so a failed creation can also end here.
  SDL_FreeSurface(values);
  SDL_FreeSurface(shown);
  return converted;
}

}  // namespace

bool FrameConverter::Prepare(uint32_t frameFormat, const SDL_Surface& target) {
  const uint32_t targetFormat = target.format->format;
  // A failure is remembered too, so an unsuitable pair of formats is not tested again for every
  // frame.
  if (frameFormat == frameFormat_ && targetFormat == targetFormat_) return ready_;
  frameFormat_ = frameFormat;
  targetFormat_ = targetFormat;
  ready_ = false;
  const SDL_PixelFormat* frame = SDL_AllocFormat(frameFormat);
  const std::vector<uint32_t> sdl =
      target.format->BytesPerPixel == 4 && frame && frame->BytesPerPixel == 2
          ? SdlConversion(frameFormat, targetFormat)
          : std::vector<uint32_t>{};
  const uint32_t masks[3] = {frame ? frame->Rmask : 0, frame ? frame->Gmask : 0,
                             frame ? frame->Bmask : 0};
  SDL_FreeFormat(const_cast<SDL_PixelFormat*>(frame));
  if (sdl.empty()) return false;
  // The value 0 has all fields at zero, so what SDL makes of it is the constant part.
  constant_ = sdl[0];
  for (const bool inParts : {false, true}) {
    bool fits = true;
    for (size_t c = 0; c < 3 && fits; ++c) {
      const uint32_t mask = masks[c];
      if (mask == 0 || mask > 0xFFFF) return false;
      Field& f = fields_[c];
      f.shift = uint32_t(__builtin_ctz(mask));
      const uint32_t max = mask >> f.shift;
      if (max > 63) return false;  // y = v * 255 must stay below 2^14
      f.whole = inParts ? mask & 0xFF : mask;
      f.high = inParts ? mask & 0xFF00 : 0;
      f.multiplier = uint32_t(((uint64_t(1) << kDown) + max - 1) / max);
      // The eight bits land where SDL puts the field's largest value.
      const uint32_t bits = sdl[mask] ^ constant_;
      fits = bits != 0;
      // Rounding down to a multiple of 8 finds the byte even if its lowest bit is clear: 0xFE00
      // has its first set bit at 9, which gives 8.
      f.place = fits ? uint32_t(__builtin_ctz(bits)) & ~7u : 0;
    }
    // One differing value rejects the form, and the outer loop goes on to the split one.
    for (uint32_t p = 0; p < sdl.size() && fits; ++p)
      fits = ConvertPixel(p, fields_, constant_) == sdl[p];
    if (fits) return ready_ = true;
  }
  return false;
}

void FrameConverter::Convert(const PixelView& frame, const Rect& rect, SDL_Surface& target) const {
  for (int32_t y = rect.top; y < rect.bottom; ++y) {
    const auto* from =
        reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(frame.pixels) +
                                          ptrdiff_t(y) * frame.pitch) +
        rect.left;
    auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target.pixels) +
                                           ptrdiff_t(y) * target.pitch) +
               rect.left;
    ConvertRow(from, to, rect.Width(), fields_, constant_);
  }
}

}  // namespace platform
