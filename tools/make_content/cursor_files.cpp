#include "tools/make_content/cursor_files.h"

#include <cstdint>
#include <string>

#include "tools/make_content/canvas.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_kit.h"
#include "ui/wb_cursor.h"

namespace {

constexpr int kSide = 32, kHot = 15;
// The slots the command panel's target picks show (the fight pick turns from 10 to 2 while
// Ctrl is held).
constexpr int32_t kPickSlots[] = {1, 2, 6, 7, 10, 12, 31};
// The cursors work loads while it runs: the alchemy stove's, and the one of resting, riding and
// crystal refining; the campfire's pick shows the same flame.
constexpr const char* kWorkCursorFiles[] = {"cursor\\Cur64_02.ani", "cursor\\cur40_02.ani",
                                             "cursor\\Cur56_02.ani"};
// The cursors of the item picks loaded by name: the wish waiting for a wish tree.
constexpr const char* kItemPickCursorFiles[] = {"cursor\\Cur62_02.ani"};
// The sailing panel's picks: aiming the cannon and the landing point.
constexpr const char* kSailPickCursorFiles[] = {"cursor\\cur52_02.ani", "cursor\\cur54_02.ani"};

void Put16(std::string& out, uint32_t v) {
  out += char(v & 0xFF);
  out += char(v >> 8 & 0xFF);
}

void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// A reticle: a gold ring with four ticks towards a centre dot, outlined in dark ink.
Canvas Reticle() {
  Canvas c(kSide, kSide);
  const double centre = kHot + 0.5;
  for (const auto& [ink, width] : {std::pair{palette::kInk, 4.0}, std::pair{palette::kGold, 2.0}}) {
    c.Ring(centre, centre, 8, 8, width, ink);
    c.Line(centre, 1, centre, 9, width, ink);
    c.Line(centre, kSide - 2, centre, kSide - 10, width, ink);
    c.Line(1, centre, 9, centre, width, ink);
    c.Line(kSide - 2, centre, kSide - 10, centre, width, ink);
  }
  c.Ellipse(centre, centre, 1.5, 1.5, palette::kCinnabar);
  return c;
}

// A flame: cinnabar with a gold heart, outlined in dark ink, its centre on the hot spot.
Canvas Flame() {
  Canvas c(kSide, kSide);
  const double centre = kHot + 0.5;
  c.Ellipse(centre, centre - 3, 8, 13, palette::kInk);
  c.Ellipse(centre, centre - 3, 6.5, 11.5, palette::kCinnabar);
  c.Ellipse(centre, centre + 1, 3.5, 6, palette::kGold);
  return c;
}

// A static cursor file: one 32-bit picture with its alpha, the hot spot at the reticle's centre.
std::string CursorFile(const Canvas& picture) {
  std::string colours, mask;
  for (int y = kSide - 1; y >= 0; --y) {
    uint32_t maskRow = 0;
    for (int x = 0; x < kSide; ++x) {
      const Rgb p = picture.At(x, y);
      const bool clear = p == kTransparent;
      colours += char(p.b);
      colours += char(p.g);
      colours += char(p.r);
      colours += char(clear ? 0 : 0xFF);
      if (clear) maskRow |= 0x80000000u >> x;
    }
    for (int shift = 24; shift >= 0; shift -= 8) mask += char(maskRow >> shift & 0xFF);
  }
  std::string bitmap;
  Put32(bitmap, 40);
  Put32(bitmap, kSide);
  Put32(bitmap, 2 * kSide);  // the colour rows and the mask rows
  Put16(bitmap, 1);
  Put16(bitmap, 32);
  for (int i = 0; i < 6; ++i) Put32(bitmap, 0);
  bitmap += colours + mask;
  std::string file;
  Put16(file, 0);
  Put16(file, 2);  // a cursor
  Put16(file, 1);
  file += char(kSide);
  file += char(kSide);
  Put16(file, 0);
  Put16(file, kHot);
  Put16(file, kHot);
  Put32(file, uint32_t(bitmap.size()));
  Put32(file, 22);
  return file + bitmap;
}

}  // namespace

std::string CursorFileOf(const Canvas& picture) {
  return CursorFile(picture);
}

void WriteCursorFiles(const OutputFolder& program) {
  const std::string reticle = CursorFile(Reticle());
  for (const int32_t slot : kPickSlots) program.Write(FixedCursorFile(slot), reticle);
  for (const char* name : kItemPickCursorFiles) program.Write(name, reticle);
  for (const char* name : kSailPickCursorFiles) program.Write(name, reticle);
  const std::string flame = CursorFile(Flame());
  for (const char* name : kWorkCursorFiles) program.Write(name, flame);
}
