// A true-colour picture that the generator paints: gradients, panels, frames, shapes and
// anti-aliased Chinese text, then hands over as 16-bit pixels or JPEG data.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class FontFace;

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// Pure black is the colour key of every keyed picture of the client: paint it only where the
// picture is meant to be transparent.
inline constexpr Rgb kTransparent{0, 0, 0};

Rgb Mix(Rgb a, Rgb b, int amount256);  // amount256 = 0 gives a, 256 gives b

// A well-mixed number of a pixel and a seed, for painted grain.
uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed);

enum class Align { kLeft, kCentre, kRight };

class Canvas {
 public:
  Canvas(int width, int height, Rgb fill = kTransparent);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgb At(int x, int y) const { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }

  // Everything clips to the picture; alpha256 256 is opaque.
  void Blend(int x, int y, Rgb colour, int alpha256);
  void FillRect(int x, int y, int w, int h, Rgb colour, int alpha256 = 256);
  void VerticalGradient(int x, int y, int w, int h, Rgb top, Rgb bottom);
  // A border `thickness` pixels wide inside the rectangle.
  void FrameRect(int x, int y, int w, int h, int thickness, Rgb colour);
  // A raised panel: gradient body, light top-left and dark bottom-right edges.
  void Bevel(int x, int y, int w, int h, Rgb top, Rgb bottom);
  // Filled ellipse with a soft edge, and an elliptic ring of the given width. An ellipse with a
  // radius of zero or less has collapsed to the segment (or point) of its other axis.
  void Ellipse(double cx, double cy, double rx, double ry, Rgb colour, int alpha256 = 256);
  void Ring(double cx, double cy, double rx, double ry, double width, Rgb colour);
  void Line(double x0, double y0, double x1, double y1, double width, Rgb colour,
            int alpha256 = 256);
  // Low-frequency noise that makes flat areas look like paper or cloth.
  void Grain(int x, int y, int w, int h, int strength, uint32_t seed);

  // GBK text at pen position x (its left edge, centre or right edge) on baseline y, with a
  // one-pixel dark shadow when shadow is set. Answers the text's width.
  int Text(FontFace& face, int pixelSize, int x, int baseline, std::string_view gbk, Rgb colour,
           Align align = Align::kLeft, bool shadow = false);
  static int TextWidth(FontFace& face, int pixelSize, std::string_view gbk);

  // Copies a part of another canvas, keeping black pixels of the source out when keyed.
  void Paste(const Canvas& source, int x, int y, bool keyed);

  // RGB565 pixels, rows top first. Only pure black gives 0; other colours that would round to
  // 0 give the darkest non-zero value, so they stay visible in keyed draws.
  std::vector<uint16_t> ToRgb565() const;
  const std::vector<Rgb>& Pixels() const { return pixels_; }

 private:
  // A collapsed ellipse: a line along the axis that kept a length, `width` wide.
  void CollapsedAxis(double cx, double cy, double rx, double ry, double width, Rgb colour,
                     int alpha256);

  int width_, height_;
  std::vector<Rgb> pixels_;
};
