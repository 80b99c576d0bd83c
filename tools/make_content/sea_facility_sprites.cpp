/*
 * Paints the facility frames as palette indices, choosing a shape for each sprite from one table.
 * The painter looks the sprite up, draws its shape through a small clipped canvas and hands the
 * pixel buffer out. Boxes and discs overwrite what lies under them, so the order of the calls
 * within a shape matters. The phase runs through a sine, so a cycle from 0 to 1 ends where it
 * began.
 */
#include "tools/make_content/sea_facility_sprites.h"

#include <cmath>

namespace {

enum class FacilityShape : uint8_t { kMine, kGate, kOpenGate, kPosts, kCannon, kFort, kRubble };

// Ties a sprite to its shape; damaged matters just for the gates and the fort, the shapes that
// test it.
struct FacilityDrawing {
  int32_t sprite;
  FacilityShape shape;
  bool damaged;
};
// The colours stand in kFacilityLooks, so a new sprite needs a row in both tables.
constexpr FacilityDrawing kFacilityDrawings[] = {
    {41192, FacilityShape::kMine, false},    {41193, FacilityShape::kMine, false},
    {41194, FacilityShape::kMine, false},    {41195, FacilityShape::kGate, false},
    {41196, FacilityShape::kOpenGate, false}, {41197, FacilityShape::kGate, true},
    {41198, FacilityShape::kOpenGate, true},  {41199, FacilityShape::kPosts, false},
    {41200, FacilityShape::kCannon, false},  {41201, FacilityShape::kFort, false},
    {41202, FacilityShape::kFort, true},     {41203, FacilityShape::kRubble, false},
};

class FacilityFrame {
 public:
  FacilityFrame() : pixels_(size_t(kVehicleWidth) * kVehicleHeight, '\0') {}
  // Drops pixels outside the frame, so the shapes may reach over its edges without a check of
  // their own.
  void Put(int x, int y, uint8_t index) {
    if (x >= 0 && x < kVehicleWidth && y >= 0 && y < kVehicleHeight)
      pixels_[size_t(y) * kVehicleWidth + size_t(x)] = char(index);
  }
  // Right and bottom are exclusive: Box(4, t, 20, b, 1) fills columns 4 to 19.
  void Box(int left, int top, int right, int bottom, uint8_t index) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) Put(x, y, index);
  }
  void Disc(int cx, int cy, int radius, uint8_t index) {
    for (int y = cy - radius; y <= cy + radius; ++y)
      for (int x = cx - radius; x <= cx + radius; ++x)
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius) Put(x, y, index);
  }
  // A flag on a pole whose cloth waves with the phase.
  void Flag(int x, int top, double phase) {
    Box(x, top, x + 2, top + 20, 3);
    const int wave = int(std::lround(2 * std::sin(phase * 2 * 3.14159265)));
    Box(x + 2, top + wave, x + 14, top + 8 + wave, 4);
  }
  // Notches bitten out of the top edge.
  void Damage(int left, int right, int top) {
    // Index 0 clears pixels back to transparent, so this must run after the shape is painted.
    // Notches are 5 wide and 7 deep, one every 11 pixels.
    for (int x = left + 4; x < right; x += 11) Box(x, top, x + 5, top + 7, 0);
  }
  // Moves the buffer out, so the frame must not be painted on afterwards.
  std::string Take() { return std::move(pixels_); }

 private:
  std::string pixels_;
};

}  // namespace

bool IsFacilitySprite(int32_t sprite) {
  for (const FacilityDrawing& drawing : kFacilityDrawings) {
    if (drawing.sprite == sprite) return true;
  }
  return false;
}

std::string PaintFacilityFrame(int32_t sprite, double phase) {
  FacilityFrame f;
  const FacilityDrawing* drawing = nullptr;
  for (const FacilityDrawing& d : kFacilityDrawings)
    if (d.sprite == sprite) drawing = &d;
  // An unknown sprite gives a fully transparent frame rather than an error.
  if (!drawing) return f.Take();
  // Boxes end before this row, as their lower bound is exclusive.
  const int bottom = kVehicleHeight - 1;
  switch (drawing->shape) {
    case FacilityShape::kMine: {
      const int bob = int(std::lround(2 * std::sin(phase * 2 * 3.14159265)));
      const int cy = bottom - 14 + bob;
      f.Disc(48, cy, 11, 1);
      f.Disc(45, cy - 3, 4, 2);
      // Four 3 x 3 spikes centred 14 pixels out, just clear of the body's radius of 11. They
      // follow the bob with cy, and Put clips the lower one when it sinks past the frame.
      for (const auto& [dx, dy] : {std::pair{0, -14}, {0, 14}, {-14, 0}, {14, 0}})
        f.Box(48 + dx - 1, cy + dy - 1, 48 + dx + 2, cy + dy + 2, 4);
      break;
    }
    case FacilityShape::kGate:
    case FacilityShape::kOpenGate:
      f.Box(4, bottom - 52, 20, bottom, 1);
      f.Box(76, bottom - 52, 92, bottom, 1);
      // The beam is 10 pixels high, so the 7-pixel notches of a damaged gate leave its lowest 3
      // rows whole.
      f.Box(4, bottom - 56, 92, bottom - 46, 3);
      // Just the closed gate gets a leaf, with bars at x 26, 36, 46, 56 and 66; the open one keeps
      // the gap between its posts transparent.
      if (drawing->shape == FacilityShape::kGate) {
        f.Box(20, bottom - 46, 76, bottom, 2);
        for (int x = 26; x < 76; x += 10) f.Box(x, bottom - 46, x + 2, bottom, 3);
      }
      f.Flag(46, bottom - 70, phase);
      if (drawing->damaged) f.Damage(4, 92, bottom - 56);
      break;
    case FacilityShape::kPosts:
      f.Box(4, bottom - 30, 20, bottom, 1);
      f.Box(76, bottom - 24, 92, bottom, 1);
      f.Box(20, bottom - 6, 76, bottom, 3);
      break;
    case FacilityShape::kCannon:
      f.Box(28, bottom - 16, 68, bottom, 1);
      f.Box(24, bottom - 20, 72, bottom - 16, 3);
      f.Disc(48, bottom - 28, 9, 2);
      f.Box(48, bottom - 32, 84, bottom - 24, 2);
      f.Box(84, bottom - 32, 88, bottom - 24, 4);
      break;
    case FacilityShape::kFort:
      f.Box(14, bottom - 48, 82, bottom, 1);
      f.Box(14, bottom - 8, 82, bottom, 3);
      // Battlements 7 wide with gaps of 5. They are 6 high, so damage also bites one row into the
      // wall below.
      for (int x = 14; x < 82; x += 12) f.Box(x, bottom - 54, x + 7, bottom - 48, 1);
      f.Box(40, bottom - 22, 56, bottom, 2);
      f.Flag(47, bottom - 72, phase);
      if (drawing->damaged) f.Damage(14, 82, bottom - 54);
      break;
    case FacilityShape::kRubble:
      // Seven overlapping discs from x 20 to 74, their centres 6, 9 and 12 pixels above the bottom
      // in turn, in alternating colours.
      for (int k = 0; k < 7; ++k) f.Disc(20 + k * 9, bottom - 6 - (k % 3) * 3, 6, k % 2 ? 1 : 3);
      break;
  }
  return f.Take();
}
