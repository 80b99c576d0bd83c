// The blit against a plain per-pixel loop, in both pixel formats: keyed blits copy the runs a
// surface keeps of its pixels once it has been blitted enough, so they are checked on sources of
// every shape, clipped on every edge, through both the first blits (every pixel looked at) and
// the later ones (runs), after every way of changing the source, and from a surface onto itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace platform {
namespace {

struct Picture {
  int w = 0, h = 0;
  std::vector<uint16_t> px;  // packed rows
  uint16_t& at(int x, int y) { return px[size_t(y) * w + x]; }
};

Picture Contents(Surface& s) {
  Picture p{s.Width(), s.Height(), std::vector<uint16_t>(size_t(s.Width()) * s.Height())};
  const LockedPixels locked = s.Lock();
  for (int y = 0; y < p.h; ++y)
    std::memcpy(&p.at(0, y), reinterpret_cast<const char*>(locked.pixels) + locked.pitch * y,
                size_t(p.w) * 2);
  s.Unlock();
  return p;
}

void Store(Surface& s, const Picture& p) {
  const LockedPixels locked = s.Lock();
  for (int y = 0; y < p.h; ++y)
    std::memcpy(reinterpret_cast<char*>(locked.pixels) + locked.pitch * y, &p.px[size_t(y) * p.w],
                size_t(p.w) * 2);
  s.Unlock();
}

// What a blit of r of source to (x, y) makes of dest: each pixel of r inside both pictures, unless
// keyed and equal to key.
Picture ReferenceBlit(Picture dest, const Picture& source, int x, int y, const Rect& r, bool keyed,
                      uint16_t key) {
  // Only the source's pixels are visited: rectangles may span the whole 32-bit range.
  for (int64_t sy = std::max(r.top, 0); sy < std::min(r.bottom, source.h); ++sy) {
    for (int64_t sx = std::max(r.left, 0); sx < std::min(r.right, source.w); ++sx) {
      const int64_t dx = x + (sx - r.left), dy = y + (sy - r.top);
      if (dx < 0 || dy < 0 || dx >= dest.w || dy >= dest.h) continue;
      const uint16_t p = source.px[size_t(sy) * source.w + size_t(sx)];
      if (!keyed || p != key) dest.px[size_t(dy) * dest.w + size_t(dx)] = p;
    }
  }
  return dest;
}

// Sources: pixel (x, y) of a w x h picture, given the key and a random number.
struct SourceShape {
  const char* name;
  int w, h;
  uint16_t (*pixel)(int x, int y, int w, int h, uint16_t key, uint32_t random);
};

uint16_t NotKey(uint16_t key, uint32_t random) {
  const uint16_t p = uint16_t(random);
  return p == key ? uint16_t(p ^ 1) : p;
}

const SourceShape kShapes[] = {
    {"figure", 37, 29,
     [](int x, int y, int w, int h, uint16_t key, uint32_t random) {
       const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
       return dx * dx + dy * dy < 1.0 && (x / 3 + y / 4) % 3 != 0 ? NotKey(key, random) : key;
     }},
    {"all key", 20, 9, [](int, int, int, int, uint16_t key, uint32_t) { return key; }},
    {"no key", 23, 11,
     [](int, int, int, int, uint16_t key, uint32_t random) { return NotKey(key, random); }},
    {"checkerboard", 30, 8,
     [](int x, int y, int, int, uint16_t key, uint32_t random) {
       return (x + y) % 2 ? key : NotKey(key, random);
     }},
    {"long runs", 150, 6,
     [](int x, int y, int, int, uint16_t key, uint32_t random) {
       return x == 3 || x == 80 + y || x > 140 ? key : NotKey(key, random);
     }},
    // More pixels than the keyed copy asks the cache for ahead of it (8 KB).
    {"large figure", 130, 70,
     [](int x, int y, int w, int h, uint16_t key, uint32_t random) {
       const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
       return dx * dx + dy * dy < 1.0 && (x + 2 * y) % 7 != 0 ? NotKey(key, random) : key;
     }},
    {"one column", 1, 12,
     [](int, int y, int, int, uint16_t key, uint32_t random) {
       return y % 3 == 0 ? key : NotKey(key, random);
     }},
};

Picture MakeSource(const SourceShape& shape, uint16_t key, std::mt19937& rng) {
  Picture p{shape.w, shape.h, std::vector<uint16_t>(size_t(shape.w) * shape.h)};
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) p.at(x, y) = shape.pixel(x, y, p.w, p.h, key, rng());
  return p;
}

// Blits of a w x h source onto the 60 x 40 destination: cut by every edge of the destination and
// of the source, empty, and whole.
struct Placement {
  const char* name;
  int x, y;
  Rect r;
};

std::vector<Placement> Placements(int w, int h) {
  return {
      {"left edge", -w / 2, 3, Rect{0, 0, w, h}},
      {"top edge", 2, -h / 2, Rect{0, 0, w, h}},
      {"right edge", 60 - w / 2, 1, Rect{0, 0, w, h}},
      {"bottom edge", 0, 40 - h / 2, Rect{0, 0, w, h}},
      {"every edge", -3, -2, Rect{0, 0, 70, 50}},
      {"inner part", 10, 10, Rect{w / 3, h / 3, w - w / 4, h - h / 4}},
      // Narrower than a quarter of the source (picked pixel by pixel), and a quarter wide near
      // the right (the runs before the cut passed over).
      {"narrow cut", 7, 1, Rect{w / 2, 0, w / 2 + std::max(1, w / 5), h}},
      {"quarter cut near the right", 3, 2, Rect{w - (w + 3) / 4 - 1, 0, w - 1, h}},
      {"part past the source", 4, 4, Rect{-5, -3, w + 7, h + 2}},
      {"part past the source's right", 8, 2, Rect{w / 2, 0, w + 20, h}},
      {"one pixel", 59, 39, Rect{w - 1, h - 1, w, h}},
      {"empty", 5, 5, Rect{3, 3, 3, 9}},
      {"off the destination", 60, 0, Rect{0, 0, w, h}},
      {"far off", INT_MIN, INT_MAX, Rect{0, 0, w, h}},
      {"far rectangle", INT_MAX, 0, Rect{INT_MIN, 0, INT_MAX, h}},
      {"whole", 5, 4, Rect{0, 0, w, h}},
  };
}

const uint16_t kKeys[] = {0x0000, 0xFFFF, 0x1234};
const PixelFormat kFormats[] = {PixelFormat::kRgb565, PixelFormat::kRgb555};

std::string Label(const SourceShape& shape, uint16_t key, PixelFormat format, const char* what) {
  char text[160];
  std::snprintf(text, sizeof text, "%s, key %04x, %s: %s", shape.name, key,
                format == PixelFormat::kRgb555 ? "555" : "565", what);
  return text;
}

// Every placement keyed and opaque, three times over: the first blits look at every pixel, the
// later ones copy runs. The destination is random so that every pixel left alone shows.
TEST(SurfaceBlitTest, KeyedAndOpaqueBlitsMatchTheReference) {
  std::mt19937 rng(79);
  for (const PixelFormat format : kFormats) {
    for (const uint16_t key : kKeys) {
      for (const SourceShape& shape : kShapes) {
        Surface source(shape.w, shape.h, format), dest(60, 40, format);
        const Picture pixels = MakeSource(shape, key, rng);
        Store(source, pixels);
        source.SetColorKey(key);
        for (int round = 0; round < 3; ++round) {
          for (const Placement& at : Placements(shape.w, shape.h)) {
            for (const bool keyed : {true, false}) {
              Picture before{60, 40, std::vector<uint16_t>(60 * 40)};
              for (uint16_t& p : before.px) p = uint16_t(rng());
              Store(dest, before);
              ASSERT_TRUE(dest.Blit(at.x, at.y, source, at.r, keyed));
              ASSERT_EQ(Contents(dest).px,
                        ReferenceBlit(before, pixels, at.x, at.y, at.r, keyed, key).px)
                  << Label(shape, key, format, at.name) << (keyed ? " keyed" : " opaque")
                  << ", round " << round;
            }
          }
        }
      }
    }
  }
}

// A 6 x 6 surface, its left half black, blitted onto s at (2, 1); p becomes s's pixels.
// The expected pixels of each change are worked out from the picture, never read back from the
// surface: a lock would itself drop the surface's runs and hide a change that failed to.
void FillPicture(Picture& p, const Rect& r, uint16_t colour) {
  for (int y = std::max(r.top, 0); y < std::min(r.bottom, p.h); ++y)
    for (int x = std::max(r.left, 0); x < std::min(r.right, p.w); ++x) p.at(x, y) = colour;
}

void BlitHalfBlackOnto(Surface& s, Picture& p, bool keyed) {
  Surface other(6, 6, s.Format());
  Picture half{6, 6, std::vector<uint16_t>(36, 0x7777)};
  FillPicture(half, Rect{0, 0, 3, 6}, 0);
  Store(other, half);
  ASSERT_TRUE(s.Blit(2, 1, other, Rect{0, 0, 6, 6}, keyed));
  p = ReferenceBlit(p, half, 2, 1, Rect{0, 0, 6, 6}, keyed, 0);
}

// A source changed after its runs were made draws its new pixels, whichever way it changed:
// written under a lock, filled, blitted or stretched onto, or given another key.
TEST(SurfaceBlitTest, ChangedSourcesDrawTheirNewPixels) {
  struct Change {
    const char* name;
    void (*apply)(Surface& source, Picture& pixels, uint16_t& key);
  };
  const Change changes[] = {
      {"written under a lock",
       [](Surface& s, Picture& p, uint16_t&) {
         for (int x = 0; x < p.w; ++x) p.at(x, p.h / 2) = uint16_t(0x0F0F + x);
         Store(s, p);
       }},
      {"filled",
       [](Surface& s, Picture& p, uint16_t& key) {
         ASSERT_TRUE(s.Fill(Rect{2, 1, 9, 5}, key));
         FillPicture(p, Rect{2, 1, 9, 5}, key);
       }},
      {"filled whole",
       [](Surface& s, Picture& p, uint16_t&) {
         ASSERT_TRUE(s.Fill(0x0101));
         FillPicture(p, Rect{0, 0, p.w, p.h}, 0x0101);
       }},
      {"blitted onto", [](Surface& s, Picture& p, uint16_t&) { BlitHalfBlackOnto(s, p, false); }},
      {"blitted onto keyed",
       [](Surface& s, Picture& p, uint16_t&) { BlitHalfBlackOnto(s, p, true); }},
      {"stretched onto",
       [](Surface& s, Picture& p, uint16_t&) {
         Surface other(2, 2, s.Format());
         other.Fill(0x5555);
         ASSERT_TRUE(s.StretchBlit(Rect{0, 0, 8, 8}, other, Rect{0, 0, 2, 2}, false));
         FillPicture(p, Rect{0, 0, 8, 8}, 0x5555);
       }},
      {"keyed anew",
       [](Surface& s, Picture& p, uint16_t& key) {
         key = p.at(p.w / 2, p.h / 2);
         s.SetColorKey(key);
       }},
  };
  std::mt19937 rng(80);
  for (const PixelFormat format : kFormats) {
    for (const SourceShape& shape : kShapes) {
      for (const Change& change : changes) {
        uint16_t key = 0;
        Surface source(shape.w, shape.h, format), dest(60, 40, format);
        Picture pixels = MakeSource(shape, key, rng);
        Store(source, pixels);
        source.SetColorKey(key);
        const Rect whole{0, 0, shape.w, shape.h};
        Picture drawn = Contents(dest);
        for (int blit = 0; blit < 2; ++blit) {  // the second copies the runs
          ASSERT_TRUE(dest.Blit(blit, 0, source, whole, true));
          drawn = ReferenceBlit(drawn, pixels, blit, 0, whole, true, key);
        }
        change.apply(source, pixels, key);
        ASSERT_TRUE(dest.Blit(4, 3, source, whole, true));
        drawn = ReferenceBlit(drawn, pixels, 4, 3, whole, true, key);
        ASSERT_EQ(Contents(dest).px, drawn.px) << Label(shape, key, format, change.name);
      }
    }
  }
}

// A surface blitted onto itself copies its pixels as they were before the blit, however the two
// rectangles overlap, keyed or not, also once its runs are made.
TEST(SurfaceBlitTest, SelfBlitCopiesThePixelsBeforeTheBlit) {
  std::mt19937 rng(81);
  for (const PixelFormat format : kFormats) {
    for (const bool keyed : {true, false}) {
      for (int dy = -3; dy <= 3; dy += 3) {
        for (int dx = -3; dx <= 3; dx += 3) {
          Surface s(24, 18, format);
          const Picture pixels = MakeSource(kShapes[0], 0, rng);  // wider than s: cut
          Picture before{24, 18, std::vector<uint16_t>(24 * 18)};
          for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 24; ++x) before.at(x, y) = pixels.px[size_t(y) * pixels.w + x];
          Store(s, before);
          const Rect whole{0, 0, 24, 18};
          Surface other(24, 18, format);
          ASSERT_TRUE(other.Blit(0, 0, s, whole, true));  // makes the runs
          const Rect part{4, 3, 20, 15};
          ASSERT_TRUE(s.Blit(4 + dx, 3 + dy, s, part, keyed));
          ASSERT_EQ(Contents(s).px,
                    ReferenceBlit(before, before, 4 + dx, 3 + dy, part, keyed, 0).px)
              << "offset " << dx << "," << dy << (keyed ? " keyed" : " opaque");
        }
      }
    }
  }
}

}  // namespace
}  // namespace platform
