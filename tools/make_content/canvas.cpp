/*
 * Paints into one row-major array of RGB pixels. The shapes measure how far each pixel's centre
 * lies from an edge, turn that into an opacity through Coverage, and pass it to Blend, which clips
 * and mixes. Grain and ToRgb565 work on the array directly, so Grain limits its own loops. Pure
 * black doubles as the transparent key, which is why both of them treat it apart from other dark
 * colours.
 */
#include "tools/make_content/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/codepage.h"
#include "tools/make_content/font_face.h"

namespace {

// Slightly above pure black, so that shadows and dark edges don't turn into the transparent key.
constexpr Rgb kShadow{8, 8, 12};

// The sum is done in int, so b may be smaller than a: 200 to 100 at 128 gives 150. The amount must
// stay within 0..256, or the narrowing cast can wrap.
uint8_t Lerp(uint8_t a, uint8_t b, int amount256) {
  return uint8_t((a * (256 - amount256) + b * amount256) / 256);
}

// Callers add 0.5 to their signed distance, so a pixel centred exactly on an edge gets 128, half
// opacity.
int Coverage(double inside) {  // pixels inside an edge, to 0..256
  return int(std::clamp(inside, 0.0, 1.0) * 256);
}

}  // namespace

// Unsigned products wrap by definition, so the same pixel and seed give the same grain on every
// run.
uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
  uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

Rgb Mix(Rgb a, Rgb b, int amount256) {
  return {Lerp(a.r, b.r, amount256), Lerp(a.g, b.g, amount256), Lerp(a.b, b.b, amount256)};
}

Canvas::Canvas(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(size_t(width) * size_t(height), fill) {}

// Pixels outside the picture are dropped, so callers may pass shapes that overhang. Opacity is
// capped because Lerp wraps above 256. Mixing over an unpainted pixel mixes with black: half
// opacity of 200 leaves 100, a dark edge and not a translucent one.
void Canvas::Blend(int x, int y, Rgb colour, int alpha256) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha256 <= 0) return;
  Rgb& p = pixels_[size_t(y) * size_t(width_) + size_t(x)];
  p = Mix(p, colour, std::min(alpha256, 256));
}

void Canvas::FillRect(int x, int y, int w, int h, Rgb colour, int alpha256) {
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx) Blend(xx, yy, colour, alpha256);
}

void Canvas::VerticalGradient(int x, int y, int w, int h, Rgb top, Rgb bottom) {
  for (int row = 0; row < h; ++row) {
    // Dividing by h - 1 lets the last row reach the full bottom colour: with h = 3 the amounts are
    // 0, 128 and 256. A single row would divide by zero, so it takes the top colour.
    FillRect(x, y + row, w, 1, Mix(top, bottom, h > 1 ? row * 256 / (h - 1) : 0));
  }
}

void Canvas::FrameRect(int x, int y, int w, int h, int thickness, Rgb colour) {
  FillRect(x, y, w, thickness, colour);
  FillRect(x, y + h - thickness, w, thickness, colour);
  FillRect(x, y + thickness, thickness, h - 2 * thickness, colour);
  FillRect(x + w - thickness, y + thickness, thickness, h - 2 * thickness, colour);
}

void Canvas::Bevel(int x, int y, int w, int h, Rgb top, Rgb bottom) {
  VerticalGradient(x, y, w, h, top, bottom);
  // The dark edges are painted after the light ones and therefore own the top-right and
  // bottom-left corners.
  const Rgb light = Mix(top, Rgb{255, 250, 235}, 140), dark = Mix(bottom, kShadow, 160);
  FillRect(x, y, w, 1, light);
  FillRect(x, y, 1, h, light);
  FillRect(x, y + h - 1, w, 1, dark);
  FillRect(x + w - 1, y, 1, h, dark);
}

void Canvas::Ellipse(double cx, double cy, double rx, double ry, Rgb colour, int alpha256) {
  const double r = std::min(rx, ry);
  // The distances below divide by the radii; a collapsed ellipse is its axis, a hairline.
  if (r <= 0) return CollapsedAxis(cx, cy, rx, ry, 0, colour, alpha256);
  // The box has a pixel to spare on each side, since int() truncates towards zero and the soft
  // edge reaches half a pixel past the outline.
  for (int y = int(cy - ry) - 1; y <= int(cy + ry) + 1; ++y) {
    for (int x = int(cx - rx) - 1; x <= int(cx + rx) + 1; ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      // d is 1 on the outline. Scaling by the smaller radius makes pixels of 1 - d; along the
      // longer axis this understates the distance, so with radii 20 and 10 a point one pixel
      // inside counts as 0.5 and the edge looks softer there.
      const double d = std::sqrt(dx * dx + dy * dy);
      Blend(x, y, colour, Coverage((1 - d) * r + 0.5) * alpha256 / 256);
    }
  }
}

void Canvas::Ring(double cx, double cy, double rx, double ry, double width, Rgb colour) {
  const double r = std::min(rx, ry);
  // The outline of a collapsed ellipse is its axis, so the ring is a stroke along it.
  if (r <= 0) return CollapsedAxis(cx, cy, rx, ry, width, colour, 256);
  for (int y = int(cy - ry - width) - 1; y <= int(cy + ry + width) + 1; ++y) {
    for (int x = int(cx - rx - width) - 1; x <= int(cx + rx + width) + 1; ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      // Distance from the outline on either side, so the outline is the middle of the stroke:
      // radius 11 with width 2 covers radii 10 to 12.
      const double off = std::abs(std::sqrt(dx * dx + dy * dy) - 1) * r;
      Blend(x, y, colour, Coverage(width / 2 - off + 0.5));
    }
  }
}

void Canvas::Line(double x0, double y0, double x1, double y1, double width, Rgb colour,
                  int alpha256) {
  const double vx = x1 - x0, vy = y1 - y0, length2 = vx * vx + vy * vy;
  const int left = int(std::min(x0, x1) - width) - 1, right = int(std::max(x0, x1) + width) + 1;
  const int top = int(std::min(y0, y1) - width) - 1, bottom = int(std::max(y0, y1) + width) + 1;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const double px = x + 0.5 - x0, py = y + 0.5 - y0;
      // Clamping the projection to the segment rounds both ends, which reach width / 2 past the
      // end points. A segment of no length keeps t at 0 and becomes a dot.
      const double t = length2 > 0 ? std::clamp((px * vx + py * vy) / length2, 0.0, 1.0) : 0;
      const double dx = px - t * vx, dy = py - t * vy;
      const double distance = std::sqrt(dx * dx + dy * dy);
      // A width of 0 still paints a hairline, at no more than half opacity.
      Blend(x, y, colour, Coverage(width / 2 - distance + 0.5) * alpha256 / 256);
    }
  }
}

void Canvas::CollapsedAxis(double cx, double cy, double rx, double ry, double width, Rgb colour,
                           int alpha256) {
  // Both callers come here with the smaller radius at zero or below, so at least one half-length
  // is 0 and the line is horizontal, vertical or a point, not a diagonal.
  const double ax = std::max(rx, 0.0), ay = std::max(ry, 0.0);
  Line(cx - ax, cy - ay, cx + ax, cy + ay, width, colour, alpha256);
}

void Canvas::Grain(int x, int y, int w, int h, int strength, uint32_t seed) {
  for (int yy = std::max(y, 0); yy < std::min(y + h, height_); ++yy) {
    for (int xx = std::max(x, 0); xx < std::min(x + w, width_); ++xx) {
      // Cells of 6 x 3 pixels share one coarse value, which weighs twice the per-pixel one.
      // Dividing by 3 * 128 keeps delta within plus or minus strength.
      const int coarse = int(Hash(uint32_t(xx / 6), uint32_t(yy / 3), seed) % 256) - 128;
      const int fine = int(Hash(uint32_t(xx), uint32_t(yy), seed + 1) % 256) - 128;
      const int delta = (coarse * 2 + fine) * strength / (3 * 128);
      Rgb& p = pixels_[size_t(yy) * size_t(width_) + size_t(xx)];
      if (p == kTransparent) continue;
      // The floor of 1 stops darkening from turning a painted pixel into the transparent key.
      auto shift = [&](uint8_t c) { return uint8_t(std::clamp(c + delta, 1, 255)); };
      p = {shift(p.r), shift(p.g), shift(p.b)};
    }
  }
}

int Canvas::TextWidth(FontFace& face, int pixelSize, std::string_view gbk) {
  int width = 0;
  GlyphBitmap glyph;
  for (char16_t c : platform::MultiByteToWide(platform::kCodePageGbk, gbk)) {
    // Characters that fail to render add no width. Text skips them in the same way, and the two
    // must agree or centred and right-aligned text shifts.
    if (face.Render(c, pixelSize, false, glyph)) width += glyph.advance;
  }
  return width;
}

int Canvas::Text(FontFace& face, int pixelSize, int x, int baseline, std::string_view gbk,
                 Rgb colour, Align align, bool shadow) {
  const int width = TextWidth(face, pixelSize, gbk);
  int pen = align == Align::kCentre ? x - width / 2 : align == Align::kRight ? x - width : x;
  GlyphBitmap glyph;
  for (char16_t c : platform::MultiByteToWide(platform::kCodePageGbk, gbk)) {
    if (!face.Render(c, pixelSize, false, glyph)) continue;
    // Pass 0 lays the shadow one pixel right and down, then pass 1 puts the glyph over it.
    for (const int pass : {0, 1}) {
      if (pass == 0 && !shadow) continue;
      const int d = pass == 0 ? 1 : 0;
      for (int gy = 0; gy < glyph.rows; ++gy) {
        for (int gx = 0; gx < glyph.width; ++gx) {
          Blend(pen + glyph.left + gx + d, baseline - glyph.top + gy + d,
                pass == 0 ? kShadow : colour, glyph.At(gx, gy) * 256 / 255);
        }
      }
    }
    pen += glyph.advance;
  }
  return width;
}

void Canvas::Paste(const Canvas& source, int x, int y, bool keyed) {
  for (int sy = 0; sy < source.height_; ++sy) {
    for (int sx = 0; sx < source.width_; ++sx) {
      const Rgb c = source.At(sx, sy);
      // Without keyed, black source pixels overwrite what is there and become transparent in later
      // keyed draws.
      if (!(keyed && c == kTransparent)) Blend(x + sx, y + sy, c, 256);
    }
  }
}

std::vector<uint16_t> Canvas::ToRgb565() const {
  std::vector<uint16_t> out(pixels_.size());
  for (size_t i = 0; i < pixels_.size(); ++i) {
    const Rgb p = pixels_[i];
    uint16_t v = uint16_t((p.r >> 3) << 11 | (p.g >> 2) << 5 | (p.b >> 3));
    // {7, 3, 7} would lose all its bits and become the key. 0x0841 is red 1, green 2, blue 1, the
    // value kShadow packs to as well.
    if (v == 0 && !(p == kTransparent)) v = 0x0841;
    out[i] = v;
  }
  return out;
}
