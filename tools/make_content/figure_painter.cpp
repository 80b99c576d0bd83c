/*
 * Paints people and pets from ellipses, limbs and rectangles into a small picture of palette
 * indices, then returns its pixels row by row. Later shapes cover earlier ones, so the order of
 * the calls decides what is seen. A figure's two layers come from separate calls that work out the
 * same pose, so they fit together only when given the same sex, motion, direction and phase.
 * Shading follows the painting, and mirroring comes last.
 */
#include "tools/make_content/figure_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

class IndexPicture {
 public:
  IndexPicture() : pixels_(size_t(kFigureWidth) * kFigureHeight, '\0') {}

  // Tests the centre of each pixel; Set drops whatever lies outside the frame, so a shape may
  // overhang its edges.
  void Ellipse(double cx, double cy, double rx, double ry, uint8_t index) {
    for (int y = int(cy - ry); y <= int(cy + ry) + 1; ++y) {
      for (int x = int(cx - rx); x <= int(cx + rx) + 1; ++x) {
        const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
        if (dx * dx + dy * dy <= 1) Set(x, y, index);
      }
    }
  }
  // A quadrilateral band from (x0, y0) to (x1, y1), w0 wide at the start and w1 at the end.
  void Limb(double x0, double y0, double x1, double y1, double w0, double w1, uint8_t index) {
    // Two steps per pixel of the longer axis make the discs overlap. The + 1 keeps steps above
    // zero for a limb of no length, where t would otherwise be 0 / 0.
    const int steps = int(std::max(std::abs(x1 - x0), std::abs(y1 - y0))) * 2 + 1;
    for (int i = 0; i <= steps; ++i) {
      const double t = double(i) / steps, w = w0 + (w1 - w0) * t;
      Ellipse(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, w / 2, w / 2, index);
    }
  }
  void Rect(int x, int y, int w, int h, uint8_t index) {
    for (int yy = y; yy < y + h; ++yy)
      for (int xx = x; xx < x + w; ++xx) Set(xx, yy, index);
  }
  // Darkens the right-hand column of every run of `from` into `shade`, a simple light.
  void Shade(uint8_t from, uint8_t shade, int width) {
    // With width 3, a run over x 10 to 20 gets 20, 19 and 18 shaded; x then moves on to 10, or the
    // lit rest would be taken for a new run.
    for (int y = 0; y < kFigureHeight; ++y) {
      for (int x = kFigureWidth - 1; x >= 0; --x) {
        if (At(x, y) != from) continue;
        int k = 0;
        for (; k < width && x - k >= 0 && At(x - k, y) == from; ++k) Set(x - k, y, shade);
        x -= k - 1;  // the run's shaded end; its lit part is skipped next
        while (x > 0 && At(x - 1, y) == from) --x;
      }
    }
  }
  void Mirror() {
    for (int y = 0; y < kFigureHeight; ++y) {
      std::reverse(pixels_.begin() + y * kFigureWidth, pixels_.begin() + (y + 1) * kFigureWidth);
    }
  }
  // Moves the pixels out, so this must be the last call on a picture.
  std::string Take() { return std::move(pixels_); }

 private:
  void Set(int x, int y, uint8_t index) {
    if (x >= 0 && y >= 0 && x < kFigureWidth && y < kFigureHeight)
      pixels_[size_t(y) * kFigureWidth + size_t(x)] = char(index);
  }
  uint8_t At(int x, int y) const { return uint8_t(pixels_[size_t(y) * kFigureWidth + size_t(x)]); }

  std::string pixels_;
};

// A step of the motion: the cycle quantised to a few poses.
int Step(double phase, int steps) {
  // The remainder folds phase 1 back to the first pose: with 6 steps, 0.5 gives 3 and 1.0 gives 6
  // % 6 = 0.
  return int(std::floor(phase * steps)) % steps;
}

}  // namespace

std::string PaintFigureFrame(FigureLayer layer, bool female, Motion motion, int direction,
                             double phase) {
  // Directions 5 to 7 mirror 3 to 1; 4 faces the viewer, 2 shows the side, 0 the back.
  const bool mirrored = direction >= 5;
  const int d = mirrored ? 8 - direction : direction;
  const double turn = (d - 2) / 2.0;  // -1 back, 0 side, 1 front

  double bob = 0, swing = 0, arm = 0;
  if (motion == Motion::kStand) bob = Step(phase, 2);
  // The six poses swing by about 0, 5.2, 5.2, 0, -5.2 and -5.2 pixels.
  if (motion == Motion::kWalk) swing = std::sin(2 * std::numbers::pi * Step(phase, 6) / 6.0) * 6;
  // Dividing by 4 with five poses lets the gesture end where it began: 0, 0.71, 1, 0.71, 0.
  if (motion == Motion::kGesture) arm = std::sin(std::numbers::pi * Step(phase, 5) / 4.0);

  const double cx = kFigureWidth / 2.0, feet = 96, hip = 60, shoulder = 34 + bob;
  const double halfShoulder = 9 - 3 * (1 - std::abs(turn));
  IndexPicture p;
  const bool body = layer == FigureLayer::kBody;

  // Legs and shoes, arms, then the torso between them.
  for (const int side : {-1, 1}) {
    // Seen from the front or back the legs stand 4 pixels either side of the centre. In profile
    // that spread vanishes and the swing makes the stride: 5.2 puts the feet about 6 pixels to
    // either side.
    const double legX = cx + side * 4 * std::abs(turn) + side * swing * (1 - std::abs(turn)) * 0.6;
    const double footX = legX + side * swing * 0.6;
    if (body) p.Limb(legX, hip, footX, feet - 3, 7, 6, kUnder);
    if (!body) p.Ellipse(footX + (d == 2 ? 2 : 0), feet - 2, 4.5, 2.5, kShoe);
    const double handX = cx + side * (halfShoulder + 3) + side * arm * 6;
    const double handY = shoulder + 28 - arm * 30 - side * swing * 0.5;
    if (body) p.Ellipse(handX, handY, 2.8, 2.8, kSkin);
    p.Limb(cx + side * halfShoulder, shoulder + 3, handX, handY - 2, 7, 5, body ? kUnder : kRobe);
  }
  if (body) {
    p.Limb(cx, shoulder + 2, cx, hip + 2, 2 * halfShoulder + 2, 2 * halfShoulder - 2, kUnder);
  } else {
    // The robe: from the shoulders, widening to the hem.
    const double hem = female ? feet - 4 : feet - 10;
    // Half-pixel steps make sure that int(y) misses no row. Below the hip the swing widens or
    // narrows the robe by about a pixel a side.
    for (double y = shoulder; y <= hem; y += 0.5) {
      const double t = (y - shoulder) / (hem - shoulder);
      const double half = halfShoulder + 1 + t * (female ? 9 : 6) + (y > hip ? swing * 0.2 : 0);
      p.Rect(int(cx - half), int(y), int(2 * half) + 1, 1, kRobe);
    }
    p.Rect(int(cx - halfShoulder - 1), int(hip - 4 + bob), int(2 * halfShoulder + 3), 3, kSash);
    if (turn > -0.5) p.Limb(cx - 1, shoulder + 1, cx + 3, hip - 6, 2, 2, kTrim);  // collar
  }

  // Head and hair (the body layer's).
  if (body) {
    const double headY = shoulder - 12;
    p.Rect(int(cx - 2), int(shoulder - 4), 5, 5, kSkin);  // neck
    p.Ellipse(cx, headY, 7.5, 8.5, kSkin);
    if (female) p.Ellipse(cx - turn * 1.5, headY + 4, 9, 12 + (turn < 0 ? 2 : 0), kHair);
    // The face is painted again because a woman's long hair has just covered most of it; the hair
    // then frames it.
    p.Ellipse(cx, headY, 7.5, 8.5, kSkin);
    p.Ellipse(cx - turn * 2, headY - 5, 8.2, 5, kHair);
    if (!female) p.Ellipse(cx - turn * 2, headY - 11, 3.5, 3.5, kHair);  // top knot
    if (turn < -0.4) {
      p.Ellipse(cx, headY, 7.8, 8, kHair);  // seen from behind
    } else {
      const double eyeShift = (1 - turn) * 3;
      for (const int side : {-1, 1}) {
        if (turn < 0.4 && side == -1) continue;  // in profile one eye shows
        p.Rect(int(cx + side * 3 + eyeShift), int(headY), 2, 2, kEye);
      }
      if (turn > 0.4) p.Rect(int(cx - 1 + eyeShift), int(headY + 5), 3, 1, kMouth);
    }
    // Shading looks for runs of one index, so it needs the finished painting. A mirrored frame has
    // its shaded edge on the left.
    p.Shade(kUnder, kUnderShade, 2);
    p.Shade(kSkin, kSkinShade, 1);
  } else {
    p.Shade(kRobe, kRobeShade, 3);
  }
  if (mirrored) p.Mirror();
  return p.Take();
}

std::string PaintPetFrame(int kind, int direction, double phase) {
  const bool mirrored = direction >= 5;
  const int d = mirrored ? 8 - direction : direction;
  const double turn = (d - 2) / 2.0;  // -1 back, 0 side, 1 front
  // Girth follows kind % 4 and the ears kind % 3, so shapes repeat after 12 kinds: kind 12 is
  // drawn like kind 0.
  const double size = 9 + kind % 4;   // kinds differ in girth and ear length
  // The four poses alternate between 0 and 2 pixels, two hops a cycle, while the shadow stays on
  // the ground.
  const double bounce = Step(phase, 4) % 2 * 2.0;
  const double cx = kFigureWidth / 2.0, ground = 95, cy = ground - size - bounce;
  IndexPicture p;
  p.Ellipse(cx, ground - 1, size, 2, kShoe);  // the shadow
  p.Ellipse(cx, cy, size + 2, size, kRobe);
  const double headX = cx + (1 - std::abs(turn)) * size * 0.7, headY = cy - size;
  // The ears come before the head, which then covers their roots.
  for (const int side : {-1, 1}) {
    const double earX = headX + side * size * 0.45;
    p.Limb(earX, headY - size * 0.3, earX + side * 2, headY - size - kind % 3 * 3, 5, 3, kSash);
  }
  p.Ellipse(headX, headY, size * 0.8, size * 0.7, kRobe);
  if (turn >= 0) {
    p.Ellipse(cx, cy + 2, size * 0.6, size * 0.5, kTrim);
    for (const int side : {-1, 1}) {
      if (turn == 0 && side == -1) continue;
      p.Ellipse(headX + side * size * 0.3 * turn + (turn == 0 ? size * 0.3 : 0), headY - 1, 1.5,
                2, kEye);
    }
  }
  p.Shade(kRobe, kRobeShade, 3);
  if (mirrored) p.Mirror();
  return p.Take();
}
